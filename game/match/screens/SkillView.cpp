/*
 * Runs the skill buttons of a battle with their cooldown circles, and the screen border shown
 * while the attack is at super level. The row sets up each button with Initialize, which fixes the
 * cooldown and its callbacks, and only then starts the opening countdown. From then on counting_
 * decides whether a press is accepted, and an accepted press starts the next cooldown. Separately,
 * the row passes ChangeLevelAttack events to the border, which slides in or out when super level
 * is reached or lost.
 */
#include "game/match/screens/SkillView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/SkillDataSave.h"
#include "game/framework/records/ResourceLogger.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountDownCircle.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"

#include <algorithm>

namespace game {

// ---- a skill button ----

float SkillView::ConvertPassiveSkill(float t) {
    // Shortens a cooldown by the match's passive of type Skill: a value of 0.2 turns 10 into 8.
    // The first such passive found decides alone, and a level outside its table leaves the time
    // unchanged.
    const ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return t;
    for (const auto& [skill, level] : match->dicPassiveSkill) {
        if (skill == nullptr || skill->typeActive != EnumDefine::TypeActive::Skill) continue;
        if (level < 0 || level >= static_cast<int>(skill->LevelsData().size())) return t;
        const float v = skill->GetLevelData(level).GetValueBySkillType(EnumDefine::SkillPropertyType::Value);
        return (1.0f - v) * t;
    }
    return t;
}

void SkillView::ShowCircle(bool on) { Extention::SetActiveObject(countDownCircle_.Get(), on); }

bool SkillView::CoolingDown() const { return counting_; }

void SkillView::Initialize(const SkillDataBase* baseData, const SkillDataSave* softData) {
    // Initialize may run again with other data; the flag keeps the button from getting a second
    // listener, which would handle one press twice.
    if (!isIniliazed) {
        if (ButtonBase* button = button_.Get()) button->AddListener(this, &SkillView::ButtonSelect);
        isIniliazed = true;
    }
    ShowCircle(false);
    if (baseData != nullptr) {
        skill_ = baseData->id;
        if (engine::Image* image = icon(); image != nullptr && !baseData->IconDefault().empty()) image->SetSprite(baseData->IconDefault());
        // A skill without a save, or with a negative level, reads the first level's cooldown.
        const int level = softData != nullptr ? std::max(0, softData->Level()) : 0;
        timeCountDown = baseData->GetLevelData(level).TimeCountdown();
    }
    // Scales whatever the field holds at this point. With a null baseData nothing above has
    // refreshed it, so the caller must set the full time first, as SkillViewPower does, or the
    // reduction would be applied again on every call.
    timeCountDown = ConvertPassiveSkill(timeCountDown);
    if (CountDownTime* count = countDownTime_.Get()) {
        count->Initialize(
            timeCountDown,
            [this] {
                counting_ = false;
                ShowCircle(false);
            },
            [this](float left) {
                // The tick gives the share of time left, which is directly the circle's fill: 1 is
                // full, 0 is ready.
                if (CountDownCircle* circle = countDownCircle_.Get()) circle->SetFill(left);
            },
            timeCountDown, 0.1f);
    }
}

void SkillView::RestartCountDown() {
    ShowCircle(true);
    counting_ = true;
    if (CountDownCircle* circle = countDownCircle_.Get()) circle->SetFill(1.0f);
    if (CountDownTime* count = countDownTime_.Get()) count->ReStartRun();
}

void SkillView::ButtonSelect() {
    if (counting_) return;  // the circle covers the button while it runs
    if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->ActiveSkill(skill_);
    RestartCountDown();
}

// The flag is set here and not in the task, so presses are already refused during the short wait
// before the circle appears.
void SkillView::StartCoundDownCircleTime(float time) {
    counting_ = true;
    StartTask(DelayedCountDown(time));
}

engine::Task SkillView::DelayedCountDown(float time) {
    co_await engine::WaitRealtime(0.2);
    ShowCircle(true);
    if (CountDownCircle* circle = countDownCircle_.Get()) circle->SetFill(1.0f);
    // Runs for the given time in place of timeCountDown, which later presses use. With no timer
    // nothing would ever clear the flag, so the button is opened at once.
    if (CountDownTime* count = countDownTime_.Get()) count->StartRunCustomer(time);
    else counting_ = false;
}

// The order matters: the full cooldown is set before the base class shortens it, and the view's
// own icon goes on last so that it replaces one taken from baseData.
void SkillViewPower::Initialize(const SkillDataBase* baseData, const SkillDataSave* softData) {
    timeCountDown = kCountDown;
    SkillView::Initialize(baseData, softData);
    if (engine::Image* image = icon(); image != nullptr && !sprIcon.empty()) image->SetSprite(sprIcon);
}

// Raises the ship to super level through ActiveLevelTime and does not use skill_, which stays
// unset when the row passes no data.
void SkillViewPower::ButtonSelect() {
    if (CoolingDown()) return;
    if (ManagerPlayer* squad = ManagerPlayer::Current()) {
        if (ShipBehaviorBase* ship = squad->ShipBehavior()) ship->ActiveLevelTime(RanksAttackData::kSuperLevel, 5.0f);
    }
    RestartCountDown();
}

// ---- the super-mode border ----

void BorderSupper::Awake() {
    // Starts from default looks, so a missing asset database or an empty name still leaves a valid
    // table to search.
    looks_ = BorderPowerData();
    if (engine::AssetDatabase* assets = GameServices::Assets(); assets != nullptr && !borderPowerData.empty())
        ResourceLogger::Fill(looks_, *assets, borderPowerData);
}

engine::SceneObject* BorderSupper::BotContent() const { return botContent.Get(); }

namespace {
// The images of a part of the frame: its own, else those of its children (the sides).
std::vector<engine::Image*> ImagesOf(engine::RectTransform* part) {
    // An image on the part itself hides those of its children; otherwise only direct children are
    // looked at, and those without an image are skipped.
    std::vector<engine::Image*> out;
    if (part == nullptr) return out;
    if (auto* own = part->gameObject().GetComponent<engine::Image>()) return {own};
    for (std::size_t i = 0; i < part->childCount(); ++i)
        if (auto* child = part->GetChild(i).gameObject().GetComponent<engine::Image>()) out.push_back(child);
    return out;
}
}  // namespace

// Border and top take the ship's sprites, while the plus border keeps its sprite and is only
// tinted. Until a look has been found this does nothing.
void BorderSupper::ApplyLooks() {
    if (!powerShip) return;
    for (engine::Image* image : ImagesOf(border_.Get())) image->SetSprite(powerShip->spriteBorder);
    for (engine::Image* image : ImagesOf(top_.Get())) image->SetSprite(powerShip->spriteTop);
    for (engine::Image* image : ImagesOf(borderPlus_.Get())) image->SetColor(powerShip->colorPlusBorder);
}

// Acts only on crossing the super level. Further super events while it is on are ignored, so the
// slide does not restart, and lower levels matter only when there is something to close.
void BorderSupper::ChangeLevel(const StructDefine::ChangeLevelAttack& obj) {
    if (obj.level >= RanksAttackData::kSuperLevel) {
        if (statusSuper) return;
        statusSuper = true;
        for (auto* part : {top_.Get(), bot_.Get(), border_.Get(), borderPlus_.Get()})
            if (part != nullptr) part->gameObject().SetActive(true);
        // The ship's look is looked up and its bottom piece spawned only while no piece exists;
        // later entries reuse both.
        if (!botContent) {
            if (const PowerShip* ship = looks_.GetPowerShipByID(obj.iD)) powerShip = *ship;
            if (engine::RectTransform* bot = bot_.Get(); bot != nullptr && powerShip && !powerShip->objBot.empty()) {
                if (engine::SceneObject* piece = PoolExtensions::Spawn(powerShip->objBot, bot)) {
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(&piece->transform())) rect->SetAnchoredPosition({0.0f, 0.0f});
                    botContent = piece;
                }
            }
        }
        ApplyLooks();
        if (engine::RectTransform* top = top_.Get()) {
            // A closing slide may still be running, and its end would switch off the part that was
            // just shown.
            engine::DOKill(*top);
            // Slides down to half its height below the anchor: a top 200 high rests at -100 and is
            // hidden at +100. The bottom likewise goes from -100 to 20.
            engine::DOAnchorPosY(*top, -0.5f * top->sizeDelta().y, timeShow);
        }
        if (engine::RectTransform* bot = bot_.Get()) {
            engine::DOKill(*bot);
            engine::DOAnchorPosY(*bot, 0.1f * bot->sizeDelta().y, timeShow);
        }
        return;
    }
    if (statusSuper) StopProcess();
}

