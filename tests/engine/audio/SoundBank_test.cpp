/*
 * Loads folders of recipe files into a sound bank and checks the samples, the flags on each sound
 * and the problems reported. Most tests write their own recipes into a scratch folder and compare
 * sample hashes with those of another bank or an earlier load, so cached, background and on-demand
 * rendering must all agree to the byte. Background loads hand sounds over through Publish or
 * FinishBackground, but asking a non-const bank for a sound can itself render it or read it back;
 * tests that only want to look go through a const reference. The GameSounds tests share one bank
 * filled from the game's own audio folder, and the last test parses the game's tunes without
 * rendering them.
 */
#include "engine/audio/MusicRecipe.h"
#include "engine/audio/RecipeParser.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kAudioFolder = fs::path(ZENTRIX_SOURCE_DIR) / "assets" / "Audio";

// Empties the folder before handing it out, so files and caches left by an earlier run cannot
// decide a result. Each test needs a name of its own, or it would wipe another test's files.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::path(ZENTRIX_BUILD_DIR) / "scratch" / "audio" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a bank reads it. An existing file is replaced, which the cache test uses to change a
    // recipe.
    std::ofstream(file) << text;
}

// The game's whole set is rendered once and shared by the content tests.
class GameSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Capturing starts before the load, so what the load logs can be checked later in
        // EveryRecipeLoadsWithoutError.
        capture_ = std::make_unique<LogCapture>();
        bank_ = std::make_unique<SoundBank>();
        broken_ = bank_->LoadFolder(kAudioFolder);
    }
    static void TearDownTestSuite() {
        bank_.reset();
        capture_.reset();
    }
    static inline std::unique_ptr<LogCapture> capture_;
    static inline std::unique_ptr<SoundBank> bank_;
    // Starts at -1, which no count of broken files can equal, so the check for 0 holds only after
    // a load has really run.
    static inline int broken_ = -1;
};

// Written out by hand and not read from the folder, so a recipe that is deleted or renamed fails
// the test. A sound's name is its file's name without the extension.
const char* const kEffects[] = {"laser", "laser_heavy", "hit", "explosion_small", "explosion_large", "pickup",
                                "coin", "button", "reward", "level_up", "warning", "boss_death", "shield",
                                "revive", "victory", "defeat", "wave_start", "upgrade", "chest_open", "spin"};
const char* const kMusic[] = {"music_home", "music_battle", "music_boss"};

}  // namespace

TEST(SoundBank, BrokenRecipeIsReportedWithFileAndFieldAndStaysSilent) {
    const fs::path dir = Scratch("broken");
    Write(dir / "Effects" / "good.json", R"({"duration": 0.1, "layers": [{"wave": "square"}]})");
    Write(dir / "Effects" / "bad.json", R"({"duration": 0.1, "layers": [{"wave": "square", "duty": 3}]})");
    Write(dir / "Music" / "garbled.json", R"({"type": "music", )");
    Write(dir / "notes.txt", "not a recipe");

    LogCapture capture;
    SoundBank bank;
    // The two are bad.json, whose duty is out of range, and garbled.json, which is not JSON. The
    // text file is passed over and does not count.
    EXPECT_EQ(bank.LoadFolder(dir), 2);
    // These two asserts stop the test before the indexing below could run past the end.
    ASSERT_EQ(bank.Errors().size(), 2u);
    ASSERT_EQ(capture.Lines().size(), 2u);  // one line per broken file
    const std::string& bad = bank.Errors()[0];
    EXPECT_NE(bad.find((dir / "Effects" / "bad.json").string()), std::string::npos) << bad;
    EXPECT_NE(bad.find("layers[0].duty"), std::string::npos) << bad;
    EXPECT_NE(bad.find("outside"), std::string::npos) << bad;
    EXPECT_NE(bank.Errors()[1].find("garbled.json"), std::string::npos);
    EXPECT_NE(bank.Errors()[1].find("not valid JSON"), std::string::npos);

    // A broken recipe still gets an entry, with empty samples: looking it up gives a silent sound
    // and not a null pointer.
    ASSERT_NE(bank.Find("bad"), nullptr);
    EXPECT_TRUE(bank.Find("bad")->pcm.Empty());
    ASSERT_NE(bank.Find("good"), nullptr);
    EXPECT_FALSE(bank.Find("good")->pcm.Empty());
    // Names come back in alphabetical order, not by folder: garbled, from Music, stands before
    // good, from Effects.
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"bad", "garbled", "good"}));
}

