#pragma once
// The CPU rasteriser of the software targets (the offscreen surface, the window without a GPU).
// It fills textured quads and triangles straight into a 32-bit surface by spans:
//   - upright quads snap to whole pixels (a 32 px sprite covers 32 px at any sub-pixel
//     position; edges snap down) and copy rows, stepping through the texture when scaled or
//     mirrored;
//   - turned or sheared quads and triangles map every pixel centre back into the texture
//     (nearest texel) along each span;
//   - small turned quads (particles, bullets) are filled over their bounds in one pass,
//     stepping in fixed point: each pixel centre inside takes its texel, the rest a clear one;
//     larger ones go by spans, stepping through the texture in fixed point too;
//   - with the image's coverage (RasterCoverage), spans leave out what would blend to no
//     change: wide upright rows blend only the runs of texels that show; turned copies only
//     the pixels inside the outline of the texels that show, less a clear middle (rings). The
//     pixels drawn are the same as without it;
//   - opaque textures drawn untinted with alpha blending are copied; upright copies of other
//     images alpha blended with an opaque tint write the long stretches of opaque texels
//     (RasterCoverage::solids) over the picture, tinted, and blend only the rest;
//   - each span is tinted and blended (alpha or additive) in one pass, eight pixels at a time
//     with AVX2 where the processor has it, four with SSE2 where the compiler offers it, a
//     portable loop elsewhere. All give the same pixels. With AVX2, turned copies, scaled
//     upright ones, copies at a kept size and narrow upright ones at one texel a pixel run their
//     whole row loop in the eight-pixel loops (turned copies set their rows up eight at a time),
//     fetching, tinting and blending each block in one pass.
//     A span's last block is blended whole when the memory past its end belongs to the target
//     (and the texture): the lanes past the end blend a clear texel, which leaves the pixel as
//     it was.
// Textures are premultiplied ARGB8888; the target is ARGB8888 (or XRGB8888) with straight alpha.
#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <shared_mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// Where an image shows anything, found once per image so that spans leave out the texels that
// would blend to no change (clear ones: zero in every channel). Soft round art has clear
// corners, rings a clear middle, star fields are mostly clear.
struct RasterCoverage {
    static constexpr int kSides = 16;  // directions of the outline, evenly round the circle
    // Per texel row, the runs of columns [begin, end) holding the texels that show; clear gaps of
    // a few texels stay inside a run (a span costs more to start than a few clear pixels).
    std::vector<std::int32_t> rowRuns;  // first run of each row, then one past the last row's
    std::vector<std::int32_t> runs;     // begin, end of each run
    // How far those texels reach along each direction k (angle k * 2 pi / kSides), in texels
    // from the image's top-left corner: their outline is the polygon these lines bound.
    float reach[kSides] = {};
    // The radius of a clear disc round the image's centre, in texels (0 when the middle shows).
    float hole = 0;
    bool empty = true;  // no texel shows
    // Per texel row, the runs of columns [begin, end) of at least kSolidLeast opaque texels (each
    // inside a run above): an alpha blended copy whose tint keeps them opaque writes them over
    // the picture without blending (what blending would leave there).
    static constexpr int kSolidLeast = 8;
    std::vector<std::int32_t> rowSolids;  // first solid run of each row, then one past the last row's
    std::vector<std::int32_t> solids;     // begin, end of each

    static RasterCoverage Of(const std::uint32_t* pixels, int width, int height);
    std::span<const std::int32_t> Runs(int row) const {
        return {runs.data() + 2 * rowRuns[static_cast<size_t>(row)],
                runs.data() + 2 * rowRuns[static_cast<size_t>(row) + 1]};
    }
    std::span<const std::int32_t> Solids(int row) const {
        if (solids.empty()) return {};
        return {solids.data() + 2 * rowSolids[static_cast<size_t>(row)],
                solids.data() + 2 * rowSolids[static_cast<size_t>(row) + 1]};
    }
};

