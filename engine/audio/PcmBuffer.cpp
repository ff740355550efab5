#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

PcmBuffer::PcmBuffer(std::vector<std::int16_t> samples, bool looping, int sampleRate, int channels)
    : samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels), looping_(looping) {}

int PcmBuffer::Peak() const {
    int peak = 0;
    for (std::int16_t s : samples_) {
        const int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak;
}

double PcmBuffer::Rms() const {
    if (samples_.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t s : samples_) {
        const double v = s / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

double PcmBuffer::LoudestRms(double windowSeconds) const {
    const auto window = std::max<std::size_t>(
        1, static_cast<std::size_t>(windowSeconds * sampleRate_) * static_cast<std::size_t>(channels_));
    const std::size_t hop = std::max<std::size_t>(1, window / 4);
    double best = 0.0;
    for (std::size_t start = 0; start < samples_.size(); start += hop) {
        const std::size_t end = std::min(samples_.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            const double v = samples_[i] / 32768.0;
            sum += v * v;
        }
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
        if (end == samples_.size()) break;
    }
    return best;
}

std::uint64_t PcmBuffer::Hash() const {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (std::int16_t s : samples_) {
        const auto u = static_cast<std::uint16_t>(s);
        mix(static_cast<std::uint8_t>(u & 0xff));
        mix(static_cast<std::uint8_t>(u >> 8));
    }
    return h;
}

std::vector<std::uint8_t> PcmBuffer::ToWav() const {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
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
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // integer PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples_) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
