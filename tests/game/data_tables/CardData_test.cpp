// The card collection: the effect texts in their formats, effects drawn from the seeded source
// within their variance, the lookups by kind and rarity, upgrade rows, favourites, and the
// authored collection passing its rules (and a broken one failing them).
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "game/data/cards/CardData.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/CardTablesValidator.h"
#include "game/framework/helpers/GameHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using game::Card;
using game::CardData;
using game::CardInfo;
using game::CardType;
using game::PlayerCard;
using game::StarType;

// Tests the card collection on three kinds of data: cards built in code, a small collection read
// from JSON text, and collections loaded through the asset database. The first two pin down exact
// texts, draws and lookups, while the last shows that the authored table passes the validator and
// a deliberately broken one fails it. Random effects come from a source shared through GameHelper,
// so tests that compare draws seed it right before drawing and repeat the calls in the same order.
std::filesystem::path RealAssets() { return std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"; }

// Sets only the kind and the values. Name text, rarity, level and order keep their defaults, which
// is enough for the effect texts.
CardInfo InfoOf(CardType type, std::vector<float> numeral) {
    CardInfo info;
    info.Name = type;
    info.Numeral = std::move(numeral);
    return info;
}

// Each row gives one kind, its values and the three texts expected from them. Rounding depends on
// the value: POW's 6.4 kills become 6 and 9.6 s of missiles become 10s, while 4.256 s of shield
// keeps two decimals as 4.26. Zeros at the end are dropped, so 12.0 reads 12. The bomb card is the
// one kind here whose short text differs from the full one.
TEST(CardTexts, EveryKindWritesItsEffectInItsFormat) {
    struct Case {
        CardType type;
        std::vector<float> numeral;
        const char* info;
        const char* shortInfo;
        const char* bonus;
    };
    const Case cases[] = {
        {CardType::CombatPower, {12.6f}, "Combat power +13", "Combat power +13", "~ 13"},
        {CardType::Shield, {4.256f, 12.0f}, "Duration: 4.26 s\nCooldown: 12 s", "Duration: 4.26 s\nCooldown: 12 s",
         "~ 4.26 s\n~ 12 s"},
        {CardType::CooldownBomb, {1.5f}, "Decrease cooldown bomb 1.5 s", "Decrease 1.5 s", "~ 1.5 s"},
        {CardType::POW, {250.5f, 6.4f, 2.25f}, "Damage: 250.5\nEnemy kill: 6\nRadius: 2.25",
         "Damage: 250.5\nEnemy kill: 6\nRadius: 2.25", "~ 250.5\n~ 6\n~ 2.25"},
        {CardType::Missiles, {80.0f, 7.0f, 9.6f}, "Damage: 80\nNumber Missile: 7\nDuration: 10s",
         "Damage: 80\nNumber Missile: 7\nDuration: 10s", "~ 80\n~ 7\n~ 10s"},
        {CardType::Life, {299.5f}, "Enemy kill: 300", "Enemy kill: 300", "~ 300"},
        {CardType::CoinBonus, {6.826f}, "Coin bonus +6.83 %", "Coin bonus +6.83 %", "~ 6.83 %"},
        {CardType::Drone, {1.0f}, "Dont have data yet", "Dont have data yet", "Dont have data yet"},
        {CardType::None, {1.0f}, "Dont have data yet", "Dont have data yet", "Dont have data yet"},
        // Values the list lacks read as 0, in every text.
        {CardType::POW, {9.0f}, "Damage: 9\nEnemy kill: 0\nRadius: 0", "Damage: 9\nEnemy kill: 0\nRadius: 0",
         "~ 9\n~ 0\n~ 0"},
        {CardType::Shield, {}, "Duration: 0 s\nCooldown: 0 s", "Duration: 0 s\nCooldown: 0 s", "~ 0 s\n~ 0 s"},
    };
    for (const Case& c : cases) {
        const CardInfo info = InfoOf(c.type, c.numeral);
        SCOPED_TRACE(game::CardTypeName(c.type));
        EXPECT_EQ(info.Info(), c.info);
        EXPECT_EQ(info.GetShortInfo(), c.shortInfo);
        EXPECT_EQ(info.GetBonusLevel(), c.bonus);
    }
}

// Level counts from 0 but is shown from 1, so level 4 reads "5". An Order of -1 makes IsEquip true
// and 2 makes it false. The third field of ToString stays blank for a card without a name, while
// NameShow says "Missing".
TEST(CardTexts, ShowFieldsNameTheCardAndMissingNamesSaySo) {
    CardInfo info = InfoOf(CardType::Missiles, {});
    info.Star = StarType::Heroic;
    info.Level = 4;
    info.Order = -1;
    EXPECT_EQ(info.NameShow(), "Missing");
    EXPECT_EQ(info.LevelShow(), "5");
    EXPECT_EQ(info.NumberStarShow(), 4);
    EXPECT_EQ(info.BorderShow(), 0);
    EXPECT_TRUE(info.IsEquip());
    EXPECT_EQ(info.CardType(), CardType::Missiles);
    EXPECT_EQ(info.ToString(), "Missiles | Heroic |  | 5");
    info.NameText = "Hunter Pack";
    info.Order = 2;
    EXPECT_EQ(info.NameShow(), "Hunter Pack");
    EXPECT_FALSE(info.IsEquip());
    EXPECT_EQ(info.OrderInList(), 2);
}

// A card whose level 1 strays by 0, 2 and 0.5.
Card StrayingCard() {
    Card card;
    // Each pair is an effect followed by its variance. Only level 1 is replaced, so the other
    // levels keep what a new Card starts with.
    card.Levels[1].Numeral = {{10.0f, 0.0f}, {100.0f, 2.0f}, {-3.0f, 0.5f}};
    return card;
}

TEST(CardEffects, DrawsStayWithinTheVarianceAndFollowTheSeed) {
    const Card card = StrayingCard();
    // With false the effects come back without any stray, the same values that GetRealData gives.
    EXPECT_EQ(card.GetEffect(1, false), (std::vector<float>{10.0f, 100.0f, -3.0f}));
    EXPECT_EQ(card.GetRealData(1), (std::vector<float>{10.0f, 100.0f, -3.0f}));
    EXPECT_EQ(card.Levels.size(), 10u);
    EXPECT_EQ(card.GetEffect(0, true), (std::vector<float>{0.0f, 0.0f, 0.0f})) << "a new level: three effects of 0";

    // The limits start the wrong way round so that the first draw replaces both.
    float low = 1e9f, high = -1e9f;
    game::GameHelper::SeedRandom(7);
    std::vector<std::vector<float>> first;
    // With a variance of 2, effect 100 must land in 98 to 102, and -3 with 0.5 in -3.5 to -2.5.
    // The negative effect shows that the variance spreads to both sides whatever the sign.
    for (int i = 0; i < 400; ++i) {
        const std::vector<float> drawn = card.GetEffect(1, true);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0], 10.0f) << "no variance, no stray";
        EXPECT_GE(drawn[1], 98.0f);
        EXPECT_LE(drawn[1], 102.0f);
        EXPECT_GE(drawn[2], -3.5f);
        EXPECT_LE(drawn[2], -2.5f);
        low = std::min(low, drawn[1]);
        high = std::max(high, drawn[1]);
        first.push_back(drawn);
    }
    // Without these two checks a draw that hardly moved from 100 would pass the range test. For an
    // even spread, each outer strip of 0.5 is one eighth of the 4-wide range, so 400 draws would
    // miss it only by an extreme chance. The fixed seed also makes the outcome repeat from run to
    // run.
    EXPECT_LT(low, 98.5f) << "draws reach across the range";
    EXPECT_GT(high, 101.5f);
    // Seeding again restarts the sequence. The replay has to make the same calls as the first
    // loop, because one extra draw from the shared source would shift all that follow.
    game::GameHelper::SeedRandom(7);
    for (const std::vector<float>& drawn : first) ASSERT_EQ(card.GetEffect(1, true), drawn) << "the same seed, the same draws";

    // This overload draws from a generator the caller owns instead of the shared one.
    std::mt19937_64 own(7);
    EXPECT_EQ(card.GetEffect(1, true, own).size(), 3u);
    // Ten levels make 9 the last valid index, so 10 is the first one past the end. A bad level
    // gives an empty list, not an error.
    for (int level : {-1, 10, 99}) {
        EXPECT_TRUE(card.GetEffect(level, true).empty()) << level;
        EXPECT_TRUE(card.GetRealData(level).empty()) << level;
    }
}

