// The sound service: its five settings in the preference store, music switches and fades on
// real time, effect volumes, and the battle scene's event sounds.
#include "ServicesFixture.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/ServiceRegistry.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/services/audio/SFX.h"
#include "game/services/audio/SFXHome.h"
#include "game/services/audio/SFXInGame.h"

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

// Builds a bank whose clips all hold one second of sound: sample rate times channels gives the
// count of interleaved samples. The tests rely on that length, for example 0.5 s is inside a clip
// and 1.2 s is past its end.
std::shared_ptr<engine::SoundBank> Bank() {
    auto bank = std::make_shared<engine::SoundBank>();
    const std::vector<std::int16_t> second(engine::PcmBuffer::kSampleRate * engine::PcmBuffer::kChannels, 1000);
    for (const char* name : {"music_home", "music_battle"})
        bank->Add(name, engine::PcmBuffer(second, true), engine::SoundBank::Kind::Music);
    for (const char* name : {"coin", "boom", "boss", "pick", "dead"})
        bank->Add(name, engine::PcmBuffer(second, false), engine::SoundBank::Kind::Effect);
    return bank;
}

// Puts a silent backend under the sound service, so a test can act through `sfx` and read the
// outcome from `audio`. Both pointers are borrowed; the backend belongs to the world's service
// registry.
class SoundTest : public zxtest::ServicesFixture {
protected:
    engine::NullAudioBackend* audio = nullptr;
    SFX* sfx = nullptr;

    void SetUp() override {
        ServicesFixture::SetUp();
        audio = world.services().Add<engine::NullAudioBackend>(std::make_unique<engine::NullAudioBackend>(Bank()));
        // The same object is also registered under its interface type, so a lookup of AudioSystem
        // reaches the backend the tests inspect.
        world.services().Set<engine::AudioSystem>(*audio);
        // Clips advance with the frames on unscaled time, so they still run to their end when a
        // test sets the time scale to 0.
        app.AddStageCallback(engine::FrameStage::Update, app.NewHookOwner(),
                             [this](const engine::Time& t) { audio->Update(t.unscaledDeltaTime()); });
        sfx = SFX::Instance();
    }
};

