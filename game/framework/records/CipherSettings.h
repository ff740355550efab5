#pragma once
// The cipher settings of the enciphered stores (Database/CipherSettings), loaded on first use:
//
//   {"packageId": "com.zentrix.game", "cipherKey": ""}
//
// An empty cipherKey is the key derived from the package id (see Encryption), the one that
// earlier runs stored values with. Every enciphered store takes its cipher from here:
//
//     SecurePrefStore store(prefs, CipherSettings::Cipher());
//
// Without the asset (logged once by the loader) the defaults hold.
#include "engine/json/JsonRecord.h"
#include "game/framework/records/Encryption.h"
#include "game/framework/records/SelfLoadingDatabase.h"

#include <string>

namespace game {

class CipherSettings : public SelfLoadingDatabase<CipherSettings> {
public:
    std::string packageId;
    std::string cipherKey;

    // The cipher of these settings (of the defaults when the asset is missing).
    static Encryption Cipher();
};

ZX_RECORD_FIELDS(CipherSettings, packageId, cipherKey)

}  // namespace game
