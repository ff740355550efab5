#pragma once
// UTree: one saved group of badge nodes. Its acknowledged versions are saved by
// position, in the fixed authored order of `nodes`, under the tree's id:
//     {"i": "Shop", "d": ["1", "11", "0"]}
// So nodes may be appended to a tree without disturbing earlier saves.
#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

class UNode;

class UTree {
public:
    struct SaveData {
        std::string i;               // the tree's id
        std::vector<std::string> d;  // versions, one per node
        const std::string& Id() const { return i; }
        const std::vector<std::string>& Data() const { return d; }
        bool IsEmpty() const { return d.empty(); }
    };

    UTree() = default;
    UTree(std::string id, std::vector<UNode*> nodes) : id_(std::move(id)), nodes_(std::move(nodes)) {}

    const std::string& Id() const { return id_; }
    const std::vector<UNode*>& nodes() const { return nodes_; }

    // Sets each node's version from the entry by position (no callbacks); nodes beyond
    // the saved strings, or all of them for an empty entry, are reset.
    void SetTreeSaveData(const SaveData& saveData);
    SaveData GetTreeSaveData() const;
    // Resets every node.
    void Reset();

private:
    std::string id_;
    std::vector<UNode*> nodes_;  // owned by the badge database
};

ZX_RECORD_FIELDS(UTree::SaveData, i, d)

}  // namespace game
