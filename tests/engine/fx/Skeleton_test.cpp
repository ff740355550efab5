/*
 * Checks how rig data parsed from JSON, a skeleton holding one pose, and an animation state
 * playing tracks work together. Most tests share one small rig and take the same path: set
 * animations on the state, advance it with Update, apply it to the skeleton, recompute world
 * transforms, then read bones, slots or draw items. Update moves time and fires callbacks, while
 * Apply writes the pose, so a pose check needs both. Step sizes are mostly binary fractions such
 * as 0.125, which lets times that land exactly on a key or a loop end be tested without rounding
 * noise.
 */
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::AnimationState;
using engine::FxAffine;
using engine::FxColor;
using engine::FxDrawItem;
using engine::Skeleton;
using engine::SkeletonData;
using engine::TrackEntry;

namespace {

// root -> arm (x 1, rotated 90) -> hand (x 1, scaleX 2); three slots, two skins.
constexpr const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 1, "scaleX": 2}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "backA"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "hand", "bone": "hand", "attachment": "hand", "color": "#ff8080ff", "blend": "additive"}
  ],
  "skins": {
    "default": {
      "back": {"backA": {"sprite": "Rig/BackA", "width": 2, "height": 1},
               "backB": {"sprite": "Rig/BackB"}},
      "arm":  {"arm":   {"sprite": "Rig/Arm", "x": 0.5, "width": 1, "height": 0.25}},
      "hand": {"hand":  {"sprite": "Rig/Hand"}}
    },
    "gold": { "arm": {"arm": {"sprite": "Rig/ArmGold"}} }
  },
  "events": { "shoot": {"int": 3, "string": "left"}, "edge": {} },
  "animations": {
    "spin":   {"duration": 1,
               "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
               "events": [{"time": 0.25, "name": "shoot"}, {"time": 0.75, "name": "shoot", "int": 7}]},
    "edges":  {"duration": 1, "events": [{"time": 0, "name": "edge"}, {"time": 1, "name": "edge", "int": 1}]},
    "wave":   {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}]}},
               "slots": {"back": {"attachment": [{"time": 0, "name": "backB"}]}}},
    "lift":   {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 0, "angle": 45}]}}},
    "pose0":  {"duration": 2, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]},
                                        "hand": {"translate": [{"time": 0, "x": 1, "y": 0}]}}},
    "pose90": {"duration": 2, "bones": {"arm": {"rotate": [{"time": 0, "angle": 90}]}}},
    "flash":  {"duration": 0.25, "slots": {"hand": {"color": [{"time": 0, "color": "#00ff00"}]}}},
    "reorder": {"drawOrder": [{"time": 0, "order": ["hand", "back", "arm"]}]},
    "curves": {"duration": 1, "bones": {
                 "root": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 100}]},
                 "arm":  {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]},
                 "hand": {"rotate": [{"time": 0, "angle": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "angle": 100}]}}},
    "eventsOnly": {"events": [{"time": 0.6, "name": "edge"}]}
  }
})";

// The rig is parsed on the first call and shared by all later ones. It is handed out as const, so
// one test can't change the data another test sees.
std::shared_ptr<const SkeletonData> Rig() {
    static const auto data = SkeletonData::Parse(kRig, "Rig.json");
    return data;
}

// Writes down callbacks in the order they arrive, so a test can compare whole sequences as well as
// counts. The lambdas capture this: a Recorder must stay at its address for as long as the state
// it is attached to can still fire.
struct Recorder {
    std::vector<std::string> log;  // "start wave", "event shoot 3", ...
    std::map<std::string, int> events;
    int completes = 0;

    // Attach before setting an animation, or its start is missed: the tests expect "start" as the
    // first log entry.
    void Attach(AnimationState& state) {
        state.SetOnStart([this](const TrackEntry& e) { log.push_back("start " + e.AnimationName()); });
        state.SetOnEnd([this](const TrackEntry& e) { log.push_back("end " + e.AnimationName()); });
        state.SetOnComplete([this](const TrackEntry& e) {
            ++completes;
            log.push_back("complete " + e.AnimationName());
        });
        state.SetOnEvent([this](const TrackEntry&, const engine::SkeletonEvent& ev) {
            // The key joins name and value, so a key that overrides the event's int is counted
            // apart: "shoot 3" uses the event's default, "shoot 7" the animation's own value.
            const std::string key = std::string(ev.name) + " " + std::to_string(ev.intValue);
            ++events[key];
            log.push_back("event " + key);
        });
    }
};

