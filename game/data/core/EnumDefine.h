/*
 * Expands each member list twice: ZX_ENUM_DECLARE_MEMBER turns it into an enum inside EnumDefine,
 * and ZX_ENUM_TABLE_ROW later turns the same list into the rows of an EnumTable specialisation. A
 * new enumeration therefore takes a list, an enum line and a ZX_ENUM_TABLE line, while a new
 * member needs an edit of its list alone. The helper macros are undefined at the end, but the
 * lists stay defined for whoever includes this header. The short aliases name the same types, so
 * the two spellings mix freely.
 */
#pragma once
// The game's vocabulary: every enumeration that items, ranks, game types, quests, screens and
// battle code share. The values are written into the saves and the authored tables as plain
// integers, so no member may ever be renumbered; gaps in the numbering are part of the format.
//
// Each enumeration is declared from one member list (name, value), so that its name table
// (EnumNames.h: "Ship_01" <-> 50) cannot drift from the values. All are 32-bit signed.
//
//     using game::EnumDefine;
//     EnumDefine::IDItem id = EnumDefine::IDItem::Ship_01;    // 50
//     game::EnumNames::Name(id);                             // "Ship_01"
//     game::EnumNames::Parse<EnumDefine::IDItem>("Gem");     // IDItem::Gem
#include "game/framework/helpers/EnumNames.h"

#include <cstdint>

// ---- member lists ---------------------------------------------------------------------------

