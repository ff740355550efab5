#pragma once
// What every table entry is: a record that carries its own key, read through ID(). Tables
// keyed by an integer and tables keyed by an enumeration both use it; lookups are linear
// scans in list order and the first match wins.
#include <concepts>
#include <utility>
#include <vector>

namespace game {

template <class T, class TKey>
concept KeyedEntry = requires(const T& entry) {
    { entry.ID() } -> std::convertible_to<TKey>;
};

// The first entry of `list` whose ID() equals `id`, or nullptr.
template <class T, class TKey>
T* FindEntry(std::vector<T>& list, const TKey& id) {
    for (T& entry : list)
        if (static_cast<TKey>(std::as_const(entry).ID()) == id) return &entry;
    return nullptr;
}

template <class T, class TKey>
const T* FindEntry(const std::vector<T>& list, const TKey& id) {
    for (const T& entry : list)
        if (static_cast<TKey>(entry.ID()) == id) return &entry;
    return nullptr;
}

}  // namespace game
