/*
 * Turns hex colour text into four float channels, gathered in a local array so that a bad digit or
 * length leaves the caller's colour untouched.
 */
#include "engine/fx/FxColor.h"

#include "engine/core/HexDigit.h"

namespace engine {

bool FxColor::FromHex(std::string_view text, FxColor& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Alpha stays 1 for the three- and six-digit forms, which give no fourth channel.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (text.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const int v = HexDigit(text[static_cast<std::size_t>(i)]);
            if (v < 0) return false;
            // Times 17 repeats the digit: 'a' (10) becomes 170, the same as "aa", and 'f' becomes
            // 255, which is 1.0.
            channels[i] = static_cast<float>(v * 17) / 255.0f;
        }
    } else if (text.size() == 6 || text.size() == 8) {
        const int count = static_cast<int>(text.size() / 2);
        for (int i = 0; i < count; ++i) {
            const int hi = HexDigit(text[static_cast<std::size_t>(2 * i)]);
            const int lo = HexDigit(text[static_cast<std::size_t>(2 * i + 1)]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    } else {
        return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine
