#pragma once
// A preference store that lives in memory only (tests, headless runs). Save() "commits"
// to a snapshot that tests can inspect, so code that forgets to save is caught.
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceValues.h"

#include <map>

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // What the last Save() committed, and how many saves ran.
    const std::map<std::string, PreferenceValue, std::less<>>& Committed() const { return committed_; }
    int SaveCount() const { return saveCount_; }
    bool HasUnsavedChanges() const { return values_.HasPending(); }

private:
    PreferenceValues values_;
    std::map<std::string, PreferenceValue, std::less<>> committed_;
    int saveCount_ = 0;
};

}  // namespace engine