// Every item of the economy, in ranges of hundreds: currencies and special entries 0-7; ships
// and drones alternating 50-65 (ship N = 48 + 2N, drone N = 49 + 2N); their debris 100-115;
// golden debris 148-149; chests 150-152 and 199; the daily-login calendar 200-227; boosters
// 250-253; shop entries 300-427; spin packs 450-453; stats 500-503; skills alternating talent
// and active 600-619; skill debris 701-708 and 748-749; random picks 800-804; energy packs
// 850-853; in-battle boosters 860-892; lucky-wheel slots 900-909; single-spin slots 950-955.
// Irregular values stand as they are: ShopGem_06, _07 and _08 are one value (355), ShopHotDeal_05
// is 405, ShopHotDeal_00 is 420 and Energy_03 is 853.
#define ZX_ENUM_ID_ITEM(X) \
    X(None, -1) \
    X(Coin, 0) \
    X(Gem, 1) \
    X(Energy, 2) \
    X(Crystal, 3) \
    X(LocalSalePack, 4) \
    X(ValueSalePack, 5) \
    X(XP, 7) \
    X(Ship_01, 50) \
    X(Drone_01, 51) \
    X(Ship_02, 52) \
    X(Drone_02, 53) \
    X(Ship_03, 54) \
    X(Drone_03, 55) \
    X(Ship_04, 56) \
    X(Drone_04, 57) \
    X(Ship_05, 58) \
    X(Drone_05, 59) \
    X(Ship_06, 60) \
    X(Drone_06, 61) \
    X(Ship_07, 62) \
    X(Drone_07, 63) \
    X(Ship_08, 64) \
    X(Drone_08, 65) \
    X(Ship_Debris_01, 100) \
    X(Drone_Debris_01, 101) \
    X(Ship_Debris_02, 102) \
    X(Drone_Debris_02, 103) \
    X(Ship_Debris_03, 104) \
    X(Drone_Debris_03, 105) \
    X(Ship_Debris_04, 106) \
    X(Drone_Debris_04, 107) \
    X(Ship_Debris_05, 108) \
    X(Drone_Debris_05, 109) \
    X(Ship_Debris_06, 110) \
    X(Drone_Debris_06, 111) \
    X(Ship_Debris_07, 112) \
    X(Drone_Debris_07, 113) \
    X(Ship_Debris_08, 114) \
    X(Drone_Debris_08, 115) \
    X(Golden_Ship_Debris, 148) \
    X(Golden_Drone_Debris, 149) \
    X(Chest_1, 150) \
    X(Chest_2, 151) \
    X(Chest_3, 152) \
    X(Chest_Ultimate, 199) \
    X(DailyLogin_1, 200) \
    X(DailyLogin_2, 201) \
    X(DailyLogin_3, 202) \
    X(DailyLogin_4, 203) \
    X(DailyLogin_5, 204) \
    X(DailyLogin_6, 205) \
    X(DailyLogin_7, 206) \
    X(DailyLogin_8, 207) \
    X(DailyLogin_9, 208) \
    X(DailyLogin_10, 209) \
    X(DailyLogin_11, 210) \
    X(DailyLogin_12, 211) \
    X(DailyLogin_13, 212) \
    X(DailyLogin_14, 213) \
    X(DailyLogin_15, 214) \
    X(DailyLogin_16, 215) \
    X(DailyLogin_17, 216) \
    X(DailyLogin_18, 217) \
    X(DailyLogin_19, 218) \
    X(DailyLogin_20, 219) \
    X(DailyLogin_21, 220) \
    X(DailyLogin_22, 221) \
    X(DailyLogin_23, 222) \
    X(DailyLogin_24, 223) \
    X(DailyLogin_25, 224) \
    X(DailyLogin_26, 225) \
    X(DailyLogin_27, 226) \
    X(DailyLogin_28, 227) \
    X(Booster_01, 250) \
    X(Booster_02, 251) \
    X(Booster_03, 252) \
    X(Booster_04, 253) \
    X(ShopCoin_01, 300) \
    X(ShopCoin_02, 301) \
    X(ShopCoin_03, 302) \
    X(ShopCoin_04, 303) \
    X(ShopCoin_05, 304) \
    X(ShopCoin_06, 305) \
    X(ShopGem_01, 350) \
    X(ShopGem_02, 351) \
    X(ShopGem_03, 352) \
    X(ShopGem_04, 353) \
    X(ShopGem_05, 354) \
    X(ShopGem_06, 355) \
    X(ShopGem_07, 355) \
    X(ShopGem_08, 355) \
    X(ShopHotDeal_01, 400) \
    X(ShopHotDeal_02, 401) \
    X(ShopHotDeal_03, 402) \
    X(ShopHotDeal_04, 403) \
    X(ShopHotDeal_05, 405) \
    X(ShopHotDeal_00, 420) \
    X(ShopSupplyPack, 421) \
    X(ShopGemPack, 422) \
    X(ShopBoxPack, 423) \
    X(ShopStarterPack, 424) \
    X(ShopValuePack_01, 425) \
    X(ShopValuePack_02, 426) \
    X(ShopValuePack_03, 427) \
    X(Spin_01, 450) \
    X(Spin_02, 451) \
    X(Spin_03, 452) \
    X(Spin_04, 453) \
    X(Stats_1, 500) \
    X(Stats_2, 501) \
    X(Stats_3, 502) \
    X(Stats_4, 503) \
    X(Skill_Talent_01, 600) \
    X(Skill_Active_01, 601) \
    X(Skill_Talent_02, 602) \
    X(Skill_Active_02, 603) \
    X(Skill_Talent_03, 604) \
    X(Skill_Active_03, 605) \
    X(Skill_Talent_04, 606) \
    X(Skill_Active_04, 607) \
    X(Skill_Talent_05, 608) \
    X(Skill_Active_05, 609) \
    X(Skill_Talent_06, 610) \
    X(Skill_Active_06, 611) \
    X(Skill_Talent_07, 612) \
    X(Skill_Active_07, 613) \
    X(Skill_Talent_08, 614) \
    X(Skill_Active_08, 615) \
    X(Skill_Talent_09, 616) \
    X(Skill_Active_09, 617) \
    X(Skill_Talent_10, 618) \
    X(Skill_Active_10, 619) \
    X(Skill_Active_Debris_01, 701) \
    X(Skill_Active_Debris_02, 702) \
    X(Skill_Active_Debris_03, 703) \
    X(Skill_Active_Debris_04, 704) \
    X(Skill_Active_Debris_05, 705) \
    X(Skill_Active_Debris_06, 706) \
    X(Skill_Active_Debris_07, 707) \
    X(Skill_Active_Debris_08, 708) \
    X(Golden_Skill_Talent_Debris, 748) \
    X(Golden_Skill_Active_Debris, 749) \
    X(Random_Ship_Debris, 800) \
    X(Random_Drone_Debris, 801) \
    X(Random_Skill_Active_Debris, 802) \
    X(Random_Booster, 803) \
    X(Random_Skill_Talent_Debris, 804) \
    X(Energy_01, 850) \
    X(Energy_02, 851) \
    X(Energy_03, 853) \
    X(BoosterMax_01, 860) \
    X(BoosterMax_02, 861) \
    X(BoosterMax_03, 862) \
    X(BoosterPower3_01, 870) \
    X(BoosterPower3_02, 871) \
    X(BoosterPower3_03, 872) \
    X(BoosterPower5_01, 880) \
    X(BoosterPower5_02, 881) \
    X(BoosterPower5_03, 882) \
    X(BoosterLife_01, 890) \
    X(BoosterLife_02, 891) \
    X(BoosterLife_03, 892) \
    X(LuckyWheel_01, 900) \
    X(LuckyWheel_02, 901) \
    X(LuckyWheel_03, 902) \
    X(LuckyWheel_04, 903) \
    X(LuckyWheel_05, 904) \
    X(LuckyWheel_06, 905) \
    X(LuckyWheel_07, 906) \
    X(LuckyWheel_08, 907) \
    X(LuckyWheel_09, 908) \
    X(LuckyWheel_10, 909) \
    X(SpinSingle_1, 950) \
    X(SpinSingle_2, 951) \
    X(SpinSingle_3, 952) \
    X(SpinSingle_4, 953) \
    X(SpinSingle_5, 954) \
    X(SpinSingle_6, 955)

