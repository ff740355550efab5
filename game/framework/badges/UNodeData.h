#pragma once
// UNodeData: the badge database, loaded once from the asset "Database/UNodeData":
//
//   {"nodes": [{"name": "ShopCoin", "type": "ShopCoinNode"},
//              {"name": "ShopButton", "type": "UNode", "childs": ["ShopCoin", "ShopGem"]}, ...],
//    "trees": [{"id": "Shop", "nodes": ["ShopButton", "ShopCoin", "ShopGem"]}, ...]}
//
// Node kinds come from UNodeKinds; an unknown kind is logged and loads as a plain
// node. A child or tree entry naming no node is logged and skipped. A node that is
// its own descendant makes the whole tree unusable: the asset is rejected with an
// error naming the node.
//
// The acknowledged versions of all trees are saved as JSON under the preference key
// "uNoti": {"d": [{"i": "Shop", "d": ["1", "0", "1"]}, ...]}. Missing or empty text
// resets every node to "0"; text that is not such a record is logged, copied aside
// under "uNoti.corrupt" (before anything overwrites it), and the versions are reset.
//
// The self-loading singleton wrapper (the data-asset base of the framework) calls
// Load; loading reaches into nothing else.
#include "game/framework/badges/UTree.h"

#include "engine/json/JsonRecord.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
class PreferenceStore;
}  // namespace engine

namespace game {

class UNode;
class UNodeKinds;

class UNodeData {
public:
    static constexpr std::string_view kAssetPath = "Database/UNodeData";
    static constexpr std::string_view kPrefKey = "uNoti";
    static constexpr std::string_view kCorruptSuffix = ".corrupt";

    struct SaveData {
        std::vector<UTree::SaveData> d;
        bool IsEmpty() const { return d.empty(); }
        // The first entry whose id equals `id` exactly, or an empty entry.
        UTree::SaveData GetData(std::string_view id) const;
    };

    // Builds the database from the asset's JSON; nullptr (logged) when it is unusable.
    static std::unique_ptr<UNodeData> FromJson(const nlohmann::json& asset, const UNodeKinds& kinds,
                                               std::string_view where = kAssetPath);
    // Loads "Database/UNodeData" from the assets.
    static std::unique_ptr<UNodeData> Load(engine::AssetDatabase& assets, const UNodeKinds& kinds);

    // Applies saved versions. False when the text was malformed (the versions are then reset).
    bool LoadFromJson(std::string_view json);
    std::string SaveToJson() const;

    // LoadFromJson of the text under "uNoti", with the ".corrupt" copy of malformed text.
    void LoadFromPrefs(engine::PreferenceStore& store);
    // Stores SaveToJson under "uNoti" (the store's Save commits it).
    void SaveToPrefs(engine::PreferenceStore& store) const;

    const std::vector<UTree>& trees() const { return trees_; }
    const std::vector<std::shared_ptr<UNode>>& nodes() const { return nodes_; }
    // The node of that name, or nothing.
    std::shared_ptr<UNode> FindNode(std::string_view name) const;

private:
    void Reset();

    std::vector<std::shared_ptr<UNode>> nodes_;
    std::vector<UTree> trees_;
};

ZX_RECORD_FIELDS(UNodeData::SaveData, d)

}  // namespace game