class SkeletonTest : public ::testing::Test {
protected:
    // gtest runs this after the members are built, so the skeleton and the state already exist
    // when the data is checked. A failed ASSERT here skips the test body.
    void SetUp() override { ASSERT_TRUE(data->IsValid()); }
    // Apply sets the bones' local values and UpdateWorldTransform derives the world ones from
    // them, so the order matters. Swapped, BoneWorld and the draw items would lag one pose behind.
    void Pose() {
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    // This is the local rotation with the setup pose included. Timeline angles are added to the
    // arm's 90 degrees, so a key of 45 reads as 135 here.
    float ArmRotation() const { return skeleton.Bone(skeleton.FindBone("arm")).rotation; }

    // Members are initialised in declaration order, so data has to stay above the skeleton and the
    // state that are built from it.
    std::shared_ptr<const SkeletonData> data = Rig();
    Skeleton skeleton{data};
    AnimationState state{data};
    Recorder rec;
};

}  // namespace

// The first checks run without any update call, so a new skeleton must already have its world
// transforms. The hand sits 1 along the arm's x axis: (1,0) plus (0,1) gives (1,1). Flipping x
// mirrors only tx to -1, and with the arm at 0 degrees both offsets lie on the x axis, giving 1 +
// 1 = 2.
TEST_F(SkeletonTest, BoneWorldTransformsComposeThroughTheParentChainAndFlip) {
    const int hand = skeleton.FindBone("hand");
    const FxAffine& w = skeleton.BoneWorld(hand);
    EXPECT_NEAR(w.tx, 1.0f, 1e-5f);  // arm at (1,0) turned 90: its x axis points up
    EXPECT_NEAR(w.ty, 1.0f, 1e-5f);
    EXPECT_NEAR(w.a, 0.0f, 1e-5f);  // hand's x axis: up, twice as long
    EXPECT_NEAR(w.b, 2.0f, 1e-5f);

    skeleton.SetFlip(true, false);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.BoneWorld(hand).tx, -1.0f, 1e-5f);
    EXPECT_NEAR(skeleton.BoneWorld(hand).ty, 1.0f, 1e-5f);

    skeleton.SetFlip(false, false);
    skeleton.Bone(skeleton.FindBone("arm")).rotation = 0.0f;  // game code aiming a part
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.BoneWorld(hand).tx, 2.0f, 1e-5f);
    EXPECT_NEAR(skeleton.BoneWorld(hand).ty, 0.0f, 1e-5f);
}

// The parent transform is applied on top of the bone's: the arm's region lands at x = 10 + 1 and y
// = 0.5, because its offset along x is turned upwards by the arm's 90 degrees.
TEST_F(SkeletonTest, DrawItemsFollowDrawOrderWithRegionTransformsAndParent) {
    std::vector<FxDrawItem> items;
    skeleton.DrawItems(items, FxAffine::Translation(10.0f, 0.0f));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite, "Rig/BackA");
    EXPECT_EQ(items[1].sprite, "Rig/Arm");
    EXPECT_EQ(items[2].sprite, "Rig/Hand");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)].order, i);
    EXPECT_FLOAT_EQ(items[0].transform.a, 2.0f);  // the region's size is in the quad
    EXPECT_FLOAT_EQ(items[0].transform.d, 1.0f);
    EXPECT_NEAR(items[1].transform.tx, 11.0f, 1e-5f);  // offset 0.5 along the arm, which points up
    EXPECT_NEAR(items[1].transform.ty, 0.5f, 1e-5f);
    EXPECT_EQ(items[2].blend, engine::FxBlend::Additive);
}

// Tint and slot colour multiply per channel. The hand's slot is #ff8080ff, so red is 1 * 0.5,
// green is 128/255 * 1 and alpha is 1 * 0.5.
TEST_F(SkeletonTest, TintMultipliesTheSlotColour) {
    skeleton.SetTint({0.5f, 1.0f, 1.0f, 0.5f});
    std::vector<FxDrawItem> items;
    skeleton.DrawItems(items);
    const FxColor hand = items[2].color;
    EXPECT_FLOAT_EQ(hand.r, 0.5f);
    EXPECT_FLOAT_EQ(hand.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(hand.a, 0.5f);
    EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);  // white slots take the tint as it is
}

