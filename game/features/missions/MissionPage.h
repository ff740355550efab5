#pragma once
// The mission page behind the bottom bar's Mission tab: two tabs (daily missions and
// achievements), each a panel with one cell per configured mission of its kind (a mission
// without quests has none), claimable first, then in progress, then complete, ties by id. A
// cell shows its quest's text, a progress bar, its reward and a claim button with a red dot;
// claim-all claims every claimable mission of the open tab. The daily panel also holds the XP
// track: tiers opened by the owned XP, each claimable once.
//
// Progress events refresh the cells of their quest type after the save's own handler counted
// them (the save subscribed at start-up, before any page existed).
//
// Template fields: MissionPage: those of Frame, listMissionTag, missions (panels), txtNameMission,
// btnClaimAll. MissionTag: those of TagBase, goGlow. MissionPanel: missionType, itemPrefab,
// contents; DailyMissionPanel adds txtCurXP, contentsRewards, rewardPrefab. MissionItem: imgIcon,
// rectProcess, imgButtonCliam, txtAmountReward, txtTitle, txtProcess, btnClaim, sprClaim,
// sprUnClaim, notiGraphic. DailyMissionRewardItem: reward, goEquiped (claimed), goSelected
// (claimable), rectLine, txtRequireXP, btnSelect.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/data/features/DailyMissionRewardsDataBase.h"
#include "game/data/features/DailyMissionRewardsDataSave.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/features/MissionDataBase.h"
#include "game/data/features/MissionDataSave.h"
#include "game/data/core/StructDefine.h"
#include "game/features/missions/MissionClaim.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/widgets/TagBase.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MissionPage;
class MissionPanel;
class DailyMissionPanel;
class RewardItem;

class MissionTag : public TagBase<EnumDefine::MissionType> {
public:
    void OnSelect(bool selected) override;
    ZX_COMPONENT_FIELDS(TagBase<EnumDefine::MissionType>, goGlow_)

private:
    engine::Ref<engine::SceneObject> goGlow_;
};

class MissionItem : public engine::Component {
public:
    void Initialize(MissionPanel* panel, const MissionDataBase* mission);
    void UpdateView();
    void ButtonClaim();
    void OnClaim();

    MissionStatus status() const { return status_; }
    const MissionDataBase* dataBase() const { return dataBase_; }
    MissionDataSave* dataSave() const;
    bool RedDot() const { return notiGraphic_.Active(); }
    std::string TitleText() const;
    std::string ProcessText() const;

    ZX_BADGE_FIELDS(engine::Component, imgIcon_, rectProcess_, imgButtonCliam_, txtAmountReward_, txtTitle_,
                    txtProcess_, btnClaim_, sprClaim_, sprUnClaim_, notiGraphic_)

private:
    void SetProcessRect(float fraction);

    const MissionDataBase* dataBase_ = nullptr;
    MissionPanel* missionPanel_ = nullptr;
    MissionStatus status_ = MissionStatus::InProgress;
    float sizeX_ = 580.0f;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::RectTransform> rectProcess_;
    engine::Ref<engine::Image> imgButtonCliam_;
    engine::Ref<engine::Text> txtAmountReward_;
    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::Text> txtProcess_;
    engine::Ref<ButtonBase> btnClaim_;
    std::string sprClaim_;
    std::string sprUnClaim_;
    UNotiGraphic notiGraphic_;
};

class MissionPanel : public Panel {
public:
    virtual std::string_view location() const = 0;
    virtual void OnInitialize(MissionPage* page);
    void UpdateView() override;
    void LoadMission();
    void SortBy();
    void QuestUpdateView(const StructDefine::QuestUpdateValue& quest);
    virtual void ClaimAll();
    virtual bool HasClaim() const;

    EnumDefine::MissionType missionType() const { return missionType_; }
    MissionPage* missionPage() const { return missionPage_; }
    // The cells in load order (configuration order).
    std::vector<MissionItem*> listItem() const;
    // The cells in the order they are drawn.
    std::vector<MissionItem*> ShownOrder() const;

