#pragma once
// The answer of a keyed list that never answers "nothing": either an entry of the list, which
// the caller may change in place, or a fresh default entry that belongs to this handle alone and
// never enters the list (changing it changes nothing else).
//
//     TableEntry<LevelDataSave> level = table.GetItemData(5);
//     level->isComplete = true;          // changes the stored entry, if there was one
//     if (!level.IsStored()) { ... }     // the list had no entry 5
//
// A stored entry is a reference into the list: it stays valid until the list itself changes.
#include <memory>

namespace game {

template <class T>
class TableEntry {
public:
    static TableEntry Stored(T& entry) { return TableEntry(&entry, nullptr); }
    static TableEntry Fresh() {
        auto fresh = std::make_unique<T>();
        T* raw = fresh.get();
        return TableEntry(raw, std::move(fresh));
    }

    T& operator*() const { return *entry_; }
    T* operator->() const { return entry_; }
    T* Get() const { return entry_; }
    // True when the entry lives in the list, false for a fresh unsaved one.
    bool IsStored() const { return fresh_ == nullptr; }

private:
    TableEntry(T* entry, std::unique_ptr<T> fresh) : entry_(entry), fresh_(std::move(fresh)) {}

    T* entry_;
    std::unique_ptr<T> fresh_;
};

}  // namespace game
