#pragma once
// Encryption: the string cipher of the enciphered stores: AES-256-ECB with PKCS#7
// padding over UTF-8, written as standard Base64 (engine::Cipher).
//
//   enciphered text of a string: UTF-8 -> cipher -> Base64
//   enciphered int or float:     its 4 little-endian bytes -> Base64 -> enciphered as a string
//
// The 32-byte key is a setting. Its default is derived from the package id (the id,
// cut to 32 characters and filled on the right with '*'), so values that earlier
// runs stored keep reading. Deciphering reports failures (bad Base64, bad padding,
// a wrong key) as values; the stores log them and read the entry as missing.
#include "engine/platform/Cipher.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Encryption {
public:
    static constexpr std::size_t kKeySize = engine::Cipher::kKeySize;
    static constexpr char kKeyFiller = '*';

    // The default key for a package id.
    static std::string DefaultKey(std::string_view packageId);
    // The key to use: the setting when it is exactly 32 bytes, the default when it is
    // empty, and the default with a warning when it has another length.
    static std::string KeyFromSetting(std::string_view setting, std::string_view packageId);

    explicit Encryption(std::string key);

    engine::CipherResult EncryptString(std::string_view text) const;
    engine::CipherResult DecryptString(std::string_view enciphered) const;
    engine::CipherResult EncryptInt(std::int32_t value) const;
    std::optional<std::int32_t> DecryptInt(std::string_view enciphered, std::string* error = nullptr) const;
    engine::CipherResult EncryptFloat(float value) const;
    std::optional<float> DecryptFloat(std::string_view enciphered, std::string* error = nullptr) const;

private:
    std::optional<std::uint32_t> DecryptWord(std::string_view enciphered, std::string* error) const;
    std::string key_;
};

}  // namespace game
