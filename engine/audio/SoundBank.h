#pragma once
// Every sound of the game by name, rendered once at load from the recipes under a folder
// (assets/Audio): "Effects/laser.json" becomes "laser". A broken recipe logs one error line
// naming the file, the field and the problem, and its sound stays in the bank as silence.
// A folder's recipes render side by side on a few threads.
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/RecipeParser.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundBank {
public:
    enum class Kind { Effect, Music };

    struct Sound {
        Kind kind = Kind::Effect;
        PcmBuffer pcm;   // empty when the recipe was broken
        std::string source;
    };

    // Loads every *.json below the folder (sorted, so the order is the same on every run).
    // Returns the number of broken recipes; a missing folder counts as one.
    int LoadFolder(const std::filesystem::path& folder);
    // Loads one recipe file under its stem; false (and a silent sound) when it is broken.
    bool LoadFile(const std::filesystem::path& file);
    // Loads recipe text; `source` names it in error lines.
    bool LoadText(const std::string& name, std::string_view json, std::string_view source);
    // Adds an already rendered sound (tests, generated sounds).
    void Add(const std::string& name, PcmBuffer pcm, Kind kind);

    const Sound* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    std::size_t Size() const { return sounds_.size(); }
    // One line per broken recipe, as logged.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Pending {
        Sound* sound;
        RecipeParser::Result recipe;
    };

    bool ReadFile(const std::filesystem::path& file);
    bool Parse(const std::string& name, std::string_view json, std::string_view source);
    void RenderPending();
    bool Broken(const std::string& name, std::string_view source, std::string line);

    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
};

}  // namespace engine
