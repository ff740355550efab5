#pragma once
// Rendered sounds kept on disk between runs, so start-up does not synthesise them again: one
// file per sound ("<name>.pcm") in a folder of the player's data, stamped with the key of
// the recipe it was rendered from. A recipe changed on disk has a new key, no longer matches
// its file, and is rendered again (and its file rewritten). A file that is damaged, truncated
// or of another format reads as missing.
//
// Each call touches only its own sound's file, so calls for different names may run on
// different threads.
#include "engine/audio/PcmBuffer.h"

#include "engine/platform/KeptFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SoundCache {
public:
    // `reserve`: the bytes a write must leave free on the disk (kept::kStoreReserve, room for the
    // saves); a file that would take them is not written.
    explicit SoundCache(std::filesystem::path folder, std::uintmax_t reserve = kept::kStoreReserve)
        : folder_(std::move(folder)), reserve_(reserve) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // The key of a recipe: its text, and the version of the synthesiser that renders it.
    static std::uint64_t KeyOf(std::string_view recipeText);

    // The sound rendered from the recipe with this key, if its file holds it intact.
    std::optional<PcmBuffer> Load(std::string_view name, std::uint64_t key) const;
    // Whether the sound's file is one for this key, of the length its header gives, without
    // reading its samples (so without checking them: Load still may refuse it).
    bool Holds(std::string_view name, std::uint64_t key) const;
    // Writes (or replaces) the sound's file, through a temporary file renamed over it. False
    // with the reason in error when it cannot (the folder is made when missing).
    bool Store(std::string_view name, std::uint64_t key, const PcmBuffer& pcm, std::string* error = nullptr) const;

    // The file that holds a sound, or nothing for a name that is not a plain file name.
    std::optional<std::filesystem::path> FileOf(std::string_view name) const;

private:
    std::filesystem::path folder_;
    std::uintmax_t reserve_;
};

}  // namespace engine