// An explicit duration wins, as in spin. Without one the last key counts, whether a bone key
// (wave, 0.5) or an event (eventsOnly, 0.6). The only key of reorder is at 0, so its length is 0.
// An unknown name still yields an entry that can be dereferenced, with length 0 and a log message.
TEST(SkeletonAnimationLength, ComesFromTheDurationOrTheLastKeyAndIsZeroWhenUnknown) {
    struct Case {
        const char* name;
        float length;
    } cases[] = {{"spin", 1.0f}, {"wave", 0.5f}, {"reorder", 0.0f}, {"eventsOnly", 0.6f}, {"missing", 0.0f}};
    AnimationState state(Rig());
    engine::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Rig()->AnimationDuration(c.name), c.length) << c.name;
        EXPECT_FLOAT_EQ(state.SetAnimation(0, c.name, false)->AnimationDuration(), c.length) << c.name;
    }
    EXPECT_TRUE(log.Contains("no animation 'missing'"));
}

// A step covers its start time but not its end time, which keeps an event on a boundary from
// firing twice or getting lost between steps. After 3 s the "edge 1" key at exactly 3 is therefore
// still due, although the third pass already counts as complete. The next 0.125 s fires it
// together with the "edge 0" that opens the fourth pass.
TEST_F(SkeletonTest, LoopingEventsFireOncePerPassWhateverTheStep) {
    // 3 s of a 1 s loop: shoot at 0.25 and 0.75 of each pass; edge at 0 and at the very end.
    for (const float dt : {0.125f, 0.25f, 0.5f, 1.0f, 3.0f}) {
        AnimationState s(data);
        Recorder r;
        r.Attach(s);
        s.SetAnimation(0, "spin", true);
        s.SetAnimation(1, "edges", true);
        // Each dt divides 3 exactly in binary, so t reaches 3.0 without drift and the loop makes
        // 24, 12, 6, 3 or 1 steps. A step like 0.1 could run one update too many.
        for (float t = 0.0f; t < 3.0f; t += dt) s.Update(dt);
        EXPECT_EQ(r.events["shoot 3"], 3) << "dt " << dt;
        EXPECT_EQ(r.events["shoot 7"], 3) << "dt " << dt;
        EXPECT_EQ(r.events["edge 0"], 3) << "dt " << dt;  // at 0, 1, 2
        EXPECT_EQ(r.events["edge 1"], 2) << "dt " << dt;  // at 1, 2; the one at 3 is still ahead
        // Completes are counted over both tracks: 3 passes of spin plus 3 of edges.
        EXPECT_EQ(r.completes, 6) << "dt " << dt;
        EXPECT_EQ(s.Current(0)->CompletedLoops(), 3);
        s.Update(0.125f);
        EXPECT_EQ(r.events["edge 1"], 3) << "dt " << dt;
        EXPECT_EQ(r.events["edge 0"], 4) << "dt " << dt;
    }
}

// One update of 2 s overshoots the 1 s animation, so both events and the complete must come out of
// a single step in time order. No "end" is logged, because a finished one-shot stays current on
// its track.
TEST_F(SkeletonTest, EventsCarryTheirValuesAndComeBeforeTheCompleteOfTheirPass) {
    rec.Attach(state);
    state.SetAnimation(0, "spin", false);
    state.Update(2.0f);
    const std::vector<std::string> expected = {"start spin", "event shoot 3", "event shoot 7", "complete spin"};
    EXPECT_EQ(rec.log, expected);
    state.Update(1.0f);  // a finished one-shot holds its last frame quietly
    EXPECT_EQ(rec.log, expected);
    EXPECT_TRUE(state.Current(0)->IsComplete());
}

// At 0.25 s wave alone would give 15 degrees, but lift's single key holds 45 and replaces that
// value instead of adding to it. Lift has no slot keys, so the attachment from wave remains.
TEST_F(SkeletonTest, HigherTrackOverridesOnlyWhatItKeys) {
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "lift", true);
    state.Update(0.25f);
    Pose();
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f + 45.0f);  // lift's key over wave's
    EXPECT_EQ(skeleton.AttachmentName(skeleton.FindSlot("back")), "backB");  // wave shows through

    // No Update follows: the next Apply rebuilds the pose from the tracks that are left, so
    // nothing of lift lingers.
    state.ClearTrack(1);
    Pose();
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f + 15.0f);  // halfway to wave's 30
}

