// The sample boss skeleton as the game ships it.
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// The macro must expand to a string literal, as it is joined to the path at compile time.
const std::string kAssets = ZENTRIX_SOURCE_DIR "/assets/";
}

TEST(Boss1Content, LoadsCleanlyAndEverySpriteExists) {
    engine::LogCapture log;
    const auto data = engine::SkeletonData::LoadFile(kAssets + "Skeletons/Boss1.json");
    ASSERT_TRUE(data->IsValid());
    EXPECT_TRUE(log.Lines().empty());
    for (const char* name : {"idle", "attack", "hit"}) EXPECT_GT(data->AnimationDuration(name), 0.0f) << name;
    ASSERT_GE(data->FindSkin("rage"), 0);
    for (const auto& skin : data->Skins()) {
        for (const auto& [key, region] : skin.regions) {
            // A search that starts at 0 can match only at the front, so the result 0 means the
            // name begins with this folder.
            EXPECT_EQ(region.sprite.rfind("Sprites/Bosses/Boss1/", 0), 0u) << region.sprite;
            // Sprite names carry no extension; the asset on disk is the .svg.
            EXPECT_TRUE(std::filesystem::exists(kAssets + region.sprite + ".svg")) << region.sprite;
        }
    }
}

TEST(Boss1Content, AttackFiresTwiceAndShowsTheMuzzleFlashBetween) {
    const auto data = engine::SkeletonData::LoadFile(kAssets + "Skeletons/Boss1.json");
    engine::Skeleton boss(data);
    engine::AnimationState state(data);
    std::vector<int> shots;
    state.SetOnEvent([&](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (e.name == "fire") shots.push_back(e.intValue);
    });
    state.SetAnimation(0, "idle", true);
    const auto attack = state.SetAnimation(1, "attack", false);
    EXPECT_FLOAT_EQ(attack->AnimationDuration(), 1.2f);
    const int muzzle = boss.FindSlot("muzzle");
    int flashFrames = 0;
    // The run goes 0.3 s past the 1.2 s attack, so the flash must be hidden again by the time the
    // draw items are counted.
    for (int frame = 0; frame < 90; ++frame) {  // 1.5 s at 60 Hz
        state.Update(1.0f / 60.0f);
        state.Apply(boss);
        // Read after Apply, which poses the skeleton for this frame. The limits below allow 7 to
        // 19 such frames, about 0.12 to 0.32 s.
        if (boss.AttachmentName(muzzle) == "fire") ++flashFrames;
    }
    EXPECT_EQ(shots, (std::vector<int>{0, 1}));
    EXPECT_GT(flashFrames, 6);
    EXPECT_LT(flashFrames, 20);
    boss.UpdateWorldTransform();
    std::vector<engine::FxDrawItem> items;
    boss.DrawItems(items);
    EXPECT_EQ(items.size(), 5u);  // the muzzle flash is hidden again
}
