// The quick rasteriser of our flat scenery art draws what SDL_image draws (but for the edges),
// at the same size, for the game's own backgrounds and for shapes cut by the picture's edges;
// whatever it does not know it leaves to SDL_image.
#include "engine/render/FlatSvg.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using engine::FlatSvg;
namespace fs = std::filesystem;

namespace {

// The size text doubles as the status of the comparison: it also carries "refused" or "SDL_image
// failed". In those cases and on a size mismatch the two numbers stay 0, which any upper limit
// accepts, so a caller must check that size is empty as well as checking the numbers.
struct Difference {
    double mean = 0.0;    // premultiplied channel levels, over every channel of every pixel
    double far = 0.0;     // share of pixels with a channel more than 8 levels apart
    std::string size;     // "" when the sizes agree, else both sizes
};

// Compares with SDL_image's raster of the same text at the same height (0: own size).
Difference AgainstSdlImage(const std::string& text, int height) {
    Difference d;
    const auto picture = FlatSvg::Rasterise(text, height);
    // A refusal is reported through size rather than asserted here, so that the calling test can
    // name the picture and the height in its message.
    if (!picture) {
        d.size = "refused";
        return d;
    }
    // The stream reads straight from the string's bytes without copying them, so text must stay
    // alive and unchanged until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // A width of 0 leaves SDL_image to work the width out from the height and the picture's
    // proportions. The pointer may hold null after a failed load; its deleter is then not run.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> sdl(
        height > 0 ? IMG_LoadSizedSVG_RW(rw, 0, height) : IMG_LoadSVG_RW(rw), &SDL_FreeSurface);
    // The loaders do not close the stream they are given. Closing it before the null check covers
    // the failed load too, and the surface owns its own pixels by now.
    SDL_RWclose(rw);
    if (!sdl) {
        d.size = "SDL_image failed";
        return d;
    }
    // The loops below read alpha from the top byte, then red, green and blue, so SDL's surface is
    // brought to that layout whatever format the loader chose.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(sdl.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    // The sizes must agree before any pixel is read: the loops index both pictures with SDL's
    // width and height, which would run past the end of a smaller one.
    if (argb->w != picture->width || argb->h != picture->height) {
        d.size = std::to_string(picture->width) + "x" + std::to_string(picture->height) + " against " +
                 std::to_string(argb->w) + "x" + std::to_string(argb->h);
        return d;
    }
    double total = 0.0;
    long farPixels = 0;
    for (int y = 0; y < argb->h; ++y) {
        // SDL's rows are pitch bytes apart, which may be more than four bytes times the width, so
        // each row is found by bytes. The other picture is packed, with row y starting at y times
        // the width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 a = row[x], b = picture->pixels[static_cast<std::size_t>(y * argb->w + x)];
            const double aa = (a >> 24) / 255.0, ba = (b >> 24) / 255.0;
            // Alpha counts as a channel of its own, scaled back to levels: 0xFF against 0x80 is
            // 127 apart.
            double worst = std::abs(aa - ba) * 255.0;
            total += worst;
            // Colours are weighted by their own pixel's alpha, so the colour stored in a clear
            // pixel counts for nothing, and a faint one for little: red 255 against 205, both at
            // alpha 51, differ by 50 * 0.2 = 10 levels.
            for (int shift : {16, 8, 0}) {
                const double ca = ((a >> shift) & 0xFF) * aa, cb = ((b >> shift) & 0xFF) * ba;
                total += std::abs(ca - cb);
                worst = std::max(worst, std::abs(ca - cb));
            }
            // A pixel counts once however many of its channels are off, and a difference of
            // exactly 8 is still near.
            if (worst > 8.0) ++farPixels;
        }
    }
    const double pixels = static_cast<double>(argb->w) * argb->h;
    // Four channels were summed for each pixel. If one pixel of a 10 x 10 picture is 100 levels
    // off in all four, the mean is 400 / 400 = 1 and the far share is 0.01.
    d.mean = total / (pixels * 4.0);
    d.far = static_cast<double>(farPixels) / pixels;
    return d;
}

