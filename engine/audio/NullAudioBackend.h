#pragma once
// Audio that plays nothing: for headless runs, tests, and machines where no audio device
// opens. It keeps the state a real mixer would have (which tracks are on which level, which
// effects are still sounding, timed by their rendered length) so tests can read it.
#include "engine/audio/AudioSystem.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class NullAudioBackend final : public AudioSystem {
public:
    static constexpr int kEffectChannels = 32;

    explicit NullAudioBackend(std::shared_ptr<SoundBank> bank);

    std::string_view BackendName() const override { return "null"; }

    // Level a music track's channel is set to now (0 when it is not playing).
    float MusicChannelLevel(std::string_view name) const;
    // How often a track was started from its beginning.
    int MusicStarts(std::string_view name) const;
    // How often an effect was started.
    int EffectStarts(std::string_view name) const;
    // Seconds left of each live play of an effect, oldest first.
    std::vector<double> LiveEffectTimes(std::string_view name) const;
    float LiveEffectsVolume() const { return liveVolume_; }

private:
    struct Play {
        std::string name;
        double remaining;
    };

    void SyncMusic(const MusicFader& fader, float level) override;
    bool StartEffect(const std::string& name, const PcmBuffer& pcm, float volume) override;
    void SetLiveEffectsVolume(float volume) override { liveVolume_ = volume; }
    void HaltEffects() override { plays_.clear(); }
    void PauseBackend(bool) override {}
    void AdvanceBackend(double dt) override;
    int CountLiveEffects(std::string_view name) const override;

    std::map<std::string, float, std::less<>> musicLevels_;
    std::map<std::string, int, std::less<>> musicStarts_;
    std::map<std::string, int, std::less<>> effectStarts_;
    std::vector<Play> plays_;
    float liveVolume_ = 1.0f;
};

}  // namespace engine
