// The reward panel and its popups: cells reused and hidden, the claim grants exactly what the
// popup shows and only once, and the flying icons of a claim.
#include "ViewsFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/CollectedItem.h"
#include "game/data/views/CongratulatePage.h"
#include "game/data/items/ItemCollected.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardsPage.h"
#include "game/data/views/RewardsPanel.h"

using namespace game;
using IDItem = EnumDefine::IDItem;
using RewardType = EnumDefine::RewardType;

namespace {

// One flag per cell in list order. Comparing the whole vector also checks how many cells the panel
// holds, hidden ones included.
std::vector<bool> Shown(const RewardsPanel& panel) {
    std::vector<bool> shown;
    for (RewardItem* item : panel.listItem()) shown.push_back(item->gameObject().activeSelf());
    return shown;
}

// Amounts rise by ten, so List(5) ends with 50 and a cell's text tells which reward it holds. The
// count must not exceed 5, the length of the items array.
RewardsData List(int count) {
    RewardsData list;
    const IDItem items[] = {IDItem::Coin, IDItem::Gem, IDItem::Ship_Debris_01, IDItem::Skill_Talent_01, IDItem::Ship_01};
    for (int i = 0; i < count; ++i) list.datastage.emplace_back(items[i], 10 * (i + 1));
    return list;
}

}  // namespace

class RewardViews : public zx_views::ViewsFixture {
protected:
    // Reads the live save record, so a balance needed for comparison must be taken before the
    // claim.
    int Amount(IDItem id) { return Owned(id).amount; }
};

TEST_F(RewardViews, APanelGrowsToItsLongestListThenOnlyRefreshesAndHides) {
    auto& panel = Make<RewardsPanel>("Prefabs/Rewards/RewardsPanel");
    panel.Initialize(3);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, false}));
    // A copy of the list, so it still holds the three original cells after the panel grows.
    const std::vector<RewardItem*> first = panel.listItem();

    // Five rewards need two more cells than Initialize made, and the new ones must join the same
    // parent as the old.
    panel.ShowRewards(List(5), "Test", false, false);
    EXPECT_EQ(Shown(panel), (std::vector<bool>(5, true)));
    EXPECT_EQ(panel.listItem()[4]->txtAmount()->text(), "50");
    for (RewardItem* item : panel.listItem()) EXPECT_EQ(item->transform().parent(), panel.contents());

    // The four cells left over are hidden rather than destroyed, so the list keeps its length of
    // five.
    panel.ShowRewards(List(1), "Test", false, false);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(panel.listItem()[0], first[0]);  // the same cells, refreshed
    EXPECT_EQ(panel.listItem()[0]->txtAmount()->text(), "10");

    // A cell made for a reward is shown even when its template is authored hidden.
    nlohmann::json hidden = *assets.LoadJson("Prefabs/Rewards/RewardItem");
    hidden["active"] = false;
    extraTemplates["Test/HiddenCell"] = hidden;
    auto& other = Make<RewardsPanel>("Prefabs/Rewards/RewardsPanel");
    // This panel is never given Initialize, so ShowRewards makes both cells itself, and the
    // template has to be set before that call.
    other.SetItemPrefab("Test/HiddenCell");
    other.ShowRewards(List(2), "Test", false, false);
    EXPECT_EQ(Shown(other), (std::vector<bool>{true, true}));
}

