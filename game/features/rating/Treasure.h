#pragma once
// The treasure boxes of an earlier economy, kept so that their saved counts and their authored
// table stay readable; nothing in the game opens a treasure box now.
//
//   Treasure        the three box kinds' counters (bad, normal, good) in the preference store:
//                   "BadTimeKey"/"BadNumKey", "NormalTimeKey"/"NormalNumKey",
//                   "GoodTimeKey"/"NgonNumKey" (the good count's key as it was saved), and the
//                   first-run flag "FirstTimeKey".
//   TreasureData    the box table ("Database/TreasureData"): per box its price, waiting time,
//                   what it grants and the ranges of coins, gems and fuel it may give.
//   BlackMarketSlotData  the preference key of the black market's current slot.
//
//     Treasure::Instance()->AddBox(Treasure::Instance()->good, 2);
//     const int coins = TreasureData::Instance()->lsTreasureInfor[0].CoinEarned();
//
// The earned amounts are drawn from the game's random source (GameHelper::Random, seeded by
// --seed). The stores are GameServices' preference store; without one the calls log and keep
// the counters in memory.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/helpers/Singleton.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PlayerTreasure {
    int time = 0;
    int num = 0;
};
ZX_RECORD_FIELDS(PlayerTreasure, time, num)

class Treasure : public Singleton<Treasure> {
public:
    static constexpr std::string_view BadTimeKey = "BadTimeKey";
    static constexpr std::string_view BadNumKey = "BadNumKey";
    static constexpr std::string_view NormalTimeKey = "NormalTimeKey";
    static constexpr std::string_view NormalNumKey = "NormalNumKey";
    static constexpr std::string_view GoodTimeKey = "GoodTimeKey";
    static constexpr std::string_view GoodNumKey = "NgonNumKey";
    static constexpr std::string_view FirstTimeKey = "FirstTimeKey";

    int isFirstTime = 0;
    PlayerTreasure bad;
    PlayerTreasure normal;
    PlayerTreasure good;

    // Reads "FirstTimeKey" (default 0); the first time it is 0 it becomes 1, stored at once.
    void IsFirstTime();
    // The three counters and the first-run flag from the store (missing keys read 0).
    void LoadData();
    // The three counters to the store, committed.
    void SaveData();
    // The three waiting times to 0, in memory.
    void ResetTime();
    // `num` more boxes of the kind (one of bad, normal, good; any other record changes nothing):
    // read, added, logged "Add Kind Treasure {kind} , num {num}" and saved.
    void AddBox(const PlayerTreasure& kind, int num);
    // "bad", "normal", "good", or "" for a record that is none of them.
    std::string_view KindName(const PlayerTreasure& kind) const;
};

// The weights of the eight box rewards.
struct Rate {
    float Common = 0, Rare = 0, Mythical = 0, Heroic = 0, Legend = 0, Coin = 0, Gem = 0, Fuel = 0;
    std::array<float, 8> ToArray() const { return {Common, Rare, Mythical, Heroic, Legend, Coin, Gem, Fuel}; }
};
ZX_RECORD_FIELDS(Rate, Common, Rare, Mythical, Heroic, Legend, Coin, Gem, Fuel)

enum class TreasureReward : std::int32_t {
    CommonCard = 0, RareCard = 1, MythicalCard = 2, HeroicCard = 3, LegendCard = 4, Coin = 5, Gem = 6, Fuel = 7, None = 8,
};

struct TreasureInfor {
    std::string name;
    TreasureReward target = TreasureReward::None;
    int price = 0;
    int timeToGetTarget = 0;
    std::vector<int> coinEarned;  // minimum, maximum
    std::vector<int> gemEarned;
    std::vector<int> fuelEarned;
    Rate earnedTargetRate;
    std::vector<Rate> lsRate;

    // A random whole number from min to max, both included (the two in either order).
    static int ItemEarned(int min, int max);
    // ItemEarned over the range's two values; 0 (logged) for a range without two values.
    int CoinEarned() const;
    int GemEarned() const;
    int FuelEarned() const;
    // The card stars the first rate gives a chance of: for each of its first five weights above 0,
    // the star numbered its position + 1 (Common 1 ... Legend 5). Empty without a rate.
    std::vector<EnumDefine::StarType> lsTreasureReward() const;

private:
    int Earned(const std::vector<int>& range, std::string_view what) const;
};
ZX_RECORD_FIELDS(TreasureInfor, name, target, price, timeToGetTarget, coinEarned, gemEarned, fuelEarned, earnedTargetRate,
                 lsRate)

struct TreasureTypeActive {
    std::string name;
    std::array<bool, 5> arrActive{};
};
ZX_RECORD_FIELDS(TreasureTypeActive, name, arrActive)

class TreasureData {
public:
    static constexpr std::string_view kAssetPath = "Database/TreasureData";

    std::vector<TreasureInfor> lsTreasureInfor;
    // The card weights of the boxes, kept as authored.
    std::vector<nlohmann::json> lsCardRate;
    std::vector<TreasureTypeActive> lsCardActive;

    // The table, loaded from kAssetPath on first use; an empty table (logged) while it is missing.
    static TreasureData* Instance();
    static void SetInstance(std::optional<TreasureData> table);
};
ZX_RECORD_FIELDS(TreasureData, lsTreasureInfor, lsCardRate, lsCardActive)

struct BlackMarketSlotData {
    static constexpr std::string_view Key = "CurBlackMarketSlot";
};

}  // namespace game
