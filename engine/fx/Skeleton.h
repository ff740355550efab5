#pragma once
// One shown instance of a SkeletonData: the current pose of its bones and slots, their world
// transforms, the skin, a tint (hit flashes) and flips. AnimationState::Apply poses it; game
// code may then adjust bones (a turret aiming at the player) before UpdateWorldTransform().
//
// Slots keep a base state (the setup pose, or what the game set with SetAttachment or
// SetSlotColor) that every AnimationState::Apply starts from, so a slot an animation stops
// keying returns to its base rather than keeping the animation's last value.
#include "engine/fx/FxAffine.h"
#include "engine/fx/FxColor.h"
#include "engine/fx/FxDrawItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData;

class Skeleton {
public:
    struct BonePose {
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    };
    struct SlotPose {
        int attachment = -1;  // attachment name id of the data; -1 shows nothing
        FxColor color = FxColor::White();
    };

    // A null data pointer is taken as an empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    int BoneCount() const { return static_cast<int>(bones_.size()); }
    int FindBone(std::string_view name) const;
    BonePose& Bone(int i) { return bones_[static_cast<std::size_t>(i)]; }
    const BonePose& Bone(int i) const { return bones_[static_cast<std::size_t>(i)]; }
    // The bone's transform in skeleton space (flips included), as of UpdateWorldTransform().
    const FxAffine& BoneWorld(int i) const { return world_[static_cast<std::size_t>(i)]; }

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    int FindSlot(std::string_view name) const;
    SlotPose& Slot(int i) { return slots_[static_cast<std::size_t>(i)]; }
    const SlotPose& Slot(int i) const { return slots_[static_cast<std::size_t>(i)]; }
    // The attachment name the slot shows now ("" for none).
    const std::string& AttachmentName(int slot) const;

    // Sets a slot's attachment ("" hides it) in the pose and in its base state. False when the
    // slot is unknown or no skin has that attachment for it.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    bool SetSlotColor(std::string_view slot, const FxColor& color);

    // Switches skin (attachments are looked up in it first, then in "default") and returns
    // the slots to the setup pose. False (and no change) for an unknown skin.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();  // also the base state and the draw order
    // Bones to the setup pose, slots and the draw order to their base state (animation start).
    void RestoreBasePose();

    // Draw order: slot indices back to front.
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    // Must list every slot index once; anything else is reported and ignored.
    void SetDrawOrder(const std::vector<int>& order);
    void ResetDrawOrder();
    // For orders already checked at load (animation keys): copies without allocating.
    void SetDrawOrderUnchecked(const std::vector<int>& order) { drawOrder_ = order; }

    void SetTint(const FxColor& tint) { tint_ = tint; }
    const FxColor& Tint() const { return tint_; }
    void SetFlip(bool flipX, bool flipY) {
        flipX_ = flipX;
        flipY_ = flipY;
    }
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }

    // Works out every bone's world transform from the pose, parents first.
    void UpdateWorldTransform();

    // Appends one item per visible attachment in draw order: the region's quad through its
    // bone's world transform and then `parent` (the owner's world transform), coloured by
    // slot colour times tint. Sprite names view the data.
    void DrawItems(std::vector<FxDrawItem>& out, const FxAffine& parent = {}) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<FxAffine> world_;
    std::vector<SlotPose> slots_;
    std::vector<SlotPose> baseSlots_;
    std::vector<int> drawOrder_;
    int skin_ = -1;
    FxColor tint_ = FxColor::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
