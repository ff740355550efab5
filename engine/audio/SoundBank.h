#pragma once
// Every sound of the game by name, from the recipes under a folder (assets/Audio):
// "Effects/laser.json" becomes "laser". A broken recipe logs one error line naming the file,
// the field and the problem, and its sound stays in the bank as silence.
//
// Music is long: LoadFolder can leave it to worker threads (MusicLoad::InBackground), so the
// game starts without waiting for it; each tune is silent until Publish, called once a frame
// on the main thread, moves it into the bank. Effects are small: with MusicLoad::Now they are
// rendered before LoadFolder returns (side by side on a few threads); with InBackground those
// not in the cache go to the workers too, ahead of the tunes, and the first Find of one that is
// not done yet renders it at once (or waits for the worker that has it), so an effect asked for
// is always there, with the same samples. With a cache folder (UseCache), every sound
// rendered once is kept there and read back on later runs instead of rendered again, as long
// as its recipe is unchanged.
//
// Tunes are long (a few MB of samples each): with a cache folder, one whose file holds it
// leaves memory while nothing plays it (KeepOnlyMusic) and is read back from its file, the same
// samples, the next time it is asked for (Find); a tune whose file cannot be read back any more
// is rendered again in the background, as at start-up. A start in the background does not read
// the tunes their files hold at all (only their files' headers): each starts out of memory.
//
//     SoundBank bank;
//     bank.UseCache(dataFolder / "sounds");
//     bank.LoadFolder(assets / "Audio", SoundBank::MusicLoad::InBackground);
//     ...each frame: for (const std::string& name : bank.Publish()) ...   // now playable
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/RecipeParser.h"
#include "engine/audio/SoundCache.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundBank {
public:
    enum class Kind { Effect, Music };
    enum class MusicLoad { Now, InBackground };

    struct Sound {
        Kind kind = Kind::Effect;
        PcmBuffer pcm;         // empty when the recipe was broken, or while still rendering
        std::string source;
        bool pending = false;  // rendering in the background; Publish fills pcm when done
        bool cached = false;   // read from the cache folder rather than synthesised
        bool kept = false;     // its file in the cache folder holds it (a tune may then leave memory)
        bool released = false; // a tune out of memory until asked for again (pcm empty meanwhile)
    };

    SoundBank();
    // Stops the background work: a tune half rendered is dropped.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Keeps rendered sounds in this folder from now on (made when first written).
    void UseCache(std::filesystem::path folder);

    // Loads every *.json below the folder (sorted, so the order is the same on every run).
    // Returns the number of broken recipes; a missing folder counts as one.
    int LoadFolder(const std::filesystem::path& folder, MusicLoad music = MusicLoad::Now);
    // Loads one recipe file under its stem; false (and a silent sound) when it is broken.
    bool LoadFile(const std::filesystem::path& file);
    // Loads recipe text; `source` names it in error lines.
    bool LoadText(const std::string& name, std::string_view json, std::string_view source);
    // Adds an already rendered sound (tests, generated sounds).
    void Add(const std::string& name, PcmBuffer pcm, Kind kind);

    // Main thread: moves the background renders that are done into their sounds; returns the
    // names that became playable, in the order they finished.
    std::vector<std::string> Publish();
    // Waits for every background render, then publishes (tools and tests).
    std::vector<std::string> FinishBackground();
    // Renders this sound next if it still waits for a worker (the tune about to play).
    void Prefer(std::string_view name);
    // Sounds still rendering in the background.
    std::size_t PendingCount() const { return pendingCount_; }

    // The sound by name; an effect still waiting for a worker is finished first, and a tune
    // out of memory is read back (see above).
    const Sound* Find(std::string_view name);
    // The sound as it is now: an effect may still be pending (empty, published later), a tune
    // out of memory (empty, released).
    const Sound* Find(std::string_view name) const;
    // Lets every tune but these leave memory, where its file in the cache folder holds it.
    void KeepOnlyMusic(std::initializer_list<std::string_view> playing);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    std::size_t Size() const { return sounds_.size(); }
    // The bytes of samples the bank holds now (what the sounds cost in memory).
    std::size_t HeldBytes() const;
    // One line per broken recipe, as logged.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Pending {
        std::string name;
        Sound* sound;
        RecipeParser::Result recipe;
        std::uint64_t key = 0;
    };
    struct Background;

    bool ReadFile(const std::filesystem::path& file);
    bool Parse(const std::string& name, std::string_view json, std::string_view source);
    void RenderPending(MusicLoad music);
    // Stores a sound rendered on the spot in the cache folder; true when its file now holds it.
    bool Keep(const std::string& name, std::uint64_t key, const PcmBuffer& pcm);
    // A tune out of memory back in: read from its file, else rendered again in the background.
    void ReadBack(const std::string& name, Sound& sound);
    // Moves a finished background render into its sound; false when the sound no longer waits.
    bool Place(const std::string& name, PcmBuffer& pcm, bool cached, bool kept, const std::string& problem);
    bool Broken(const std::string& name, std::string_view source, std::string line);

    std::map<std::string, Sound, std::less<>> sounds_;
    // What a tune is rendered again from, when its file no longer holds it (a cache folder only).
    struct Tune {
        MusicRecipe recipe;
        std::uint64_t key = 0;
    };
    std::map<std::string, Tune, std::less<>> tunes_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
    std::optional<SoundCache> cache_;
    std::size_t pendingCount_ = 0;
    bool cacheWarned_ = false;
    std::unique_ptr<Background> background_;  // workers, started with the first background job
};

}  // namespace engine
