/*
 * Checks the tables a battle is built from, both row by row and against each other, and adds an
 * error to the shared report for each broken rule. ValidateAll runs a Checker, which first loads
 * the item root, modes, paths, bullets and enemies into its fields and then lets each Check method
 * read them. Attack tables are the exception: they are loaded one by one while the ships are
 * checked. A table that could not be loaded is reported at load time, and the checks that need it
 * are skipped, so one missing file does not set off an error on each row that refers to it.
 */
#include "game/data/validate/BattleTablesValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/levels/EnemiesData.h"
#include "game/data/levels/FormationGrid.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/framework/records/ResourceLogger.h"
#include "game/data/levels/ModesPlayData.h"
#include "game/data/levels/PathsData.h"
#include "game/data/attacks/RanksAttackData.h"
#include "game/data/ships/ShipBulletsData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/saves/SmallsData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

namespace {

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using IDStats = EnumDefine::IDStats;
using ItemType = EnumDefine::ItemType;
using WaveType = WaveDefine::WaveType;

// The rank order that evolve rows must follow. CheckEvolves compares row k with entry k, so a
// change of order here changes which tables pass.
constexpr IDRank kRanks[] = {IDRank::D, IDRank::C, IDRank::B, IDRank::A, IDRank::S};

// Collects the error lines the loaders log while it lives (still written to the log).
class LoadErrors : public engine::LogCapture {
public:
    LoadErrors() : engine::LogCapture(false, engine::LogLevel::Error) {}
};

// Holds the loaded tables for one run. The optional fields stay empty when their table is missing,
// and each use of them tests for that first.
class Checker {
public:
    Checker(engine::AssetDatabase& assets, AssetValidator& report) : assets_(assets), report_(report) {}

    // LoadTables has to come first because every check reads the fields it fills. The checks after
    // it only read those fields, so their order decides no more than the order of the error lines.
    void Run() {
        LoadTables();
        CheckModes();
        CheckEnemies();
        CheckPaths();
        CheckBullets();
        CheckLevels();
        CheckBossLeastHp();
        CheckLevelRewards();
        CheckBossBattles();
        CheckShips();
        CheckSkills();
    }

private:
    // Builds each line in the same form of place, finding and rule. The rule says what should
    // hold, not what was found.
    void Fail(const std::string& at, std::string_view what, std::string_view rule) {
        report_.AddError(fmt::format("{}: {} (rule: {})", at, what, rule));
    }

    // Loads one table asset; load errors are reported, a missing asset is one error.
    template <class T>
    std::optional<T> Load(std::string_view path, std::string_view what) {
        const std::string file = std::string(path) + ".json";
        // The capture starts before LoadJson so that parse errors are caught along with the field
        // errors of FillFromJson.
        LoadErrors lines;
        const nlohmann::json* json = assets_.LoadJson(path);
        std::optional<T> table;
        if (json != nullptr) {
            // The table begins with its defaults and is returned even when some fields failed to
            // load. Later checks then run on it too and may report the rows that were left at a
            // default.
            table.emplace();
            engine::FillFromJson(*table, *json, file);
        }
        for (const std::string& line : lines.Lines())
            report_.AddError(fmt::format("{} (rule: the table loads cleanly)", line));
        // Null JSON gets its own line, because a missing asset leaves no table for the later
        // checks to complain about.
        if (json == nullptr)
            report_.AddError(fmt::format("{}: the {} is missing or does not parse (rule: the table exists)", file, what));
        return table;
    }

    void LoadTables() {
        {
            LoadErrors quiet;  // the item catalogue's own rules report its load errors
            root_ = ItemsDatastageBase::Load(assets_);
        }
        // The modes come out of the small tables and not from an asset of their own, so they do
        // not go through Load.
        modes_ = LoadModes();
        paths_ = Load<PathsData>(PathsData::kAssetPath, "path set");
        bullets_ = Load<ShipBulletsData>(ShipBulletsData::kAssetPath, "bullet catalogue");
        enemies_ = Load<EnemiesData>(EnemiesData::kAssetPath, "enemy table");
    }

    bool IsItem(IDItem id) const {
        // None is a member of the enum but no item, so it is refused by name. An id must pass this
        // test and also have a record in the item root.
        if (!EnumNames::IsMember(id) || id == IDItem::None) return false;
        // Error lines logged by the lookup are collected here and dropped, since the caller
        // reports the bad id with its place.
        LoadErrors quiet;
        return root_.GetItemData(id) != nullptr;
    }

    void CheckRewards(const RewardsData& rewards, const std::string& at) {
        for (std::size_t i = 0; i < rewards.datastage.size(); ++i) {
            const RewardData& reward = rewards.datastage[i];
            const std::string where = fmt::format("{} reward {}", at, i);
            if (!IsItem(reward.idItem))
                Fail(where, fmt::format("item {} has no record", EnumNames::Text(reward.idItem)), "ids that exist");
            // Zero is refused along with negative amounts: a reward of 0 would give nothing.
            if (reward.amountMin <= 0) Fail(where, fmt::format("amount {} is not positive", reward.amountMin), "rewards give something");
            // Only Magic rewards roll between two amounts, so amountMax is looked at for them
            // alone. It must lie above amountMin: 10..11 passes, 10..10 fails.
            if (reward.rewardType == EnumDefine::RewardType::Magic && reward.amountMax <= reward.amountMin)
                Fail(where, fmt::format("roll {}..{} is empty", reward.amountMin, reward.amountMax),
                     "a rolled reward has a range");
        }
    }