TEST_F(RewardViews, TheClaimPopupGrantsExactlyTheRolledAmountsItShowsOnce) {
    auto& page = Make<RewardsPage>("Prefabs/Rewards/RewardsPage");
    RewardsPanel& panel = *page.rewardsPanel();
    // The Magic reward rolls from 5 up to but not including 8, so the popup may show 5, 6 or 7.
    const RewardsData authored({RewardData(IDItem::Coin, 5, RewardType::Magic, 8), RewardData(IDItem::Gem, 3)});

    // Each round ends with the popup hidden and its reward taken, so the next round also checks
    // that showing it again allows a new claim.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        page.Show();
        page.ShowRewards(authored, "RewardsPage", false);
        page.ShowRewards(authored, "RewardsPage", false);  // rolled anew: the last show counts
        // Still two rewards after two calls to ShowRewards: the second list replaces the first
        // instead of being added to it.
        ASSERT_EQ(panel.rewardsClaim().Datastage().size(), 2u);
        const std::string coinText = panel.listItem()[0]->txtAmount()->text();
        const int shownCoins = std::stoi(coinText);  // one rolled number, not "5-8"
        // stoi stops at the first character that is not a digit, so "5-8" would pass as 5. Turning
        // the number back into text and comparing exposes an unrolled range, since "5" differs
        // from "5-8".
        EXPECT_EQ(std::to_string(shownCoins), coinText);
        EXPECT_GE(shownCoins, 5);
        EXPECT_LE(shownCoins, 7);
        EXPECT_EQ(panel.listItem()[1]->txtAmount()->text(), "3");
        EXPECT_EQ(authored.Datastage()[0].RewardType(), RewardType::Magic);  // the authored list stays

        // Balances are read after the popup is shown and before the press, so the difference below
        // comes from the claim alone.
        const int coins = Amount(IDItem::Coin);
        const int gems = Amount(IDItem::Gem);
        EXPECT_TRUE(page.btnClaim()->Press());
        page.btnClaim()->Press();  // a second tap while the popup hides
        // Calls the handler directly, past the button, so the guard against a second claim has to
        // be in the page and not only in the button's state.
        page.ButtonClaim();
        EXPECT_EQ(Amount(IDItem::Coin), coins + shownCoins);
        EXPECT_EQ(Amount(IDItem::Gem), gems + 3);
        EXPECT_FALSE(page.gameObject().activeSelf());
    }
}

TEST_F(RewardViews, TheCongratulationPopupShowsGrantsNothingAndCallsBackOnceHidden) {
    auto& page = Make<CongratulatePage>("Prefabs/Rewards/CongratulatePage");
    EXPECT_EQ(Shown(*page.rewardsPanel()), (std::vector<bool>{false, false, false}));
    int calls = 0;
    bool hiddenWhenCalled = false;
    const int coins = Amount(IDItem::Coin);
    // The lambda captures locals by reference, which works because Press runs it while this test
    // is still on the stack. The reward is a range that this popup does not roll, hence "5-9"
    // below.
    page.ShowCongratulate("Sector cleared", RewardsData({RewardData(IDItem::Coin, 5, RewardType::Magic, 9)}), [&] {
        ++calls;
        hiddenWhenCalled = !page.gameObject().activeSelf();
    });
    EXPECT_EQ(page.txtContent()->text(), "Sector cleared");
    EXPECT_EQ(page.rewardsPanel()->listItem()[0]->txtAmount()->text(), "5-9");
    EXPECT_EQ(page.rewardsPanel()->location(), "CongratulatePage");
    EXPECT_TRUE(page.btnYes()->Press());
    // No frame has run since the press, so the callback must come within Press itself, after the
    // page has been hidden.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenWhenCalled);
    EXPECT_EQ(Amount(IDItem::Coin), coins);
}

// Fixture with an effect whose icons fly to a child named Counter. The world owns both objects;
// the pointers here are set in SetUp and only borrowed.
class FlyingIcons : public zx_views::ViewsFixture {
protected:
    CollectedItem* effect = nullptr;
    engine::RectTransform* target = nullptr;
    static constexpr const char* kIcon = "Prefabs/Rewards/ItemCollected";

