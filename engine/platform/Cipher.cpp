/*
 * Enciphers bytes with AES-256 in ECB mode and deciphers them again, with Base64 as the text form
 * of the result. Encrypt and Decrypt both go through Run, which checks the sizes and then takes
 * one OpenSSL context through init, update and final. The Base64 pair wraps them: check UTF-8,
 * encipher, encode on the way out; decode, decipher, check UTF-8 on the way back, stopping at the
 * first step that fails. Nothing is kept between calls except constant tables.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// A character's position is its 6-bit value. The decode table is built from this same string, so
// the two directions cannot drift apart.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

CipherResult Fail(CipherError error, std::string message) {
    CipherResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

// Frees the context on each way out of Run, the early error returns included.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// The checks come before any OpenSSL call: EVP takes the key as a bare pointer and reads 32 bytes
// from it, so a shorter key would be read past its end.
CipherResult Run(bool encrypt, std::string_view input, std::string_view key, Cipher::Padding padding) {
    if (key.size() != Cipher::kKeySize)
        return Fail(CipherError::BadKeyLength,
                    "key is " + std::to_string(key.size()) + " bytes, expected " + std::to_string(Cipher::kKeySize));
    const bool pad = padding == Cipher::Padding::Pkcs7;
    // Only padded encryption takes any length: 20 bytes become 32 there, but are refused elsewhere
    // because 20 % 16 is 4. Empty input passes this test.
    if ((!encrypt || !pad) && input.size() % Cipher::kBlockSize != 0)
        return Fail(CipherError::BadLength, "input of " + std::to_string(input.size()) +
                                                " bytes is not a whole number of 16-byte blocks");
    if (!encrypt && pad && input.empty())
        return Fail(CipherError::BadLength, "cipher text is empty; padded input holds at least one block");
    // EVP counts in int. Leaving one block of room keeps written + finalWritten within int as
    // well.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - Cipher::kBlockSize)
        return Fail(CipherError::BadLength, "input too large");

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Fail(CipherError::Failure, "cannot create cipher context");
    int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr)
                     : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr);
    if (ok != 1) return Fail(CipherError::Failure, "cannot initialise AES-256-ECB");
    // Must follow the init call, which sets up the cipher. Without padding the final step adds no
    // bytes, so the output is as long as the input.
    EVP_CIPHER_CTX_set_padding(ctx.get(), pad ? 1 : 0);

    // PKCS#7 adds 1 to 16 bytes, a full block when the input is already whole: 16 bytes in give 32
    // out.
    std::string out(input.size() + Cipher::kBlockSize, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    const int inLen = static_cast<int>(input.size());
    // EVP wants a non-null input pointer even for zero bytes.
    const unsigned char* in = input.empty() ? outBytes : Bytes(input);
    ok = encrypt ? EVP_EncryptUpdate(ctx.get(), outBytes, &written, in, inLen)
                 : EVP_DecryptUpdate(ctx.get(), outBytes, &written, in, inLen);
    if (ok != 1) return Fail(CipherError::Failure, "AES-256-ECB update failed");
    // Final appends after what update wrote. For 20 padded bytes update writes 16 and final
    // another 16, and the resize below cuts the 36-byte buffer to 32.
    ok = encrypt ? EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &finalWritten)
                 : EVP_DecryptFinal_ex(ctx.get(), outBytes + written, &finalWritten);
    if (ok != 1) {
        // The length was checked above, so a failure here points to the padding. The reverse does
        // not hold: a wrong key can yield valid padding by chance.
        if (!encrypt && pad) return Fail(CipherError::BadPadding, "bad PKCS#7 padding (wrong key or damaged data)");
        return Fail(CipherError::Failure, "AES-256-ECB final block failed");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    CipherResult r;
    r.value = std::move(out);
    return r;
}

// Characters outside the alphabet stay at -1, '=' among them, so a misplaced pad is refused like
// any other bad character. The unsigned char index keeps bytes above 127 from turning negative.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

CipherResult Cipher::Encrypt(std::string_view plain, std::string_view key, Padding padding) {
    return Run(true, plain, key, padding);
}

CipherResult Cipher::Decrypt(std::string_view cipher, std::string_view key, Padding padding) {
    return Run(false, cipher, key, padding);
}

CipherResult Cipher::EncryptToBase64(std::string_view text, std::string_view key) {
    if (!IsValidUtf8(text)) return Fail(CipherError::BadUtf8, "text to encrypt is not valid UTF-8");
    CipherResult r = Encrypt(text, key);
    if (r) r.value = EncodeBase64(r.value);
    return r;
}

CipherResult Cipher::DecryptFromBase64(std::string_view base64, std::string_view key) {
    // Checked before decoding, so a wrong key length is the error reported even when the Base64 is
    // bad too.
    if (key.size() != kKeySize)
        return Fail(CipherError::BadKeyLength,
                    "key is " + std::to_string(key.size()) + " bytes, expected " + std::to_string(kKeySize));
    CipherResult bytes = DecodeBase64(base64);
    if (!bytes) return bytes;
    CipherResult r = Decrypt(bytes.value, key);
    // Catches many wrong keys whose output happened to end in valid padding.
    if (r && !IsValidUtf8(r.value)) return Fail(CipherError::BadUtf8, "decrypted text is not valid UTF-8 (wrong key?)");
    return r;
}

std::string Cipher::EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Each three bytes form a 24-bit number that is cut into four 6-bit values: "Man" is 0x4D616E,
    // giving 19, 22, 5, 46 and so "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to uint8_t comes first because char may be signed; a byte such as 0xFF would
        // otherwise fill the higher bits with ones.
        const std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                                (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // Eight bits need two characters, the second ending in four zero bits: "M" becomes "TQ==". Two
    // left-over bytes need three characters: "Ma" becomes "TWE=".
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n =
            (std::uint32_t(std::uint8_t(bytes[i])) << 16) | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

CipherResult Cipher::DecodeBase64(std::string_view in) {
    if (in.size() % 4 != 0)
        return Fail(CipherError::BadBase64, "Base64 length " + std::to_string(in.size()) + " is not a multiple of 4");
    std::string out;
    out.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4) {
        const bool last = i + 4 == in.size();
        int pads = 0;
        // Pads are counted only at the end of the last group. In "TQ=A" the last character is no
        // pad, so the '=' before it is looked up and refused.
        if (last) {
            if (in[i + 3] == '=') ++pads;
            if (pads == 1 && in[i + 2] == '=') ++pads;
        }
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = in[i + static_cast<std::size_t>(k)];
            std::int8_t v = 0;
            if (k < 4 - pads) {
                v = kDecode[static_cast<unsigned char>(c)];
                if (v < 0)
                    return Fail(CipherError::BadBase64, "bad Base64 character at offset " + std::to_string(i + k));
            }
            // Pad positions add zero bits, so n is a full 24 bits with the data at the top. "TQ=="
            // gives 0x4D0000, which is "M"; "TR==" gives 0x4D1000 and is refused for its left-over
            // bit.
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // Canonical form: the bits that padding leaves over must be zero.
        if ((pads == 1 && (n & 0xFF) != 0) || (pads == 2 && (n & 0xFFFF) != 0))
            return Fail(CipherError::BadBase64, "Base64 has non-zero bits before its padding");
        out += static_cast<char>((n >> 16) & 0xFF);
        if (pads < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (pads < 1) out += static_cast<char>(n & 0xFF);
    }
    CipherResult r;
    r.value = std::move(out);
    return r;
}

bool Cipher::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        std::uint32_t cp = 0;
        // The smallest code point that needs this many bytes; anything below it is an overlong
        // form. C0 80 decodes to 0, under 0x80, and fails.
        std::uint32_t min = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07, min = 0x10000;
        } else {
            // A continuation byte with no lead byte before it, or a lead byte of 0xF8 and up.
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(len) > n) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The range can be judged only once all bytes are joined: ED A0 80 is well shaped but
        // decodes to the surrogate 0xD800.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

std::string_view Cipher::ErrorName(CipherError error) {
    switch (error) {
        case CipherError::None: return "none";
        case CipherError::BadKeyLength: return "bad key length";
        case CipherError::BadBase64: return "bad Base64";
        case CipherError::BadLength: return "bad length";
        case CipherError::BadPadding: return "bad padding";
        case CipherError::BadUtf8: return "bad UTF-8";
        case CipherError::Failure: return "cipher failure";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace engine