TEST_F(SkeletonTest, AddAnimationStartsWhenTheOneBeforeCompletes) {
    rec.Attach(state);
    const auto wave = state.SetAnimation(0, "wave", false);
    const auto spin = state.AddAnimation(0, "spin", true);
    state.Update(0.25f);
    EXPECT_EQ(state.Current(0), wave);
    state.Update(0.375f);  // wave ends at 0.5; spin has played 0.125
    EXPECT_EQ(state.Current(0), spin);
    EXPECT_DOUBLE_EQ(spin->TrackTime(), 0.125);
    EXPECT_TRUE(wave->IsEnded());
    const std::vector<std::string> expected = {"start wave", "complete wave", "end wave", "start spin"};
    EXPECT_EQ(rec.log, expected);

    // Behind a loop, a queued one waits for the end of the pass in progress plus its delay.
    const auto lift = state.AddAnimation(0, "lift", false, 0.5f);
    state.Update(0.875f);  // spin at 1.0
    EXPECT_EQ(state.Current(0), spin);
    state.Update(0.5f);  // spin at 1.5: lift starts
    EXPECT_EQ(state.Current(0), lift);
    EXPECT_DOUBLE_EQ(lift->TrackTime(), 0.0);
}

TEST_F(SkeletonTest, AddAnimationOnAnEmptyTrackWaitsForItsDelay) {
    const auto lift = state.AddAnimation(1, "lift", true, 0.5f);
    state.Update(0.25f);
    Pose();
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);  // not started: the setup pose
    state.Update(0.5f);
    Pose();
    EXPECT_FLOAT_EQ(ArmRotation(), 135.0f);
    EXPECT_DOUBLE_EQ(lift->TrackTime(), 0.25);
}

// During a mix both animations contribute. Halfway through the 1 s mix the arm is at 45 of the 90
// degrees between the two poses. Only pose0 keys the hand's x, so its extra 1 fades towards the
// setup value: 1 + 0.5 halfway, then 1. The old entry ends when the mix is over, not when the new
// one is set.
TEST_F(SkeletonTest, CrossFadeBlendsAndFadesOutWhatTheNewAnimationDoesNotKey) {
    // A time set for a pair takes precedence over the default: the mix from pose0 to pose90 lasts
    // 1 s, not 0.25 s.
    state.SetMix("pose0", "pose90", 1.0f);
    state.SetDefaultMix(0.25f);
    rec.Attach(state);
    const auto first = state.SetAnimation(0, "pose0", true);
    state.Update(0.5f);
    const auto second = state.SetAnimation(0, "pose90", true);
    EXPECT_FLOAT_EQ(second->MixDuration(), 1.0f);
    state.Update(0.5f);
    Pose();
    const auto& handPose = skeleton.Bone(skeleton.FindBone("hand"));
    EXPECT_NEAR(ArmRotation(), 90.0f + 45.0f, 1e-4f);
    EXPECT_NEAR(handPose.x, 1.0f + 0.5f, 1e-4f);  // pose0's offset halfway out
    EXPECT_FALSE(first->IsEnded());

    state.Update(0.5f);
    Pose();
    EXPECT_NEAR(ArmRotation(), 180.0f, 1e-4f);
    EXPECT_NEAR(skeleton.Bone(skeleton.FindBone("hand")).x, 1.0f, 1e-4f);
    EXPECT_TRUE(first->IsEnded());
    EXPECT_EQ(rec.log.back(), "end pose0");

    // The default mix covers pairs without their own time; an empty animation fades a track out.
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "spin", true)->MixDuration(), 0.25f);
    state.SetAnimation(1, "lift", true);
    state.Update(0.125f);
    state.SetEmptyAnimation(1, 1.0f);
    state.Update(0.5f);
    Pose();
    // Spin has run 0.125 + 0.5 = 0.625 s and its own 0.25 s mix is over, so track 0 gives 90 +
    // 56.25 = 146.25. Track 1 is halfway through fading out lift's 135, which leaves the arm
    // midway between them, at 140.625.
    const float spinArm = 90.0f + 90.0f * 0.625f;
    EXPECT_NEAR(ArmRotation(), spinArm + (135.0f - spinArm) * 0.5f, 1e-3f);
}

