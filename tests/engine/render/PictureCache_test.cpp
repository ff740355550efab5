// Large rasters kept between runs: what is read back is exactly what was rasterised, and
// anything that no longer matches (a changed SVG, a damaged file) is rasterised again.
#include "RenderFixture.h"

#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A background with soft edges (a gradient and a translucent circle), authored at 90 x 160.
constexpr std::string_view kBackdrop = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="160" viewBox="0 0 90 160">
  <defs><radialGradient id="g" cx="45" cy="80" r="60" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#7a5cff"/><stop offset="1" stop-color="#101a4a" stop-opacity="0.4"/></radialGradient></defs>
  <rect width="90" height="160" fill="url(#g)"/>
  <circle cx="30" cy="50" r="17.5" fill="#ff4fa3" fill-opacity="0.6"/>
</svg>)svg";

// Each test gets its own folder and device. Caches made one after another by Run share only what
// lies on disk, so a picture found by a later cache must have come from a file.
class KeptPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; remove_all clears
        // what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("zentrix-picture-cache-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        Write(kBackdrop);
        device = OffscreenBackend::Create(540, 960);  // the backdrop fills this screen
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Opening truncates the old SVG, and the temporary stream closes at the end of the statement,
    // so the next Load reads the complete new file.
    void Write(std::string_view svg) { std::ofstream(dir / "art" / "Backdrop.svg", std::ios::binary) << svg; }
    // A fresh cache, as a new run makes it; with or without the picture folder.
    std::unique_ptr<TextureCache> Run(bool kept) {
        // The lambda holds the fixture's this pointer, so a cache must not outlive the test that
        // made it.
        auto cache = std::make_unique<TextureCache>(
            *device, [this](std::string_view name) { return (dir / "art" / (std::string(name) + ".svg")).string(); });
        if (kept) cache->UseCache(dir / "pictures");
        return cache;
    }
    // Copies width times height pixels from one pointer, which relies on rows lying back to back
    // without padding.
    static std::vector<std::uint32_t> PixelsOf(const Sprite& sprite) {
        const Texture& t = *sprite.texture;
        return {t.Pixels(), t.Pixels() + static_cast<std::size_t>(t.Width()) * static_cast<std::size_t>(t.Height())};
    }

    fs::path dir;
    std::unique_ptr<OffscreenBackend> device;
};

}  // namespace

TEST_F(KeptPictures, ALargeRasterIsKeptAndReadBackAsTheSamePictureInColourAndGrey) {
    auto plain = Run(false);
    const auto expected = plain->Load("Backdrop", 960);  // 540 x 960
    const auto expectedGrey = plain->LoadGreyscale("Backdrop", 960);
    {
        // The inner block destroys this cache before the next is made, so nothing held in memory
        // can pass between them.
        auto first = Run(true);
        first->Load("Backdrop", 960);
        first->Load("Backdrop", 96);  // 54 x 96: small, never kept
        EXPECT_EQ(first->RasterCount(), 2);
    }
    EXPECT_TRUE(fs::exists(dir / "pictures" / "Backdrop@960.argb"));
    EXPECT_FALSE(fs::exists(dir / "pictures" / "Backdrop@96.argb"));

    auto next = Run(true);
    const auto kept = next->Load("Backdrop", 960);
    const auto keptGrey = next->LoadGreyscale("Backdrop", 960);
    // The first run never asked for grey, so a count of 0 means the grey copy too was made without
    // rasterising the SVG again.
    EXPECT_EQ(next->RasterCount(), 0);
    ASSERT_EQ(kept->texture->Width(), 540);
    EXPECT_EQ(PixelsOf(*kept), PixelsOf(*expected));
    EXPECT_EQ(PixelsOf(*keptGrey), PixelsOf(*expectedGrey));
    EXPECT_FLOAT_EQ(kept->pixelsPerUnit, expected->pixelsPerUnit);
    EXPECT_EQ(kept->AuthoredSize(), expected->AuthoredSize());
}

