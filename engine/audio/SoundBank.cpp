#include "engine/audio/SoundBank.h"

#include "engine/audio/RecipeParser.h"
#include "engine/audio/Synth.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {

int SoundBank::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::string line = fmt::format("[Audio] {}: no such folder; the game runs without its sounds",
                                       folder.string());
        Log::Error("{}", line);
        errors_.push_back(std::move(line));
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    int broken = 0;
    for (const auto& file : files)
        if (!ReadFile(file)) ++broken;
    RenderPending();
    return broken;
}

bool SoundBank::LoadFile(const std::filesystem::path& file) {
    const bool ok = ReadFile(file);
    RenderPending();
    return ok;
}

bool SoundBank::LoadText(const std::string& name, std::string_view json, std::string_view source) {
    const bool ok = Parse(name, json, source);
    RenderPending();
    return ok;
}

bool SoundBank::ReadFile(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return Broken(name, source, fmt::format("[Audio] {}: cannot read the file; the sound is silent", source));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(name, text.str(), source);
}

bool SoundBank::Parse(const std::string& name, std::string_view json, std::string_view source) {
    if (auto existing = sounds_.find(name); existing != sounds_.end()) {
        std::string line = fmt::format("[Audio] {}: the name \"{}\" is already taken by {}; this recipe is ignored",
                                       source, name, existing->second.source);
        Log::Error("{}", line);
        errors_.push_back(std::move(line));
        return false;
    }
    RecipeParser::Result parsed = RecipeParser::Parse(json);
    if (!parsed.Ok()) {
        const std::string where = parsed.field.empty() ? std::string() : fmt::format(" field \"{}\":", parsed.field);
        return Broken(name, source,
                      fmt::format("[Audio] {}:{} {}; the sound \"{}\" is silent", source, where, parsed.problem, name));
    }
    Sound sound;
    sound.source = std::string(source);
    sound.kind = parsed.music ? Kind::Music : Kind::Effect;
    Sound& placed = sounds_.emplace(name, std::move(sound)).first->second;
    pending_.push_back({&placed, std::move(parsed)});
    return true;
}

void SoundBank::RenderPending() {
    // Each sound renders on its own, from its own recipe and seed, so spreading them over a
    // few threads changes nothing in the bytes, only the wait. The map is not touched here.
    // Music first: the long tunes set the wait, so they should not start last.
    std::stable_partition(pending_.begin(), pending_.end(), [](const Pending& p) { return p.recipe.music.has_value(); });
    std::atomic<std::size_t> next{0};
    auto work = [this, &next] {
        for (std::size_t i = next++; i < pending_.size(); i = next++) {
            Pending& job = pending_[i];
            job.sound->pcm = job.recipe.music ? Synth::Render(*job.recipe.music) : Synth::Render(*job.recipe.effect);
        }
    };
    const std::size_t workers =
        std::min<std::size_t>(pending_.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    pending_.clear();
}

bool SoundBank::Broken(const std::string& name, std::string_view source, std::string line) {
    Log::Error("{}", line);
    errors_.push_back(std::move(line));
    Sound silent;
    silent.source = std::string(source);
    sounds_.emplace(name, std::move(silent));
    return false;
}

void SoundBank::Add(const std::string& name, PcmBuffer pcm, Kind kind) {
    Sound& sound = sounds_[name];
    sound.kind = kind;
    sound.pcm = std::move(pcm);
    sound.source = "(added)";
}

const SoundBank::Sound* SoundBank::Find(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(sounds_.size());
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

}  // namespace engine
