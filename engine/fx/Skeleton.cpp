/*
 * Keeps the live pose of one skeleton and turns it into draw items. Slots exist twice: `slots_` is
 * what is drawn now, `baseSlots_` is what RestoreBasePose goes back to. Bone changes reach the
 * screen only through UpdateWorldTransform, which fills the `world_` matrices that DrawItems
 * reads, so it must run after posing and before drawing. Slot, tint and draw order changes are
 * read directly by DrawItems and need no such step.
 */
#include "engine/fx/Skeleton.h"

#include "engine/fx/SkeletonData.h"
#include "engine/log/Log.h"

#include <numeric>

namespace engine {

// The arrays are sized first because the setup pose functions loop over their current size. The
// world transforms come last, so a new skeleton can be drawn at once.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty("(none)")) {
    bones_.resize(data_->Bones().size());
    world_.resize(data_->Bones().size());
    slots_.resize(data_->Slots().size());
    skin_ = data_->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

int Skeleton::FindBone(std::string_view name) const { return data_->FindBone(name); }
int Skeleton::FindSlot(std::string_view name) const { return data_->FindSlot(name); }

const std::string& Skeleton::AttachmentName(int slot) const {
    return data_->AttachmentName(slots_[static_cast<std::size_t>(slot)].attachment);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int s = FindSlot(slot);
    if (s < 0) {
        Log::Warning("[Skeleton] {}: no slot '{}'", data_->Source(), slot);
        return false;
    }
    int id = -1;
    if (!attachment.empty()) {
        id = data_->FindAttachmentName(attachment);
        bool found = false;
        // A name that has no id skips the loop and counts as not found. A region in any skin is
        // enough, not just the current one, so the call can succeed for an attachment that shows
        // only after a skin change.
        for (std::size_t k = 0; id >= 0 && k < data_->Skins().size() && !found; ++k)
            found = data_->FindRegion(static_cast<int>(k), s, id) != nullptr;
        if (!found) {
            Log::Warning("[Skeleton] {}: slot '{}' has no attachment '{}'", data_->Source(), slot, attachment);
            return false;
        }
    }
    // Written to both states: the live one shows the change now, and the base one keeps it when
    // RestoreBasePose next copies over the live slots.
    slots_[static_cast<std::size_t>(s)].attachment = id;
    baseSlots_[static_cast<std::size_t>(s)].attachment = id;
    return true;
}

bool Skeleton::SetSlotColor(std::string_view slot, const FxColor& color) {
    const int s = FindSlot(slot);
    if (s < 0) {
        Log::Warning("[Skeleton] {}: no slot '{}'", data_->Source(), slot);
        return false;
    }
    slots_[static_cast<std::size_t>(s)].color = color;
    baseSlots_[static_cast<std::size_t>(s)].color = color;
    return true;
}

bool Skeleton::SetSkin(std::string_view name) {
    const int skin = data_->FindSkin(name);
    if (skin < 0) {
        Log::Warning("[Skeleton] {}: no skin '{}'", data_->Source(), name);
        return false;
    }
    skin_ = skin;
    // This also discards earlier SetAttachment and SetSlotColor changes and the current draw
    // order. Bones keep their pose.
    SetSlotsToSetupPose();
    return true;
}

const std::string& Skeleton::SkinName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return skin_ < 0 ? kNone : data_->Skins()[static_cast<std::size_t>(skin_)].name;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    const auto& setup = data_->Bones();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i] = {setup[i].x, setup[i].y, setup[i].rotation, setup[i].scaleX, setup[i].scaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    const auto& setup = data_->Slots();
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = {setup[i].attachment, setup[i].color};
    // Must follow the loop above, since it takes the finished setup slots as the new base.
    baseSlots_ = slots_;
    ResetDrawOrder();
}

void Skeleton::RestoreBasePose() {
    SetBonesToSetupPose();
    slots_ = baseSlots_;  // same size: copies without allocating
    ResetDrawOrder();
}

void Skeleton::SetDrawOrder(const std::vector<int>& order) {
    // With the right length, all indices in range and no repeats, the list must be a permutation.
    // For three slots, 2 0 1 passes, while 0 0 1 fails at the second 0.
    bool ok = order.size() == slots_.size();
    std::vector<bool> seen(slots_.size(), false);
    for (std::size_t i = 0; ok && i < order.size(); ++i) {
        const int s = order[i];
        ok = s >= 0 && static_cast<std::size_t>(s) < slots_.size() && !seen[static_cast<std::size_t>(s)];
        if (ok) seen[static_cast<std::size_t>(s)] = true;
    }
    if (!ok) {
        Log::Warning("[Skeleton] {}: a draw order must list every slot index once", data_->Source());
        return;
    }
    drawOrder_ = order;
}

void Skeleton::ResetDrawOrder() {
    drawOrder_.resize(slots_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::UpdateWorldTransform() {
    const auto& setup = data_->Bones();
    const FxAffine flip = FxAffine::Scale(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = bones_[i];
        const FxAffine local = FxAffine::FromTRS(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        const int parent = setup[i].parent;
        // A child reads its parent's entry from this same pass, so parents must come before
        // children in the data. Flips enter only at the roots and reach the rest through them:
        // with flipX, a root at x = 5 lands at x = -5.
        world_[i] = (parent < 0 ? flip : world_[static_cast<std::size_t>(parent)]) * local;
    }
}

void Skeleton::DrawItems(std::vector<FxDrawItem>& out, const FxAffine& parent) const {
    const auto& slotData = data_->Slots();
    const int defaultSkin = data_->DefaultSkin();
    int order = 0;
    for (const int s : drawOrder_) {
        const SlotPose& slot = slots_[static_cast<std::size_t>(s)];
        if (slot.attachment < 0) continue;
        const SkeletonData::Region* region = data_->FindRegion(skin_, s, slot.attachment);
        // A skin needs to hold only the regions it changes; the others come from the default skin.
        // If neither has one, the slot is skipped.
        if (!region && skin_ != defaultSkin) region = data_->FindRegion(defaultSkin, s, slot.attachment);
        if (!region) continue;
        const auto& sd = slotData[static_cast<std::size_t>(s)];
        const FxAffine quad = FxAffine::FromTRS(region->x, region->y, region->rotation, region->scaleX * region->width,
                                                region->scaleY * region->height);
        // `order` goes up only for items really added, so hidden slots leave no gaps. It restarts
        // at 0 on each call, even if `out` already holds items.
        out.push_back({region->sprite, parent * world_[static_cast<std::size_t>(sd.bone)] * quad, slot.color * tint_,
                       sd.blend, order++});
    }
}

}  // namespace engine