TEST(SoundBank, RenderingSideBySideGivesTheSameBytesAsOneByOne) {
    const fs::path dir = Scratch("threads");
    std::map<std::string, std::string> recipes;
    // Seeds repeat while frequencies differ: noise0, noise3 and noise6 share seed 0 at 2000, 5000
    // and 8000. Random state shared between renderings, or one sound's samples landing under
    // another's name, would show up as a different hash.
    for (int i = 0; i < 9; ++i)
        recipes["noise" + std::to_string(i)] = fmt::format(
            R"({{"duration": 0.2, "seed": {}, "layers": [{{"wave": "noise", "frequency": {}}}, {{"wave": "saw"}}]}})",
            i % 3, 2000 + 1000 * i);
    recipes["tune"] = R"({"type": "music", "bars": 1, "instruments": {"n": {"layers": [{"wave": "noise"}]}},
                          "tracks": [{"instrument": "n", "notes": ["A4", "C5", "E5", "A5"]}]})";
    for (const auto& [name, json] : recipes) Write(dir / (name + ".json"), json);

    SoundBank together, again;
    ASSERT_EQ(together.LoadFolder(dir), 0);
    ASSERT_EQ(again.LoadFolder(dir), 0);
    for (const auto& [name, json] : recipes) {
        // The reference: a bank holding just this one sound, so nothing else is rendered beside
        // it. The second folder load then shows that the result does not vary from one load to the
        // next.
        SoundBank alone;
        ASSERT_TRUE(alone.LoadText(name, json, name));
        EXPECT_EQ(together.Find(name)->pcm.Hash(), alone.Find(name)->pcm.Hash()) << name;
        EXPECT_EQ(together.Find(name)->pcm.Hash(), again.Find(name)->pcm.Hash()) << name;
    }
}

TEST(SoundBank, MissingFolderAndDuplicateNamesAreReported) {
    LogCapture capture;
    SoundBank bank;
    // A folder that does not exist counts as one problem and is logged; it does not throw.
    EXPECT_EQ(bank.LoadFolder(fs::path(ZENTRIX_BUILD_DIR) / "no" / "such" / "folder"), 1);
    EXPECT_TRUE(capture.Contains("no such folder"));

    const fs::path dir = Scratch("duplicates");
    Write(dir / "A" / "zap.json", R"({"layers": [{}]})");
    Write(dir / "B" / "zap.json", R"({"layers": [{"wave": "noise"}]})");
    SoundBank twice;
    // The second zap is refused and counted, though its recipe is valid: names are shared across
    // subfolders.
    EXPECT_EQ(twice.LoadFolder(dir), 1);
    EXPECT_TRUE(capture.Contains("already taken"));
    EXPECT_NE(twice.Find("zap")->source.find("A"), std::string::npos);
}