    void CheckPrice(const PriceData& price, const std::string& at, std::string_view what,
                    const std::vector<IDItem>& allowed) {
        // The item must be on the caller's list and also have a record. It is checked even when
        // the amount is 0, which is itself a valid price.
        bool ok = false;
        for (IDItem id : allowed) ok = ok || price.idItem == id;
        if (!ok || !IsItem(price.idItem))
            Fail(at, fmt::format("{} is paid in {}", what, EnumNames::Text(price.idItem)), "prices in the right item");
        if (price.amount < 0) Fail(at, fmt::format("{} {} is negative", what, price.amount), "prices are not negative");
    }

    // ---- modes --------------------------------------------------------------------------------
    // The one difficulty-mode table is "modesPlay" of the small tables, as the game reads it (the
    // small tables' own rules report their load errors).
    std::optional<ModesPlayData> LoadModes() {
        SmallsData smalls;
        LoadErrors quiet;
        // The mode table is returned by value because the small tables it comes from live only as
        // long as this call.
        if (ResourceLogger::Fill(smalls, assets_, SmallsData::kAssetPath)) return smalls.modesPlay;
        report_.AddError(fmt::format("{}.json: the mode table is missing or does not parse (rule: the table exists)",
                                     SmallsData::kAssetPath));
        return std::nullopt;
    }

    void CheckModes() {
        if (!modes_) return;
        const std::string file = std::string(SmallsData::kAssetPath) + ".json modesPlay";
        // Going through the enum and not the rows lets one count find both a mode without a row
        // (0) and a mode listed twice (2). Each matching row still has its name, energy and icon
        // checked.
        for (const auto& member : EnumNames::Members<EnumDefine::IDGameMode>()) {
            const std::string at = fmt::format("{} mode {}", file, member.name);
            int count = 0;
            for (const ModePlayData& row : modes_->datastage) {
                if (row.idMode != member.value) continue;
                ++count;
                // The match state and the analytics events carry the name: "EASY", "MEDIUM", "HARD".
                std::string upper(member.name);
                // std::toupper is undefined for negative values, which a plain char can hold, so
                // the character passes through unsigned char first.
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (row.name != upper)
                    Fail(at, fmt::format("named \"{}\"", row.name), fmt::format("the mode is named \"{}\"", upper));
                if (row.enegyRequire <= 0) Fail(at, fmt::format("energy {} is not positive", row.enegyRequire), "a battle costs energy");
                // An empty icon is accepted here; only a name that resolves to no sprite is an
                // error.
                if (!row.icon.empty() && !assets_.ResolveSprite(row.icon))
                    Fail(at, fmt::format("icon \"{}\" has no sprite", row.icon), "every icon names a sprite");
            }
            if (count != 1) Fail(at, fmt::format("{} rows", count), "one row per mode");
        }
    }

