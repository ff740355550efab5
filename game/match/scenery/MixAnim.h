#pragma once
// MixAnim: an animator's bench to try a skeleton's animations together, with no caller in the
// game: at start animStart loops on track 0; key A plays animEnd once on track 2, S loops
// animAttack on track 3, and D clears every track and loops animStart on track 0 again.
//
//     {"type": "MixAnim", "anim": "", "animStart": "idle", "animEnd": "ring_end", "animAttack": "ring_live"}
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/fx/components/SkeletonAnimator.h"

#include <string>

namespace game {

class MixAnim : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, anim, animStart, animEnd, animAttack)
    void Start() override;
    void Update() override;

    // The skeleton played; the one on its own object when not set.
    engine::Ref<engine::SkeletonAnimator> anim;
    std::string animStart;
    std::string animEnd;
    std::string animAttack;
};

}  // namespace game
