// Missions and the mission page: progress reaching every unfinished mission of its type, the
// daily wipe, missions configured after the save, the claim rule with its analytics, the page's
// order and claim-all, and the XP track.
#include "FeaturesFixture.h"

#include "game/data/features/MissionsDataBase.h"
#include "game/data/features/MissionsDataSave.h"
#include "game/features/missions/MissionClaim.h"
#include "game/features/missions/MissionPage.h"
#include "game/framework/events/EventDispatcher.h"

using namespace zxfeatures;
using game::EnumDefine;
using QuestType = EnumDefine::QuestType;
using MissionType = EnumDefine::MissionType;

namespace {

// Builds one rung per target, in the order given, and each rung pays 10 coins. The ladder is
// finished when the record's curQuest equals the number of targets.
game::MissionDataBase Mission(int id, MissionType type, QuestType quest, std::vector<int> targets) {
    game::MissionDataBase mission;
    mission.id = id;
    mission.missionType = type;
    mission.questType = quest;
    mission.displayName = "Mission " + std::to_string(id);
    for (int target : targets) {
        game::QuestDataBase rung;
        rung.targetValue = target;
        rung.rewardsData.datastage.emplace_back(IDItem::Coin, 10);
        mission.quests.push_back(rung);
    }
    return mission;
}

// A daily mission and an achievement that both count coins spent, on ladders of 100 and 300.
game::MissionsDataBase CoinMissions() {
    game::MissionsDataBase table;
    table.datastage.push_back(Mission(1, MissionType::DailyMission, QuestType::Spendcoins, {100, 300}));
    table.datastage.push_back(Mission(2, MissionType::Achievement, QuestType::Spendcoins, {100, 300}));
    return table;
}

class Missions : public FeaturesFixture {
protected:
    static void Spend(int amount) {
        // Nothing is handed to a save directly: progress arrives through the shared dispatcher, so
        // a record changes only when its save is listening there.
        game::EventDispatcher::Instance()->Dispatch(game::StructDefine::QuestUpdateValue{QuestType::Spendcoins, amount});
    }
    game::MissionPage* OpenPage() {
        auto* page = home->Show<game::MissionPage>();
        Play(0.5);
        return page;
    }
    // Dereferences the entry without a check, so the id must exist; a test that has removed
    // records asserts ItemExist first.
    game::MissionDataSave& Record(int id) { return *game::FindEntry(Save().missionsData.datastage, id); }
    // This is the live configuration of the booted game. Tests that change it do so before they
    // open the page, so that the page is built from the new values.
    game::MissionDataBase& Config(int id) { return *game::FindEntry(Hub().dataBase.missionsData.datastage, id); }
};

TEST_F(Missions, ProgressReachesEveryUnfinishedMissionOfItsTypeAndEachRungCountsFromZero) {
    const game::MissionsDataBase table = CoinMissions();
    game::MissionsDataSave save(table, clock->Now());
    save.FinishLoadData(table, clock->Now());
    struct Step {
        const char* what;
        int spend;
        bool claim;  // claim both missions before spending
        // With two rungs, quest runs 0, 1, 2, and 2 means complete.
        int quest, counter;  // the record's quest, and the counter of its current (or last) rung
    };
    // Traced on targets 100 and 300: 250 coins pass the first target, and the claim moves to rung
    // 1 at 0, so the surplus 150 is not carried over. Then 250 and 100 make 350, past 300. The
    // second claim sets quest to 2 and leaves the last counter at 350, where another 250 coins
    // change nothing.
    const Step steps[] = {
        {"250 coins reach both, past the first target", 250, false, 0, 250},
        {"the next rung starts from 0", 0, true, 1, 0},
        {"and counts on", 250, false, 1, 250},
        {"past its target", 100, false, 1, 350},
        {"the last claim completes the mission", 0, true, 2, 350},
        {"a complete mission no longer changes", 250, false, 2, 350},
    };
    for (const Step& step : steps) {
        for (std::size_t i = 0; i < 2 && step.claim; ++i) {
            EXPECT_TRUE(game::ClaimMission(table.datastage[i], save.datastage[i], "test")) << step.what;
        }
        // Claim rows spend 0, so what they check is the effect of the claim alone.
        Spend(step.spend);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(save.datastage[i].curQuest, step.quest) << step.what << ", mission " << i + 1;
            // Quest 2 has no rung of its own, so the index is held at 1 and the last rung's
            // counter is read.
            const auto rung = static_cast<std::size_t>(std::min(step.quest, 1));
            EXPECT_EQ(save.datastage[i].quests[rung].process, step.counter) << step.what << ", mission " << i + 1;
        }
    }
    EXPECT_FALSE(game::ClaimMission(table.datastage[0], save.datastage[0], "test")) << "complete: nothing to claim";
}

