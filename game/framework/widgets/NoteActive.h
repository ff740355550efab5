#pragma once
// NoteActive: one group of objects that a blinker (ActiveNoteBase) shows together.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace game {

struct NoteActive {
    std::vector<engine::Ref<engine::SceneObject>> lstObj;

    void SetActive(bool active) const {
        for (const auto& ref : lstObj) {
            if (engine::SceneObject* o = ref.Get()) o->SetActive(active);
        }
    }
};

}  // namespace game
