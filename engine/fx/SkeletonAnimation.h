#pragma once
// One animation of a skeleton: keyed timelines for bones (rotate, translate, scale), slots
// (attachment, colour), the draw order, and events. Immutable once loaded; an AnimationState
// samples it at a time and mixes it into a Skeleton's pose.
//
// Bone values are relative to the setup pose: a rotate key adds degrees, a translate key adds
// an offset, a scale key multiplies. A key's curve shapes the way to the next key: linear,
// stepped (hold until the next key) or a cubic bezier from (0,0) to (1,1) through the control
// points (cx1, cy1) and (cx2, cy2). Before its first key a timeline holds the first value.
#include "engine/fx/FxColor.h"

#include <string>
#include <vector>

namespace engine {

class Skeleton;

class SkeletonAnimation {
public:
    enum class CurveType { Linear, Stepped, Bezier };
    struct Curve {
        CurveType type = CurveType::Linear;
        float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;
        // Maps the linear progress 0..1 between two keys to the eased progress.
        float Apply(float s) const;
    };

    enum class BoneProperty { Rotate = 0, Translate = 1, Scale = 2 };
    struct BoneKey {
        float time = 0.0f;
        float x = 0.0f;  // the angle for rotate keys
        float y = 0.0f;
        Curve curve;
    };
    struct BoneTimeline {
        int bone = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;
    };
    struct ColorKey {
        float time = 0.0f;
        FxColor color;
        Curve curve;
    };
    struct ColorTimeline {
        int slot = 0;
        std::vector<ColorKey> keys;
    };
    struct AttachmentKey {
        float time = 0.0f;
        int attachment = -1;  // an attachment name id of the data; -1 hides the slot
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    struct DrawOrderKey {
        float time = 0.0f;
        std::vector<int> order;  // every slot index, back to front
    };
    struct EventKey {
        float time = 0.0f;
        int event = 0;  // index into the data's events
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    SkeletonAnimation() = default;
    SkeletonAnimation(std::string name, int boneCount, int slotCount);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }

    // Loading: add timelines, then Finish() sorts events and works out the duration (the last
    // key unless `duration` is given, >= 0).
    void AddBoneTimeline(BoneTimeline t) { bones_.push_back(std::move(t)); }
    void AddColorTimeline(ColorTimeline t) { colors_.push_back(std::move(t)); }
    void AddAttachmentTimeline(AttachmentTimeline t) { attachments_.push_back(std::move(t)); }
    void SetDrawOrderKeys(std::vector<DrawOrderKey> keys) { drawOrder_ = std::move(keys); }
    void AddEvent(EventKey e) { events_.push_back(std::move(e)); }
    void Finish(float duration);

    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    const std::vector<ColorTimeline>& ColorTimelines() const { return colors_; }
    const std::vector<AttachmentTimeline>& AttachmentTimelines() const { return attachments_; }
    const std::vector<DrawOrderKey>& DrawOrderKeys() const { return drawOrder_; }
    const std::vector<EventKey>& Events() const { return events_; }  // sorted by time

    // Property ids: one per bone property, slot colour, slot attachment, and the draw order.
    int BonePropertyId(int bone, BoneProperty p) const { return bone * 3 + static_cast<int>(p); }
    int SlotColorId(int slot) const { return boneCount_ * 3 + slot * 2; }
    int SlotAttachmentId(int slot) const { return boneCount_ * 3 + slot * 2 + 1; }
    int DrawOrderId() const { return boneCount_ * 3 + slotCount_ * 2; }
    bool Keys(int propertyId) const;

    // Mixes this animation's pose at `time` into the skeleton with weight `alpha` (0..1).
    // While another animation `over` is fading in over this one with weight `overMix`, the
    // properties `over` does not key fade out with (1 - overMix), so nothing snaps at the end
    // of the cross-fade. Attachments and the draw order switch when the weight is >= 0.5.
    void Apply(Skeleton& skeleton, float time, float alpha, const SkeletonAnimation* over, float overMix) const;

private:
    std::string name_;
    int boneCount_ = 0;
    int slotCount_ = 0;
    float duration_ = 0.0f;
    std::vector<BoneTimeline> bones_;
    std::vector<ColorTimeline> colors_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<DrawOrderKey> drawOrder_;
    std::vector<EventKey> events_;
    std::vector<bool> keyed_;
};

}  // namespace engine