// How each row of a picture the size of the target (a page's layer, premultiplied) goes over
// the target pixel for pixel, untinted and alpha blended, found once for the picture: stretches
// of opaque texels are written, long stretches of one translucent colour (the veil round a panel)
// blended as that colour, with no texel to fetch, the rest blended texel by texel; clear texels
// are left out. Every pixel ends as blending its texel there leaves it.
struct RasterStretches {
    enum class Way : std::uint8_t { Write, Colour, Blend };
    struct Stretch {
        std::int32_t x0 = 0, x1 = 0;
        Way way = Way::Blend;
        std::uint32_t colour = 0;  // Colour: the texel every pixel of it takes
    };
    static constexpr int kColourLeast = 16;  // texels of one colour blended as that colour
    std::vector<std::int32_t> rowStart;  // first stretch of each row, then one past the last row's
    std::vector<Stretch> stretches;

    static RasterStretches Of(const std::uint32_t* pixels, int width, int height);
    std::span<const Stretch> Row(int row) const {
        return {stretches.data() + rowStart[static_cast<size_t>(row)],
                stretches.data() + rowStart[static_cast<size_t>(row) + 1]};
    }
};

struct RasterImage;

// Copies of pieces of an image (the sprites of an atlas page) scaled to whole-pixel sizes, made
// the first time a size is drawn and kept with the image: particles that grow draw the same few
// dozen sizes over and over. Each holds the pixels an upright scaled copy of the piece shows at
// that size, and only the runs of them that show, so a copy of it blends just those. Each piece
// also knows whether it looks the same turned any way about its centre, to within a texel
// (glows, rings, sparks): a turned square copy of such a piece is drawn as the upright one.
// Sizes stop being kept once the copies would take more than kBudget bytes (those are drawn
// scaled as before). Safe to use from several painting threads at once; Clear only while
// nothing paints.
//
// Pieces that are not round are kept turned too (flashes, fireballs, debris: particles turned
// any way, growing as they fly): copies of the piece as a square of a few sides (kTurnedSides,
// each a quarter larger than the one before) turned to each of kTurns directions, upright in a
// square of their own. A turned square copy of the piece is drawn as an upright copy of the
// nearest direction at the largest side not above its own, magnified to its size, its centre on
// the nearest pixel corner: a few texels' blocks and at most half a turn step off the exact
// turned copy. The same copy is drawn with the same pixels whether the turned piece is kept or
// made again for it (over the budget for them).
class RasterSizes {
public:
    static constexpr std::size_t kBudget = std::size_t{8} << 20;
    static constexpr std::size_t kTurnedBudget = std::size_t{12} << 20;
    static constexpr int kMostSide = 256;  // pixels of a size kept, texels of a piece looked at
    static constexpr int kTurns = 128;     // directions a piece is kept turned to
    static constexpr int kTurnedSides[] = {8, 10, 12, 15, 19, 24, 30, 38, 48, 60, 75, 94, 117, 147, 184, 230};
    // At most `turnedBudget` bytes of turned pieces kept.
    explicit RasterSizes(std::size_t turnedBudget = kTurnedBudget) : turnedBudget_(turnedBudget) {}
    // A copy's runs by rows and their texels, held in one block of memory in the order a copy
    // drawn reads them (the tables, then the texels): drawn among thousands of others, it comes
    // into the caches as one stretch rather than three places each waited on in turn.
    class Sized {
    public:
        std::span<const std::int32_t> rowRuns;  // first run of each row, then one past the last row's
        std::span<const std::int32_t> runs;     // begin, end (pixel columns) and where its texels start
        std::span<const std::uint32_t> texels;  // the runs' texels one after another, then a clear block
        Sized() = default;
        Sized(Sized&&) noexcept = default;  // the block moves with its views
        Sized& operator=(Sized&&) noexcept = default;
        Sized(const Sized&) = delete;
        Sized& operator=(const Sized&) = delete;
        // Holds these (and drops what it held).
        void Hold(std::span<const std::int32_t> rowRuns, std::span<const std::int32_t> runs,
                  std::span<const std::uint32_t> texels);
        // The block: the tables, then the texels.
        std::span<const std::uint32_t> Block() const { return block_; }
        std::size_t Bytes() const { return block_.size() * sizeof(std::uint32_t); }

