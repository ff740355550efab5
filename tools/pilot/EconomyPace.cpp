/*
 * Plays the campaign's economy without fighting: days of several sessions pass on a manual clock,
 * each level is won outright, and the rewards are claimed and spent through the game's own rules.
 * The frame hook waits for the home scene and a loaded save, then does the whole run inside one
 * frame and asks the application to quit. The steps share the game's global save, so their order
 * matters: a session earns first and spends at its end. On reaching each new level the save files
 * are copied to a folder and a row is kept for pace.json.
 */
#include "tools/pilot/EconomyPace.h"

#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/data/features/DailyLoginData.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/levels/ModePlayData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"
#include "game/features/daily/DailyRewardPage.h"
#include "game/features/missions/MissionClaim.h"
#include "game/home/hangar/HangarRules.h"
#include "game/match/GameProgram.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/VictoriaPanel.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace pilot {

namespace {

using game::EnumDefine;
namespace HR = game::HangarRules;
// Goes with every evolve, purchase and upgrade made here as the place where it happened.
constexpr std::string_view kLocation = "economypace";
// A fixed start keeps the game's days and timers independent of the machine's own date.
const engine::Ticks kFirstDay = engine::TicksFromCivil({2026, 3, 2, 8, 0, 0});

// Hub and Save dereference without a check. Frame starts the run only once the manager is
// initialized and loaded and has its save.
game::ManagerData& Hub() { return *game::ManagerData::Instance(); }
game::ItemsDatastageSave& Save() { return *Hub().dataSave; }

// Null when the table has no such item or its row is of another kind, so callers test the result.
const game::UpgradeEvovleDataBase* RowOf(EnumDefine::IDItem id) {
    return dynamic_cast<const game::UpgradeEvovleDataBase*>(Hub().dataBase.GetItemData(id));
}

// An item in a slot of an unlocked squad, with its table row.
struct Equipped {
    // EquippedItems leaves out entries where either pointer is null, so users of the list needn't
    // check. The item points at the save's own record, and changes through it are changes to the
    // save.
    const game::UpgradeEvovleDataBase* row;
    game::ItemSaveData* item;
};

// Built anew for each spending step, so an item just placed in a slot is a candidate in the next
// one.
std::vector<Equipped> EquippedItems() {
    std::vector<Equipped> out;
    for (auto& squad : Save().dpsDatastage.datastage) {
        if (!squad.Unlock()) continue;
        for (game::EquipmentDataSave& slot : squad.equipmentDatastage.datastage) {
            if (!slot.isEquip) continue;
            const game::UpgradeEvovleDataBase* row = RowOf(slot.idItem);
            game::ItemSaveData* item = Save().GetItemData(slot.idItem);
            if (row != nullptr && item != nullptr) out.push_back({row, item});
        }
    }
    return out;
}

// An item without a record in the save counts as none.
int Amount(EnumDefine::IDItem id) {
    const game::ItemSaveData* item = Save().GetItemData(id);
    return item != nullptr ? item->Amount() : 0;
}

// The level needed comes from the equipment table's row for this item type and position, not from
// the item in the slot.
bool SlotOpen(const game::EquipmentDataSave& slot) {
    const auto row = Hub().dataBase.equipmentDatastage.GetDataItem(slot.itemType, slot.idDirect);
    return Hub().playerInfo.LevelUnlock() >= row.levelUnlock;
}

}  // namespace

// Takes its own flags out of args and leaves the rest in order: "--pace-levels 30 --seed 1" sets
// levels to 30 and leaves "--seed 1". The result is empty on success, else the error text. On an
// error args is unchanged, but out may already hold values from earlier flags or the refused
// number itself.
std::string TakePaceFlags(std::vector<std::string>& args, PaceOptions& out) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto number = [&](int& into, int lo, int hi) -> std::string {
            if (i + 1 >= args.size()) return a + " needs a number";
            try {
                // Stepping i here makes the outer loop skip the value; a still refers to the
                // flag's name for the messages.
                into = std::stoi(args[++i]);
            } catch (...) {
                return a + ": not a number: " + args[i];
            }
            if (into < lo || into > hi) return a + fmt::format(" must be from {} to {}", lo, hi);
            return {};
        };
        std::string error;
        if (a == "--pace-out") {
            if (i + 1 >= args.size()) return "--pace-out needs a folder";
            out.outDir = args[++i];
        } else if (a == "--pace-levels") {
            error = number(out.levels, 1, 1000);
        } else if (a == "--pace-new-per-session") {
            error = number(out.newLevelsPerSession, 1, 100);
        } else {
            rest.push_back(a);
        }
        if (!error.empty()) return error;
    }
    args = std::move(rest);
    return {};
}

