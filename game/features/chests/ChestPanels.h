#pragma once
// The two panels of the chest page.
//
// ContainsChestPanel: what a chest can give (each item and reward type once) and its buy button
// (the owned count "{0}/1", else the price). Buying spends an owned chest first, else pays the
// price; on success it sends the chest's quests and OpenChest, hides, restarts the card's
// countdown, counts the opening and hands over to the opening panel.
//
// OpenChestPanel: rolls one reward per slot and grants them at once (a save taken now holds
// them; leaving the page or a closed game loses nothing), then plays the chest's idle and open
// animations and flies the rewards out one every 0.1 s behind the popup layer's input cover.
// Claim only closes what was already granted; opening an owned chest again grants its own new
// roll. Buying again stays hidden.
//
// Template fields. ContainsChestPanel: previewIcon, previewRank, txtButtonBuy, rectMain, btnClose,
// btnBuy, mainRewardsPanel, smallRewrdsPanel, notiGraphic. OpenChestPanel: spacing, itemPrefab,
// contents, btnClaim, btnAgian, btnOpenAgain, txtPriceOrigin, txtOpenAgain, skeChest, keyIdle,
// keyAttack.
#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardsPanel.h"
#include "game/features/chests/ChestItem.h"
#include "game/framework/widgets/ButtonBase.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/economy/RewardsData.h"
#include "game/framework/pages/Panel.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class OpenChestPanel;

class ContainsChestPanel : public Panel {
public:
    static constexpr std::string_view location = "ContainsChestPanel";

    void Initialize(OpenChestPanel* openChestPanel);
    void RegisterContains(ChestItem* chestItem);
    void ButtonBuy();
    void ButtonClose();
    void OnBuyComplete();
    void OnBuyFail();

    ChestItem* chestItem() const { return chestItem_.Get(); }
    RewardsPanel* mainRewardsPanel() const { return mainRewardsPanel_.Get(); }
    std::string BuyText() const;
    bool NotiShown() const { return notiGraphic_.Active(); }

    ZX_BADGE_FIELDS(engine::Component, previewIcon_, previewRank_, txtButtonBuy_, rectMain_, btnClose_, btnBuy_,
                    mainRewardsPanel_, smallRewrdsPanel_, notiGraphic_)

protected:
    void OnShow(PanelCallback onComplete) override;
    void OnHide(PanelCallback onComplete) override;

private:
    engine::Ref<ChestItem> chestItem_;
    engine::Ref<OpenChestPanel> openChestPanel_;
    engine::Ref<engine::Image> previewIcon_;
    engine::Ref<engine::Text> previewRank_;
    engine::Ref<engine::Text> txtButtonBuy_;
    engine::Ref<engine::RectTransform> rectMain_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnBuy_;
    engine::Ref<RewardsPanel> mainRewardsPanel_;
    engine::Ref<RewardsPanel> smallRewrdsPanel_;
    UNotiGraphic notiGraphic_;
    bool paying_ = false;
};

class OpenChestPanel : public Panel {
public:
    static constexpr std::string_view location = "OpenChestPanel";
    static constexpr float kWait = 0.8f;
    static constexpr float kStep = 0.1f;
    static constexpr float kFly = 0.2f;

    void Initialize() override;
    void RegisterChest(ChestItem* chestItem, std::function<void()> onComplete);
    void PlayAmin();
    void GendererRewards();
    void ShowRewards(int index);
    void ButtonClaim();
    void ButtonBuyAgian();
    void ButtonOpenAgain();
    void OnBuyComplete();
    void OnBuyFail();

    const RewardsData& rewardsRecive() const { return rewardsRecive_; }
    std::vector<RewardItem*> listItem() const;
    ChestItem* chestItem() const { return chestItem_.Get(); }
    // The reveal has ended (the claim button shows).
    bool Ready() const;
    bool OpenAgainShown() const;
    bool BuyAgainShown() const;

    ZX_COMPONENT_FIELDS(engine::Component, spacing_, itemPrefab_, contents_, btnClaim_, btnAgian_, btnOpenAgain_,
                        txtPriceOrigin_, txtOpenAgain_, skeChest_, keyIdle_, keyAttack_)

protected:
    // A hide in the middle of an opening stops its calls and lifts the input cover.
    void OnHide(PanelCallback onComplete) override;
    void OnDestroy() override;

private:
    void StopSequence();
    void Lock(bool locked);

    std::function<void()> onComplete_;
    engine::Ref<ChestItem> chestItem_;
    RewardsData rewardsRecive_;
    std::vector<engine::Ref<RewardItem>> listItem_;
    engine::Vec2 spacing_{20.0f, 20.0f};
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
    engine::Ref<ButtonBase> btnClaim_;
    engine::Ref<ButtonBase> btnAgian_;
    engine::Ref<ButtonBase> btnOpenAgain_;
    engine::Ref<engine::Text> txtPriceOrigin_;
    engine::Ref<engine::Text> txtOpenAgain_;
    engine::Ref<engine::SkeletonGraphic> skeChest_;
    std::string keyIdle_;
    std::string keyAttack_;
    bool isBuy_ = false;
    bool locked_ = false;
    engine::Tween sequence_;
};

}  // namespace game