// Read as binary so that no line ending is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Every large picture of the game the quick way takes (the size it is used at), at its own
// size and at screen heights; the generated backgrounds must be among them (they are what
// start-up waits for), and they come out nearest of all.
TEST(FlatSvg, DrawsTheGamesArtAsSdlImageDoes) {
    // The art is read from the source tree, whose path the build must define. If the folder is
    // missing the iterator throws, so the test fails instead of passing with nothing compared.
    const fs::path sprites = fs::path(ZENTRIX_SOURCE_DIR) / "assets" / "Sprites";
    int compared = 0;
    bool homeDust = false, battle = false, space = false;
    for (const auto& entry : fs::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string text = ReadFile(entry.path());
        const std::string stem = entry.path().stem().string();
        // Only the immediate parent folder is looked at: a picture in a subfolder of Backgrounds
        // gets the looser limits.
        const bool backdrop = entry.path().parent_path().filename() == "Backgrounds";
        for (const int height : {0, 608, 960}) {
            const auto picture = FlatSvg::Rasterise(text, height);
            // A refused or small picture is passed over without a failure, at this height only:
            // one too small at its own size may still be compared at 960. The flags and the count
            // checked at the end keep these skips from hiding a lost picture. The product is taken
            // in 64 bits so that a huge size cannot overflow.
            if (!picture || static_cast<long long>(picture->width) * picture->height < FlatSvg::kSmallest) continue;
            ++compared;
            homeDust |= stem == "HomeDust";
            battle |= stem == "Battle_01";
            space |= stem == "Space";
            const Difference d = AgainstSdlImage(text, height);
            // This is the check that catches a mismatch, since the means below are then 0.
            // Expectations rather than assertions let the loop go on and report each picture that
            // is off.
            EXPECT_EQ(d.size, "") << entry.path() << " at " << height;
            EXPECT_LT(d.mean, backdrop ? 0.06 : 0.3) << entry.path() << " at " << height;
            // For a picture of a million pixels this allows fewer than 2500 far pixels in a
            // backdrop and fewer than 8000 in other art.
            EXPECT_LT(d.far, backdrop ? 0.0025 : 0.008) << entry.path() << " at " << height;
        }
    }
    EXPECT_TRUE(homeDust);
    EXPECT_TRUE(battle);
    EXPECT_TRUE(space);
    // Counts pairs of file and height, not files: four files taken at all three heights already
    // make 12.
    EXPECT_GT(compared, 10);
}

