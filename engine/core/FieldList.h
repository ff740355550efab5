#pragma once
// Component fields: what a component reads from its template JSON, declared once in the class.
//
//     class Text : public Graphic {
//     public:
//         ZX_COMPONENT_FIELDS(Graphic, text_, fontSize_, bold_, alignment_)
//         ...
//     private:
//         std::string text_;
//         int fontSize_ = 36;
//         ...
//     };
//
// The first argument is the base class whose fields are read first (engine::Component for
// none); each member's key is its name without the trailing underscore ("fontSize_" is read
// from "fontSize"). A key that differs from the member is declared by hand, in the same place:
//
//     template <class V> void ZxVisitComponentFields(V& visit) {
//         Graphic::ZxVisitComponentFields(visit);
//         visit("numberTurn", turns_);
//     }
//
// Field types: everything a JSON record field can be (engine/json/JsonRecord.h), colours as
// "#rrggbb[aa]" or {"r","g","b","a"}, Vec2/Vec3 as [x, y(, z)] or {"x","y"}, enums declared
// with ZX_ENUM_NAMES by name, and references:
//
//     engine::Ref<engine::Image> fill_;               // "fill": "Bar/Fill"
//     std::vector<engine::Ref<Laser>> lasers_;        // "lasers": ["[0]", "[1]", "../Wing"]
//
// A reference is a selector from the component's own object: "" or "." is the object itself,
// "Body/Gun" a descendant, "../Wing" a sibling (each ".." goes one level up), and a trailing
// "[n]" picks the n-th (from 0) component of the type on that object ("Guns[2]", "[1]").
// References are resolved after the whole template tree is built and before any Awake; the
// type of the Ref picks the component (Ref<SceneObject> is the object, a Transform type its
// transform).
//
// Reading is strict: a key the component does not declare, a value of the wrong type and a
// reference that finds nothing are errors naming the template, the object path and the field;
// the field keeps its default and the object is still built.
//
// A component whose fields cannot be said this way keeps a hand loader, called after the
// declared fields are read:
//
//     void LoadFields(engine::FieldReader& fields);   // fields.Read("key", member), fields.json()
//
// A LoadFields of another shape, or an old `void Load(const nlohmann::json&)`, on a registered
// component is a compile error. After every read
// (the template's, then each override) the component's OnLoaded() runs: clamp and derive there.
#include "engine/json/FieldMacros.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#define ZX_COMPONENT_VISIT_FIELD(field) zxVisit(::engine::ComponentFieldKey(#field), field);

// Declares the template fields of the enclosing component class, after those of Base.
// Leaves the class in its public section.
#define ZX_COMPONENT_FIELDS(Base, ...) ZX_COMPONENT_FIELDS_VISITED_BY(ZX_COMPONENT_VISIT_FIELD, Base, __VA_ARGS__)

// The same, each field handed to Visit(field) (a macro with zxVisit in scope): for a game's own
// kinds of field that read their template value in a way of their own.
#define ZX_COMPONENT_FIELDS_VISITED_BY(Visit, Base, ...)                                 \
public:                                                                                  \
    template <class ZxVisitor>                                                           \
    void ZxVisitComponentFields(ZxVisitor& zxVisit) {                                    \
        Base::ZxVisitComponentFields(zxVisit);                                           \
        ZX_JSON_FOR_EACH(Visit, __VA_ARGS__)                                             \
    }

// Names the values of an enum for template fields (read by name; records still read numbers too):
//     ZX_ENUM_NAMES(Alignment, {"UpperLeft", Alignment::UpperLeft}, {"UpperCenter", ...})
// Place it in the enum's namespace.
#define ZX_ENUM_NAMES(Enum, ...)                                                         \
    inline std::span<const std::pair<const char*, Enum>> ZxEnumNames(Enum) {             \
        static constexpr std::pair<const char*, Enum> kNames[] = {__VA_ARGS__};          \
        return kNames;                                                                   \
    }

namespace engine {

class FieldReader;

// "fontSize_" -> "fontSize".
constexpr std::string_view ComponentFieldKey(std::string_view member) {
    if (!member.empty() && member.back() == '_') member.remove_suffix(1);
    return member;
}

// Checks for fields declared by hand: visit("radius", radius_, engine::Positive).
inline std::string Positive(float v) { return v > 0.0f ? std::string() : "must be greater than 0"; }
inline std::string NotNegative(float v) { return v >= 0.0f ? std::string() : "must not be negative"; }

}  // namespace engine
