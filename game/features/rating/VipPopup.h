#pragma once
// The VIP page: a buy panel (old and new price, buy and close buttons, the VIP rewards) and a
// daily panel with a claim button, and an information bubble that a reward cell shows while it is
// held. Nothing in the game opens the page yet; buying and the daily reward do nothing, close and
// claim hide it.
//
// Template fields of VipPopup: those of Frame, buyPopup, dailyPopup (panels), btnBuy, btnClose,
// btnClaim (buttons), txtOldPrice, txtPrice (texts), rewardDailyParent, itemParent, inforParent
// (the bubble, with a Text among its children), itemPrefab (the RewardItemVipUI template).
// Init looks every one of them up by its child path under the page (kPath...).
//
// Template fields of RewardItemVipUI: imagAvata (image), txtValue (text), btnShowDescrip
// (button), desciption (the bubble text), vipPopup (the owning page).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiForward.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "game/framework/pages/Frame.h"

#include <string>
#include <string_view>

namespace game {

class VipPopup : public Frame {
public:
    static constexpr std::string_view kPathBuyPopup = "BuyPopup";
    static constexpr std::string_view kPathBtnBuy = "BuyPopup/BtnBuy";
    static constexpr std::string_view kPathBtnClose = "BuyPopup/BtnClose";
    static constexpr std::string_view kPathOldPrice = "BuyPopup/OldPrice";
    static constexpr std::string_view kPathPrice = "BuyPopup/Price";
    static constexpr std::string_view kPathItems = "BuyPopup/Items";
    static constexpr std::string_view kPathDailyPopup = "DailyPopup";
    static constexpr std::string_view kPathBtnClaim = "DailyPopup/BtnClaim";
    static constexpr std::string_view kPathDailyRewards = "DailyPopup/Rewards";
    static constexpr std::string_view kPathInfor = "Infor";

    void Init();
    void ShowBuyPopup();
    void OnCloseClick();
    void Claimclick();
    // With no network the price is cleared (it cannot be fetched).
    void SetPrice();
    // Shows (with its text, one unit above the item) or hides the information bubble.
    void SetItemInfor(engine::Transform* item, const std::string& info, bool active);

    // The store's parts of the page; they do nothing yet.
    void OnBuyClick() {}
    void BuySuccess() {}
    void CheckClaimDaily() {}
    void ShowDailyReward() {}
    void SetAtivceBtnBuy() {}
    void SetItemReward() {}

    engine::SceneObject* buyPopup() const { return buyPopup_.Get(); }
    engine::SceneObject* dailyPopup() const { return dailyPopup_.Get(); }
    engine::Transform* inforParent() const { return inforParent_.Get(); }
    engine::Text* txtPrice() const { return txtPrice_.Get(); }
    const std::string& itemPrefab() const { return itemPrefab_; }
    // The bubble's text ("" without a bubble or text).
    std::string InforText() const;

    ZX_COMPONENT_FIELDS(Frame, buyPopup_, btnBuy_, btnClose_, txtOldPrice_, txtPrice_, dailyPopup_, btnClaim_,
                        rewardDailyParent_, itemParent_, inforParent_, itemPrefab_)

protected:
    void Start() override;

private:
    engine::Text* InforTextComponent() const;

    engine::Ref<engine::SceneObject> buyPopup_;
    engine::Ref<ButtonAnimation> btnBuy_;
    engine::Ref<ButtonAnimation> btnClose_;
    engine::Ref<engine::Text> txtOldPrice_;
    engine::Ref<engine::Text> txtPrice_;
    engine::Ref<engine::SceneObject> dailyPopup_;
    engine::Ref<ButtonBase> btnClaim_;
    engine::Ref<engine::Transform> rewardDailyParent_;
    engine::Ref<engine::Transform> itemParent_;
    engine::Ref<engine::Transform> inforParent_;
    std::string itemPrefab_;
};

// A VIP reward cell: held, it shows its description in the page's bubble; released, it hides it.
class RewardItemVipUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // With an empty value the amount text is hidden and the avatar centred; nothing else is set.
    void SetItem(const std::string& avatar, const std::string& value, const std::string& description, VipPopup* popup,
                 bool withSize);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    ZX_COMPONENT_FIELDS(engine::Component, imagAvata_, txtValue_, btnShowDescrip_, desciption_, vipPopup_)

private:
    engine::Ref<engine::Image> imagAvata_;
    engine::Ref<engine::Text> txtValue_;
    engine::Ref<ButtonBase> btnShowDescrip_;
    std::string desciption_;
    engine::Ref<VipPopup> vipPopup_;
};

}  // namespace game
