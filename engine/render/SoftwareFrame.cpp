/*
 * Records a frame's drawing as a list of calls and replays it on the CPU into a 32-bit surface.
 * Recording appends calls whose geometry lies in arrays they index; the painter then stamps
 * texture versions, prepares backdrops and a possible still layer, and draws the changed rows, or
 * the whole target in bands over several threads or on one. It keeps two frames and swaps them
 * after each paint, because finding the changed rows needs the frame shown last. Preparation
 * writes to the frame and must be over before drawing starts, which only reads it.
 */
#include "engine/render/SoftwareFrame.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

namespace {

// Beyond any target: the clip of a fill, the rows of a call whose corners are not numbers.
constexpr int kFar = 1 << 30;

// Short runs of unchanged rows between changed ones are drawn again too: each run of rows
// costs a pass over every call.
constexpr int kShortGap = 4;
// More runs than this are drawn whole.
constexpr int kMostRuns = 32;
// Textures a call looks for among the last ones its frame holds.
constexpr std::size_t kHeldLooks = 4;

bool SameTint(RasterTint a, RasterTint b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameClip(const RasterClip& a, const RasterClip& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// Same compares these types with memcmp, which would also read padding, whose bytes mean nothing;
// the sizes prove there is none. Comparing bytes takes 0.0 and -0.0 as different, which costs a
// redraw and no more.
static_assert(sizeof(RasterVertex) == 4 * sizeof(float), "corners are compared as bytes");
static_assert(sizeof(RasterQuad) == 4 * sizeof(RasterVertex) + sizeof(RasterTint), "copies are compared as bytes");
static_assert(sizeof(RasterCopy) == sizeof(Affine2D) + sizeof(RasterTint), "copies are compared as bytes");
static_assert(sizeof(RasterCopies) == 16 * sizeof(float) + sizeof(Affine2D) + sizeof(std::uint32_t),
              "what copies share is compared as bytes");

}  // namespace

// ---- the frame ----

void SoftwareFrame::Clear() {
    // The cached rows belong to the old calls, so the flag must fall with them. Emptying held_
    // gives up the textures, which is right only because calls_, with its raw pointers to them, is
    // emptied too. quads_ keeps its size; just the count in use restarts.
    rowsFound_ = false;
    calls_.clear();
    held_.clear();
    corners_.clear();
    quadsUsed_ = 0;
    copies_.clear();
    shared_.clear();
    images_.clear();
    backdropRows_.clear();
    layer_ = nullptr;
    layerFrom_ = 0;
    layerHole_ = {};
    layerHoleBounds_ = {};
    layerRoundCount_ = 0;
    layerStretches_ = nullptr;
    layerShownCount_ = 0;
}

// Starts a call and keeps its texture alive: the call has a raw pointer, while held_ shares
// ownership until Clear. The returned reference is good until the next Add, since calls_ may move
// as it grows.
SoftwareFrame::Call& SoftwareFrame::Add(Kind kind, const std::shared_ptr<Texture>& texture, RasterTint tint,
                                        BlendMode blend, RasterClip clip) {
    if (texture) {
        // Neighbouring calls often take turns among a few textures (bullets of three kinds):
        // the last few held are looked at before it is held again.
        const std::size_t n = held_.size();
        // With n = 10 the loop looks at held_[9] down to held_[6]. A match stops it with k at 7 or
        // more, and k = 6 means there was none. Holding a texture twice does no harm, so a short
        // look is enough.
        std::size_t k = n;
        while (k > 0 && k + kHeldLooks > n && held_[k - 1].get() != texture.get()) --k;
        if (k == 0 || k + kHeldLooks <= n) held_.push_back(texture);
    }
    Call& call = calls_.emplace_back();
    call.texture = texture.get();
    call.kind = kind;
    call.blend = blend;
    call.tint = tint;
    call.clip = clip;
    return call;
}

void SoftwareFrame::Fill(RGBA colour) {
    // DrawCall does not look at a fill's blend: the colour replaces the pixels instead of being
    // mixed with them.
    Call& call = Add(Kind::Fill, nullptr,
                     {RGBA::ToByte(colour.r), RGBA::ToByte(colour.g), RGBA::ToByte(colour.b), RGBA::ToByte(colour.a)},
                     BlendMode::Alpha, {0, 0, kFar, kFar});
    call.y0 = 0, call.y1 = kFar;
}

// Finds the rows a shape may touch, with some room to spare; it needs at least one point. Corners
// from y 10.2 to 20.7 under a clip of rows 0 to 100 give 9 to 22, the end not included.
void SoftwareFrame::RowsOf(const RasterVertex* points, int count, const RasterClip& clip, int& y0, int& y1) {
    float minY = points[0].y, maxY = points[0].y;
    for (int k = 1; k < count; ++k) minY = std::min(minY, points[k].y), maxY = std::max(maxY, points[k].y);
    // The clip's rows stand when the corners reach beyond 1e8 either way, because casting a float
    // too large for an int is undefined.
    y0 = clip.y0, y1 = clip.y1;
    // Upright copies snap their edges down, the others draw the rows whose centres they cover:
    // either way within a row of the corners.
    if (minY >= -1e8f && maxY <= 1e8f) {
        // floor, for values well within an int.
        auto floorOf = [](float v) {
            // The cast rounds towards zero, so a negative fraction needs one more taken off: -2.5
            // casts to -2, is less than that, and gives -3, while 2.5 gives 2.
            const int i = static_cast<int>(v);
            return i - (v < static_cast<float>(i) ? 1 : 0);
        };
        y0 = std::max(y0, floorOf(minY) - 1);
        y1 = std::min(y1, floorOf(maxY) + 2);
    }
    // No rows is written as y0 == y1, so callers can test y0 < y1.
    if (y0 >= y1) y0 = y1 = clip.y0;
}

void SoftwareFrame::Quad(const std::shared_ptr<Texture>& texture, const RasterVertex (&corners)[4], RasterTint tint,
                         BlendMode blend, RasterClip clip) {
    Call& call = Add(Kind::Quad, texture, tint, blend, clip);
    // An index and not a pointer, because corners_ may move when later calls add to it. The other
    // kinds refer to their arrays in the same way.
    call.first = static_cast<std::uint32_t>(corners_.size());
    call.count = 4;
    for (const RasterVertex& c : corners) corners_.push_back(c);
}

void SoftwareFrame::Triangle(const std::shared_ptr<Texture>& texture, const RasterVertex (&corners)[3],
                             RasterTint tint, BlendMode blend, RasterClip clip) {
    Call& call = Add(Kind::Triangle, texture, tint, blend, clip);
    call.first = static_cast<std::uint32_t>(corners_.size());
    call.count = 3;
    corners_.insert(corners_.end(), std::begin(corners), std::end(corners));
}

RasterQuad* SoftwareFrame::Quads(const std::shared_ptr<Texture>& texture, std::size_t count, BlendMode blend,
                                 RasterClip clip) {
    Call& call = Add(Kind::Quads, texture, {}, blend, clip);
    call.first = static_cast<std::uint32_t>(quadsUsed_);
    call.count = static_cast<std::uint32_t>(count);
    // The caller fills the returned room itself. It may still hold an earlier frame's copies, so
    // each of the count entries has to be written, and before the next call to Quads, whose resize
    // may move the array.
    quadsUsed_ += count;
    // The copies stay allocated from frame to frame: each frame writes over the last one's.
    if (quads_.size() < quadsUsed_) quads_.resize(quadsUsed_);
    return quads_.data() + call.first;
}

void SoftwareFrame::Copies(const std::shared_ptr<Texture>& texture, const RasterCopies& shared,
                           std::span<const RasterCopy> copies, BlendMode blend, RasterClip clip) {
    Call& call = Add(Kind::Copies, texture, {}, blend, clip);
    call.first = static_cast<std::uint32_t>(copies_.size());
    call.count = static_cast<std::uint32_t>(copies.size());
    call.shared = static_cast<std::uint32_t>(shared_.size());
    // One shared entry per call: the copies carry just what differs between them, and CornersOf
    // puts the two together when corners are needed.
    shared_.push_back(shared);
    copies_.insert(copies_.end(), copies.begin(), copies.end());
}

// k counts within the call, from 0, and not from the start of copies_.
void SoftwareFrame::RowsOfCopy(const Call& call, std::uint32_t k, int& y0, int& y1) const {
    RasterVertex q[4];
    shared_[call.shared].CornersOf(copies_[call.first + k], q);
    RowsOf(q, 4, call.clip, y0, y1);
}

// Gives each call the rows it may touch, at most once per recording, as Clear lowers the flag.
// Until then Draw does not trust call.y0 and call.y1 and goes by the clip alone.
void SoftwareFrame::FindRows() {
    if (rowsFound_) return;
    rowsFound_ = true;
    for (Call& call : calls_) {
        switch (call.kind) {
            case Kind::Fill: call.y0 = 0, call.y1 = kFar; break;
            case Kind::Quad: RowsOf(corners_.data() + call.first, 4, call.clip, call.y0, call.y1); break;
            case Kind::Triangle: RowsOf(corners_.data() + call.first, 3, call.clip, call.y0, call.y1); break;
            case Kind::Quads: {
                // The range starts inside out so that the first copy with rows sets both ends. If
                // none has any, it is still inside out after the loop and is turned into an empty
                // range below.
                call.y0 = kFar, call.y1 = -kFar;
                for (std::uint32_t k = 0; k < call.count; ++k) {
                    const RasterVertex* corners = quads_[call.first + k].corners;
                    int y0, y1;
                    RowsOf(corners, 4, call.clip, y0, y1);
                    if (y0 < y1) call.y0 = std::min(call.y0, y0), call.y1 = std::max(call.y1, y1);
                }
                if (call.y0 >= call.y1) call.y0 = call.y1 = call.clip.y0;
                break;
            }
            case Kind::Copies: {
                call.y0 = kFar, call.y1 = -kFar;
                for (std::uint32_t k = 0; k < call.count; ++k) {
                    int y0, y1;
                    RowsOfCopy(call, k, y0, y1);
                    if (y0 < y1) call.y0 = std::min(call.y0, y0), call.y1 = std::max(call.y1, y1);
                }
                if (call.y0 >= call.y1) call.y0 = call.y1 = call.clip.y0;
                break;
            }
        }
    }
}

RasterImage SoftwareFrame::ImageOf(const Call& call) const {
    if (!call.texture) return {};
    const Texture& t = *call.texture;
    // Composed pixels already include the colour beneath, so they count as opaque. The texture's
    // coverage and sizes are left out, as they describe its own pixels and not these.
    if (call.composed) return {call.composed, t.Width(), t.Height(), true, nullptr, nullptr};
    return {t.Pixels(), t.Width(), t.Height(), t.Opaque(), t.Coverage(), t.Sizes()};
}

// Lets the first pictures on a plain background be copied instead of blended, by asking each
// texture for its pixels already laid over the fill's colour. The result is how many quads were
// taken. It must run before images are collected for the bands, since ImageOf picks the composed
// pixels once they are set.
std::size_t SoftwareFrame::ComposeBackdrops(int width, int height, std::uint32_t alphaMask) {
    backdropRows_.clear();
    for (Call& call : calls_) call.composed = nullptr;
    if (calls_.empty() || calls_.front().kind != Kind::Fill) return 0;
    const Call& fill = calls_.front();
    // A fill that leaves part of the target alone does not settle the colour under a picture
    // there.
    if (fill.clip.x0 > 0 || fill.clip.y0 > 0 || fill.clip.x1 < width || fill.clip.y1 < height) return 0;
    const RasterTint c = fill.tint;
    // This has to pack the colour just as DrawCall's fill does, or a picture's soft edges would
    // not match the background. Red 16, green 32, blue 48 on a target without alpha give
    // 0x00102030.
    const std::uint32_t below =
        ((std::uint32_t{c.a} << 24) & alphaMask) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    // The areas written since the fill: a backdrop may not meet them (a few tiles at most).
    constexpr std::size_t kMost = 8;
    RasterClip taken[kMost];
    std::size_t count = 0;
    for (std::size_t i = 1; i < calls_.size() && count < kMost; ++i) {
        Call& call = calls_[i];
        // The first call that does not qualify ends the search, because a later quad might lie
        // over what that call draws and not over the bare fill.
        if (call.kind != Kind::Quad || !call.texture || !call.texture->Pixels() || call.texture->Opaque() ||
            call.blend != BlendMode::Alpha || !call.tint.IsWhite())
            break;
        RasterVertex q[4];
        std::copy_n(corners_.begin() + call.first, 4, q);
        const RasterClip clip{std::max(call.clip.x0, 0), std::max(call.clip.y0, 0), std::min(call.clip.x1, width),
                              std::min(call.clip.y1, height)};
        RasterClip area;
        if (clip.Empty() || !SoftwareRaster::UprightArea(q, clip, area)) break;
        // The ends are not included, so areas that only touch do not meet: rows 0 to 100 and 100
        // to 200 can both be composed.
        const bool meets = std::any_of(taken, taken + count, [&](const RasterClip& t) {
            return area.x0 < t.x1 && t.x0 < area.x1 && area.y0 < t.y1 && t.y0 < area.y1;
        });
        if (meets) break;
        call.composed = call.texture->ComposedOver(below);
        taken[count++] = area;
        // Only an area across the full width saves the fill whole rows. DrawCall walks this list
        // once from top to bottom, which is why it is sorted below.
        if (area.x0 <= 0 && area.x1 >= width && !area.Empty()) backdropRows_.push_back({area.y0, area.y1});
    }
    std::sort(backdropRows_.begin(), backdropRows_.end(), [](const RowSpan& a, const RowSpan& b) { return a.y0 < b.y0; });
    return count;
}

// Tells whether the first call settles the target's pixels by itself. Rows may only be redrawn
// alone if it does; otherwise blended calls would mix with what the last frame left there. A fill
// qualifies at once because Fill gives it a clip beyond any target.
bool SoftwareFrame::StartsWhole(int width, int height) const {
    if (calls_.empty()) return false;
    const Call& call = calls_.front();
    if (call.kind == Kind::Fill) return true;
    if (call.kind != Kind::Quad || !call.texture || !call.texture->Pixels()) return false;
    if (call.clip.x0 > 0 || call.clip.y0 > 0 || call.clip.x1 < width || call.clip.y1 < height) return false;
    RasterVertex q[4];
    std::copy_n(corners_.begin() + call.first, 4, q);
    return SoftwareRaster::Covers(ImageOf(call), q, call.tint, call.blend, width, height);
}

// Compares what two calls would draw: their indices may differ, the bytes found there may not.
// Equal texture pointers do mean the same texture, since both frames hold theirs and an address
// cannot be used again meanwhile. The version tells whether its pixels changed, so Paint must have
// stamped it first.
bool SoftwareFrame::Same(const Call& a, const SoftwareFrame& other, const Call& b) const {
    if (a.kind != b.kind || a.texture != b.texture || a.version != b.version || a.blend != b.blend ||
        !SameTint(a.tint, b.tint) || !SameClip(a.clip, b.clip) || a.count != b.count)
        return false;
    switch (a.kind) {
        case Kind::Fill: return true;
        case Kind::Quad:
        case Kind::Triangle:
            return std::memcmp(corners_.data() + a.first, other.corners_.data() + b.first,
                               a.count * sizeof(RasterVertex)) == 0;
        case Kind::Quads:
            return std::memcmp(quads_.data() + a.first, other.quads_.data() + b.first, a.count * sizeof(RasterQuad)) ==
                   0;
        case Kind::Copies:
            return std::memcmp(&shared_[a.shared], &other.shared_[b.shared], sizeof(RasterCopies)) == 0 &&
                   std::memcmp(copies_.data() + a.first, other.copies_.data() + b.first, a.count * sizeof(RasterCopy)) ==
                       0;
    }
    return false;
}

// Only a fill reads y0 and y1. The other kinds are kept to the rows given to the rasteriser with
// SetRows, so a caller that wants part of the target must set both alike. `within` narrows the
// clip further, for one piece round a hole.
void SoftwareFrame::DrawCall(SoftwareRaster& raster, const Call& call, const RasterImage& image, int y0, int y1,
                             std::uint32_t alphaMask, const RasterClip* within) const {
    const RasterClip clip = within ? RasterClip{std::max(call.clip.x0, within->x0), std::max(call.clip.y0, within->y0),
                                                std::min(call.clip.x1, within->x1), std::min(call.clip.y1, within->y1)}
                                   : call.clip;
    if (within && clip.Empty()) return;
    switch (call.kind) {
        case Kind::Fill: {
            // As SDL fills a surface: the colour's bytes in the target's places.
            const RasterTarget& target = raster.Target();
            const RasterTint c = call.tint;
            const std::uint32_t value = ((std::uint32_t{c.a} << 24) & alphaMask) | (std::uint32_t{c.r} << 16) |
                                        (std::uint32_t{c.g} << 8) | c.b;
            const int x0 = std::max(clip.x0, 0), x1 = std::min(clip.x1, target.width);
            if (x0 >= x1) break;
            // Rows the backdrops copied over it next are left out (only the first call has any).
            auto covered = backdropRows_.begin();
            // Compares addresses, so callers must pass a reference into calls_ and not a copy of a
            // call.
            const bool first = &call == &calls_.front();
            for (int y = std::max(clip.y0, y0); y < std::min(clip.y1, y1); ++y) {
                while (first && covered != backdropRows_.end() && covered->y1 <= y) ++covered;
                if (first && covered != backdropRows_.end() && covered->y0 <= y) {
                    // One short of the end, as the loop adds one: over a backdrop on rows 0 to
                    // 720, y becomes 719 and goes on at 720.
                    y = covered->y1 - 1;
                    continue;
                }
                // The pitch counts pixels here, not bytes.
                std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
                std::fill(row + x0, row + x1, value);
            }
            break;
        }
        case Kind::Quad: {
            RasterVertex q[4];
            std::copy_n(corners_.begin() + call.first, 4, q);
            raster.Quad(image, q, call.tint, call.blend, clip);
            break;
        }
        case Kind::Triangle: {
            RasterVertex t[3];
            std::copy_n(corners_.begin() + call.first, 3, t);
            raster.Triangle(image, t, call.tint, call.blend, clip);
            break;
        }
        case Kind::Quads: raster.Quads(image, {quads_.data() + call.first, call.count}, call.blend, clip); break;
        case Kind::Copies:
            raster.Copies(image, shared_[call.shared], {copies_.data() + call.first, call.count}, call.blend, clip);
            break;
    }
}

// Finds up to kHoleBands rectangles of fully opaque pixels that together hide as much as possible
// of what lies under a layer. The pixels must be packed, with width of them to a row. An image
// without a large enough opaque part gives a hole with no bands.
SoftwareFrame::Hole SoftwareFrame::HoleOf(const std::uint32_t* pixels, int width, int height) {
    Hole hole;
    if (!pixels || width <= 0 || height <= 0) return hole;
    // Each row's longest run of opaque pixels; rows after rows with the same run taken together.
    struct Group {
        int y0, y1, x0, x1;
    };
    std::vector<Group> groups;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        int a = 0, b = 0;
        for (int x = 0; x < width;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] >> 24 == 255) ++x;
            // Strictly longer, so the leftmost of equal runs is kept and equal rows give equal
            // runs.
            if (x - start > b - a) a = start, b = x;
        }
        // A row left out here leaves a gap between its neighbours' groups, which the search below
        // sees and does not build a band across.
        if (b - a < kHoleLeast) continue;
        if (!groups.empty() && groups.back().y1 == y && groups.back().x0 == a && groups.back().x1 == b) ++groups.back().y1;
        else groups.push_back({y, y + 1, a, b});
    }
    // best[k][j]: the most pixels at most k bands cover in the first j groups, a band being the
    // widest rectangle in groups i .. j - 1 that follow one another row after row; start[k][j]
    // the first group of the band ending at group j - 1 (-1: no band ends there).
    const std::size_t n = groups.size();
    std::vector<std::vector<std::int64_t>> best(kHoleBands + 1, std::vector<std::int64_t>(n + 1, 0));
    std::vector<std::vector<std::int32_t>> start(kHoleBands + 1, std::vector<std::int32_t>(n + 1, -1));
    for (std::size_t k = 1; k <= kHoleBands; ++k) {
        for (std::size_t j = 1; j <= n; ++j) {
            // To begin with, no band ends at group j - 1, and the best for one group fewer carries
            // over.
            best[k][j] = best[k][j - 1];
            int x0 = groups[j - 1].x0, x1 = groups[j - 1].x1;
            // Grows a band upwards from group j - 1. Each group added can only narrow it, so being
            // too narrow or meeting a gap ends the search, while having too few rows does not, as
            // further groups add more.
            for (std::size_t i = j; i-- > 0;) {
                if (i + 1 < j && groups[i].y1 != groups[i + 1].y0) break;
                x0 = std::max(x0, groups[i].x0), x1 = std::min(x1, groups[i].x1);
                if (x1 - x0 < kHoleLeast) break;
                const int rows = groups[j - 1].y1 - groups[i].y0;
                if (rows < kHoleRows) continue;
                // Bands before this one come from groups before i, so none overlap. Take rows 0 to
                // 40 opaque in columns 100 to 500 and rows 40 to 100 in 200 to 600: one band
                // across both covers 100 * 300 = 30000 pixels, two cover 40 * 400 + 60 * 400 =
                // 40000, and two win if the least sizes allow them.
                const std::int64_t covered = best[k - 1][i] + static_cast<std::int64_t>(rows) * (x1 - x0);
                if (covered > best[k][j]) best[k][j] = covered, start[k][j] = static_cast<std::int32_t>(i);
            }
        }
    }
    // Reads the bands back from the tables. Where start is -1 the best was carried over, so j
    // steps down. Otherwise a band covers groups i to j - 1, and the rest is the best of one band
    // fewer in the first i groups.
    for (std::size_t k = kHoleBands, j = n; k > 0 && j > 0;) {
        if (start[k][j] < 0) {
            --j;
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(start[k][j]);
        RasterClip band{0, groups[i].y0, width, groups[j - 1].y1};
        for (std::size_t g = i; g < j; ++g) band.x0 = std::max(band.x0, groups[g].x0), band.x1 = std::min(band.x1, groups[g].x1);
        hole.bands[hole.count++] = band;
        j = i, --k;
    }
    // They were found from the bottom up, but WithinBands and DrawAsLayer need them from the top
    // down.
    std::reverse(hole.bands, hole.bands + hole.count);
    return hole;
}

