// Sprite loading: sizes, buckets, greyscale variants and the missing-file placeholder.
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

using namespace engine;
using render_test::Near;
using render_test::RenderFixture;

TEST(TextureCacheBuckets, RoundUpToCoarserStepsAsSizesGrow) {
    const std::pair<int, int> cases[] = {{0, 0},     {-5, 0},    {1, 8},     {8, 8},     {9, 16},
                                         {64, 64},   {65, 80},   {100, 112}, {256, 256}, {257, 288},
                                         {300, 320}, {1000, 1024}};
    for (auto [request, bucket] : cases) EXPECT_EQ(TextureCache::SizeBucket(request), bucket) << request;
}

TEST_F(RenderFixture, SvgRasterisesAtTheBucketSizeButKeepsItsWorldSize) {
    auto natural = cache->Load("HalfAndHalf");
    auto crisp = cache->Load("HalfAndHalf", 100);  // bucket 112
    auto same = cache->Load("HalfAndHalf", 105);   // same bucket: same sprite
    EXPECT_EQ(natural->texture->Height(), 50);
    EXPECT_EQ(crisp->texture->Height(), 112);
    EXPECT_EQ(crisp->texture->Width(), 224);
    EXPECT_EQ(same, crisp);
    EXPECT_EQ(cache->Load("HalfAndHalf"), natural);
    EXPECT_FLOAT_EQ(crisp->WorldSize().x, natural->WorldSize().x);
    EXPECT_FLOAT_EQ(crisp->WorldSize().y, 0.5f);
    EXPECT_FLOAT_EQ(crisp->AuthoredSize().x, 100.0f);
    EXPECT_EQ(natural->pivot, (Vec2F{0.5f, 0.5f}));
    // The crisp copy still draws red | blue at the same place.
    list.AddSprite(*crisp, Affine2D::Identity());
    Draw();
    EXPECT_TRUE(Near(Pixel(230, 480), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(310, 480), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(Pixel(270, 450), background));
}

// The authored size comes from the file's header: each shown size is one raster, smaller
// than authored too, and nothing is rasterised to learn a size.
TEST_F(RenderFixture, EachSvgSizeIsOneRasterAndSizesNeedNone) {
    EXPECT_EQ(cache->AuthoredSize("HalfAndHalf"), (Vec2F{100, 50}));
    EXPECT_EQ(cache->RasterCount(), 0);
    auto small = cache->Load("HalfAndHalf", 24);  // half size and below
    EXPECT_EQ(cache->RasterCount(), 1);
    EXPECT_EQ(small->texture->Height(), 24);
    EXPECT_FLOAT_EQ(small->WorldSize().y, 0.5f);
    EXPECT_NEAR(small->WorldSize().x, 1.0f, 0.01f);
    cache->Load("HalfAndHalf", 20);  // same bucket
    cache->Load("HalfAndHalf");
    EXPECT_EQ(cache->RasterCount(), 2);
    EXPECT_EQ(cache->AuthoredSize("Missing"), (Vec2F{}));
}

// A sprite stretched far past its aspect (a bar drawn down the screen's side) is rasterised at
// the largest size the 540x960 target can show, keeping its world size.
TEST_F(RenderFixture, AStretchedSvgIsNeverRasterisedPastTheTarget) {
    struct Case {
        const char* name;
        int request;
        int height;  // rasterised
    };
    const Case cases[] = {
        {"LongBar", 960, 34},      // 540 / 752 * 48: its width fills the target
        {"LongBar", 4000, 34},
        {"LongBar", 24, 24},       // smaller than the bound: as asked
        {"HalfAndHalf", 960, 270},  // 540 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.request));
        auto sprite = cache->Load(c.name, c.request);
        EXPECT_EQ(sprite->texture->Height(), c.height);
        EXPECT_LE(sprite->texture->Width(), 541);
        EXPECT_NEAR(sprite->AuthoredSize().x, cache->AuthoredSize(c.name).x, 1.0f);
    }
    EXPECT_EQ(cache->Load("LongBar", 960), cache->Load("LongBar", 4000)) << "one raster for every larger request";
}

// Past the budget the file-backed sprites nothing holds are dropped; held and generated ones stay.
TEST_F(RenderFixture, SpritesNothingHoldsAreDroppedPastTheBudget) {
    auto generated = Solid("Generated", 64, 64, 0xFF00FF00u);
    auto held = cache->Load("HalfAndHalf", 200);
    const std::size_t heldBytes = static_cast<std::size_t>(held->texture->Width()) * held->texture->Height() * 4;
    cache->SetBudget(heldBytes);
    for (int h = 8; h <= 120; h += 8) cache->Load("HalfAndHalf", h);
    cache->SetBudget(heldBytes);  // the last one asked for was still in the caller's hands: trim again
    EXPECT_LE(cache->HeldBytes(), heldBytes + 2u * 64u * 64u * 4u);  // + the generated one and its grey
    EXPECT_EQ(cache->Load("HalfAndHalf", 200), held);
    EXPECT_EQ(cache->Load("Generated"), generated);
    const int rasters = cache->RasterCount();
    cache->Load("HalfAndHalf", 8);  // dropped: rasterised again
    EXPECT_EQ(cache->RasterCount(), rasters + 1);
}

TEST_F(RenderFixture, PngFilesLoadThroughTheResolver) {
    const std::string path = render_test::ScreenshotPath("texture_cache_source");
    SDL_Surface* s = render_test::SolidSurface(30, 20, 0xFF00FF00);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    TextureCache pngs(*device, [&](std::string_view name) { return name == "Gem" ? path : std::string(); });
    auto gem = pngs.Load("Gem", 200);  // bitmaps ignore the size request
    ASSERT_FALSE(gem->placeholder);
    EXPECT_EQ(gem->texture->Width(), 30);
    EXPECT_FLOAT_EQ(gem->WorldSize().y, 0.2f);
}

TEST_F(RenderFixture, GreyscaleVariantKeepsLuminanceAndAlpha) {
    auto grey = cache->LoadGreyscale("HalfAndHalf");
    EXPECT_NE(grey, cache->Load("HalfAndHalf"));
    list.AddSprite(*grey, Affine2D::Identity());
    SDL_Surface* s = render_test::SolidSurface(20, 20, 0x8000FF00);  // half-transparent green
    cache->Add("Glass", s);
    SDL_FreeSurface(s);
    list.AddSprite(*cache->LoadGreyscale("Glass"), Affine2D::Translation(0, 2));
    Draw();
    const float red = 0.299f, blue = 0.114f, green = 0.587f;
    EXPECT_TRUE(Near(Pixel(250, 480), {red, red, red, 1}, 0.02f));
    EXPECT_TRUE(Near(Pixel(290, 480), {blue, blue, blue, 1}, 0.02f));
    // Green luminance at half alpha over the background.
    const float bg = background.r, mixed = bg + (green - bg) * (128.0f / 255.0f);
    EXPECT_TRUE(Near(Pixel(270, 280), {mixed, mixed, mixed, 1}, 0.02f));
}

TEST_F(RenderFixture, MissingOrBrokenFilesLogOnceAndDrawMagenta) {
    const std::string broken = render_test::ScreenshotPath("not_an_image");
    std::filesystem::create_directories(std::filesystem::path(broken).parent_path());
    std::ofstream(broken) << "this is not an image";
    TextureCache cacheWithBroken(*device, [&](std::string_view name) {
        return name == "Broken" ? broken : render_test::FixturePath(name);
    });
    for (const char* name : {"NoSuchSprite", "Broken"}) {
        LogCapture capture;
        auto a = cacheWithBroken.Load(name);
        auto b = cacheWithBroken.Load(name, 64);
        auto c = cacheWithBroken.LoadGreyscale(name);
        EXPECT_TRUE(a->placeholder && b->placeholder && c->placeholder);
        ASSERT_EQ(capture.Lines().size(), 1u) << name;
        EXPECT_TRUE(capture.Contains(name));
        EXPECT_TRUE(capture.Contains("[TextureCache]"));
    }
    list.AddSprite(*cacheWithBroken.Load("NoSuchSprite"), Affine2D::Identity());
    Draw();
    EXPECT_TRUE(Near(Pixel(280, 470), {1, 0, 1, 1}));
}

// Broken SVGs of every kind the loader meets, each in a cache of its own so every one reaches
// the loader: each refused one draws the placeholder and is logged by name, and (under the leak
// checker) none leaves memory behind. A path the rasteriser merely skips still draws.
TEST_F(RenderFixture, BrokenSvgsDrawThePlaceholderAndKeepNothing) {
    struct Broken {
        const char* name;
        const char* text;
        bool refused;
    };
    const std::vector<Broken> files = {
        {"empty", "", true},
        {"not_xml", "this is not an image", true},
        {"cut_off", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><path d=\"M0 0 L64", true},
        {"no_size", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", true},
        {"zero_size", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>", true},
        {"huge_number", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><radialGradient id=\"g\" "
                        "cx=\"-1e308\"/><rect width=\"64\" height=\"64\" fill=\"url(#g)\"/></svg>", true},
        {"giant", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"1000000000\"/>", true},
        {"bad_path", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><path d=\"Q Q Z 1\"/></svg>", false},
    };
    const std::filesystem::path folder = std::filesystem::path(render_test::ScreenshotPath("broken_svgs"));
    std::filesystem::create_directories(folder);
    for (const Broken& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = (folder / (std::string(file.name) + ".svg")).string();
        std::ofstream(path, std::ios::binary) << file.text;
        for (int round = 0; round < 3; ++round) {
            TextureCache cache(*device, [&](std::string_view) { return path; });
            LogCapture capture;
            const auto sprite = cache.Load("Broken", round * 64);
            EXPECT_EQ(sprite->placeholder, file.refused);
            if (file.refused) {
                EXPECT_TRUE(capture.Contains("Broken"));
            }
        }
    }
}

TEST(TextureLifetime, TexturesOutlivingTheirDeviceAreSafeToDrop) {
    auto device = OffscreenBackend::Create(16, 16);
    ASSERT_NE(device, nullptr);
    SDL_Surface* s = render_test::SolidSurface(4, 4, 0xFFFFFFFF);
    auto texture = Texture::FromSurface(*device, s);
    SDL_FreeSurface(s);
    ASSERT_NE(texture, nullptr);
    device.reset();
    texture.reset();  // must not touch the freed renderer (the sanitizer checks)
}

// A software texture keeps one copy of its pixels; SDL's own drawing gets its texture made from
// them when it first asks, and kept in step with every change after (a glyph page fills a glyph
// at a time, before and after SDL first draws it).
TEST(TextureLifetime, SdlDrawsWhatASoftwareTextureHoldsBeforeAndAfterItFirstAsks) {
    auto device = OffscreenBackend::Create(32, 16);
    ASSERT_NE(device, nullptr);
    auto page = Texture::CreateBlank(*device, 32, 16);
    ASSERT_NE(page, nullptr);
    auto fill = [&](int x, Uint32 argb) {
        SDL_Surface* s = render_test::SolidSurface(16, 16, argb);
        EXPECT_TRUE(page->Update({x, 0, 16, 16}, s));
        SDL_FreeSurface(s);
    };
    auto drawn = [&](int x, int y) {
        device->SetClearColor(RGBA::Black());
        device->Clear();
        SDL_RenderCopy(device->Handle(), page->Handle(), nullptr, nullptr);
        SDL_RenderFlush(device->Handle());
        return device->ReadPixel(x, y);
    };
    fill(0, 0x80FF0000u);  // red at half alpha, before SDL has the texture
    EXPECT_TRUE(Near(drawn(4, 4), {128 / 255.0f, 0, 0, 1}, 0.01f));
    EXPECT_TRUE(Near(drawn(20, 4), RGBA::Black(), 0.0f));
    fill(16, 0xFF00FF00u);  // green, after
    EXPECT_TRUE(Near(drawn(20, 4), {0, 1, 0, 1}, 0.0f));
    EXPECT_TRUE(Near(drawn(4, 4), {128 / 255.0f, 0, 0, 1}, 0.01f));
    // The engine's rasteriser reads the same pixels, premultiplied.
    ASSERT_NE(page->Pixels(), nullptr);
    EXPECT_EQ(page->Pixels()[0], 0x80800000u);
    EXPECT_EQ(page->Pixels()[16], 0xFF00FF00u);

    // One made from a surface whose device is gone before anything asked: no texture, no crash.
    SDL_Surface* s = render_test::SolidSurface(4, 4, 0xFFFFFFFF);
    auto late = Texture::FromSurface(*device, s);
    SDL_FreeSurface(s);
    ASSERT_NE(late, nullptr);
    device.reset();
    EXPECT_EQ(late->Handle(), nullptr);
    EXPECT_FALSE(page->Update({0, 0, 4, 4}, nullptr));
}

// What a scene asked for is listed for the next start, which prepares it before its first draw.
TEST_F(RenderFixture, TheSpritesAsceneAskedForAreListedAndPreparedOnTheNextStart) {
    const std::filesystem::path folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "asked-pictures";
    std::filesystem::remove_all(folder);
    cache->UseCache(folder);
    Solid("Generated", 8, 8, 0xFFFFFFFF);  // made, not read from a file: never listed
    cache->Load("HalfAndHalf", 24);        // before the scene: not its own
    const std::uint64_t mark = cache->AskMark();
    cache->LoadGreyscale("LongBar", 20);
    cache->Load("HalfAndHalf", 100);
    cache->Load("Generated");
    cache->Load("NoSuchSprite");  // a placeholder: nothing to prepare
    const std::vector<TextureCache::Asked> asked = cache->AskedSince(mark);
    const std::vector<TextureCache::Asked> expected = {{"LongBar", 24, true}, {"HalfAndHalf", 112, false}};
    EXPECT_EQ(asked, expected);
    ASSERT_TRUE(cache->KeepAsked("Home", asked));
    EXPECT_FALSE(cache->KeepAsked("../Home", asked));

    TextureCache next(*device, [](std::string_view n) { return render_test::FixturePath(n); });
    next.UseCache(folder);
    EXPECT_TRUE(next.AskedBefore("Away").empty());
    ASSERT_EQ(next.AskedBefore("Home"), expected);
    for (const TextureCache::Asked& a : next.AskedBefore("Home")) next.Prepare(a);
    EXPECT_EQ(next.RasterCount(), 2);
    EXPECT_EQ(next.LoadGreyscale("LongBar", 22)->texture->Height(), 24);
    auto half = next.Load("HalfAndHalf", 100);
    EXPECT_EQ(next.RasterCount(), 2);  // the first draw finds them ready
    EXPECT_EQ(half->texture->Height(), 112);

    // A damaged list keeps what comes before the damage, with one warning naming the file.
    {
        std::ofstream(folder / "Home.asked") << "24 1 LongBar\n12 x HalfAndHalf\n112 0 HalfAndHalf\n";
        LogCapture capture;
        EXPECT_EQ(next.AskedBefore("Home"), (std::vector<TextureCache::Asked>{{"LongBar", 24, true}}));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Home.asked line 2"));
    }
    std::filesystem::remove_all(folder);

    // Kept in a folder of their own, the lists outlive the pictures: a start whose picture
    // folder was cleared still prepares what the scene asked for.
    const std::filesystem::path lists = folder.string() + "-lists";
    std::filesystem::remove_all(lists);
    cache->KeepAskedIn(lists);
    ASSERT_TRUE(cache->KeepAsked("Home", asked));
    EXPECT_FALSE(std::filesystem::exists(folder / "Home.asked"));
    std::filesystem::remove_all(folder);
    TextureCache cleared(*device, [](std::string_view n) { return render_test::FixturePath(n); });
    cleared.UseCache(folder);
    EXPECT_TRUE(cleared.AskedBefore("Home").empty());  // not among the pictures
    cleared.KeepAskedIn(lists);
    EXPECT_EQ(cleared.AskedBefore("Home"), expected);
    std::filesystem::remove_all(lists);
    std::filesystem::remove_all(folder);
}
