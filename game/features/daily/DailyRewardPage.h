#pragma once
// The daily login popup: one cell per day of the DailyLogin catalogue ("DAY 1".."DAY 28"), the
// day due highlighted, the days before it marked claimed. A day is due 24 hours after the last
// claim (at once for a fresh record); Claim grants it as authored, Claim x2 after a watched
// video grants a doubled copy. Every claim adds one lucky-wheel spin, one CheckIn progress and
// sends channel 1, then closes the popup. After the last day the login starts over: the day
// due is curDay modulo the number of days.
//
// Template fields: DailyRewardPage: those of Frame, btnClose, btnClaim, btnClaimX2, itemPrefab,
// container, notiGraphic. DailyRewardItem: reward (the reward cell), txtNameDay, goClaimed,
// goSelected.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/data/economy/PriceData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class DailyLoginData;
class DailyRewardPage;
class RewardItem;

namespace DailyLogin {
inline constexpr int kDailyRewardChannel = 1;
// The cell of the day due at `curDay`: the login starts over after its last day.
constexpr int DayIndex(int curDay, int dayCount) { return dayCount > 0 ? curDay % dayCount : -1; }
}  // namespace DailyLogin

class DailyRewardItem : public engine::Component {
public:
    void Initialize(DailyRewardPage* page, const DailyLoginData* day, int dayIndex);
    void UpdateView();

    int dayIndex() const { return dayIndex_; }
    const DailyLoginData* dataBase() const { return dataBase_; }
    bool Claimed() const;
    bool Selected() const;

    ZX_COMPONENT_FIELDS(engine::Component, reward_, txtNameDay_, goClaimed_, goSelected_)

private:
    DailyRewardPage* dailyRewardPage_ = nullptr;
    const DailyLoginData* dataBase_ = nullptr;
    int dayIndex_ = 0;
    engine::Ref<RewardItem> reward_;
    engine::Ref<engine::Text> txtNameDay_;
    engine::Ref<engine::SceneObject> goClaimed_;
    engine::Ref<engine::SceneObject> goSelected_;
};

class DailyRewardPage : public Frame {
public:
    static constexpr std::string_view location = "DailyRewardPage";

    void LoadDailyRewards();
    void UpdateView();
    void ButtonClaim();
    void ButtonClaimX2();
    void Claim(bool doubled);
    void BuyFail();
    void ButtonClose();

    // The cell index due now, or -1 when nothing is due.
    int DueIndex() const;
    // The cell index curDay reaches (the days before it show claimed).
    int CurrentIndex() const;
    bool Active() const { return notiGraphic_.Active(); }
    std::vector<DailyRewardItem*> listItem() const;
    const PriceData& x2PriceData() const { return x2PriceData_; }

    ZX_BADGE_FIELDS(Frame, btnClose_, btnClaim_, btnClaimX2_, itemPrefab_, container_, notiGraphic_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)

private:
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnClaim_;
    engine::Ref<ButtonBase> btnClaimX2_;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> container_;
    UNotiGraphic notiGraphic_;
    std::vector<engine::Ref<DailyRewardItem>> listItem_;
    PriceData x2PriceData_{1, 0.0f};
};

}  // namespace game
