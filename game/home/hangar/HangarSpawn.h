#pragma once
// Builds one cell of a hangar list from its template under a parent and answers the cell's
// component; a template that is missing or lacks the component is logged (naming the list and
// the template), the copy is dropped, and the answer is nullptr.
//
//     auto* row = HangarSpawn::Cell<AirportItem>(world(), itemPrefab_, content, "AirportPanel");
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/items/ItemsDatastageSave.h"

#include <string_view>
#include <vector>

namespace game::HangarSpawn {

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

// The saved record of squad `id`, or nullptr when the save holds none.
inline DesignPositionShopDataSave* SquadRecord(ItemsDatastageSave& save, int id) {
    auto entry = save.DPSDatastage().GetItemData(id);
    return entry.IsStored() ? entry.Get() : nullptr;
}

}  // namespace game::HangarSpawn
