#pragma once
// The view of one sale pack: its picture, name, description, prices (the full one struck
// through when it has a discount), the time it stays on sale ("hh:mm:ss", whole days not
// shown) and its rewards, normal ones and special ones each in their own rectangle (the two
// share the view, or one fills it when the pack has only that kind). A timed
// pack's countdown ends with "00:00:00" and the buy button disabled; a value pack has none.
// LocalShopShipPopup is the view of a pack that contains a ship: "UNLOCK <ship> + EXTRABONUS",
// fixed cells for the normal rewards and the ship's preview.
//
//     view->SetView(pack, &record).Show();   // the owner then sets OnBuy (and OnInfo)
//     view->OnBuy([this](LocalShopSaleView* v) { Buy(v); });
//
// BuyPack pays a pack's price (discounted when it has a discount), grants its rolled rewards
// at once and shows them in the receipt, so closing the receipt or quitting loses nothing.
//
// Template fields. LocalShopSaleView: packIcon, packName, packDescription, originPrice,
// currentPrice, saleTime, buyButton, infoButton, normalRewardView, specialRewardView (cell
// templates), normalRewardLayout, specialRewardLayout (rectangles), forceShowReward.
// LocalShopShipPopup: those, lstAnimShipPopups ([{"iD": ship, "shipAnim": template}]),
// rewardItems (the fixed reward cells).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/shop/LocalShopDataBase.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/views/RewardItem.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountdownTime.h"
#include "game/framework/pages/View.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ButtonBase;
class RewardItem;
class RewardsData;
class ShipDataBase;

class LocalShopSaleView : public View<const LocalShopDataBase*, LocalShopDataSave*> {
public:
    using Action = std::function<void(LocalShopSaleView*)>;

    // Pays the view's pack; on success grants its rolled rewards, shows the receipt and runs
    // `then`. A price that cannot be paid offers to get more of what it costs.
    static void BuyPack(LocalShopSaleView& view, std::string_view location, std::function<void()> then);
    // "hh:mm:ss" of the seconds, the hours past whole days.
    static std::string SaleTimeText(float seconds);

    void Show() override;
    void OnBuy(Action action) { onBuy_ = std::move(action); }
    void OnInfo(Action action) { onInfo_ = std::move(action); }
    void OnCooldownUpdate(float seconds);
    void OnCooldownCompleted();

    bool ShowSpecialReward = true;

    engine::Text* packName() const { return packName_.Get(); }
    engine::Text* packDescription() const { return packDescription_.Get(); }
    engine::Text* originPrice() const { return originPrice_.Get(); }
    engine::Text* currentPrice() const { return currentPrice_.Get(); }
    engine::Text* saleTime() const { return saleTime_.Get(); }
    ButtonBase* buyButton() const { return buyButton_.Get(); }
    engine::RectTransform* normalRewardLayout() const { return normalRewardLayout_.Get(); }
    engine::RectTransform* specialRewardLayout() const { return specialRewardLayout_.Get(); }
    // The shown reward cells of each list.
    std::vector<RewardItem*> NormalCells() const;
    std::vector<RewardItem*> SpecialCells() const;

    ZX_COMPONENT_FIELDS(engine::Component, packIcon_, packName_, packDescription_, originPrice_, currentPrice_,
                        saleTime_, buyButton_, infoButton_, normalRewardView_, normalRewardLayout_, specialRewardView_,
                        specialRewardLayout_, forceShowReward_)

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Name, description and picture; the ship view writes its own.
    virtual void ShowTexts();
    virtual void ShowPrices();
    virtual void ShowRewards();
    void ShowCollectionItem(std::vector<engine::Ref<RewardItem>>& list, const std::string& prefab, engine::RectTransform* parent,
                            const RewardsData& rewards);
    void StartCountdown();
    bool ListsRewards() const;

    engine::Ref<engine::Image> packIcon_;
    engine::Ref<engine::Text> packName_;
    engine::Ref<engine::Text> packDescription_;
    engine::Ref<engine::Text> originPrice_;
    engine::Ref<engine::Text> currentPrice_;
    engine::Ref<engine::Text> saleTime_;
    engine::Ref<ButtonBase> buyButton_;
    engine::Ref<ButtonBase> infoButton_;
    std::string normalRewardView_;
    engine::Ref<engine::RectTransform> normalRewardLayout_;
    std::string specialRewardView_;
    engine::Ref<engine::RectTransform> specialRewardLayout_;
    bool forceShowReward_ = false;
    CountdownTime countdownTime_;
    Action onBuy_;
    Action onInfo_;
    std::vector<engine::Ref<RewardItem>> noramlViews_;
    std::vector<engine::Ref<RewardItem>> specialViews_;
    ListenerToken buyToken_{};
    ListenerToken infoToken_{};
    bool wired_ = false;
};

// One ship's preview for the ship view.
struct AnimShipPopup {
    EnumDefine::IDItem iD = EnumDefine::IDItem::Ship_01;
    std::string shipAnim;
};
ZX_RECORD_FIELDS(AnimShipPopup, iD, shipAnim)

class LocalShopShipPopup : public LocalShopSaleView {
public:
    EnumDefine::IDItem IdShip() const { return idShip_; }
    void SetIdShip(EnumDefine::IDItem id);
    engine::SceneObject* anim() const { return anim_.Get(); }
    void SpawnShipAnim(EnumDefine::IDItem idShip);

    ZX_COMPONENT_FIELDS(LocalShopSaleView, lstAnimShipPopups_, rewardItems_)

protected:
    void ShowTexts() override;
    void ShowPrices() override;
    void ShowRewards() override;

private:
    std::vector<AnimShipPopup> lstAnimShipPopups_;
    EnumDefine::IDItem idShip_ = EnumDefine::IDItem::Ship_01;
    std::vector<engine::Ref<RewardItem>> rewardItems_;
    const ShipDataBase* shipDataBase_ = nullptr;
    engine::Ref<engine::SceneObject> anim_;
};

}  // namespace game