EconomyPace::EconomyPace(engine::Runtime& runtime, PaceOptions options)
    : runtime_(runtime), options_(std::move(options)) {
    // The game's clock is the one the player's days move, from before anything reads it (the
    // analytics log keeps the clock it started with).
    clock_ = std::make_shared<engine::ManualClock>(kFirstDay);
    runtime_.app().world().time().SetClock(clock_);
}

EconomyPace::~EconomyPace() = default;

void EconomyPace::Install() {
    engine::Application& app = runtime_.app();
    // The hook holds this object's address, so the object must live as long as the application may
    // still run its frames.
    app.AddStageCallback(engine::FrameStage::Update, app.NewHookOwner(), [this](const engine::Time& t) { Frame(t); }, 1000);
}

// Returns without effect on each frame until the home scene is active and the save is ready.
void EconomyPace::Frame(const engine::Time&) {
    if (ran_) return;
    engine::World& world = runtime_.app().world();
    if (world.scenes().activeScene().buildIndex != game::GameProgram::kHomeScene) return;
    if (!game::ManagerData::Initialized() || !Hub().Loaded() || !Hub().dataSave) return;
    // Set before the run, so frames that still come between the quit request and the actual end
    // don't start a second one.
    ran_ = true;
    Run();
    runtime_.app().RequestQuit();
}

void EconomyPace::Run() {
    std::filesystem::create_directories(options_.outDir);
    // The goal can't exceed the levels the campaign has, whatever was asked for.
    const int levelCount = std::min(options_.levels, Hub().CampaignLevelCount());
    // Whatever the starting save can already afford is bought before the first level is recorded.
    Spend();
    // The limit on days ends a run that stops making progress. Inside the loop day_ counts from 0;
    // after it, day_ is the number of days played, so a goal reached on the first day gives 1.
    for (day_ = 0; furthestWon_ < levelCount && day_ < 400; ++day_) {
        for (int s = 0; s < options_.sessionsPerDay && furthestWon_ < levelCount; ++s) {
            // Sessions are spread evenly over 24 hours from the start hour: four a day begin at
            // 8:00, 14:00, 20:00 and 2:00. The time is set outright, so battle time from the
            // previous session isn't added on top.
            clock_->Set(kFirstDay + day_ * engine::kTicksPerDay +
                        static_cast<engine::Ticks>(s) * (engine::kTicksPerDay / options_.sessionsPerDay));
            Session(s == 0);
        }
    }
    Hub().Save();
    nlohmann::json out{{"levels", levels_}, {"days", day_}, {"coinsEarned", coinsEarned_}};
    std::ofstream file(std::filesystem::path(options_.outDir) / "pace.json");
    file << out.dump(1) << "\n";
    // Stopping short of the goal is a failure even when the report was written; the rows gathered
    // so far are still in it.
    succeeded_ = static_cast<bool>(file) && furthestWon_ >= levelCount;
    if (!succeeded_) engine::Log::Error("[Pace] reached level {} of {} in {} days", furthestWon_, levelCount, day_);
}

// New levels come first, up to the session's limit, and the energy left goes into replaying the
// furthest one. At 5 energy a battle, 100 energy is 20 battles: 3 new levels would leave 17
// replays. Nothing is spent between battles, so the equipment bought at the end first counts in
// the next session's snapshots.
void EconomyPace::Session(bool firstOfDay) {
    energy_ = 100;
    newThisSession_ = 0;
    if (firstOfDay) ClaimDailyLogin();
    const int levelCount = std::min(options_.levels, Hub().CampaignLevelCount());
    const EnumDefine::IDGameMode easy = EnumDefine::IDGameMode::Easy;
    while (newThisSession_ < options_.newLevelsPerSession && furthestWon_ < levelCount) {
        const int next = furthestWon_ + 1;
        // Taken before the energy check, so a level can be recorded in a session that can't afford
        // it; the next session's call for it then does nothing.
        Snapshot(next);
        if (!PlayCampaign(next, static_cast<int>(easy))) break;
        furthestWon_ = next;
        ++newThisSession_;
        ClaimOnlineGifts();
    }
    while (furthestWon_ > 0 && PlayCampaign(furthestWon_, static_cast<int>(easy))) ClaimOnlineGifts();
    ClaimMissions();
    Spend();
}

