#pragma once
// ActiveNoteBase: a blinker that shows one group of objects after another, timeNext seconds
// of game time apart (group 0 at once when enabled, then 1, 2, ... and round again). At most
// one step is taken per frame.
//
// Template fields: timeNext, lstNoteActive (a list of groups, each a list of child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "game/framework/widgets/NoteActive.h"

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class ActiveNoteBase : public engine::Component {
public:
    std::vector<NoteActive> lstNoteActive;
    float timeNext = 0.2f;

    void ProcessActive(int index);
    int index() const { return index_; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("timeNext", timeNext);
        visit("lstNoteActive", groups_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    double timeLast_ = 0.0;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> groups_;  // as the template lists them
    int index_ = 0;
};

}  // namespace game
