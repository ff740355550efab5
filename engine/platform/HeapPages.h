#pragma once
// HeapPages: the game's heap on the processor's large (2 MB) pages, where the system offers them.
//
// A battle's objects (its bullets, their components and transforms) lie all over the heap. On
// the usual 4 kB pages every page a frame touches costs the processor a lookup of where it lies,
// and two thousand bullets overflow the table that keeps those lookups; on 2 MB pages the whole
// heap fits in a few dozen entries of it.
//
//     HeapPages::Install(app);  // a world service, kept up at the end of every frame
//
// The heap's 2 MB stretches at least half in use are moved onto large pages in place (the system
// copies each one; every byte stays as it was). A move takes the system some milliseconds a
// stretch, so an installed HeapPages has a worker do it while the frames go on: two frames after
// each scene loads (once its pools are filled), and two seconds after the heap has grown by a
// stretch since (a battle's pools grow as it fires). Stretches mostly untouched are left alone
// (moving one would hold 2 MB for a few pages), and the heap is not marked for large pages as it
// grows: the system would give each part grown and touched before the mark a mapping of its own,
// and a stretch across two mappings can no longer be moved. The allocator's own growth is left as
// it is, so the memory held stays what it was.
//
// Only on Linux with transparent huge pages in `madvise` or `always` mode; elsewhere (another
// system, the mode `never`, a sanitizer build, whose own allocator holds the objects) it does
// nothing and says so once in the debug log.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class Application;
class World;

class HeapPages {
public:
    static constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // Frames from the heap's growth by a whole stretch to its settling.
    static constexpr int kSettleAfterGrowth = 120;

    // A stretch of the address space, [begin, end).
    struct Extent {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
    };
    // What one settling did.
    struct Settled {
        int moved = 0;        // 2 MB stretches now on large pages
        int sparse = 0;       // stretches left alone: less than half of their pages in use
        int refused = 0;      // stretches the system could not move this time (tried again next time)
        int error = 0;        // the system's reason for the last refusal (errno)
        double milliseconds = 0.0;
    };

    // The process's heap. Inert where the platform lacks large pages.
    HeapPages();
    // Any stretch of memory the caller owns (tests): `extent` says where it lies now (its end may
    // move, as the heap's does).
    explicit HeapPages(std::function<Extent()> extent);
    ~HeapPages();  // waits for the worker
    HeapPages(const HeapPages&) = delete;
    HeapPages& operator=(const HeapPages&) = delete;

    // A world service, kept up in the AfterFrame stage. Installing twice gives the first.
    static HeapPages& Install(Application& app);
    static HeapPages* Of(World& world);

    // Whether large pages are asked for at all here.
    bool active() const { return active_; }

    // Notes where the extent ends now: stretches the allocator gave back and took anew are on
    // small pages again, and moved again by the next settling. A comparison or two.
    void Follow();
    // Moves the stretches at least half in use onto large pages, each once: a second call with
    // nothing grown or filled in between moves nothing (it only counts again the stretches left
    // for being mostly untouched).
    Settled Settle();
    // The same on a worker: returns at once (false while an earlier one is still at work).
    bool SettleInBackground();
    // Whether the worker's settling is done (taking in what it did); true when none was asked for.
    bool BackgroundDone();
    // Waits for the worker; what it did (nothing when none was asked for).
    Settled WaitForBackground();

private:
    // The stretches a settling moves, and what became of them.
    struct Batch {
        std::vector<std::size_t> stretches;  // indices from firstStretch_
        std::vector<char> moved;
        Settled settled;
        std::atomic<bool> done{false};
    };
    void Start();
    std::unique_ptr<Batch> Pick();
    void Move(Batch& batch) const;
    Settled TakeIn(Batch& batch);
    void EndFrame();

    std::function<Extent()> extent_;
    bool active_ = false;
    std::uintptr_t begin_ = 0;          // where the extent begins
    std::uintptr_t end_ = 0;            // where the extent ended at the last Follow
    std::uintptr_t firstStretch_ = 0;   // the first 2 MB boundary in the extent
    std::vector<bool> onLarge_;         // per stretch from firstStretch_: on large pages
    std::uintptr_t settledEnd_ = 0;     // the extent's end when it was last settled
    int framesToSettle_ = -1;           // Install: frames left until the next settling
    std::unique_ptr<Batch> batch_;      // the worker's, until taken in
    std::thread worker_;
};

}  // namespace engine
