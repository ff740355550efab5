/*
 * Measures, hashes and exports a block of 16-bit samples that is fixed at construction. Peak, Rms
 * and LoudestRms scan the samples for level, Hash boils them down to 64 bits and ToWav writes them
 * behind a 44-byte header. They all read through Samples(), which gives a shared empty vector when
 * there is no data, so an empty buffer needs no null checks.
 */
#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

// Empty input is stored as null, just like a default-built buffer, so both take the same path.
PcmBuffer::PcmBuffer(std::vector<std::int16_t> samples, bool looping, int sampleRate, int channels)
    : samples_(samples.empty() ? nullptr : std::make_shared<const std::vector<std::int16_t>>(std::move(samples))),
      sampleRate_(sampleRate),
      channels_(channels),
      looping_(looping) {}

const std::vector<std::int16_t>& PcmBuffer::NoSamples() {
    static const std::vector<std::int16_t> none;
    return none;
}

int PcmBuffer::Peak() const {
    int peak = 0;
    for (std::int16_t s : Samples()) {
        // Widen first: -32768 has no positive counterpart in 16 bits.
        const int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak;
}

double PcmBuffer::Rms() const {
    const std::vector<std::int16_t>& samples = Samples();
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t s : samples) {
        const double v = s / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double PcmBuffer::LoudestRms(double windowSeconds) const {
    const std::vector<std::int16_t>& samples = Samples();
    // The window is counted in samples over all channels: 0.5 s at 44100 Hz stereo is 44100
    // samples, with a hop of 11025.
    const auto window = std::max<std::size_t>(
        1, static_cast<std::size_t>(windowSeconds * sampleRate_) * static_cast<std::size_t>(channels_));
    const std::size_t hop = std::max<std::size_t>(1, window / 4);
    double best = 0.0;
    for (std::size_t start = 0; start < samples.size(); start += hop) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            const double v = samples[i] / 32768.0;
            sum += v * v;
        }
        // Divides by the full window even when fewer samples remain, so a short click isn't rated
        // as loud as a sustained sound.
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
        // Later windows would only hold part of this one, so they can't be louder.
        if (end == samples.size()) break;
    }
    return best;
}

std::uint64_t PcmBuffer::Hash() const {
    // Four lanes of FNV-1a's step over whole words, so a tune of a few MB hashes in well under a
    // millisecond (a byte at a time it took several).
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t lanes[4] = {14695981039346656037ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
    const std::vector<std::int16_t>& samples = Samples();
    const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    const std::size_t size = samples.size() * sizeof(std::int16_t);
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            // Copies the bytes because the samples need not be aligned for 8-byte reads.
            std::memcpy(&word, bytes + at + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * kPrime;
        }
    }
    std::uint64_t h = lanes[0];
    // The shift brings high bits down, since multiplying only carries changes upwards.
    for (int lane = 1; lane < 4; ++lane) h = (h ^ (lanes[lane] >> 29) ^ lanes[lane]) * kPrime;
    for (; at < size; ++at) h = (h ^ bytes[at]) * kPrime;
    h = (h ^ static_cast<std::uint64_t>(size)) * kPrime;
    return h ^ (h >> 32);
}

std::vector<std::uint8_t> PcmBuffer::ToWav() const {
    const std::vector<std::int16_t>& samples = Samples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
    std::size_t at = 0;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out[at++] = static_cast<std::uint8_t>(v & 0xff);
        out[at++] = static_cast<std::uint8_t>(v >> 8);
    };
    const auto channels = static_cast<std::uint16_t>(channels_);
    const auto rate = static_cast<std::uint32_t>(sampleRate_);
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes, its tag and this field: 44 - 8 = 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // integer PCM
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 stereo frames of 4 bytes make 176400.
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