// Returns false only when the energy doesn't cover the cost, and changes nothing in that case.
// Every battle paid for is a win.
bool EconomyPace::PlayCampaign(int level, int modeNumber) {
    const auto mode = static_cast<EnumDefine::IDGameMode>(modeNumber);
    const game::ModePlayData* row = Hub().smallsData.modesPlay.GetItemData(mode);
    // A mode without a table row costs 5.
    const int cost = row != nullptr ? row->EnegyRequire() : 5;
    if (energy_ < cost) return false;
    energy_ -= cost;
    game::ManagerGame* match = game::ManagerGame::Instance();
    const game::RewardsData rewards = match->RewardsLevelCampaign(level, mode);
    // Levels count from 1 here but from 0 in this call. The rewards are passed by address and stay
    // alive until this function returns, past the calls that collect them.
    match->SetupStartGame(level - 1, 0, EnumDefine::IDGameType::Normal, mode, &rewards);
    // Time has to pass with each battle, or the online gifts, which wait for a set time, would not
    // come due within a session.
    clock_->AdvanceSeconds(options_.battleSeconds);
    // The victory panel's way: the unlocks, then the rewards with the coin talent, claimed.
    match->UpdateLevel();
    const game::RewardsData won = match->GetTotalRewardsEndGame().Copy();
    // Only coins from battles are added up; login, mission, online and tutorial gifts are not part
    // of coinsEarned.
    for (const auto& r : won.Datastage())
        if (r.IDItem() == EnumDefine::IDItem::Coin) coinsEarned_ += r.AmountMin();
    match->SaveRewards(won, "VictoriaPanel", false);
    // A tutorial step that has become due hands out its gift on the victory panel; the home
    // tutorial that follows equips it (the next spend does) and goes on to the next step.
    const EnumDefine::IDTutorial step = match->GetIDTutorial();
    // Steps that neither have a gift nor are Ingame are left where they are.
    if (const auto gift = game::VictoriaPanel::GiftOf(step)) {
        game::RewardsData({game::RewardData(gift->item, 1)}).ClaimRewards("VictoriaPanel", false);
        Save().TutorialDatastage().UpTutorial();
    } else if (step == EnumDefine::IDTutorial::Ingame) {
        Save().TutorialDatastage().UpTutorial();
    }
    return true;
}

// The reward is marked as claimed only after it was handed out; when no matching table row is
// found, nothing is given and nothing is marked.
void EconomyPace::ClaimDailyLogin() {
    game::ManagerData& hub = Hub();
    int due = -1;
    if (!hub.dailyRewardInfor.HasRewards(due, clock_->Now())) return;
    const game::ItemDatastageBase* days = hub.dataBase.GetItemDatastage(EnumDefine::ItemType::DailyLogin);
    if (days == nullptr || days->Count() == 0) return;
    // The due day is turned into a row index by the game's own rule, using the table's length.
    const int index = game::DailyLogin::DayIndex(due, static_cast<int>(days->Count()));
    const auto* day = dynamic_cast<const game::DailyLoginData*>(&days->At(static_cast<std::size_t>(index)));
    if (day == nullptr) return;
    day->rewards.Copy().ClaimRewards("dailyRewards", false);
    hub.dailyRewardInfor.OnClaimed(clock_->Now());
    Save().luckyWheelData.AddAmountLuckyWheel(1);
}

// Claims gift after gift until the chain is finished or the next one lies in the future. The count
// of 64 bounds the loop should the chain fail to move on.
void EconomyPace::ClaimOnlineGifts() {
    game::ManagerData& hub = Hub();
    auto& save = Save().onlineRewardsDatastage;
    const auto& chain = hub.dataBase.onlineRewardsDatastage;
    save.FinishLoadData(chain, clock_->Now());
    for (int guard = 0; guard < 64; ++guard) {
        if (save.curID == game::OnlineRewardsDatastageBase::kFinished || save.targetTime > clock_->Now()) return;
        const game::OnlineRewardsDataBase* gift = nullptr;
        // The gift is found before UpTime and points into the table rather than the save, so it
        // stays the one that was due even when curID moves.
        for (const auto& g : chain.datastage)
            if (g.id == save.curID) gift = &g;
        if (gift == nullptr) return;
        save.UpTime(chain, clock_->Now());
        gift->rewardsData.GenererRewardsClaim().ClaimRewards("onlinerewardspage", false);
    }
}