// Start-up after start-up: each sound comes from the cache until its recipe (or its cached file)
// changes, and then it is rendered again, giving the same bytes as a bank without a cache.
TEST(SoundBank, ACachedSoundIsReadBackUntilItsRecipeChangesOnDisk) {
    const fs::path dir = Scratch("cache");
    const fs::path cache = dir / "data" / "sounds";
    // The two versions differ in the seed alone, so they have the same length, and only the
    // content tells a stale cached sound from a fresh one.
    const std::string zapV1 = R"({"duration": 0.1, "seed": 1, "layers": [{"wave": "noise"}]})";
    const std::string zapV2 = R"({"duration": 0.1, "seed": 2, "layers": [{"wave": "noise"}]})";
    const std::string tune = R"({"type": "music", "bars": 1, "instruments": {"n": {"layers": [{"wave": "saw"}]}},
                                 "tracks": [{"instrument": "n", "notes": ["A4", "C5", "E5", "A5"]}]})";
    Write(dir / "Audio" / "Effects" / "zap.json", zapV1);
    Write(dir / "Audio" / "Music" / "tune.json", tune);
    // Gives the hash that a bank without a cache gets for the recipe, which is what each run below
    // must arrive at, whichever way its sound came.
    auto rendered = [](const std::string& name, const std::string& json) {
        SoundBank plain;
        EXPECT_TRUE(plain.LoadText(name, json, name));
        return plain.Find(name)->pcm.Hash();
    };
    // One start of the game: before changes the files ahead of the load, the two flags say which
    // sound should come from the cache, and zapRecipe is the text that zap.json holds by then.
    struct Run {
        const char* what;
        std::function<void()> before;
        bool zapCached, tuneCached;
        std::string zapRecipe;
    };
    // The order matters, as each run starts from the files the last one left. The changed zap is
    // rendered in the third run and cached again for the fourth; the tune cut short in the fifth
    // is rendered and written anew, so the sixth has a good file to spoil. A change to one sound
    // must leave the other's cached flag true.
    const Run runs[] = {
        {"first start: both rendered and kept", [] {}, false, false, zapV1},
        {"next start: both read back", [] {}, true, true, zapV1},
        {"the effect's recipe changed on disk",
         [&] { Write(dir / "Audio" / "Effects" / "zap.json", zapV2); }, false, true, zapV2},
        {"and the start after that", [] {}, true, true, zapV2},
        {"the tune's file cut short",
         [&] { fs::resize_file(cache / "tune.pcm", fs::file_size(cache / "tune.pcm") / 2); }, true, false, zapV2},
        {"the tune's file replaced by rubbish", [&] { Write(cache / "tune.pcm", "rubbish"); }, true, false, zapV2},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        run.before();
        SoundBank bank;
        bank.UseCache(cache);
        LogCapture capture;
        ASSERT_EQ(bank.LoadFolder(dir / "Audio", SoundBank::MusicLoad::InBackground), 0);
        EXPECT_FALSE(bank.Find("zap")->pending);  // an effect asked for is there at once
        // Waits for the workers, so the flags and hashes below do not depend on how far they had
        // got.
        bank.FinishBackground();
        EXPECT_EQ(bank.PendingCount(), 0u);
        // A stale, short or garbled cache file is replaced without a word in the log. The front
        // line is streamed only when the check fails, so an empty list is not read.
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
        const SoundBank::Sound* zap = bank.Find("zap");
        // When the tune is cached, this call is what brings its samples into memory; the checks
        // below need them.
        const SoundBank::Sound* music = bank.Find("tune");
        EXPECT_EQ(zap->cached, run.zapCached);
        EXPECT_EQ(music->cached, run.tuneCached);
        EXPECT_FALSE(music->pending);
        EXPECT_TRUE(music->pcm.Looping());
        EXPECT_EQ(zap->pcm.Hash(), rendered("zap", run.zapRecipe));
        EXPECT_EQ(music->pcm.Hash(), rendered("tune", tune));
    }
}