// One live service is read after every change to the store, so the getters have to follow the
// store and not a value kept from an earlier row.
TEST_F(SoundTest, SettingsComeFromTheirFivePreferenceKeys) {
    struct Row {
        const char* what;
        std::function<void(engine::PreferenceStore&)> stored;
        std::function<float(const SFX&)> read;
        float expected;
    };
    auto setInt = [](const char* key, int v) { return [=](engine::PreferenceStore& p) { p.SetInt(key, v); }; };
    auto setFloat = [](const char* key, float v) { return [=](engine::PreferenceStore& p) { p.SetFloat(key, v); }; };
    auto none = [](engine::PreferenceStore&) {};
    // Switches are turned into 1 or 0 so that they share one float column with the volumes.
    auto music = [](const SFX& s) { return s.BackgroundMusicEnable() ? 1.0f : 0.0f; };
    auto musicVolume = [](const SFX& s) { return s.BackgroundVolume(); };
    auto effects = [](const SFX& s) { return s.SoundEffectEnable() ? 1.0f : 0.0f; };
    auto effectVolume = [](const SFX& s) { return s.SoundEffectVolume(); };
    auto vibrate = [](const SFX& s) { return s.VibrateEnable() ? 1.0f : 0.0f; };
    // A missing key counts as on, or as full volume for the music. Only a stored 1 switches music
    // on: 2 reads as off, so a plain non-zero test would fail here.
    const Row rows[] = {
        {"music missing", none, music, 1},
        {"music 0", setInt("BackgroundMusicEnable", 0), music, 0},
        {"music 2 is off", setInt("BackgroundMusicEnable", 2), music, 0},
        {"music volume missing", none, musicVolume, 1},
        {"music volume", setFloat("BackgroundMusicVolume", 0.25f), musicVolume, 0.25f},
        {"effects missing", none, effects, 1},
        {"effects 0", setInt("SoundEffectEnable", 0), effects, 0},
        {"effect volume", setFloat("SoundEffectVolume", 0.4f), effectVolume, 0.4f},
        {"vibration missing", none, vibrate, 1},
        {"vibration 0", setInt("VibrateEnable", 0), vibrate, 0},
        {"vibration 1", setInt("VibrateEnable", 1), vibrate, 1},
    };
    for (const Row& row : rows) {
        // Without this, a key stored by an earlier row would still be there for the rows that
        // expect a missing one.
        prefs.DeleteAll();
        row.stored(prefs);
        EXPECT_FLOAT_EQ(row.read(*sfx), row.expected) << row.what;
    }

    // Setters: volumes are clamped, booleans written as 1 and 0, an unchanged switch writes and
    // raises nothing.
    prefs.DeleteAll();
    int raised = 0;
    sfx->OnBackgroundMusicEnableHandler().Add([&](bool) { ++raised; });
    // The store was just emptied, so music already reads as on. Setting it to true is therefore no
    // change, and the key must stay absent.
    sfx->SetBackgroundMusicEnable(true);
    EXPECT_FALSE(prefs.HasKey("BackgroundMusicEnable"));
    EXPECT_EQ(raised, 0);
    sfx->SetBackgroundMusicEnable(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("BackgroundMusicEnable", -1), 0);
    EXPECT_EQ(raised, 1);
    // Moves the volume away from 1 first, so the clamped 1.7 has to be written for the next check
    // to read 1.
    sfx->SetBackgroundVolume(0.5f);
    sfx->SetBackgroundVolume(1.7f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("BackgroundMusicVolume", -1), 1.0f);
    sfx->SetBackgroundVolume(-0.2f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("BackgroundMusicVolume", -1), 0.0f);
    sfx->SetSoundEffectVolume(3.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("SoundEffectVolume", -1), 1.0f);
    sfx->SetVibrateEnable(false);
    EXPECT_EQ(prefs.GetInt("VibrateEnable", -1), 0);
}

TEST_F(SoundTest, EffectsPlayAtTheEffectVolumeOnlyWhileSwitchedOn) {
    prefs.SetFloat("SoundEffectVolume", 0.5f);
    sfx->PlaySoundEffect("coin", 0.3f);
    EXPECT_EQ(audio->EffectStarts("coin"), 1);
    // The volume of the call is multiplied by the stored one: 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(audio->LiveEffectsVolume(), 0.15f);

    // The music source fading or paused does not touch the effects.
    prefs.SetFloat("BackgroundMusicVolume", 0.8f);
    sfx->PlayBackgroundMusic("music_home", false, false, 1.0f);
    sfx->PauseBackgroundMusic(false, 1.0f);
    sfx->PlaySoundEffect("coin", 1.0f);
    EXPECT_EQ(audio->EffectStarts("coin"), 2);
    // No frame has run since the first coin, yet the reading is 1.0 * 0.5 = 0.5 and not 0.65, so
    // it is no sum of the two starts. The music volume of 0.8 has no part in it either.
    EXPECT_FLOAT_EQ(audio->LiveEffectsVolume(), 0.5f);

    // Written straight to the store, past the setter, so the next play has to look the switch up
    // again.
    prefs.SetInt("SoundEffectEnable", 0);
    sfx->PlaySoundEffect("coin", 1.0f);
    sfx->PlaySoundEffect("", 1.0f);
    EXPECT_EQ(audio->EffectStarts("coin"), 2);
}

