#pragma once
// Reading component fields from template JSON: FieldReader, the references it collects and
// their resolution. Components declare their fields with engine/core/FieldList.h; the
// registry (engine/core/ComponentRegistry.h) reads them with this.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class Component;


// Counts the errors of one template check (a whole --check-assets run shares one).
struct TemplateErrors {
    int count = 0;
};

// A reference field read from a template, resolved once the tree is built.
struct PendingRef {
    const void* field = nullptr;  // the Ref (or list) it fills; a later read replaces an earlier one
    SceneObject* self = nullptr;  // the object the selector starts from
    std::string where;            // "Prefabs/Boss: Boss/Body Laser"
    std::string key;              // "lasers[1]"
    std::string selector;         // "../Wing[1]"
    // Sets the field from the found object and index; returns "" or the problem.
    std::function<std::string(SceneObject& object, int index)> assign;
    const void* list = nullptr;   // the list an entry belongs to
};

namespace fields_detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};
template <class T>
struct IsRefGroups : std::false_type {};
template <class T>
struct IsRefGroups<std::vector<std::vector<Ref<T>>>> : std::true_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

std::string NoComponent(std::string_view typeName, int index);

// Sets `out` to the n-th T of an object; "" when found, else the problem.
template <class T>
std::string Pick(SceneObject& object, int index, Ref<T>& out) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (index != 0) return "an object reference cannot pick a component index";
        out = object;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        T* t = index == 0 ? dynamic_cast<T*>(&object.transform()) : nullptr;
        if (t == nullptr) return NoComponent("transform of the wanted type", index);
        out = *t;
    } else {
        std::vector<T*> all = object.GetComponents<T>();
        if (index >= static_cast<int>(all.size())) return NoComponent("component of the wanted type", index);
        out = *all[static_cast<std::size_t>(index)];
    }
    return {};
}

}  // namespace fields_detail

// Reads the fields of one component (or transform, or override) from its JSON object.
class FieldReader {
public:
    // `where` names the template, object path and component type in errors. `self` is the
    // object the component is on; references are appended to `refs` (nullptr: not allowed).
    FieldReader(const nlohmann::json& fields, std::string where, SceneObject* self, std::vector<PendingRef>* refs,
                TemplateErrors* errors);

    const nlohmann::json& json() const { return fields_; }
    const std::string& where() const { return where_; }

    // Reads the field when its key is present; the key counts as known either way.
    template <class T>
    void operator()(std::string_view key, T& field) {
        known_.emplace_back(key);
        auto it = fields_.find(key);
        if (it == fields_.end()) return;
        ReadValue(std::string(key), *it, field);
    }
    // With a check: `check(value)` returns "" or the problem; a value it refuses is an error
    // and the field keeps its previous value.
    template <class T, class Check>
    void operator()(std::string_view key, T& field, Check&& check) {
        T value = field;
        (*this)(key, value);
        if (!Has(key)) return;
        const std::string problem = check(static_cast<const T&>(value));
        if (problem.empty()) field = std::move(value);
        else Error(key, problem);
    }
    template <class T>
    void Read(std::string_view key, T& field) {
        (*this)(key, field);
    }
    // Marks a key as read by hand code.
    void Known(std::string_view key) { known_.emplace_back(key); }
    bool Has(std::string_view key) const { return fields_.contains(key); }

    // Logs one error for a field ("" for the component as a whole) and counts it.
    void Error(std::string_view field, std::string_view problem);
    // Reports every key no field claimed ("type" is the component's own).
    void CheckUnknownKeys();

private:
    template <class T>
    void ReadValue(const std::string& key, const nlohmann::json& value, T& field) {
        if constexpr (fields_detail::IsRef<T>::value) {
            ReadRef(key, value, field, static_cast<std::vector<T>*>(nullptr));
        } else if constexpr (fields_detail::IsRefList<T>::value) {
            ReadRefList(key, value, field);
        } else if constexpr (fields_detail::IsRefGroups<T>::value) {
            // A list of lists of references, read group by group.
            if (!value.is_array()) {
                Error(key, "must be an array of arrays of object paths");
                return;
            }
            for (auto& group : field) DropList(&group);
            field.clear();
            field.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) ReadRefList(key + "[" + std::to_string(i) + "]", value[i], field[i]);
        } else {
            json_detail::ReadContext ctx{where_, key, {}, true, &errors_->count};
            T parsed = field;
            if (json_detail::Read(value, parsed, ctx)) {
                field = std::move(parsed);
            } else {
                json_detail::RecordReader<nlohmann::json> reporter{&value, &ctx};
                reporter.Report(value);
            }
        }
    }

    template <class T>
    void ReadRefList(const std::string& key, const nlohmann::json& value, std::vector<Ref<T>>& field) {
        if (!value.is_array()) {
            Error(key, "must be an array of object paths");
            return;
        }
        DropList(&field);
        field.clear();
        field.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) ReadRef(key + "[" + std::to_string(i) + "]", value[i], field[i], &field);
    }

    template <class T>
    void ReadRef(const std::string& key, const nlohmann::json& value, Ref<T>& field, std::vector<Ref<T>>* list) {
        if (!value.is_string()) {
            Error(key, "must be an object path (a string)");
            return;
        }
        if (refs_ == nullptr || self_ == nullptr) {
            Error(key, "references can only be read from a template");
            return;
        }
        PendingRef pending;
        pending.field = &field;
        pending.list = list;
        pending.self = self_;
        pending.where = where_;
        pending.key = key;
        pending.selector = value.get<std::string>();
        if (list != nullptr) {
            // By index: the list is complete before any entry is resolved.
            const auto index = static_cast<std::size_t>(&field - list->data());
            pending.assign = [list, index](SceneObject& object, int n) {
                return fields_detail::Pick(object, n, (*list)[index]);
            };
        } else {
            Ref<T>* target = &field;
            pending.assign = [target](SceneObject& object, int n) { return fields_detail::Pick(object, n, *target); };
        }
        AddRef(std::move(pending));
    }
    // Drops the pending entries of a list that is read again.
    void DropList(const void* list);
    void AddRef(PendingRef pending);

    const nlohmann::json& fields_;
    std::string where_;
    SceneObject* self_;
    std::vector<PendingRef>* refs_;
    TemplateErrors ownErrors_;
    TemplateErrors* errors_;
    std::vector<std::string> known_;
};

// Resolves pending references (after the tree is built, before activation); logs and counts
// each one that finds nothing. Empties `refs`.
void ResolveRefs(std::vector<PendingRef>& refs, TemplateErrors& errors);

namespace fields_detail {

struct KeyLister {
    std::vector<std::string> keys;
    template <class F, class... Check>
    void operator()(std::string_view key, F&, Check&&...) {
        keys.emplace_back(key);
    }
};

}  // namespace fields_detail

// Every declared key of a component type, in order (for tools and tests).
template <class T>
std::vector<std::string> ComponentFieldKeys() {
    fields_detail::KeyLister lister;
    T probe;
    probe.ZxVisitComponentFields(lister);
    return lister.keys;
}

}  // namespace engine
