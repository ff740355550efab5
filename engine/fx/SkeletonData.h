#pragma once
// The shared, immutable description of a skeleton (bones, slots, skins, events, animations),
// loaded once from our own JSON format and shared by every Skeleton and AnimationState that
// shows it. The format is documented in README.md in this folder; in short:
//
//   { "bones":  [ {"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 0.2,
//                  "rotation": 0, "scaleX": 1, "scaleY": 1}, ... ],       parents first
//     "slots":  [ {"name": "body", "bone": "body", "attachment": "body",
//                  "color": "#ffffffff", "blend": "alpha"}, ... ],         back to front
//     "skins":  { "default": { "body": { "body": {"sprite": "Sprites/...", "x": 0, "y": 0,
//                  "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 2, "height": 1.5} } } },
//     "events": { "fire": {"int": 0, "float": 0, "string": ""} },
//     "animations": { "attack": { "duration": 1.2,
//        "bones":  { "turret": { "rotate": [{"time": 0, "angle": 0, "curve": "stepped"}],
//                                "translate": [{"time": 0, "x": 0, "y": 0}],
//                                "scale": [{"time": 0, "x": 1, "y": 1, "curve": [0.25, 0, 0.75, 1]}] } },
//        "slots":  { "turret": { "attachment": [{"time": 0.4, "name": "turretFire"}],
//                                "color": [{"time": 0, "color": "#ff0000"}] } },
//        "drawOrder": [ {"time": 0.5, "order": ["wingL", "body", ...]} ],
//        "events": [ {"time": 0.4, "name": "fire", "int": 1} ] } } }
//
// Units are world units and degrees (counter-clockwise, +y up). A file with any problem is
// reported once (file and field) and loads as an empty skeleton: no bones, no slots, and every
// animation reporting length 0, so the game goes on without it.
#include "engine/fx/FxColor.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/SkeletonAnimation.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = -1;  // attachment name id shown in the setup pose, -1 for none
        FxColor color = FxColor::White();
        FxBlend blend = FxBlend::Alpha;
    };
    // A sprite placed on a slot's bone: offset, rotation and scale relative to the bone, and
    // the size of the sprite's quad in world units.
    struct Region {
        std::string sprite;
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
        float width = 1.0f, height = 1.0f;
    };
    struct Skin {
        std::string name;
        std::unordered_map<std::uint64_t, Region> regions;  // by RegionKey(slot, attachment)
    };
    struct Event {
        std::string name;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // Never null: a broken or missing file gives an empty, invalid data set after one error.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view source);
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& record, std::string_view source);
    static std::shared_ptr<const SkeletonData> Empty(std::string_view source);

    bool IsValid() const { return valid_; }
    const std::string& Source() const { return source_; }

    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Event>& Events() const { return events_; }
    const std::vector<SkeletonAnimation>& Animations() const { return animations_; }

    // Index lookups; -1 when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindEvent(std::string_view name) const;
    int FindAnimation(std::string_view name) const;
    int FindAttachmentName(std::string_view name) const;
    const std::string& AttachmentName(int id) const;
    int DefaultSkin() const { return defaultSkin_; }

    // The animation's length in seconds; 0 for an unknown name.
    float AnimationDuration(std::string_view name) const;
    // The region for an attachment on a slot in a skin, or null.
    const Region* FindRegion(int skin, int slot, int attachment) const;
    static std::uint64_t RegionKey(int slot, int attachment) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(slot)) << 32) |
               static_cast<std::uint32_t>(attachment);
    }

private:
    class Loader;

    bool valid_ = false;
    std::string source_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
    std::vector<Event> events_;
    std::vector<SkeletonAnimation> animations_;
    std::vector<std::string> attachmentNames_;
    int defaultSkin_ = -1;
};

}  // namespace engine