// Finds the first untextured, alpha-blended quad that covers the whole target, after which
// KeepStillPage treats the calls as one page. The result is calls_.size() when there is none. A
// quad with alpha 0 does not count, nor does the first call.
std::size_t SoftwareFrame::VeilAt(int width, int height) const {
    for (std::size_t i = 1; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        if (call.kind != Kind::Quad || call.texture || call.blend != BlendMode::Alpha || call.tint.a == 0) continue;
        if (call.clip.x0 > 0 || call.clip.y0 > 0 || call.clip.x1 < width || call.clip.y1 < height) continue;
        RasterVertex q[4];
        std::copy_n(corners_.begin() + call.first, 4, q);
        RasterClip area;
        if (SoftwareRaster::UprightArea(q, {0, 0, width, height}, area) && area.x0 <= 0 && area.y0 <= 0 &&
            area.x1 >= width && area.y1 >= height)
            return i;
    }
    return calls_.size();
}

namespace {

// Bounds of corners with a pixel or two of room (edges snap and centres round), within the clip;
// false when they are not numbers well within the target's reach.
bool BoundsOf(const RasterVertex* p, int count, const RasterClip& clip, RasterClip& area) {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int k = 1; k < count; ++k)
        minX = std::min(minX, p[k].x), maxX = std::max(maxX, p[k].x), minY = std::min(minY, p[k].y),
        maxY = std::max(maxY, p[k].y);
    // The limits keep the casts below within an int. On false, area is left as the caller had it:
    // ReachOf relies on this, as it starts area at the call's clip.
    if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY) &&
          minX >= -1.0e6f && maxX <= 1.0e6f && minY >= -1.0e6f && maxY <= 1.0e6f))
        return false;
    area = {std::max(clip.x0, static_cast<int>(std::floor(minX)) - 1),
            std::max(clip.y0, static_cast<int>(std::floor(minY)) - 1),
            std::min(clip.x1, static_cast<int>(std::ceil(maxX)) + 2),
            std::min(clip.y1, static_cast<int>(std::ceil(maxY)) + 2)};
    return true;
}