    void SetUp() override {
        ViewsFixture::SetUp();
        extraTemplates["Test/Collect"] = {
            {"name", "Collect"},
            {"components", {{{"type", "RectTransform"}, {"stretch", true}},
                            {{"type", "CollectedItem"}, {"itemPrefab", kIcon}, {"target", "Counter"}}}},
            {"children", {{{"name", "Counter"},
                           {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {400, 800}}}}}}}}};
        effect = &Make<CollectedItem>("Test/Collect");
        target = effect->target();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use target without checking it.
        ASSERT_NE(target, nullptr);
        world.time().SetTimeScale(0.0f);  // a paused battle: the icons fly on unscaled time
    }

    // Finds the icons under the effect at this moment. Icons that went back to the pool are no
    // longer among them, so a test that follows an icon to its end must keep the list it took at
    // the start.
    std::vector<ItemCollected*> Flying() const {
        std::vector<ItemCollected*> icons;
        for (ItemCollected* icon : effect->gameObject().GetComponentsInChildren<ItemCollected>()) icons.push_back(icon);
        return icons;
    }
    // Distance in the plane of the canvas; z is ignored.
    static float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(FlyingIcons, AClaimFliesOneIconPerUnitThatLeaveATenthOfASecondApart) {
    std::size_t pooled = 0;  // the pool grows to the most icons in the air at once
    // The icon count is the amount held between 1 and 10: 3 gives 3, 0 and -4 still give one, and
    // 50 gives 10.
    for (auto [amount, icons] : {std::pair{3, 3}, std::pair{0, 1}, std::pair{-4, 1}, std::pair{50, 10}}) {
        SCOPED_TRACE(amount);
        pooled = std::max(pooled, static_cast<std::size_t>(icons));
        RewardData(IDItem::Gem, amount).ClaimReward("Test", false);
        ASSERT_EQ(static_cast<int>(Flying().size()), icons);
        for (ItemCollected* icon : Flying()) EXPECT_EQ(icon->imgIcon()->spriteName(), "Sprites/Icons/Gem");
        // The tenth icon waits nine tenths of a second, so it lands at 0.2 + 0.9 + 0.5 = 1.6 s, or
        // 96 frames. The 100 frames leave four to spare; a longer pop, wait or flight needs more.
        Frames(100);  // 0.2 s pop, up to 0.9 s wait, 0.5 s flight
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(PoolManager::Instance()->IdleCount(kIcon), pooled);
    }
}

TEST_F(FlyingIcons, IconsPopThenLeaveInTurnForTheCounter) {
    RewardData(IDItem::Coin, 3).ClaimReward("Test", false);
    // Taken once at the start: the pool keeps a finished icon alive but inactive, so icons[0] can
    // still be read after it has landed.
    std::vector<ItemCollected*> icons = Flying();
    ASSERT_EQ(icons.size(), 3u);
    Frames(12);  // 0.2 s: every icon popped out and waits
    std::vector<engine::Vec3> popped;
    for (ItemCollected* icon : icons) {
        const engine::Vec3 local = icon->transform().localPosition();
        EXPECT_LE(std::fabs(local.x), 100.0f);
        EXPECT_LE(std::fabs(local.y), 100.0f);
        // World positions are kept, because the target below is also compared in world space.
        popped.push_back(icon->transform().position());
    }
    // Departures fall at 0.2, 0.3 and 0.4 s. At 0.35 s the first has flown for 0.15 s and the
    // third has 0.05 s left to wait.
    Frames(9);  // 0.35 s: the first left, the second just left, the third still waits
    EXPECT_GT(Distance(icons[0]->transform().position(), popped[0]), 1.0f);
    EXPECT_LT(Distance(icons[2]->transform().position(), popped[2]), 0.01f);
    // The first lands at 0.2 + 0.5 = 0.7 s and the third at 0.9 s, so 0.85 s falls between the two
    // arrivals.
    Frames(30);  // 0.85 s: the first has arrived and gone back to the pool
    EXPECT_FALSE(icons[0]->gameObject().activeSelf());
    EXPECT_TRUE(icons[2]->gameObject().activeSelf());
    EXPECT_LT(Distance(icons[2]->transform().position(), target->position()),
              Distance(popped[2], target->position()));
}

TEST_F(FlyingIcons, AnIconDestroyedInFlightTakesItsTweensWithIt) {
    RewardData(IDItem::Coin, 4).ClaimReward("Test", false);
    // A Ref turns false once its object is destroyed, which the check at the end needs; a plain
    // pointer would be left dangling.
    std::vector<engine::Ref<ItemCollected>> icons;
    for (ItemCollected* icon : Flying()) icons.emplace_back(icon);
    ASSERT_EQ(icons.size(), 4u);
    Frames(6);   // mid pop
    world.DestroyImmediate(icons[0]->gameObject());
    Frames(14);  // waiting
    world.DestroyImmediate(icons[1]->gameObject());
    Frames(3);
    PoolManager::Instance()->DestroyAll();  // a scene change empties the pools mid flight
    // One more second is longer than the waits and flights that were still to come, so a tween
    // still tied to a destroyed icon would run here.
    Frames(60);
    // Two of the four were never destroyed by hand, so emptying the pools must also have taken the
    // icons that were in use.
    for (const auto& icon : icons) EXPECT_FALSE(icon);
    EXPECT_EQ(engine::TweenSystem::Of(world)->ActiveCount(), 0u);
}
