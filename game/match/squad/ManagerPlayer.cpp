/*
 * Runs the player's side of a battle: it takes the usable squads from the save, brings them in one
 * at a time, and decides what follows when a ship dies. Start leads through BuildSquads to
 * LoadAirport, whose intro task ends in CheckTutorial, where ship, drones and enemies are set
 * going. OnDeath then loads the next squad, revives, or lets a timed defeat reach EndBattle. The
 * flag battleEnded_ closes the match to later events, and shipInPlace_ tells whether the current
 * ship has begun its attack, so that finish calls arriving earlier are held back for it.
 */
#include "game/match/squad/ManagerPlayer.h"

#include "game/match/squad/IAirportView.h"

#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/SkillView.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/TutorialPage.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"

#include <nlohmann/json.hpp>
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/features/TutorialDatastage.h"
#include "game/enemies/BattleRandom.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/console/Logs.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/BattleView.h"
#include "game/match/camera/MainCamera.h"
#include "game/match/ships/DroneBehaviorBase.h"
#include "game/match/pickups/Pickups.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/SFXInGame.h"

namespace game {

using IDDirect = EnumDefine::IDDirect;
using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

// The enum's text is the file name under the folder, so renaming one without the other loses the
// template. GetShipResource does not rely on names: it searches the templates for a matching
// idShip.
std::string ManagerPlayer::ShipTemplate(IDItem id) { return "Prefabs/Ship/" + std::string(EnumNames::Text(id)); }
std::string ManagerPlayer::DroneTemplate(IDItem id) { return "Prefabs/Drone/" + std::string(EnumNames::Text(id)); }

namespace {
// The first template under `folder` whose ship or drone behaviour has that idShip.
std::optional<std::string> TemplateOfShip(std::string_view folder, std::string_view behaviour, IDItem id) {
    engine::AssetDatabase* assets = GameServices::Assets();
    if (assets == nullptr) return std::nullopt;
    for (const auto& entry : assets->List(folder, ".json")) {
        const nlohmann::json* tree = assets->LoadJson(entry.path);
        // The folder may hold JSON that is no template; such files are passed over rather than
        // ending the search.
        if (tree == nullptr || !tree->is_object() || !tree->contains("components") || !(*tree)["components"].is_array()) continue;
        for (const nlohmann::json& component : (*tree)["components"]) {
            if (!component.is_object() || component.value("type", "") != behaviour) continue;
            const auto named = component.find("idShip");
            if (named != component.end() && named->is_number_integer() && named->get<int>() == static_cast<int>(id))
                return entry.path;
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> ManagerPlayer::GetShipResource(IDItem id) {
    return TemplateOfShip("Prefabs/Ship", "ShipBehaviorBase", id);
}

std::optional<std::string> ManagerPlayer::GetDroneResource(IDItem id) {
    return TemplateOfShip("Prefabs/Drone", "DroneBehaviorBase", id);
}

// With no ship in play the level change is dropped, not kept for the next ship.
void ManagerPlayer::UpLevelShip(int level) {
    if (ShipBehaviorBase* ship = GetShip()) ship->UpLevel(level);
}

void ManagerPlayer::ChangeLevelShip(int level) {
    if (ShipBehaviorBase* ship = GetShip()) ship->ChangeLevel(level);
}

void ManagerPlayer::DroneMoveEnable() {
    OnShipStartAttack();
    for (DroneBehaviorBase* drone : ListDrone()) drone->TurnOnOffRender(true);
}

// Keeps the squads that are unlocked and have a ship equipped in the centre slot; drones are
// optional. The saved order is kept, and it is the order in which LoadAirport brings the squads
// in.
std::vector<DesignPositionShopDataSave> ManagerPlayer::UsableSquads(const std::vector<DesignPositionShopDataSave>& saved) {
    std::vector<DesignPositionShopDataSave> usable;
    for (const DesignPositionShopDataSave& squad : saved) {
        if (!squad.Unlock()) continue;
        DesignPositionShopDataSave copy = squad;
        if (copy.EquipmentDatastage().GetDataItem(ItemType::Ship, IDDirect::Center).isEquip) usable.push_back(copy);
    }
    return usable;
}

void ManagerPlayer::OnAwake() {
    // One player's side per World: one already in place (a harness driving the waves alone)
    // keeps it, and this manager then stays idle.
    if (world().services().Get<IBattleSide>() == nullptr) world().services().Set<IBattleSide>(*this);
}

bool ManagerPlayer::IsBattleSide() const { return world().services().Get<IBattleSide>() == this; }

void ManagerPlayer::OnDestroy() {
    // Only its own registration is taken out; an idle manager must not remove the side that is
    // really playing.
    if (world().services().Get<IBattleSide>() == this) world().services().Remove<IBattleSide>();
    SingletonBind<ManagerPlayer>::OnDestroy();
}

// Both tasks would otherwise go on to move ships or end the battle on behalf of a disabled
// manager.
void ManagerPlayer::OnDisable() {
    engine::DOKill(transform());
    deathWait_.Stop();
    intro_.Stop();
}

void ManagerPlayer::Start() {
    // BuildSquads sets started_, so squads handed to it before Start runs are not replaced by
    // those of the save.
    if (started_ || !IsBattleSide()) return;  // built already, or another side plays
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) {
        CannotStart("no save");
        return;
    }
    BuildSquads(UsableSquads(data->dataSave->DPSDatastage().datastage));
}

bool ManagerPlayer::HasTemplate(const std::string& path) const {
    engine::AssetDatabase* assets = GameServices::Assets();
    return assets != nullptr && assets->LoadJson(path) != nullptr;
}

void ManagerPlayer::BuildSquads(std::vector<DesignPositionShopDataSave> squads) {
    // Set before the checks below, so a failed build is not tried again by Start.
    started_ = true;
    listAirport = std::move(squads);
    if (listAirport.empty()) {
        CannotStart("no unlocked squad holds an equipped ship");
        return;
    }
    // Every equipped ship and drone must have its template, or the battle does not start.
    for (DesignPositionShopDataSave& squad : listAirport) {
        EquipmentDatastageSave& slots = squad.EquipmentDatastage();
        // The centre slot is not tested for isEquip here: UsableSquads has already done so, and
        // another caller must pass squads that hold a ship.
        const EquipmentDataSave& ship = slots.GetDataItem(ItemType::Ship, IDDirect::Center);
        if (!HasTemplate(ShipTemplate(ship.idItem))) {
            CannotStart("no template " + ShipTemplate(ship.idItem));
            return;
        }
        for (IDDirect side : {IDDirect::Left, IDDirect::Right}) {
            const EquipmentDataSave& drone = slots.GetDataItem(ItemType::Ship, side);
            if (drone.isEquip && !HasTemplate(DroneTemplate(drone.idItem))) {
                CannotStart("no template " + DroneTemplate(drone.idItem));
                return;
            }
        }
    }
    // Two lists from here on: LoadAirport takes squads off listAirportUsing, while listAirport
    // stays whole for OnRevive to pick from. With squads A, B and C, the first load leaves B and C
    // waiting and A, B and C open to a revive.
    listAirportUsing = listAirport;
    LoadAirport(listAirportUsing, false, false);
}

void ManagerPlayer::CannotStart(const std::string& why) {
    Logs::LogError("[ManagerPlayer] The battle cannot start: " + why);
    // Set before leaving, so a death or a result that still arrives is ignored by OnDeath and
    // EndBattle.
    battleEnded_ = true;
    if (ManagerGame* match = ManagerGame::Instance()) match->BackHome(0);
}

// Takes the first squad off the caller's list and puts it into play. The list shrinks even when
// the ship cannot be made, and an empty list brings nothing. A revived squad attacks at once from
// where the last ship died; other squads fly in first through ShipMoveStart.
void ManagerPlayer::LoadAirport(std::vector<DesignPositionShopDataSave>& list, bool isProtect, bool revive) {
    amountDroneMoveStartDone = 0;
    isRevive = revive;
    // Until OnShipStartAttack sets this again, SetShipFinish and OnFinish only note their request.
    shipInPlace_ = false;
    if (list.empty()) return;
    DesignPositionShopDataSave squad = list.front();
    list.erase(list.begin());
    if (!CreateAirport(squad, isProtect, revive)) return;
    ++squadsBrought_;
    // The battle overlay's squad list shows the squads still waiting.
    if (IAirportView* waiting = world().FindObjectOfType<IAirportView>()) waiting->LoadAirport(list);
    // The battle overlay's skill button takes the squad's skill slot.
    if (IngameSkillRow* row = IngameSkillRow::Current())
        row->LoadActiveSkill(squad.EquipmentDatastage().GetDataItem(ItemType::Skill, IDDirect::Left));
    if (revive) OnShipStartAttack();
    else {
        // Just one intro may run: a second would move the same ship and start the drones twice.
        intro_.Stop();
        intro_ = StartTask(ShipMoveStart());
    }
}

// Ship and drones share ItemType::Ship and differ by side: Center is the ship, Left and Right are
// drones. A missing ship ends the battle, whereas a drone that cannot be made is logged by
// CreateDrone and left out, so the squad plays on without it.
bool ManagerPlayer::CreateAirport(DesignPositionShopDataSave& squad, bool isProtect, bool revive) {
    EquipmentDatastageSave& slots = squad.EquipmentDatastage();
    shipInfo = slots.GetDataItem(ItemType::Ship, IDDirect::Center);
    ShipBehaviorBase* ship = CreateShip(shipInfo.idItem, revive);
    shipBehavior = ship;
    if (ship == nullptr) {
        CannotStart("the ship " + std::string(EnumNames::Text(shipInfo.idItem)) + " could not be made");
        return false;
    }
    ship->Initialized(IDDirect::Center, true, isProtect);
    listDrone.clear();
    dronLeftInfo = slots.GetDataItem(ItemType::Ship, IDDirect::Left);
    dronRightInfo = slots.GetDataItem(ItemType::Ship, IDDirect::Right);
    for (const EquipmentDataSave* slot : {&dronLeftInfo, &dronRightInfo}) {
        if (!slot->isEquip) continue;
        if (DroneBehaviorBase* drone = CreateDrone(slot->idItem, slot->idDirect)) {
            drone->Initialized(slot->idDirect);
            listDrone.emplace_back(drone);
        }
    }
    return true;
}

ShipBehaviorBase* ManagerPlayer::CreateShip(IDItem id, bool revive) {
    const engine::Vec2 half = BattleView::Half();
    // A new ship starts 3 units below the view's half height, out of sight, ready for
    // ShipMoveStart. A revived one takes the position that OnDeath stored.
    const engine::Vec3 at = revive ? oldShipPosition : engine::Vec3{0.0f, -(half.y + 3.0f), 0.0f};
    auto* ship = PoolExtensions::Spawn<ShipBehaviorBase>(ShipTemplate(id), &transform(), at);
    if (ship == nullptr) Logs::LogError("[ManagerPlayer] No ship template " + ShipTemplate(id));
    else ship->transform().SetPosition(at);
    return ship;
}

DroneBehaviorBase* ManagerPlayer::CreateDrone(IDItem id, IDDirect side) {
    const engine::Vec2 half = BattleView::Half();
    const float x = side == IDDirect::Left ? -1.0f : 1.0f;
    // Drones start one unit beyond the view's lower corners. With half sizes of 5 and 10, the left
    // one stands at (-6, -11) and the right one at (6, -11).
    const engine::Vec3 at{x * (half.x + 1.0f), -(half.y + 1.0f), 0.0f};
    auto* drone = PoolExtensions::Spawn<DroneBehaviorBase>(DroneTemplate(id), &transform(), at);
    if (drone == nullptr) Logs::LogError("[ManagerPlayer] No drone template " + DroneTemplate(id));
    else drone->transform().SetPosition(at);
    return drone;
}

// The ship overshoots and settles back. With a half height of 10 it starts at y -13, rises to -5
// in 1.2 seconds, then drops to -8 in one more second, and only then do the drones move. Each wait
// matches the length of its tween, so change them together.
engine::Task ManagerPlayer::ShipMoveStart() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlayShipIntoGame(1.0f);
    const float top = BattleView::Half().y;
    ShipBehaviorBase* ship = GetShip();
    if (ship == nullptr) co_return;
    engine::DOMove(ship->transform(), {0.0f, 5.0f - top, 0.0f}, 1.2f);
    co_await engine::Wait(1.2);
    // The ship may have died or been recycled during the wait, so the pointer from before it must
    // not be used again.
    ship = GetShip();
    if (ship == nullptr) co_return;
    engine::DOMove(ship->transform(), {0.0f, 2.0f - top, 0.0f}, 1.0f);
    co_await engine::Wait(1.0);
    if (GetShip() == nullptr) co_return;
    DroneMoveStart();
}

void ManagerPlayer::DroneMoveStart() {
    std::vector<DroneBehaviorBase*> drones = ListDrone();
    // Without drones nobody would call DroneMoveStartDone, and the battle would never get past the
    // intro.
    if (drones.empty()) {
        CheckTutorial();
        return;
    }
    for (DroneBehaviorBase* drone : drones) {
        drone->OnMoveStart();
        drone->SetColor(engine::Color::White(), 0.0f);
    }
}

// Counts the drones that have arrived; the last one lets the battle go on. With two drones the
// first call gives 1 and waits, the second gives 2 and goes to CheckTutorial. LoadAirport sets the
// count back to 0 for each squad, and a drone calling twice would upset the comparison.
void ManagerPlayer::DroneMoveStartDone() {
    ++amountDroneMoveStartDone;
    if (amountDroneMoveStartDone == static_cast<int>(ListDrone().size())) CheckTutorial();
}

// The point where the intro ends. In the Ingame tutorial the attack and the first wave wait for
// the talk, and ShowTutorial takes over from there; otherwise both start here, the squad before
// the enemies.
void ManagerPlayer::CheckTutorial() {
    ManagerGame* match = ManagerGame::Instance();
    if (match != nullptr && match->GetIDTutorial() == EnumDefine::IDTutorial::Ingame) {
        ShowTalk();
        return;
    }
    OnShipStartAttack();
    if (match != nullptr) match->StartEnemy();
}

void ManagerPlayer::ShowTalk() {
    ManagerData* data = ManagerData::Instance();
    const std::vector<std::string>* lines =
        data != nullptr ? data->smallsData.tutorial.TalkLines(EnumDefine::IDTutorial::Ingame) : nullptr;
    UIIngameManager* screens = UIIngameManager::Instance();
    TutorialPage* page = screens != nullptr ? screens->Show<TutorialPage>() : nullptr;
    if (page == nullptr) {
        Logs::LogError("[ManagerPlayer] The battle stack has no TutorialPage: the talk is skipped");
        ShowTutorial();
        return;
    }
    // The talk may outlast this manager, so the callback holds a Ref and does nothing once the
    // manager is gone.
    engine::Ref<ManagerPlayer> self(*this);
    page->ShowTextTalk(lines != nullptr ? *lines : std::vector<std::string>{}, [self] {
        if (ManagerPlayer* squad = self.Get()) squad->ShowTutorial();
    }, 0.0f, true);
}

// Reached when the talk closes, or directly when there is no page to show it. The squad starts
// attacking in both cases, but with an overlay present StartEnemy is not called here, and the move
// tutorial comes first.
void ManagerPlayer::ShowTutorial() {
    UIIngameManager* screens = UIIngameManager::Instance();
    if (screens != nullptr) screens->Hide<TutorialPage>();
    UIIngamePage* page = UIIngamePage::Current();
    OnShipStartAttack();
    if (page != nullptr) {
        page->AppearMoveTutorial();
        return;
    }
    // No overlay to hold the first wave back: it starts now.
    if (ManagerGame* match = ManagerGame::Instance()) match->StartEnemy();
}

// Puts the squad into action, both after the intro and straight after a revive. It then replays
// finish requests that came while no ship was in place, the status first and OnFinish after it,
// since OnFinish needs shipInPlace_ to be set.
void ManagerPlayer::OnShipStartAttack() {
    if (ShipBehaviorBase* ship = GetShip()) ship->OnStartAttack();
    shipInPlace_ = GetShip() != nullptr;
    for (DroneBehaviorBase* drone : ListDrone()) drone->OnStartAttack();
    // A last wave that ended while no ship lived finishes on this ship.
    if (pendingShipFinish_) {
        // Cleared before the call, because SetShipFinish raises the flag again if there is still
        // no ship.
        pendingShipFinish_ = false;
        SetShipFinish();
    }
    if (pendingOnFinish_) {
        pendingOnFinish_ = false;
        OnFinish();
    }
}

// A recycled ship can still be reachable through the reference, so an inactive object counts as no
// ship. Callers must expect null, above all between a death and the next squad.
ShipBehaviorBase* ManagerPlayer::GetShip() const {
    ShipBehaviorBase* ship = shipBehavior.Get();
    if (ship == nullptr || !ship->gameObject().activeInHierarchy()) return nullptr;
    return ship;
}

std::vector<DroneBehaviorBase*> ManagerPlayer::ListDrone() const {
    std::vector<DroneBehaviorBase*> drones;
    for (const auto& ref : listDrone)
        if (DroneBehaviorBase* drone = ref.Get(); drone != nullptr && drone->gameObject().activeInHierarchy())
            drones.push_back(drone);
    return drones;
}

// The kind's number is the index into attacksComponent, so the order of that list matters. An
// empty entry counts as missing. The returned pointer refers into the list and holds only while
// the list is unchanged.
const std::string* ManagerPlayer::GetAttackComponent(EnumDefine::TypeAttack type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index < attacksComponent.size() && !attacksComponent[index].empty()) return &attacksComponent[index];
    Logs::LogError("[ManagerPlayer] No attack component for kind " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

// Finds the skill by looking inside the templates: the first one with a component type that
// IdOfType maps to this skill wins. The pointer refers into activeSkillsComponent, and null means
// that no template matches.
const std::string* ManagerPlayer::GetActiveSkillComponent(IDItem skill) const {
    engine::AssetDatabase* assets = GameServices::Assets();
    if (assets == nullptr) return nullptr;
    for (const std::string& path : activeSkillsComponent) {
        const nlohmann::json* tree = assets->LoadJson(path);
        if (tree == nullptr || !tree->contains("components") || !(*tree)["components"].is_array()) continue;
        for (const nlohmann::json& component : (*tree)["components"]) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            if (ActiveSkillComponentBase::IdOfType(component["type"].get<std::string>()) == skill) return &path;
        }
    }
    return nullptr;
}

void ManagerPlayer::ActiveSkill(IDItem skill) {
    if (ShipBehaviorBase* ship = GetShip()) ship->ActiveSkill(skill);
}

void ManagerPlayer::SpawnBooster(const std::string& templatePath, ShipBehaviorBase& ship) {
    if (!HasTemplate(templatePath)) {
        // The map remembers paths already reported, so a booster that is asked for again and again
        // logs its missing template once.
        if (!missingTemplates_[templatePath]) Logs::LogError("[ManagerPlayer] No booster template " + templatePath);
        missingTemplates_[templatePath] = true;
        return;
    }
    engine::SceneObject* made = PoolExtensions::Spawn(templatePath, ship.BoosterItems(), ship.transform().position());
    if (made == nullptr) return;
    if (BoostItemInit* booster = made->GetComponent<BoostItemInit>()) booster->Init();
}

void ManagerPlayer::RecycleBoosters(ShipBehaviorBase& ship) {
    engine::Transform* holder = ship.BoosterItems();
    // If the ship itself served as the holder, the loop below would recycle the ship's own parts.
    // The loop ends only because recycling takes the child out of the holder.
    if (holder == nullptr || holder == &ship.transform()) return;
    while (holder->childCount() > 0) PoolExtensions::Recycle(holder->GetChild(holder->childCount() - 1).gameObject());
}

void ManagerPlayer::OnDeath() {
    if (battleEnded_) return;
    ShipBehaviorBase* ship = GetShip();
    if (ship == nullptr) return;
    if (MainCamera::Initialized()) MainCamera::Instance()->ShakeCamera(1.0f);
    // Position and revive right are read before ship->OnDeath(), while the ship is still in play;
    // CreateShip uses the position for a revive.
    oldShipPosition = ship->transform().position();
    const bool canRevive = ship->CanRevive();
    ship->OnDeath();
    for (DroneBehaviorBase* drone : ListDrone()) drone->OnDeath();
    listDrone.clear();
    // Dropping the reference makes GetShip return null, so a second death call for the same ship
    // stops at the check above.
    shipBehavior.Reset();
    shipInPlace_ = false;

    ManagerGame* match = ManagerGame::Instance();
    if (match != nullptr && match->GetIDTutorial() == EnumDefine::IDTutorial::Ingame) {
        OnRevive();  // the first battle cannot be lost
        return;
    }
    // A revived ship is not followed by a waiting squad. With two squads, the first death brings
    // in the second one protected; the next death finds the list empty and goes to PlayerDeath.
    if (isRevive || listAirportUsing.empty()) {
        PlayerDeath(canRevive);
        return;
    }
    LoadAirport(listAirportUsing, true, false);
}

void ManagerPlayer::PlayerDeath(bool canRevive) {
    if (canRevive) {
        OnRevive();
        return;
    }
    deathWait_.Stop();
    deathWait_ = StartTask(WaitPlayerOnDeath());
}

engine::Task ManagerPlayer::WaitPlayerOnDeath() {
    // Real time, so a paused or slowed game does not hold up the defeat.
    co_await engine::WaitRealtime(kDeathWait);
    EndBattle(false);
}

void ManagerPlayer::OnRevive() {
    if (listAirport.empty() || battleEnded_) return;
    const int pick = BattleRandom::Range(0, static_cast<int>(listAirport.size()));
    // A list of its own, so LoadAirport empties this one and leaves listAirportUsing alone. The
    // squad comes from the full list and may therefore be one that has already died.
    std::vector<DesignPositionShopDataSave> one{listAirport[static_cast<std::size_t>(pick)]};
    LoadAirport(one, true, true);
}

// Takes back a lost battle: the stored result is cleared and the fight goes on with a revived
// squad. A won battle or one still running is left as it is.
void ManagerPlayer::ReviveAfterDefeat() {
    if (!battleEnded_ || won_) return;
    // Must come before OnRevive, which refuses to act while the battle counts as ended.
    battleEnded_ = false;
    if (ManagerGame* match = ManagerGame::Instance()) match->lastBattleWon.reset();
    OnRevive();
}

// The first result stands: later calls return at once, so a defeat that comes in after a victory
// changes nothing. The result is stored in the match before the victory screen or the defeat
// handling starts, so both can already read it.
void ManagerPlayer::EndBattle(bool victory) {
    if (battleEnded_) return;
    battleEnded_ = true;
    won_ = victory;
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    match->lastBattleWon = victory;
    if (victory) {
        if (UIIngameManager* screens = UIIngameManager::Instance()) screens->OnVictoria();
        else match->BackHome(0);
    } else {
        match->PlayerOnDeath();
    }
}

void ManagerPlayer::OnVictoria() { EndBattle(true); }

// ---- IBattleSide ----

EnumDefine::IDGameType ManagerPlayer::GameType() const {
    const ManagerGame* match = ManagerGame::Instance();
    return match != nullptr ? match->idGameType : EnumDefine::IDGameType::Normal;
}

EnumDefine::IDGameMode ManagerPlayer::GameMode() const {
    const ManagerGame* match = ManagerGame::Instance();
    return match != nullptr ? match->idGameMode : EnumDefine::IDGameMode::Easy;
}

int ManagerPlayer::LevelSelected() const {
    const ManagerGame* match = ManagerGame::Instance();
    return match != nullptr ? match->levelSelected : 0;
}

EnumDefine::IDTutorial ManagerPlayer::TutorialDue() const {
    const ManagerGame* match = ManagerGame::Instance();
    // Without a match no tutorial is due, so the battle runs as a normal one.
    return match != nullptr ? match->GetIDTutorial() : EnumDefine::IDTutorial::TutorialFinish;
}

void ManagerPlayer::UpdataCurWave(int wave) {
    if (ManagerGame* match = ManagerGame::Instance()) match->UpdataCurWave(wave);
}

void ManagerPlayer::AbortBattle(std::string_view reason) { CannotStart(std::string(reason)); }

StructDefine::ShipPossition ManagerPlayer::GetShipPossition() const {
    if (const ShipBehaviorBase* ship = GetShip()) return ship->GetShipPossition();
    return {};
}

// Gives a level and rank only while the status is Live; a ship already set to Finish yields
// nothing, though GetShip still returns it.
std::optional<IBattleSide::ShipRank> ManagerPlayer::LiveShip() const {
    const ShipBehaviorBase* ship = GetShip();
    if (ship == nullptr || ship->Status() != BehaviorBase::StatusShip::Live) return std::nullopt;
    return ShipRank{ship->Level(), static_cast<int>(ship->Rank())};
}

void ManagerPlayer::SetShipFinish() {
    if (battleEnded_) return;
    ShipBehaviorBase* ship = shipInPlace_ ? GetShip() : nullptr;
    if (ship == nullptr) {
        pendingShipFinish_ = true;  // waits for the next live ship
        return;
    }
    ship->SetStatusShip(BehaviorBase::StatusShip::Finish);
}

void ManagerPlayer::OnFinish() {
    if (battleEnded_ || finished_) return;
    ShipBehaviorBase* ship = shipInPlace_ ? GetShip() : nullptr;
    if (ship == nullptr) {
        // Kept for OnShipStartAttack, which calls again once a ship is in place.
        pendingOnFinish_ = true;
        return;
    }
    // From here further calls do nothing, so ship and drones get OnFinishAttack once. A defeat
    // still counting down is stopped as well.
    finished_ = true;
    deathWait_.Stop();
    ship->OnFinishAttack();
    for (DroneBehaviorBase* drone : ListDrone()) drone->OnFinishAttack();
}

engine::Vec2 ManagerPlayer::ViewHalfSize() const { return BattleView::Half(); }

void ManagerPlayer::ShakeCamera(float seconds) {
    if (MainCamera::Initialized()) MainCamera::Instance()->ShakeCamera(seconds);
}

void ManagerPlayer::ShowNotifyWave(std::string_view text) {
    if (UIIngamePage* page = UIIngamePage::Current()) page->ShowNotifyWave(text);
}
void ManagerPlayer::ShowNotifyWarning() {
    if (UIIngamePage* page = UIIngamePage::Current()) page->ShowNotifyWarning();
}
float ManagerPlayer::ShowNotifyEndWave() {
    UIIngamePage* page = UIIngamePage::Current();
    return page != nullptr ? page->ShowNotifyEndWave() : 0.0f;
}

int ManagerPlayer::DropItemCount() const {
    const ManagerDataIngame* holder = ManagerDataIngame::Current();
    return holder != nullptr ? static_cast<int>(holder->Items.size()) : 0;
}

// The index runs from 0 to DropItemCount() - 1; anything else, or no ManagerDataIngame, drops
// nothing without a log. A path that yields no pickup is logged.
void ManagerPlayer::SpawnDropItem(int index, engine::Vec3 position, int countOfKind, bool isTutorial) {
    const ManagerDataIngame* holder = ManagerDataIngame::Current();
    if (holder == nullptr || index < 0 || index >= static_cast<int>(holder->Items.size())) return;
    const std::string& path = holder->Items[static_cast<std::size_t>(index)];
    if (auto* item = PoolExtensions::Spawn<ItemDropInGameBase>(path, position)) item->Init(countOfKind, isTutorial);
    else Logs::LogError("[ManagerPlayer] No pickup in " + path);
}

void ManagerPlayer::SpawnCoin(std::string_view templatePath, engine::Vec3 position) {
    if (auto* coin = PoolExtensions::Spawn<ItemDropInGameBase>(templatePath, position)) coin->Init(0, false);
}

}  // namespace game
