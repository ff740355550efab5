#pragma once
// The one audio source of the sound service: the music clip it holds, whether it plays or is
// paused, and its volume. It drives the engine's music track; fades are the sound service's
// (SFX), which moves this source's volume frame by frame. With no audio system (a run without
// audio) it keeps its state and plays nothing.
#include <string>

namespace engine {
class AudioSystem;
}

namespace game {

class MusicSource {
public:
    explicit MusicSource(engine::AudioSystem* audio = nullptr) : audio_(audio) {}

    void SetAudio(engine::AudioSystem* audio);
    engine::AudioSystem* audio() const { return audio_; }

    const std::string& clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }

    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool paused() const { return paused_; }

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Starts the held clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    // Keeps the track's place silently; UnPause carries on.
    void Pause();
    void UnPause();

private:
    void Apply();

    engine::AudioSystem* audio_ = nullptr;
    std::string clip_;
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace game
