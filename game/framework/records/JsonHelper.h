#pragma once
// JSON of a bare list: the list goes in an object under the single key "Items".
//
//     std::string text = JsonHelper::ToJson(std::vector<int>{1, 2});   // {"Items":[1,2]}
//     std::vector<int> back = JsonHelper::FromJson<int>(text);
//
// Text that cannot be read logs one error and gives an empty list.
#include "engine/json/JsonRecord.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class JsonHelper {
public:
    JsonHelper() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        Wrapper<T> wrapper{items};
        return engine::ToJsonText(wrapper, prettyPrint ? 4 : -1);
    }

    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        if (!engine::FillFromJsonText(wrapper, json, "JsonHelper")) return {};
        return std::move(wrapper.Items);
    }
};

template <class T>
struct IsJsonHelperWrapper : std::false_type {};
template <class T>
struct IsJsonHelperWrapper<JsonHelper::Wrapper<T>> : std::true_type {};

// The field list of JsonHelper::Wrapper.
template <class Self, class V>
    requires IsJsonHelperWrapper<std::remove_const_t<Self>>::value
void ZxVisitFields(Self& self, V& visit) {
    visit("Items", self.Items);
}

}  // namespace game