// A tune nothing plays leaves memory when its file holds it, and comes back with the same
// samples when asked for; one whose file went meanwhile renders again. Without a cache
// folder (or for effects) nothing leaves.
TEST(SoundBank, TunesNothingPlaysLeaveMemoryAndComeBackTheSame) {
    const fs::path dir = Scratch("release");
    const std::string tune = R"({"type": "music", "bars": 1, "instruments": {"n": {"layers": [{"wave": "saw"}]}},
                                 "tracks": [{"instrument": "n", "notes": ["A4", "C5", "E5", "A5"]}]})";
    Write(dir / "Audio" / "Music" / "tune.json", tune);
    Write(dir / "Audio" / "Music" / "other.json", tune);
    Write(dir / "Audio" / "Effects" / "zap.json", R"({"duration": 0.1, "layers": [{"wave": "noise"}]})");
    for (const SoundBank::MusicLoad load : {SoundBank::MusicLoad::Now, SoundBank::MusicLoad::InBackground}) {
        SCOPED_TRACE(load == SoundBank::MusicLoad::Now ? "rendered at once" : "in the background");
        // Clears what the first mode left in the cache, so the second has to render its tunes too.
        fs::remove_all(dir / "sounds");
        SoundBank bank;
        bank.UseCache(dir / "sounds");
        ASSERT_EQ(bank.LoadFolder(dir / "Audio", load), 0);
        bank.FinishBackground();
        const std::uint64_t hash = bank.Find("tune")->pcm.Hash();
        // Samples are 16 bits wide, hence two bytes for each.
        const std::size_t all = bank.HeldBytes(), tuneBytes = bank.Find("tune")->pcm.Samples().size() * 2;
        // The same bank seen as const. Looking a tune up through it leaves a released tune
        // released, while the same call on bank brings it back, so the checks on released must use
        // this one.
        const SoundBank& now = bank;

        // The list names the music to keep. The effect is not on it and stays in memory all the
        // same.
        bank.KeepOnlyMusic({"other"});
        EXPECT_TRUE(now.Find("tune")->released);
        EXPECT_TRUE(now.Find("tune")->pcm.Empty());
        EXPECT_FALSE(now.Find("other")->pcm.Empty());
        EXPECT_FALSE(now.Find("zap")->pcm.Empty());
        // Exactly the tune's bytes are gone, so nothing else was let go with it.
        EXPECT_EQ(bank.HeldBytes(), all - tuneBytes);
        EXPECT_FALSE(bank.Find("tune")->pcm.Empty());  // asked for: read back
        EXPECT_FALSE(now.Find("tune")->released);
        EXPECT_EQ(now.Find("tune")->pcm.Hash(), hash);

        // Its file gone while it is out of memory: asked for, it renders again in the background.
        bank.KeepOnlyMusic({});
        // The file must go after the release: a tune leaves memory only while its file holds it,
        // so removing the file first would keep the samples in.
        fs::remove(dir / "sounds" / "tune.pcm");
        LogCapture capture;
        // With no file to read, the lookup returns at once with the tune pending; the samples
        // arrive with FinishBackground below.
        EXPECT_TRUE(bank.Find("tune")->pending);
        EXPECT_TRUE(capture.Contains("\"tune\" could not be read back"));
        // Only the tune was queued again. The other tune was released as well, but nobody asked
        // for it and its file is still there.
        EXPECT_EQ(bank.FinishBackground(), std::vector<std::string>{"tune"});
        EXPECT_EQ(now.Find("tune")->pcm.Hash(), hash);
        // Rendering again also writes the file again, so the tune can be released another time.
        EXPECT_TRUE(fs::exists(dir / "sounds" / "tune.pcm"));
    }
    SoundBank plain;
    ASSERT_EQ(plain.LoadFolder(dir / "Audio"), 0);
    plain.KeepOnlyMusic({});
    // The const lookup matters here: the other one could bring a released tune back and hide that
    // it had left.
    EXPECT_FALSE(std::as_const(plain).Find("tune")->pcm.Empty());
}

