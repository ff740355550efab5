/*
 * Copies a bone's pose, a slot's alpha and the current animation's word onto the Text of the same
 * object, from scratch on each call.
 */
#include "game/match/screens/SkeletonText.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

void SkeletonText::Follow() {
    engine::SkeletonGraphic* graphic = skeleton.Get();
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    if (graphic == nullptr || text == nullptr) return;
    const engine::Skeleton& pose = graphic->skeleton();
    const int b = pose.FindBone(bone);
    // An unknown bone name leaves the text entirely untouched, word included.
    if (b < 0) return;
    if (auto it = words.find(graphic->currentAnimation()); it != words.end() && it->second != text->text())
        text->SetText(it->second);
    // The bone's matrix is in skeleton units; pixelsPerUnit turns its offset into interface
    // pixels.
    const engine::FxAffine& m = pose.BoneWorld(b);
    const float ppu = graphic->pixelsPerUnit();
    if (engine::RectTransform* rect = text->rectTransform()) rect->SetAnchoredPosition({m.tx * ppu, m.ty * ppu});
    engine::Transform& t = text->transform();
    // The lengths of the matrix's two axes are the scales, and the first axis gives the angle in
    // degrees: a = 0, b = 1 is a turn of 90.
    t.SetLocalScale({std::hypot(m.a, m.b), std::hypot(m.c, m.d), 1.0f});
    t.SetLocalRotation(std::atan2(m.b, m.a) * 57.29578f);
    const int s = pose.FindSlot(slot);
    if (s >= 0) text->SetColor(text->color().WithAlpha(pose.Slot(s).color.a));
}

}  // namespace game
