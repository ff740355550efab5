#pragma once
// The battle pass, opened from the campaign map: one chapter at a time, ten tier cells from the
// bottom up (requirement, free reward, premium reward, each with its claim button), arrows to
// the chapters before and after (with red dots while rewards wait there; forward only up to
// the first chapter not fully reached), and a banner that activates the chapter's premium track
// for its price. Showing a chapter scrolls to its highest reached tier. A claim rolls and
// grants the tier's rewards and sends channel 12; an activation marks the chapter bought and
// grants 100 gems, once.
//
// BattlePassActivePage: the popup a premium reward of an inactive chapter opens; its button
// pays the chapter's price.
//
// Template fields: BattlePassPage: those of Frame, paddingTop, paddingBot, spacing, itemPrefab,
// contents, scrollItem, rectDetail, rectActive, txtTitleBattle, txtTitleChapter, txtTitleActive,
// imgBackground, btnPrev, btnNext, btnBuyBattle, notiGraphicRewardPrev, notiGraphicRewardNext.
// BattlePassItem: require, rewardFree, rewardBattle. BattlePassRequireItem: goCircle, txtAmount.
// BattlePassRewardsItem: rewardsItem, txtAmount, goIsClaim, goIsClaimed, goIsLock, btnClaim.
// BattlePassActivePage: those of Frame, btnClose, btnBuyBattle, txtPrice.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"
#include "game/data/features/BattlePassDataBase.h"
#include "game/data/features/BattlePassDataSave.h"
#include "game/data/features/ChapterPassDataBase.h"
#include "game/data/features/ChapterPassDataSave.h"
#include "game/data/features/PassDataBase.h"
#include "game/data/features/PassDataSave.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BattlePassPage;
class RewardItem;

namespace BattlePass {
inline constexpr int kBadgeChannel = 12;
inline constexpr int kActivationGems = 100;
// The highest chapter index the arrows reach for a star total: the first chapter whose last
// tier needs at least the stars, else the last chapter.
int MaxBattlePass(const BattlePassDataBase& pass, int stars);
// Whether some chapter in [from, to] has a free or premium reward waiting.
bool HasClaimIn(const BattlePassDataBase& pass, BattlePassDataSave& record, int stars, int from, int to);
}  // namespace BattlePass

class BattlePassRequireItem : public engine::Component {
public:
    void SetRequire(int amount);
    void SetActiveCircle(bool active);
    ZX_COMPONENT_FIELDS(engine::Component, goCircle_, txtAmount_)

private:
    engine::Ref<engine::SceneObject> goCircle_;
    engine::Ref<engine::Text> txtAmount_;
};

class BattlePassRewardsItem : public engine::Component {
public:
    void UpdateRewards(const RewardsData& rewards);
    void SetActiveIsLock(bool active);
    void SetActiveIsClaim(bool active);
    void SetActiveIsClaimed(bool active);
    ButtonBase* BtnClaim() const { return btnClaim_.Get(); }
    bool Claimable() const { return claimable_; }
    bool ClaimedShown() const { return claimed_; }
    bool LockShown() const { return locked_; }
    std::string AmountText() const;

    ZX_COMPONENT_FIELDS(engine::Component, rewardsItem_, txtAmount_, goIsClaim_, goIsClaimed_, goIsLock_, btnClaim_)

private:
    bool claimable_ = false, claimed_ = false, locked_ = false;
    engine::Ref<RewardItem> rewardsItem_;
    engine::Ref<engine::Text> txtAmount_;
    engine::Ref<engine::SceneObject> goIsClaim_;
    engine::Ref<engine::SceneObject> goIsClaimed_;
    engine::Ref<engine::SceneObject> goIsLock_;
    engine::Ref<ButtonBase> btnClaim_;
};

class BattlePassItem : public engine::Component {
public:
    void Initialize(BattlePassPage* page);
    void UpdateView(bool bought, int stars, const PassDataBase* tier, PassDataSave* tierSave);
    void UpdateView();
    void ButtonClaimRewardsFree();
    void OnClaimRewardsFree();
    void ButtonClaimRewardsBattle();
    void OnClaimRewardsBattle();

    bool CanClaim() const { return canClaim_; }
    const PassDataBase* DataBase() const { return dataBase_; }
    PassDataSave* DataSave() const { return dataSave_; }
    BattlePassRewardsItem* rewardFree() const { return rewardFree_.Get(); }
    BattlePassRewardsItem* rewardBattle() const { return rewardBattle_.Get(); }

