/*
 * Supplies a UUID that stays the same between runs as long as its file can be kept. Get accepts
 * the stored text only if IsValidUuid passes it; otherwise NewUuid makes one from 16 random bytes
 * and Get writes it back.
 */
#include "engine/platform/DeviceId.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"

#include <openssl/rand.h>

#include <array>
#include <random>

namespace engine {
namespace {

bool SystemRandom(std::span<unsigned char> out) {
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

// Capitals fail, so an id has just one accepted spelling.
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

bool DeviceId::IsValidUuid(std::string_view s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !IsLowerHex(s[i])) return false;
    }
    return s[14] == '4' && (s[19] == '8' || s[19] == '9' || s[19] == 'a' || s[19] == 'b');
}

std::string DeviceId::NewUuid(const RandomBytes& random) {
    std::array<unsigned char, 16> b{};
    // An empty function selects OpenSSL's generator. If the source fails, all 16 bytes are drawn
    // again.
    const bool ok = random ? random(b) : SystemRandom(b);
    if (!ok) {
        Log::Warning("[DeviceId] random source failed; using the standard library's");
        std::random_device device;
        for (auto& byte : b) byte = static_cast<unsigned char>(device() & 0xFF);
    }
    // 0xAB here becomes 0x4B, putting '4' at character 14; in byte 8, 0xFF becomes 0xBF, putting
    // 'b' at character 19. IsValidUuid tests both places.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Dashes before these bytes land at characters 8, 13, 18 and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kDigits[b[i] >> 4];
        out += kDigits[b[i] & 0x0F];
    }
    return out;
}

std::string DeviceId::Get(const DataFolder& folder, const RandomBytes& random) {
    if (auto stored = folder.Read(kFile)) {
        // The file is written with a line end, which must come off before the 36-character check.
        std::string id = *stored;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsValidUuid(id)) return id;
        Log::Warning("[DeviceId] {}: not a valid UUID; making a new device id", folder.File(kFile)->string());
    }
    std::string id = NewUuid(random);
    std::string error;
    if (!folder.WriteAtomically(kFile, id + "\n", &error))
        Log::Warning("[DeviceId] cannot keep the device id: {}; it lasts for this run only", error);
    return id;
}

}  // namespace engine
