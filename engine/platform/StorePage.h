#pragma once
// Opens the game's store page (or any web page the game links to). In a window
// session the URL goes to the desktop through SDL_OpenURL; headless runs only
// log it. Only http and https URLs are opened.
#include <functional>
#include <string_view>

namespace engine {

class StorePage {
public:
    enum class Session { Window, Headless };
    // Hands a URL to the desktop; returns 0 on success like SDL_OpenURL. Tests pass their own.
    using Opener = std::function<int(const char* url)>;

    explicit StorePage(Session session, Opener opener = {});

    // True when the URL was handed on (window) or logged (headless).
    bool Open(std::string_view url) const;

    // http:// or https:// with a host, no spaces or control characters, at most 2048 bytes.
    static bool IsOpenableUrl(std::string_view url);

private:
    Session session_;
    Opener opener_;
};

}  // namespace engine
