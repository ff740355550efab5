/*
 * Checks a package id in one pass over its characters, and falls back to the default when a
 * setting doesn't pass.
 */
#include "engine/platform/PackageId.h"

#include "engine/log/Log.h"

namespace engine {

bool PackageId::IsValid(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    int segments = 0;
    // True at the start and right after a dot, where only a letter may stand: "a..b" fails at the
    // second dot, "a.1b" at the digit.
    bool segmentStart = true;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (c == '.') {
            if (segmentStart) return false;  // empty segment
            segmentStart = true;
            continue;
        }
        if (segmentStart) {
            if (!letter) return false;
            ++segments;
            segmentStart = false;
        } else if (!letter && !digit && c != '_') {
            return false;
        }
    }
    // Still being at a segment start means a trailing dot, as in "a.b."; a lone "game" fails for
    // having one segment.
    return !segmentStart && segments >= 2;
}

std::string PackageId::FromSetting(std::string_view setting) {
    if (setting.empty()) return std::string(kDefault);
    if (IsValid(setting)) return std::string(setting);
    Log::Warning("[PackageId] setting '{}' is not a package id like {}; using the default", setting, kDefault);
    return std::string(kDefault);
}

}  // namespace engine
