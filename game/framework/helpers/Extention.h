#pragma once
// Extention: null-safe setters and small value rules used across the game: the
// difficulty factors of a campaign battle, rank caps, loop arithmetic and angles.
// Helpers over the game's vocabulary are templates on the enumeration:
//     Extention::ScaleHp(IDGameMode::Hard)   // 4
#include "engine/core/Math.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}

namespace game {

class Extention {
public:
    // Activates or deactivates the object (of the component); nothing for none.
    static void SetActiveObject(engine::SceneObject* object, bool active);
    template <class ComponentT>
        requires requires(ComponentT* c) { c->gameObject(); }
    static void SetActiveObject(ComponentT* component, bool active) {
        if (component != nullptr) SetActiveObject(&component->gameObject(), active);
    }

    template <class T>
    static bool IsNull(const std::vector<T>* list) { return list == nullptr; }

    // Null-safe setters of a text's string and an image's sprite.
    static void SetText(engine::Text* text, const std::string& value);
    static void SetSpriteImage(engine::Image* image, const std::string& sprite);

    // A pooled copy of the template under the parent (the pool is registered when needed),
    // appended to `list` when one is given; nothing for an empty path or a template that does
    // not build.
    static engine::SceneObject* CreateObject(std::string_view templatePath, engine::Transform* parent,
                                             std::vector<engine::SceneObject*>* list = nullptr);

    // Sizes an image that carries a PerfectSize to (sizeX, sizeY) following one dimension
    // (PerfectSize::FollowType X 0 keeps the width, Y 1 the height); nothing otherwise.
    static void AutoSize(engine::Image* image, float sizeX, float sizeY, int followType);

    // The icon rectangle of an item: skill and skill-debris icons fill it, every other type has
    // its edges inset by `offset`.
    template <class ItemType>
    static void SetRectImage(engine::Image* image, ItemType type, engine::Vec2 offset) {
        SetRectInset(image, type == ItemType::Skill || type == ItemType::Skill_Debris ? engine::Vec2{} : offset);
    }
    static void SetRectInset(engine::Image* image, engine::Vec2 inset);

    // The entry at the 0-based position, or nothing when the sequence is shorter.
    template <class Sequence>
    static auto GetEnumByIndex(const Sequence& sequence, int index)
        -> std::optional<std::decay_t<decltype(*std::begin(sequence))>> {
        if (index < 0) return std::nullopt;
        int i = 0;
        for (const auto& item : sequence) {
            if (i++ == index) return item;
        }
        return std::nullopt;
    }

    // A value below 10 unchanged, otherwise its last decimal digit.
    static int Claim10(int value) { return value < 10 ? value : value % 10; }

    // TypeLoop: Clamp to min..max, PingPong between 0 and max, Repeat wrapped into 0..max;
    // any other type gives the value.
    template <class TypeLoop>
    static float GetValueByLoop(float value, TypeLoop loop, float maxValue, float minValue) {
        if (loop == TypeLoop::Clamp) return Clamp(value, minValue, maxValue);
        if (loop == TypeLoop::PingPong) return PingPong(value, maxValue);
        if (loop == TypeLoop::Repeat) return Repeat(value, maxValue);
        return value;
    }
    static float Clamp(float value, float min, float max);
    static float Repeat(float value, float length);
    static float PingPong(float value, float length);

    // (cos a, sin a) of an angle in degrees.
    static engine::Vec2 GetVec2DirectToFloat(float angle);
    // The unsigned angle between (1, 0) and the vector, negated when its y is below 0.
    static float GetFloatToVec2D(engine::Vec2 value);

    // Enemy hit-point factor of a difficulty: Hard 4, Medium 2, else 1.
    template <class IDGameMode>
    static int ScaleHp(IDGameMode mode) {
        return mode == IDGameMode::Hard ? 4 : (mode == IDGameMode::Medium ? 2 : 1);
    }
    // Energy cost of a campaign battle: Hard 15, Medium 10, else 5.
    template <class IDGameMode>
    static int GetEnergy(IDGameMode mode) {
        return mode == IDGameMode::Hard ? 15 : (mode == IDGameMode::Medium ? 10 : 5);
    }
    // Highest level of a rank: rank + 5 for D (0) to S (4), -1 otherwise.
    static int GetMaxRank(int rank) { return rank >= 0 && rank <= 4 ? rank + 5 : -1; }
};

}  // namespace game
