/*
 * Fills a boss page from the player's saved progress and starts the battle from it. OnShow first
 * lets UpdateStatus advance the saved record, then copies it into the page; the title, picture,
 * bar, rewards and start button are all derived from that copy and from the boss row it selects.
 * The bar keeps its cells between shows and hides the spare ones, while the large picture is
 * destroyed and built anew each time. A press on start checks the copied status and the energy
 * before OnPlay hands the battle's details to StartBattle.
 */
#include "game/home/boss/BossBattlePage.h"
#include "game/home/HomeCells.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/bosses/BossBattleDatastageBase.h"
#include "game/data/levels/EnemiesData.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/FeatureLinks.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace game {

using StatusNormal = EnumDefine::StatusNormal;

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// BossBattleBar passes 0 for a beaten boss, 1 for the current one and 2 for a later one. Only 1 is
// tested here, so 0 and 2 differ just through enableBlue.
void BossBattleBarPart::Show(int v, bool enableBlue) {
    SetShown(passing_, enableBlue);
    const bool current = v == 1;
    SetShown(arrow_, current);
    SetShown(smallRender_, current);
    // The small picture is made at most once while render_ still holds it, and not before the part
    // is current, so bosses far ahead cost no copy. The boss data must be set and marked by then,
    // or nothing is built.
    if (!current || render_ || !hasBoss_) return;
    engine::RectTransform* parent = positionRender_.Get();
    if (parent == nullptr || bossData_.renderBoss.empty()) return;
    engine::SceneObject* copy = world().templates().Instantiate(bossData_.renderBoss, &parent->gameObject());
    if (copy == nullptr) return;
    render_ = copy;
    // A copy without a RectTransform keeps its own position but is still scaled to a quarter.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy->transform())) rect->SetAnchoredPosition({0.0f, 0.0f});
    copy->transform().SetLocalScale({0.25f, 0.25f, 0.25f});
}

// Must run before Show, which reads both copies taken here. Returning this lets the page chain the
// two calls, and the copies let it pass a temporary list.
BossBattleBar* BossBattleBar::Init(const LevelUnLockBoss& progress, const std::vector<BossBattleBase>& bosses) {
    lvlUnLockBoss_ = progress;
    lstBossBattle_ = bosses;
    return this;
}

void BossBattleBar::Show() {
    engine::RectTransform* parent = content_.Get();
    for (std::size_t i = 0; i < lstBossBattle_.size(); ++i) {
        // Cells are matched to bosses by position and reused on later shows: if four cells exist
        // and the list has grown to five, only index 4 creates one.
        BossBattleBarPart* part = i < lstBossBattleBarPart_.size() ? lstBossBattleBarPart_[i].Get() : nullptr;
        if (part == nullptr) {
            if (parent == nullptr) return;
            part = HomeCells::Cell<BossBattleBarPart>(world(), prefPart_, parent->gameObject(), "BossBattleBar");
            if (part == nullptr) return;
            lstBossBattleBarPart_.emplace_back(part);
        }
        // A part takes its boss once and keeps it on later shows, so position i has to go on
        // meaning the same boss. The data must be in place before part->Show, which builds the
        // picture from it.
        if (!part->HasBoss()) {
            part->SetBoss(lstBossBattle_[i]);
            part->MarkBoss();
        }
        part->gameObject().SetActive(true);
        const int at = static_cast<int>(i);
        // With index 2 and five bosses, parts 0 and 1 show as passed, part 2 is current, and parts
        // 3 and 4 get neither mark. The current part also gets the passing mark unless its status
        // is Sleep.
        if (at < lvlUnLockBoss_.curindexLevelUnLock) part->Show(0, true);
        else if (at == lvlUnLockBoss_.curindexLevelUnLock) part->Show(1, lvlUnLockBoss_.status != StatusNormal::Sleep);
        else part->Show(2, false);
    }
    // Cells past the end of a shorter list are hidden, not destroyed, so a longer list can use
    // them again.
    for (std::size_t i = lstBossBattle_.size(); i < lstBossBattleBarPart_.size(); ++i) {
        if (BossBattleBarPart* part = lstBossBattleBarPart_[i].Get()) part->gameObject().SetActive(false);
    }
}

