// World text lays its glyphs out at a few snapped sizes, so a text whose scale changes every
// frame (a score popping up) does not fill the glyph cache with one size per frame.
#include "engine/render/components/TextMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(TextMeshTest, AGrowingTextUsesAFewSnappedSizesEachCloseToTheWantedOne) {
    std::set<int> sizes;
    for (int step = 1; step <= 600; ++step) {
        const float wanted = 0.4f * static_cast<float>(step);  // 0.4 .. 240 px, one frame each
        const int size = engine::TextMesh::SnapPixelSize(wanted);
        sizes.insert(size);
        if (wanted >= 32.0f) {  // below that whole pixels round the snap
            EXPECT_LT(std::fabs(std::log2(static_cast<float>(size) / wanted)), 0.14f) << wanted;
        }
    }
    EXPECT_LE(sizes.size(), 24u);
    EXPECT_EQ(engine::TextMesh::SnapPixelSize(0.0f), 6);
    EXPECT_EQ(engine::TextMesh::SnapPixelSize(1.0e6f), 256);
}

}  // namespace
