/*
 * Keeps the books of a mixer without making sound. SyncMusic rebuilds the table of music levels
 * from the fader's two voices, StartEffect adds a play with its full length, and AdvanceBackend
 * runs those lengths down until the play is dropped. The counting and level methods just read
 * these tables, and start counts are kept after a sound ends.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/PcmBuffer.h"

#include <algorithm>

namespace engine {

NullAudioBackend::NullAudioBackend(std::shared_ptr<SoundBank> bank) : AudioSystem(std::move(bank)) {}

void NullAudioBackend::SyncMusic(const MusicFader& fader, float level) {
    std::map<std::string, float, std::less<>> now;
    for (const MusicFader::Voice* v : {&fader.Current(), &fader.Outgoing()}) {
        if (!v->Active()) continue;
        const PcmBuffer* pcm = FindPcm(v->name);
        if (!pcm || pcm->Empty()) continue;  // nothing to play
        now[v->name] = v->gain * level;
        // Compares with the levels of the last call: a track that merely moves from current to
        // outgoing is already there, so it doesn't count as started again.
        if (!musicLevels_.contains(v->name)) ++musicStarts_[v->name];
    }
    musicLevels_ = std::move(now);
}

bool NullAudioBackend::StartEffect(const std::string& name, const PcmBuffer& pcm, float volume) {
    // With 32 plays live the new one is refused and not counted.
    if (static_cast<int>(plays_.size()) >= kEffectChannels) return false;
    plays_.push_back({name, pcm.Seconds()});
    liveVolume_ = volume;
    ++effectStarts_[name];
    return true;
}

void NullAudioBackend::AdvanceBackend(double dt) {
    for (Play& p : plays_) p.remaining -= dt;
    // The small margin ends a play whose time left is only rounding error.
    std::erase_if(plays_, [](const Play& p) { return p.remaining <= 1e-9; });
}

int NullAudioBackend::CountLiveEffects(std::string_view name) const {
    if (name.empty()) return static_cast<int>(plays_.size());
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [name](const Play& p) { return p.name == name; }));
}

float NullAudioBackend::MusicChannelLevel(std::string_view name) const {
    auto it = musicLevels_.find(name);
    return it == musicLevels_.end() ? 0.0f : it->second;
}

int NullAudioBackend::MusicStarts(std::string_view name) const {
    auto it = musicStarts_.find(name);
    return it == musicStarts_.end() ? 0 : it->second;
}

int NullAudioBackend::EffectStarts(std::string_view name) const {
    auto it = effectStarts_.find(name);
    return it == effectStarts_.end() ? 0 : it->second;
}

std::vector<double> NullAudioBackend::LiveEffectTimes(std::string_view name) const {
    std::vector<double> times;
    for (const Play& p : plays_)
        if (p.name == name) times.push_back(p.remaining);
    return times;
}

}  // namespace engine
