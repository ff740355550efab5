#pragma once
// A frame for a software target kept as the rasteriser's calls in screen pixels, and the painter
// that puts such frames on a target.
//
// Draw lists record into a frame (DrawList::Record), each pass after the one before, and nothing
// is drawn until the painter paints the whole frame. That lets the painter leave out what the
// target already shows: when the frame starts by replacing every pixel (a fill with the clear
// colour, or an opaque image over the whole target) and the target still holds the frame the
// painter put there last, only the rows where the two frames differ are drawn again, each of
// them with every call of the new frame in order, as a whole repaint draws them. Unchanged frames
// draw nothing. The pixels are those of a whole repaint, bit for bit.
//
// Two frames differ at the rows a call of either may change when it has no equal in the other
// (same kind, texture and version of its pixels, blend, tint, clip and corners). Calls are
// matched from both ends, then one to one in between when as many are left on both sides;
// otherwise everything in between counts as changed. The painter draws everything whenever it
// cannot tell what the target shows: the first frame, another target or size, a target drawn on
// by anything else since (RenderDevice::ChangeCount), a frame that does not start by replacing
// every pixel, a device that does not keep its pixels between frames (windows), or rows changed
// nearly everywhere (battles), where drawing by runs of rows gains nothing.
//
// Whole rows, not rectangles: what the rasteriser writes in a row does not depend on the rows
// left out (SoftwareRaster::SetRows), but it may on the columns (turned copies step along a row
// from its first pixel). Textures are read when the frame is painted: one whose pixels change
// between two passes of a frame shows its new pixels in both (glyph pages only gain glyphs, so
// their earlier ones stay as they were).
//
// Frames drawn whole are split into bands of rows painted side by side, on a few worker threads
// and the calling one: each band draws, in order, the calls that meet its rows (sorted out once
// per frame), with a rasteriser of its own, and the painter waits for every band before it
// returns. The pixels are the same whatever the number of threads and the height of the bands.
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Surface;

namespace engine {

class RenderDevice;
class Texture;

class SoftwareFrame {
public:
    // Drops every call.
    void Clear();
    // Sets every pixel of the target to the colour (the device's Clear).
    void Fill(RGBA colour);
    // The rasteriser's calls (SoftwareRaster); no texture draws solid white. Clips are in whole
    // pixels and are kept within the frame's size.
    void Quad(const std::shared_ptr<Texture>& texture, const RasterVertex (&corners)[4], RasterTint tint,
              BlendMode blend, RasterClip clip);
    void Triangle(const std::shared_ptr<Texture>& texture, const RasterVertex (&corners)[3], RasterTint tint,
                  BlendMode blend, RasterClip clip);
    // Many copies of one image, in order: the count copies to fill in (valid until the next call).
    RasterQuad* Quads(const std::shared_ptr<Texture>& texture, std::size_t count, BlendMode blend, RasterClip clip);
    // The same kept as each copy's transform over one shared rectangle (SoftwareRaster::Copies):
    // the copies are copied in.
    void Copies(const std::shared_ptr<Texture>& texture, const RasterCopies& shared, std::span<const RasterCopy> copies,
                BlendMode blend, RasterClip clip);

    std::size_t CallCount() const { return calls_.size(); }
    bool Empty() const { return calls_.empty(); }

    // Draws rows [y0, y1) of the frame on the raster's target: the calls that meet them, in order.
    // alphaMask: where the target's pixels keep alpha (0 on targets without it).
    void Draw(SoftwareRaster& raster, int y0, int y1, std::uint32_t alphaMask) const;

