/*
 * Keeps an ordered list of unique, non-empty layer names and turns a name into its index, which is
 * the value renderers sort by. Set rebuilds the list and raises the revision that tells renderers
 * their cached index is stale.
 */
#include "engine/render/components/SortingLayers.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::vector<std::string> SortingLayers::DefaultNames() {
    return {"Background", "Default", "Enemy", "Player", "Bullet", "Effect", "UI"};
}

SortingLayers::SortingLayers(std::vector<std::string> names) {
    Set(std::move(names));
    // Set has already raised the counter, so this puts a new list back at 1; it must not be 0,
    // which renderers keep for "not resolved yet".
    revision_ = 1;
}

void SortingLayers::Set(std::vector<std::string> names) {
    names_.clear();
    for (std::string& name : names) {
        if (name.empty()) {
            Log::Error("[Render] sorting layers: an empty layer name is skipped");
            continue;
        }
        if (std::find(names_.begin(), names_.end(), name) != names_.end()) {
            Log::Error("[Render] sorting layers: '{}' is listed twice; the second one is skipped", name);
            continue;
        }
        names_.push_back(std::move(name));
    }
    // At least one name must remain, because Resolve indexes names_ with default_.
    if (names_.empty()) names_.push_back("Default");
    const int d = Find("Default");
    // With {"Background", "Hud"} Find gives -1, so unknown names fall back to index 0,
    // "Background".
    default_ = d >= 0 ? d : 0;
    reported_.clear();
    ++revision_;
}

int SortingLayers::Find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int SortingLayers::Resolve(std::string_view name) const {
    const int v = Find(name);
    if (v >= 0) return v;
    // insert reports true only for a name not yet in the set, which limits the error to one per
    // name until the next Set.
    if (reported_.insert(std::string(name)).second) {
        Log::Error("[Render] unknown sorting layer '{}'; drawing on '{}'", name, names_[static_cast<std::size_t>(default_)]);
    }
    return default_;
}

}  // namespace engine
