#include "engine/platform/HeapPages.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_MEMORY__)
#define ZENTRIX_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZENTRIX_SANITIZER_HEAP 1
#endif
#endif

namespace engine {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
#define ZENTRIX_LARGE_PAGES 1
// Older headers lack the synchronous move onto large pages (the kernel has it from 6.1).
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif
#endif

constexpr std::size_t kSmallPage = 4096;
[[maybe_unused]] constexpr std::size_t kPagesPerLarge = HeapPages::kLargePage / kSmallPage;

std::uintptr_t AlignDown(std::uintptr_t at, std::size_t to) { return at & ~(static_cast<std::uintptr_t>(to) - 1); }
std::uintptr_t AlignUp(std::uintptr_t at, std::size_t to) { return AlignDown(at + to - 1, to); }

// Why large pages are not asked for here, or nullptr when they are.
const char* WhyNoLargePages() {
#ifndef ZENTRIX_LARGE_PAGES
    return "this system has no transparent huge pages";
#else
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    if (!std::getline(mode, line)) return "the kernel offers no transparent huge pages";
    if (line.find("[never]") != std::string::npos) return "transparent huge pages are set to never";
    return nullptr;
#endif
}

// Where the heap begins: its first stretch in the process's map, else (no heap yet) the break.
[[maybe_unused]] std::uintptr_t HeapBegin() {
#ifdef ZENTRIX_LARGE_PAGES
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("[heap]") == std::string::npos) continue;
        return static_cast<std::uintptr_t>(std::stoull(line.substr(0, line.find('-')), nullptr, 16));
    }
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
#else
    return 0;
#endif
}

[[maybe_unused]] HeapPages::Extent HeapNow(std::uintptr_t begin) {
#ifdef ZENTRIX_LARGE_PAGES
    return {begin, reinterpret_cast<std::uintptr_t>(sbrk(0))};
#else
    return {begin, begin};
#endif
}

}  // namespace

HeapPages::HeapPages() {
#ifdef ZENTRIX_SANITIZER_HEAP
    Log::Debug("[HeapPages] the heap stays on small pages: a sanitizer's allocator holds the objects");
#else
    const std::uintptr_t begin = HeapBegin();
    extent_ = [begin] { return HeapNow(begin); };
    Start();
#endif
}

HeapPages::HeapPages(std::function<Extent()> extent) : extent_(std::move(extent)) { Start(); }

void HeapPages::Start() {
    if (const char* why = WhyNoLargePages()) {
        Log::Debug("[HeapPages] the heap stays on small pages: {}", why);
        return;
    }
    active_ = true;
    const Extent now = extent_();
    begin_ = AlignDown(now.begin, kSmallPage);
    end_ = begin_;
    firstStretch_ = AlignUp(now.begin, kLargePage);
    Follow();
    settledEnd_ = end_;
    Log::Debug("[HeapPages] the heap is asked onto 2 MB pages ({} MB in use)", (now.end - now.begin) >> 20);
}

HeapPages::~HeapPages() { WaitForBackground(); }

HeapPages& HeapPages::Install(Application& app) {
    World& world = app.world();
    if (HeapPages* existing = Of(world)) return *existing;
    HeapPages& pages = *world.services().Add(std::make_unique<HeapPages>());
    if (!pages.active()) return pages;
    // The scene's first frame fills its pools (the ones filled on Start); the one after, settled.
    world.scenes().AddSceneLoadedCallback([&world](const Scene&) {
        if (HeapPages* p = Of(world)) p->framesToSettle_ = 2;
    });
    app.AddStageCallback(FrameStage::AfterFrame, app.NewHookOwner(), [&world](const Time&) {
        if (HeapPages* p = Of(world)) p->EndFrame();
    });
    return pages;
}

HeapPages* HeapPages::Of(World& world) { return world.services().Get<HeapPages>(); }

void HeapPages::EndFrame() {
    Follow();
    BackgroundDone();
    // Grown by a whole stretch since the last settling: settled a while later, when what grew
    // it is likely filled.
    if (framesToSettle_ <= 0 && AlignDown(end_, kLargePage) >= AlignUp(settledEnd_, kLargePage) + kLargePage)
        framesToSettle_ = kSettleAfterGrowth;
    if (framesToSettle_ > 0 && --framesToSettle_ == 0 && !SettleInBackground()) framesToSettle_ = 1;
}

void HeapPages::Follow() {
    if (!active_) return;
    const std::uintptr_t end = std::max(AlignUp(extent_().end, kSmallPage), begin_);
    if (end < end_) {
        // The allocator gave the top back: what grows there again comes on small pages, and a
        // stretch cut by the new end is back on them.
        settledEnd_ = std::min(settledEnd_, end);
        const std::uintptr_t whole = AlignDown(end, kLargePage);
        onLarge_.resize(std::min(onLarge_.size(), whole > firstStretch_ ? (whole - firstStretch_) / kLargePage : 0));
    }
    end_ = end;
}

std::unique_ptr<HeapPages::Batch> HeapPages::Pick() {
    auto batch = std::make_unique<Batch>();
    Follow();
    settledEnd_ = end_;
#ifdef ZENTRIX_LARGE_PAGES
    const std::uintptr_t end = AlignDown(end_, kLargePage);
    if (end > firstStretch_) onLarge_.resize(std::max(onLarge_.size(), (end - firstStretch_) / kLargePage), false);
    std::array<unsigned char, kPagesPerLarge> inUse{};
    for (std::size_t i = 0; i < onLarge_.size(); ++i) {
        if (onLarge_[i]) continue;
        std::size_t pages = 0;
        if (mincore(reinterpret_cast<void*>(firstStretch_ + i * kLargePage), kLargePage, inUse.data()) == 0)
            for (unsigned char page : inUse) pages += page & 1u;
        // A stretch mostly untouched is left to come onto large pages as it is touched: moving
        // it now would hold 2 MB for a few pages.
        if (pages * 2 < kPagesPerLarge) {
            ++batch->settled.sparse;
        } else {
            batch->stretches.push_back(i);
        }
    }
#endif
    batch->moved.assign(batch->stretches.size(), 0);
    return batch;
}

// Only the system's calls: a worker may run it while the frames go on (each stretch is copied
// under the system's own locks; a frame touching it meanwhile waits that long).
void HeapPages::Move(Batch& batch) const {
    const auto start = std::chrono::steady_clock::now();
#ifdef ZENTRIX_LARGE_PAGES
    for (std::size_t k = 0; k < batch.stretches.size(); ++k) {
        void* stretch = reinterpret_cast<void*>(firstStretch_ + batch.stretches[k] * kLargePage);
        batch.moved[k] = madvise(stretch, kLargePage, MADV_COLLAPSE) == 0 ? 1 : 0;
        if (batch.moved[k] == 0) {
            ++batch.settled.refused;
            batch.settled.error = errno;
        }
    }
#endif
    batch.settled.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

HeapPages::Settled HeapPages::TakeIn(Batch& batch) {
    for (std::size_t k = 0; k < batch.stretches.size(); ++k) {
        // The top given back meanwhile: that stretch is counted again next time.
        if (batch.moved[k] == 0 || batch.stretches[k] >= onLarge_.size()) continue;
        onLarge_[batch.stretches[k]] = true;
        ++batch.settled.moved;
    }
    if (!batch.stretches.empty())
        Log::Debug("[HeapPages] 2 MB stretches moved onto large pages: {} in {:.1f} ms ({} left alone, mostly untouched; "
                   "{} refused, error {})",
                   batch.settled.moved, batch.settled.milliseconds, batch.settled.sparse, batch.settled.refused,
                   batch.settled.error);
    return batch.settled;
}

HeapPages::Settled HeapPages::Settle() {
    if (!active_) return {};
    WaitForBackground();
    std::unique_ptr<Batch> batch = Pick();
    Move(*batch);
    return TakeIn(*batch);
}

bool HeapPages::SettleInBackground() {
    if (!active_) return true;
    if (!BackgroundDone()) return false;
    batch_ = Pick();
    if (batch_->stretches.empty()) {
        batch_.reset();
        return true;
    }
    // At the game's own priority, not a background worker's lowest: while the system copies a
    // stretch it holds the map of the process's memory, and a frame that touches memory it has
    // not touched before waits for it. A worker of the lowest priority, put aside by the
    // scheduler in the middle of a copy, once held a frame up for some 80 ms so.
    worker_ = std::thread([this, batch = batch_.get()] {
        Move(*batch);
        batch->done.store(true, std::memory_order_release);
    });
    return true;
}

bool HeapPages::BackgroundDone() {
    if (!batch_) return true;
    if (!batch_->done.load(std::memory_order_acquire)) return false;
    WaitForBackground();
    return true;
}

HeapPages::Settled HeapPages::WaitForBackground() {
    if (!batch_) return {};
    if (worker_.joinable()) worker_.join();
    const Settled settled = TakeIn(*batch_);
    batch_.reset();
    return settled;
}

}  // namespace engine