    // The calls meeting each band of rows (bands `rows` high from the top of a `height` target),
    // in order; copies of a Quads call only where they meet the band.
    struct Band {
        struct Item {
            std::uint32_t call = 0;
            std::uint32_t first = 0, count = 0;  // Quads: the copies, in Band::copies
        };
        std::vector<Item> items;
        std::vector<std::uint32_t> copies;  // indices into the frame's copies
        std::vector<RasterQuad> gathered;   // the copies of one item, while it is drawn
        std::vector<RasterCopy> gatheredCopies;
    };
    // Sorts the calls into bands (reusing their memory) and reads every texture's pixels and
    // coverage, so that the bands can then be drawn on any threads at once.
    void SortIntoBands(int rows, int height, std::vector<Band>& bands);
    // Draws a band, rows [y0, y1), with a raster no other thread uses at the same time.
    void DrawBand(SoftwareRaster& raster, Band& band, int y0, int y1, std::uint32_t alphaMask) const;
    // True when the first call replaces every pixel of a width x height target.
    bool StartsWhole(int width, int height) const;
    // Backdrops: after a fill of the whole target, the untinted alpha blended upright copies
    // that follow it, each over pixels nothing but the fill has touched (the tiles of a
    // scrolling background), are drawn as copies of their textures composed once over the fill
    // (Texture::ComposedOver), and the fill leaves out the rows they cover from side to side.
    // The pixels are those of blending them. Call before drawing, on one thread, with the
    // target's size and alpha mask. Returns the number of backdrops.
    std::size_t ComposeBackdrops(int width, int height, std::uint32_t alphaMask);
    // The first call that blends one colour over the whole of a width x height target (the veil
    // a page lays over the game behind it), after the first call; CallCount() when none.
    std::size_t VeilAt(int width, int height) const;
    // The most rectangles a layer's opaque area is taken as (Hole).
    static constexpr std::size_t kHoleBands = 4;
    // Where a layer is opaque, as rectangles of its opaque pixels one under the other (each a
    // band of rows, in order, none sharing a row): a panel with a popup wider than it over its
    // middle is three, rounded corners lose a few pixels each. At most kHoleBands, found to
    // cover as many pixels as that many can; bands narrower than kHoleLeast or shorter than
    // kHoleRows pixels are left out (each costs the calls drawn round it two more pieces).
    static constexpr int kHoleLeast = 64, kHoleRows = 8;
    struct Hole {
        RasterClip bands[kHoleBands];
        std::size_t count = 0;
        std::span<const RasterClip> Bands() const { return {bands, count}; }
        RasterClip Bounds() const;  // round every band; empty when there are none
    };
    static Hole HoleOf(const std::uint32_t* pixels, int width, int height);
    // From now on the calls from `from` on are drawn as the layer: a picture of the whole target,
    // premultiplied, the same size, that they drew over clear pixels (FramePainter's still pages),
    // drawn by its `stretches`. `hole` is where every pixel of the layer is opaque (a panel): the
    // calls under the layer leave out the pixels there, which the layer replaces (fills and
    // upright copies are drawn round it, calls wholly inside it are left out, other calls are
    // drawn whole, since turned copies may step differently from another first column).
    // Within the rectangles `shown` (inside the hole, none sharing a row), where the target
    // already holds the layer's pixels and no call under the layer writes (WrittenUnder), they
    // are not written again.
    void DrawAsLayer(std::size_t from, const RasterImage& layer, const RasterStretches& stretches, const Hole& hole,
                     std::span<const RasterClip> shown = {});
    // The part of each band of `hole` that the calls before `before` may change when drawn under
    // a layer with that hole (calls drawn whole across its edge: turned copies, triangles, copies
    // of Quads and Copies calls), into written[k] for band k; empty where none reaches in.
    void WrittenUnder(std::size_t before, const Hole& hole, std::span<RasterClip, kHoleBands> written) const;

private:
    friend class FramePainter;
    enum class Kind : std::uint8_t { Fill, Quad, Triangle, Quads, Copies };
    struct Call {
        const Texture* texture = nullptr;  // held by held_
        std::uint64_t version = 0;  // of the texture's pixels, when painted
        Kind kind = Kind::Fill;
        BlendMode blend = BlendMode::Alpha;
        RasterTint tint;  // Fill: the colour
        RasterClip clip;
        std::uint32_t first = 0, count = 0;  // corners (Quad, Triangle) or copies (Quads, Copies)
        std::uint32_t shared = 0;            // Copies: what they share, in shared_
        int y0 = 0, y1 = 0;                  // the rows it may change, once found
        const std::uint32_t* composed = nullptr;  // a backdrop: its texture over the fill
    };
    Call& Add(Kind kind, const std::shared_ptr<Texture>& texture, RasterTint tint, BlendMode blend, RasterClip clip);
    RasterImage ImageOf(const Call& call) const;
    void DrawCall(SoftwareRaster& raster, const Call& call, const RasterImage& image, int y0, int y1,
                  std::uint32_t alphaMask, const RasterClip* within = nullptr) const;
    // A call under the layer, leaving out the layer's hole where it may.
    void DrawUnder(SoftwareRaster& raster, const Call& call, const RasterImage& image, int y0, int y1,
                   std::uint32_t alphaMask) const;
    bool Same(const Call& a, const SoftwareFrame& other, const Call& b) const;
    // The pixels a call may write (its clip, narrowed to its corners' bounds for a Quad or
    // Triangle); upright: a fill or an upright copy, which can be drawn round a rectangle.
    RasterClip ReachOf(const Call& call, bool& upright) const;
    // Rows [y0, y1) a call may change, within its clip.
    static void RowsOf(const RasterVertex* points, int count, const RasterClip& clip, int& y0, int& y1);
    // The rows of every call (found only for frames painted in part).
    void FindRows();