// None is the largest 32-bit signed integer, not 0 or -1, so it sorts after every real type and
// must not be used as an array index or have 1 added to it. A zeroed value means Currency, not
// None.
#define ZX_ENUM_ITEM_TYPE(X) \
    X(Currency, 0) X(Ship, 1) X(Skill, 3) X(Booster, 4) X(Chest, 5) X(DailyLogin, 6) X(Shop, 7) \
    X(Spin, 8) X(Stats, 10) X(Ship_Debris, 11) X(Skill_Debris, 12) X(LuckyWheel, 13) \
    X(RandomItem, 14) X(SpinSingle, 15) X(None, 2147483647)

// The numbers rise with the grade, from D = 0 to S = 4, so comparing two ranks as integers
// compares the grades. The parameter X is the name of a macro: X(B, 2) becomes "B = 2," when the
// enum is declared and a name row when the table is built.
#define ZX_ENUM_ID_RANK(X) X(D, 0) X(C, 1) X(B, 2) X(A, 3) X(S, 4)
// The four numbers equal those of the same names in IDItem (Coin 0, Gem 1, Energy 2, Crystal 3).
// They differ from CurrencyType, so convert between the two by name: Energy is 2 here, and 2 in
// CurrencyType is Crystal.
#define ZX_ENUM_ID_CURRENCY(X) X(Coin, 0) X(Gem, 1) X(Energy, 2) X(Crystal, 3)
// Agrees with IDCurrency on Coin and Gem alone; Crystal is 2 and Energy is 8. In a list that runs
// over several lines, each line but the last ends in a backslash, and a // comment inside would
// swallow the lines after it, because lines are joined before comments are removed.
#define ZX_ENUM_CURRENCY_TYPE(X) \
    X(Coin, 0) X(Gem, 1) X(Crystal, 2) X(Pumpkin1, 3) X(Pumpkin2, 4) X(Pumpkin3, 5) X(Pumpkin4, 6) \
    X(Pumpkin5, 7) X(Energy, 8)
// Ship N is 2N - 2 and drone N is 2N - 1, which is the IDItem number less 50: Ship_03 is 4 here
// and 54 there. Neither rule reaches the last three: Ship_All is 99, an odd number, and 99 + 50
// would land on Golden_Drone_Debris, so handle 99 to 101 before doing any arithmetic.
#define ZX_ENUM_ID_SHIP(X) \
    X(Ship_01, 0) X(Drone_01, 1) X(Ship_02, 2) X(Drone_02, 3) X(Ship_03, 4) X(Drone_03, 5) \
    X(Ship_04, 6) X(Drone_04, 7) X(Ship_05, 8) X(Drone_05, 9) X(Ship_06, 10) X(Drone_06, 11) \
    X(Ship_07, 12) X(Drone_07, 13) X(Ship_08, 14) X(Drone_08, 15) X(Ship_All, 99) X(Drone_All, 100) \
    X(Random, 101)