TEST_F(Missions, DailyMissionsStartAfreshOnAnotherCalendarDateOnly) {
    const game::MissionsDataBase table = CoinMissions();
    const engine::Ticks stamp = engine::TicksFromCivil({2026, 3, 14, 10, 0, 0});
    struct Case {
        const char* what;
        engine::CivilTime start;
        bool wiped;
    };
    // The last two cases keep the day number 14 and change the month or the year. A check that
    // compared day numbers alone would miss both, while one that waited for 24 hours would miss
    // the start at 00:01, only 14 hours after the stamp.
    for (const Case& c : {Case{"later the same day", {2026, 3, 14, 23, 30, 0}, false},
                          Case{"the next day", {2026, 3, 15, 0, 1, 0}, true},
                          Case{"the same day of the next month", {2026, 4, 14, 9, 0, 0}, true},
                          Case{"the same date a year later", {2027, 3, 14, 10, 0, 0}, true}}) {
        game::MissionsDataSave save(table, stamp);
        // 80 is below the first target of 100, so this is plain unfinished progress. Both records
        // get it, so that a wipe of the daily one can be told from a wipe of the whole save.
        save.datastage[0].quests[0].process = 80;
        save.datastage[1].quests[0].process = 80;
        const engine::Ticks now = engine::TicksFromCivil(c.start);
        save.FinishLoadData(table, now);
        EXPECT_EQ(save.datastage[0].quests[0].process, c.wiped ? 0 : 80) << c.what;
        EXPECT_EQ(save.datastage[1].quests[0].process, 80) << c.what << ": achievements are never wiped";
        // A wipe stores the moment of this start, not midnight; without a wipe the old stamp
        // stays, so later starts still compare with the day the missions were created.
        EXPECT_EQ(save.timeOriginCreateDailyMission, c.wiped ? now : stamp) << c.what;
    }
}

TEST_F(Missions, AMissionConfiguredAfterTheSaveWasWrittenGetsAStoredRecordAndProgresses) {
    // A save written before "Evolve ships" (id 10) and the last XP tier existed.
    BootHome();
    game::MissionsDataSave& missions = Save().missionsData;
    // Record 10 and tier 4 are taken out of the live save while their configuration stays, which
    // is how an older save looks to a newer table. FinishLoadData has to fill the gap.
    std::erase_if(missions.datastage, [](const game::MissionDataSave& r) { return r.id == 10; });
    std::erase_if(missions.dailyMissionRewards.datastage, [](const auto& r) { return r.id == 4; });
    missions.datastage.push_back({99, 0, 0});  // a mission since removed: kept, never indexed
    missions.FinishLoadData(Hub().dataBase.missionsData, clock->Now());
    // An ASSERT, because Record(10) below dereferences what it finds.
    ASSERT_TRUE(missions.ItemExist(10));
    EXPECT_TRUE(missions.dailyMissionRewards.ItemExist(4));
    game::EventDispatcher::Instance()->Dispatch(game::StructDefine::QuestUpdateValue{QuestType::EvolveShip, 1});
    EXPECT_EQ(Record(10).curQuest, 0);
    // The new record needs one counter per configured rung, or progress on a later rung would have
    // no place to go.
    EXPECT_EQ(Record(10).quests.size(), Config(10).quests.size());
    // Exactly 1, so a mission that counted one event twice would fail here.
    EXPECT_EQ(Record(10).quests[0].process, 1);
}

