/*
 * Turns a key and plain values into enciphered text and back. Strings go straight through
 * engine::Cipher with the stored key. Numbers are first laid out as four bytes and written as
 * Base64, then take the string path, so both number types share DecryptWord on the way back.
 * Failures come back as results or empty optionals, with the reason in the optional error text.
 */
#include "game/framework/records/Encryption.h"

#include "engine/log/Log.h"

#include <bit>
#include <utility>

namespace game {
namespace {

// Shifting instead of copying memory fixes the order as lowest byte first on any machine:
// 0x01020304 becomes 04 03 02 01.
std::string WordBytes(std::uint32_t word) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((word >> (8 * i)) & 0xffu);
    return bytes;
}

}  // namespace

// Counts bytes: a 20-byte id gets 12 fillers, a 40-byte id loses its last 8.
std::string Encryption::DefaultKey(std::string_view packageId) {
    std::string key(packageId.substr(0, kKeySize));
    key.resize(kKeySize, kKeyFiller);
    return key;
}

std::string Encryption::KeyFromSetting(std::string_view setting, std::string_view packageId) {
    if (setting.empty()) return DefaultKey(packageId);
    if (setting.size() != kKeySize) {
        engine::Log::Warning("[Encryption] setting 'cipherKey': {} bytes, expected {}; using the default key",
                             setting.size(), kKeySize);
        return DefaultKey(packageId);
    }
    return std::string(setting);
}

Encryption::Encryption(std::string key) : key_(std::move(key)) {}

engine::CipherResult Encryption::EncryptString(std::string_view text) const {
    return engine::Cipher::EncryptToBase64(text, key_);
}

engine::CipherResult Encryption::DecryptString(std::string_view enciphered) const {
    return engine::Cipher::DecryptFromBase64(enciphered, key_);
}

engine::CipherResult Encryption::EncryptInt(std::int32_t value) const {
    return EncryptString(engine::Cipher::EncodeBase64(WordBytes(static_cast<std::uint32_t>(value))));
}

// Keeps the exact bit pattern, with no rounding through decimal text: 1.0f is 0x3F800000, stored
// as 00 00 80 3F.
engine::CipherResult Encryption::EncryptFloat(float value) const {
    return EncryptString(engine::Cipher::EncodeBase64(WordBytes(std::bit_cast<std::uint32_t>(value))));
}

// Undoes the layers in reverse order and stops at the first that fails. The error text is written
// only on failure, and a null error pointer is accepted.
std::optional<std::uint32_t> Encryption::DecryptWord(std::string_view enciphered, std::string* error) const {
    engine::CipherResult inner = DecryptString(enciphered);
    if (!inner) {
        if (error) *error = inner.message;
        return std::nullopt;
    }
    engine::CipherResult bytes = engine::Cipher::DecodeBase64(inner.value);
    if (!bytes) {
        if (error) *error = "inner value: " + bytes.message;
        return std::nullopt;
    }
    if (bytes.value.size() != 4) {
        if (error) *error = "inner value holds " + std::to_string(bytes.value.size()) + " bytes, expected 4";
        return std::nullopt;
    }
    // Mirrors WordBytes. The unsigned char cast matters where char is signed: byte 0x80 would
    // otherwise widen to 0xFFFFFF80 and set the higher bytes.
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.value[static_cast<std::size_t>(i)]))
                << (8 * i);
    return word;
}

std::optional<std::int32_t> Encryption::DecryptInt(std::string_view enciphered, std::string* error) const {
    auto word = DecryptWord(enciphered, error);
    if (!word) return std::nullopt;
    return static_cast<std::int32_t>(*word);
}

std::optional<float> Encryption::DecryptFloat(std::string_view enciphered, std::string* error) const {
    auto word = DecryptWord(enciphered, error);
    if (!word) return std::nullopt;
    return std::bit_cast<float>(*word);
}

}  // namespace game