// None is 0, so a value-initialised field means neither ship nor drone.
#define ZX_ENUM_SHIP_TYPE(X) X(None, 0) X(Ship, 1) X(Drone, 2)
// Counts from 1, so a zeroed value names no member, and a table with one row per star needs the
// value less 1 as its index: Common goes to row 0 and Legend to row 4.
#define ZX_ENUM_STAR_TYPE(X) X(Common, 1) X(Rare, 2) X(Epic, 3) X(Heroic, 4) X(Legend, 5)
// The values go in tens, so they cannot serve as positions in a list: Talent is 10 and Active is
// 20.
#define ZX_ENUM_SKILL_TYPE(X) X(None, 0) X(Talent, 10) X(Active, 20)
// Overlaps with IDStats in names but not in numbers: Firerate is 3 here and 2 there, so a cast
// from one to the other would turn Firerate into Speedbullet.
#define ZX_ENUM_SKILL_PROPERTY_TYPE(X) X(NumberBullet, 0) X(Damage, 1) X(Speed, 2) X(Firerate, 3) X(Value, 4)
#define ZX_ENUM_ID_STATS(X) X(Power, 0) X(Damage, 1) X(Firerate, 2) X(Speedbullet, 3)
// None is 10 and Power is 0, the reverse of ShipType and SkillType, so a field meant to hold no
// booster has to be set to None explicitly; zeroing it selects Power.
#define ZX_ENUM_BOOSTER_TYPE(X) X(Power, 0) X(Shield, 1) X(Life, 2) X(None, 10)

#define ZX_ENUM_ID_GAME_TYPE(X) X(Normal, 0) X(Endless, 1) X(Boss, 2) X(Halloween, 3)
// Runs from the easiest to the hardest, so a larger number is a harder mode.
#define ZX_ENUM_ID_GAME_MODE(X) X(Easy, 0) X(Medium, 1) X(Hard, 2)
#define ZX_ENUM_ENEMY_TYPE(X) X(Normal, 0) X(MiniBoss, 1) X(Boss, 2) X(Rock, 3) X(Gift, 4)
// Up to 15 the bullets come in pairs: Bullet_None_N is 2N - 2 and its b form is one more, so
// Bullet_None_5 is 8 and Bullet_None_5b is 9. From 16 on there are no pairs. The drone bullets are
// the drone's number plus 16, from drone 3 at 19 to drone 6 at 22.
#define ZX_ENUM_ID_BULLET(X) \
    X(Bullet_None_1, 0) X(Bullet_None_1b, 1) X(Bullet_None_2, 2) X(Bullet_None_2b, 3) \
    X(Bullet_None_3, 4) X(Bullet_None_3b, 5) X(Bullet_None_4, 6) X(Bullet_None_4b, 7) \
    X(Bullet_None_5, 8) X(Bullet_None_5b, 9) X(Bullet_None_6, 10) X(Bullet_None_6b, 11) \
    X(Bullet_None_7, 12) X(Bullet_None_7b, 13) X(Bullet_None_8, 14) X(Bullet_None_8b, 15) \
    X(Bullet_Laser_1, 16) X(Bullet_Laser_2, 17) X(Bullet_Laser_3, 18) X(Drone_3_Bullet, 19) \
    X(Drone_4_Bullet, 20) X(Drone_5_Bullet_laser, 21) X(Drone_6_Bullet, 22)
