#pragma once
// The cells of the home lists (boosters, modes, storage, boss bar parts, hangar rows): each is
// built from its template under the list's parent, and the list keeps references to them.
//
//     auto* cell = HomeCells::Cell<StorageItem>(world(), itemPrefab_, parent->gameObject(), "StoragePage");
//
// A template that is missing or whose copy lacks the cell's component is logged (naming the list
// and the template), the copy is dropped, and the answer is nullptr: the list stops growing.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <string_view>
#include <vector>

namespace game::HomeCells {

template <class T>
T* Cell(engine::World& world, std::string_view path, engine::SceneObject& parent, std::string_view list) {
    engine::SceneObject* copy = world.templates().Instantiate(path, &parent);
    T* cell = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (cell == nullptr) {
        engine::Log::Error("[{}] template '{}' gives no cell of the list", list, path);
        if (copy != nullptr) world.DestroyImmediate(*copy);
    }
    return cell;
}

// The cells of a list that still exist, in list order.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& ref : refs)
        if (T* cell = ref.Get()) out.push_back(cell);
    return out;
}

}  // namespace game::HomeCells