TEST_F(SoundTest, MusicSwitchesFadeOnRealTimeEvenWhenTheGameIsPaused) {
    prefs.SetFloat("BackgroundMusicVolume", 0.6f);
    // Scaled time now stands still; a fade driven by it would stay at its first value in all the
    // steps below.
    world.time().SetTimeScale(0.0f);  // the pause panel

    sfx->PlayBackgroundMusic("music_home", true, true, 1.0f);
    EXPECT_EQ(audio->CurrentMusic(), "music_home");
    RunSeconds(0.5);
    // After 30 of the 60 fade frames the volume is half of 0.6. One frame moves it by 0.01, so the
    // tolerance allows two frames either way.
    EXPECT_NEAR(sfx->audioSource().volume(), 0.3f, 0.02f);
    // 36 more frames make 66, past the 60 of the fade, so the target can be compared exactly.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(sfx->audioSource().volume(), 0.6f);
    EXPECT_FALSE(sfx->Fading());

    // The same track again is left alone; another one first fades the current one out.
    sfx->PlayBackgroundMusic("music_home", true, true, 1.0f);
    EXPECT_FALSE(sfx->Fading());
    sfx->PlayBackgroundMusic("music_battle", true, true, 1.0f);
    RunSeconds(0.5);
    // Halfway through the fade-out the old track is still the current one; the clip changes only
    // once it has gone silent.
    EXPECT_EQ(audio->CurrentMusic(), "music_home");
    EXPECT_NEAR(sfx->audioSource().volume(), 0.3f, 0.02f);
    // 33 more frames bring the total to 63, just past the one-second fade-out, so the new track
    // has taken over.
    RunSeconds(0.55);
    EXPECT_EQ(audio->CurrentMusic(), "music_battle");
    // The new track needs a second of its own to rise: 126 frames in all cover both fades.
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(audio->MusicVolumeNow(), 0.6f);

    // Switching music off fades out and pauses; back on within the fade, it comes back up and
    // is not paused by the fade it replaced.
    sfx->SetBackgroundMusicEnable(false);
    RunSeconds(0.5);
    sfx->SetBackgroundMusicEnable(true);
    // Long enough for the new fade to finish and for the remaining half second of the replaced one
    // to run out, so a late pause from it would show in the next check.
    RunSeconds(1.1);
    EXPECT_TRUE(sfx->audioSource().isPlaying());
    EXPECT_FLOAT_EQ(audio->MusicVolumeNow(), 0.6f);

    sfx->SetBackgroundMusicEnable(false);
    RunSeconds(1.1);
    EXPECT_TRUE(sfx->audioSource().paused());
    EXPECT_FLOAT_EQ(audio->MusicVolumeNow(), 0.0f);
    sfx->SetBackgroundMusicEnable(true);
    RunSeconds(1.1);
    EXPECT_TRUE(sfx->audioSource().isPlaying());
    // The paused source kept its clip, so switching on resumes the battle track without naming it
    // again.
    EXPECT_EQ(audio->CurrentMusic(), "music_battle");
    EXPECT_FLOAT_EQ(audio->MusicVolumeNow(), 0.6f);
}

