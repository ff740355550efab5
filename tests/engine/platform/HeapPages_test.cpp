// The heap's large pages: settling moves the well-filled stretches onto 2 MB pages with every byte
// as it was, a second settling moves nothing, and stretches the top gave back and took anew are
// moved again; the worker's settling does the same as the frame's own. The stretch here is a mapping of the test's own,
// standing in for the heap: a sanitizer build's heap is its allocator's.
#include "engine/platform/HeapPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <sys/mman.h>

namespace {

constexpr std::size_t kLarge = engine::HeapPages::kLargePage;

// What the process's map says of the mappings in [begin, end): the large pages in them.
struct MapSays {
    std::size_t largeBytes = 0;
    int mappings = 0;
};
MapSays ReadMap(std::uintptr_t begin, std::uintptr_t end) {
    MapSays says;
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long lo = 0, hi = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> lo >> dash >> hi && dash == '-' && line.find(' ') > line.find('-')) {
            inside = lo < end && hi > begin;
            says.mappings += inside ? 1 : 0;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("AnonHugePages:", 0) == 0) says.largeBytes += std::stoul(line.substr(14)) * 1024;
    }
    return says;
}

// Eight 2 MB stretches on a 2 MB boundary, reserved at once; `end` is where the stand-in heap
// ends now.
struct Stretches {
    static constexpr std::size_t kCount = 8;
    void* mapping = mmap(nullptr, (kCount + 1) * kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(mapping) + kLarge - 1) & ~(kLarge - 1);
    std::uintptr_t end = begin;
    ~Stretches() { munmap(mapping, (kCount + 1) * kLarge); }
    unsigned char* At(std::size_t stretch) { return reinterpret_cast<unsigned char*>(begin + stretch * kLarge); }
    // A byte pattern no two pages share, over `bytes` from the stretch's start.
    void Fill(std::size_t stretch, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) At(stretch)[i] = Pattern(stretch, i);
    }
    bool Intact(std::size_t stretch, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i)
            if (At(stretch)[i] != Pattern(stretch, i)) return false;
        return true;
    }
    static unsigned char Pattern(std::size_t stretch, std::size_t i) {
        return static_cast<unsigned char>((i * 131u) ^ (i >> 12) ^ (stretch * 29u));
    }
    engine::HeapPages Pages() {
        return engine::HeapPages([this] { return engine::HeapPages::Extent{begin, end}; });
    }
};

TEST(HeapPages, SettlingMovesTheFilledStretchesOntoLargePagesAndEveryByteStays) {
    Stretches s;
    ASSERT_NE(s.mapping, MAP_FAILED);
    // Five stretches full, one an eighth in use, one three quarters, one untouched.
    const std::size_t used[Stretches::kCount] = {kLarge, kLarge, kLarge, kLarge / 8, kLarge, kLarge * 3 / 4, kLarge, 0};
    for (std::size_t i = 0; i < Stretches::kCount; ++i) s.Fill(i, used[i]);
    s.end = s.begin + Stretches::kCount * kLarge;
    engine::HeapPages pages = s.Pages();
    if (!pages.active()) GTEST_SKIP() << "no transparent huge pages here";
    const engine::HeapPages::Settled first = pages.Settle();
    if (first.moved == 0) GTEST_SKIP() << "this kernel cannot move pages onto large ones in place";
    EXPECT_EQ(first.moved, 6);
    EXPECT_EQ(first.sparse, 2);
    for (std::size_t i = 0; i < Stretches::kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s.Intact(i, used[i]));
    }
    EXPECT_EQ(ReadMap(s.begin, s.end).largeBytes, 6 * kLarge);

    // Asked again with nothing grown or filled: nothing moves, every byte stays.
    const engine::HeapPages::Settled second = pages.Settle();
    EXPECT_EQ(second.moved, 0);
    EXPECT_EQ(second.sparse, 2);
    EXPECT_EQ(ReadMap(s.begin, s.end).largeBytes, 6 * kLarge);
    for (std::size_t i = 0; i < Stretches::kCount; ++i) EXPECT_TRUE(s.Intact(i, used[i]));

    // The sparse one filled up is moved in its turn, and only it.
    s.Fill(3, kLarge);
    const engine::HeapPages::Settled filled = pages.Settle();
    EXPECT_EQ(filled.moved, 1);
    EXPECT_EQ(filled.sparse, 1);
    EXPECT_TRUE(s.Intact(3, kLarge));
    EXPECT_EQ(ReadMap(s.begin, s.end).largeBytes, 7 * kLarge);
}

TEST(HeapPages, StretchesGivenBackAndTakenAnewAreMovedAgainAndTheWorkerDoesWhatSettlingDoes) {
    Stretches s;
    ASSERT_NE(s.mapping, MAP_FAILED);
    for (std::size_t i = 0; i < 6; ++i) s.Fill(i, kLarge);
    s.end = s.begin + 6 * kLarge;
    engine::HeapPages pages = s.Pages();
    if (!pages.active()) GTEST_SKIP() << "no transparent huge pages here";
    ASSERT_TRUE(pages.SettleInBackground());
    const engine::HeapPages::Settled first = pages.WaitForBackground();
    if (first.moved == 0) GTEST_SKIP() << "this kernel cannot move pages onto large ones in place";
    EXPECT_EQ(first.moved, 6);
    EXPECT_EQ(ReadMap(s.begin, s.end).largeBytes, 6 * kLarge);
    EXPECT_TRUE(pages.BackgroundDone());
    EXPECT_EQ(pages.WaitForBackground().moved, 0);  // nothing asked for since

    // The top given back from the middle of the fourth stretch (its pages gone), then grown
    // again and filled: the fourth to sixth are on small pages and moved again, the rest not.
    const std::uintptr_t cut = s.begin + 3 * kLarge + kLarge / 2;
    s.end = cut;
    pages.Follow();
    ASSERT_EQ(munmap(reinterpret_cast<void*>(cut), s.begin + 6 * kLarge - cut), 0);
    void* again = mmap(reinterpret_cast<void*>(cut), s.begin + 6 * kLarge - cut, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    ASSERT_EQ(again, reinterpret_cast<void*>(cut));
    EXPECT_EQ(ReadMap(s.begin, s.begin + 3 * kLarge).largeBytes, 3 * kLarge);
    s.end = s.begin + 6 * kLarge;
    for (std::size_t i = 3; i < 6; ++i) s.Fill(i, kLarge);
    pages.Follow();
    EXPECT_TRUE(pages.SettleInBackground());
    const engine::HeapPages::Settled regrown = pages.WaitForBackground();
    EXPECT_EQ(regrown.moved, 3);
    EXPECT_EQ(regrown.sparse, 0);
    EXPECT_EQ(ReadMap(s.begin, s.end).largeBytes, 6 * kLarge);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(s.Intact(i, kLarge));
}

}  // namespace
#endif