// Three cards: a Rare shield, a Common shield, a drone; upgrade tables for Common only.
CardData SmallCollection() {
    // Enum fields are given both by name and by number: Name 1 with Star 1 reads as a Common
    // shield. The second Common upgrade table, with its 999, is there to show that lookups stop at
    // the first.
    CardData data;
    const bool read = engine::FillFromJsonText(data, R"({
      "Cards": [
        {"Name": "Shield", "Star": "Rare", "NameText": "Aegis", "Icon": "Sprites/Icons/Coin",
         "Levels": [{"Numeral": [{"Effect": 3, "VarianceEffect": 0.5}, {"Effect": 20, "VarianceEffect": 0}]}]},
        {"Name": 1, "Star": 1, "NameText": "Small Aegis",
         "Levels": [{"Numeral": [{"Effect": 2}]}, {"Numeral": [{"Effect": 2.5}]}]},
        {"Name": "Drone", "Star": "Common", "NameText": "Wing"}
      ],
      "CardUpgradeData": [
        {"Star": "Common", "Levels": [{"ExpNeeded": 20, "ExpGet": 10, "GoldCost": 200},
                                      {"ExpNeeded": 25, "ExpGet": 12, "GoldCost": 230}]},
        {"Star": "Common", "Levels": [{"ExpNeeded": 999}]}
      ]})",
                                                   "test");
    EXPECT_TRUE(read);
    return data;
}

