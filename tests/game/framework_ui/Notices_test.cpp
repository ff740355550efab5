// The floating notice and the palette.
#include "UiFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Text.h"
#include "game/framework/pages/DataConfig.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/widgets/TextNotify.h"

using namespace uitest;
using engine::Color;
using game::NoticeType;
using game::TextNotify;

namespace {

// Checks the floating notice through its whole life (hold, rise, fade, hide), its replacement by a
// newer one and its outline colours, and then the palette component's loading and current
// instance. SetUp builds a canvas with an inactive text object and hands that object to
// TextNotify. The tests then run frames for a set time and read position, opacity and active
// state.
class NoticeTest : public UiFixture {
protected:
    TextNotify* notify = nullptr;
    SceneObject* notice = nullptr;
    engine::Text* text = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = MakeCanvas("TextNotify", 50);
        RectTransform& rt = Box(canvas.gameObject(), "Notice", {}, {1000, 140});
        notice = &rt.gameObject();
        text = &notice->AddComponent<engine::Text>();
        notice->SetActive(false);
        notify = &canvas.gameObject().AddComponent<TextNotify>();
        notify->SetNotify(notice);
        // Two colours are given on purpose: Error picks the second, and Rewards has no entry,
        // which exercises the fallback to the first.
        notify->SetColorOutline({*Color::FromHex("#0b2452"), *Color::FromHex("#5a0d0a")});
    }
    float Y() const { return notice->transform().localPosition().y; }
};

}  // namespace

TEST_F(NoticeTest, ShowsRisesFadesAndHidesOnUnscaledTime) {
    // With scaled time stopped, nothing would move or end unless the notice runs on unscaled time.
    world.time().SetTimeScale(0.0f);
    notify->ShowNotify("Ads is not ready now.");
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(text->text(), "Ads is not ready now.");
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    // 0.45 s is 27 frames of 1/60 s, which still falls within the hold.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Y(), -100.0f) << "holds for a quarter of its time";
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    Seconds(1.6f);  // 2.05 s in: the fade (1.5 s after the hold) is over, the rise is not
    EXPECT_GT(Y(), -100.0f);
    EXPECT_LT(Y(), 0.0f);
    EXPECT_NEAR(text->color().a, 0.0f, 1e-4f);
    EXPECT_TRUE(notice->activeSelf());
    // The total is now 0.45 + 1.6 + 0.5 = 2.55 s, just past the end at 2.5 s.
    Seconds(0.5f);
    EXPECT_FALSE(notice->activeSelf()) << "gone at 2.5 s although the game is paused";
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
}

TEST_F(NoticeTest, ANewNoticeReplacesTheCurrentOne) {
    notify->ShowNotify("first");
    Seconds(0.3f);
    notify->ShowNotify("second", NoticeType::Error);
    EXPECT_EQ(text->text(), "second");
    EXPECT_FLOAT_EQ(Y(), -100.0f) << "starts again from minY";
    EXPECT_FLOAT_EQ(text->color().a, 1.0f) << "with full opacity";
    EXPECT_EQ(text->outlineColor(), *Color::FromHex("#5a0d0a"));
    Seconds(2.3f);  // past the first notice's end (2.5 s after it began)
    EXPECT_TRUE(notice->activeSelf()) << "the first notice's end never hides the second";
    // The second notice is now 2.3 + 0.3 = 2.6 s old, past its own end at 2.5 s.
    Seconds(0.3f);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(NoticeTest, OutlineColourFallsBackToTheFirst) {
    notify->ShowNotify("reward!", NoticeType::Rewards);
    EXPECT_EQ(text->outlineColor(), *Color::FromHex("#0b2452")) << "no colour for Rewards: the first";
}

TEST_F(UiFixture, PaletteLoadsFromItsAssetAndClearsItsInstance) {
    engine::AssetDatabase assets(std::string(ZENTRIX_SOURCE_DIR) + "/assets");
    // Must be in place before DataConfig is added, because the palette is read from these assets.
    game::GameServices::Scope services(nullptr, &assets);
    SceneObject& holder = world.CreateObject("DataConfig");
    auto& config = holder.AddComponent<game::DataConfig>();
    ASSERT_EQ(game::DataConfig::Instance(), &config);
    EXPECT_EQ(config.DolarColor, *Color::FromHex("#4cd964")) << "from Database/DataConfig";
    EXPECT_EQ(config.BoundCardColor.size(), 5u);

    SceneObject& other = world.CreateObject("Other");
    // The newest component becomes the current instance, so destroying the older one must not
    // clear it. Destroying the current one must.
    auto& second = other.AddComponent<game::DataConfig>();
    world.DestroyImmediate(holder);
    EXPECT_EQ(game::DataConfig::Instance(), &second) << "destroying an older one keeps the current";
    world.DestroyImmediate(other);
    EXPECT_EQ(game::DataConfig::Instance(), nullptr) << "no dangling palette";
}
