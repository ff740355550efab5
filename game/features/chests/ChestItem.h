#pragma once
// A chest card of the chest page: the chest's animation (the ultimate card: its picture), name,
// price or owned count ("{0}/1"), the countdown that follows every opening ("RESET IN 01: 00: 30")
// and a red dot while the chest can be opened for a video or from the owned ones.
//
// Tapping a card opens the contents panel unless the chest counts down and none is owned: then
// "TIME RESET {0}" tells how long is left. A card runs at most one countdown: it stops the
// running one before starting another and when it goes away.
//
// Template fields: those of the reset-countdown cells (imgIcon, txtName, btnSelect, ..., txtPrice,
// txtTimeReset, notiGraphic: the red dot) and skeleton (a SkeletonGraphic).
#include "engine/fx/components/SkeletonGraphic.h"
#include "game/data/shop/ChestDataBase.h"
#include "game/data/shop/ChestDataSave.h"
#include "game/features/livekit/ResetCountdownCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace game {

class ChestPage;

class ChestItem : public ResetCountdownCell<ChestDataBase, ChestDataSave> {
public:
    static constexpr std::string_view location = "chestpage";
    // The event channel the chest badge rebuilds on.
    static constexpr int kChannel = 5;

    using ItemViewDefine::Initialize;
    void Initialize(ChestPage* chestPage);
    ItemViewDefine& OnRemove() override;
    void UpdateView() override;
    void ButtonSelect() override;
    virtual void LoadIcon();
    // After every opening, paid or owned: the countdown restarts, the card refreshes, channel 5.
    void OnBuyComplete();
    void OnBuyFail();

    // The chest's countdown runs (its end lies ahead).
    bool CountingDown() const;
    // The price label with none owned, else "{0}/1" with the owned amount.
    std::string PriceText() const;
    engine::SkeletonGraphic* skeleton() const { return skeleton_.Get(); }

    ZX_COMPONENT_FIELDS(ResetCountdownCell, skeleton_)

private:
    engine::Ref<ChestPage> chestPage_;
    engine::Ref<engine::SkeletonGraphic> skeleton_;
};

// The card of Chest_Ultimate: its picture in place of an animation.
class ChestUltimateItem : public ChestItem {
public:
    void LoadIcon() override;
};

}  // namespace game
