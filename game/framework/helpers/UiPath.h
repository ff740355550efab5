#pragma once
// UiPath: how the framework's UI components name the objects they work with in templates.
// A reference field holds a child path from the component's own object ("Popup",
// "Body/Title"); "" names the object itself; a missing key leaves the field unset.
//
//     UiPath::Read(fields, "rectPopup", rectPopupPath_, "Frame");      // in Load
//     rectPopup_ = UiPath::Get<engine::RectTransform>(*this, rectPopupPath_, "Frame", "rectPopup");
//
// A path that finds no object, or an object without the wanted component, logs one error
// naming the component type, the field and the path, and yields nullptr.
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UiPath {
public:
    UiPath() = delete;

    static void Read(const nlohmann::json& fields, const char* key, std::optional<std::string>& out,
                     std::string_view type);
    static void ReadList(const nlohmann::json& fields, const char* key, std::vector<std::string>& out,
                         std::string_view type);

    // The object at the path from self's object (nullptr, logged, when there is none).
    static engine::SceneObject* Find(const engine::Component& self, std::string_view path, std::string_view type,
                                     std::string_view field);

    template <class T>
    static T* Get(const engine::Component& self, const std::optional<std::string>& path, std::string_view type,
                  std::string_view field) {
        if (!path) return nullptr;
        engine::SceneObject* object = Find(self, *path, type, field);
        if (object == nullptr) return nullptr;
        T* found = nullptr;
        if constexpr (std::is_base_of_v<engine::Transform, T>) found = dynamic_cast<T*>(&object->transform());
        else found = object->GetComponent<T>();
        if (found == nullptr) Missing(type, field, *path);
        return found;
    }

private:
    static void Missing(std::string_view type, std::string_view field, std::string_view path);
};

}  // namespace game