// What a mission's cell shows: the current rung and its count; a finished mission its last rung,
// full, with nothing to claim.
TEST(MissionStates, EachRecordShowsItsRungAndAFinishedOneItsLastFull) {
    const game::MissionDataBase mission = Mission(1, MissionType::Achievement, QuestType::Spendcoins, {100, 300});
    // On targets 100 and 300: 40 is in progress, and exactly 100 is already claimable. With
    // curQuest 1 the second counter is read, 120 of 300. With curQuest 2 the ladder is finished,
    // yet the state still points at rung 1 with 300 instead of running past the end.
    const struct {
        int curQuest, first, second;
        std::size_t rung;
        int counter;
        game::MissionStatus status;
    } cases[] = {{0, 40, 0, 0, 40, game::MissionStatus::InProgress},
                 {0, 100, 0, 0, 100, game::MissionStatus::Claimable},
                 {1, 100, 120, 1, 120, game::MissionStatus::InProgress},
                 {2, 100, 300, 1, 300, game::MissionStatus::Complete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curQuest);
        game::MissionDataSave record(1, c.curQuest, 2);
        record.quests = {game::QuestDataSave(c.first), game::QuestDataSave(c.second)};
        const game::MissionState state = game::MissionState::Of(mission, record);
        // Compares addresses: the state points into the mission's own rungs, so the mission has to
        // outlive it.
        EXPECT_EQ(state.quest, &mission.quests[c.rung]);
        EXPECT_EQ(state.counter, c.counter);
        EXPECT_EQ(state.status, c.status);
    }
}

TEST_F(Missions, AClaimGrantsTheRungAsAuthoredAndLogsItsEventsInOrder) {
    BootHome();
    const std::vector<std::string> names = {"achievementClaimed", "achievementCompleted", "dailyQuestClaimed",
                                            "dailyQuestCompleted", "dailyQuest"};
    Record(1).quests[0].process = 3;   // "Fly campaign battles", daily, two rungs
    Record(4).quests[0].process = 1;   // "Check in", daily, one rung
    Record(6).quests[0].process = 2;   // "Collect ships", achievement, three rungs
    Record(10).curQuest = 1;           // "Evolve ships", achievement, last of two rungs
    Record(10).quests[1].process = 5;
    const int coins = Owned(IDItem::Coin), gems = Owned(IDItem::Gem);
    // The claims run in this order, and the expected events below follow it pair by pair.
    for (int id : {1, 4, 6, 10}) EXPECT_TRUE(game::ClaimMission(Config(id), Record(id), "dailymissionpanel")) << id;
    EXPECT_EQ(Owned(IDItem::Coin), coins + 500);
    EXPECT_EQ(Owned(IDItem::Gem), gems + 20 + 120);
    using P = std::vector<std::pair<std::string, std::string>>;
    // Levels count from 1, so the last claim, made at curQuest 1, logs level 2. Two events come
    // from each claim. For a daily mission the second depends on what is left: "dailyQuest" while
    // a rung remains, as with the two-rung mission 1, and "dailyQuestCompleted" after the last, as
    // with mission 4. The achievements send "achievementCompleted" both on the first of three
    // rungs and on the last of two.
    const std::vector<SentEvent> expected = {
        {"dailyQuestClaimed", P{{"questName", "Fly campaign battles"}, {"questLevel", "1"}}},
        {"dailyQuest", P{{"questName", "Fly campaign battles"}, {"questLevel", "1"}}},
        {"dailyQuestClaimed", P{{"questName", "Check in"}, {"questLevel", "1"}}},
        {"dailyQuestCompleted", P{{"questName", "Check in"}, {"questLevel", "1"}}},
        {"achievementClaimed", P{{"achivementName", "Collect ships"}, {"achivementLevel", "1"}}},
        {"achievementCompleted", P{{"achivementName", "Collect ships"}, {"achivementLevel", "1"}}},
        {"achievementClaimed", P{{"achivementName", "Evolve ships"}, {"achivementLevel", "2"}}},
        {"achievementCompleted", P{{"achivementName", "Evolve ships"}, {"achivementLevel", "2"}}},
    };
    EXPECT_EQ(SentEvents(names), expected);
}