RasterClip Meet(const RasterClip& a, const RasterClip& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Meet gives an inside-out rectangle for two that lie apart. The tests for empty keep such a one
// from stretching the result.
RasterClip Join(const RasterClip& a, const RasterClip& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

RasterClip SoftwareFrame::Hole::Bounds() const {
    RasterClip bounds;
    for (const RasterClip& b : Bands()) bounds = Join(bounds, b);
    return bounds;
}

// Gives the area a call may write, and in `upright` whether it may be drawn in pieces round the
// hole. Quads and Copies calls get their whole clip and false, so they are not cut up.
RasterClip SoftwareFrame::ReachOf(const Call& call, bool& upright) const {
    RasterClip area = call.clip;
    upright = call.kind == Kind::Fill;
    if (call.kind == Kind::Quad || call.kind == Kind::Triangle) {
        BoundsOf(corners_.data() + call.first, static_cast<int>(call.count), call.clip, area);
        if (call.kind == Kind::Quad) {
            RasterVertex q[4];
            RasterClip ignored;
            std::copy_n(corners_.begin() + call.first, 4, q);
            upright = SoftwareRaster::UprightArea(q, call.clip, ignored);
        }
    }
    return area;
}

namespace {

// Whether the rectangle lies wholly in the bands (in order, none sharing a row); an empty one does.
bool WithinBands(const RasterClip& area, std::span<const RasterClip> bands) {
    if (area.Empty()) return true;
    // y is the first row not yet known to be covered. For rows 10 to 50 and wide enough bands at 0
    // to 30 and 30 to 60, y goes 10, 30, 60 and the answer is yes. A gap between bands puts the
    // next b.y0 beyond y, and the answer is no.
    int y = area.y0;
    for (const RasterClip& b : bands) {
        if (b.y1 <= y) continue;
        if (b.y0 > y || b.x0 > area.x0 || b.x1 < area.x1) return false;
        y = b.y1;
        if (y >= area.y1) return true;
    }
    return false;
}

}  // namespace

// From here on the frame is drawn as its calls before `from` with the layer on top. The layer and
// its stretches are kept by pointer, so they must stay in place until the frame has been drawn;
// the hole and the shown parts are copied. Clear undoes it.
void SoftwareFrame::DrawAsLayer(std::size_t from, const RasterImage& layer, const RasterStretches& stretches,
                                const Hole& hole, std::span<const RasterClip> shown) {
    layerFrom_ = from, layer_ = &layer, layerStretches_ = &stretches, layerHole_ = hole;
    layerShownCount_ = std::min(shown.size(), std::size(layerShown_));
    std::copy_n(shown.begin(), layerShownCount_, layerShown_);
    layerHoleBounds_ = hole.Bounds();
    layerRoundCount_ = 0;
    if (hole.count == 0) return;
    // What lies round the bands: above the first, beside each, between two that leave rows
    // between them, below the last.
    constexpr int kFar = 1 << 30;
    const std::span<const RasterClip> bands = hole.Bands();
    auto add = [&](const RasterClip& c) {
        if (!c.Empty()) layerRound_[layerRoundCount_++] = c;
    };
    // One band at columns 200 to 600 and rows 100 to 300 makes four pieces: the rows above 100,
    // the columns left of 200 and right of 600 beside it, and the rows from 300 down. The pieces
    // must not overlap, or a blended call would be mixed twice where they did. Bands that touch
    // leave an empty piece between them, which add drops.
    add({-kFar, -kFar, kFar, bands.front().y0});
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const RasterClip& b = bands[k];
        add({-kFar, b.y0, b.x0, b.y1});
        add({b.x1, b.y0, kFar, b.y1});
        add({-kFar, b.y1, kFar, k + 1 < bands.size() ? bands[k + 1].y0 : kFar});
    }
}

// Gives for each band the bounds of what the first `before` calls may write into it. The layer has
// to be put back there even if it was on the target already. This follows DrawUnder and may name
// more than that writes but must not name less, or game pixels would stay visible on the panel.
void SoftwareFrame::WrittenUnder(std::size_t before, const Hole& hole, std::span<RasterClip, kHoleBands> written) const {
    std::fill(written.begin(), written.end(), RasterClip{});
    if (hole.count == 0) return;
    const std::span<const RasterClip> bands = hole.Bands();
    const RasterClip bounds = hole.Bounds();
    // The part of the area in each band, joined to what is written there already.
    auto write = [&](const RasterClip& area) {
        for (std::size_t k = 0; k < bands.size(); ++k) written[k] = Join(written[k], Meet(area, bands[k]));
    };
    before = std::min(before, calls_.size());
    for (std::size_t i = 0; i < before; ++i) {
        const Call& call = calls_[i];
        if (call.clip.Empty() || Meet(call.clip, bounds).Empty()) continue;
        if (call.kind == Kind::Quads || call.kind == Kind::Copies) {
            // Copies are drawn whole wherever they lie (with the bands, even under the panel).
            for (std::uint32_t k = 0; k < call.count; ++k) {
                RasterVertex q[4];
                if (call.kind == Kind::Quads) std::copy_n(quads_[call.first + k].corners, 4, q);
                else shared_[call.shared].CornersOf(copies_[call.first + k], q);
                RasterClip one;
                // Corners without usable bounds count as the whole clip: rather too much written
                // again than too little.
                if (!BoundsOf(q, 4, call.clip, one)) one = call.clip;
                write(one);
            }
            continue;
        }
        bool upright = false;
        const RasterClip area = ReachOf(call, upright);
        // Drawn round the hole, or left out when wholly in it.
        if (upright || WithinBands(area, bands)) continue;
        write(area);
    }
    // When both sides are empty, Join can pass on an inside-out rectangle from Meet; this gives
    // empty answers one form.
    for (RasterClip& w : written)
        if (w.Empty()) w = {};
}

// Draws a call beneath the layer and spares the part the opaque hole will hide. The first test is
// the cheap one: a clip that misses the hole's bounds needs no further care.
void SoftwareFrame::DrawUnder(SoftwareRaster& raster, const Call& call, const RasterImage& image, int y0, int y1,
                              std::uint32_t alphaMask) const {
    const RasterClip& bounds = layerHoleBounds_;
    if (layerHole_.count == 0 || call.clip.x1 <= bounds.x0 || call.clip.x0 >= bounds.x1 || call.clip.y1 <= bounds.y0 ||
        call.clip.y0 >= bounds.y1) {
        DrawCall(raster, call, image, y0, y1, alphaMask);
        return;
    }
    // The pixels the call may write.
    bool split = false;
    const RasterClip area = ReachOf(call, split);
    // Wholly in the hole: whatever it draws is replaced.
    if (WithinBands(area, layerHole_.Bands())) return;
    // What is not upright is drawn whole, hole included, and the layer then covers it there.
    if (!split) {
        DrawCall(raster, call, image, y0, y1, alphaMask);
        return;
    }
    // Drawn round the hole, by the pieces of the target outside it that it reaches. An upright
    // copy picks each pixel's texel from its own edges, whatever the clip, so the pixels are
    // the same.
    for (std::size_t k = 0; k < layerRoundCount_; ++k) {
        const RasterClip& part = layerRound_[k];
        // Pieces the call does not reach are passed over before the rasteriser is asked.
        if (part.x1 <= area.x0 || part.x0 >= area.x1 || part.y1 <= area.y0 || part.y0 >= area.y1) continue;
        DrawCall(raster, call, image, y0, y1, alphaMask, &part);
    }
}

void SoftwareFrame::DrawLayer(SoftwareRaster& raster, int y0, int y1) const {
    raster.Stretches(*layer_, *layerStretches_, y0, y1, {layerShown_, layerShownCount_});
}

void SoftwareFrame::Draw(SoftwareRaster& raster, int y0, int y1, std::uint32_t alphaMask) const {
    y0 = std::max(y0, 0), y1 = std::min(y1, raster.Target().height);
    // The rasteriser draws the rows asked for as a whole draw draws them.
    raster.SetRows(y0, y1);
    // With a layer, the calls from layerFrom_ on are already in its pixels; drawing them as well
    // would blend them twice.
    const std::size_t drawn = layer_ ? layerFrom_ : calls_.size();
    for (std::size_t i = 0; i < drawn; ++i) {
        const Call& call = calls_[i];
        if (rowsFound_ && (call.y1 <= y0 || call.y0 >= y1)) continue;
        if (call.clip.Empty() || call.clip.y1 <= y0 || call.clip.y0 >= y1) continue;
        if (layer_) DrawUnder(raster, call, ImageOf(call), y0, y1, alphaMask);
        else DrawCall(raster, call, ImageOf(call), y0, y1, alphaMask);
    }
    if (layer_) DrawLayer(raster, y0, y1);
}

// Cuts the target into bands of `rows` rows and lists for each, in call order, the calls and
// copies that reach it. Order within a band is enough, since bands share no pixels and threads can
// then draw them in whatever order they like.
void SoftwareFrame::SortIntoBands(int rows, int height, std::vector<Band>& bands) {
    // Rounds up: a height of 1080 in bands of 64 gives 17, the last with 1080 - 1024 = 56 rows.
    const int count = std::max(1, (height + rows - 1) / rows);
    bands.resize(static_cast<size_t>(count));
    for (Band& band : bands) band.items.clear(), band.copies.clear();
    images_.clear();
    images_.reserve(calls_.size());
    // The band of each row, looked up (tens of thousands of copies are placed a frame).
    if (bandRows_ != rows || static_cast<int>(bandOfRow_.size()) != height) {
        bandRows_ = rows;
        bandOfRow_.resize(static_cast<size_t>(std::max(height, 0)));
        for (int y = 0; y < height; ++y) bandOfRow_[static_cast<size_t>(y)] = static_cast<std::uint32_t>(y / rows);
    }
    // The bands rows [y0, y1) meet.
    auto range = [&](int y0, int y1, int& b0, int& b1) {
        y0 = std::max(y0, 0), y1 = std::min(y1, height);
        if (y0 >= y1) return false;
        // y1 is not included, so the last row is y1 - 1: with bands of 64, rows 60 to 64 stay in
        // band 0, while 60 to 65 reach band 1 too.
        b0 = static_cast<int>(bandOfRow_[static_cast<size_t>(y0)]), b1 = static_cast<int>(bandOfRow_[static_cast<size_t>(y1 - 1)]);
        return true;
    };
    // Copy `copy` of call `call`, over rows [y0, y1), into each band it meets, after the copies
    // of the same call before it.
    auto intoBands = [&](std::uint32_t call, std::uint32_t copy, int y0, int y1) {
        int b0 = 0, b1 = 0;
        if (!range(y0, y1, b0, b1)) return;
        for (int b = b0; b <= b1; ++b) {
            Band& band = bands[static_cast<size_t>(b)];
            // Calls are sorted in one after another, so looking at the last item is enough, and
            // the copies of one item lie side by side from its first.
            if (band.items.empty() || band.items.back().call != call)
                band.items.push_back({call, static_cast<std::uint32_t>(band.copies.size()), 0});
            band.copies.push_back(copy);
            ++band.items.back().count;
        }
    };
    const std::size_t drawn = layer_ ? layerFrom_ : calls_.size();
    for (std::uint32_t i = 0; i < drawn; ++i) {
        const Call& call = calls_[i];
        // Pushed even for a call that is then skipped, because DrawBand finds an image by its
        // call's index.
        images_.push_back(ImageOf(call));
        if (call.clip.Empty()) continue;
        int y0 = 0, y1 = 0, b0 = 0, b1 = 0;
        switch (call.kind) {
            case Kind::Fill: y0 = call.clip.y0, y1 = call.clip.y1; break;
            case Kind::Quad:
            case Kind::Triangle:
                RowsOf(corners_.data() + call.first, static_cast<int>(call.count), call.clip, y0, y1);
                break;
            case Kind::Quads:
                for (std::uint32_t k = 0; k < call.count; ++k) {
                    const RasterQuad& quad = quads_[call.first + k];
                    if (quad.tint.a == 0) continue;
                    RowsOf(quad.corners, 4, call.clip, y0, y1);
                    // The place in quads_ itself is stored, with call.first already added, so
                    // DrawBand uses it as it is.
                    intoBands(i, call.first + k, y0, y1);
                }
                continue;
            case Kind::Copies:
                for (std::uint32_t k = 0; k < call.count; ++k) {
                    if (copies_[call.first + k].tint.a == 0) continue;
                    RowsOfCopy(call, k, y0, y1);
                    intoBands(i, call.first + k, y0, y1);
                }
                continue;
        }
        if (!range(y0, y1, b0, b1)) continue;
        for (int b = b0; b <= b1; ++b) bands[static_cast<size_t>(b)].items.push_back({i, 0, 0});
    }
}

// Draws one sorted band. The frame is only read, while the gathering buffers belong to the band,
// so threads can work side by side as long as each has its own band and rasteriser. SortIntoBands
// must have run for this frame, after its layer was set.
void SoftwareFrame::DrawBand(SoftwareRaster& raster, Band& band, int y0, int y1, std::uint32_t alphaMask) const {
    raster.SetRows(y0, y1);
    for (const Band::Item& item : band.items) {
        const Call& call = calls_[item.call];
        const RasterImage& image = images_[item.call];
        if (call.kind == Kind::Copies) {
            band.gatheredCopies.resize(item.count);
            for (std::uint32_t k = 0; k < item.count; ++k) band.gatheredCopies[k] = copies_[band.copies[item.first + k]];
            raster.Copies(image, shared_[call.shared], band.gatheredCopies, call.blend, call.clip);
            continue;
        }
        if (call.kind != Kind::Quads) {
            if (layer_) DrawUnder(raster, call, image, y0, y1, alphaMask);
            else DrawCall(raster, call, image, y0, y1, alphaMask);
            continue;
        }
        band.gathered.resize(item.count);
        // The rasteriser takes copies that lie together in memory, and a band may need just some
        // of a call's, so they are gathered first, still in order.
        for (std::uint32_t k = 0; k < item.count; ++k) band.gathered[k] = quads_[band.copies[item.first + k]];
        raster.Quads(image, band.gathered, call.blend, call.clip);
    }
    if (layer_) DrawLayer(raster, y0, y1);
}

// ---- the crew ----

// A few worker threads that run one job beside the calling thread, round after round; stopped
// and joined when it goes.
class FramePainter::Crew {
public:
    Crew() = default;
    // Destroying a jthread asks it to stop and joins it, so no worker outlives the members it
    // uses.
    ~Crew() { threads_.clear(); }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // Runs job(1) .. job(helpers) on workers and job(0) on the calling thread; returns once all
    // have returned.
    void Run(int helpers, const std::function<void(int)>& job) {
        helpers = std::max(helpers, 0);
        {
            const std::lock_guard lock(mutex_);
            try {
                while (static_cast<int>(threads_.size()) < helpers) {
                    // Workers count from 1, as 0 is the calling thread. They stay for later
                    // rounds, so threads are only started when a round wants more than there are.
                    const int index = static_cast<int>(threads_.size()) + 1;
                    threads_.emplace_back([this, index](const std::stop_token& stop) { Work(stop, index); });
                }
            } catch (const std::system_error&) {
                helpers = static_cast<int>(threads_.size());  // the threads there are do the work
            }
            // The caller's function is kept by pointer, which holds because Run does not return
            // until busy_ is 0.
            job_ = &job;
            helpers_ = helpers;
            busy_ = helpers;
            // A changed round is what wakes a worker. One just started has seen 0, and by the time
            // it gets the mutex round_ is at least 1, so it joins the round it was made for.
            ++round_;
        }
        wake_.notify_all();
        job(0);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    void Work(const std::stop_token& stop, int index) {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            // Returns false once a stop is asked for and there is no round to join. Workers beyond
            // helpers_ sleep through a round; as they test for a different number and not the next
            // one, missing several does not matter.
            if (!wake_.wait(lock, stop, [&] { return round_ != seen && index <= helpers_; })) return;
            seen = round_;
            // Read under the lock, then run without it, so that the workers and the calling thread
            // work at the same time.
            const std::function<void(int)>& job = *job_;
            lock.unlock();
            job(index);
            lock.lock();
            // Only Run waits on done_, so waking one is enough.
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;
    int helpers_ = 0;  // of this round
    int busy_ = 0;     // helpers of this round still running
    std::vector<std::jthread> threads_;  // last: they stop before the rest goes
};

// ---- the painter ----

FramePainter::FramePainter() = default;
FramePainter::~FramePainter() = default;

int FramePainter::DefaultThreads() {
    constexpr int kMost = 4;
    int processors = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the processors this process may run on: on a machine with 16 but bound to 2, the
    // answer is 2; unbound, it is kMost. hardware_concurrency may give 0 when it does not know,
    // which the clamp turns into 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) processors = std::min(processors, CPU_COUNT(&set));
#endif
    return std::clamp(processors, 1, kMost);
}

void FramePainter::PaintBands(SoftwareFrame& frame, const RasterTarget& target, std::uint32_t alphaMask,
                              int threads) {
    frame.SortIntoBands(bandRows_, height_, bands_);
    const auto start = std::chrono::steady_clock::now();
    const int bands = static_cast<int>(bands_.size());
    threads = std::min(threads, bands);
    // Grown before the crew starts, since the jobs hold references into the vector while they run.
    if (static_cast<int>(helperRasters_.size()) < threads - 1) helperRasters_.resize(static_cast<size_t>(threads - 1));
    for (SoftwareRaster& helper : helperRasters_) helper.SetTarget(target);
    if (!crew_) crew_ = std::make_unique<Crew>();
    // Bands are taken in turn as threads come free: the busy ones (explosions crowd the upper
    // half) do not hold the others up.
    std::atomic<int> next{0};
    const std::function<void(int)> job = [&](int k) {
        SoftwareRaster& raster = k == 0 ? raster_ : helperRasters_[static_cast<size_t>(k - 1)];
        // Each band number is handed out once, so no two threads draw the same rows. Relaxed order
        // is enough: the crew's mutex makes what was prepared before Run visible to the workers,
        // and their pixels visible to the caller after it.
        for (int b; (b = next.fetch_add(1, std::memory_order_relaxed)) < bands;) {
            const int y0 = b * bandRows_;
            frame.DrawBand(raster, bands_[static_cast<size_t>(b)], y0, std::min(y0 + bandRows_, height_), alphaMask);
        }
        // Takes away the last band's limit, so the rasteriser is ready for the whole target again.
        raster.SetRows(0, height_);
    };
    crew_->Run(threads - 1, job);
    drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SDL_Surface* FramePainter::TargetOf(const RenderDevice& device) {
    SDL_Surface* surface = device.SoftwareSurface();
    // Only surfaces with red, green and blue in the places the fill colour is packed for are
    // accepted. The alpha byte may be unused, and its mask is passed along when drawing.
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0x00FF0000u ||
        surface->format->Gmask != 0x0000FF00u || surface->format->Bmask != 0x000000FFu)
        return nullptr;
    return surface;
}

// Hands out the frame to record next, emptied; the other of the two still holds the one shown
// last. After a successful Paint the roles change, so the reference should be asked for anew for
// each frame.
SoftwareFrame& FramePainter::Next() {
    SoftwareFrame& frame = frames_[next_];
    frame.Clear();
    return frame;
}

namespace {

// The surface's pixels for the rasteriser, locked while it lives.
class TargetLock {
public:
    explicit TargetLock(SDL_Surface* surface) : surface_(surface) {
        // What SDL still has queued lands first: the caller flushes.
        locked_ = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        // A surface that needs no locking is ready without it, and is then not unlocked either.
        ok_ = !SDL_MUSTLOCK(surface) || locked_;
    }
    ~TargetLock() {
        if (locked_) SDL_UnlockSurface(surface_);
    }
    TargetLock(const TargetLock&) = delete;
    TargetLock& operator=(const TargetLock&) = delete;
    bool Ok() const { return ok_; }
    RasterTarget Target() const {
        // SDL gives the pitch in bytes and the rasteriser counts 4-byte pixels.
        return {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
    }

private:
    SDL_Surface* surface_;
    bool locked_ = false, ok_ = false;
};

}  // namespace

bool FramePainter::PaintWhole(RenderDevice& device, SoftwareFrame& frame, SoftwareRaster& raster) {
    SDL_Surface* surface = TargetOf(device);
    if (!surface) return false;
    // Drawing still queued in SDL would otherwise land later, on top of the pixels written here.
    SDL_RenderFlush(device.Handle());
    const TargetLock lock(surface);
    if (!lock.Ok()) return false;
    raster.SetTarget(lock.Target());
    raster.ResetCount();
    frame.ComposeBackdrops(surface->w, surface->h, surface->format->Amask);
    frame.Draw(raster, 0, surface->h, surface->format->Amask);
    // Raises the device's count, so a painter that remembers this target sees that its picture was
    // drawn over and paints the whole next time.
    device.MarkChanged();
    return true;
}

void FramePainter::Mark(int y0, int y1) {
    y0 = std::max(y0, 0), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        // A row already marked is not counted again, so marked_ is the number of rows set and can
        // be compared with the height.
        if (rows_[static_cast<size_t>(y)]) continue;
        rows_[static_cast<size_t>(y)] = 1;
        ++marked_;
    }
}

void FramePainter::MarkRows(const SoftwareFrame& frame, const SoftwareFrame::Call& call) {
    int y0 = 0, y1 = 0;
    switch (call.kind) {
        case SoftwareFrame::Kind::Fill: Mark(0, height_); return;
        case SoftwareFrame::Kind::Quad:
        case SoftwareFrame::Kind::Triangle:
            SoftwareFrame::RowsOf(frame.corners_.data() + call.first, static_cast<int>(call.count), call.clip, y0, y1);
            Mark(y0, y1);
            return;
        case SoftwareFrame::Kind::Quads:
            // Rows are marked copy by copy and not over the call's whole range, so the space
            // between distant copies stays unmarked.
            for (std::uint32_t k = 0; k < call.count; ++k) {
                SoftwareFrame::RowsOf(frame.quads_[call.first + k].corners, 4, call.clip, y0, y1);
                Mark(y0, y1);
            }
            return;
        case SoftwareFrame::Kind::Copies:
            for (std::uint32_t k = 0; k < call.count; ++k) {
                frame.RowsOfCopy(call, k, y0, y1);
                Mark(y0, y1);
            }
            return;
    }
}

// Marks the rows where two frames differ. True means that drawing the marked rows is enough, and
// none marked means there is nothing to draw; false means the whole frame should be drawn.
bool FramePainter::FindChangedRows(const SoftwareFrame& before, SoftwareFrame& now) {
    rows_.assign(static_cast<size_t>(height_), 0);
    marked_ = 0;
    const auto &a = before.calls_, &b = now.calls_;
    const size_t na = a.size(), nb = b.size(), least = std::min(na, nb);
    // Equal calls are matched from both ends. From A B C D to A B X C D gives head 2 and tail 2,
    // leaving only X. The limit least - head keeps one call from being counted at both ends: for A
    // A and A, head is 1 and tail stays 0.
    size_t head = 0, tail = 0;
    while (head < least && before.Same(a[head], now, b[head])) ++head;
    while (tail < least - head && before.Same(a[na - 1 - tail], now, b[nb - 1 - tail])) ++tail;
    // Frames that change nearly everywhere (battles) stop here early: they are drawn whole.
    auto nearlyAll = [&] { return marked_ * 4 > height_ * 3; };
    if (na == nb) {
        for (size_t i = head; i < na - tail; ++i) {
            if (before.Same(a[i], now, b[i])) continue;
            // The old call's rows count as much as the new one's: what it drew has to go even
            // where nothing takes its place.
            MarkRows(before, a[i]);
            MarkRows(now, b[i]);
            if (nearlyAll()) return false;
        }
    } else {
        // With different numbers of calls the middle parts cannot be paired, so both are marked in
        // full.
        for (size_t i = head; i < na - tail && !nearlyAll(); ++i) MarkRows(before, a[i]);
        for (size_t i = head; i < nb - tail && !nearlyAll(); ++i) MarkRows(now, b[i]);
    }
    if (marked_ == 0) return true;
    if (nearlyAll()) return false;
    // Each run of rows goes through the whole list of calls, and known rows let Draw pass over
    // those that do not reach it.
    now.FindRows();
    // The short gaps between runs of rows are drawn too.
    int runs = 0;
    for (int y = 0; y < height_;) {
        if (!rows_[static_cast<size_t>(y)]) {
            ++y;
            continue;
        }
        ++runs;
        int end = y;
        while (end < height_ && rows_[static_cast<size_t>(end)]) ++end;
        int next = end;
        while (next < height_ && !rows_[static_cast<size_t>(next)]) ++next;
        // Filling the gap makes one run with the next, which will count itself, so this one is
        // taken back: rows 10 to 20 and 23 to 30 become a single run from 10 to 30.
        if (next < height_ && next - end <= kShortGap) Mark(end, next), --runs;
        y = next;
    }
    // Asked again because the filled gaps were added to marked_.
    return !nearlyAll() && runs <= kMostRuns;
}

// Draws a page that stays the same over the game just once, into layer_, and has the frame use
// that in place of its calls. The first frame with a page only makes room for the layer, the
// second finds the page unchanged and draws it, and later ones use it again until a call in it
// changes. The game beneath may change freely.
void FramePainter::KeepStillPage(SoftwareFrame& now, const SoftwareFrame& before, std::uint32_t alphaMask,
                                 bool targetKept) {
    layerCalls_ = 0;
    const std::size_t veil = stillPages_ ? now.VeilAt(width_, height_) : now.calls_.size();
    const std::size_t tail = now.calls_.size() - veil;
    const bool fills = std::any_of(now.calls_.begin() + static_cast<std::ptrdiff_t>(veil), now.calls_.end(),
                                   [](const SoftwareFrame::Call& c) { return c.kind == SoftwareFrame::Kind::Fill; });
    // The same page as the frame before's: as many calls from its veil, each the same.
    bool still = tail > 0 && !fills && veilBefore_ > 0 && before.calls_.size() == veilBefore_ + tail &&
                 layer_.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_);
    for (std::size_t k = 0; still && k < tail; ++k)
        still = before.Same(before.calls_[veilBefore_ + k], now, now.calls_[veil + k]);
    // Set only after the comparison above, which needs the place of the veil in the frame before.
    veilBefore_ = tail > 0 && !fills ? veil : 0;
    if (!still) {
        layerKept_ = false;
        layerOnTarget_ = false;
        // Room for the layer while a page shows, none once it has gone.
        if (veilBefore_ > 0) layer_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        else if (!layer_.empty())
            std::vector<std::uint32_t>().swap(layer_), layerStretches_ = {};
        return;
    }
    // Noted before the flag is raised below: a layer drawn just now cannot be on the target yet.
    const bool made = !layerKept_;
    if (!layerKept_) {
        // The page over clear pixels, once.
        std::fill(layer_.begin(), layer_.end(), 0u);
        SoftwareRaster raster;
        raster.SetTarget({layer_.data(), width_, width_, height_});
        for (std::size_t i = veil; i < now.calls_.size(); ++i) {
            const SoftwareFrame::Call& call = now.calls_[i];
            if (!call.clip.Empty()) now.DrawCall(raster, call, now.ImageOf(call), 0, height_, alphaMask);
        }
        layerKept_ = true;
        layerHole_ = SoftwareFrame::HoleOf(layer_.data(), width_, height_);
        // Points into layer_, so it holds only while that is not resized; the branch that resizes
        // or frees it lowers layerKept_ first.
        layerImage_ = {layer_.data(), width_, height_, false, nullptr, nullptr};
        layerStretches_ = RasterStretches::Of(layer_.data(), width_, height_);
    }
    // The panel the frame before put on the target is there still, but where the game's calls
    // drawn whole across its edge reach in (the rows they reach in each band are written again).
    RasterClip shown[2 * SoftwareFrame::kHoleBands];
    std::size_t parts = 0;
    if (targetKept && layerOnTarget_ && !made) {
        RasterClip written[SoftwareFrame::kHoleBands];
        now.WrittenUnder(veil, layerHole_, written);
        for (std::size_t k = 0; k < layerHole_.count; ++k) {
            const RasterClip& o = layerHole_.bands[k];
            const RasterClip& w = written[k];
            if (w.Empty()) {
                shown[parts++] = o;
                continue;
            }
            // A band on rows 100 to 400 with rows 150 to 200 written keeps 100 to 150 and 200 to
            // 400. The written rows are given up across the band's whole width.
            if (w.y0 > o.y0) shown[parts++] = {o.x0, o.y0, o.x1, w.y0};
            if (w.y1 < o.y1) shown[parts++] = {o.x0, w.y1, o.x1, o.y1};
        }
    }
    now.DrawAsLayer(veil, layerImage_, layerStretches_, layerHole_, {shown, parts});
    layerCalls_ = tail;
}

bool FramePainter::Paint(RenderDevice& device) {
    pixels_ = 0;
    rowsDrawn_ = -1;
    runs_.clear();
    drawSeconds_ = 0.0;
    SoftwareFrame& now = frames_[next_];
    SoftwareFrame& before = frames_[1 - next_];
    SDL_Surface* surface = TargetOf(device);
    if (!surface) {
        // Without a usable surface the recorded frame is dropped and what was known of the target
        // forgotten, so the next paint that succeeds draws everything.
        now.Clear();
        shown_ = false;
        veilBefore_ = layerCalls_ = 0;
        layerOnTarget_ = false;
        return false;
    }
    // Stamped now, because a texture's pixels may change after the call was recorded. Same
    // compares these numbers here and again in the next paint.
    for (SoftwareFrame::Call& call : now.calls_) call.version = call.texture ? call.texture->Version() : 0;
    SDL_RenderFlush(device.Handle());
    {
        const TargetLock lock(surface);
        if (!lock.Ok()) {
            now.Clear();
            shown_ = false;
            veilBefore_ = layerCalls_ = 0;
            layerOnTarget_ = false;
            return false;
        }
        const RasterTarget target = lock.Target();
        const std::uint32_t alphaMask = surface->format->Amask;
        // True only if the target still holds what this painter left there: the same device,
        // memory and shape, and no drawing counted since. It must be worked out before the members
        // below take their new values.
        const bool sameTarget = shown_ && device_ == &device && targetPixels_ == target.pixels &&
                                width_ == target.width && height_ == target.height && pitch_ == target.pitch &&
                                alphaMask_ == alphaMask && changeCount_ == device.ChangeCount();
        width_ = target.width, height_ = target.height, pitch_ = target.pitch;
        raster_.SetTarget(target);
        raster_.ResetCount();
        for (SoftwareRaster& helper : helperRasters_) helper.ResetCount();
        // Must come first, as both the layer and the test of the first call go through ImageOf and
        // have to see the composed pixels.
        now.ComposeBackdrops(width_, height_, alphaMask);
        // A layer taken up or let go changes the rounding of every pixel under it: drawn whole.
        const bool layered = layerCalls_ > 0;
        KeepStillPage(now, before, alphaMask, sameTarget && device.KeepsPixels());
        if (changesOnly_ && sameTarget && layered == (layerCalls_ > 0) && device.KeepsPixels() &&
            now.StartsWhole(width_, height_) && FindChangedRows(before, now)) {
            // Stays -1 when the frame is drawn whole, so 0 means that nothing had changed.
            rowsDrawn_ = marked_;
            const auto start = std::chrono::steady_clock::now();
            for (int y = 0; y < height_;) {
                if (!rows_[static_cast<size_t>(y)]) {
                    ++y;
                    continue;
                }
                int end = y;
                while (end < height_ && rows_[static_cast<size_t>(end)]) ++end;
                now.Draw(raster_, y, end, alphaMask);
                runs_.push_back({y, end});
                y = end;
            }
            drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else if (const int threads = Threads(); threads > 1 && height_ > bandRows_) {
            PaintBands(now, target, alphaMask, threads);
        } else {
            const auto start = std::chrono::steady_clock::now();
            now.Draw(raster_, 0, height_, alphaMask);
            drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        targetPixels_ = target.pixels;
        alphaMask_ = alphaMask;
    }
    // Every row of the panel ends with the layer's pixels, drawn now or left from the frame before.
    layerOnTarget_ = layerCalls_ > 0;
    pixels_ = raster_.PixelsDrawn();
    for (const SoftwareRaster& helper : helperRasters_) pixels_ += helper.PixelsDrawn();
    device.MarkChanged();
    // Read after the painter's own mark, so a later difference means that something else drew on
    // the target.
    changeCount_ = device.ChangeCount();
    device_ = &device;
    shown_ = true;
    // What the target showed before is no longer needed (nor its textures).
    before.Clear();
    // The frame just drawn becomes the one to compare with, and the emptied one is recorded next.
    next_ = 1 - next_;
    return true;
}

}  // namespace engine
