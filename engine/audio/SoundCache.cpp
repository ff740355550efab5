#include "engine/audio/SoundCache.h"

#include "engine/platform/KeptFile.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

using kept::Fnv;
using kept::Put;
using kept::Take;

// Samples go to disk as they sit in memory, which is little-endian on every target we build.
static_assert(std::endian::native == std::endian::little);

// Bump when the synthesiser's output changes for the same recipe: every cached sound is then
// rendered again.
constexpr std::string_view kSynthVersion = "zentrix-synth-1";
// 002: the samples' hash is taken a word at a time (001 files read as missing and are rendered again).
constexpr std::array<char, 8> kMagic{'Z', 'X', 'P', 'C', 'M', '0', '0', '2'};

struct Header {
    std::uint64_t key = 0;
    std::uint64_t sampleCount = 0;
    std::uint64_t samplesHash = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint8_t looping = 0;
};
constexpr std::size_t kHeaderSize = kMagic.size() + 8 + 8 + 8 + 4 + 2 + 1;

bool PlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::uint64_t SoundCache::KeyOf(std::string_view recipeText) {
    std::uint64_t h = Fnv(kept::kFnvBasis, kSynthVersion);
    h = Fnv(h, std::string_view("\n", 1));
    return Fnv(h, recipeText);
}

std::optional<std::filesystem::path> SoundCache::FileOf(std::string_view name) const {
    if (!PlainName(name)) return std::nullopt;
    return folder_ / (std::string(name) + ".pcm");
}

namespace {

// The header of a sound's file when it is of this format, for this key, and exactly as long as
// it says (a truncated or padded file is not trusted); the stream is left at the samples.
std::optional<Header> ReadHeader(std::ifstream& in, const std::filesystem::path& file, std::uint64_t key) {
    std::array<char, kHeaderSize> head{};
    if (!in.read(head.data(), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    const char* at = head.data() + kMagic.size();
    Header h;
    h.key = Take<std::uint64_t>(at);
    h.sampleCount = Take<std::uint64_t>(at);
    h.samplesHash = Take<std::uint64_t>(at);
    h.sampleRate = Take<std::uint32_t>(at);
    h.channels = Take<std::uint16_t>(at);
    h.looping = Take<std::uint8_t>(at);
    if (h.key != key || h.sampleRate == 0 || h.channels == 0 || h.looping > 1) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size != kHeaderSize + h.sampleCount * 2) return std::nullopt;
    return h;
}

}  // namespace

std::optional<PcmBuffer> SoundCache::Load(std::string_view name, std::uint64_t key) const {
    const auto file = FileOf(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::optional<Header> h = ReadHeader(in, *file, key);
    if (!h) return std::nullopt;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(h->sampleCount));
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2))) {
        return std::nullopt;
    }
    PcmBuffer pcm(std::move(samples), h->looping != 0, static_cast<int>(h->sampleRate), h->channels);
    if (pcm.Hash() != h->samplesHash) return std::nullopt;
    return pcm;
}

bool SoundCache::Holds(std::string_view name, std::uint64_t key) const {
    const auto file = FileOf(name);
    if (!file) return false;
    std::ifstream in(*file, std::ios::binary);
    return in && ReadHeader(in, *file, key).has_value();
}

bool SoundCache::Store(std::string_view name, std::uint64_t key, const PcmBuffer& pcm, std::string* error) const {
    auto fail = [error](std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    };
    const auto file = FileOf(name);
    if (!file) return fail(fmt::format("'{}' is not a plain file name", name));
    std::string head(kMagic.data(), kMagic.size());
    Put<std::uint64_t>(head, key);
    Put<std::uint64_t>(head, pcm.Samples().size());
    Put<std::uint64_t>(head, pcm.Hash());
    Put<std::uint32_t>(head, static_cast<std::uint32_t>(pcm.SampleRate()));
    Put<std::uint16_t>(head, static_cast<std::uint16_t>(pcm.Channels()));
    Put<std::uint8_t>(head, pcm.Looping() ? 1 : 0);

    return kept::WriteReplacing(*file, head, pcm.Samples().data(), pcm.Samples().size() * 2, error, reserve_);
}

}  // namespace engine