    std::vector<Call> calls_;
    std::vector<std::shared_ptr<Texture>> held_;  // the textures of the calls, kept alive
    std::vector<RasterVertex> corners_;
    std::vector<RasterQuad> quads_;  // the first quadsUsed_ belong to the calls
    std::size_t quadsUsed_ = 0;
    std::vector<RasterCopy> copies_;
    std::vector<RasterCopies> shared_;
    // The rows [y0, y1) a copy of a Copies call may change, within its clip.
    void RowsOfCopy(const Call& call, std::uint32_t k, int& y0, int& y1) const;
    bool rowsFound_ = false;
    std::vector<RasterImage> images_;  // of each call, when drawn in bands
    std::vector<RowSpan> backdropRows_;  // rows the backdrops cover from side to side, in order
    std::size_t layerFrom_ = 0;          // with layer_: the calls it stands for
    const RasterImage* layer_ = nullptr;
    Hole layerHole_;                     // with layer_: where every pixel of it is opaque
    RasterClip layerHoleBounds_;         // round the hole
    // Round the hole: the rectangles of the target outside it, above, beside and below its bands.
    RasterClip layerRound_[3 * kHoleBands + 1];
    std::size_t layerRoundCount_ = 0;
    const RasterStretches* layerStretches_ = nullptr;  // with layer_: how its rows go on the target
    RasterClip layerShown_[2 * kHoleBands];  // with layer_: where the target holds it already
    std::size_t layerShownCount_ = 0;
    // Draws the layer over rows [y0, y1).
    void DrawLayer(SoftwareRaster& raster, int y0, int y1) const;
    std::vector<std::uint32_t> bandOfRow_;  // of the last sort into bands
    int bandRows_ = 0;
};

// Paints frames on one software target, keeping the last one to compare the next against.
class FramePainter {
public:
    FramePainter();
    ~FramePainter();  // stops and joins the painting threads
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // The target the rasteriser can write: a 32-bit surface with red, green, blue in the ARGB
    // places (null when the device has none).
    static SDL_Surface* TargetOf(const RenderDevice& device);

    // The frame to record the next picture into (empty).
    SoftwareFrame& Next();
    // Paints Next() on the device and keeps it as what the target shows. False (nothing drawn)
    // when the device has no surface the rasteriser can write.
    bool Paint(RenderDevice& device);
    // Off: every frame is drawn whole (comparisons, benchmarks).
    void SetRepaintChangesOnly(bool on) { changesOnly_ = on; }
    // Still pages: when a frame's calls from a veil over the whole target on (a page over the
    // game: the result panel over the battle still running behind it) are those of the frame
    // before, they are drawn once over clear pixels into a layer kept for the frames after,
    // which draw the calls before the veil and then blend that layer: a page whose every call
    // costs as much as the game behind it costs one blend a frame. The pixels are those of
    // drawing the calls in turn to within the rounding of blending in another order (a level or
    // two). The layer writes its opaque stretches rather than blending them, and the game behind
    // its opaque area (the panel, a popup over it) is left out there, as the layer replaces it. A
    // page with a fill of the target keeps drawing its calls. On by default.
    void SetStillPages(bool on) { stillPages_ = on; }
    // The calls the last Paint drew as the layer (0: none).
    std::size_t LayerCalls() const { return layerCalls_; }
    // Threads that paint a frame drawn whole, the calling one among them: 1 paints on the calling
    // thread alone, 0 (the default) as many as DefaultThreads().
    void SetThreads(int threads) { threads_ = std::max(threads, 0); }
    int Threads() const { return threads_ > 0 ? threads_ : defaultThreads_; }
    // Rows per band when painting on threads (at least 1).
    void SetBandRows(int rows) { bandRows_ = std::max(rows, 1); }
    // Up to 4, as many as the processors this program may run on.
    static int DefaultThreads();