// Shapes of every kind the quick way knows, cut by the picture's edges, both kinds of gradient
// in both kinds of units, outlines, and faint layers over one another (where 8-bit blending
// shows).
TEST(FlatSvg, ShapesCutByThePicturesEdges) {
    // The view box is twice the picture's own size, so the shapes' coordinates are halved at
    // height 0, quartered at 40 and multiplied by 1.25 at 200. The dot of radius 0.6 is thus only
    // 0.3 pixels in radius at the picture's own size.
    const char* head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 240 160">)svg";
    // Each body is completed by the shared head and a closing tag. In the faint layers, a stop
    // opacity of 0.3 under an opacity of 0.08 leaves 0.024, about 6 levels of 255, so rounding at
    // each blend is a large part of what is seen.
    const std::pair<const char*, const char*> cases[] = {
        {"circle off the top left", R"svg(<circle cx="10" cy="-5" r="60" fill="#3aa0ff" opacity="0.8"/>)svg"},
        {"ellipse off the right", R"svg(<ellipse cx="230" cy="90" rx="70" ry="30" fill="#ff4fa3" fill-opacity="0.6"/>)svg"},
        {"tiny dots", R"svg(<circle cx="20.3" cy="30.7" r="0.6" fill="#fff"/><circle cx="50.5" cy="60.5" r="1.3" fill="#ffffff" opacity="0.5"/>)svg"},
        {"star path off the bottom", R"svg(<path d="M120 120 L130 150 L160 160 L130 170 L120 200 L110 170 L80 160 L110 150 Z" fill="#cfe0ff"/>)svg"},
        {"relative path", R"svg(<path d="m20 20 h100 v40 h-100 z" fill="#123456"/>)svg"},
        {"user-space radial", R"svg(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="100" cy="70" r="80"><stop offset="0" stop-color="#7a5cff"/><stop offset="1" stop-color="#7a5cff" stop-opacity="0.3"/></radialGradient></defs><circle cx="100" cy="70" r="80" fill="url(#g)"/>)svg"},
        {"user-space linear over a rect", R"svg(<defs><linearGradient id="s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="40" y2="160"><stop offset="0" stop-color="#050818"/><stop offset="0.55" stop-color="#101a4a"/><stop offset="1" stop-color="#2a1352"/></linearGradient></defs><rect width="240" height="160" fill="url(#s)"/>)svg"},
        {"box linear over a rect", R"svg(<defs><linearGradient id="s" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#050818"/><stop offset="0.55" stop-color="#101a4a"/><stop offset="1" stop-color="#2a1352"/></linearGradient></defs><rect x="10" y="5" width="200" height="150" fill="url(#s)"/>)svg"},
        {"box radial over an ellipse", R"svg(<defs><radialGradient id="n" cx="35%" cy="30%" r="75%"><stop offset="0" stop-color="#1fb6ff" stop-opacity="0.5"/><stop offset="1" stop-color="#1fb6ff" stop-opacity="0"/></radialGradient></defs><ellipse cx="60" cy="150" rx="120" ry="60" fill="url(#n)"/>)svg"},
        {"ringed planet", R"svg(<circle cx="180" cy="140" r="60" fill="#4d6bd6" stroke="#070a22" stroke-width="4"/><path d="M100 130 Q180 110 260 140" fill="none" stroke="#8fb2ff" stroke-opacity="0.35" stroke-width="10"/>)svg"},
        {"faint layers", R"svg(<defs><radialGradient id="a" gradientUnits="userSpaceOnUse" cx="90" cy="80" r="70"><stop offset="0" stop-color="#7a5cff"/><stop offset="1" stop-color="#7a5cff" stop-opacity="0.3"/></radialGradient></defs><circle cx="90" cy="80" r="70" fill="url(#a)" opacity="0.08"/><circle cx="90" cy="80" r="50" fill="url(#a)" opacity="0.08"/><circle cx="100" cy="70" r="60" fill="url(#a)" opacity="0.08"/><circle cx="90" cy="80" r="30" fill="url(#a)" opacity="0.08"/>)svg"},
    };
    for (const auto& [name, body] : cases) {
        const std::string text = std::string(head) + body + "</svg>";
        for (const int height : {0, 40, 200}) {
            const Difference d = AgainstSdlImage(text, height);
            EXPECT_EQ(d.size, "") << name << " at " << height;
            // Small pictures: the edges (drawn a little apart) are a large share of them.
            EXPECT_LT(d.mean, 0.3) << name << " at " << height;
            // At height 40 the picture is 60 x 40, so fewer than 120 of its 2400 pixels may be far
            // apart.
            EXPECT_LT(d.far, 0.05) << name << " at " << height;
        }
    }
}

// What it does not draw is left to SDL_image, never drawn half.
TEST(FlatSvg, LeavesWhatItDoesNotKnowToSdlImage) {
    // The names tell which feature was wrongly accepted. The stretched view box, for one, would
    // need a scale of 10 / 20 = 0.5 across but 10 / 10 = 1 down. A feature newly supported by the
    // rasteriser has to leave this list and gain a comparison in the tests above.
    const std::pair<const char*, const char*> cases[] = {
        {"stroked rect", R"svg(<svg width="10" height="10"><rect width="5" height="5" fill="#fff" stroke="#000"/></svg>)svg"},
        {"stroked closed path", R"svg(<svg width="10" height="10"><path d="M1 1 L8 1 L8 8 Z" fill="none" stroke="#000"/></svg>)svg"},
        {"stroked sharp corner", R"svg(<svg width="10" height="10"><path d="M1 1 L8 1 L8 8" fill="none" stroke="#000"/></svg>)svg"},
        {"stroke caps", R"svg(<svg width="10" height="10"><path d="M1 1 L8 1" stroke="#000" stroke-linecap="round"/></svg>)svg"},
        {"gradient stroke", R"svg(<svg width="10" height="10"><defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x2="5"><stop offset="0" stop-color="#fff"/></linearGradient></defs><circle cx="5" cy="5" r="3" stroke="url(#g)"/></svg>)svg"},
        {"cubic curve", R"svg(<svg width="10" height="10"><path d="M0 0 C5 10 5 10 10 0 Z" fill="#fff"/></svg>)svg"},
        {"group", R"svg(<svg width="10" height="10"><g><circle cx="5" cy="5" r="3"/></g></svg>)svg"},
        {"transform", R"svg(<svg width="10" height="10"><rect width="5" height="5" transform="rotate(45)"/></svg>)svg"},
        {"rounded rect", R"svg(<svg width="10" height="10"><rect width="5" height="5" rx="2"/></svg>)svg"},
        {"style", R"svg(<svg width="10" height="10"><rect width="5" height="5" style="fill:red"/></svg>)svg"},
        {"named colour", R"svg(<svg width="10" height="10"><rect width="5" height="5" fill="red"/></svg>)svg"},
        {"unknown paint", R"svg(<svg width="10" height="10"><rect width="5" height="5" fill="url(#nowhere)"/></svg>)svg"},
        {"focus", R"svg(<svg width="10" height="10"><defs><radialGradient id="g" fx="0.2"><stop offset="0" stop-color="#fff"/></radialGradient></defs><rect width="5" height="5" fill="url(#g)"/></svg>)svg"},
        {"plain number in box units", R"svg(<svg width="10" height="10"><defs><radialGradient id="g" cx="0.5"><stop offset="0" stop-color="#fff"/></radialGradient></defs><rect width="5" height="5" fill="url(#g)"/></svg>)svg"},
        {"gradient with fill-opacity", R"svg(<svg width="10" height="10"><defs><radialGradient id="g" gradientUnits="userSpaceOnUse" r="5"><stop offset="0" stop-color="#fff"/></radialGradient></defs><rect width="5" height="5" fill="url(#g)" fill-opacity="0.5"/></svg>)svg"},
        {"viewport share", R"svg(<svg width="10" height="10"><defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="50%"><stop offset="0" stop-color="#fff"/></radialGradient></defs><rect width="5" height="5" fill="url(#g)"/></svg>)svg"},
        {"stretched view box", R"svg(<svg width="10" height="10" viewBox="0 0 20 10"><rect width="5" height="5"/></svg>)svg"},
        {"text", R"svg(<svg width="10" height="10"><text>hi</text></svg>)svg"},
        {"never closed", R"svg(<svg width="10" height="10"><rect width="5" height="5"/>)svg"},
        {"not svg", R"svg(<html></html>)svg"},
    };
    for (const auto& [name, text] : cases) EXPECT_FALSE(FlatSvg::Rasterise(text, 20)) << name;
    // The control: a plain filled rectangle in the same bare svg element, at the same height, is
    // accepted. Without it, a rasteriser that refused everything would pass the loop above.
    EXPECT_TRUE(FlatSvg::Rasterise(R"svg(<svg width="10" height="10"><rect width="5" height="5" fill="#fff"/></svg>)svg", 20));
}