    private:
        std::vector<std::uint32_t> block_;
    };
    // A piece turned: `side` x `side` pixels round the turned square's centre (at side / 2, a
    // pixel corner), by runs as a Sized; the last run's texels are followed by kTurnedPad clear ones.
    static constexpr int kTurnedPad = 8;
    struct Turned : Sized {
        int side = 0;
        int top = 0, bottom = 0;  // the rows holding runs: [top, bottom) (the rest show nothing)
    };
    static constexpr int kTurnedSideCount = static_cast<int>(std::size(kTurnedSides));
    // A piece by the texture coordinates of its sides (u0 < u1, v0 < v1).
    struct Piece {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool round = false;
        std::unordered_map<std::uint32_t, std::unique_ptr<Sized>> sizes;
        // The turned pieces kept, by TurnedSlot (empty until the first is kept): looked up by
        // every turned copy drawn, so straight from a table.
        std::vector<std::unique_ptr<Turned>> turned;
    };
    // Held while pieces and sizes are looked up (by many threads at once).
    using Reading = std::shared_lock<std::shared_mutex>;
    Reading Read() const { return Reading(mutex_); }
    // The piece between those texture coordinates, found or made.
    const Piece& PieceOf(Reading& reading, const RasterImage& image, float u0, float v0, float u1, float v1);
    // The piece at width x height pixels (null when over the budget or too large).
    const Sized* Get(Reading& reading, const RasterImage& image, const Piece& piece, int width, int height);
    // The piece as a square `side` pixels wide turned `turn` steps of a full turn / kTurns
    // (clockwise on the screen: the piece's top edge runs along (cos, sin) of the angle, y down),
    // mirrored across its top edge when asked; made into `scratch` and returned from there when
    // over the budget.
    const Turned* GetTurned(Reading& reading, const RasterImage& image, const Piece& piece, int turn, int side,
                            bool mirrored, Turned& scratch);
    // The nearest of the kTurns directions to the direction (x, y) (the turn of a top edge along it).
    static int NearestTurn(float x, float y);
    static void MakeTurned(const RasterImage& image, const Piece& piece, int turn, int side, bool mirrored,
                           Turned& out);
    // The piece kept turned so, if it is (never made here); under Read().
    const Turned* FindTurned(const Piece& piece, int turn, int side, bool mirrored) const;
    void Clear();
    std::size_t Bytes() const;
    std::size_t TurnedBytes() const;

private:
    static constexpr std::size_t kTurnedSlots = std::size_t{kTurns} * kTurnedSideCount * 2;
    // Where a turned piece sits in Piece::turned; kTurnedSlots for a side not kept.
    static std::size_t TurnedSlot(int turn, int side, bool mirrored);
    mutable std::shared_mutex mutex_;
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::size_t bytes_ = 0;
    std::size_t turnedBytes_ = 0;
    std::size_t turnedBudget_;
};

// Premultiplied ARGB pixels of a texture; no pixels means solid white (shapes).
struct RasterImage {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel's alpha is 255
    // Where the pixels show; without it every texel counts as showing.
    const RasterCoverage* coverage = nullptr;
    // Where copies of it at other sizes are kept (particle batches use them); none: not kept.
    RasterSizes* sizes = nullptr;
};

// Screen position in pixels, texture coordinates in 0..1 of the image.
struct RasterVertex {
    float x = 0, y = 0, u = 0, v = 0;
};

// The pixels drawn into: pitch in pixels.
struct RasterTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
};

// A clip in whole pixels, x1 and y1 exclusive.
struct RasterClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Straight-alpha tint as bytes.
struct RasterTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// One copy of an image among many (a particle): its corners as for Quad, and its own tint.
struct RasterQuad {
    RasterVertex corners[4];
    RasterTint tint;
};

// One copy among many of an image over one local rectangle (a particle): its own transform from
// the rectangle's space to the pass, and its own tint. Its corners are made as it is drawn.
struct RasterCopy {
    Affine2D transform;
    RasterTint tint;
};

// What the copies of one many-copy call share: the local rectangle's corners in the order Quad
// takes them (top-left, top-right, bottom-right, bottom-left as seen in the pass), the texture
// coordinates there, and, with toScreen, the pass's transform to screen pixels (the world pass's
// camera). All four-byte fields, so two are compared as bytes.
struct RasterCopies {
    float x[4] = {}, y[4] = {}, u[4] = {}, v[4] = {};
    Affine2D screen;
    std::uint32_t toScreen = 0;
    // A copy's corners on the screen, each through Affine2D::Apply's very sums (the transform's,
    // then the screen's), so the same bits as corners made one at a time.
    void CornersOf(const RasterCopy& copy, RasterVertex (&q)[4]) const;
};

