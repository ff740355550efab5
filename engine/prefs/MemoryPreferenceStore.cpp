#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return values_.Get<int>(key, defaultValue);
}
float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return values_.Get<float>(key, defaultValue);
}
std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.Get<std::string>(key, std::string(defaultValue));
}
void MemoryPreferenceStore::SetInt(std::string_view key, int value) { values_.Set(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { values_.Set(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.Set(key, std::string(value));
}
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }
void MemoryPreferenceStore::DeleteKey(std::string_view key) { values_.Delete(key); }
void MemoryPreferenceStore::DeleteAll() { values_.DeleteAll(); }

bool MemoryPreferenceStore::Save() {
    committed_ = values_.All();
    values_.MarkCommitted();
    ++saveCount_;
    return true;
}

}  // namespace engine
