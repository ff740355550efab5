// The contact bookkeeping's flat table: it must agree with a plain map through long runs of
// inserts, replacements and erases, including runs of keys that crowd the same slots and wrap
// round the end of the table (where erasing has to move the right entries back).
#include "engine/physics/components/PairIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

using engine::PairIndex;

namespace {

void ExpectSame(const PairIndex& index, const std::map<std::uint64_t, std::uint32_t>& expected,
                const std::vector<std::uint64_t>& keys) {
    ASSERT_EQ(index.size(), expected.size());
    for (const std::uint64_t key : keys) {
        const auto it = expected.find(key);
        EXPECT_EQ(index.Find(key), it == expected.end() ? PairIndex::kNone : it->second) << key;
    }
}

TEST(PairIndex, AgreesWithAMapThroughRandomInsertsReplacementsAndErases) {
    // A small pool of keys, so that the table (64 slots until it grows) holds long clustered
    // runs; the pairs look like the system's (two small slot numbers).
    std::vector<std::uint64_t> keys;
    for (std::uint32_t a = 0; a < 12; ++a)
        for (std::uint32_t b = a + 1; b < 14; ++b) keys.push_back(PairIndex::Key(a, b));
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        PairIndex index;
        std::map<std::uint64_t, std::uint32_t> expected;
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        for (int step = 0; step < 4000; ++step) {
            const std::uint64_t key = keys[pick(random)];
            if (random() % 3 == 0) {
                EXPECT_EQ(index.Erase(key), expected.erase(key) == 1);
            } else {
                const auto value = static_cast<std::uint32_t>(step);
                index.Insert(key, value);
                expected[key] = value;
            }
            if (step % 97 == 0) ExpectSame(index, expected, keys);
        }
        ExpectSame(index, expected, keys);
        // Emptied one by one, in an order unrelated to the insertions.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) EXPECT_EQ(index.Erase(*it), expected.erase(*it) == 1);
        EXPECT_TRUE(index.empty());
        ExpectSame(index, expected, keys);
    }
}

TEST(PairIndex, GrowsPastHalfFullAndKeepsEveryEntry) {
    PairIndex index;
    for (std::uint32_t i = 0; i < 5000; ++i) index.Insert(PairIndex::Key(i, i * 7 + 1), i);
    EXPECT_EQ(index.size(), 5000u);
    for (std::uint32_t i = 0; i < 5000; ++i) ASSERT_EQ(index.Find(PairIndex::Key(i, i * 7 + 1)), i);
    EXPECT_EQ(index.Find(PairIndex::Key(1, 1)), PairIndex::kNone);
    index.Clear();
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.Find(PairIndex::Key(3, 22)), PairIndex::kNone);
}

}  // namespace
