#pragma once
// A keyed list (integer keys) that is a saved record of its own, under the key its subclass
// names.
#include "game/data/saves/DatastageBase.h"

#include <string>

namespace game {

template <class T, class TKey = int>
class DatastageSave : public DatastageBase<T, TKey> {
public:
    // The preference key of the list.
    virtual std::string keySave() const = 0;
};

}  // namespace game
