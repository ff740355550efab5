#pragma once
// Names of the game's enumeration members, for the places where the game shows, logs or parses
// them: "Item Data Base Ship_01 not yet!", the ship preview template "Ship-01", the game type
// name in analytics ("Normal", "Endless"), a rank letter on an item cell.
//
//     EnumNames::Name(IDItem::Gem)              -> "Gem"
//     EnumNames::Name(IDItem{355})              -> "ShopGem_06" (the first name of a shared value)
//     EnumNames::Parse<IDItem>("ShopGem_07")    -> IDItem{355}
//     EnumNames::Text(IDItem{12345})            -> "12345" (not a member: the number)
//     EnumNames::IsMember(ItemType{2})          -> false
//
// The tables themselves are declared with the enumerations (EnumDefine.h).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// Specialised for every enumeration that has a name table (kTypeName, kMembers).
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable<E>::kMembers;
    EnumTable<E>::kTypeName;
};

class EnumNames {
public:
    EnumNames() = delete;

    // The members in declaration order (values shared by several names appear once per name).
    template <NamedEnum E>
    static constexpr std::span<const EnumMember<E>> Members() {
        return std::span<const EnumMember<E>>(EnumTable<E>::kMembers);
    }

    // "IDItem", "ItemType", ...
    template <NamedEnum E>
    static constexpr std::string_view TypeName() {
        return EnumTable<E>::kTypeName;
    }

    // The first member name with this value; empty when the value is not a member.
    template <NamedEnum E>
    static constexpr std::string_view Name(E value) {
        for (const auto& member : Members<E>())
            if (member.value == value) return member.name;
        return {};
    }

    // The member with exactly this name (case-sensitive); nullopt for any other text.
    template <NamedEnum E>
    static constexpr std::optional<E> Parse(std::string_view name) {
        for (const auto& member : Members<E>())
            if (member.name == name) return member.value;
        return std::nullopt;
    }

    template <NamedEnum E>
    static constexpr bool IsMember(E value) {
        return !Name(value).empty();
    }

    // The name for a member, else the integer value as text: how keys appear in log lines.
    template <class E>
        requires std::is_enum_v<E>
    static std::string Text(E value) {
        if constexpr (NamedEnum<E>) {
            const std::string_view name = Name(value);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }
};

}  // namespace game
