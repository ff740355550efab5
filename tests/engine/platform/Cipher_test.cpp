/*
 * Checks AES-256 encryption in ECB mode, the Base64 codec and UTF-8 validation, first each by
 * itself and then chained as text to ciphertext to Base64 and back. Published vectors pin the
 * primitives, while round trips and tables of malformed input pin the combined calls. Failures
 * come back as values holding an error code and a message, so the tests inspect the result instead
 * of expecting exceptions.
 */
#include "engine/platform/Cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Cipher;
using engine::CipherError;

// Reads two digits per byte. An odd digit at the end is ignored, and a pair that does not start
// with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The bytes must be unsigned: a plain char above 0x7f could be negative, and c >> 4 would then
    // index outside the digits.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

struct BlockVector {
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendix C.3 and NIST SP 800-38A F.1.5 (ECB-AES256), blocks 1 to 4 and all four at once.
constexpr const char* kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// The padding test below picks its row by index, so ecb1 has to stay second. The last row joins
// the four ecb blocks, and its output is their four outputs joined, because ECB treats each block
// independently.
const BlockVector kBlockVectors[] = {
    {"fips197", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"ecb1", kNistKey, "6bc1bee22e409f96e93d7e117393172a", "f3eed1bdb5d2a03c064b5a7e3db181f8"},
    {"ecb2", kNistKey, "ae2d8a571e03ac9c9eb76fac45af8e51", "591ccb10d410ed26dc5ba74a31362870"},
    {"ecb3", kNistKey, "30c81c46a35ce411e5fbc1191a0a52ef", "b6ed21b99ca6f4f9f153e7b1beafed1d"},
    {"ecb4", kNistKey, "f69f2445df4f9b17ad2b417be66c3710", "23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"ecb_all", kNistKey,
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
};

TEST(Cipher, MatchesPublishedAes256EcbVectorsBothWays) {
    for (const auto& v : kBlockVectors) {
        SCOPED_TRACE(v.name);
        const std::string key = FromHex(v.key);
        // The vectors are whole blocks without padding. The default mode would append another
        // block and the comparison would fail.
        auto enc = Cipher::Encrypt(FromHex(v.plain), key, Cipher::Padding::None);
        ASSERT_TRUE(enc) << enc.message;
        EXPECT_EQ(ToHex(enc.value), v.cipher);
        auto dec = Cipher::Decrypt(FromHex(v.cipher), key, Cipher::Padding::None);
        ASSERT_TRUE(dec) << dec.message;
        EXPECT_EQ(ToHex(dec.value), v.plain);
    }
}

// Padding is added even when the input already fills its blocks, otherwise decryption could not
// tell padding from data. Here 16 bytes grow to 32.
TEST(Cipher, Pkcs7AddsAFullBlockOfSixteensToWholeBlocks) {
    const std::string key = FromHex(kNistKey);
    const auto& v = kBlockVectors[1];
    auto padded = Cipher::Encrypt(FromHex(v.plain), key);
    ASSERT_TRUE(padded);
    ASSERT_EQ(padded.value.size(), 32u);
    EXPECT_EQ(ToHex(padded.value.substr(0, 16)), v.cipher);  // ECB: the data block is unchanged
    // Decrypting without padding removal leaves the pad bytes visible.
    auto raw = Cipher::Decrypt(padded.value, key, Cipher::Padding::None);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw.value.substr(16), std::string(16, '\x10'));
    // Short input pads up to the block: 5 bytes -> one block ending in eleven 0x0b.
    auto shortPad = Cipher::Decrypt(Cipher::Encrypt("hello", key).value, key, Cipher::Padding::None);
    ASSERT_TRUE(shortPad);
    EXPECT_EQ(shortPad.value, "hello" + std::string(11, '\x0b'));
}

TEST(Cipher, Base64MatchesRfc4648Vectors) {
    // The lengths 0 to 6 cover each remainder modulo 3, and so no padding, one pad and two pads.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Cipher::EncodeBase64(plain), encoded);
        auto back = Cipher::DecodeBase64(encoded);
        ASSERT_TRUE(back) << back.message;
        EXPECT_EQ(back.value, plain);
    }
    // Every byte value survives.
    std::string all;
    // The string starts with a zero byte, so the codec has to go by length and not stop at a
    // terminator.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Cipher::DecodeBase64(Cipher::EncodeBase64(all)).value, all);
}

TEST(Cipher, Base64DecodeRejectsAnythingNotCanonical) {
    // For the bits under the padding: g is 32 (100000) and h is 33 (100001). Two pads discard the
    // last four bits, so Zg== and Zh== would both decode to "f"; accepting just the first keeps
    // one encoding per value.
    const char* bad[] = {
        "Zg=",       // length not a multiple of 4
        "Zg==Zg==",  // padding before the end
        "Z===",      // too much padding
        "====",      // padding only
        "Zm=v",      // padding inside a group
        "Zh==",      // non-zero bits under the padding
        "Zm9=",      // same for one pad
        "Zm9v\n",    // whitespace
        "Zm 9v",     // whitespace inside
        "Zm9-",      // URL-safe alphabet is not ours
        "Zm9\xc3",   // a non-ASCII byte
    };
    for (const char* input : bad) {
        SCOPED_TRACE(input);
        auto r = Cipher::DecodeBase64(input);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, CipherError::BadBase64);
        // A failure must not hand back the bytes decoded before the bad character.
        EXPECT_TRUE(r.value.empty());
        EXPECT_FALSE(r.message.empty());
    }
}