// The inner loops the rasteriser runs: eight pixels at a time (AVX2, where built and the
// processor has it), four (SSE2, where built) or one at a time. All give the same pixels; tests
// compare them. Where a set is missing the next one down runs.
enum class RasterLoops : std::uint8_t { Wide, Vector, Portable };
// True when the four-pixel loops are built in.
bool HasVectorLoops();
// True when the eight-pixel loops are built in and this processor runs them.
bool HasWideLoops();

class SoftwareRaster {
public:
    void SetTarget(const RasterTarget& target) { target_ = target; }
    const RasterTarget& Target() const { return target_; }
    // Draws only rows [y0, y1) of the target from now on, each row as a draw of all of them
    // draws it, and writes no memory outside them (bands of one picture drawn on threads).
    void SetRows(int y0, int y1) { rows0_ = y0, rows1_ = y1; }

    // A quad given by its corners in order round the edge (top-left, top-right, bottom-right,
    // bottom-left as built); it is convex. The clip is intersected with the target.
    void Quad(const RasterImage& image, const RasterVertex (&corners)[4], RasterTint tint, BlendMode blend,
              RasterClip clip);
    void Triangle(const RasterImage& image, const RasterVertex (&corners)[3], RasterTint tint, BlendMode blend,
                  RasterClip clip);
    // Many copies of one image in order (the live particles of an emitter), one blend and clip
    // for all: small turned copies are filled in one pass over their bounds, eight or four
    // pixels at a time, each pixel centre mapped back into the image and kept when it falls
    // inside; the next copy's pixels are asked for from memory while one is drawn. With
    // image.sizes, a round piece turned in a square is drawn upright, and upright copies of the
    // piece at another size are blended from the copy of that size kept there.
    void Quads(const RasterImage& image, std::span<const RasterQuad> quads, BlendMode blend, RasterClip clip);
    // The same for copies kept as their transforms over the shared rectangle: the same pixels
    // as Quads given their corners, each copy's corners made as it comes and the copies of a
    // piece turned planned straight from them (every copy shows the whole piece, the same way).
    void Copies(const RasterImage& image, const RasterCopies& shared, std::span<const RasterCopy> copies,
                BlendMode blend, RasterClip clip);

    // True when Quad would replace every pixel of a width x height target with the image's
    // (an opaque image, untinted, alpha blended, upright over the whole target).
    static bool Covers(const RasterImage& image, const RasterVertex (&corners)[4], RasterTint tint, BlendMode blend,
                       int width, int height);
    // The pixels an upright quad (as Quad draws it upright) may write within the clip; false when
    // Quad would not draw it upright. The area may be empty.
    static bool UprightArea(const RasterVertex (&corners)[4], const RasterClip& clip, RasterClip& area);

    // A picture the size of the target by its stretches (RasterStretches of its pixels), rows
    // [y0, y1): what Quad draws of it upright over the whole target, untinted and alpha blended.
    // Within `shown` the target already holds the picture's opaque pixels (the same page's panel
    // put there by the frame before): its opaque stretches are not written again there.
    void Stretches(const RasterImage& image, const RasterStretches& stretches, int y0, int y1,
                   std::span<const RasterClip> shown = {});

    void SetLoops(RasterLoops loops);

