/*
 * Answers the hostile side's questions about the player with fixed values and ignores what it
 * reports back, so waves, drops, notices and camera shakes change nothing here. The values come
 * from the constructor or are constants, so each call gives the same answer throughout a run.
 */
#pragma once
// The player's side reduced to a ship standing at the bottom of the view, for benchmarks that
// run the hostile side alone.
#include "game/data/core/IBattleSide.h"

namespace zxbench {

// The boss benchmark registers one as the world's IBattleSide service and removes it before the
// local object goes out of scope.
class StillSquad final : public game::IBattleSide {
public:
    // The defaults describe a view 10.8 by 19.2 units; centred on the origin its bottom edge is y
    // = -9.6, so the ship stands 2.6 units above it.
    explicit StillSquad(engine::Vec2 viewHalf = {5.4f, 9.6f}, int level = 0, float shipY = -7.0f)
        : viewHalf_(viewHalf), level_(level), shipY_(shipY) {}
    game::EnumDefine::IDGameType GameType() const override { return game::EnumDefine::IDGameType::Normal; }
    game::EnumDefine::IDGameMode GameMode() const override { return game::EnumDefine::IDGameMode::Easy; }
    int LevelSelected() const override { return level_; }
    game::EnumDefine::IDTutorial TutorialDue() const override { return game::EnumDefine::IDTutorial::TutorialFinish; }
    void UpdataCurWave(int) override {}
    void AbortBattle(std::string_view) override {}
    game::StructDefine::ShipPossition GetShipPossition() const override {
        return {game::EnumDefine::View::Show, {0.0f, shipY_, 0.0f}};
    }
    // An engaged optional holding a default ShipRank, never nullopt, so a caller testing for a
    // ship finds one.
    std::optional<ShipRank> LiveShip() const override { return ShipRank{}; }
    void SetShipFinish() override {}
    void OnFinish() override {}
    engine::Vec2 ViewHalfSize() const override { return viewHalf_; }
    void ShakeCamera(float) override {}
    void ShowNotifyWave(std::string_view) override {}
    void ShowNotifyWarning() override {}
    float ShowNotifyEndWave() override { return 0.0f; }
    int DropItemCount() const override { return 0; }
    void SpawnDropItem(int, engine::Vec3, int, bool) override {}
    void SpawnCoin(std::string_view, engine::Vec3) override {}

private:
    engine::Vec2 viewHalf_;
    int level_;
    float shipY_;
};

}  // namespace zxbench