    // ---- enemies ------------------------------------------------------------------------------
    void CheckEnemies() {
        if (!enemies_) return;
        const std::string file = std::string(EnemiesData::kAssetPath) + ".json";
        // One set of row rules serves the three lists, which differ only in the enemy types they
        // may hold. The row number and the name both go into the place, so a row without a name
        // can still be found.
        auto rows = [&](const std::vector<EnemyData>& list, std::string_view name,
                        std::initializer_list<EnumDefine::EnemyType> types) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const EnemyData& row = list[i];
                const std::string at = fmt::format("{} {}[{}] ({})", file, name, i, row.EnemyName);
                bool typeOk = false;
                for (auto t : types) typeOk = typeOk || row.enemyType == t;
                if (!typeOk) Fail(at, fmt::format("enemyType {} does not belong in {}", EnumNames::Text(row.enemyType), name), "rows in the list of their kind");
                if (row.EnemyName.empty()) Fail(at, "no EnemyName", "every enemy has a name");
                // Both HP values must be above zero, while the damages below may be zero, for a
                // body that does no harm on contact or by bullets.
                if (row.MinHp <= 0.0f || row.Hp <= 0.0f) Fail(at, "Hp or MinHp is not positive", "bodies have HP");
                if (row.BodyDam < 0.0f || row.BulletDam < 0.0f) Fail(at, "a damage is negative", "damages are not negative");
            }
        };
        using ET = EnumDefine::EnemyType;
        // Bosses share this list with normal enemies because waves and boss battles refer to
        // enemies by their position in Datas. Moving a row therefore changes what those numbers
        // mean.
        rows(enemies_->Datas, "Datas", {ET::Normal, ET::MiniBoss, ET::Boss});
        rows(enemies_->Rocks, "Rocks", {ET::Rock});
        rows(enemies_->Gifts, "Gifts", {ET::Gift});
        // Rock waves count small, normal and big rocks, so the list needs at least three rows.
        // More than three are accepted.
        if (enemies_->Rocks.size() < 3) Fail(file + " Rocks", fmt::format("{} rows", enemies_->Rocks.size()), "a row per rock size");
        if (enemies_->Gifts.empty()) Fail(file + " Gifts", "no row", "a row for the gift box");
    }

    // ---- path set -----------------------------------------------------------------------------
    void CheckPaths() {
        if (!paths_) return;
        const std::string file = std::string(PathsData::kAssetPath) + ".json";
        if (paths_->Paths.empty()) Fail(file, "no path", "the path set has paths");
        // A path with one point has nowhere to lead, so two points are the least; their positions
        // are not compared.
        for (std::size_t i = 0; i < paths_->Paths.size(); ++i)
            if (paths_->Paths[i].Positions.size() < 2)
                Fail(fmt::format("{} Paths[{}]", file, i), "fewer than two points", "a path has a start and an end");
    }

    // ---- bullets ------------------------------------------------------------------------------
    void CheckBullets() {
        if (!bullets_) return;
        const std::string file = std::string(ShipBulletsData::kAssetPath) + ".json";
        // Bullet sprites are checked once the bullet art is in the assets.
        const auto artFolder = assets_.FileFor("Sprites/Bullets");
        // Without the art folder every sprite lookup would fail, so the existence test is switched
        // off as a whole. An empty sprite name is still an error.
        const bool hasArt = artFolder && std::filesystem::is_directory(*artFolder);
        std::map<EnumDefine::IDBullet, std::size_t> seen;
        for (std::size_t i = 0; i < bullets_->bullets.size(); ++i) {
            const ShipBulletData& row = bullets_->bullets[i];
            const std::string at = fmt::format("{} bullets[{}] ({})", file, i, EnumNames::Text(row.idBullet));
            if (!EnumNames::IsMember(row.idBullet)) Fail(at, "not a bullet kind", "ids that exist");
            // try_emplace keeps the first position of a kind, so a third copy is also reported
            // against the first one and not against the second.
            if (auto [it, added] = seen.try_emplace(row.idBullet, i); !added)
                Fail(at, fmt::format("already listed at bullets[{}]", it->second), "one entry per bullet kind");
            if (row.bulletPrefab.empty()) Fail(at, "no bulletPrefab", "a bullet names its template");
            if (row.sprite.empty()) Fail(at, "no sprite", "a bullet names its sprite");
            else if (hasArt && !assets_.ResolveSprite(row.sprite))
                Fail(at, fmt::format("sprite \"{}\" does not exist", row.sprite), "every bullet sprite exists");
        }
        // The other half of the rule: the loop above finds bad and repeated rows, and this one
        // finds the kinds that no row covers.
        for (const auto& member : EnumNames::Members<EnumDefine::IDBullet>())
            if (!seen.contains(member.value)) Fail(file, fmt::format("{} has no entry", member.name), "every bullet kind has an entry");
    }

    // ---- levels -------------------------------------------------------------------------------
    void CheckWave(const WaveData& wave, const std::string& at) {
        // -1 stands for a table that did not load and turns the range tests off. A loaded but
        // empty table gives 0, and then every index is out of range.
        const int pathCount = paths_ ? static_cast<int>(paths_->Paths.size()) : -1;
        const int enemyRows = enemies_ ? static_cast<int>(enemies_->Datas.size()) : -1;
        switch (wave.WaveType) {
            case WaveType::Enemy: {
                if (wave.Enemies.size() != WaveData::kGridRows)
                    Fail(at, fmt::format("the grid has {} rows", wave.Enemies.size()), "grids of 7 rows of 7 cells");
                // Each row that is present is measured, even when the number of rows is wrong, so
                // a short grid reports its narrow rows too.
                for (std::size_t r = 0; r < wave.Enemies.size(); ++r)
                    if (wave.Enemies[r].Rows.size() != WaveData::kGridColumns)
                        Fail(at, fmt::format("grid row {} has {} cells", r, wave.Enemies[r].Rows.size()), "grids of 7 rows of 7 cells");
                if (wave.Paths.empty()) Fail(at, "no path", "a formation wave has paths");
                // Shared by the paths of the wave, so a cell named by two different paths is
                // caught as well as one named twice by the same path.
                std::set<std::pair<int, int>> served;
                for (std::size_t p = 0; p < wave.Paths.size(); ++p) {
                    const PathInfor& path = wave.Paths[p];
                    const std::string pathAt = fmt::format("{} path {}", at, p);
                    // Indexes count from 0: with 12 paths, 0 to 11 pass and 12 fails.
                    if (pathCount >= 0 && (path.Index < 0 || path.Index >= pathCount))
                        Fail(pathAt, fmt::format("Index {} is outside the {} paths", path.Index, pathCount),
                             "path indexes inside the path set");
                    if (path.MoveSpeed <= 0.0f) Fail(pathAt, "MoveSpeed is not positive", "enemies move");
                    if (path.Distance < 0.0f || path.DelayTime < 0.0f) Fail(pathAt, "a negative wait", "waits are not negative");
                    if (path.Cells.empty()) Fail(pathAt, "no cell", "a path serves cells");
                    for (std::size_t c = 0; c < path.Cells.size(); ++c) {
                        const Cell& cell = path.Cells[c];
                        const std::string cellAt = fmt::format("{} cell {} (row {}, coll {})", pathAt, c, cell.Row, cell.Coll);
                        // A cell outside the grid ends here, before it is entered in the served
                        // set or used to look up an enemy.
                        if (cell.Row < 0 || cell.Row >= WaveData::kGridRows || cell.Coll < 0 ||
                            cell.Coll >= WaveData::kGridColumns) {
                            Fail(cellAt, "outside the grid", "cells inside the 7 x 7 grid");
                            continue;
                        }
                        // A repeated cell is reported but not skipped, so the enemy in it is still
                        // checked.
                        if (!served.insert({cell.Row, cell.Coll}).second)
                            Fail(cellAt, "already served by a path of this wave", "a cell is served once");
                        const EnemyWaveData* enemy = wave.EnemyAt(cell);
                        if (enemy == nullptr) continue;  // reported as a short grid
                        if (!enemy->HasEnemy()) {
                            Fail(cellAt, "the cell holds no enemy", "no empty cells in path lists");
                            continue;
                        }
                        // The range test must stay ahead of the boss test, which indexes Datas
                        // with this id. Formation cells take normal enemies and mini bosses;
                        // bosses have waves of their own.
                        if (enemyRows >= 0 && (enemy->EnemyId < 0 || enemy->EnemyId >= enemyRows))
                            Fail(cellAt, fmt::format("enemy {} has no row in the enemy table", enemy->EnemyId), "enemy numbers that exist");
                        else if (enemies_ && enemies_->Datas[static_cast<std::size_t>(enemy->EnemyId)].enemyType == EnumDefine::EnemyType::Boss)
                            Fail(cellAt, fmt::format("enemy {} is a boss", enemy->EnemyId), "formation cells hold enemies");
                        if (enemy->HP <= 0.0f) Fail(cellAt, "HP is not positive", "bodies have HP");
                    }
                }
                if (wave.NumEnemyAttack < 0) Fail(at, "NumEnemyAttack is negative", "counts are not negative");
                break;
            }
            // A single count may be zero; the test after the switch asks for at least one body in
            // the whole wave.
            case WaveType::Rock:
                if (wave.Rock.NumSmall < 0 || wave.Rock.NumNormal < 0 || wave.Rock.NumBig < 0)
                    Fail(at, "a rock count is negative", "counts are not negative");
                if (wave.Rock.Duration <= 0.0f) Fail(at, "Duration is not positive", "a shower takes time");
                if (wave.Rock.Speed <= 0.0f) Fail(at, "Speed is not positive", "rocks move");
                break;
            case WaveType::GiftBox:
                if (wave.GiftBox.Duration <= 0.0f) Fail(at, "Duration is not positive", "a shower takes time");
                if (wave.Hp <= 0.0f) Fail(at, "Hp is not positive", "bodies have HP");
                break;
            case WaveType::Boss:
                // Boss numbers start at 1, so 0, the likely result of a forgotten field, is
                // refused. No upper bound is tested here.
                if (wave.Boss.BossIndex < 1) Fail(at, fmt::format("BossIndex {}", wave.Boss.BossIndex), "boss numbers from 1");
                if (wave.Hp <= 0.0f) Fail(at, "Hp is not positive", "bodies have HP");
                break;
            // An unknown kind returns at once, because the count of bodies below has no meaning
            // without a known kind.
            default:
                Fail(at, fmt::format("WaveType {} is not a wave kind", static_cast<int>(wave.WaveType)), "ids that exist");
                return;
        }
        // Reached by every known wave kind. A wave with nobody in it would have nothing to defeat.
        if (wave.TotalEnemies() < 1) Fail(at, "nothing to defeat", "every wave holds a body");
    }

    void CheckLevels() {
        const LevelDatastageBase& table = root_.levelData;
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json levelData";
        std::set<int> ids;
        for (std::size_t i = 0; i < table.datastage.size(); ++i) {
            const LevelData& level = table.datastage[i];
            const std::string at = fmt::format("{} id {}", file, level.id);
            // The id must equal the position, because the endless check further down uses level
            // ids as positions in this list. A gap shows up on every row after it: ids 0, 1, 3, 4
            // are reported at positions 2 and 3.
            if (level.id != static_cast<int>(i))
                Fail(fmt::format("{} datastage[{}]", file, i), fmt::format("id {} where {} belongs", level.id, i),
                     "level ids run 0, 1, 2, ... in order");
            // Two equal ids also break the order rule, but this line says directly that the id is
            // taken, which matters since lookups by id expect one match.
            if (!ids.insert(level.id).second) Fail(at, "a second level with this id", "one level per id");
            if (level.Waves.empty()) Fail(at, "no wave", "a level has waves");
            for (std::size_t w = 0; w < level.Waves.size(); ++w) CheckWave(level.Waves[w], fmt::format("{} wave {}", at, w));
        }
        // The endless opening draws five formation or rock waves from levels 0 to 2.
        int opening = 0;
        // The waves are counted over the three levels together, so 1 + 2 + 2 is enough. A missing
        // level is an error of its own and adds nothing to the count.
        for (int id = 0; id <= 2; ++id) {
            const LevelData* level = FindEntry(table.datastage, id);
            if (level == nullptr) {
                Fail(file, fmt::format("no level {}", id), "the tutorial and the first two campaign levels exist");
                continue;
            }
            for (const WaveData& wave : level->Waves)
                if (wave.WaveType == WaveType::Enemy || wave.WaveType == WaveType::Rock) ++opening;
        }
        if (opening < 5)
            Fail(file, fmt::format("levels 0 to 2 hold {} formation or rock waves", opening),
                 "the endless opening draws from at least five waves");
        // Each endless rank's two later passes draw from levels 6r + 3 to 6r + 8; one of them holds a
        // boss, which closes the rank's blocks.
        const int ranks = static_cast<int>(root_.endlessRankDatastage.datastage.size());
        // The number of rows bounds the range below, so indexing by level stays inside the list
        // even when the ids were found out of order.
        const int levels = static_cast<int>(table.datastage.size());
        for (int r = 0; r < ranks; ++r) {
            // Rank 0 covers levels 3 to 8 and rank 1 covers 9 to 14. With 12 levels the last is
            // 11, so rank 1 is cut to 9 to 11, and rank 2, which would start at 15, ends the loop.
            // Breaking is enough because the first level only grows with the rank.
            const int first = 6 * r + 3;
            const int last = std::min(6 * r + 8, levels - 1);
            if (first > last) break;  // the rank draws from random levels
            bool boss = false;
            // One boss wave anywhere in the range satisfies the rule, and the search stops after
            // the level that holds it.
            for (int id = first; id <= last && !boss; ++id)
                for (const WaveData& wave : table.datastage[static_cast<std::size_t>(id)].Waves)
                    boss = boss || wave.WaveType == WaveType::Boss;
            if (!boss)
                Fail(fmt::format("{} levels {} to {}", file, first, last),
                     fmt::format("no boss wave for endless rank {}", r), "every endless rank's pass levels hold a boss");
        }
    }

    // A boss's least HP (MinHp) lies below the HP every boss wave gives it at Easy: otherwise the
    // least HP would lift an Easy battle to the level of a harder one.
    void CheckBossLeastHp() {
        if (!enemies_) return;
        // Points into root_, which does not change during the checks, so the pointer stays valid
        // to the end of the method.
        const WaveData* weakest = nullptr;
        std::string weakestAt;
        for (const LevelData& level : root_.levelData.datastage)
            for (std::size_t w = 0; w < level.Waves.size(); ++w) {
                const WaveData& wave = level.Waves[w];
                // Keeps the boss wave with the lowest Hp over all levels; on a tie the first one
                // found stays. Boss waves of 5000, 3000 and 8000 leave 3000 as the bound.
                if (wave.WaveType != WaveType::Boss || (weakest != nullptr && wave.Hp >= weakest->Hp)) continue;
                weakest = &wave;
                weakestAt = fmt::format("level {} wave {}", level.id, w);
            }
        // Without a boss wave there is nothing to compare the boss rows with.
        if (weakest == nullptr) return;
        const std::string file = std::string(EnemiesData::kAssetPath) + ".json Datas";
        for (std::size_t i = 0; i < enemies_->Datas.size(); ++i) {
            const EnemyData& row = enemies_->Datas[i];
            // Each boss row is held to the one lowest wave, whichever boss that wave brings. With
            // a bound of 3000, a MinHp of 2999 passes and 3000 fails.
            if (row.enemyType != EnumDefine::EnemyType::Boss || row.MinHp < weakest->Hp) continue;
            Fail(fmt::format("{}[{}] ({})", file, i, row.EnemyName),
                 fmt::format("MinHp {} is not below the Easy HP {} of {}", row.MinHp, weakest->Hp, weakestAt),
                 "a boss's least HP is below its Easy HP");
        }
    }

    void CheckLevelRewards() {
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json levelsRewardsData";
        const auto& table = root_.levelsRewardsData.datastage;
        // Levels and reward rows are compared in both directions: here each level must have a row
        // with all modes, and the last loop finds rows whose level does not exist.
        for (const LevelData& level : root_.levelData.datastage) {
            const LevelRewardsDataBase* rewards = FindEntry(table, level.id);
            const std::string at = fmt::format("{} id {}", file, level.id);
            if (rewards == nullptr) {
                Fail(at, "no row", "every level has rewards");
                continue;
            }
            for (const auto& mode : EnumNames::Members<EnumDefine::IDGameMode>()) {
                // FindEntry looks the row up by its mode, so the order of the mode rows is free.
                const ModeRewardsDataBase* row = FindEntry(rewards->datastage, mode.value);
                if (row == nullptr) Fail(at, fmt::format("no {} row", mode.name), "rewards for every mode");
                else CheckRewards(row->rewardsData, fmt::format("{} {}", at, mode.name));
            }
        }
        for (const LevelRewardsDataBase& row : table)
            if (FindEntry(root_.levelData.datastage, row.id) == nullptr)
                Fail(fmt::format("{} id {}", file, row.id), "no level has this id", "ids that exist");
    }

    void CheckBossBattles() {
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json dataBossBattles";
        const auto& rows = root_.dataBossBattles.lstDataBoss;
        if (rows.empty()) Fail(file, "no boss battle", "the boss-battle list is not empty");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const BossBattleBase& row = rows[i];
            const std::string at = fmt::format("{} lstDataBoss[{}] (id {})", file, i, row.id);
            // Each id is compared with the one before it, and an equal id fails too, so passing
            // this test also means that no id occurs twice.
            if (i > 0 && row.id <= rows[i - 1].id) Fail(at, "the id does not rise", "sorted by rising id");
            // levelInGame counts campaign levels from 0, while level id 0 is the tutorial, so 4
            // means level id 5. The sign is tested separately because -1 would otherwise find the
            // tutorial.
            if (FindEntry(root_.levelData.datastage, row.levelInGame + 1) == nullptr || row.levelInGame < 0)
                Fail(at, fmt::format("levelInGame {} has no campaign level", row.levelInGame), "ids that exist");
            else if (const LevelData* level = FindEntry(root_.levelData.datastage, row.levelInGame + 1);
                     level->Waves.empty() || level->Waves.back().WaveType != WaveType::Boss)
                Fail(at, fmt::format("level {} does not end in a boss wave", row.levelInGame + 1),
                     "a boss battle's level ends in its boss");
            if (enemies_) {
                // indexData is a position in the Datas list counted from 0. The range test comes
                // first because the boss test reads the row at that position.
                if (row.indexData < 0 || static_cast<std::size_t>(row.indexData) >= enemies_->Datas.size())
                    Fail(at, fmt::format("indexData {} has no enemy row", row.indexData), "ids that exist");
                else if (enemies_->Datas[static_cast<std::size_t>(row.indexData)].enemyType != EnumDefine::EnemyType::Boss)
                    Fail(at, fmt::format("indexData {} is not a boss", row.indexData), "a boss battle names a boss");
            }
            CheckRewards(row.rewards, at);
        }
    }

    // ---- ships, drones and their attacks ------------------------------------------------------
    template <class TEvolve>
    void CheckEvolves(const std::vector<TEvolve>& evolves, std::size_t levelRows, const std::string& at,
                      const std::vector<IDItem>& debris) {
        // Serves ships and skills alike, as both evolve rows carry a rank, an increaseLevel and
        // two prices. The loop runs over the ranks, so a short list is reported for each rank it
        // lacks.
        for (std::size_t k = 0; k < std::size(kRanks); ++k) {
            const std::string rowAt = fmt::format("{} evolve {}", at, EnumNames::Text(kRanks[k]));
            // Rows are matched by position, so one gap shifts the rest. For D, B, A, S the row for
            // C is missing, and C, B, A and S are all reported.
            if (k >= evolves.size() || evolves[k].rank != kRanks[k]) {
                Fail(rowAt, "missing or out of order", "one evolve row per rank, D to S");
                continue;
            }
            const TEvolve& row = evolves[k];
            if (row.increaseLevel < 0) Fail(rowAt, "increaseLevel is negative", "ranks add levels");
            CheckPrice(row.gemPrice, rowAt, "the gem price", {IDItem::Gem});
            CheckPrice(row.debrisPrice, rowAt, "the debris price", debris);
        }
        if (evolves.size() > std::size(kRanks)) Fail(at, "more evolve rows than ranks", "one evolve row per rank, D to S");
        // The increases of all ranks add up to the highest level an item can reach at S. Five
        // ranks of 10 need at least 50 level rows. The sum is kept in a long long so that large
        // int values do not overflow it.
        long long cap = 0;
        for (const TEvolve& row : evolves) cap += row.increaseLevel;
        if (cap > static_cast<long long>(levelRows))
            Fail(at, fmt::format("the S cap {} passes the {} level rows", cap, levelRows), "caps within the level rows");
    }

    void CheckAttackTable(const ShipDataBase& ship, const std::string& shipAt) {
        const std::string path = RanksAttackData::AssetPath(ship.id);
        const std::string file = path + ".json";
        // Loads the table for this one item; a missing file is reported inside Load, and the
        // return below then only skips the content checks.
        std::optional<RanksAttackData> table = Load<RanksAttackData>(path, fmt::format("attack table of {}", shipAt));
        if (!table) return;
        if (table->shipType != ship.shipType) Fail(file, "shipType differs from the item's", "the table fits its item");
        // The levels the battle reaches follow the item's kind, as its id names it.
        const bool isShip = EnumNames::Text(ship.id).starts_with("Ship_");
        for (IDRank rank : kRanks) {
            const std::string rankAt = fmt::format("{} rank {}", file, EnumNames::Text(rank));
            int count = 0;
            // The rows are counted before one is picked, because a missing or doubled rank leaves
            // no single row to check. The order of the rank rows does not matter here.
            for (const RankAttackData& row : table->ranks) count += row.rank == rank ? 1 : 0;
            if (count != 1) {
                Fail(rankAt, fmt::format("{} rows", count), "one row per rank, D to S");
                continue;
            }
            const RankAttackData* row = nullptr;
            // The count above was exactly 1, so this finds the one row and the pointer is never
            // null afterwards.
            for (const RankAttackData& r : table->ranks)
                if (r.rank == rank) row = &r;
            if (row->timeSuper <= 0.0f) Fail(rankAt, "timeSuper is not positive", "the super effect lasts");
            std::vector<int> needed;
            if (isShip) {
                // A ship needs each level from 0 up to its rank's number plus 5, and the super
                // level as well. A rank numbered 2 would need levels 0 to 7 and kSuperLevel.
                // Raising this bound asks for more rows in every ship's table.
                for (int level = 0; level <= static_cast<int>(rank) + 5; ++level) needed.push_back(level);
                needed.push_back(RanksAttackData::kSuperLevel);
            } else {
                // An item that is no ship, such as a drone, fires at level 0 alone.
                needed.push_back(0);
            }
            for (int level : needed) {
                bool found = false;
                for (const LevelAttackData& l : row->levels) found = found || l.level == level;
                if (!found) Fail(rankAt, fmt::format("no level {}", level), "every attack level the battle reaches");
            }
            // Covers each level row in the table, also those beyond the needed levels, so a spare
            // row has to be valid too.
            for (const LevelAttackData& level : row->levels) {
                const std::string levelAt = fmt::format("{} level {}", rankAt, level.level);
                if (level.attacks.empty()) Fail(levelAt, "no pattern", "every level fires");
                for (std::size_t a = 0; a < level.attacks.size(); ++a) {
                    const TypeAttackData& attack = level.attacks[a];
                    const std::string attackAt = fmt::format("{} attack {}", levelAt, a);
                    if (!EnumNames::IsMember(attack.typeAttack)) Fail(attackAt, "typeAttack is not a kind", "ids that exist");
                    // Rate, damage scale and speed must all be above zero, whereas the delay of a
                    // single shot may be zero, which means it has no wait.
                    if (attack.rateAttack <= 0.0f) Fail(attackAt, "rateAttack is not positive", "volleys take time");
                    if (attack.scaleDamage <= 0.0f) Fail(attackAt, "scaleDamage is not positive", "bullets hurt");
                    if (attack.speedBullet <= 0.0f) Fail(attackAt, "speedBullet is not positive", "bullets move");
                    if (attack.dataAttack.empty()) Fail(attackAt, "no shot", "every pattern fires a shot");
                    for (std::size_t s = 0; s < attack.dataAttack.size(); ++s) {
                        const AttackData& shot = attack.dataAttack[s];
                        const std::string shotAt = fmt::format("{} shot {}", attackAt, s);
                        // The enum test comes first so that an unknown number is printed as a
                        // number. The catalogue is asked only when it loaded; otherwise each shot
                        // would repeat the one missing file.
                        if (!EnumNames::IsMember(shot.idBullet))
                            Fail(shotAt, fmt::format("bullet {} is not a kind", static_cast<int>(shot.idBullet)), "ids that exist");
                        else if (bullets_ && FindEntry(bullets_->bullets, shot.idBullet) == nullptr)
                            Fail(shotAt, fmt::format("{} is not in the bullet catalogue", EnumNames::Text(shot.idBullet)),
                                 "bullets that exist");
                        if (shot.timeDelay < 0.0f) Fail(shotAt, "timeDelay is negative", "waits are not negative");
                    }
                }
            }
        }
    }

    void CheckShips() {
        const ItemDatastageBase* catalogue = nullptr;
        // Picks the catalogue by its item type, not by its place in the root.
        for (const auto& c : root_.itemDatastageBase)
            if (c->itemType == ItemType::Ship) catalogue = c.get();
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json";
        if (catalogue == nullptr) return;  // the catalogue's own rules report the missing rows
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            // Rows of another class are passed over, as they have no levels, evolves or attack
            // table to read.
            const auto* ship = dynamic_cast<const ShipDataBase*>(&catalogue->At(i));
            if (ship == nullptr) continue;
            const std::string name = EnumNames::Text(ship->id);
            const std::string at = fmt::format("{} ships row {} ({})", file, i, name);
            // Ships and drones share this catalogue, and the start of the id tells them apart. The
            // stored shipType must agree with it.
            const bool drone = name.starts_with("Drone_");
            if (ship->shipType != (drone ? EnumDefine::ShipType::Drone : EnumDefine::ShipType::Ship))
                Fail(at, fmt::format("shipType {} does not fit the id", EnumNames::Text(ship->shipType)), "the kind fits the id");
            if (ship->Levels.empty()) Fail(at, "no level row", "an item has levels");
            for (std::size_t l = 0; l < ship->Levels.size(); ++l) {
                const ShipLevelData& row = ship->Levels[l];
                const std::string rowAt = fmt::format("{} level {}", at, l);
                // Each stat must occur exactly once in a level row. This also gives the power
                // comparison below a single entry to read.
                for (const auto& stat : EnumNames::Members<IDStats>()) {
                    int count = 0;
                    for (const StatsDefine& s : row.statses.datastage) count += s.id == stat.value ? 1 : 0;
                    if (count != 1) Fail(rowAt, fmt::format("{} entries of {}", count, stat.name), "a level row holds each stat once");
                }
                CheckPrice(row.coinPrice, rowAt, "the upgrade price", {IDItem::Coin});
                // Prices are compared from row 2 on, so row 1 may cost less than row 0. Prices of
                // 500, 100, 100 and 200 pass, as equal prices are allowed. Power is compared from
                // row 1 on, and it too may stay level but not drop.
                if (l > 1 && row.coinPrice.amount < ship->Levels[l - 1].coinPrice.amount)
                    Fail(rowAt, "costs less than the level before", "upgrade prices rise");
                if (l > 0 && row.statses.GetValue(IDStats::Power) < ship->Levels[l - 1].statses.GetValue(IDStats::Power))
                    Fail(rowAt, "has less power than the level before", "power rises");
            }
            // The item's own debris: Ship_Debris_0N for Ship_0N, Drone_Debris_0N for Drone_0N.
            const IDItem ownDebris = static_cast<IDItem>(static_cast<int>(ship->id) + 50);
            // The allowed list holds a single id, so an evolve paid in the debris of another ship
            // is an error. The pairing rests on debris ids lying 50 above their item: an item
            // numbered 101 would take 151. New ids have to keep that distance.
            CheckEvolves(ship->EvolveDatas, ship->Levels.size(), at, {ownDebris});
            CheckAttackTable(*ship, at);
        }
    }

    void CheckSkills() {
        const ItemDatastageBase* catalogue = nullptr;
        for (const auto& c : root_.itemDatastageBase)
            if (c->itemType == ItemType::Skill) catalogue = c.get();
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json";
        if (catalogue == nullptr) return;
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            // Only skill rows have the levels and evolves read below, so a row of another class is
            // passed over.
            const auto* skill = dynamic_cast<const SkillDataBase*>(&catalogue->At(i));
            if (skill == nullptr) continue;
            const std::string name = EnumNames::Text(skill->id);
            const std::string at = fmt::format("{} skills row {} ({})", file, i, name);
            const bool talent = name.starts_with("Skill_Talent_");
            // The prefix of the id decides between talent and active skill, and the same flag
            // decides below whether times are required.
            if (skill->typeSkill != (talent ? EnumDefine::SkillType::Talent : EnumDefine::SkillType::Active))
                Fail(at, fmt::format("typeSkill {} does not fit the id", EnumNames::Text(skill->typeSkill)), "the kind fits the id");
            if (skill->levelsData.empty()) Fail(at, "no level row", "an item has levels");
            for (std::size_t l = 0; l < skill->levelsData.size(); ++l) {
                const SkillLevelData& row = skill->levelsData[l];
                const std::string rowAt = fmt::format("{} level {}", at, l);
                // The stored level must equal the row's position, counted from 0, so a row put in
                // or removed in the middle is noticed on each row after it that was not
                // renumbered.
                if (row.level != static_cast<int>(l)) Fail(rowAt, fmt::format("level {}", row.level), "level rows numbered in order");
                if (row.coin < 0) Fail(rowAt, "the coin price is negative", "prices are not negative");
                // As with ships, the first comparison is between rows 2 and 1, and equal prices
                // pass.
                if (l > 1 && row.coin < skill->levelsData[l - 1].coin) Fail(rowAt, "costs less than the level before", "upgrade prices rise");
                if (row.lstPropertySkill.empty()) Fail(rowAt, "no property", "every level has its values");
                // Talents are exempt from both times; an active skill needs a duration and a
                // cool-down above zero.
                if (!talent && (row.timeDuration <= 0.0f || row.timeCountdown <= 0.0f))
                    Fail(rowAt, "no duration or cool-down", "an active skill lasts and recharges");
            }
            // A skill evolves with skill debris or its golden wildcard.
            std::vector<IDItem> debris{skill->IdItemSupport()};
            // Each item of the Skill_Debris catalogues is accepted, not one particular debris per
            // skill as with ships. The list is built anew for each skill because its first entry
            // is that skill's own support item.
            for (const auto& c : root_.itemDatastageBase)
                if (c->itemType == ItemType::Skill_Debris)
                    for (std::size_t d = 0; d < c->Count(); ++d) debris.push_back(c->At(d).id);
            CheckEvolves(skill->evolvesData, skill->levelsData.size(), at, debris);
        }
    }

    // The database and the report are references owned by the caller and have to outlive the
    // Checker.
    engine::AssetDatabase& assets_;
    AssetValidator& report_;
    // The levels, rewards, boss battles, ships and skills are all read from this root. It is not
    // optional like the tables below, so the checks can read it without a test; an empty one
    // simply has no rows.
    ItemsDatastageBase root_;
    std::optional<ModesPlayData> modes_;
    std::optional<PathsData> paths_;
    std::optional<ShipBulletsData> bullets_;
    std::optional<EnemiesData> enemies_;
};

}  // namespace

bool BattleTablesValidator::ValidateAll() {
    // The report is shared with the other validators and may already hold errors, so success means
    // that the count did not grow, not that the list is empty.
    const std::size_t before = report_.Errors().size();
    // A new Checker is made for each call, so no table is carried over from an earlier run.
    Checker(assets_, report_).Run();
    return report_.Errors().size() == before;
}

}  // namespace game
