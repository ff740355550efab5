/*
 * Builds the store link from two build settings and passes it to a StorePage. WebUrl checks both
 * parts before joining them and answers with an empty string on failure, which OpenStorePage takes
 * as the signal to stop; otherwise the StorePage registered with the world is preferred over a
 * temporary one.
 */
#include "game/features/rating/StoreLink.h"

#include "engine/app/Runtime.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/StorePage.h"

#include <algorithm>
#include <cctype>

// The build passes both; these stand in for a build that does not.
#ifndef ZENTRIX_STORE_HOST
#define ZENTRIX_STORE_HOST "play.google.com"
#endif
#ifndef ZENTRIX_APP_ID
#define ZENTRIX_APP_ID "com.zentrix.game"
#endif

namespace game::StoreLink {
namespace {

// Accepts 1 to 255 characters, each a letter, a digit or one of extra, with no dot at either end:
// with ".-" as extra, "a.b-c" passes while ".a" and "a/b" fail.
bool Plain(std::string_view text, std::string_view extra) {
    return !text.empty() && text.size() <= 255 && text.front() != '.' && text.back() != '.' &&
           std::all_of(text.begin(), text.end(), [extra](char c) {
               // isalnum is undefined for most negative values, which a plain char can hold, hence
               // the cast.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || extra.find(c) != std::string_view::npos;
           });
}

}  // namespace

std::string_view StoreHost() { return ZENTRIX_STORE_HOST; }
std::string_view AppIdentifier() { return ZENTRIX_APP_ID; }

std::string WebUrl(std::string_view host, std::string_view appId) {
    if (!Plain(host, ".-")) {
        engine::Log::Error("[StoreLink] the store host setting '{}' is not a host name", host);
        return {};
    }
    if (!Plain(appId, "._")) {
        engine::Log::Error("[StoreLink] the app identifier setting '{}' is not an app identifier", appId);
        return {};
    }
    std::string url = "https://";
    url.append(host).append("/store/apps/details?id=").append(appId);
    return url;
}

bool OpenStorePage() {
    const std::string url = WebUrl(StoreHost(), AppIdentifier());
    if (url.empty()) return false;
    engine::World* world = engine::World::TryCurrent();
    if (world != nullptr) {
        if (const engine::StorePage* store = world->services().Get<engine::StorePage>()) return store->Open(url);
    }
    // No store service: the run's own session decides (no runtime: a test world, logged only).
    const engine::Runtime* runtime = world != nullptr ? world->services().Get<engine::Runtime>() : nullptr;
    // With no world or no runtime this is false, so the temporary StorePage gets the headless
    // session.
    const bool window = runtime != nullptr && !runtime->headless();
    return engine::StorePage(window ? engine::StorePage::Session::Window : engine::StorePage::Session::Headless).Open(url);
}

}  // namespace game::StoreLink