    // Pixels written since the last reset (benchmarks and tests).
    std::uint64_t PixelsDrawn() const { return pixels_; }
    void ResetCount() { pixels_ = 0; }

private:
    bool Upright(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                 const RasterClip& clip);
    void QuadIn(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                const RasterClip& clip);
    bool Small(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
               const RasterClip& clip);
    // An upright copy of the piece at a size kept for it, blended from there.
    bool Sized(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
               const RasterSizes::Piece& piece, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
               const RasterClip& clip);
    // The same once the copy is known to be the whole piece upright over `area` (whole pixels).
    bool SizedIn(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
                 const RasterSizes::Piece& piece, const RasterClip& area, RasterTint tint, BlendMode blend,
                 const RasterClip& clip);
    // How a turned square copy of a piece is drawn from the piece kept turned: its direction,
    // the side kept and the copy's centre; the kept piece when it was looked up ahead.
    struct TurnedPlan {
        const RasterSizes::Turned* turned = nullptr;
        int turn = 0, side = 0;
        bool mirrored = false;
        float length = 0, cx = 0, cy = 0;
    };
    // False when the copy is not one (upright, sheared, too small or too large).
    static bool PlanTurned(const RasterImage& image, const RasterSizes::Piece& piece, const RasterVertex (&q)[4],
                           TurnedPlan& plan);
    // The corners of the piece's sides of a copy: top-left, top-right, bottom-right, bottom-left.
    struct PieceCorners {
        int a = 0, b = 1, c = 2, d = 3;
    };
    // PlanTurned once the copy is known not upright and its corners' places on the piece are known.
    static bool PlanSquare(const RasterImage& image, const RasterSizes::Piece& piece, const RasterVertex (&q)[4],
                           PieceCorners at, TurnedPlan& plan);
    // A turned square copy of the piece drawn from the piece kept turned (RasterSizes), by the
    // plan made for it ahead when given; false when it is not one.
    bool Turned(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
                const RasterSizes::Piece& piece, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                const RasterClip& clip, const TurnedPlan* planned = nullptr);
    // A copy of Quads or Copies not planned turned: with the piece it shows whole (null: not
    // one of the piece), a round piece turned in a square is drawn upright, then at a kept size,
    // or turned from the piece kept turned (not round), or else as Quad draws it.
    void PieceCopy(const RasterImage& image, RasterSizes* sizes, RasterSizes::Reading& reading,
                   const RasterSizes::Piece* piece, const RasterVertex (&quad)[4], RasterTint tint, BlendMode blend,
                   const RasterClip& rows, const RasterClip& clip);
    void Convex(const RasterImage& image, const RasterVertex* points, int count, RasterTint tint, BlendMode blend,
                RasterClip clip);
    RasterClip Bound(RasterClip clip) const;
    // The clip within the rows drawn.
    RasterClip RowsOf(RasterClip clip) const;
    // One past the last pixel of the rows drawn: a block of four may be written whole before it.
    const std::uint32_t* TargetEnd() const {
        const int last = std::min(target_.height, rows1_) - 1;
        return target_.pixels + static_cast<std::ptrdiff_t>(last) * target_.pitch + target_.width;
    }

    RasterTarget target_;
    int rows0_ = 0, rows1_ = 1 << 30;
    std::vector<std::uint32_t> span_;     // texels of one span, fetched before blending
    std::vector<std::uint32_t> columns_;  // texel column of each pixel of a scaled upright span
    std::vector<std::int32_t> placed_;    // the same by blocks of eight: each pixel's place, then each block's first column
    std::vector<std::int32_t> turnedAt_;  // turned copies: the texel column (and row) of each pixel, then the first pixel of each column
    RasterSizes::Turned turnedScratch_;   // a turned piece made for one copy (over the budget)
    std::uint64_t pixels_ = 0;
    int lanes_ = HasWideLoops() ? 8 : 4;  // pixels per step of the loops run: 8, 4 or 1
};

// Blends n premultiplied source pixels, tinted, over the destination. With `whole`, both
// spans may be read (and the destination written) up to the next multiple of four pixels.
void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int n, RasterTint tint, BlendMode blend,
               RasterLoops loops = RasterLoops::Wide, bool whole = false);
// Blends n premultiplied pixels, untinted, over dst as alpha blended copies of them blend them
// there: each pixel as the rasteriser's own loops would leave it.
void ComposeOver(std::uint32_t* dst, const std::uint32_t* src, std::size_t n);
// Blends one colour (premultiplied by its alpha inside) over n destination pixels.
void FillSpan(std::uint32_t* dst, int n, RasterTint tint, BlendMode blend);
// Alpha blends one premultiplied colour over n pixels: the pixels BlendSpan leaves blending a
// span of that texel, without one to fetch for each pixel.
void BlendColourSpan(std::uint32_t* dst, int n, std::uint32_t colour, RasterLoops loops = RasterLoops::Wide);
// Premultiplies straight ARGB8888 pixels in place.
void Premultiply(std::uint32_t* pixels, std::size_t count);
// Back to straight colours (the nearest ones: a faint pixel's colour was rounded when premultiplied).
void Unpremultiply(std::uint32_t* pixels, std::size_t count);

}  // namespace engine
