#pragma once
// A chest card of the chest page: the chest's animation (the ultimate card: its picture), name,
// price or owned count ("{0}/1"), the countdown that follows every opening ("RESET IN 01: 00: 30")
// and a red dot while the chest can be opened for a video or from the owned ones.
//
// Tapping a card opens the contents panel unless the chest counts down and none is owned: then
// "TIME RESET {0}" tells how long is left. A card runs at most one countdown: it stops the
// running one before starting another and when it goes away.
//
// Template fields: those of the item cells (imgIcon, txtName, btnSelect, ...), txtPrice,
// txtTimeReset, skeleton (a SkeletonGraphic), notiGraphic (the red dot).
#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "game/data/shop/ChestDataBase.h"
#include "game/data/shop/ChestDataSave.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/timers/CountdownTimeReality.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace game {

class ChestPage;

class ChestItem : public ItemViewDefine<ChestDataBase, ChestDataSave> {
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
    void OnTiktok(engine::Ticks ticksLeft);
    // After every opening, paid or owned: the countdown restarts, the card refreshes, channel 5.
    void OnBuyComplete();
    void OnBuyFail();

    // The chest's countdown runs (its end lies ahead).
    bool CountingDown() const;
    // The price label with none owned, else "{0}/1" with the owned amount.
    std::string PriceText() const;
    bool NotiShown() const { return noti_.Active(); }
    engine::Text* txtPrice() const { return txtPrice_.Get(); }
    engine::Text* txtTimeReset() const { return txtTimeReset_.Get(); }
    engine::SkeletonGraphic* skeleton() const { return skeleton_.Get(); }
    bool CountdownRunning() const { return countdownTime_.IsRunning(); }

    ZX_COMPONENT_FIELDS(ItemViewWidgets, txtPrice_, txtTimeReset_, skeleton_, notiGraphic_)

protected:
    void OnDestroy() override;

private:
    engine::Ref<ChestPage> chestPage_;
    CountdownTimeReality countdownTime_;
    engine::Ref<engine::Text> txtPrice_;
    engine::Ref<engine::Text> txtTimeReset_;
    engine::Ref<engine::SkeletonGraphic> skeleton_;
    engine::Ref<engine::SceneObject> notiGraphic_;
    UNotiGraphic noti_;
};

// The card of Chest_Ultimate: its picture in place of an animation.
class ChestUltimateItem : public ChestItem {
public:
    void LoadIcon() override;
};

}  // namespace game
