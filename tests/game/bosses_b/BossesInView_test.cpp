// Every boss on the battle screen once its entrance is over: its body and the bars of its parts
// stay in view below the boss bar at the top of the screen while it patrols in its first phase,
// and it dies in its own big blast. The last frame is written as a picture (build/boss<n>_in_view.png) to look at.
#include "game/enemies/BattleScreenRun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/pools/AutoRecycle.h"
#include "game/enemies/bodies/HpBarInGame.h"
#include "game/match/screens/HpBarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

class BossInViewTest : public ::testing::TestWithParam<int> {};

// The world height of the boss bar's lower edge, from where the bar sits on the screen.
float BarBottom(engine::World& world, const engine::Camera& camera, float screenHeight) {
    for (game::HpBarManager* bar : world.FindObjectsOfType<game::HpBarManager>(true)) {
        if (bar->gameObject().name() != "BossHpBar") continue;
        const auto& rt = static_cast<const engine::RectTransform&>(bar->transform());
        const engine::Rect screen = rt.WorldRect();  // pixels, y up
        const engine::Rect view = camera.VisibleWorldRect();
        const float below = (screenHeight - screen.y) / screenHeight;  // share of the screen above the lower edge
        return view.y + view.height - below * view.height;
    }
    return NAN;
}

TEST_P(BossInViewTest, TheBossAndItsBarsStayBelowTheBossBar) {
    const int index = GetParam();
    zxtest::BattleScreenRun run("boss" + std::to_string(index) + "_in_view", 60 * 16 + 1);
    ASSERT_TRUE(run.Started());
    game::WaveData wave = zxtest::BattleScreenRun::BossWave(index, 1000.0f);
    game::LevelWaves waves;
    waves.Waves.push_back(&wave);
    float barBottom = NAN, bodyTop = -1e9f, partsTop = -1e9f, partsSide = 0.0f, halfWidth = 0.0f;
    int liveFrames = 0;
    bool blast = false;
    constexpr int kFrames = 60 * 16, kKill = kFrames - 18;
    run.PlayWaves(waves, [&](int frame, game::ManagerEnemies& manager) {
        if (frame > kKill) {
            // The boss went up in its own big blast (the last picture shows it).
            for (game::AutoRecycle* effect : run.world().FindObjectsOfType<game::AutoRecycle>())
                blast = blast || effect->gameObject().name().find("BossExplode") != std::string::npos;
            return;
        }
        game::BossBase* boss = zxtest::BattleScreenRun::Boss(manager);
        if (boss == nullptr || !boss->IsLive) return;
        if (frame == kKill) {
            boss->TakeDamage(1e9f, game::EnumDefine::TypeGetDamage::Normal);
            return;
        }
        ++liveFrames;
        // Measured over the last second of the fight, with the first phase under way (boss 13's
        // guns out at their firing places, not tucked in behind the body as they come and go).
        if (frame < kKill - 60) return;
        const engine::Camera* camera = engine::Camera::Main(run.world());
        if (camera == nullptr) return;
        barBottom = BarBottom(run.world(), *camera, static_cast<float>(run.runtime->ui().screenSize().h));
        halfWidth = camera->VisibleWorldRect().width * 0.5f;
        for (engine::CircleCollider2D* body : boss->gameObject().GetComponentsInChildren<engine::CircleCollider2D>()) {
            if (!body->gameObject().activeInHierarchy()) continue;
            bodyTop = std::max(bodyTop, body->transform().position().y + body->radius());
        }
        for (game::HpBarInGame* bar : boss->gameObject().GetComponentsInChildren<game::HpBarInGame>()) {
            if (!bar->gameObject().activeInHierarchy()) continue;
            const engine::Vec3 at = bar->transform().position();
            partsTop = std::max(partsTop, at.y + 0.15f);
            partsSide = std::max(partsSide, std::fabs(at.x) + 0.5f);
        }
    });
    EXPECT_EQ(run.Run(), 0);
    ASSERT_GT(liveFrames, 60 * 3) << "the boss is in and fighting";
    ASSERT_FALSE(std::isnan(barBottom)) << "the battle overlay's boss bar";
    EXPECT_LE(bodyTop, barBottom) << "the body reaches under the boss bar";
    EXPECT_LE(partsTop, barBottom) << "a part's bar is hidden behind the boss bar";
    EXPECT_LE(partsSide, halfWidth) << "a part's bar leaves the screen";
    EXPECT_TRUE(blast) << "the boss's death blast";
    EXPECT_TRUE(std::filesystem::exists(run.picture));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossInViewTest, ::testing::Values(1, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18),
                         [](const ::testing::TestParamInfo<int>& info) { return "Boss" + std::to_string(info.param); });

}  // namespace