// Both borders vanish at once, while top and bottom slide out first and are switched off on
// arrival. Parts already inactive are skipped.
void BorderSupper::StopProcess() {
    statusSuper = false;
    for (auto* part : {border_.Get(), borderPlus_.Get()})
        if (part != nullptr) part->gameObject().SetActive(false);
    for (auto [part, y] : {std::pair{top_.Get(), 0.5f}, std::pair{bot_.Get(), -0.5f}}) {
        if (part == nullptr || !part->gameObject().activeInHierarchy()) continue;
        engine::DOKill(*part);
        // The slide can outlast the part, so its end goes through a Ref and not the raw pointer.
        engine::Ref<engine::RectTransform> keep(part);
        engine::DOAnchorPosY(*part, y * part->sizeDelta().y, timeShow).OnComplete([keep] {
            if (engine::RectTransform* p = keep.Get()) p->gameObject().SetActive(false);
        });
    }
}

// ---- the row ----

IngameSkillRow* IngameSkillRow::Current() {
    // Searches the world on each call and gives null when there is no world or no row in it.
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->FindObjectOfType<IngameSkillRow>() : nullptr;
}

SkillView* IngameSkillRow::ActiveView() const { return skillViewActive_.Get(); }
SkillViewPower* IngameSkillRow::PowerView() const { return skillViewDefaul_.Get(); }