TEST_F(SkeletonTest, CurvesShapeTheWayBetweenKeys) {
    state.SetAnimation(0, "curves", false);
    // Each sample restarts the animation, so t is a time from its beginning and not a step added
    // to the previous sample. It reads the current entry first, which is why an animation has to
    // be set before the first call.
    auto at = [&](float t) {
        state.Current(0)->SetTimeScale(1.0f);
        state.SetAnimation(0, "curves", false);
        state.Update(t);
        Pose();
        // Root and hand have no setup rotation, so their values are the curve's output as it
        // stands. The arm's 90 degrees have to be taken off.
        struct {
            float stepped, linear, bezier;
        } r{skeleton.Bone(0).rotation, ArmRotation() - 90.0f, skeleton.Bone(2).rotation};
        return r;
    };
    const auto quarter = at(0.25f);
    const auto half = at(0.5f);
    // The animation doesn't loop, so time 1.0 shows the last key. A loop would be back at its
    // first key there.
    const auto end = at(1.0f);
    EXPECT_FLOAT_EQ(quarter.stepped, 0.0f);
    EXPECT_FLOAT_EQ(half.stepped, 0.0f);
    EXPECT_FLOAT_EQ(end.stepped, 100.0f);
    EXPECT_NEAR(half.linear, 50.0f, 1e-4f);
    EXPECT_LT(quarter.bezier, quarter.linear);  // ease-in starts slow
    EXPECT_LT(half.bezier, half.linear);
    EXPECT_GT(half.bezier, quarter.bezier);
    EXPECT_NEAR(end.bezier, 100.0f, 1e-3f);
}

// Slots have a base, which game code can change, and animated values laid over it by Apply. Flash
// keys only the hand's colour, so the back slot keeps its game-set attachment throughout. Once the
// track is cleared, the hand falls back to its own #ff8080ff.
TEST_F(SkeletonTest, SlotsReturnToTheirBaseWhenNoAnimationKeysThemAnyMore) {
    const int hand = skeleton.FindSlot("hand");
    ASSERT_TRUE(skeleton.SetAttachment("back", "backB"));  // a game-set base survives Apply
    state.SetAnimation(1, "flash", false);
    state.Update(0.125f);
    Pose();
    EXPECT_EQ(skeleton.Slot(hand).color, (FxColor{0, 1, 0, 1}));
    EXPECT_EQ(skeleton.AttachmentName(skeleton.FindSlot("back")), "backB");
    state.ClearTrack(1);
    Pose();
    EXPECT_FLOAT_EQ(skeleton.Slot(hand).color.g, 128.0f / 255.0f);
    EXPECT_EQ(skeleton.AttachmentName(skeleton.FindSlot("back")), "backB");

    // A known slot with an unknown attachment and an unknown slot each return false and log one
    // line.
    engine::LogCapture log;
    EXPECT_FALSE(skeleton.SetAttachment("back", "nope"));
    EXPECT_FALSE(skeleton.SetAttachment("nope", "backA"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The names in the timeline set the order from first drawn to last. Its only key is at 0 and the
// animation has no length, yet the order still applies.
TEST_F(SkeletonTest, DrawOrderTimelineReordersTheItems) {
    state.SetAnimation(0, "reorder", false);
    state.Update(0.125f);
    Pose();
    std::vector<FxDrawItem> items;
    skeleton.DrawItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite, "Rig/Hand");
    EXPECT_EQ(items[2].sprite, "Rig/Arm");
}

// Changing the skin discards game-set attachments, colours and draw order. Gold has a region only
// for the arm, so the other two sprites come from the default skin.
TEST_F(SkeletonTest, SetSkinSwapsRegionsAndReturnsSlotsToTheSetupPose) {
    skeleton.SetAttachment("back", "backB");
    skeleton.SetSlotColor("hand", {0, 0, 1, 1});
    skeleton.SetDrawOrder({2, 1, 0});
    ASSERT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.SkinName(), "gold");
    EXPECT_EQ(skeleton.AttachmentName(skeleton.FindSlot("back")), "backA");
    EXPECT_FLOAT_EQ(skeleton.Slot(skeleton.FindSlot("hand")).color.r, 1.0f);
    std::vector<FxDrawItem> items;
    skeleton.DrawItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite, "Rig/BackA");  // setup order again; default skin fills the gaps
    EXPECT_EQ(items[1].sprite, "Rig/ArmGold");
    EXPECT_EQ(items[2].sprite, "Rig/Hand");

    // Apply starts from the new base, not from what was set before the swap.
    state.Update(0.0f);
    Pose();
    EXPECT_EQ(skeleton.AttachmentName(skeleton.FindSlot("back")), "backA");

    // A refused call leaves the state as it was: an unknown skin keeps gold, and an order that
    // repeats 0 and names slot 7 of three keeps 0, 1, 2.
    engine::LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("plaid"));
    skeleton.SetDrawOrder({0, 0, 7});  // not a permutation: ignored
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(skeleton.SkinName(), "gold");
    EXPECT_TRUE(log.Contains("no skin 'plaid'"));
}

