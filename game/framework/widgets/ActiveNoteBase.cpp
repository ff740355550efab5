/*
 * Builds the groups once in Awake, then lets Update show the group at index_ and move index_ on,
 * wrapping at the end.
 */
#include "game/framework/widgets/ActiveNoteBase.h"

#include "engine/time/Time.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/UiPath.h"

#include <nlohmann/json.hpp>

namespace game {

// An index outside the list matches no group, so every group is switched off.
void ActiveNoteBase::ProcessActive(int index) {
    for (std::size_t i = 0; i < lstNoteActive.size(); ++i) lstNoteActive[i].SetActive(static_cast<int>(i) == index);
}

void ActiveNoteBase::Awake() {
    // With no authored groups, a lstNoteActive filled from code is kept.
    if (groups_.empty()) return;
    lstNoteActive.clear();
    for (const auto& group : groups_) {
        NoteActive note;
        for (const auto& object : group) {
            if (object) note.lstObj.emplace_back(object);
        }
        lstNoteActive.push_back(std::move(note));
    }
}

void ActiveNoteBase::OnEnable() { timeLast_ = time().time(); }

void ActiveNoteBase::Update() {
    if (timeLast_ > time().time() || lstNoteActive.empty()) return;
    // timeLast_ is when the next step is due. Adding timeNext to it, not to the current time,
    // keeps the rhythm: due at 1.0 and run at 1.05, the next step is still due at 1.2.
    timeLast_ += timeNext;
    ProcessActive(index_);
    index_ = (index_ + 1) % static_cast<int>(lstNoteActive.size());
}

}  // namespace game
