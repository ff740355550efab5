#pragma once
// The in-memory side shared by the preference stores: current values by key plus the
// changes made since the last commit.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceValues {
public:
    // A pending change: the new value, or nullopt for a deleted key.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Loads committed values (replacing everything, nothing pending).
    void Reset(std::map<std::string, PreferenceValue, std::less<>> values);

    const std::map<std::string, PreferenceValue, std::less<>>& All() const { return values_; }
    const Changes& PendingChanges() const { return changes_; }
    // True when DeleteAll() ran since the last commit: storage must be cleared before the changes.
    bool PendingClear() const { return clear_; }
    bool HasPending() const { return clear_ || !changes_.empty(); }
    void MarkCommitted();

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const PreferenceValue* v = Find(key);
        if (v == nullptr) return defaultValue;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        return defaultValue;
    }

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
    Changes changes_;
    bool clear_ = false;
};

}  // namespace engine
