#pragma once
// A rendered sound: interleaved signed 16-bit samples, ready for the mixer. The samples never
// change once made, so copies of a buffer share them: the mixer can play the bank's own samples
// in place and keep them alive while it does, whatever the bank does with its copy meanwhile.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class PcmBuffer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    PcmBuffer() = default;
    PcmBuffer(std::vector<std::int16_t> samples, bool looping, int sampleRate = kSampleRate,
              int channels = kChannels);

    const std::vector<std::int16_t>& Samples() const { return samples_ ? *samples_ : NoSamples(); }
    // The samples themselves, shared: they stay as long as any holder keeps them (null when empty).
    std::shared_ptr<const std::vector<std::int16_t>> SharedSamples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Music loops seamlessly (its last frame runs into its first); effects play once.
    bool Looping() const { return looping_; }

    std::size_t Frames() const { return channels_ > 0 ? Samples().size() / channels_ : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    bool Empty() const { return Samples().empty(); }

    // Largest absolute sample value (0..32768).
    int Peak() const;
    // Root mean square level as a fraction of full scale.
    double Rms() const;
    // The loudest stretch: RMS over windows of this length (hop a quarter window), as a
    // fraction of full scale. 0.3 s is close to how the ear judges loudness.
    double LoudestRms(double windowSeconds) const;
    // A hash of the samples (FNV-1a's step over 64-bit words, four words at a time, then the
    // tail and the count): equal buffers give equal hashes on every run of a little-endian build.
    std::uint64_t Hash() const;

    // The buffer as a RIFF/WAVE file in memory (what SDL_mixer loads and converts).
    std::vector<std::uint8_t> ToWav() const;

private:
    static const std::vector<std::int16_t>& NoSamples();

    std::shared_ptr<const std::vector<std::int16_t>> samples_;
    int sampleRate_ = kSampleRate;
    int channels_ = kChannels;
    bool looping_ = false;
};

}  // namespace engine
