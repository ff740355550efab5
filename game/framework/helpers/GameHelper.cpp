/*
 * Implements the non-template helpers as static functions that mostly work on their arguments
 * alone. The state kept here is the function-local random generator, which the header's Shuffle
 * draws from by default. Time helpers come in pairs: one takes a clock, the other passes the
 * current world's clock to it, so the arithmetic exists once. The canvas helpers build on each
 * other: adding a raycaster may first add a canvas, and removing a canvas first removes the
 * raycaster. Scroll view questions are forwarded to UIHelper.
 */
#include "game/framework/helpers/GameHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/framework/pages/MainCanvas.h"
#include "game/framework/helpers/UIHelper.h"

#include "engine/core/World.h"
#include "engine/log/CompositeFormat.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"

#include <array>
#include <cmath>

namespace game {
namespace {

// The order is a contract: ConvertDirect casts the slot enumeration to int and indexes this table,
// so reordering either side moves slots. The diagonals are grid offsets of length about 1.414, not
// normalised directions.
constexpr std::array<engine::Vec3, 7> kDirections = {{
    {0.0f, 1.0f, 0.0f},   // Up
    {0.0f, -1.0f, 0.0f},  // Down
    {-1.0f, 0.0f, 0.0f},  // Left
    {1.0f, 0.0f, 0.0f},   // Right
    {0.0f, 0.0f, 0.0f},   // Center
    {-1.0f, 1.0f, 0.0f},  // LeftUp
    {1.0f, 1.0f, 0.0f},   // RightUp
}};

// Asks for the current world on each call instead of keeping a reference, so the clock follows a
// change of world.
const engine::Clock& WorldClock() { return engine::World::Current().time().clock(); }

}  // namespace

std::string GameHelper::ToAmount(int amount, bool toShort) {
    if (!toShort) return engine::Compose("{0:#,0}", amount);
    // Negative amounts also end here, whatever their size: -5000 gives "-5000", not a K form.
    if (amount < 1000) return std::to_string(amount);
    if (amount < 1000000) return engine::Compose("{0:#,K}", amount);
    return engine::Compose("{0:#,,M}", amount);
}

std::mt19937_64& GameHelper::Random() {
    // The game's one random source; seeded from the clock on first use.
    static std::mt19937_64 rng(static_cast<std::uint64_t>(engine::SystemClock().UtcNow()));
    return rng;
}

// If this is the first use, Random() still constructs the generator from the clock, then seed()
// replaces its state. Numbers drawn earlier are unaffected, so call it before anything that must
// be repeatable.
void GameHelper::SeedRandom(std::uint64_t seed) { Random().seed(seed); }

engine::Ticks GameHelper::ToTimeReset(engine::Ticks targetTime, const engine::Clock& clock) {
    // Goes negative once the target has passed; nothing clamps it.
    return targetTime - clock.Now();
}
engine::Ticks GameHelper::ToTimeReset(engine::Ticks targetTime) { return ToTimeReset(targetTime, WorldClock()); }

// Writes time even when the answer is false, so a caller may then read zero or a negative value. A
// target equal to now counts as finished.
bool GameHelper::IsTimeCountDown(engine::Ticks targetTime, engine::Ticks& time, const engine::Clock& clock) {
    time = ToTimeReset(targetTime, clock);
    return time > 0;
}
bool GameHelper::IsTimeCountDown(engine::Ticks targetTime, engine::Ticks& time) {
    return IsTimeCountDown(targetTime, time, WorldClock());
}

engine::Ticks GameHelper::ToTargetTimeReset(float seconds, const engine::Clock& clock) {
    // Multiplies in double and rounds to the nearest tick, so fractions of a second survive; a
    // cast before the multiplication would turn 1.5 seconds into 1.
    return clock.Now() + static_cast<engine::Ticks>(std::llround(static_cast<double>(seconds) *
                                                                 static_cast<double>(engine::kTicksPerSecond)));
}
engine::Ticks GameHelper::ToTargetTimeReset(float seconds) { return ToTargetTimeReset(seconds, WorldClock()); }

engine::Vec3 GameHelper::DirectionAt(int index) {
    // An index outside the table gives a default vector instead of reading past the array.
    if (index < 0 || index >= static_cast<int>(kDirections.size())) return {};
    return kDirections[static_cast<std::size_t>(index)];
}

float GameHelper::GetAngle(const engine::Transform& t, engine::Vec3 target) { return GetAngle(t.position(), target); }

float GameHelper::GetAngle(engine::Vec3 t, engine::Vec3 target) {
    // atan2 measures from the right-pointing axis, so subtracting 90 makes up the zero. A target
    // straight above gives 90 - 90 = 0, one to the right gives -90 and one to the left gives 90.
    // Results are not wrapped to a fixed half-turn range.
    return std::atan2(target.y - t.y, target.x - t.x) * kRad2Deg - 90.0f;
}

float GameHelper::GetAngleZero(engine::Vec3 t, engine::Vec3 target) {
    // Here zero points down: a target straight below gives -90 + 90 = 0, one above gives 180.
    return std::atan2(target.y - t.y, target.x - t.x) * kRad2Deg + 90.0f;
}

// No offset here, unlike the two-point form: (1, 0) gives 0 and (0, 1) gives 90.
float GameHelper::GetAngle(engine::Vec3 t) { return std::atan2(t.y, t.x) * kRad2Deg; }
float GameHelper::GetAngle(engine::Vec2 t) { return std::atan2(t.y, t.x) * kRad2Deg; }

// Positive angles turn counterclockwise: (1, 0) by a quarter turn becomes (0, 1), apart from
// rounding.
engine::Vec2 GameHelper::RotateRadians(engine::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
engine::Vec3 GameHelper::RotateRadians(engine::Vec3 v, float radians) {
    const engine::Vec2 r = RotateRadians(engine::Vec2{v.x, v.y}, radians);
    // The turn is in the XY plane and the input's z is discarded.
    return {r.x, r.y, 0.0f};
}
engine::Vec2 GameHelper::Rotate(engine::Vec2 v, float degrees) { return RotateRadians(v, degrees * kDeg2Rad); }
engine::Vec3 GameHelper::Rotate(engine::Vec3 v, float degrees) { return RotateRadians(v, degrees * kDeg2Rad); }

// Shorter vectors are stretched as well as longer ones cut: (3, 4, 0) with max 10 has length 5, so
// k is 2 and the result is (6, 8, 0).
engine::Vec3 GameHelper::Truncate(engine::Vec3 v, float max) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Keeps a zero vector from dividing by zero below.
    if (length <= 0.0f) return v;
    const float k = max / length;
    return {v.x * k, v.y * k, v.z * k};
}

std::vector<engine::Vec3> GameHelper::FlipList(const std::vector<engine::Vec3>& points) {
    std::vector<engine::Vec3> out;
    out.reserve(points.size());
    for (const engine::Vec3& p : points) out.push_back({-p.x, p.y, 0.0f});
    return out;
}

void GameHelper::MoveXY(engine::Transform& t, engine::Vec2 d) {
    const engine::Vec3 p = t.position();
    // Sets z to 0 whatever it was, so an object placed at another depth loses it.
    t.SetPosition({p.x + d.x, p.y + d.y, 0.0f});
}

void GameHelper::SetSizeFollowWidth(engine::Image* image, float maxWidth) {
    const engine::Vec2 native = image != nullptr ? image->NativeSize() : engine::Vec2{};
    engine::RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    // Also guards the division below. A 200 by 100 sprite with maxWidth 50 becomes 50 by 25.
    if (native.x <= 0.0f || native.y <= 0.0f || rect == nullptr) return;
    rect->SetSizeDelta({maxWidth, maxWidth * native.y / native.x});
}

std::vector<engine::SceneObject*> GameHelper::GetAllChilds(const engine::Transform& parent) {
    std::vector<engine::SceneObject*> out;
    out.reserve(parent.childCount());
    for (std::size_t i = 0; i < parent.childCount(); ++i) out.push_back(&parent.GetChild(i).gameObject());
    return out;
}

void GameHelper::RemoveAllChild(engine::Transform& parent) {
    // Walks a collected list, so the loop does not depend on how Destroy affects the parent's
    // children.
    for (engine::SceneObject* child : GetAllChilds(parent)) parent.world().Destroy(*child);
}

// The guard starts at the initial child count, which bounds the loop even if a child fails to
// detach or new ones appear during destruction.
void GameHelper::DeleteImmediateAllChilds(engine::Transform& parent) {
    // DestroyImmediate detaches the child, so the first remaining one is always next.
    std::size_t guard = parent.childCount();
    while (parent.childCount() > 0 && guard-- > 0) parent.world().DestroyImmediate(parent.GetChild(0).gameObject());
}

void GameHelper::SetBool(engine::PreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

}  // namespace game

// ---- canvases and scroll views ----

namespace game {

// Reuses an existing canvas, so a repeated call replaces the order instead of adding to it. With
// the main canvas at 10 and a bonus of 5 the target sorts at 15; without a main canvas the bonus
// alone is the order.
void GameHelper::AddCanvas(engine::SceneObject& target, int bonusSortingOrder) {
    engine::Canvas* canvas = target.GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = &target.AddComponent<engine::Canvas>();
    const engine::Canvas* main = MainCanvas::Find();
    if (main != nullptr) {
        canvas->SetPixelPerfect(main->pixelPerfect());
        canvas->SetSortingLayerName(main->sortingLayerName());
        canvas->SetSortingLayer(main->sortingLayer());
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder((main != nullptr ? main->sortingOrder() : 0) + bonusSortingOrder);
}

void GameHelper::RemoveCanvas(engine::SceneObject& target) {
    engine::Canvas* canvas = target.GetComponent<engine::Canvas>();
    if (canvas == nullptr) return;
    // The raycaster goes first because it works on the canvas destroyed next.
    RemoveGraphicRaycaster(target);
    target.world().DestroyImmediate(*canvas);
}

void GameHelper::AddGraphicRaycaster(engine::SceneObject& target) {
    if (target.GetComponent<engine::GraphicRaycaster>() != nullptr) return;
    // Only a missing canvas is created, so one added earlier with a bonus keeps its sorting order.
    if (target.GetComponent<engine::Canvas>() == nullptr) AddCanvas(target, 0);
    target.AddComponent<engine::GraphicRaycaster>();
}

void GameHelper::RemoveGraphicRaycaster(engine::SceneObject& target) {
    if (engine::GraphicRaycaster* raycaster = target.GetComponent<engine::GraphicRaycaster>()) {
        target.world().DestroyImmediate(*raycaster);
    }
}

HowToPlay* GameHelper::AddHowToPlay(engine::SceneObject* gameObject, int bonusSorting) {
    if (gameObject == nullptr) return nullptr;
    HowToPlay* hint = gameObject->GetComponent<HowToPlay>();
    if (hint == nullptr) hint = &gameObject->AddComponent<HowToPlay>();
    // Runs for a hint that already existed too, so a later call hands over its own bonus.
    return hint->Initialize(bonusSorting);
}

void GameHelper::RemoveHowToPlay(engine::SceneObject* gameObject) {
    if (gameObject == nullptr) return;
    if (HowToPlay* hint = gameObject->GetComponent<HowToPlay>()) {
        // Lets the hint clean up while it still exists; the pointer must not be used after the
        // next line.
        hint->Remove();
        gameObject->world().DestroyImmediate(*hint);
    }
}

// This and the three functions below pass their arguments to UIHelper unchanged, so the
// calculations are maintained there.
engine::Rect GameHelper::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    return UIHelper::TransformBoundsTo(source, target);
}

float GameHelper::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    return UIHelper::NormalizeScrollDistance(scrollRect, axis, distance);
}

float GameHelper::GetVerticalNormalizedPositionAt(const engine::ScrollRect& scrollRect,
                                                  const engine::RectTransform& target) {
    return UIHelper::GetVerticalNormalizedPositionAt(scrollRect, target);
}

float GameHelper::GetHorizotalNormalizedPositionAt(const engine::ScrollRect& scrollRect,
                                                   const engine::RectTransform& target) {
    return UIHelper::GetHorizotalNormalizedPositionAt(scrollRect, target);
}

}  // namespace game