// A mission can become claimable again right after a claim, so its record and status are read
// afresh each round, up to 32 times per mission.
void EconomyPace::ClaimMissions() {
    game::ManagerData& hub = Hub();
    for (const game::MissionDataBase& mission : hub.dataBase.missionsData.Datastage()) {
        for (int guard = 0; guard < 32; ++guard) {
            auto record = Save().missionsData.GetItemData(mission.ID());
            // The lookup returns a pointer-like object; asking it for its raw pointer shows
            // whether the save has a record at all.
            if (record.operator->() == nullptr) break;
            if (game::MissionState::Of(mission, *record).status != game::MissionStatus::Claimable) break;
            if (!game::ClaimMission(mission, *record, "achivementpanel")) break;
        }
    }
}

// Makes at most one evolution and returns, because the holdings read at the top are out of date
// after it. Levels count from 0: with 20 levels in the rank, an item at level 18 waits and one at
// 19 may evolve.
bool EconomyPace::EvolveOne() {
    const HR::Holdings owned = HR::HoldingsOf(Save());
    for (const auto& [row, item] : EquippedItems()) {
        if (!HR::CanEvolve(*row, *item, owned)) continue;
        // Evolving only pays once the rank's levels are used up.
        if (item->Level() + 1 < row->MaxLevelInRank(item->Rank())) continue;
        const HR::EvolvePlan plan = HR::PlanEvolve(*row, *item, owned);
        if (plan.refusal != HR::EvolveRefusal::None) continue;
        HR::ApplyEvolve(plan, *item, Save(), kLocation);
        return true;
    }
    return false;
}

// Fills at most one slot per call. An owned item found anywhere in the table wins over a purchase,
// even when an affordable one was seen earlier, since the purchase waits until the scan is over.
bool EconomyPace::FillSlots() {
    const HR::Holdings owned = HR::HoldingsOf(Save());
    auto& squads = Save().dpsDatastage;
    for (auto& squad : squads.datastage) {
        if (!squad.Unlock()) continue;
        for (game::EquipmentDataSave& slot : squad.equipmentDatastage.datastage) {
            if (slot.isEquip || !SlotOpen(slot)) continue;
            const HR::SlotFilter filter = HR::FilterOfSlot(slot.itemType, slot.idDirect);
            const game::ItemDatastageBase* table = Hub().dataBase.GetItemDatastage(filter.type);
            if (table == nullptr) continue;
            // An owned item that sits nowhere, else the cheapest one the gems can buy.
            const game::UpgradeEvovleDataBase* cheapest = nullptr;
            int cheapestGems = 0;
            for (std::size_t i = 0; i < table->Count(); ++i) {
                const auto* row = dynamic_cast<const game::UpgradeEvovleDataBase*>(&table->At(i));
                if (row == nullptr || !HR::CardFits(*row, filter)) continue;
                game::ItemSaveData* item = Save().GetItemData(row->ID());
                if (item == nullptr) continue;
                if (item->Unlock()) {
                    // An item already placed in some slot can't fill a second one.
                    if (squads.IsEquiped(row->ID()) != nullptr) continue;
                    HR::Pick(squads, slot, row->ID());
                    return true;
                }
                const auto price = row->GetGemPriceEvolve(item->Rank());
                if (!price || price->Type() != game::PriceData::PriceType::Item || !HR::CanBuy(*row, *item, owned)) continue;
                // On equal prices the earlier row stays: of 300, 120 and 120 gems the second is
                // chosen.
                if (cheapest == nullptr || price->Amount() < cheapestGems) {
                    cheapest = row;
                    cheapestGems = price->Amount();
                }
            }
            if (cheapest != nullptr) {
                game::ItemSaveData* item = Save().GetItemData(cheapest->ID());
                bool bought = false;
                // The callback writes to a local that is read on the next line, so it has to run
                // before Buy returns. If the purchase isn't done, the search goes on with the next
                // open slot.
                HR::Buy(*cheapest, *item, kLocation, [&](const HR::ActionResult& r) { bought = r.outcome == HR::Outcome::Done; });
                if (bought && item->Unlock()) {
                    HR::Pick(squads, slot, cheapest->ID());
                    return true;
                }
            }
        }
    }
    return false;
}

