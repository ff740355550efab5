#pragma once
// The event records of the game: small plain structs created by the sender, filled, and handed
// to the event bus on the channel of their type; listeners read the fields and keep no
// reference. Every field starts at zero (IDItem zero is Coin), as the senders expect.
//
// The event bus is generic over record types, so these need no base class or registration.
// ShipPossition is no event: it is the reply record of the squad's ship-position query.
#include "game/data/core/EnumDefine.h"

namespace game {

struct StructDefine {
    StructDefine() = delete;

    // A world position. The engine's vector type replaces it when the object model lands; the
    // fields keep their names so senders need not change.
    struct Vector3 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        bool operator==(const Vector3&) const = default;
    };

    // An owned amount changed; `amount` is the new owned total, not the change. Only the
    // owned-item record's AddAmount sends it.
    struct ItemChange {
        EnumDefine::IDItem id{};
        int amount = 0;
    };
    // Quest progress to add (spends, unlocks, upgrades, check-ins, battles, chests, buys, bosses).
    struct QuestUpdateValue {
        EnumDefine::QuestType questType{};
        int amount = 0;
    };
    // The mission store has applied progress; mission views refresh.
    struct QuestUpdateView {
        EnumDefine::QuestType type{};
        int amount = 0;
    };
    // The live ship's attack level changed.
    struct ChangeLevelAttack {
        EnumDefine::IDItem iD{};
        int level = 0;
        EnumDefine::IDRank iDRank{};
    };
    // The player's ship finished initialising.
    struct PlayerInit {};
    // The player's ship died there.
    struct PlayerDeath {
        Vector3 position;
    };
    // An enemy or boss part died; `haveEffect` makes the death play its sound.
    struct EnemyDie {
        Vector3 position;
        EnumDefine::EnemyType type{};
        bool haveEffect = false;
    };
    // An enemy death counted by the wave manager, or a boss's item drop.
    struct FirstEnemyDeath {
        Vector3 enemyPos;
    };
    // An in-battle pickup was collected.
    struct GetItem {};
    // A chest was bought and opened.
    struct OpenChest {
        EnumDefine::IDItem iD{};
    };
    // A sale pack was bought.
    struct OnBuyLocalShopSale {};
    // The tutorial asks the how-to-play hint to show.
    struct HowToPlay {};
    // The battle camera was resized.
    struct OnCameraChanged {};
    // Defined for the booster flow; nothing sends it.
    struct ActiveBooster {
        EnumDefine::IDItem idBooster{};
    };
    // Defined; nothing sends them.
    struct EnemyAttack {};
    struct PlayerAttack {};

    // Reply of the ship-position query: Show and the ship's position while the squad has a
    // ship, else Hide and the zero vector.
    struct ShipPossition {
        EnumDefine::View view{};
        Vector3 possition;
    };
};

}  // namespace game
