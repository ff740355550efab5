// The rebuildable caches of the data folder (rasterised pictures, rendered sounds) leave room on
// their disk for the saves: a file that would take it is skipped, the old one left as it was.
#include "engine/audio/SoundCache.h"
#include "engine/platform/KeptFile.h"
#include "engine/render/PictureCache.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

TEST(KeptFiles, ACacheFileIsSkippedWhenItWouldTakeTheRoomTheSavesNeed) {
    platform_test::TempFolder temp;
    const std::uintmax_t free = std::filesystem::space(temp.Path()).available;
    const std::uintmax_t more = free + (std::uintmax_t{1} << 40);  // more than this disk has
    engine::PictureCache::Picture picture{2, 1, {0xFF0000FFu, 0xFF00FF00u}};
    const engine::PcmBuffer pcm({1, 2, 3, 4}, false);
    struct Case {
        const char* name;
        std::uintmax_t reserve;
        bool written;
    };
    const Case cases[] = {{"room to spare", 0, true}, {"the reserve not left", more, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(temp.Path() / "kept");
        const engine::PictureCache pictures(temp.Path() / "kept" / "pictures", c.reserve);
        const engine::SoundCache sounds(temp.Path() / "kept" / "sounds", c.reserve);
        std::string pictureError, soundError;
        EXPECT_EQ(pictures.Store("Backgrounds/Space", 7, picture, &pictureError), c.written);
        EXPECT_EQ(sounds.Store("Shot", 7, pcm, &soundError), c.written);
        EXPECT_EQ(pictures.Load("Backgrounds/Space", 1, 7).has_value(), c.written);
        EXPECT_EQ(sounds.Load("Shot", 7).has_value(), c.written);
        if (!c.written) {
            EXPECT_NE(pictureError.find("for the saves"), std::string::npos) << pictureError;
            EXPECT_NE(soundError.find("for the saves"), std::string::npos) << soundError;
        }
    }
    EXPECT_EQ(engine::kept::kStoreReserve, std::uintmax_t{64} << 20);
}

}  // namespace