// Buys the one level that gives the most power per coin: 30 power for 400 coins (0.075) beats 50
// for 1000 (0.05).
bool EconomyPace::UpgradeBest() {
    const HR::Holdings owned = HR::HoldingsOf(Save());
    const game::UpgradeEvovleDataBase* bestRow = nullptr;
    game::ItemSaveData* bestItem = nullptr;
    double bestValue = -1.0;
    for (const auto& [row, item] : EquippedItems()) {
        if (!HR::CanUpgrade(*row, *item, owned)) continue;
        const int cost = row->GetCoinUpgradeLevel(item->Level() + 1);
        // Leaving out costs of zero or less also protects the division below.
        if (cost <= 0 || cost > Amount(EnumDefine::IDItem::Coin)) continue;
        const double gain = row->GetPowerLevel(item->Level() + 1) - row->GetPowerLevel(item->Level());
        // A level that adds no power still gets a tiny value, so it is bought once nothing better
        // is affordable, the cheapest first.
        const double value = (gain > 0.0 ? gain : 1e-3) / cost;
        if (value > bestValue) {
            bestValue = value;
            bestRow = row;
            bestItem = item;
        }
    }
    if (bestRow == nullptr) return false;
    const HR::ActionResult r = HR::Upgrade(*bestRow, *bestItem, Save(), kLocation);
    // A refused upgrade has to report false, otherwise Spend would go on choosing the same item
    // until its limit.
    return r.outcome == HR::Outcome::Done;
}

// Each success starts again from the top, so evolving goes before filling slots, and coins go into
// levels only when neither of the two is possible.
void EconomyPace::Spend() {
    for (int guard = 0; guard < 100000; ++guard) {
        if (EvolveOne() || FillSlots() || UpgradeBest()) continue;
        break;
    }
}

double EconomyPace::Power() const {
    double power = 0.0;
    for (auto& squad : Save().dpsDatastage.datastage) {
        if (!squad.Unlock()) continue;
        for (const game::EquipmentDataSave& slot : squad.equipmentDatastage.datastage) {
            if (!slot.isEquip) continue;
            const game::UpgradeEvovleDataBase* row = RowOf(slot.idItem);
            const game::ItemSaveData* item = Save().GetItemData(slot.idItem);
            // A negative level adds nothing and is never looked up in the power table.
            if (row != nullptr && item != nullptr && item->Level() >= 0) power += row->GetPowerLevel(item->Level());
        }
    }
    return power;
}

// An unlocked squad is listed even when its slots are empty. An equipped item without a record
// shows level -1 and an empty rank.
nlohmann::json EconomyPace::Squads() const {
    nlohmann::json squads = nlohmann::json::array();
    for (auto& squad : Save().dpsDatastage.datastage) {
        if (!squad.Unlock()) continue;
        nlohmann::json slots = nlohmann::json::array();
        for (const game::EquipmentDataSave& slot : squad.equipmentDatastage.datastage) {
            if (!slot.isEquip) continue;
            const game::ItemSaveData* item = Save().GetItemData(slot.idItem);
            slots.push_back({{"slot", std::string(game::EnumNames::Name(slot.itemType)) + "/" +
                                          std::string(game::EnumNames::Name(slot.idDirect))},
                             {"item", game::EnumNames::Name(slot.idItem)},
                             {"level", item != nullptr ? item->Level() : -1},
                             {"rank", item != nullptr ? std::string(game::EnumNames::Name(item->Rank())) : ""}});
        }
        squads.push_back({{"squad", squad.ID()}, {"slots", slots}});
    }
    return squads;
}

// Keeps the first state in which a level was reached; later calls for the same level return at
// once.
void EconomyPace::Snapshot(int level) {
    for (const auto& l : levels_)
        if (l.value("level", 0) == level) return;
    // The save is written out first, since the copy is made from the files on disk.
    Hub().Save();
    const std::filesystem::path from = runtime_.dataFolder().Root();
    // Numbers are padded to two digits: level 7 goes to level-07, level 120 to level-120.
    const std::filesystem::path to = std::filesystem::path(options_.outDir) / fmt::format("level-{:02}", level);
    std::filesystem::create_directories(to);
    // SQLite can hold recent commits in the -wal file until they are merged, so the database is
    // copied together with it.
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        std::error_code ec;
        // The old copy goes first: when the source has no -wal file now, one left by an earlier
        // run must not end up beside the new database. A missing source file is not an error.
        std::filesystem::remove(to / name, ec);
        if (std::filesystem::exists(from / name))
            std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) engine::Log::Error("[Pace] could not copy {} into {}: {}", name, to.string(), ec.message());
    }
    levels_.push_back({{"level", level},
                       {"day", day_ + 1},
                       {"coins", Amount(EnumDefine::IDItem::Coin)},
                       {"gems", Amount(EnumDefine::IDItem::Gem)},
                       {"power", Power()},
                       {"squads", Squads()}});
    engine::Log::Info("[Pace] level {} on day {}: power {:.0f}, {} coins, {} gems", level, day_ + 1, Power(),
                      Amount(EnumDefine::IDItem::Coin), Amount(EnumDefine::IDItem::Gem));
}

}  // namespace pilot
