#pragma once
// The player's side of a battle. The saved squads (design positions) become the battle's lives:
// the first usable one flies in, and when its ship dies the next comes in protected; when none
// is left the revive booster revives, or after 2 s the match decides between the revive panel and
// defeat. It holds the templates of the attack components and the protection shield, answers
// the ship's position, and starts the first-battle tutorial or the enemies once the squad is in
// place. It is the World's IBattleSide: the wave manager and the enemies reach the player's
// side only through it.
//
//     ManagerPlayer::Current()->GetShipPossition();     // View::Hide while no ship lives
//     ManagerPlayer::Current()->OnDeath();              // the ship's fatal hit
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/ships/DesignPositionShopDataSave.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/core/IBattleSide.h"
#include "game/framework/helpers/SingletonBind.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DroneBehaviorBase;
class ShipBehaviorBase;

class ManagerPlayer : public SingletonBind<ManagerPlayer>, public IBattleSide {
public:
    // Template fields: "attacksComponent": one template per attack kind, by the kind's number
    // (0 bullets, 1 beams); "shieldProtect": the protection shield's template;
    // "activeSkillsComponent": the active-skill templates, one per skill.
    ZX_COMPONENT_FIELDS(engine::Component, attacksComponent, shieldProtect, activeSkillsComponent)

    static constexpr float kDeathWait = 2.0f;

    // The registered manager of the battle scene, or nullptr (without a log line).
    static ManagerPlayer* Current() { return Registered(); }
    static std::string ShipTemplate(EnumDefine::IDItem id);   // "Prefabs/Ship/Ship_01"
    static std::string DroneTemplate(EnumDefine::IDItem id);  // "Prefabs/Drone/Drone_01"
    // The usable squads of a save, in saved order: unlocked, with an equipped ship.
    static std::vector<DesignPositionShopDataSave> UsableSquads(const std::vector<DesignPositionShopDataSave>& saved);

    // The squad lives. Tests may build from their own list.
    void BuildSquads(std::vector<DesignPositionShopDataSave> squads);
    void OnDeath();
    void OnRevive();
    // A revive bought on the revive panel: the lost battle goes on with a squad at the death
    // point (nothing after a win).
    void ReviveAfterDefeat();
    // The first battle's talk, then the movement hand that starts the first wave.
    void ShowTalk();
    void ShowTutorial();
    void DroneMoveStartDone();
    void ActiveSkill(EnumDefine::IDItem skill);
    // The finish flight has ended: the victory.
    void OnVictoria();

    const std::string* GetAttackComponent(EnumDefine::TypeAttack type) const;
    const std::string& GetShieldProtect() const { return shieldProtect; }
    // The first active-skill template whose component plays that skill, or nullptr.
    const std::string* GetActiveSkillComponent(EnumDefine::IDItem skill) const;
    ShipBehaviorBase* GetShip() const;
    ShipBehaviorBase* ShipBehavior() const { return GetShip(); }
    std::vector<DroneBehaviorBase*> ListDrone() const;
    ShipBehaviorBase* CreateShip(EnumDefine::IDItem id, bool isRevive);
    DroneBehaviorBase* CreateDrone(EnumDefine::IDItem id, EnumDefine::IDDirect side);
    void SpawnBooster(const std::string& templatePath, ShipBehaviorBase& ship);
    void RecycleBoosters(ShipBehaviorBase& ship);

    const std::vector<DesignPositionShopDataSave>& ListAirport() const { return listAirport; }
    const std::vector<DesignPositionShopDataSave>& ListAirportUsing() const { return listAirportUsing; }
    bool IsRevive() const { return isRevive; }
    // Whether this manager is the World's player's side.
    bool IsBattleSide() const;
    bool BattleEnded() const { return battleEnded_; }
    bool Won() const { return won_; }
    // The live ship has flown in and fights (the finish waits for one).
    bool ShipInPlace() const { return shipInPlace_ && GetShip() != nullptr; }
    int SquadsBrought() const { return squadsBrought_; }

    // ---- IBattleSide ----
    EnumDefine::IDGameType GameType() const override;
    EnumDefine::IDGameMode GameMode() const override;
    int LevelSelected() const override;
    EnumDefine::IDTutorial TutorialDue() const override;
    void UpdataCurWave(int wave) override;
    void AbortBattle(std::string_view reason) override;
    StructDefine::ShipPossition GetShipPossition() const override;
    std::optional<ShipRank> LiveShip() const override;
    void SetShipFinish() override;
    void OnFinish() override;
    engine::Vec2 ViewHalfSize() const override;
    void ShakeCamera(float seconds) override;
    void ShowNotifyWave(std::string_view text) override;
    void ShowNotifyWarning() override;
    float ShowNotifyEndWave() override;
    int DropItemCount() const override;
    void SpawnDropItem(int index, engine::Vec3 position, int countOfKind, bool isTutorial) override;
    void SpawnCoin(std::string_view templatePath, engine::Vec3 position) override;

    std::vector<std::string> attacksComponent;
    std::string shieldProtect;
    std::vector<std::string> activeSkillsComponent;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadAirport(std::vector<DesignPositionShopDataSave>& list, bool isProtect, bool revive);
    bool CreateAirport(DesignPositionShopDataSave& squad, bool isProtect, bool revive);
    engine::Task ShipMoveStart();
    void DroneMoveStart();
    void CheckTutorial();
    void OnShipStartAttack();
    void PlayerDeath(bool canRevive);
    engine::Task WaitPlayerOnDeath();
    // A battle that cannot be played goes back to the home page.
    void CannotStart(const std::string& why);
    // The end of the battle (victory or defeat): once.
    void EndBattle(bool victory);
    bool HasTemplate(const std::string& path) const;

    int amountDroneMoveStartDone = 0;
    bool isRevive = false;
    std::vector<DesignPositionShopDataSave> listAirport;
    std::vector<DesignPositionShopDataSave> listAirportUsing;
    engine::Ref<ShipBehaviorBase> shipBehavior;
    std::vector<engine::Ref<DroneBehaviorBase>> listDrone;
    engine::Vec3 oldShipPosition{};
    EquipmentDataSave shipInfo;
    EquipmentDataSave dronLeftInfo;
    EquipmentDataSave dronRightInfo;

    bool pendingShipFinish_ = false;
    bool pendingOnFinish_ = false;
    bool finished_ = false;
    bool battleEnded_ = false;
    bool won_ = false;
    bool shipInPlace_ = false;
    bool started_ = false;
    int squadsBrought_ = 0;
    engine::TaskHandle deathWait_;
    engine::TaskHandle intro_;
    std::map<std::string, bool, std::less<>> missingTemplates_;
};

}  // namespace game