void IngameSkillRow::Start() { LoadSuperSkill(); }

void IngameSkillRow::OnEnable() {
    // Guards against subscribing twice, which would send each level change to the border two
    // times.
    if (listening_) return;
    EventDispatcher::Instance()->AddListener<StructDefine::ChangeLevelAttack>(this, &IngameSkillRow::OnChangeLevel);
    listening_ = true;
}

void IngameSkillRow::OnDisable() {
    if (listening_ && EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::ChangeLevelAttack>(this, &IngameSkillRow::OnChangeLevel);
    listening_ = false;
}

void IngameSkillRow::OnChangeLevel(const StructDefine::ChangeLevelAttack& value) {
    if (BorderSupper* border = Border()) border->ChangeLevel(value);
}

void IngameSkillRow::LoadSuperSkill() {
    SkillViewPower* view = PowerView();
    if (view == nullptr) return;
    const ManagerGame* match = ManagerGame::Instance();
    // Only the Ingame tutorial hides the power button; a row without a match shows it.
    const bool show = match == nullptr || match->GetIDTutorial() != EnumDefine::IDTutorial::Ingame;
    view->gameObject().SetActive(show);
    if (!show) return;
    // Null data is intended here: the power view brings its own cooldown and icon. This has to
    // come before the countdown starts, because it installs the callbacks that clear counting_ and
    // the circle.
    view->Initialize(nullptr, nullptr);
    view->StartCoundDownCircleTime(SkillView::kFirstCountDown);
}

// Shows the skill button only for an equipped item and loads that item's data. A missing save is
// allowed and counts as level 0.
void IngameSkillRow::LoadActiveSkill(const EquipmentDataSave& dataSave) {
    SkillView* view = ActiveView();
    if (view == nullptr) return;
    view->gameObject().SetActive(dataSave.isEquip);
    if (!dataSave.isEquip || dataSave.idItem == EnumDefine::IDItem::None) return;
    ManagerData* data = ManagerData::Instance();
    const auto* base = data != nullptr ? data->dataBase.GetItemData<SkillDataBase>(dataSave.idItem) : nullptr;
    const auto* save = data != nullptr && data->dataSave != nullptr ? data->dataSave->GetItemData<SkillDataSave>(dataSave.idItem) : nullptr;
    view->Initialize(base, save);
    view->StartCoundDownCircleTime(SkillView::kFirstCountDown);
}

}  // namespace game