// Works from its arguments alone. Without a boss the result is "MAX" whatever the status, because
// both earlier branches require one; a boss whose status is neither Active nor Sleep ends there
// too. Only Active enables the button.
BossBattlePage::StartView BossBattlePage::StartViewOf(StatusNormal status, const BossBattleBase* endBoss,
                                                      const std::string& sprYellow, const std::string& sprGrey) {
    StartView view;
    if (endBoss != nullptr && status == StatusNormal::Active) {
        view.enabled = true;
        // The price comes from the same constant that ButtonPlay checks and OnPlay puts into the
        // battle, so the three stay in step.
        view.label = fmt::format("<sprite=\"icon_energy\" name=\"icon_energy\">{} START", kEnergy);
        view.sprite = sprYellow;
    } else if (endBoss != nullptr && status == StatusNormal::Sleep) {
        view.label = "LOCK";
        view.sprite = sprGrey;
        view.notiShown = true;
        view.noti = fmt::format("YOU NEED TO PASS LEVEL {}", endBoss->levelInGame);
    } else {
        view.label = "MAX";
        view.sprite = sprYellow;
        view.notiShown = true;
        view.noti = "YOU OVERCAME IT ALL";
    }
    return view;
}

// Works on a reference, so changes land in the player's own record. At most one branch runs per
// call, and an Active record is left as it is.
void BossBattlePage::UpdateStatus(PlayerInfo& player, const BossBattleDatastageBase& bosses) {
    LevelUnLockBoss& progress = player.levelUnLockBoss;
    if (progress.status == StatusNormal::Sleep) progress.UpDateSatus(player.levelUnlock, bosses);
    else if (progress.status == StatusNormal::Finish) player.UpgradeLevelUnlockBoss(bosses);
}

// levelUnLock serves twice, as the id limit of the query and as the index into its result. If the
// table holds ids 0 to 2, a value of 2 yields the third row, while 3 still gets three rows, fails
// the range check and yields nothing.
std::optional<BossBattleBase> BossBattlePage::EndBossOf(const LevelUnLockBoss& progress, const BossBattleDatastageBase& bosses) {
    const std::vector<BossBattleBase> reached = bosses.GetDataBossBattleByLevelUnlock(progress.levelUnLock);
    if (progress.levelUnLock < 0 || progress.levelUnLock >= static_cast<int>(reached.size())) return std::nullopt;
    return reached[progress.levelUnLock];
}

void BossBattlePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    // Bound here and not in OnShow, which would add the listener again at each show.
    if (ButtonBase* start = btnStart_.Get()) start->AddListener(this, &BossBattlePage::ButtonPlay);
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->GenererRewards();
    if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->Initialize(3);
}

void BossBattlePage::OnRemove() {
    Frame::OnRemove();
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->OnRemove();
}

void BossBattlePage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    // Pairs with the PushBack in OnShow; the callback must name the same object and method, or a
    // hidden page would go on receiving back presses.
    HomeServices::DropBack(BackCallback::Of(this, &BossBattlePage::ButtonBack));
}

