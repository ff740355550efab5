#pragma once
// Player preferences: integer, float and string values by key. Writes land in memory at
// once (a Get after a Set sees the new value) and reach storage only when Save() commits
// them, all together or not at all.
//
// A value has one type: GetInt on a key that holds a float or a string returns the
// default. Setting a key with another type replaces the old value.
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Commits every change since the last Save() atomically. Returns false (after logging)
    // when the changes could not be stored; they stay pending and the next Save() retries.
    virtual bool Save() = 0;
};

}  // namespace engine
