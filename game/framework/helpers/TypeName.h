#pragma once
// The name of a C++ type as the game writes it in log lines, object names and asset paths:
// TypeName<game::ManagerScene>() is "ManagerScene" (namespaces and enclosing classes dropped),
// FullTypeName<game::ManagerScene>() is "game::ManagerScene".
#include <string_view>

namespace game {

namespace type_name_detail {

template <class T>
constexpr std::string_view Raw() {
    // "... Raw() [with T = game::ManagerScene; std::string_view = ...]" (g++) or
    // "... Raw() [T = game::ManagerScene]" (clang).
    std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto start = text.find(marker);
    if (start == std::string_view::npos) return text;
    text.remove_prefix(start + marker.size());
    // The type ends at the first ';' or ']' outside template brackets.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && (c == ';' || c == ']')) return text.substr(0, i);
    }
    return text;
}

constexpr std::string_view Unqualified(std::string_view full) {
    // The last "::" that is not inside template brackets.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace type_name_detail

template <class T>
constexpr std::string_view FullTypeName() {
    return type_name_detail::Raw<T>();
}

template <class T>
constexpr std::string_view TypeName() {
    return type_name_detail::Unqualified(type_name_detail::Raw<T>());
}

}  // namespace game
