#pragma once
// The one audio source of the sound service: the music clip it holds, whether it plays or is
// paused, and its volume. It drives the engine's music track; fades are the sound service's
// (SFX), which moves this source's volume frame by frame. With no audio system (a run without
// audio) it keeps its state and plays nothing.
//
// A copy of the source (SFX::CloneAudio) plays its clip on an effect voice of its own instead,
// beside the music: it knows the clip's length, so it stops playing when the clip ends (or starts
// it again when it loops). Its time moves with Advance; a stopped copy lets the voice already
// started ring out.
#include <string>

namespace engine {
class AudioSystem;
}

namespace game {

class MusicSource {
public:
    // Where the source's clip plays: the engine's one music track, or an effect voice.
    enum class Output { Music, Voice };

    explicit MusicSource(engine::AudioSystem* audio = nullptr, Output output = Output::Music)
        : audio_(audio), output_(output) {}

    Output output() const { return output_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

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
    // A voice's clock: real seconds of playing (nothing while paused or for the music track).
    void Advance(double seconds);

private:
    void Apply();
    void StartVoice();

    engine::AudioSystem* audio_ = nullptr;
    Output output_ = Output::Music;
    bool loop_ = true;
    double remaining_ = 0.0;  // of the voice's current play
    std::string clip_;
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace game