// The game starts without its music: tunes arrive through Publish, each once (and so does an
// effect to synthesise that nothing asked for meanwhile).
TEST(SoundBank, MusicRenderedInTheBackgroundIsPublishedOnce) {
    const fs::path dir = Scratch("background");
    Write(dir / "Effects" / "zap.json", R"({"duration": 0.05, "layers": [{}]})");
    // The four tunes have the same text, so their samples must be equal, and the last check can
    // compare them all with "a".
    for (const char* name : {"a", "b", "c", "d"}) {
        Write(dir / "Music" / (std::string(name) + ".json"),
              R"({"type": "music", "bars": 2, "instruments": {"n": {"layers": [{}]}},
                  "tracks": [{"instrument": "n", "notes": ["A4", "C5"]}]})");
    }
    SoundBank bank;
    ASSERT_EQ(bank.LoadFolder(dir, SoundBank::MusicLoad::InBackground), 0);
    bank.Prefer("d");
    // Any number of sounds may be ready at this moment, from none to all five. What Publish
    // returns is therefore joined with the rest from FinishBackground and sorted before it is
    // compared.
    std::vector<std::string> published = bank.Publish();
    // Looks up published names only. Asking for zap before it is published would render it on the
    // spot and take it off the list.
    for (const std::string& name : published) EXPECT_FALSE(bank.Find(name)->pcm.Empty()) << name;
    for (const std::string& name : bank.FinishBackground()) published.push_back(name);
    std::sort(published.begin(), published.end());
    EXPECT_EQ(published, (std::vector<std::string>{"a", "b", "c", "d", "zap"}));
    EXPECT_TRUE(bank.Publish().empty());
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(bank.Find(name)->pcm.Hash(), bank.Find("a")->pcm.Hash());

    // A bank that goes while its tunes are still rendering drops them without waiting for them.
    SoundBank leaving;
    // Goes out of scope straight after the load, so its destructor runs while rendering may still
    // be under way.
    leaving.LoadFolder(dir, SoundBank::MusicLoad::InBackground);
}

// At start-up the effects not in the cache wait for the workers as the tunes do, yet an effect
// asked for is there at once, with the bytes of a bank that rendered it before returning; one
// taken that way is never published again, and the rest arrive through Publish.
TEST(SoundBank, AnEffectAskedForBeforeItsWorkerIsDoneIsRenderedAtOnce) {
    const fs::path dir = Scratch("effects-later");
    std::vector<std::string> effects;
    // Each effect has a seed and a frequency of its own, from 0 and 1000 for fx0 to 11 and 6500
    // for fx11, so samples given to the wrong name would change a hash.
    for (int i = 0; i < 12; ++i) {
        effects.push_back("fx" + std::to_string(i));
        Write(dir / "Effects" / (effects.back() + ".json"),
              fmt::format(R"({{"duration": 0.3, "seed": {}, "layers": [{{"wave": "noise", "frequency": {}}}]}})", i,
                          1000 + 500 * i));
    }
    Write(dir / "Music" / "tune.json", R"({"type": "music", "bars": 2, "instruments": {"n": {"layers": [{}]}},
                                           "tracks": [{"instrument": "n", "notes": ["A4", "C5"]}]})");
    // The reference for both rounds, rendered in full before LoadFolder returns and without a
    // cache.
    SoundBank now;
    ASSERT_EQ(now.LoadFolder(dir, SoundBank::MusicLoad::Now), 0);

    // The uncached round has to come first, since it fills the cache folder the second one starts
    // from.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "the next start, from the cache" : "a first start");
        SoundBank bank;
        bank.UseCache(dir / "cache");
        ASSERT_EQ(bank.LoadFolder(dir, SoundBank::MusicLoad::InBackground), 0);
        const SoundBank& peek = bank;
        // Checked for the cached round alone: on a first start, whether an effect is still pending
        // depends on how far the workers are.
        if (cached) {
            for (const std::string& name : effects) EXPECT_FALSE(peek.Find(name)->pending) << name;
        }
        // Takes fx11 down to fx6, leaving fx0 to fx5 to arrive through Publish or
        // FinishBackground.
        std::vector<std::string> asked(effects.rbegin(), effects.rbegin() + 6);  // the last queued first
        for (const std::string& name : asked) {
            const SoundBank::Sound* sound = bank.Find(name);
            ASSERT_NE(sound, nullptr);
            EXPECT_FALSE(sound->pending) << name;
            // On a first start an effect rendered on demand must not pass for one read from the
            // cache.
            EXPECT_EQ(sound->cached, cached) << name;
            EXPECT_EQ(sound->pcm.Hash(), now.Find(name)->pcm.Hash()) << name;
        }
        std::vector<std::string> published = bank.Publish();
        for (const std::string& name : bank.FinishBackground()) published.push_back(name);
        EXPECT_EQ(bank.PendingCount(), 0u);
        EXPECT_TRUE(bank.Publish().empty());
        // Both adjacent_find and binary_search below rely on the sorted order: a name published
        // twice would end up next to itself.
        std::sort(published.begin(), published.end());
        EXPECT_EQ(std::adjacent_find(published.begin(), published.end()), published.end());
        for (const std::string& name : asked)
            EXPECT_FALSE(std::binary_search(published.begin(), published.end(), name)) << name;
        // A first start renders the tune on a worker; the next one leaves it in its file until asked for.
        EXPECT_EQ(std::binary_search(published.begin(), published.end(), "tune"), !cached);
        // Has to be read through the const view and before the loop below, whose lookups on bank
        // bring the tune into memory.
        EXPECT_EQ(peek.Find("tune")->released, cached);
        for (const std::string& name : now.Names())
            EXPECT_EQ(bank.Find(name)->pcm.Hash(), now.Find(name)->pcm.Hash()) << name;
    }
}

