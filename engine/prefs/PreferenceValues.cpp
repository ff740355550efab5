/*
 * Keeps two views in step: values_ answers reads, while changes_ and clear_ describe what storage
 * still lacks. Set and Delete update both maps together, and a store calls MarkCommitted once it
 * has written the difference.
 */
#include "engine/prefs/PreferenceValues.h"

namespace engine {

const PreferenceValue* PreferenceValues::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceValues::Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), value).first;
    } else {
        // The value it already holds (stored, or pending with the same value): nothing to write.
        if (it->second == value) return;
        // Copied, not moved, because the same value goes into changes_ below.
        it->second = value;
    }
    auto change = changes_.find(key);
    if (change == changes_.end()) changes_.emplace(std::string(key), std::move(value));
    else change->second = std::move(value);
}

void PreferenceValues::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    auto change = changes_.find(key);
    // The deletion is recorded even when values_ lacks the key, so a Set undone before a save
    // still asks storage to delete it.
    if (change == changes_.end()) changes_.emplace(std::string(key), std::nullopt);
    else change->second = std::nullopt;
}

void PreferenceValues::DeleteAll() {
    values_.clear();
    // The wipe covers earlier changes: Set a, DeleteAll, Set b leaves clear_ and b pending.
    changes_.clear();
    clear_ = true;
}

void PreferenceValues::Reset(std::map<std::string, PreferenceValue, std::less<>> values) {
    values_ = std::move(values);
    changes_.clear();
    clear_ = false;
}

void PreferenceValues::MarkCommitted() {
    changes_.clear();
    clear_ = false;
}

}  // namespace engine
