/*
 * Builds a wave's starting grid and answers questions about it. The counting method sends each
 * listed path cell through the bounds-checked lookup, so a path may name a cell the grid lacks.
 */
#include "game/data/levels/WaveData.h"

namespace game {

WaveData::WaveData() : Enemies(kGridRows, EnemyRowData{std::vector<EnemyWaveData>(kGridColumns)}) {}

const EnemyWaveData* WaveData::EnemyAt(const Cell& cell) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. Bounds come
    // from the vectors' real sizes, since a filled grid need not be 7 x 7.
    if (cell.Row < 0 || static_cast<std::size_t>(cell.Row) >= Enemies.size()) return nullptr;
    const auto& row = Enemies[static_cast<std::size_t>(cell.Row)].Rows;
    if (cell.Coll < 0 || static_cast<std::size_t>(cell.Coll) >= row.size()) return nullptr;
    return &row[static_cast<std::size_t>(cell.Coll)];
}

int WaveData::TotalEnemies() const {
    switch (WaveType) {
        case WaveDefine::WaveType::Enemy: {
            int total = 0;
            // Counts path entries, not distinct cells: an occupied cell listed by two paths adds
            // 2.
            for (const PathInfor& path : Paths)
                for (const Cell& cell : path.Cells)
                    if (const EnemyWaveData* enemy = EnemyAt(cell); enemy != nullptr && enemy->HasEnemy()) ++total;
            return total;
        }
        case WaveDefine::WaveType::Rock: return Rock.GetTotalRock();
        case WaveDefine::WaveType::GiftBox: return GiftBox.NumGiftBox;
        case WaveDefine::WaveType::Boss: return 1;
    }
    return 0;
}

}  // namespace game
