#pragma once
// The online-time gifts: the day's chain of timed rewards as a row of cells. The current cell
// counts down to its gift ("HH:mm:ss", the hours wrapping after 24) and shows its red dot once
// the wait is over; a tap then grants it (rolled) and starts the next gift's wait. Earlier cells
// show claimed. Channel 13 goes out after each claim and whenever the current gift is ready.
//
// Template fields: OnlineRewardsPage: those of Frame, btnClose, itemPrefab, contents.
// OnlineRewardsItem: reward (the reward cell), txtTime, goSelected (claimed), btnSelect,
// notiGraphic.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiForward.h"
#include "game/data/features/OnlineRewardsDataBase.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountdownTimeReality.h"
#include "game/framework/pages/Frame.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class OnlineRewardsDatastageBase;
struct OnlineRewardsDatastageSave;
class OnlineRewardsPage;
class RewardItem;

namespace OnlineRewards {
inline constexpr int kBadgeChannel = 13;
inline constexpr std::string_view kLocation = "onlinerewardspage";
// Remaining ticks as a time of day, "HH:mm:ss" (whole seconds, hours modulo 24).
std::string TimeOfDay(engine::Ticks ticks);
}  // namespace OnlineRewards

class OnlineRewardsItem : public engine::Component {
public:
    void Initialize(OnlineRewardsPage* page, const OnlineRewardsDataBase* dataBase);
    void UpdateView();
    void OnTiktok(engine::Ticks ticks);
    void CountdownComplete();
    void ButtonClaim();

    const OnlineRewardsDataBase* DataBase() const { return dataBase_; }
    bool RedDot() const { return notiGraphic_.Active(); }
    bool ClaimedShown() const;
    std::string TimeText() const;

    ZX_BADGE_FIELDS(engine::Component, reward_, txtTime_, goSelected_, btnSelect_, notiGraphic_)

protected:
    void OnDestroy() override;

private:
    const OnlineRewardsDataBase* dataBase_ = nullptr;
    OnlineRewardsPage* onlineRewardsPage_ = nullptr;
    CountdownTimeReality countdownTime_;
    engine::Ref<RewardItem> reward_;
    engine::Ref<engine::Text> txtTime_;
    engine::Ref<engine::SceneObject> goSelected_;
    engine::Ref<ButtonBase> btnSelect_;
    UNotiGraphic notiGraphic_;
};

class OnlineRewardsPage : public Frame {
public:
    void CreateItem();
    void UpgdateView();
    void ButtonClose();

    const OnlineRewardsDatastageBase* DatastageBase() const { return datastageBase_; }
    OnlineRewardsDatastageSave* DatastageSave() const { return datastageSave_; }
    std::vector<OnlineRewardsItem*> listItem() const;

    ZX_COMPONENT_FIELDS(Frame, btnClose_, itemPrefab_, contents_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)

private:
    std::vector<engine::Ref<OnlineRewardsItem>> listItem_;
    const OnlineRewardsDatastageBase* datastageBase_ = nullptr;
    OnlineRewardsDatastageSave* datastageSave_ = nullptr;
    engine::Ref<ButtonBase> btnClose_;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
};

}  // namespace game
