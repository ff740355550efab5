#pragma once
// The part the preference stores share: every read and change works on the values in memory
// (PreferenceValues); a store only says how Save() commits them.
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceValues.h"

#include <string>
#include <string_view>

namespace engine {

class ValuesPreferenceStore : public PreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override { return values_.Get<int>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return values_.Get<float>(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return values_.Get<std::string>(key, std::string(defaultValue));
    }
    void SetInt(std::string_view key, int value) override { values_.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { values_.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { values_.Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return values_.Find(key) != nullptr; }
    void DeleteKey(std::string_view key) override { values_.Delete(key); }
    void DeleteAll() override { values_.DeleteAll(); }

    bool HasUnsavedChanges() const { return values_.HasPending(); }

protected:
    PreferenceValues values_;
};

}  // namespace engine
