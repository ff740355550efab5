/*
 * Plays a character's entrance and then hands its lines to the base class's typing. Talk hides the
 * bubble, turns the character and starts AfterEntry, which waits out the entry animation before
 * showing the bubble.
 */
#include "game/match/screens/NPCBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace game {

void NPCBase::Talk(bool isRight, std::vector<std::string> decription, Action action) {
    if (engine::SceneObject* bubble = talk_.Get()) bubble->SetActive(false);
    const engine::Vec3 facing{isRight ? 1.0f : -1.0f, 1.0f, 1.0f};
    // Stays 0 without a character, so the lines follow without an entry wait.
    float entry = 0.0f;
    if (engine::SkeletonGraphic* character = cat_.Get()) {
        character->transform().SetLocalScale(facing);
        entry = character->SetAnimation(startIn_, false);
    }
    // The text copies the character's facing only where it rides under the character, so it
    // always reads the right way round.
    if (engine::Text* text = txtTalk()) {
        const bool under = cat_ && text->transform().IsChildOf(cat_->transform());
        text->transform().SetLocalScale(under ? facing : engine::Vec3{1.0f, 1.0f, 1.0f});
    }
    // A Talk during an earlier entrance replaces it; the earlier lines are not typed and their
    // action is not passed on.
    entering_.Stop();
    entering_ = StartTask(AfterEntry(entry, std::move(decription), std::move(action)));
}

engine::Task NPCBase::AfterEntry(float seconds, std::vector<std::string> lines, Action action) {
    co_await engine::WaitRealtime(seconds);
    // Cleared before typing starts, so Entering() covers the entrance alone.
    entering_ = {};
    if (engine::SkeletonGraphic* character = cat_.Get()) character->SetAnimation(idle_, false);
    if (engine::SceneObject* bubble = talk_.Get()) bubble->SetActive(true);
    RunAnimDescription(std::move(lines), std::move(action), true);
}

}  // namespace game