// CardIndex and HasCard agree on the shields and on absent cards. They part on the drone, which
// has index 2 but for which HasCard answers -1. So -1 from HasCard does not prove that the
// collection lacks the card.
TEST(CardCollection, LookupsFindTheFirstMatchAndAnswerNoneOutside) {
    CardData data = SmallCollection();
    struct Case {
        CardType type;
        StarType star;
        int index;
        int has;
    };
    for (const Case& c : {Case{CardType::Shield, StarType::Rare, 0, 0}, Case{CardType::Shield, StarType::Common, 1, 1},
                          Case{CardType::Shield, StarType::Epic, -1, -1}, Case{CardType::Drone, StarType::Common, 2, -1},
                          Case{CardType::Life, StarType::Rare, -1, -1}}) {
        SCOPED_TRACE(game::CardTypeName(c.type) + "/" + game::StarTypeName(c.star));
        EXPECT_EQ(data.CardIndex(c.type, c.star), c.index);
        EXPECT_EQ(data.HasCard(c.type, c.star), c.has);
    }

    EXPECT_EQ(data.GetStarType(0), StarType::Rare);
    // Three cards make 2 the last index. Outside it the answer is Common, which a caller cannot
    // tell apart from a real Common card.
    EXPECT_EQ(data.GetStarType(3), StarType::Common) << "outside the cards";
    EXPECT_EQ(data.GetStarType(-1), StarType::Common);

    const std::optional<CardInfo> info = data.GetInfo(1, 1, false);
    // Stops the test here if there is no card, as the lines below dereference the optional.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->NameShow(), "Small Aegis");
    EXPECT_EQ(info->Numeral, (std::vector<float>{2.5f}));
    // The two levels read from the text replace the ten a new card starts with.
    EXPECT_EQ(info->Levels.size(), 2u);
    EXPECT_EQ(info->Info(), "Duration: 2.5 s\nCooldown: 0 s");
    // A bad level and a bad card are answered differently: the level still gives an info with no
    // values, while the card gives no info at all.
    EXPECT_TRUE(data.GetInfo(1, 2, false)->Numeral.empty()) << "a level the card lacks";
    EXPECT_FALSE(data.GetInfo(3, 0, false).has_value());
    EXPECT_FALSE(data.GetInfo(-1, 0, true).has_value());
}