// A start in the background reads no tune its file holds: each is out of memory until asked
// for, then read back with the samples it was rendered with. A file whose header is right but
// whose samples were damaged is found out then, and the tune renders again.
TEST(SoundBank, AStartLeavesTheTunesInTheirFilesUntilAskedFor) {
    const fs::path dir = Scratch("tunes-unread");
    Write(dir / "Audio" / "Music" / "tune.json", R"({"type": "music", "bars": 1, "instruments": {"n": {"layers": [{"wave": "saw"}]}},
                                                    "tracks": [{"instrument": "n", "notes": ["A4", "E5"]}]})");
    Write(dir / "Audio" / "Effects" / "zap.json", R"({"duration": 0.1, "layers": [{"wave": "noise"}]})");
    SoundBank first;
    first.UseCache(dir / "sounds");
    ASSERT_EQ(first.LoadFolder(dir / "Audio", SoundBank::MusicLoad::InBackground), 0);
    first.FinishBackground();
    const std::uint64_t hash = first.Find("tune")->pcm.Hash();
    // An empty buffer has a hash too. Without this check, the comparisons below could pass on
    // silence.
    ASSERT_NE(hash, PcmBuffer().Hash());

    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "samples damaged under a good header" : "an intact file");
        if (damaged) {
            // Opening for both reading and writing keeps the file's contents, where writing alone
            // would empty it. The stream closes at the end of this block, before the bank reads
            // the file.
            std::fstream file(dir / "sounds" / "tune.pcm", std::ios::in | std::ios::out | std::ios::binary);
            // Overwrites three bytes in the middle of the file, so its size and header stay as
            // they were and the load has nothing to notice.
            file.seekp(static_cast<std::streamoff>(fs::file_size(dir / "sounds" / "tune.pcm") / 2));
            file.write("\x55\x66\x77", 3);
        }
        SoundBank bank;
        bank.UseCache(dir / "sounds");
        ASSERT_EQ(bank.LoadFolder(dir / "Audio", SoundBank::MusicLoad::InBackground), 0);
        const SoundBank& peek = bank;
        // Holds in the damaged round as well: the start takes the tune's file at its word and
        // queues nothing.
        EXPECT_EQ(bank.PendingCount(), 0u);  // nothing for the workers: the effect was kept too
        EXPECT_TRUE(peek.Find("tune")->released);
        EXPECT_TRUE(peek.Find("tune")->pcm.Empty());
        EXPECT_FALSE(peek.Find("zap")->pcm.Empty());
        EXPECT_EQ(bank.HeldBytes(), peek.Find("zap")->pcm.Samples().size() * 2);

        LogCapture capture;
        // The first real read of the samples. An intact file gives them at once; a damaged one is
        // refused here, logged, and its tune queued for rendering.
        const SoundBank::Sound* tune = bank.Find("tune");
        EXPECT_EQ(tune->pending, damaged);
        EXPECT_EQ(capture.Contains("\"tune\" could not be read back"), damaged);
        bank.FinishBackground();
        // Both rounds end with the same samples, read from the file in one and rendered again in
        // the other.
        EXPECT_EQ(peek.Find("tune")->pcm.Hash(), hash);
    }
}

