// The rating prompt in the home scene: offered after a chest other than the first, the fourth
// star records the vote and closes, the fifth also opens the store page, the back key leaves the
// vote open, and a later showing acts once per tap.
#include "game/badges/StoreFixture.h"
#include "support/TestInput.h"

#include "engine/log/Log.h"
#include "engine/platform/StorePage.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/core/StructDefine.h"
#include "game/features/chests/ChestPage.h"
#include "game/features/rating/RatePopup.h"
#include "game/features/rating/StoreLink.h"
#include "game/framework/events/EventDispatcher.h"

#include <SDL.h>

#include <optional>

using namespace zxfeatures;

class Rating : public StoreFixture {
protected:
    game::RatePopup* Prompt() {
        auto* prompt = game::HUDPopup::Instance()->GetFrame<game::RatePopup>();
        return prompt != nullptr && prompt->Showed() ? prompt : nullptr;
    }
    // Off to the chest page, a chest opened there, and back on the home page.
    void OpenChestAndReturn(IDItem chest) {
        home->Show<game::ChestPage>();
        Play(0.5);
        game::EventDispatcher::Instance()->Dispatch(game::StructDefine::OpenChest{chest});
        home->Show<game::HomePage>();
        Play(0.5);
    }
    void TapStar(std::size_t index) {
        ASSERT_NE(Prompt(), nullptr);
        Prompt()->Star(index)->Press();
        Play(0.5);
    }
    void PressBack() {
        zxtest::PressKey(app, input, SDL_SCANCODE_ESCAPE);
        Play(0.5);
    }
    bool Voted() { return Hub().playerInfo.VoteRate(); }
    static std::string StoreUrl() { return game::StoreLink::WebUrl(game::StoreLink::StoreHost(), game::StoreLink::AppIdentifier()); }
};

TEST_F(Rating, OnlyAChestOtherThanTheFirstBringsThePrompt) {
    OpenChestAndReturn(IDItem::Chest_1);
    EXPECT_EQ(Prompt(), nullptr);
    OpenChestAndReturn(IDItem::Chest_2);
    game::RatePopup* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->StarCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(prompt->Star(i)->imgIcon()->gameObject().activeSelf()) << i;
    // A finger on the third star lights the first three.
    prompt->OnOverMouse(2);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(prompt->Star(i)->imgIcon()->gameObject().activeSelf(), i <= 2) << i;
}

TEST_F(Rating, AStarRecordsTheVoteAndOnlyTheFifthOpensTheStore) {
    struct Case {
        std::size_t star;
        std::vector<std::string> opened;
    };
    const Case cases[] = {{3, {}}, {4, {StoreUrl()}}};
    for (const Case& c : cases) {
        Hub().playerInfo.SetVoteRate(false);
        opened.clear();
        OpenChestAndReturn(IDItem::Chest_2);
        TapStar(c.star);
        EXPECT_TRUE(Voted()) << c.star;
        EXPECT_EQ(Notice(), "Thanks for Supporting") << c.star;
        EXPECT_EQ(Prompt(), nullptr) << c.star;
        EXPECT_EQ(opened, c.opened) << c.star;
    }
    EXPECT_EQ(StoreUrl().rfind("https://", 0), 0u);
    EXPECT_NE(StoreUrl().find("/store/apps/details?id="), std::string::npos);
    // Rated: the prompt is not offered again.
    OpenChestAndReturn(IDItem::Chest_2);
    EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(Rating, TheBackKeyLeavesTheVoteOpenAndTheNextShowingActsOnce) {
    OpenChestAndReturn(IDItem::Chest_2);
    ASSERT_NE(Prompt(), nullptr);
    PressBack();
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_FALSE(Voted());
    EXPECT_TRUE(opened.empty());
    // Back on the home page the prompt comes again; one tap opens the store once.
    OpenChestAndReturn(IDItem::Chest_3);
    TapStar(4);
    EXPECT_TRUE(Voted());
    EXPECT_EQ(opened, std::vector<std::string>{StoreUrl()});
}

TEST(StoreLink, OnlyPlainSettingsMakeALink) {
    EXPECT_EQ(game::StoreLink::WebUrl("store.example", "com.zentrix.game"), "https://store.example/store/apps/details?id=com.zentrix.game");
    engine::LogCapture log;
    EXPECT_EQ(game::StoreLink::WebUrl("store.example/x?id=1", "com.zentrix.game"), "");
    EXPECT_EQ(game::StoreLink::WebUrl("store.example", "com.zentrix&x=1"), "");
    EXPECT_EQ(game::StoreLink::WebUrl("", "com.zentrix.game"), "");
    EXPECT_TRUE(log.Contains("the store host setting 'store.example/x?id=1' is not a host name"));
    EXPECT_TRUE(log.Contains("the app identifier setting 'com.zentrix&x=1' is not an app identifier"));
}
