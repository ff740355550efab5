/*
 * Shows groups of child objects in turn, one group at a time. Load stores the child paths, Awake
 * resolves them into lstNoteActive, and Update moves on every timeNext seconds, so Load has to
 * come before Awake.
 */
#include "game/framework/ActiveNoteBase.h"

#include "engine/time/Time.h"
#include "engine/ui/UiJson.h"
#include "game/framework/UiPath.h"

#include <nlohmann/json.hpp>

namespace game {

void ActiveNoteBase::ProcessActive(int index) {
    for (std::size_t i = 0; i < lstNoteActive.size(); ++i) lstNoteActive[i].SetActive(static_cast<int>(i) == index);
}

void ActiveNoteBase::Load(const nlohmann::json& fields) {
    engine::UiJson::Read(fields, "timeNext", timeNext, "ActiveNoteBase");
    auto it = fields.find("lstNoteActive");
    if (it == fields.end()) return;
    if (!it->is_array()) {
        engine::UiJson::Bad("ActiveNoteBase", "lstNoteActive", "must be a list of groups of child paths");
        return;
    }
    paths_.clear();
    for (const auto& group : *it) {
        std::vector<std::string> paths;
        // ReadList looks up a key, so each bare group is wrapped in an object first.
        UiPath::ReadList(nlohmann::json{{"group", group}}, "group", paths, "ActiveNoteBase");
        paths_.push_back(std::move(paths));
    }
}

void ActiveNoteBase::Awake() {
    if (paths_.empty()) return;
    lstNoteActive.clear();
    for (const auto& group : paths_) {
        NoteActive note;
        for (const auto& path : group) {
            if (engine::SceneObject* o = UiPath::Find(*this, path, "ActiveNoteBase", "lstNoteActive")) note.lstObj.emplace_back(o);
        }
        lstNoteActive.push_back(std::move(note));
    }
}

void ActiveNoteBase::OnEnable() { timeLast_ = time().time(); }

void ActiveNoteBase::Update() {
    if (timeLast_ > time().time() || lstNoteActive.empty()) return;
    // timeLast_ holds the time of the next switch. Adding the interval instead of restarting from
    // now keeps the pace after a slow frame, catching up one group per frame.
    timeLast_ += timeNext;
    ProcessActive(index_);
    index_ = (index_ + 1) % static_cast<int>(lstNoteActive.size());
}

}  // namespace game