TEST_F(Missions, ThePageShowsClaimableMissionsFirstAndClaimAllTakesThemAll) {
    BootHome();
    // Must come before OpenPage, so that the daily tab lists mission 9 from the start.
    Config(9).missionType = MissionType::DailyMission;  // "Spend gems" joins the daily tab
    for (int id : {5, 2, 9}) Record(id).quests[0].process = 100000;
    // Mission 4 has a single rung, so curQuest 1 is already past its end.
    Record(4).curQuest = 1;  // complete
    game::MissionPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "DAILY MISSION");
    game::MissionPanel* daily = page->missionSelected();
    ASSERT_NE(daily, nullptr);
    std::vector<int> order;
    for (game::MissionItem* cell : daily->ShownOrder()) order.push_back(cell->dataBase()->id);
    // Three groups: claimable 2, 5 and 9, then in progress 1 and 3, then the complete 4. Within a
    // group the ids ascend here, so the order in which the progress was set has no effect.
    EXPECT_EQ(order, (std::vector<int>{2, 5, 9, 1, 3, 4}));
    game::MissionItem* spendCoins = daily->ShownOrder()[0];
    EXPECT_EQ(spendCoins->ProcessText(), "SPEND COINS: 2000 2000/2000") << "the target on both sides";
    EXPECT_TRUE(spendCoins->RedDot());
    EXPECT_FALSE(daily->ShownOrder()[5]->RedDot()) << "complete: no red dot";
    EXPECT_TRUE(page->ClaimAllActive());

    page->ButtonClaimAll();
    for (int id : {5, 2, 9}) EXPECT_EQ(Record(id).curQuest, 1) << id;
    // Mission 1 had not reached its target, so claim-all must pass over it.
    EXPECT_EQ(Record(1).curQuest, 0);
    // Their next rungs count from 0 ("Buy energy" is complete): nothing is claimable now.
    EXPECT_FALSE(page->ClaimAllActive());

    page->OnSelectMission(MissionType::Achievement);
    EXPECT_EQ(page->Title(), "ACHIEVEMENT");
    EXPECT_EQ(page->missionSelected()->missionType(), MissionType::Achievement);
}

TEST_F(Missions, TheXpTrackOpensEachTierOnceAtItsTotal) {
    BootHome();
    auto& tiers = Hub().dataBase.missionsData.dailyMissionRewards.datastage;
    // Fixed totals make the line fractions below computable whatever the configured values are.
    tiers[0].require = 100;
    tiers[1].require = 300;
    tiers[2].require = 600;
    tiers[3].require = 900;
    SetOwned(IDItem::XP, 200);
    game::MissionPage* page = OpenPage();
    auto* daily = dynamic_cast<game::DailyMissionPanel*>(page->Panel(MissionType::DailyMission));
    ASSERT_NE(daily, nullptr);
    const auto track = daily->listRewards();
    ASSERT_EQ(track.size(), 4u);
    EXPECT_TRUE(track[0]->Claimable());
    // With 200 XP each line fills between the previous total and its own: tier 0 is past 100 and
    // full, tier 1 is (200 - 100) / (300 - 100) = 0.5, and tier 2 starts at 300 and is held at 0
    // instead of going negative.
    EXPECT_FLOAT_EQ(track[0]->LineFraction(), 1.0f);
    EXPECT_FALSE(track[1]->Claimable());
    EXPECT_FLOAT_EQ(track[1]->LineFraction(), 0.5f);
    EXPECT_FLOAT_EQ(track[2]->LineFraction(), 0.0f);

    track[1]->ButtonSelect();
    EXPECT_EQ(Notice(), "CLAIM NOT YET.");
    const int coins = Owned(IDItem::Coin);
    track[0]->ButtonSelect();
    EXPECT_EQ(Owned(IDItem::Coin), coins + 1000);
    EXPECT_TRUE(track[0]->dataSave()->isClaimed);
    // The second press gets a notice and pays nothing, so the coins stay at one payment of 1000.
    track[0]->ButtonSelect();
    EXPECT_EQ(Notice(), "CLAIMED");
    EXPECT_EQ(Owned(IDItem::Coin), coins + 1000);

    // XP from a claim refreshes the track at once.
    SetOwned(IDItem::XP, 299);
    // SetOwned writes 299 straight into the record. This call adds the missing 1 to reach tier 1's
    // total of 300, and the test refreshes nothing itself, so the track has to react to the item
    // change.
    Save().AddItemSoftData(IDItem::XP, 1, "test", false);
    EXPECT_TRUE(track[1]->Claimable());
}

}  // namespace