    ZX_COMPONENT_FIELDS(engine::Component, require_, rewardFree_, rewardBattle_)

private:
    bool bought_ = false;
    bool canClaim_ = false;
    int collected_ = 0;
    const PassDataBase* dataBase_ = nullptr;
    PassDataSave* dataSave_ = nullptr;
    BattlePassPage* battlePassPage_ = nullptr;
    engine::Ref<BattlePassRequireItem> require_;
    engine::Ref<BattlePassRewardsItem> rewardFree_;
    engine::Ref<BattlePassRewardsItem> rewardBattle_;
};

class BattlePassPage : public Frame {
public:
    static constexpr std::string_view location = "BattlePassPage";

    void CreateItem();
    void UpdateView(int stars, const BattlePassDataBase* pass, BattlePassDataSave* record);
    void UpdateView(int chapterIndex);
    void ButtonBack();
    void ButtonPrev();
    void ButtonNext();
    void MaxBattlePass();
    void ActiveBattlePass(bool bought);
    void LoadItem(const ChapterPassDataBase& chapter, ChapterPassDataSave& chapterSave);
    bool HasClaimPrev(int index) const;
    bool HasClaimNext(int index) const;
    void FocusAtScroll(engine::RectTransform* rect);
    // The banner's button: pays the chapter's price, then BuyComplete.
    void BuyOnBanner();
    // A premium claim of an inactive chapter: the activation popup.
    void BuyOnPageActive();
    void BuyComplete();

    int collected() const { return collected_; }
    int curBattle() const { return curBattle_; }
    int maxBattle() const { return maxBattle_; }
    const ChapterPassDataBase* CurrentChapter() const;
    ChapterPassDataSave* CurrentChapterSave() const;
    std::vector<BattlePassItem*> listItem() const;
    bool PrevShown() const;
    bool NextShown() const;
    bool PrevDot() const { return notiGraphicRewardPrev_.Active(); }
    bool NextDot() const { return notiGraphicRewardNext_.Active(); }
    // The cell the last LoadItem scrolled to.
    BattlePassItem* focus() const { return focus_.Get(); }

    ZX_BADGE_FIELDS(Frame, paddingTop_, paddingBot_, spacing_, itemPrefab_, contents_, scrollItem_, rectDetail_,
                    rectActive_, txtTitleBattle_, txtTitleChapter_, txtTitleActive_, imgBackground_, btnPrev_,
                    btnNext_, btnBuyBattle_, notiGraphicRewardPrev_, notiGraphicRewardNext_)

    ZX_FRAME_LIFECYCLE()
    Frame* OnBack() override;

private:
    BattlePassItem* MakeCell(int index);

    float paddingTop_ = 10.0f;
    float paddingBot_ = 10.0f;
    engine::Vec2 spacing_{0.0f, 10.0f};
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
    engine::Ref<engine::ScrollRect> scrollItem_;
    engine::Ref<engine::RectTransform> rectDetail_;
    engine::Ref<engine::RectTransform> rectActive_;
    engine::Ref<engine::Text> txtTitleBattle_;
    engine::Ref<engine::Text> txtTitleChapter_;
    engine::Ref<engine::Text> txtTitleActive_;
    engine::Ref<engine::Image> imgBackground_;
    engine::Ref<ButtonBase> btnPrev_;
    engine::Ref<ButtonBase> btnNext_;
    engine::Ref<ButtonBase> btnBuyBattle_;
    UNotiGraphic notiGraphicRewardPrev_;
    UNotiGraphic notiGraphicRewardNext_;

    int collected_ = 0;
    int curBattle_ = 0;
    int maxBattle_ = 0;
    const BattlePassDataBase* dataBase_ = nullptr;
    BattlePassDataSave* dataSave_ = nullptr;
    std::vector<engine::Ref<BattlePassItem>> listItem_;
    engine::Ref<BattlePassItem> focus_;
    engine::Tween twennScrollItem_;
    float cellHeight_ = 0.0f;
};

class BattlePassActivePage : public Frame {
public:
    void BuyChapter(const ChapterPassDataBase* chapter, std::function<void()> buyComplete);
    void ButtonBuy();
    void BuyComplete();
    void ButtonBack();

    ZX_COMPONENT_FIELDS(Frame, btnClose_, btnBuyBattle_, txtPrice_)

    ZX_FRAME_HOOKS(OnInitialize, OnBack)

private:
    const ChapterPassDataBase* dataBase_ = nullptr;
    std::function<void()> buyComplete_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnBuyBattle_;
    engine::Ref<engine::Text> txtPrice_;
};

// Pays a chapter's premium price (its priceData, gems today) and runs onBought once paid; a
// player short of the price is offered to get more. A chapter already bought pays nothing.
void BuyChapterPremium(const ChapterPassDataBase& chapter, std::function<void()> onBought);

}  // namespace game