#define ZX_ENUM_TYPE_ATTACK(X) X(None, 0) X(Laser, 1)
// Normal is 0, so a zeroed value selects it.
#define ZX_ENUM_TYPE_GET_DAMAGE(X) X(Normal, 0) X(Percent, 1) X(Rocket, 2)
// The spelling Dron is also the text stored in the name table, so changing it changes the name
// that lookups go by. The numbers are not those of ShipType, where Ship is 1 and Drone is 2.
#define ZX_ENUM_TYPE_ACTIVE(X) X(Ship, 0) X(Dron, 1) X(Coin, 2) X(Skill, 3)
// The four straight directions come first, then Center at 4, then the two upper diagonals; there
// are no lower diagonals. Opposite directions are neighbours, with Up and Down at 0 and 1, and
// Left and Right at 2 and 3.
#define ZX_ENUM_ID_DIRECT(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(Center, 4) X(LeftUp, 5) X(RightUp, 6)
// The values double as component indexes in x, y, z order.
#define ZX_ENUM_AXIS(X) X(AxisX, 0) X(AxisY, 1) X(AxisZ, 2)
#define ZX_ENUM_TYPE_LOOP(X) X(Clamp, 0) X(PingPong, 1) X(Repeat, 2)
// Hide and Show match false and true when a bool is converted to an integer.
#define ZX_ENUM_VIEW(X) X(Hide, 0) X(Show, 1)

// TutorialFinish stands at 100, after every step, which leaves 5 to 99 free for further steps.
// Counting up from Ingame to TutorialFinish therefore passes through numbers that name no step.
#define ZX_ENUM_ID_TUTORIAL(X) \
    X(Ingame, 0) X(EquipmentDrone, 1) X(EquipmentSkill, 2) X(OpenChest_2, 3) X(OpenChest_3, 4) \
    X(TutorialFinish, 100)
// Three stages of three steps each, in order: the value divided by 3 gives the stage (Sleep,
// Active, Finish) and the remainder gives the step (Pre, the stage itself, After). ActiveAfter is
// 5, so 5 / 3 = 1 is Active and 5 % 3 = 2 is After. A member inserted between them would break
// this pattern as well as the stored numbers.
#define ZX_ENUM_STATUS_NORMAL(X) \
    X(SleepPre, 0) X(Sleep, 1) X(SleepAfter, 2) X(ActivePre, 3) X(Active, 4) X(ActiveAfter, 5) \
    X(FinishPre, 6) X(Finish, 7) X(FinishAfter, 8)
// Rises from the lowest rank to the highest without gaps, so adding 1 gives the next rank until
// General_8 at 15, which has none above it. General_N is 7 + N: General_3 is 10.
#define ZX_ENUM_ID_RANK_ENDLESS(X) \
    X(Rookie, 0) X(Airman, 1) X(Sergeant, 2) X(Lieutenant, 3) X(Captain, 4) X(Major, 5) X(Colonel, 6) \
    X(General, 7) X(General_1, 8) X(General_2, 9) X(General_3, 10) X(General_4, 11) X(General_5, 12) \
    X(General_6, 13) X(General_7, 14) X(General_8, 15)
#define ZX_ENUM_ID_ENDLESS_REWARDS(X) X(Rank, 0) X(Round, 1)
// The sole member is 0, so a zeroed value already names it.
#define ZX_ENUM_ID_BATTLE_PASS(X) X(Campaign, 0)
// A zeroed value means Achievement; there is no member for "neither".
#define ZX_ENUM_MISSION_TYPE(X) X(Achievement, 0) X(DailyMission, 1)
#define ZX_ENUM_REWARD_TYPE(X) X(None, 0) X(Magic, 1)
// One less than PageType for the same names: Home is 0 here and 1 there. Casting Game (1) to
// PageType would give Home.
#define ZX_ENUM_ID_SCENE(X) X(Home, 0) X(Game, 1)
// None takes 0, which pushes Home and Game one above their IDScene numbers.
#define ZX_ENUM_PAGE_TYPE(X) X(None, 0) X(Home, 1) X(Game, 2)
// All is 0, so a zeroed value applies no restriction to one region.
#define ZX_ENUM_REGION(X) X(All, 0) X(USA, 1)

