/*
 * Copies the current values into a snapshot, clears what was pending and counts the save.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
    committed_ = values_.All();
    values_.MarkCommitted();
    ++saveCount_;
    return true;
}

}  // namespace engine
