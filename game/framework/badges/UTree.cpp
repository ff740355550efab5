/*
 * Copies versions between a tree's nodes and its save record by index, so the order of the nodes
 * ties the two together.
 */
#include "game/framework/badges/UTree.h"

#include "game/framework/badges/UNode.h"

namespace game {

void UTree::SetTreeSaveData(const SaveData& saveData) {
    if (saveData.IsEmpty()) {
        Reset();
        return;
    }
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
        // With three nodes and two saved strings the third node is reset; surplus strings are
        // ignored.
        if (k < saveData.d.size()) nodes_[k]->SetVersion(saveData.d[k]);
        else nodes_[k]->Reset();
    }
}

UTree::SaveData UTree::GetTreeSaveData() const {
    SaveData out{id_, {}};
    out.d.reserve(nodes_.size());
    for (const UNode* node : nodes_) out.d.push_back(node->Version());
    return out;
}

void UTree::Reset() {
    for (UNode* node : nodes_) node->Reset();
}

}  // namespace game
