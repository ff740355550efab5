#pragma once
// RewardsPanel: a list of reward cells (RewardItem) under a content rectangle, made from one
// cell template on first need and reused: the panel grows to the longest list it has shown,
// then only refreshes and hides cells.
//
//     panel.Initialize(3);                                            // three hidden cells ahead
//     panel.ShowRewards(level.rewards, "VictoriaPanel", true, true);  // rolled for claiming
//     panel.ClaimRewards();                                           // grants exactly what shows
//
// In claim mode ShowRewards shows the claim version of the list (rolled amounts and resolved
// random picks, rolled anew on every show) and keeps it for ClaimRewards; in display mode it
// shows the list as given and the kept claim version stays as it was. Every cell that shows a
// reward is shown, whatever its template's active state.
//
// Template fields: isGamePlay, location, contents (child path of the cells' parent; "" the
// panel's own object), itemPrefab (template path of one cell).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/economy/RewardsData.h"
#include "game/framework/pages/Panel.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>


namespace game {

class RewardItem;

class RewardsPanel : public Panel {
public:
    // GenererRewards(firstItem); callers make three cells ahead, as the plain Initialize does.
    void Initialize(int firstItem);
    void Initialize() override { Initialize(3); }
    // Makes `firstItem` more cells from itemPrefab under contents, hidden, at local scale one.
    void GenererRewards(int firstItem);
    void ShowRewards(const RewardsData& rewards, std::string_view location, bool claim, bool isGamePlay);
    // Grants the kept claim version with the stored location and isGamePlay.
    void ClaimRewards();

    const RewardsData& rewards() const { return rewards_; }
    const RewardsData& rewardsClaim() const { return rewardsClaim_; }
    const std::string& location() const { return location_; }
    bool isGamePlay() const { return isGamePlay_; }
    // The cells, in list order (a destroyed cell reads as nullptr).
    std::vector<RewardItem*> listItem() const;
    engine::RectTransform* contents() const;
    const std::string& itemPrefab() const { return itemPrefab_; }
    void SetItemPrefab(std::string path) { itemPrefab_ = std::move(path); }

    ZX_COMPONENT_FIELDS(Panel, isGamePlay_, location_, contents_, itemPrefab_)

private:
    // A new cell under contents at local scale one, or nullptr after one error line.
    RewardItem* MakeItem(bool active);

    bool isGamePlay_ = false;
    std::string location_;
    RewardsData rewards_;
    RewardsData rewardsClaim_;
    std::vector<engine::Ref<RewardItem>> listItem_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
};

}  // namespace game