// The card's index leads to its rarity, and the rarity to the upgrade table. A card without a
// table for its rarity and an index outside the cards both give null, so callers must test the
// pointer.
TEST(CardCollection, UpgradesComeFromTheFirstTableOfTheCardsRarity) {
    CardData data = SmallCollection();
    EXPECT_EQ(data.GetDataCardUpgrade(0), nullptr) << "no Rare table";
    EXPECT_EQ(data.GetDataCardUpgrade(7), nullptr);
    ASSERT_NE(data.GetDataCardUpgrade(1), nullptr);
    // Comparing addresses shows that the first of the two Common tables is chosen. The pointer
    // leads into the CardUpgradeData vector, so it stops being valid once that vector reallocates.
    EXPECT_EQ(data.GetDataCardUpgrade(1), &data.CardUpgradeData[0]);
    struct Case {
        int level;
        int expNeeded;
        int gold;  // -1: no row
    };
    // The table has rows 0 and 1. Outside them GetExpNeeded answers the largest int, a need no int
    // amount can exceed, and GetIngredient gives null.
    for (const Case& c : {Case{0, 20, 200}, Case{1, 25, 230}, Case{2, std::numeric_limits<int>::max(), -1},
                          Case{-1, std::numeric_limits<int>::max(), -1}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(data.GetDataCardUpgrade(1)->GetExpNeeded(c.level), c.expNeeded);
        const game::CardUpgradeNeeded* row = data.GetIngredient(1, c.level);
        if (c.gold < 0) EXPECT_EQ(row, nullptr);
        else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->GoldCost, c.gold);
        }
    }
    // Card 0 is Rare and has no table, so GetIngredient must cope with the null table before it
    // looks for a row.
    EXPECT_EQ(data.GetIngredient(0, 0), nullptr);
}

// A new player card takes its values from level 0 of the matching card: 3 with variance 0.5 lands
// in 2.5 to 3.5, and 20 with variance 0 stays exactly 20.
TEST(CardCollection, NewPlayerCardsDrawLevelZeroAndInitFillsToSeven) {
    CardData data = SmallCollection();
    game::GameHelper::SeedRandom(11);
    const PlayerCard drawn = data.NewPlayerCard(CardType::Shield, StarType::Rare);
    EXPECT_EQ(drawn.Index, 0);
    ASSERT_EQ(drawn.Numeral.size(), 2u);
    EXPECT_GE(drawn.Numeral[0], 2.5f);
    EXPECT_LE(drawn.Numeral[0], 3.5f);
    EXPECT_EQ(drawn.Numeral[1], 20.0f);
    EXPECT_EQ(drawn.IsFavorite, (std::vector<bool>{false, false, false}));
    // Starts the shared source over, so the second card repeats the values of the first.
    game::GameHelper::SeedRandom(11);
    EXPECT_EQ(data.NewPlayerCard(CardType::Shield, StarType::Rare).Numeral, drawn.Numeral);

    // No Life card exists here, so Index is -1 and there are no values. A caller has to check
    // Index before using it to look up a card.
    const PlayerCard missing = data.NewPlayerCard(CardType::Life, StarType::Legend);
    EXPECT_EQ(missing.Index, -1);
    EXPECT_TRUE(missing.Numeral.empty());

    // Init adds four cards to the three present. An added card has ten levels with three effects
    // each, and a second call adds nothing.
    data.Init();
    ASSERT_EQ(data.Cards.size(), 7u);
    EXPECT_EQ(data.Cards[6].Levels.size(), 10u);
    EXPECT_EQ(data.Cards[6].Levels[9].Numeral.size(), 3u);
    data.Init();
    EXPECT_EQ(data.Cards.size(), 7u) << "already seven";
}