    // What the last Paint did: pixels the rasteriser wrote, rows drawn (-1: drawn whole), and
    // the seconds spent drawing them (on every thread at once; the work before, finding what
    // changed and sorting the calls into bands, left out).
    std::uint64_t PixelsDrawn() const { return pixels_; }
    int RowsDrawn() const { return rowsDrawn_; }
    // The runs of rows the last Paint drew when it drew only some (empty otherwise).
    std::span<const RowSpan> RowRuns() const { return runs_; }
    double DrawSeconds() const { return drawSeconds_; }

    // Draws a frame whole on the device now, over what it shows (DrawList::Render).
    static bool PaintWhole(RenderDevice& device, SoftwareFrame& frame, SoftwareRaster& raster);

private:
    // Marks the rows where the frames differ; false when a whole repaint is the better choice.
    bool FindChangedRows(const SoftwareFrame& before, SoftwareFrame& now);
    // Finds the still page of the frame and makes its layer when it is new (see SetStillPages).
    // targetKept: the target holds what the last Paint drew there.
    void KeepStillPage(SoftwareFrame& now, const SoftwareFrame& before, std::uint32_t alphaMask, bool targetKept);
    void MarkRows(const SoftwareFrame& frame, const SoftwareFrame::Call& call);
    void Mark(int y0, int y1);
    // Draws the frame whole, in bands on the crew and the calling thread.
    void PaintBands(SoftwareFrame& frame, const RasterTarget& target, std::uint32_t alphaMask, int threads);

    SoftwareFrame frames_[2];
    int next_ = 0;
    bool shown_ = false;  // frames_[1 - next_] is what the target shows
    const RenderDevice* device_ = nullptr;
    const void* targetPixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    std::uint32_t alphaMask_ = 0;
    std::uint64_t changeCount_ = 0;
    bool changesOnly_ = true;
    SoftwareRaster raster_;
    std::vector<std::uint8_t> rows_;  // per row: drawn again
    std::vector<RowSpan> runs_;       // of the last Paint drawn in part
    int marked_ = 0;
    std::uint64_t pixels_ = 0;
    int rowsDrawn_ = -1;
    double drawSeconds_ = 0.0;
    int threads_ = 0;
    int defaultThreads_ = DefaultThreads();  // asked once: it reads the processor list
    int bandRows_ = 32;
    std::vector<SoftwareFrame::Band> bands_;
    std::vector<SoftwareRaster> helperRasters_;  // of the crew's threads
    bool stillPages_ = true;
    std::size_t veilBefore_ = 0;        // where the page of the frame before starts (0: none)
    std::vector<std::uint32_t> layer_;  // the still page drawn over clear pixels, when layerKept_
    bool layerKept_ = false;
    RasterImage layerImage_;
    SoftwareFrame::Hole layerHole_;  // the layer's opaque area (SoftwareFrame::HoleOf)
    RasterStretches layerStretches_;  // of the layer: how each row of it goes on the target
    // The target holds the kept layer's pixels in layerHole_ since the last Paint, which drew it.
    bool layerOnTarget_ = false;
    std::size_t layerCalls_ = 0;
    class Crew;
    std::unique_ptr<Crew> crew_;  // the worker threads, started when first needed
};

}  // namespace engine