TEST_F(KeptPictures, AChangedPictureOrADamagedFileIsRasterisedAgain) {
    Run(true)->Load("Backdrop", 960);
    const fs::path file = dir / "pictures" / "Backdrop@960.argb";
    ASSERT_TRUE(fs::exists(file));

    // The SVG changed: its old picture no longer matches and is replaced.
    std::string changed(kBackdrop);
    // Both colours are seven characters long, so the SVG keeps its length and a comparison of
    // lengths alone would miss the change.
    changed.replace(changed.find("#ff4fa3"), 7, "#1fb6ff");
    Write(changed);
    {
        auto run = Run(true);
        const auto sprite = run->Load("Backdrop", 960);
        // The count shows the stale file was not used; the comparison with a cache that has no
        // folder shows the new pixels are right.
        EXPECT_EQ(run->RasterCount(), 1);
        EXPECT_EQ(PixelsOf(*sprite), PixelsOf(*Run(false)->Load("Backdrop", 960)));
    }
    {
        auto run = Run(true);
        run->Load("Backdrop", 960);
        EXPECT_EQ(run->RasterCount(), 0);  // the new picture was kept
    }

    const auto size = fs::file_size(file);
    auto damage = [&](auto how) {
        // Opening with in and out together keeps the contents, where out alone would empty the
        // file. The stream closes when the lambda returns, before the next cache reads.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        how(f);
    };
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    const Case cases[] = {
        {"a pixel changed", [&] {
             damage([&](std::fstream& f) {
                 f.seekg(static_cast<std::streamoff>(size / 2));
                 // XOR with a non-zero value is sure to alter the byte (0x00 becomes 0x5a), while
                 // the file's length stays the same.
                 const char byte = static_cast<char>(f.get() ^ 0x5a);
                 // get() moved the position on by one, and a file stream needs a seek between
                 // reading and writing.
                 f.seekp(static_cast<std::streamoff>(size / 2));
                 f.put(byte);
             });
         }},
        {"truncated", [&] { fs::resize_file(file, size - 4); }},
        {"padded", [&] { fs::resize_file(file, size + 4); }},
        {"another format", [&] { damage([](std::fstream& f) { f.seekp(0); f.write("NOTAPICT", 8); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts every case from an intact file, whatever the case before did to it.
        Run(true)->Load("Backdrop", 960);  // rasterised (if need be) and kept intact
        c.harm();
        auto run = Run(true);
        const auto sprite = run->Load("Backdrop", 960);
        EXPECT_EQ(run->RasterCount(), 1);
        EXPECT_EQ(PixelsOf(*sprite), PixelsOf(*Run(false)->Load("Backdrop", 960)));
    }
}

// A slash in a name becomes "~" in the file name, so a name that already has "~" is refused: "a~b"
// and "a/b" would otherwise share a file.
TEST(PictureCacheFiles, NamesMapToFilesInsideTheFolderOnly) {
    const PictureCache cache("/data/pictures");
    EXPECT_EQ(cache.FileOf("Sprites/Backgrounds/Space", 960), fs::path("/data/pictures/Sprites~Backgrounds~Space@960.argb"));
    for (const char* bad : {"", "../x", "a/../b", "/abs", "a//b", "a\\b", "a~b", "a/"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(cache.FileOf(bad, 960), std::nullopt);
    }
    EXPECT_EQ(cache.FileOf("a", 0), std::nullopt);
    std::string why;
    // A 4 x 4 picture needs 16 pixels and gets 15. Looking for the count in the message tells this
    // refusal from a failure to write to the folder.
    PictureCache::Picture wrong{4, 4, std::vector<std::uint32_t>(15)};
    EXPECT_FALSE(cache.Store("a", 1, wrong, &why));
    EXPECT_NE(why.find("15 pixels"), std::string::npos) << why;
}
