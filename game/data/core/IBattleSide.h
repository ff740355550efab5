#pragma once
// What the hostile side of a battle needs of the player's side: the match state, the current
// ship, the battle camera, the battle overlay and the pickups. The battle scene's squad manager
// registers itself as this World service; the wave manager, the enemies and their bullets ask
// it through Find().
//
//     if (IBattleSide* side = IBattleSide::Find()) target = side->GetShipPossition().possition;
#include "engine/core/Math.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class IBattleSide {
public:
    // The level and rank of the live ship.
    struct ShipRank {
        int level = 0;
        int rank = 0;
    };

    virtual ~IBattleSide() = default;

    // ---- match state ----
    virtual EnumDefine::IDGameType GameType() const = 0;
    virtual EnumDefine::IDGameMode GameMode() const = 0;
    // The campaign level index of the battle (-1: the tutorial level; the boss-battle unlock
    // index in a boss battle).
    virtual int LevelSelected() const = 0;
    // The tutorial step due now (Ingame during the first battle).
    virtual EnumDefine::IDTutorial TutorialDue() const = 0;
    // After each wave: endless statistics and boss-battle progress.
    virtual void UpdataCurWave(int wave) = 0;
    // The battle cannot be played (it has no waves): back to the home page.
    virtual void AbortBattle(std::string_view reason) = 0;

    // ---- the squad ----
    // Show and the current ship's position, or Hide and the origin when there is no ship.
    virtual StructDefine::ShipPossition GetShipPossition() const = 0;
    // The live ship's level and rank, or nothing while no ship lives.
    virtual std::optional<ShipRank> LiveShip() const = 0;
    // The last wave has ended: the live ship stops at once (status Finish).
    virtual void SetShipFinish() = 0;
    // The hand-over to the victory flow, once the end-of-wave notice has played (while no ship
    // lives, the player's side waits for the next live one).
    virtual void OnFinish() = 0;

    // ---- the battle camera ----
    // Half width and half height of the battle view, centred on the origin.
    virtual engine::Vec2 ViewHalfSize() const = 0;
    virtual void ShakeCamera(float seconds) = 0;

    // ---- the battle overlay ----
    virtual void ShowNotifyWave(std::string_view text) = 0;
    virtual void ShowNotifyWarning() = 0;
    // Plays an end-of-wave notice and answers its length in seconds (0 when none shows).
    virtual float ShowNotifyEndWave() = 0;

    // ---- pickups ----
    // The number of entries of the battle's drop list.
    virtual int DropItemCount() const = 0;
    // Spawns entry `index` of the drop list at a position and starts it; `countOfKind` is how
    // many of that entry the battle has produced, this one included.
    virtual void SpawnDropItem(int index, engine::Vec3 position, int countOfKind, bool isTutorial) = 0;
    // Spawns one coin pickup from its template at a position and launches it.
    virtual void SpawnCoin(std::string_view templatePath, engine::Vec3 position) = 0;

    // The World's service, or nullptr.
    static IBattleSide* Find();
    // The ship's position, or the origin when no ship (or no player's side) is in play.
    static engine::Vec3 ShipPosition();
    // The battle view's half size; without a player's side, the main camera's.
    static engine::Vec2 ViewHalf();

protected:
    IBattleSide() = default;
    IBattleSide(const IBattleSide&) = default;
    IBattleSide& operator=(const IBattleSide&) = default;
};

}  // namespace game
