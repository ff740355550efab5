/*
 * Builds an Encryption from the loaded settings; the package id is resolved first because the
 * default key is derived from it.
 */
#include "game/framework/records/CipherSettings.h"

#include "engine/platform/PackageId.h"

namespace game {

Encryption CipherSettings::Cipher() {
    const CipherSettings* settings = Instance();
    const std::string packageId = engine::PackageId::FromSetting(settings ? settings->packageId : std::string());
    return Encryption(Encryption::KeyFromSetting(settings ? settings->cipherKey : std::string(), packageId));
}

}  // namespace game
