#pragma once
// The game's page in the app store. The store's host and the game's app identifier are build
// settings (CMake: ZENTRIX_STORE_HOST, ZENTRIX_APP_ID); the page is the web link
// "https://<host>/store/apps/details?id=<app>", handed to the platform's StorePage, which opens
// only http and https links (a window session) or logs them (headless).
//
//     StoreLink::OpenStorePage();                       // the fifth star of the rating prompt
//
// Tests put their own StorePage (with a fake opener) into the world's services.
#include <string>
#include <string_view>

namespace game::StoreLink {

std::string_view StoreHost();
std::string_view AppIdentifier();
// The web link of an app's store page, or "" (logged) when the host is not a plain host name
// (letters, digits, dots, hyphens) or the identifier not a plain app identifier (letters,
// digits, dots, underscores).
std::string WebUrl(std::string_view host, std::string_view appId);
// Opens the web link of the build's settings; true when it was handed on.
bool OpenStorePage();

}  // namespace game::StoreLink
