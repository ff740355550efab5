// The skeleton helpers on the authored boss skeleton: animation lengths, skins, new data, and
// the error line (and no change) without a skeleton.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/TrackEntry.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/SkeletonExtention.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include "support/GameWorld.h"

namespace {

using game::SkeletonExtention;

// The boss is built from JSON that names its component by a type string, so the effect library and
// the game components are installed before the template is instantiated. The three helpers then
// run in turn on one live skeleton, each checked through the skeleton's own state, and two of them
// are called again with null.
TEST(SkeletonExtention, PlaysWearsAndSwapsOnTheSkeletonAndOnlyLogsWithoutOne) {
    engine::Application app;
    engine::AssetDatabase assets(std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets");
    engine::EffectLibrary::Install(app.world(), assets);
    zxtest::RegisterGameComponents(app.world().components());
    engine::SceneObject* boss = app.world().templates().InstantiateJson(
        {{"name", "Boss"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}}}}}, nullptr,
        "test");
    ASSERT_NE(boss, nullptr);
    auto* skeleton = boss->GetComponent<engine::SkeletonAnimator>();
    ASSERT_NE(skeleton, nullptr);
    app.RunFrame();

    // The helper starts the animation and also returns its length, 1.2 for "attack", so a caller
    // can time follow-up work by it.
    const float length = SkeletonExtention::SetAnimation(skeleton, "attack", false);
    EXPECT_NEAR(length, 1.2f, 1e-4f);
    EXPECT_EQ(skeleton->state().Current(0)->AnimationName(), "attack");
    SkeletonExtention::SetSkin(skeleton, "rage");
    EXPECT_EQ(skeleton->skeleton().SkinName(), "rage");
    // The asset is the one the boss already wears, so the proof of the swap is track 0 going from
    // "attack" to "hit".
    SkeletonExtention::SetSkeletonDataAsset(skeleton, "Skeletons/Boss1", "hit");
    EXPECT_EQ(skeleton->state().Current(0)->AnimationName(), "hit");

    // The capture starts after the working calls, so the two lines counted below come from the
    // null calls, one each. SetAnimation also reports a length of 0, while SetSkin returns nothing
    // and leaves just its log line.
    engine::LogCapture log;
    EXPECT_EQ(SkeletonExtention::SetAnimation(nullptr, "attack", true), 0.0f);
    SkeletonExtention::SetSkin(nullptr, "rage");
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
