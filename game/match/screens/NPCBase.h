#pragma once
// A talking character: a talk box whose speaker is a skeleton. The character plays its entry
// animation, then idles while its speech bubble types the lines. The battle tutorial's talk
// box is one, so the pilot greets the player before the first battle's lines.
//
//     npc->Talk(true, {"Welcome, pilot!"}, [this] { Done(); });
//
// The entry wait runs on real time, like the typing.
//
// Template fields: those of TextTalkBase, cat (the character's SkeletonGraphic), idle, startIn
// (animation names), talk (the speech bubble object).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/task/TaskHandle.h"
#include "game/match/screens/TextTalkBase.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Task;
}  // namespace engine

namespace game {

class NPCBase : public TextTalkBase {
public:
    ZX_COMPONENT_FIELDS(TextTalkBase, cat_, idle_, startIn_, talk_)

    void Talk(bool isRight, std::vector<std::string> decription, Action action);
    bool Entering() const { return entering_.IsRunning(); }

private:
    engine::Task AfterEntry(float seconds, std::vector<std::string> lines, Action action);

    engine::Ref<engine::SkeletonGraphic> cat_;
    std::string idle_ = "Idle", startIn_ = "StartIn";
    engine::Ref<engine::SceneObject> talk_;
    engine::TaskHandle entering_;
};

}  // namespace game
