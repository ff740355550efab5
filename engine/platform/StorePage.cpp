/*
 * Checks a web link and hands it on. Open runs the URL through IsOpenableUrl before anything else,
 * so the opener gets no string that failed the check, then logs it in a headless session or calls
 * the opener chosen at construction.
 */
#include "engine/platform/StorePage.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

StorePage::StorePage(Session session, Opener opener) : session_(session), opener_(std::move(opener)) {
    if (!opener_) opener_ = [](const char* url) { return SDL_OpenURL(url); };
}

bool StorePage::IsOpenableUrl(std::string_view url) {
    if (url.size() > 2048) return false;
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // The cast keeps UTF-8 bytes above 0x7F from turning negative where char is signed, which
        // would make them pass for control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool StorePage::Open(std::string_view url) const {
    if (!IsOpenableUrl(url)) {
        Log::Error("[StorePage] refusing to open '{}': not an http or https URL", url);
        return false;
    }
    if (session_ == Session::Headless) {
        Log::Info("[StorePage] open {} (headless: not opened)", url);
        return true;
    }
    // The view need not end in a zero byte, which the opener's C string requires.
    const std::string copy(url);
    if (opener_(copy.c_str()) != 0) {
        Log::Warning("[StorePage] could not open {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("[StorePage] opened {}", url);
    return true;
}

}  // namespace engine