void BossBattlePage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::ShowBars();
    HomeServices::PushBack(BackCallback::Of(this, &BossBattlePage::ButtonBack));
    ManagerData* data = ManagerData::Instance();
    // The back handler is already registered here, so the page can still be left when there is no
    // data to fill it with.
    if (data == nullptr) return;
    const BossBattleDatastageBase& bosses = data->dataBase.DataBossBattles();
    // Has to come before the copy below, or the page would show the progress from before the
    // update.
    UpdateStatus(data->playerInfo, bosses);
    lvlUnLockBoss_ = data->playerInfo.levelUnLockBoss;
    // Progress counts from 0, so a value of 0 reads "LEVEL 1".
    if (engine::Text* title = txtLevelGame_.Get()) title->SetText(fmt::format("LEVEL {}", lvlUnLockBoss_.levelUnLock + 1));
    // Set before ShowPicture, the rewards and the start view, which all read endBoss_.
    endBoss_ = EndBossOf(lvlUnLockBoss_, bosses);
    ShowPicture();
    // Stays empty when the boss, the enemy table or its row is absent; setting the empty text then
    // clears the name left by an earlier show.
    std::string name;
    if (endBoss_) {
        const EnemiesData* enemies = EnemiesData::Instance();
        const EnemyData* row = enemies != nullptr ? endBoss_->GetEnemyData(*enemies) : nullptr;
        if (row != nullptr) name = row->EnemyName;
    }
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (engine::Text* boss = txtNameBoss_.Get()) boss->SetText(name);
    if (BossBattleBar* bar = BossBattleBar_.Get()) bar->Init(lvlUnLockBoss_, bosses.GetDataBossBattleByLevelUnlock(lvlUnLockBoss_.levelUnLock))->Show();
    if (RewardsPanel* rewards = rewardsPanel_.Get()) rewards->ShowRewards(endBoss_ ? endBoss_->rewards : RewardsData{}, location, false, false);
    if (BoostersPanel* boosters = boostersPanel_.Get()) boosters->UpdateView();
    const StartView view = StartViewOf(lvlUnLockBoss_.status, endBoss_ ? &*endBoss_ : nullptr, data->smallsData.sprButtonYellow,
                                       data->smallsData.sprButtonNocor);
    if (ButtonBase* start = btnStart_.Get()) {
        start->SetState(view.enabled);
        start->SetText(view.label);
        // An empty sprite name leaves the button's present picture in place.
        if (!view.sprite.empty()) start->SetSprite(view.sprite);
    }
    if (engine::Text* noti = txtNoti_.Get()) {
        noti->gameObject().SetActive(view.notiShown);
        noti->SetText(view.noti);
    }
}

void BossBattlePage::ShowPicture() {
    // Removed before any early return, so a show without a boss does not keep the last boss's
    // picture.
    if (engine::SceneObject* previous = bigBossRender_.Get()) world().Destroy(*previous);
    bigBossRender_.Reset();
    engine::RectTransform* parent = rectBigBossRender_.Get();
    if (!endBoss_ || parent == nullptr || endBoss_->renderBoss.empty()) return;
    engine::SceneObject* copy = world().templates().Instantiate(endBoss_->renderBoss, &parent->gameObject());
    if (copy == nullptr) return;
    bigBossRender_ = copy;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy->transform())) rect->SetAnchoredPosition({0.0f, 0.0f});
    copy->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

bool BossBattlePage::CheckEnoughEnegry() const { return EnoughEnergy(kEnergy); }

void BossBattlePage::ButtonPlay() {
    HomeServices::Click();
    // Repeats the condition behind the enabled button, so a call that does not come through the
    // button cannot start a locked or finished boss.
    if (!endBoss_ || lvlUnLockBoss_.status != StatusNormal::Active) return;
    // Too little energy leads to the shop and leaves the button enabled, so the player can press
    // it again afterwards.
    if (!CheckEnoughEnegry()) {
        FeatureLinks::OpenShopPopup(EnumDefine::IDItem::Energy);
        return;
    }
    // Turned off before the battle starts, so a second press cannot start it twice; the next
    // OnShow sets the state afresh.
    if (ButtonBase* start = btnStart_.Get()) start->SetState(false);
    OnPlay();
}

void BossBattlePage::OnPlay() {
    BattleStart battle;
    battle.energy = kEnergy;
    battle.location = std::string(location);
    if (const BoostersPanel* boosters = boostersPanel_.Get()) battle.boosters = boosters->GetIDBooster();
    battle.level = lvlUnLockBoss_.levelUnLock;
    battle.type = EnumDefine::IDGameType::Boss;
    // Points into endBoss_ and copies nothing, so it depends on this page staying alive and
    // endBoss_ staying unchanged while it is in use.
    battle.rewards = endBoss_ ? &endBoss_->rewards : nullptr;
    StartBattle(battle);
}

void BossBattlePage::ButtonBack() {
    HomeServices::Click();
    Hide();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<HomePage>();
}

}  // namespace game