// ChangeFavoriteCard takes a slot and a card index, clears the slot on its first holder and sets
// it on the chosen card. A slot or card that does not exist must leave the whole list as it was.
TEST(PlayerCards, AFavouriteSlotMovesFromItsHolderToTheChosenCard) {
    std::vector<PlayerCard> cards{PlayerCard(0), PlayerCard(1), PlayerCard(2)};
    cards[1].IsFavorite = {false, true, false};
    cards[2].IsFavorite = {false, true, true};  // a second holder (a hand-edited save)
    struct Case {
        int slot;
        int card;
        std::vector<std::vector<bool>> after;
    };
    // The steps build on each other, so each expected state is also the start of the next step. In
    // the first, card 1 gives up slot 1 to card 0 while card 2 keeps its copy. In the fifth, card
    // 0 must still hold slot 0, which shows that the card index is checked before the old holder
    // is cleared.
    const Case steps[] = {
        {1, 0, {{false, true, false}, {false, false, false}, {false, true, true}}},  // only the first holder lets go
        {2, 0, {{false, true, true}, {false, false, false}, {false, true, false}}},
        {0, 0, {{true, true, true}, {false, false, false}, {false, true, false}}},
        {3, 1, {{true, true, true}, {false, false, false}, {false, true, false}}},   // no such slot
        {0, 5, {{true, true, true}, {false, false, false}, {false, true, false}}},   // no such card
        {0, 2, {{false, true, true}, {false, false, false}, {true, true, false}}},
    };
    for (const Case& step : steps) {
        PlayerCard::ChangeFavoriteCard(cards, step.slot, step.card);
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i].IsFavorite, step.after[i]) << "slot " << step.slot << " to " << step.card << ", card " << i;
    }

    std::vector<float> numeral{1.0f, 2.0f};
    PlayerCard built(3, 40, 2, numeral);
    // Changing the caller's list after construction must not reach the card. The same is tried
    // again below after SetData.
    numeral[0] = 9.0f;
    EXPECT_EQ(built.Numeral, (std::vector<float>{1.0f, 2.0f})) << "the list is copied";
    built.SetData(5, 6, numeral);
    numeral[1] = 9.0f;
    EXPECT_EQ(built.CurrentExp, 5);
    EXPECT_EQ(built.Level, 6);
    EXPECT_EQ(built.Numeral, (std::vector<float>{9.0f, 2.0f}));
    // Writes the card out and reads it into a fresh one, so a field lost on the way would show up
    // as a default value.
    PlayerCard back;
    ASSERT_TRUE(engine::FillFromJsonText(back, engine::ToJsonText(built, -1), "save"));
    EXPECT_EQ(back.Index, 3);
    EXPECT_EQ(back.Numeral, built.Numeral);
    EXPECT_EQ(back.IsFavorite, built.IsFavorite);
}