TEST_F(GameSounds, EveryRecipeLoadsWithoutError) {
    EXPECT_EQ(broken_, 0);
    EXPECT_TRUE(bank_->Errors().empty()) << bank_->Errors().front();
    // Turns each captured line into a failure of its own, so even a message that broke no recipe
    // is shown in the result.
    for (const std::string& line : capture_->Lines()) ADD_FAILURE() << line;
    for (const std::string& name : bank_->Names()) {
        const SoundBank::Sound* sound = bank_->Find(name);
        EXPECT_FALSE(sound->pcm.Empty()) << name;
        // 32767 is the highest value a 16-bit sample can hold; staying below it leaves no positive
        // peak at the limit, where clipping would put it.
        EXPECT_LT(sound->pcm.Peak(), 32767) << name;
    }
}

TEST_F(GameSounds, TheGameSoundSetIsComplete) {
    for (const char* name : kEffects) {
        const SoundBank::Sound* sound = bank_->Find(name);
        // Asserted rather than expected, as the lines after it read through the pointer.
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_EQ(sound->kind, SoundBank::Kind::Effect) << name;
        EXPECT_FALSE(sound->pcm.Looping()) << name;
        EXPECT_LE(sound->pcm.Seconds(), 3.0) << name;
    }
    for (const char* name : kMusic) {
        const SoundBank::Sound* sound = bank_->Find(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_EQ(sound->kind, SoundBank::Kind::Music) << name;
        EXPECT_TRUE(sound->pcm.Looping()) << name;
        // A tune loops, so it needs a length worth repeating: 15 to 40 seconds, against at most 3
        // for an effect.
        EXPECT_GE(sound->pcm.Seconds(), 15.0) << name;
        EXPECT_LE(sound->pcm.Seconds(), 40.0) << name;
    }
}

TEST_F(GameSounds, BossDeathIsTheLoudestEffect) {
    const PcmBuffer& boss = bank_->Find("boss_death")->pcm;
    for (const char* name : kEffects) {
        // Skips the effect itself, since the comparisons are strict and it cannot be louder than
        // itself.
        if (std::string(name) == "boss_death") continue;
        const PcmBuffer& other = bank_->Find(name)->pcm;
        EXPECT_GT(boss.Peak(), other.Peak()) << name;
        // The peak alone could be won by a single spike, so the RMS level has to be higher as
        // well.
        EXPECT_GT(boss.LoudestRms(0.3), other.LoudestRms(0.3)) << name;
    }
}

// Uses no fixture: the key is known once a recipe is parsed, so the tunes need not be rendered.
TEST(GameMusic, AllTunesShareOneKeyFamily) {
    std::optional<int> scale;
    for (const char* name : kMusic) {
        const fs::path file = kAudioFolder / "Music" / (std::string(name) + ".json");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        // The extra parentheses around the first iterator make this a variable; without them it
        // would be read as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto parsed = RecipeParser::Parse(text);
        // Fails for a broken recipe and for one that parses as an effect, and guards the reads of
        // the music recipe below.
        ASSERT_TRUE(parsed.music) << name << ": " << parsed.problem;
        // The first tune sets the scale and the others are held to it. Pitch classes are compared,
        // not key names, so A minor and C major would count as one family.
        if (!scale) scale = parsed.music->ScalePitchClasses();
        EXPECT_EQ(parsed.music->ScalePitchClasses(), *scale) << name;
    }
}