// Copies of a source play beside the music on voices of their own and go back to the pool
// when they are done, so a copy never cuts the music or lingers after its clip.
TEST_F(SoundTest, AudioCopiesPlayBesideTheMusicAndReturnToThePoolWhenDone) {
    EXPECT_EQ(sfx->CloneAudio(nullptr, true), nullptr);

    sfx->PlayBackgroundMusic("music_home", false, false, 1.0f);
    // This overload takes no source and copies the service's own music source. The copy has the
    // clip but not the playing state.
    MusicSource* copy = sfx->CloneAudio(true);  // of the music source: its clip, not playing
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), "music_home");
    EXPECT_FALSE(copy->isPlaying());
    app.RunFrames(2);  // never played: gone after the frame it was made in
    EXPECT_EQ(sfx->LiveAudioCopies(), 0);

    struct Row {
        const char* what;
        bool loop;
        bool removeOnDone;
        double after;  // seconds of play (the clips last 1 s)
        int liveCopies;
    };
    // With one-second clips, 0.5 s falls inside the clip and 1.2 s after it. Only a finished
    // one-shot made with removeOnDone leaves by itself; loops and kept copies wait for
    // RecycleAudio.
    const Row rows[] = {
        {"a one-shot still playing", false, true, 0.5, 1},
        {"a one-shot after its clip", false, true, 1.2, 0},
        {"a loop keeps playing", true, true, 2.5, 1},
        {"a kept copy stays the caller's", false, false, 1.2, 1},
    };
    for (const Row& row : rows) {
        MusicSource source;
        source.SetClip("boom");
        source.SetVolume(0.5f);
        source.SetLoop(row.loop);
        MusicSource* voice = sfx->CloneAudio(&source, row.removeOnDone);
        ASSERT_NE(voice, nullptr);
        // The local source was never given a backend, so the copy gets one here, before Play.
        voice->SetAudio(audio);
        // The backend's count runs on across the rows, so each row measures from its own starting
        // point.
        const int starts = audio->EffectStarts("boom");
        voice->Play();
        EXPECT_EQ(audio->EffectStarts("boom"), starts + 1) << row.what;
        EXPECT_EQ(audio->CurrentMusic(), "music_home") << row.what << ": the music plays on";
        RunSeconds(row.after);
        EXPECT_EQ(sfx->LiveAudioCopies(), row.liveCopies) << row.what;
        if (row.loop) {
            // In 2.5 s the clip ends at 1 s and 2 s, which with the first Play makes three starts.
            EXPECT_EQ(audio->EffectStarts("boom"), starts + 3) << row.what << ": replayed at each end";
        }
        // In the second row the copy has already gone back by itself; recycling it again must
        // still leave the count at 0.
        sfx->RecycleAudio(voice);
        EXPECT_EQ(sfx->LiveAudioCopies(), 0) << row.what;
    }

    // A recycled copy's slot serves the next copy.
    MusicSource* first = sfx->CloneAudio(false);
    sfx->RecycleAudio(first);
    // The very same object is handed out again, so a pointer kept after RecycleAudio may come to
    // refer to someone else's copy.
    EXPECT_EQ(sfx->CloneAudio(false), first);
}

TEST_F(SoundTest, WithMusicOffNoClipIsTakenAndAZeroFadeCallsBackAtOnce) {
    prefs.SetInt("BackgroundMusicEnable", 0);
    sfx->PlayBackgroundMusic("music_home", true, true, 1.0f);
    EXPECT_TRUE(sfx->audioSource().clip().empty());
    EXPECT_TRUE(audio->CurrentMusic().empty());
    sfx->SetBackgroundMusicEnable(true);  // nothing held: nothing plays
    EXPECT_FALSE(sfx->audioSource().isPlaying());

    bool called = false;
    sfx->FadeInBackgroundMusic(0.0f, [&] { called = true; });
    // No frame runs between the call and this check, so the callback has to fire inside the call.
    EXPECT_TRUE(called);
    // No music volume is stored, so the target is the default of 1, reached without any steps.
    EXPECT_FLOAT_EQ(sfx->audioSource().volume(), 1.0f);
}