// The callback replaces the very entry whose completion is being reported, in the middle of
// Update. The state has to cope with its track changing at that point, and the handle to wave must
// stay readable after its end.
TEST_F(SkeletonTest, CallbacksMaySetAnimationsAndTimeScaleSpeedsEverythingUp) {
    state.SetTimeScale(2.0f);
    int starts = 0;
    state.SetOnStart([&](const TrackEntry&) { ++starts; });
    const auto wave = state.SetAnimation(0, "wave", false);
    wave->onComplete = [&](const TrackEntry&) { state.SetAnimation(0, "lift", true); };
    state.Update(0.25f);  // 0.5 s of wave at double speed
    ASSERT_EQ(state.Current(0)->AnimationName(), "lift");
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(wave->IsEnded());
}

// Each text has one mistake, and the expected fragment gives the path to the field, with array
// indices. A broken file must yield a usable object with no bones, not null, so callers can go on
// without checking.
TEST(SkeletonData, BrokenFilesAreReportedOnceByFileAndFieldAndLoadEmpty) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "field 'bones[1].parent': unknown bone 'c'"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "field 'bones[0].x'"},
        {R"({"bones": []})", "field 'bones'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "field 'slots[0].bone'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "field 'slots[0].attachment'"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})", "field 'skins.default.s'"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "field 'animations.go.bones.a.rotate[1].time'"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"curve": "wobbly"}]}}}}})",
         "field 'animations.go.bones.a.rotate[0].curve'"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"events": [{"name": "boom"}]}}})",
         "field 'animations.go.events[0].name': unknown event 'boom'"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"duration": -1}}})", "field 'animations.go.duration'"},
        {R"({"bones": [{"name": "a"},)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // A fresh capture per case counts only that file's lines. The count is checked before the
        // animation calls below, since asking for an unknown animation can log as well.
        engine::LogCapture log;
        const auto data = SkeletonData::Parse(c.json, "Skeletons/Broken.json");
        ASSERT_EQ(log.Lines().size(), 1u) << c.json;
        EXPECT_TRUE(log.Contains("Skeletons/Broken.json")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Lines()[0];
        EXPECT_FALSE(data->IsValid());

        // Everything still works on the empty data.
        Skeleton skeleton(data);
        AnimationState state(data);
        EXPECT_EQ(skeleton.BoneCount(), 0);
        // No animation exists in the empty data, so this takes the unknown-name path: an entry of
        // length 0, here looping. Update must get through that without dividing by the length or
        // looping forever.
        const auto entry = state.SetAnimation(0, "go", true);
        EXPECT_FLOAT_EQ(entry->AnimationDuration(), 0.0f);
        state.Update(0.5f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        std::vector<FxDrawItem> items;
        skeleton.DrawItems(items);
        EXPECT_TRUE(items.empty());
    }
    // A file that can't be opened ends the same way as a broken one: an object that isn't valid,
    // and a message with the file's name.
    engine::LogCapture log;
    const auto missing = SkeletonData::LoadFile("/nonexistent/Skeletons/Gone.json");
    EXPECT_FALSE(missing->IsValid());
    EXPECT_TRUE(log.Contains("Gone.json: cannot open the file"));
}
