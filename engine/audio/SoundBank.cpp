#include "engine/audio/SoundBank.h"

#include "engine/audio/RecipeParser.h"
#include "engine/audio/Synth.h"
#include "engine/log/Log.h"
#include "engine/platform/WorkerPriority.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <thread>


namespace engine {

// ---- background work ----

// Music (and, at start-up, the effects not in the cache) renders on worker threads that take one
// sound at a time from a queue; the main thread collects what is done in Publish, or takes one
// sound at once in Settle. Each job carries everything it needs (the recipe and the cache
// folder), so the workers never touch the bank itself.
struct SoundBank::Background {
    struct Job {
        std::string name;
        std::optional<MusicRecipe> music;   // else the effect
        std::optional<EffectRecipe> effect;
        std::uint64_t key = 0;
        std::optional<SoundCache> cache;
    };
    struct Done {
        std::string name;
        PcmBuffer pcm;
        bool cached = false;
        std::string problem;  // why the render could not be kept in the cache
        bool kept = false;    // the cache folder holds it
    };

    std::mutex mutex;
    std::condition_variable_any wake;  // a job came (or the bank is going)
    std::condition_variable idle;      // a job finished
    std::deque<Job> queue;
    std::vector<Done> done;
    std::size_t busy = 0;
    std::vector<std::jthread> workers;  // declared last: joined first

    // Every worker is told at once, so none finishes a tune while another is joined.
    ~Background() {
        for (std::jthread& worker : workers) worker.request_stop();
    }

    void Add(Job job) {
        std::lock_guard lock(mutex);
        // Effects go ahead of the tunes: they are short, and the first one may be asked for soon.
        auto at = job.effect ? std::find_if(queue.begin(), queue.end(), [](const Job& j) { return !j.effect; })
                             : queue.end();
        queue.insert(at, std::move(job));
        const std::size_t most = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4) - 1;
        if (workers.size() < std::min(most, queue.size() + busy)) {
            workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        wake.notify_one();
    }

    void Work(std::stop_token stop) {
        YieldToTheGame();
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, stop, [this] { return !queue.empty(); });
            if (stop.stop_requested()) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            ++busy;
            lock.unlock();
            Done result = Run(job, stop);
            lock.lock();
            --busy;
            if (!stop.stop_requested()) done.push_back(std::move(result));
            idle.notify_all();
        }
    }

    static Done Run(const Job& job, std::stop_token stop) {
        Done result{job.name, {}, false, {}, false};
        if (job.cache) {
            if (auto pcm = job.cache->Load(job.name, job.key)) {
                result.pcm = std::move(*pcm);
                result.cached = true;
                result.kept = true;
                return result;
            }
        }
        result.pcm = job.effect ? Synth::Render(*job.effect) : Synth::Render(*job.music, stop);
        if (stop.stop_requested() || !job.cache) return result;
        result.kept = job.cache->Store(job.name, job.key, result.pcm, &result.problem);
        return result;
    }

    // Main thread: the sound `name` now. A job still queued is rendered here; one a worker has
    // is waited for. Nullopt when no job of that name is queued, running or done.
    std::optional<Done> Settle(std::string_view name) {
        std::unique_lock lock(mutex);
        auto queued = std::find_if(queue.begin(), queue.end(), [name](const Job& job) { return job.name == name; });
        if (queued != queue.end()) {
            Job job = std::move(*queued);
            queue.erase(queued);
            lock.unlock();
            return Run(job, std::stop_token{});
        }
        auto finished = [&] {
            return std::find_if(done.begin(), done.end(), [name](const Done& d) { return d.name == name; });
        };
        idle.wait(lock, [&] { return finished() != done.end() || busy == 0; });
        auto it = finished();
        if (it == done.end()) return std::nullopt;
        Done result = std::move(*it);
        done.erase(it);
        return result;
    }
};

SoundBank::SoundBank() = default;
SoundBank::~SoundBank() = default;

void SoundBank::UseCache(std::filesystem::path folder) { cache_.emplace(std::move(folder)); }

int SoundBank::LoadFolder(const std::filesystem::path& folder, MusicLoad music) {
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
    RenderPending(music);
    return broken;
}

bool SoundBank::LoadFile(const std::filesystem::path& file) {
    const bool ok = ReadFile(file);
    RenderPending(MusicLoad::Now);
    return ok;
}

bool SoundBank::LoadText(const std::string& name, std::string_view json, std::string_view source) {
    const bool ok = Parse(name, json, source);
    RenderPending(MusicLoad::Now);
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
    if (parsed.music && cache_) tunes_[name] = Tune{*parsed.music, SoundCache::KeyOf(json)};
    pending_.push_back({name, &placed, std::move(parsed), SoundCache::KeyOf(json)});
    return true;
}