// Asks for level 9, the last of ten, so every authored card must have a name and an effect text
// and its rarity an upgrade row for that level as well.
TEST(CardAsset, TheAuthoredCollectionHoldsSevenCardsAndPassesItsRules) {
    engine::AssetDatabase assets(RealAssets());
    const std::optional<CardData> data = CardData::Load(assets);
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->Cards.size(), 7u);
    for (std::size_t i = 0; i < data->Cards.size(); ++i) {
        const std::optional<CardInfo> info = data->GetInfo(static_cast<int>(i), 9, false);
        ASSERT_TRUE(info.has_value());
        EXPECT_NE(info->NameShow(), "Missing");
        EXPECT_NE(info->Info(), "Dont have data yet");
        ASSERT_NE(data->GetIngredient(static_cast<int>(i), 9), nullptr) << i;
    }
    game::AssetValidator report(assets);
    EXPECT_TRUE(game::CardTablesValidator(assets, report).ValidateAll());
    // Reports each broken rule as its own failure, which gives more than the bare false from
    // ValidateAll.
    for (const std::string& line : report.Errors()) ADD_FAILURE() << line;
}

// Puts many broken rules into one table, each in a row that its message can name. Card 1 repeats
// the kind and rarity of card 0, and the second Common upgrade table can never be reached because
// lookups take the first.
TEST(CardAsset, ABrokenCollectionFailsNamingTheRowAndTheRule) {
    const std::filesystem::path root = std::filesystem::path(ZENTRIX_BUILD_DIR) / "card_rules";
    // Succeeds as well when the folder is left over from an earlier run, whose file the stream
    // below then overwrites.
    std::filesystem::create_directories(root / "Database");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the database reads the file. Card 3 gives text where a list of levels belongs, which makes
    // the loader itself complain.
    std::ofstream(root / "Database/CardData.json") << R"({
      "Cards": [
        {"Name": "Shield", "Star": "Rare", "NameText": "A", "Icon": "Sprites/Nope", "IconInGame": "",
         "Levels": [{"Numeral": [{"Effect": 1, "VarianceEffect": -0.5}]}]},
        {"Name": "Shield", "Star": "Rare", "NameText": ""},
        {"Name": "Drone", "Star": 9},
        {"Name": "Life", "Star": "Common", "Levels": "many"}
      ],
      "CardUpgradeData": [
        {"Star": "Common", "Levels": [{"ExpNeeded": 30}, {"ExpNeeded": 20, "GoldCost": -5}]},
        {"Star": "Common"}
      ]})";
    engine::AssetDatabase assets(root);
    game::AssetValidator report(assets);
    engine::LogCapture quiet;
    EXPECT_FALSE(game::CardTablesValidator(assets, report).ValidateAll());
    // Joins the errors so that one search covers them all. Fragments that begin with a colon
    // follow a file or table name that is not repeated here.
    std::string all;
    for (const std::string& line : report.Errors()) all += line + "\n";
    for (const char* expected : {
             "Database/CardData.json: 4 cards (rule: the collection holds 7 cards)",
             "card 0 (Shield): Icon \"Sprites/Nope\" has no sprite (rule: every icon names a sprite)",
             "card 0 (Shield): IconInGame names no sprite",
             "card 0 (Shield): 1 levels (rule: a card has 10 levels)",
             "card 0 (Shield) level 0: 1 effects (rule: a level has 3 effects)",
             "card 0 (Shield) level 0 effect 0: effect 1 variance -0.5 (rule: effects are numbers and variances are not negative)",
             "card 1 (Shield): the same kind and rarity as card 0",
             "card 1 (Shield): NameText is empty (rule: every card has a name)",
             "card 2 (Drone): kind Drone is not a card kind",
             "card 2 (Drone): rarity 9 is not a rarity",
             "Levels",  // the broken list of card 3, from the loader
             "(rule: the table loads cleanly)",
             ": no CoinBonus card (rule: every card kind has a card)",
             "CardUpgradeData[0] (Common) row 1: ExpNeeded 20 after 30",
             "CardUpgradeData[0] (Common) row 1: ExpGet 0 GoldCost -5 (rule: no amount is negative)",
             "CardUpgradeData[1] (Common): a second table of this rarity is never read",
             ": no upgrade table for Rare cards (rule: every rarity a card has owns an upgrade table)",
         })
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
}

}  // namespace