TEST_F(SoundTest, BattleEventsPlayTheirSoundsWhileThePlayerIsEnabled) {
    engine::SceneObject& holder = world.CreateObject("SFXInGame");
    SFXInGame& player = holder.AddComponent<SFXInGame>();
    player.enemyDie = "boom";
    player.bossDie = "boss";
    player.getItemDrop = "pick";
    player.playerDie = "dead";
    // At full effect volume the backend's reading equals the volume the player asked for.
    prefs.SetFloat("SoundEffectVolume", 1.0f);
    EventDispatcher* bus = EventDispatcher::Instance();

    using Type = EnumDefine::EnemyType;
    // Normal, MiniBoss and Rock share one sound at 0.3, while Boss has its own at 1.0. With
    // haveEffect false even a boss dies silently.
    const struct {
        Type type;
        bool haveEffect;
        const char* sound;
        float volume;
    } deaths[] = {{Type::Normal, true, "boom", 0.3f}, {Type::MiniBoss, true, "boom", 0.3f},
                  {Type::Rock, true, "boom", 0.3f},   {Type::Boss, true, "boss", 1.0f},
                  {Type::Boss, false, nullptr, 0.0f}, {Type::Normal, false, nullptr, 0.0f}};
    for (const auto& death : deaths) {
        // Both sounds are counted together, so a second sound for the same death would show; the
        // volume checked below tells 0.3 from 1.0.
        const int before = audio->EffectStarts("boom") + audio->EffectStarts("boss");
        StructDefine::EnemyDie record;
        record.type = death.type;
        record.haveEffect = death.haveEffect;
        bus->Dispatch(record);
        const int after = audio->EffectStarts("boom") + audio->EffectStarts("boss");
        if (death.sound == nullptr) {
            EXPECT_EQ(after, before) << static_cast<int>(death.type);
            continue;
        }
        EXPECT_EQ(after, before + 1) << static_cast<int>(death.type);
        EXPECT_FLOAT_EQ(audio->LiveEffectsVolume(), death.volume) << static_cast<int>(death.type);
        // Clears the voice, so the next volume read comes from the next death alone.
        audio->StopEffects();
    }
    bus->Dispatch(StructDefine::GetItem{});
    bus->Dispatch(StructDefine::PlayerDeath{});
    EXPECT_EQ(audio->EffectStarts("pick"), 1);
    EXPECT_EQ(audio->EffectStarts("dead"), 1);

    player.SetEnabled(false);
    // This record would sound if the player were enabled, so the unchanged counts below come from
    // the disabling alone.
    bus->Dispatch(StructDefine::EnemyDie{{}, Type::Boss, true});
    bus->Dispatch(StructDefine::GetItem{});
    bus->Dispatch(StructDefine::PlayerDeath{});
    EXPECT_EQ(audio->EffectStarts("boss"), 1);
    EXPECT_EQ(audio->EffectStarts("pick"), 1);
    EXPECT_EQ(audio->EffectStarts("dead"), 1);
}

TEST_F(SoundTest, ScenePlayersTakeTheirClipsFromTheSoundMap) {
    // Every name is a recipe of the sound bank (the bank's own tests render each one).
    auto isRecipe = [](const std::string& name) {
        const auto audio = zxtest::RealAssets() / "Audio";
        return std::filesystem::exists(audio / "Effects" / (name + ".json")) ||
               std::filesystem::exists(audio / "Music" / (name + ".json"));
    };
    SFXHome& home = world.CreateObject("SFXHome").AddComponent<SFXHome>();
    SFXInGame& battle = world.CreateObject("SFXInGame").AddComponent<SFXInGame>();
    // The list is indexed by the enum and None is its last slot, so the size is None + 1. A sound
    // added to one side only breaks this.
    ASSERT_EQ(home.sourceAudio.size(), static_cast<std::size_t>(SFXHome::Audio::None) + 1);
    std::vector<std::string> names = home.sourceMusic;
    for (const auto& list : {home.sourceAudio, battle.sourceBackGround, battle.lstClick})
        names.insert(names.end(), list.begin(), list.end());
    for (const std::string* one : {&home.UnLock, &home.Upgrade, &battle.getItemDrop, &battle.enemyDie, &battle.bossDie,
                                   &battle.playerDie, &battle.playerInGame, &battle.victory, &battle.lose})
        names.push_back(*one);
    for (const std::string& name : names) {
        if (name.empty()) continue;  // SFXHome::Audio::None
        EXPECT_TRUE(isRecipe(name)) << name;
    }
    EXPECT_TRUE(home.sourceAudio.back().empty());
}

}  // namespace
