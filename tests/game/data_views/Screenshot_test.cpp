// The claim popup with a few rewards, drawn headless to build/screenshots/rewards_page.png.
#include "ViewsFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/ui/UiSystem.h"
#include "game/data/views/RewardsPage.h"
#include "game/data/views/RewardsPanel.h"

using namespace game;
using IDItem = EnumDefine::IDItem;
using RewardType = EnumDefine::RewardType;

class RewardsScreenshot : public zx_views::ViewsFixture {};

TEST_F(RewardsScreenshot, AClaimPopupWithFourRewards) {
    // Half the fixture's 1080 x 1920 canvas on each side, so the proportions stay the same.
    auto device = engine::OffscreenBackend::Create(540, 960);
    ASSERT_NE(device, nullptr);
    // A name that does not resolve is passed on as an empty path.
    engine::TextureCache textures(*device, [this](std::string_view name) {
        auto path = assets.ResolveSprite(name);
        return path ? path->string() : std::string();
    });
    engine::FontLibrary fonts;
    engine::GlyphCache glyphs(*device, fonts);
    engine::TextLayouter layouter(fonts);
    engine::UiSystem ui(world, engine::UiResources{&textures, &fonts, &glyphs, &layouter, {}});
    ui.SetScreenSize({540, 960});

    // The rank goes into the save record before the page is shown, so the debris cell is built
    // with the look of rank A.
    Owned(IDItem::Ship_Debris_01).rank = EnumDefine::IDRank::A;
    auto& page = Make<RewardsPage>("Prefabs/Rewards/RewardsPage");
    page.ShowRewards(RewardsData({RewardData(IDItem::Coin, 1500), RewardData(IDItem::Gem, 5, RewardType::Magic, 8),
                                  RewardData(IDItem::Ship_Debris_01, 12), RewardData(IDItem::Skill_Talent_01, 1)}),
                     "RewardsPage", false);
    // Layout has to run before Draw, which needs the final rectangles of the new cells.
    ui.UpdateLayout();

    // Capturing starts here, so only messages logged while clearing, drawing and rendering are
    // checked.
    engine::LogCapture log;
    engine::DrawList list;
    device->SetClearColor(engine::RGBA::FromBytes(14, 16, 40));
    device->Clear();
    ui.Draw(list);
    list.Render(*device, engine::Camera2D{});
    device->Present();
    EXPECT_FALSE(log.Contains("error")) << "every sprite and font of the popup resolves";

    // The four cells sit side by side across the middle of the popup, on the dark cell ground.
    const engine::RGBA background = device->ReadPixel(20, 20);
    int cellsCrossed = 0;
    bool inCell = false;
    for (int x = 40; x < 500; ++x) {
        const engine::RGBA px = device->ReadPixel(x, 480 - 15);
        // A cell pixel is clearly bluer than red, and its red also differs from that of the
        // reference pixel.
        const bool cell = px.b > px.r + 0.1f && std::fabs(px.r - background.r) > 0.02f;
        // Counts entries into a cell, so a run of matching pixels adds one. An icon or text
        // crossing the row can split a cell into several runs, hence at least four and not exactly
        // four.
        if (cell && !inCell) ++cellsCrossed;
        inCell = cell;
    }
    EXPECT_GE(cellsCrossed, 4);
    ASSERT_TRUE(device->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/rewards_page.png"));
}