void SoundBank::RenderPending(MusicLoad music) {
    std::vector<Pending*> render;
    auto toWorkers = [this](Pending& job) {
        if (!background_) background_ = std::make_unique<Background>();
        job.sound->pending = true;
        ++pendingCount_;
        background_->Add({job.name, std::move(job.recipe.music), std::move(job.recipe.effect), job.key, cache_});
    };
    for (Pending& job : pending_) {
        if (job.recipe.music && music == MusicLoad::InBackground) {
            // A tune its file holds is not read now: nothing plays at start-up, and a tune
            // nothing plays would leave memory at once. It is read when first asked for.
            if (cache_ && tunes_.contains(job.name) && cache_->Holds(job.name, job.key)) {
                job.sound->cached = true;
                job.sound->kept = true;
                job.sound->released = true;
                continue;
            }
            toWorkers(job);
            continue;
        }
        if (cache_) {
            if (auto pcm = cache_->Load(job.name, job.key)) {
                job.sound->pcm = std::move(*pcm);
                job.sound->cached = true;
                job.sound->kept = true;
                continue;
            }
        }
        // An effect to synthesise waits for a worker too: the start does not wait for it, and
        // the first ask for it (Find) takes it at once.
        if (music == MusicLoad::InBackground) {
            toWorkers(job);
            continue;
        }
        render.push_back(&job);
    }
    // Each sound renders on its own, from its own recipe and seed, so spreading them over a
    // few threads changes nothing in the bytes, only the wait. The map is not touched here.
    // Music first: the long tunes set the wait, so they should not start last.
    std::stable_partition(render.begin(), render.end(), [](const Pending* p) { return p->recipe.music.has_value(); });
    std::atomic<std::size_t> next{0};
    auto work = [&render, &next] {
        for (std::size_t i = next++; i < render.size(); i = next++) {
            Pending& job = *render[i];
            job.sound->pcm = job.recipe.music ? Synth::Render(*job.recipe.music) : Synth::Render(*job.recipe.effect);
        }
    };
    const std::size_t workers =
        std::min<std::size_t>(render.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    for (const Pending* job : render) job->sound->kept = Keep(job->name, job->key, job->sound->pcm);
    pending_.clear();
}

bool SoundBank::Keep(const std::string& name, std::uint64_t key, const PcmBuffer& pcm) {
    if (!cache_ || pcm.Empty()) return false;
    std::string why;
    if (cache_->Store(name, key, pcm, &why)) return true;
    if (!cacheWarned_) {
        cacheWarned_ = true;
        Log::Warning("[Audio] rendered sounds are not kept for the next start ({}); they are rendered each run", why);
    }
    return false;
}

void SoundBank::KeepOnlyMusic(std::initializer_list<std::string_view> playing) {
    for (auto& [name, sound] : sounds_) {
        if (sound.kind != Kind::Music || !sound.kept || sound.pending || sound.released || sound.pcm.Empty()) continue;
        if (std::find(playing.begin(), playing.end(), std::string_view(name)) != playing.end()) continue;
        if (!tunes_.contains(name)) continue;  // nothing to render it again from
        sound.pcm = PcmBuffer();
        sound.released = true;
    }
}

void SoundBank::ReadBack(const std::string& name, Sound& sound) {
    sound.released = false;
    auto tune = tunes_.find(name);
    if (tune == tunes_.end() || !cache_) return;
    if (auto pcm = cache_->Load(name, tune->second.key)) {
        sound.pcm = std::move(*pcm);
        sound.cached = true;
        return;
    }
    // The file changed or went since: the tune renders again, as at start-up, and joins in then.
    Log::Warning("[Audio] the tune \"{}\" could not be read back from {}; it is rendered again", name,
                 cache_->Folder().string());
    sound.kept = false;
    sound.pending = true;
    ++pendingCount_;
    if (!background_) background_ = std::make_unique<Background>();
    background_->Add({name, tune->second.recipe, std::nullopt, tune->second.key, cache_});
}

bool SoundBank::Place(const std::string& name, PcmBuffer& pcm, bool cached, bool kept, const std::string& problem) {
    auto it = sounds_.find(name);
    if (it == sounds_.end() || !it->second.pending) return false;  // replaced meanwhile (Add)
    Sound& sound = it->second;
    sound.pcm = std::move(pcm);
    sound.cached = cached;
    sound.kept = kept;
    sound.pending = false;
    --pendingCount_;
    if (!problem.empty() && !cacheWarned_) {
        cacheWarned_ = true;
        Log::Warning("[Audio] rendered sounds are not kept for the next start ({}); they are rendered each run",
                     problem);
    }
    return true;
}

std::vector<std::string> SoundBank::Publish() {
    std::vector<std::string> names;
    if (!background_) return names;
    std::vector<Background::Done> done;
    {
        std::lock_guard lock(background_->mutex);
        done.swap(background_->done);
    }
    for (Background::Done& result : done)
        if (Place(result.name, result.pcm, result.cached, result.kept, result.problem)) names.push_back(result.name);
    return names;
}

std::vector<std::string> SoundBank::FinishBackground() {
    if (!background_) return {};
    {
        std::unique_lock lock(background_->mutex);
        background_->idle.wait(lock, [this] { return background_->queue.empty() && background_->busy == 0; });
    }
    return Publish();
}

void SoundBank::Prefer(std::string_view name) {
    if (!background_) return;
    std::lock_guard lock(background_->mutex);
    auto& queue = background_->queue;
    auto it = std::find_if(queue.begin(), queue.end(), [name](const Background::Job& job) { return job.name == name; });
    if (it != queue.end()) std::rotate(queue.begin(), it, it + 1);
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
    if (sound.pending) --pendingCount_;
    sound.pending = false;
    sound.cached = false;
    sound.kept = false;
    sound.released = false;
    sound.kind = kind;
    sound.pcm = std::move(pcm);
    sound.source = "(added)";
}

const SoundBank::Sound* SoundBank::Find(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

const SoundBank::Sound* SoundBank::Find(std::string_view name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    if (it->second.pending && it->second.kind == Kind::Effect && background_) {
        if (auto result = background_->Settle(name))
            Place(result->name, result->pcm, result->cached, result->kept, result->problem);
    }
    if (it->second.released) ReadBack(it->first, it->second);
    return &it->second;
}

std::size_t SoundBank::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, sound] : sounds_) bytes += sound.pcm.Samples().size() * sizeof(std::int16_t);
    return bytes;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(sounds_.size());
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

}  // namespace engine