// The counters that missions and achievements track; progress arrives as QuestUpdateValue.
#define ZX_ENUM_QUEST_TYPE(X) \
    X(DefeatSwarmCommander, 0) X(DefeatSpacePirate, 1) X(DefeatMeditalien, 2) X(DefeatDJHeadbang, 3) \
    X(DefeatChickapu, 4) X(DefeatBio_Hexapus, 5) X(DefeatGemini, 6) X(DefeatVenomousPlague, 7) \
    X(DefeatMilleniumArtifact, 8) X(DefeatSpider_Skull, 9) X(DefeatGalagaxia, 10) \
    X(DefeatSentaKlauss, 11) X(OpenLow_GradeContainer, 12) X(OpenHigh_GradeContainer, 13) \
    X(OpenMaster_gradeContainer, 14) X(AircraftCount, 15) X(DroneCount, 16) X(HaveGigaCard, 17) \
    X(ClearBossbattleEasy, 18) X(ClearBossBattleHard, 19) X(ReachEndlessRound, 20) X(Spendcoins, 21) \
    X(UpgradeDrone, 22) X(UpgradeSkill, 23) X(EvolveShip, 24) X(EvolveDrone, 25) X(CheckIn, 26) \
    X(PlayCampaign, 27) X(OpenModuleChest, 28) X(OpenChest1, 29) X(OpenChest2, 30) X(BuyEnergy, 31) \
    X(SpendGems, 32) X(Buying, 33) X(FreeGem, 34) X(UpgradeShip, 35)

// ---- the container ---------------------------------------------------------------------------

#define ZX_ENUM_DECLARE_MEMBER(name, value) name = value,

namespace game {

// Holds the game's enumerations and nothing else; it is never instantiated.
struct EnumDefine {
    // Deleted because the struct serves as a named scope: its members are types, and there is no
    // state for an object to hold.
    EnumDefine() = delete;

    // Items and their kinds.
    enum class IDItem : std::int32_t { ZX_ENUM_ID_ITEM(ZX_ENUM_DECLARE_MEMBER) };
    // The catalogue an item belongs to (one catalogue and one saved list per type). No member is 2 or 9.
    enum class ItemType : std::int32_t { ZX_ENUM_ITEM_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    // Rank (evolution grade) of a ship, drone or skill.
    enum class IDRank : std::int32_t { ZX_ENUM_ID_RANK(ZX_ENUM_DECLARE_MEMBER) };
    // The fixed 32-bit type lets any stored integer be cast without undefined behaviour, but the
    // result may name no member: 7 cast to this type is neither Coin, Gem, Energy nor Crystal.
    // Code that reads such numbers needs a path for unknown values. The same holds for the other
    // enumerations here.
    enum class IDCurrency : std::int32_t { ZX_ENUM_ID_CURRENCY(ZX_ENUM_DECLARE_MEMBER) };
    // A separate type from IDCurrency, and scoped enums do not convert implicitly, so the compiler
    // rejects mixing the two; an explicit cast gets past that check and keeps the wrong number.
    enum class CurrencyType : std::int32_t { ZX_ENUM_CURRENCY_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    // Ship and drone models.
    enum class IDShip : std::int32_t { ZX_ENUM_ID_SHIP(ZX_ENUM_DECLARE_MEMBER) };
    enum class ShipType : std::int32_t { ZX_ENUM_SHIP_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class StarType : std::int32_t { ZX_ENUM_STAR_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class SkillType : std::int32_t { ZX_ENUM_SKILL_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class SkillPropertyType : std::int32_t { ZX_ENUM_SKILL_PROPERTY_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class IDStats : std::int32_t { ZX_ENUM_ID_STATS(ZX_ENUM_DECLARE_MEMBER) };
    enum class BoosterType : std::int32_t { ZX_ENUM_BOOSTER_TYPE(ZX_ENUM_DECLARE_MEMBER) };

