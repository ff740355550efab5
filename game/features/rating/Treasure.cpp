/*
 * Keeps box counters in the preference store and draws box contents from a table. The members of
 * Treasure are working copies: LoadData overwrites them, SaveData writes the counters back, and
 * ResetTime touches memory alone. TreasureData::Instance fills one shared table on first use, and
 * the TreasureInfor records in it turn their ranges and weights into amounts and stars.
 */
#include "game/features/rating/Treasure.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/helpers/GameServices.h"

#include <algorithm>
#include <random>

namespace game {
namespace {

// Logs a missing store under the caller's name and still returns null, so each caller has to check
// the result.
engine::PreferenceStore* Store(std::string_view operation) {
    engine::PreferenceStore* prefs = GameServices::Prefs();
    if (prefs == nullptr) engine::Log::Error("[Treasure] {}: there is no preference store", operation);
    return prefs;
}

}  // namespace

// ---------------------------------------------------------------- Treasure

void Treasure::IsFirstTime() {
    engine::PreferenceStore* prefs = Store("IsFirstTime");
    isFirstTime = prefs != nullptr ? prefs->GetInt(FirstTimeKey, 0) : isFirstTime;
    if (isFirstTime != 0) return;
    isFirstTime = 1;
    if (prefs == nullptr) return;
    prefs->SetInt(FirstTimeKey, 1);
    prefs->Save();
}

void Treasure::LoadData() {
    const engine::PreferenceStore* prefs = Store("LoadData");
    if (prefs == nullptr) return;
    bad = {prefs->GetInt(BadTimeKey, 0), prefs->GetInt(BadNumKey, 0)};
    normal = {prefs->GetInt(NormalTimeKey, 0), prefs->GetInt(NormalNumKey, 0)};
    good = {prefs->GetInt(GoodTimeKey, 0), prefs->GetInt(GoodNumKey, 0)};
    isFirstTime = prefs->GetInt(FirstTimeKey, 0);
}

void Treasure::SaveData() {
    engine::PreferenceStore* prefs = Store("SaveData");
    if (prefs == nullptr) return;
    prefs->SetInt(BadTimeKey, bad.time);
    prefs->SetInt(BadNumKey, bad.num);
    prefs->SetInt(NormalTimeKey, normal.time);
    prefs->SetInt(NormalNumKey, normal.num);
    prefs->SetInt(GoodTimeKey, good.time);
    prefs->SetInt(GoodNumKey, good.num);
    prefs->Save();
}

void Treasure::ResetTime() {
    bad.time = 0;
    normal.time = 0;
    good.time = 0;
}

std::string_view Treasure::KindName(const PlayerTreasure& kind) const {
    // Identity is compared, not content: a copy of good with the same numbers gets "".
    if (&kind == &bad) return "bad";
    if (&kind == &normal) return "normal";
    if (&kind == &good) return "good";
    return "";
}

void Treasure::AddBox(const PlayerTreasure& kind, int num) {
    const std::string_view name = KindName(kind);
    if (name.empty()) return;
    // Loading first means the stored count is the one added to, so 3 stored plus 2 saves 5; with a
    // store, unsaved changes to all three records are replaced here.
    LoadData();
    // kind is const, so the same member is picked again as writable; the name check leaves good as
    // the last case.
    PlayerTreasure& record = &kind == &bad ? bad : (&kind == &normal ? normal : good);
    record.num += num;
    engine::Log::Info("Add Kind Treasure {} , num {}", name, num);
    SaveData();
}

// ---------------------------------------------------------------- TreasureInfor

int TreasureInfor::ItemEarned(int min, int max) {
    // The distribution requires its lower bound first, so a range written as 10, 5 is drawn as 5
    // to 10.
    std::uniform_int_distribution<int> pick(std::min(min, max), std::max(min, max));
    return pick(GameHelper::Random());
}

int TreasureInfor::Earned(const std::vector<int>& range, std::string_view what) const {
    if (range.size() < 2) {
        engine::Log::Error("[TreasureData] box '{}': {} holds {} values, not a minimum and a maximum; it gives 0", name,
                           what, range.size());
        return 0;
    }
    return ItemEarned(range[0], range[1]);
}

int TreasureInfor::CoinEarned() const { return Earned(coinEarned, "coinEarned"); }
int TreasureInfor::GemEarned() const { return Earned(gemEarned, "gemEarned"); }
int TreasureInfor::FuelEarned() const { return Earned(fuelEarned, "fuelEarned"); }

std::vector<EnumDefine::StarType> TreasureInfor::lsTreasureReward() const {
    std::vector<EnumDefine::StarType> stars;
    if (lsRate.empty()) return stars;
    const std::array<float, 8> weights = lsRate.front().ToArray();
    // Coin, Gem and Fuel at positions 5 to 7 are left out. Weights 0.5, 0, 0.2, 0, 0 give stars 1
    // and 3.
    for (int i = 0; i < 5; ++i)
        if (weights[static_cast<std::size_t>(i)] > 0.0f) stars.push_back(static_cast<EnumDefine::StarType>(i + 1));
    return stars;
}

// ---------------------------------------------------------------- TreasureData

namespace {

std::optional<TreasureData>& Held() {
    static std::optional<TreasureData> table;  // the one treasure table of the run
    return table;
}

}  // namespace

TreasureData* TreasureData::Instance() {
    std::optional<TreasureData>& held = Held();
    if (!held) {
        // Emplaced before loading, so a failed load leaves an empty table that later calls return
        // without trying again.
        held.emplace();
        engine::AssetDatabase* assets = GameServices::Assets();
        const nlohmann::json* json = assets != nullptr ? assets->LoadJson(kAssetPath) : nullptr;
        if (json == nullptr)
            engine::Log::Error("[TreasureData] {}.json is missing or does not parse; the box table is empty", kAssetPath);
        else
            engine::FillFromJson(*held, *json, std::string(kAssetPath) + ".json");
    }
    return &*held;
}

// An empty optional drops the table, and the next Instance loads it anew; references into the old
// table's records must not be kept across this call.
void TreasureData::SetInstance(std::optional<TreasureData> table) { Held() = std::move(table); }

}  // namespace game
