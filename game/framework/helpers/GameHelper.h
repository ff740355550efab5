#pragma once
// GameHelper: the helpers the whole game calls: amount texts, time arithmetic
// on stored local-clock ticks, angles and directions, list helpers, child removal and
// a shuffle on the game's random source.
//
// Helpers over the game's vocabulary (item types, squad slots) are templates on the
// enumeration, so the framework does not depend on the data layer:
//     GameHelper::IsDebris(ItemType::Ship_Debris)      // true
//
// Randomness comes from GameHelper::Random(), one generator for the process, seeded
// from the clock unless SeedRandom is called (the --seed run option); Shuffle also
// takes any generator for callers that keep their own.
#include "engine/core/Math.h"
#include "engine/time/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
class PreferenceStore;
class RectTransform;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class HowToPlay;

class GameHelper {
public:
    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kRad2Deg = 57.29578f;

    // ---- amounts ----
    // Long form "{0:#,0}" (1234567 -> "1,234,567"). Short form: below 1000 the number
    // itself, below 1,000,000 thousands rounded half away from zero with "K" (1500 -> "2K",
    // 999999 -> "1000K"), above that millions the same way with "M".
    static std::string ToAmount(int amount, bool toShort);

    // ---- item types ----
    template <class ItemType>
    static bool IsImportor(ItemType type) { return type == ItemType::Ship || type == ItemType::Skill; }
    template <class ItemType>
    static bool IsDebris(ItemType type) { return type == ItemType::Ship_Debris || type == ItemType::Skill_Debris; }

    // The record as a T, or nullptr when it is not one.
    template <class T, class Base>
    static T* ChangeItemBase(Base* item) { return dynamic_cast<T*>(item); }
    // The entries that are T, in order (entries are pointers or smart pointers).
    template <class T, class Range>
    static std::vector<T*> ChangeItemBase(const Range& items) {
        std::vector<T*> out;
        for (const auto& item : items) {
            if (T* t = dynamic_cast<T*>(std::to_address(item))) out.push_back(t);
        }
        return out;
    }

    // ---- lists ----
    template <class T>
    static std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
        return list;
    }
    template <class T>
    static std::optional<T> FirstOrDefault(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return std::nullopt;
        return list->front();
    }
    template <class T>
    static std::optional<T> LastOrDefault(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return std::nullopt;
        return list->back();
    }

    // In place, from the end: for n = size down to 2, swap entry n-1 with a uniform pick
    // from 0..n-1. A list of one entry draws nothing.
    template <class T, class Rng>
    static void Shuffle(std::span<T> items, Rng& rng) {
        for (std::size_t n = items.size(); n > 1; --n) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(rng);
            std::swap(items[n - 1], items[k]);
        }
    }
    template <class T>
    static void Shuffle(std::span<T> items) { Shuffle(items, Random()); }
    template <class T>
    static void Shuffle(std::vector<T>& items) { Shuffle(std::span<T>(items)); }

    // The game's random source (process-wide).
    static std::mt19937_64& Random();
    static void SeedRandom(std::uint64_t seed);

    // ---- time (ticks of the local clock; without a clock, the live World's) ----
    // targetTime - now.
    static engine::Ticks ToTimeReset(engine::Ticks targetTime, const engine::Clock& clock);
    static engine::Ticks ToTimeReset(engine::Ticks targetTime);
    // time = ToTimeReset(targetTime); true while it is more than 0 seconds.
    static bool IsTimeCountDown(engine::Ticks targetTime, engine::Ticks& time, const engine::Clock& clock);
    static bool IsTimeCountDown(engine::Ticks targetTime, engine::Ticks& time);
    // now + seconds.
    static engine::Ticks ToTargetTimeReset(float seconds, const engine::Clock& clock);
    static engine::Ticks ToTargetTimeReset(float seconds);

    // ---- geometry (degrees) ----
    // The unit offset of a squad slot (IDDirect: Up, Down, Left, Right, Center, LeftUp, RightUp).
    template <class IDDirect>
    static engine::Vec3 ConvertDirect(IDDirect direct) { return DirectionAt(static_cast<int>(direct)); }
    static engine::Vec3 DirectionAt(int index);

    // Angle from t to target, 0 pointing up.
    static float GetAngle(const engine::Transform& t, engine::Vec3 target);
    static float GetAngle(engine::Vec3 t, engine::Vec3 target);
    // Angle from t to target + 90.
    static float GetAngleZero(engine::Vec3 t, engine::Vec3 target);
    // atan2(y, x) in degrees.
    static float GetAngle(engine::Vec3 t);
    static float GetAngle(engine::Vec2 t);
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
    static engine::Vec3 Rotate(engine::Vec3 v, float degrees);
    static engine::Vec2 RotateRadians(engine::Vec2 v, float radians);
    static engine::Vec3 RotateRadians(engine::Vec3 v, float radians);
    // The vector scaled to length max; a zero vector stays zero.
    static engine::Vec3 Truncate(engine::Vec3 v, float max);
    // Mirrors a path: (x, y, z) -> (-x, y, 0).
    static std::vector<engine::Vec3> FlipList(const std::vector<engine::Vec3>& points);
    static void MoveXY(engine::Transform& t, engine::Vec2 d);

    // ---- objects ----
    // The direct children's objects, in order (for immediate use).
    static std::vector<engine::SceneObject*> GetAllChilds(const engine::Transform& parent);
    // Sizes the image maxWidth wide and as high as its sprite's aspect asks; nothing without a
    // sprite (or an image).
    static void SetSizeFollowWidth(engine::Image* image, float maxWidth);
    // Destroys every child at the end of the frame.
    static void RemoveAllChild(engine::Transform& parent);
    static void DeleteAllChilds(engine::Transform& parent) { RemoveAllChild(parent); }
    static void RemoveAllChild2(engine::Transform& parent) { RemoveAllChild(parent); }
    // Destroys every child at once.
    static void DeleteImmediateAllChilds(engine::Transform& parent);
    static void RemoveAllChildOnEditor(engine::Transform& parent) { DeleteImmediateAllChilds(parent); }

    // ---- canvases (lifting a control above the main canvas) ----
    // The target's own canvas (added if missing) takes the main canvas's sorting layer and
    // pixel-perfect flag, overrides sorting and draws at the main canvas's order + bonus.
    static void AddCanvas(engine::SceneObject& target, int bonusSortingOrder);
    // Removes the target's raycaster and canvas, if it has a canvas.
    static void RemoveCanvas(engine::SceneObject& target);
    // Lets the target take touches on its own canvas (adding one at bonus 0 if needed).
    static void AddGraphicRaycaster(engine::SceneObject& target);
    static void RemoveGraphicRaycaster(engine::SceneObject& target);
    // The object's tutorial hint, added and initialised with the bonus when missing; nullptr for none.
    static HowToPlay* AddHowToPlay(engine::SceneObject* gameObject, int bonusSorting);
    // Removes the object's tutorial hint, if any.
    static void RemoveHowToPlay(engine::SceneObject* gameObject);

    // ---- scroll views (as UIHelper) ----
    static engine::Rect TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);
    static float GetVerticalNormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    static float GetHorizotalNormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);

    // Stores 1 or 0 under the key.
    static void SetBool(engine::PreferenceStore& store, std::string_view key, bool value);
};

}  // namespace game