    // Battle.
    enum class IDGameType : std::int32_t { ZX_ENUM_ID_GAME_TYPE(ZX_ENUM_DECLARE_MEMBER) };  // Normal = campaign
    enum class IDGameMode : std::int32_t { ZX_ENUM_ID_GAME_MODE(ZX_ENUM_DECLARE_MEMBER) };  // campaign difficulty
    // Normal and Boss also occur in IDGameType, with the same numbers. Being scoped, the two sets
    // neither clash nor compare with each other.
    enum class EnemyType : std::int32_t { ZX_ENUM_ENEMY_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class IDBullet : std::int32_t { ZX_ENUM_ID_BULLET(ZX_ENUM_DECLARE_MEMBER) };
    enum class TypeAttack : std::int32_t { ZX_ENUM_TYPE_ATTACK(ZX_ENUM_DECLARE_MEMBER) };
    enum class TypeGetDamage : std::int32_t { ZX_ENUM_TYPE_GET_DAMAGE(ZX_ENUM_DECLARE_MEMBER) };
    enum class TypeActive : std::int32_t { ZX_ENUM_TYPE_ACTIVE(ZX_ENUM_DECLARE_MEMBER) };
    enum class IDDirect : std::int32_t { ZX_ENUM_ID_DIRECT(ZX_ENUM_DECLARE_MEMBER) };  // slot of a squad member
    enum class Axis : std::int32_t { ZX_ENUM_AXIS(ZX_ENUM_DECLARE_MEMBER) };
    enum class TypeLoop : std::int32_t { ZX_ENUM_TYPE_LOOP(ZX_ENUM_DECLARE_MEMBER) };
    enum class View : std::int32_t { ZX_ENUM_VIEW(ZX_ENUM_DECLARE_MEMBER) };

