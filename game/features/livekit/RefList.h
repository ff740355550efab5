#pragma once
// The objects of a list of references that still exist, in order (cards and cells a page keeps).
//
//     std::vector<ChestItem*> cards = LiveOf(listChestNormal_);
#include "engine/core/Ref.h"

#include <vector>

namespace game {

template <class T>
std::vector<T*> LiveOf(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs)
        if (T* object = ref.Get()) live.push_back(object);
    return live;
}

}  // namespace game
