// The hooks an upper floor leaves for a lower one: kept by the running World, gone with it, and
// answered by the fallback while unset.
#include "engine/core/World.h"
#include "game/framework/helpers/WorldLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Three tests drive one WorldLink over a pair of std::function hooks: with no World alive, through
// Set, Call and Clear inside one World, and across the end of one World and the start of the next.
// Call takes the hook as a member pointer, then the fallback, then the hook's arguments, so a
// result of -1 or false tells that the fallback answered.
struct Hooks {
    std::function<int(int)> twice = {};
    std::function<bool()> ready = {};
};
using Link = game::WorldLink<Hooks>;

TEST(WorldLink, WithoutAWorldNothingIsKeptAndEveryCallFallsBack) {
    // The checks below hold only while no World is current, so one left alive elsewhere stops the
    // test here.
    ASSERT_EQ(engine::World::TryCurrent(), nullptr);
    EXPECT_FALSE(Link::Set({.twice = [](int n) { return 2 * n; }}));
    EXPECT_EQ(Link::Get(), nullptr);
    EXPECT_EQ(Link::Call(&Hooks::twice, -1, 4), -1);
    Link::Clear();  // harmless
}

TEST(WorldLink, HooksAnswerUntilClearedAndAnUnsetHookFallsBack) {
    engine::World world;
    EXPECT_EQ(Link::Call(&Hooks::twice, -1, 4), -1);
    ASSERT_TRUE(Link::Set({.twice = [](int n) { return 2 * n; }}));
    EXPECT_EQ(Link::Call(&Hooks::twice, -1, 4), 8);
    EXPECT_FALSE(Link::Call(&Hooks::ready, false)) << "a hook left empty gives the fallback";
    ASSERT_TRUE(Link::Set({.ready = [] { return true; }}));
    EXPECT_EQ(Link::Call(&Hooks::twice, -1, 4), -1) << "a second Set replaces the whole set";
    EXPECT_TRUE(Link::Call(&Hooks::ready, false));
    Link::Clear();
    EXPECT_EQ(Link::Get(), nullptr);
    EXPECT_FALSE(Link::Call(&Hooks::ready, false));
}

TEST(WorldLink, TheHooksGoWithTheirWorldAndTheNextWorldStartsWithout) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    {
        engine::World world;
        ASSERT_TRUE(Link::Set({.twice = [held](int n) { return *held * n; }}));
        // The stored hook now keeps the 7 alive by its own copy of the pointer, so watch can
        // expire only once the World lets that hook go.
        held.reset();
        EXPECT_EQ(Link::Call(&Hooks::twice, -1, 2), 14);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "the World released what its hooks held";
    engine::World next;
    EXPECT_EQ(Link::Get(), nullptr);
    EXPECT_EQ(Link::Call(&Hooks::twice, -1, 2), -1);
}

}  // namespace
