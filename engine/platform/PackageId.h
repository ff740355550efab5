#pragma once
// The game's package id ("com.zentrix.game"), taken from a setting: dot-separated
// names of letters, digits and underscores, each starting with a letter, at least two.
#include <string>
#include <string_view>

namespace engine {

class PackageId {
public:
    static constexpr std::string_view kDefault = "com.zentrix.game";

    // An empty setting gives the default; an invalid one too, with a warning.
    static std::string FromSetting(std::string_view setting);
    static bool IsValid(std::string_view id);
};

}  // namespace engine