TEST(Cipher, TextRoundTripsThroughBase64) {
    const std::string key = "settings-key-0123456789abcdefXYZ";
    // The key must have exactly this length, so a wrong literal fails here rather than as a
    // puzzling encryption error.
    ASSERT_EQ(key.size(), Cipher::kKeySize);
    // The empty text still encrypts to one full block of padding, and the 16-byte text to two
    // blocks.
    const char* texts[] = {"", "a", "exactly16bytes!!", "{\"gold\":1200,\"gems\":35}",
                           "Zentrix \xe2\x80\x94 \xe5\xae\x87\xe5\xae\x99 \xf0\x9f\x9a\x80"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto enc = Cipher::EncryptToBase64(text, key);
        ASSERT_TRUE(enc) << enc.message;
        EXPECT_TRUE(Cipher::DecodeBase64(enc.value));
        EXPECT_EQ(Cipher::DecodeBase64(enc.value).value.size() % 16, 0u);
        auto dec = Cipher::DecryptFromBase64(enc.value, key);
        ASSERT_TRUE(dec) << dec.message;
        EXPECT_EQ(dec.value, text);
    }
}

TEST(Cipher, DecryptErrorsAreValues) {
    const std::string key(32, 'k');
    const std::string otherKey(32, 'q');
    // Builds one 16-byte plaintext with chosen final bytes and encrypts it as it stands, so
    // decryption sees exactly the padding a case asks for.
    auto block = [&](std::string last) {
        std::string b = std::string(16 - last.size(), 'A') + last;
        return Cipher::EncodeBase64(Cipher::Encrypt(b, key, Cipher::Padding::None).value);
    };
    struct Case {
        const char* name;
        std::string base64;
        std::string key;
        CipherError expected;
    };
    // The last byte gives the pad length and that many bytes must repeat it. 03 02 claims two but
    // finds a 3; 01 03 03 claims three but finds a 1; 0x11 claims 17, more than a block. The zero
    // byte needs std::string(1, '\0') because a literal would end before it. Empty input is a
    // length error, since even empty text encrypts to a block. In the last case Encrypt accepts
    // raw bytes, and the UTF-8 check rejects them after decryption.
    const Case cases[] = {
        {"short key", Cipher::EncryptToBase64("x", key).value, key.substr(0, 31), CipherError::BadKeyLength},
        {"long key", Cipher::EncryptToBase64("x", key).value, key + "k", CipherError::BadKeyLength},
        {"bad base64", "not base64!", key, CipherError::BadBase64},
        {"empty", "", key, CipherError::BadLength},
        {"partial block", Cipher::EncodeBase64(std::string(15, 'x')), key, CipherError::BadLength},
        {"pad byte zero", block(std::string(1, '\0')), key, CipherError::BadPadding},
        {"pad byte above 16", block("\x11"), key, CipherError::BadPadding},
        {"pad bytes disagree", block("\x03\x02"), key, CipherError::BadPadding},
        {"pad bytes short", block("\x01\x03\x03"), key, CipherError::BadPadding},
        {"not utf-8", Cipher::EncodeBase64(Cipher::Encrypt("\xff\xfe", key).value), key, CipherError::BadUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Cipher::DecryptFromBase64(c.base64, c.key);
        EXPECT_EQ(r.error, c.expected) << Cipher::ErrorName(r.error) << ": " << r.message;
        // Text that fails a late check, such as padding or UTF-8, must not leak into the value.
        EXPECT_TRUE(r.value.empty());
        EXPECT_FALSE(r.message.empty());
    }
    // A wrong key never yields text.
    auto wrong = Cipher::DecryptFromBase64(Cipher::EncryptToBase64("{\"gold\":1200}", key).value, otherKey);
    EXPECT_FALSE(wrong);
    // Encrypting checks its key and its text too.
    EXPECT_EQ(Cipher::EncryptToBase64("x", "short").error, CipherError::BadKeyLength);
    // An overlong two-byte form of '/', also listed in the validation table below.
    EXPECT_EQ(Cipher::EncryptToBase64("\xc0\xaf", key).error, CipherError::BadUtf8);
}

// Pairs of rows sit on either side of a limit: f4 8f bf bf is the highest code point, and f4 90 80
// 80 would be U+110000, one past it. The bytes ed a0 80 would decode to U+D800, the first
// surrogate.
TEST(Cipher, Utf8ValidationTable) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xc3\xa9", true},                  // e acute
        {"\xe2\x82\xac", true},              // euro sign
        {"\xf0\x9f\x98\x80", true},          // emoji
        {"\xf4\x8f\xbf\xbf", true},          // U+10FFFF
        {"\xc0\xaf", false},                 // overlong '/'
        {"\xe0\x80\xaf", false},             // overlong in three bytes
        {"\xed\xa0\x80", false},             // surrogate
        {"\xf4\x90\x80\x80", false},         // above U+10FFFF
        {"\xe2\x82", false},                 // cut short
        {"\x80", false},                     // lone continuation
        {"\xff", false},
        {"ok\xc3", false},                   // cut at the end
    };
    for (auto [text, valid] : cases) {
        // Several inputs are not valid text, so the trace prints them in escaped form.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(Cipher::IsValidUtf8(text), valid);
    }
}

}  // namespace
