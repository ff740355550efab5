#pragma once
// A preference store that lives in memory only (tests, headless runs). Save() "commits"
// to a snapshot that tests can read, so code that forgets to save is caught.
#include "engine/prefs/ValuesPreferenceStore.h"

#include <map>

namespace engine {

class MemoryPreferenceStore final : public ValuesPreferenceStore {
public:
    bool Save() override;

    // What the last Save() committed, and how many saves ran.
    const std::map<std::string, PreferenceValue, std::less<>>& Committed() const { return committed_; }
    int SaveCount() const { return saveCount_; }

private:
    std::map<std::string, PreferenceValue, std::less<>> committed_;
    int saveCount_ = 0;
};

}  // namespace engine