    // Progress, features and screens.
    enum class IDTutorial : std::int32_t { ZX_ENUM_ID_TUTORIAL(ZX_ENUM_DECLARE_MEMBER) };
    enum class StatusNormal : std::int32_t { ZX_ENUM_STATUS_NORMAL(ZX_ENUM_DECLARE_MEMBER) };  // stage status
    enum class IDRankEndless : std::int32_t { ZX_ENUM_ID_RANK_ENDLESS(ZX_ENUM_DECLARE_MEMBER) };
    enum class IDEndlessRewards : std::int32_t { ZX_ENUM_ID_ENDLESS_REWARDS(ZX_ENUM_DECLARE_MEMBER) };
    enum class IDBattlePass : std::int32_t { ZX_ENUM_ID_BATTLE_PASS(ZX_ENUM_DECLARE_MEMBER) };
    enum class MissionType : std::int32_t { ZX_ENUM_MISSION_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    // None: a fixed amount; Magic: the amount is rolled when the reward is claimed.
    enum class RewardType : std::int32_t { ZX_ENUM_REWARD_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    // Not the scene build indexes: scene loading uses its own Loader/Home/Ingame numbering.
    enum class IDScene : std::int32_t { ZX_ENUM_ID_SCENE(ZX_ENUM_DECLARE_MEMBER) };
    enum class PageType : std::int32_t { ZX_ENUM_PAGE_TYPE(ZX_ENUM_DECLARE_MEMBER) };
    enum class Region : std::int32_t { ZX_ENUM_REGION(ZX_ENUM_DECLARE_MEMBER) };
    // Numbered 0 to 35 without gaps, by position and not by theme: UpgradeShip is 35, far from
    // UpgradeDrone at 22. A new counter goes at the end as 36, since placing it beside its
    // relatives would mean renumbering the ones after it.
    enum class QuestType : std::int32_t { ZX_ENUM_QUEST_TYPE(ZX_ENUM_DECLARE_MEMBER) };
};

// The enumerations every subsystem spells most often, without the container prefix.
using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;
using IDRank = EnumDefine::IDRank;
using IDGameType = EnumDefine::IDGameType;
using IDGameMode = EnumDefine::IDGameMode;
using QuestType = EnumDefine::QuestType;
using IDTutorial = EnumDefine::IDTutorial;

// ---- name tables -----------------------------------------------------------------------------

#define ZX_ENUM_TABLE(Enum, LIST)                                            \
    template <>                                                              \
    struct EnumTable<EnumDefine::Enum> {                                     \
        using E = EnumDefine::Enum;                                          \
        static constexpr std::string_view kTypeName = #Enum;                 \
        static constexpr EnumMember<E> kMembers[] = {LIST(ZX_ENUM_TABLE_ROW)}; \
    };
// Builds one row from a list entry: #name turns the member into text and E::name takes its value
// from the enum, so the number in the list is not read a second time. X(Gem, 1) in the IDItem list
// becomes EnumMember<E>{"Gem", E::Gem}, and the closing comma separates it from the next row. E is
// the alias that ZX_ENUM_TABLE declares, so the macro works only inside that struct.
#define ZX_ENUM_TABLE_ROW(name, value) EnumMember<E>{#name, E::name},

// Rows keep the order of the list. ShopGem_06, ShopGem_07 and ShopGem_08 give three rows with the
// value 355, so each name leads to 355, but 355 cannot tell which of the three was meant, and a
// switch may have a case for just one of them. Each line below must name an enum of EnumDefine
// together with its own list; with another list, a member the enum lacks fails to compile, yet a
// list whose names all exist in the enum would pass and leave rows out.
ZX_ENUM_TABLE(IDItem, ZX_ENUM_ID_ITEM)
ZX_ENUM_TABLE(ItemType, ZX_ENUM_ITEM_TYPE)
ZX_ENUM_TABLE(IDRank, ZX_ENUM_ID_RANK)
ZX_ENUM_TABLE(IDCurrency, ZX_ENUM_ID_CURRENCY)
ZX_ENUM_TABLE(CurrencyType, ZX_ENUM_CURRENCY_TYPE)
ZX_ENUM_TABLE(IDShip, ZX_ENUM_ID_SHIP)
ZX_ENUM_TABLE(ShipType, ZX_ENUM_SHIP_TYPE)
ZX_ENUM_TABLE(StarType, ZX_ENUM_STAR_TYPE)
ZX_ENUM_TABLE(SkillType, ZX_ENUM_SKILL_TYPE)
ZX_ENUM_TABLE(SkillPropertyType, ZX_ENUM_SKILL_PROPERTY_TYPE)
ZX_ENUM_TABLE(IDStats, ZX_ENUM_ID_STATS)
ZX_ENUM_TABLE(BoosterType, ZX_ENUM_BOOSTER_TYPE)
ZX_ENUM_TABLE(IDGameType, ZX_ENUM_ID_GAME_TYPE)
ZX_ENUM_TABLE(IDGameMode, ZX_ENUM_ID_GAME_MODE)
ZX_ENUM_TABLE(EnemyType, ZX_ENUM_ENEMY_TYPE)
ZX_ENUM_TABLE(IDBullet, ZX_ENUM_ID_BULLET)
ZX_ENUM_TABLE(TypeAttack, ZX_ENUM_TYPE_ATTACK)
ZX_ENUM_TABLE(TypeGetDamage, ZX_ENUM_TYPE_GET_DAMAGE)
ZX_ENUM_TABLE(TypeActive, ZX_ENUM_TYPE_ACTIVE)
ZX_ENUM_TABLE(IDDirect, ZX_ENUM_ID_DIRECT)
ZX_ENUM_TABLE(Axis, ZX_ENUM_AXIS)
ZX_ENUM_TABLE(TypeLoop, ZX_ENUM_TYPE_LOOP)
ZX_ENUM_TABLE(View, ZX_ENUM_VIEW)
ZX_ENUM_TABLE(IDTutorial, ZX_ENUM_ID_TUTORIAL)
ZX_ENUM_TABLE(StatusNormal, ZX_ENUM_STATUS_NORMAL)
ZX_ENUM_TABLE(IDRankEndless, ZX_ENUM_ID_RANK_ENDLESS)
ZX_ENUM_TABLE(IDEndlessRewards, ZX_ENUM_ID_ENDLESS_REWARDS)
ZX_ENUM_TABLE(IDBattlePass, ZX_ENUM_ID_BATTLE_PASS)
ZX_ENUM_TABLE(MissionType, ZX_ENUM_MISSION_TYPE)
ZX_ENUM_TABLE(RewardType, ZX_ENUM_REWARD_TYPE)
ZX_ENUM_TABLE(IDScene, ZX_ENUM_ID_SCENE)
ZX_ENUM_TABLE(PageType, ZX_ENUM_PAGE_TYPE)
ZX_ENUM_TABLE(Region, ZX_ENUM_REGION)
ZX_ENUM_TABLE(QuestType, ZX_ENUM_QUEST_TYPE)

#undef ZX_ENUM_TABLE_ROW
#undef ZX_ENUM_TABLE
#undef ZX_ENUM_DECLARE_MEMBER

}  // namespace game
