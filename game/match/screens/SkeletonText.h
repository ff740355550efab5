#pragma once
// A text that rides a bone of a SkeletonGraphic: every frame it takes the bone's place, scale
// and turn and the alpha of a slot, and shows the word its current animation names. The
// end-of-wave notice writes its words this way, so they move with the ribbon behind them.
//
// Put it on a Text whose rectangle is centred on the skeleton's (a child of it).
//
// Template fields: skeleton (the SkeletonGraphic), bone, slot (names), words (animation name ->
// text; an animation without a word leaves the text as it is).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/fx/components/SkeletonGraphic.h"

#include <map>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace game {

class SkeletonText : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, skeleton, bone, slot, words)

    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::string bone = "word";
    std::string slot = "word";
    std::map<std::string, std::string> words;

    // Follows the skeleton's current pose now (LateUpdate does it every frame).
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace game
