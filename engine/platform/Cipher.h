#pragma once
// The cipher behind enciphered stores: AES-256 in ECB mode with PKCS#7 padding
// (OpenSSL EVP), plus strict Base64. Text goes in and comes out as UTF-8; raw
// bytes travel in std::string, which holds any byte. Keys are 32 bytes and come
// from the game's settings. Every failure is returned as a value.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class CipherError {
    None,
    BadKeyLength,  // the key is not 32 bytes
    BadBase64,     // not canonical padded Base64 (RFC 4648, standard alphabet)
    BadLength,     // cipher text is not a whole number of 16-byte blocks
    BadPadding,    // the last block does not end in valid PKCS#7 padding (often: wrong key)
    BadUtf8,       // the text (in or out) is not valid UTF-8
    Failure,       // OpenSSL refused
};

struct CipherResult {
    std::string value;  // the result: text, Base64 or raw bytes
    CipherError error = CipherError::None;
    std::string message;  // empty on success

    bool Ok() const { return error == CipherError::None; }
    explicit operator bool() const { return Ok(); }
};

class Cipher {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    enum class Padding { Pkcs7, None };

    // Raw AES-256-ECB over bytes. With Padding::None the input must be whole blocks.
    static CipherResult Encrypt(std::string_view plain, std::string_view key, Padding padding = Padding::Pkcs7);
    static CipherResult Decrypt(std::string_view cipher, std::string_view key, Padding padding = Padding::Pkcs7);

    // UTF-8 text -> AES-256-ECB/PKCS#7 -> Base64, and back.
    static CipherResult EncryptToBase64(std::string_view text, std::string_view key);
    static CipherResult DecryptFromBase64(std::string_view base64, std::string_view key);

    // Base64 with the standard alphabet and '=' padding. Decoding is strict: the
    // length must be a multiple of 4, no whitespace or other characters, padding
    // only at the end, and unused trailing bits must be zero.
    static std::string EncodeBase64(std::string_view bytes);
    static CipherResult DecodeBase64(std::string_view base64);

    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);

    static std::string_view ErrorName(CipherError error);
};

}  // namespace engine