    ZX_COMPONENT_FIELDS(engine::Component, missionType_, itemPrefab_, contents_)

protected:
    void OnShow(PanelCallback onComplete) override;

private:
    MissionPage* missionPage_ = nullptr;
    EnumDefine::MissionType missionType_ = EnumDefine::MissionType::DailyMission;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
    std::vector<engine::Ref<MissionItem>> listItem_;
    std::map<EnumDefine::QuestType, std::vector<engine::Ref<MissionItem>>> dtnrMissions_;
};

class AchievementPanel : public MissionPanel {
public:
    static constexpr std::string_view kLocation = "achivementpanel";
    std::string_view location() const override { return kLocation; }
};

// One tier of the XP track.
class DailyMissionRewardItem : public engine::Component {
public:
    void Initialize(DailyMissionPanel* panel, const DailyMissionRewardsDataBase* tier, DailyMissionRewardsDataSave* save,
                    int requireFront);
    void UpdateView(int amountXP);
    void ButtonSelect();
    // The line's size offset: 60 units short at 0, whole at 1.
    void FillLine(float fraction);

    const DailyMissionRewardsDataBase* dataBase() const { return dataBase_; }
    DailyMissionRewardsDataSave* dataSave() const { return dataSave_; }
    bool Claimable() const;
    float LineFraction() const { return lineFraction_; }

    ZX_COMPONENT_FIELDS(engine::Component, reward_, goEquiped_, goSelected_, rectLine_, txtRequireXP_, btnSelect_)

private:
    DailyMissionPanel* dailyMissionPanel_ = nullptr;
    const DailyMissionRewardsDataBase* dataBase_ = nullptr;
    DailyMissionRewardsDataSave* dataSave_ = nullptr;
    int requireFront_ = 0;
    int amountXP_ = 0;
    float lineFraction_ = 0.0f;
    engine::Ref<RewardItem> reward_;
    engine::Ref<engine::SceneObject> goEquiped_;
    engine::Ref<engine::SceneObject> goSelected_;
    engine::Ref<engine::RectTransform> rectLine_;
    engine::Ref<engine::Text> txtRequireXP_;
    engine::Ref<ButtonBase> btnSelect_;
};

class DailyMissionPanel : public MissionPanel {
public:
    static constexpr std::string_view kLocation = "dailymissionpanel";
    std::string_view location() const override { return kLocation; }
    void OnInitialize(MissionPage* page) override;
    void OnRemove() override;
    void UpdateView() override;
    void LoadRewards();
    void ItemChange(const StructDefine::ItemChange& change);

    std::vector<DailyMissionRewardItem*> listRewards() const;

    ZX_COMPONENT_FIELDS(MissionPanel, txtCurXP_, contentsRewards_, rewardPrefab_)

protected:
    void OnShow(PanelCallback onComplete) override;

private:
    std::vector<engine::Ref<DailyMissionRewardItem>> listRewards_;
    engine::Ref<engine::Text> txtCurXP_;
    engine::Ref<engine::RectTransform> contentsRewards_;
    std::string rewardPrefab_;
    std::optional<ListenerToken> itemToken_;
};

class MissionPage : public Frame {
public:
    static constexpr std::string_view location = "MissionPage";

    void OnSelectMission(EnumDefine::MissionType type);
    void OnSelectMission(TagBase<EnumDefine::MissionType>* tab);
    void ButtonClaimAll();
    void UpdateButtonClaim(bool active);
    void QuestUpdateView(const StructDefine::QuestUpdateValue& quest);

    MissionPanel* missionSelected() const { return missionSelected_.Get(); }
    MissionPanel* Panel(EnumDefine::MissionType type) const;
    std::string Title() const;
    bool ClaimAllActive() const { return claimAllActive_; }

    ZX_COMPONENT_FIELDS(Frame, listMissionTag_, missions_, txtNameMission_, btnClaimAll_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnRemove)

private:
    std::vector<engine::Ref<MissionTag>> listMissionTag_;
    std::vector<engine::Ref<MissionPanel>> missions_;
    engine::Ref<engine::Text> txtNameMission_;
    engine::Ref<ButtonBase> btnClaimAll_;
    engine::Ref<MissionPanel> missionSelected_;
    engine::Ref<MissionTag> tagSelected_;
    bool claimAllActive_ = false;
    std::optional<ListenerToken> questToken_;
};


}  // namespace game
