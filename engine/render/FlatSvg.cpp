/*
 * Turns a small flat subset of SVG into straight-alpha pixels, or returns nothing when the text
 * steps outside that subset. Read walks the tags once into a Document of gradients and shapes and
 * gives up at the first thing it has no rule for. Rasterise then paints the shapes in document
 * order: Coverage sums their edges into a cover per pixel, Paint supplies the colour, and the
 * blend functions lay it over one premultiplied image, whose alpha is divided out at the end.
 * Names, ids and paints stay views into the text, so it must outlive the Document.
 */
#include "engine/render/FlatSvg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Both views point into the SVG text. Character entities are left undecoded, so a value is
// compared and parsed exactly as written.
struct Attr {
    std::string_view name;
    std::string_view value;
};

struct Tag {
    std::string_view name;
    std::vector<Attr> attrs;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name ... />
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the tag starting at text[at] == '<'; false when it is not one we read.
bool ReadTag(std::string_view text, std::size_t& at, Tag& tag) {
    // The first '>' ends the tag even inside a quoted value. Such a value then has no closing
    // quote within the body, so the read fails further down instead of yielding half a value.
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(at + 1, end - at - 1);
    // The position moves on before the tag is checked, so after a false return it no longer points
    // at the '<'. Read gives up at that point and doesn't look back.
    at = end + 1;
    tag = Tag{};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    if (!body.empty() && body.back() == '/') {
        tag.selfClosing = true;
        body.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < body.size() && !IsSpace(body[i])) ++i;
    tag.name = body.substr(0, i);
    // Catches "<>" and a space right after the '<'.
    if (tag.name.empty()) return false;
    for (;;) {
        while (i < body.size() && IsSpace(body[i])) ++i;
        if (i >= body.size()) return true;
        const std::size_t nameStart = i;
        while (i < body.size() && body[i] != '=' && !IsSpace(body[i])) ++i;
        const std::string_view name = body.substr(nameStart, i - nameStart);
        while (i < body.size() && IsSpace(body[i])) ++i;
        // An attribute needs an '=' and at least one character after it; a bare name refuses the
        // tag.
        if (i + 1 >= body.size() || body[i] != '=') return false;
        ++i;
        while (i < body.size() && IsSpace(body[i])) ++i;
        if (i >= body.size() || (body[i] != '"' && body[i] != '\'')) return false;
        const char quote = body[i];
        const std::size_t close = body.find(quote, i + 1);
        if (close == std::string_view::npos) return false;
        // A repeated attribute is kept twice. The readers below go through the list in order, so
        // for a plain setting such as fill the last one wins.
        tag.attrs.push_back({name, body.substr(i + 1, close - i - 1)});
        i = close + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A plain number or one in px; with `percent`, "50%" reads as 0.5.
std::optional<float> Number(std::string_view s, bool* percent = nullptr) {
    // Whitespace has to go first, because from_chars doesn't skip it. It takes no leading plus
    // sign either, so "+5" is refused.
    s = Trim(s);
    float v = 0.0f;
    const auto [rest, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan"; refusing them here keeps them out of the geometry.
    if (ec != std::errc{} || !std::isfinite(v)) return std::nullopt;
    // What follows the number must be the unit exactly: "12px" passes, "12 px" leaves " px" and
    // fails.
    const std::string_view unit(rest, static_cast<std::size_t>(s.data() + s.size() - rest));
    if (percent != nullptr) *percent = false;
    if (unit.empty() || unit == "px") return v;
    // A percentage counts only when the caller passed a pointer to learn of it, so widths, radii
    // and opacities given in percent are refused.
    if (unit == "%" && percent != nullptr) {
        *percent = true;
        return v / 100.0f;
    }
    return std::nullopt;
}

// A colour as bytes, packed red | green << 8 | blue << 16 | alpha << 24.
using Rgba = std::uint32_t;
constexpr Rgba kOpaque = 0xFF000000u;

// Replaces the alpha instead of scaling it, rounding down: 0.5 gives 127.
Rgba WithAlpha(Rgba c, float alpha) {
    return (c & 0x00FFFFFFu) | (static_cast<Rgba>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << 24);
}
// Scales the alpha by an opacity in 1/256 steps.
Rgba ApplyOpacity(Rgba c, float opacity) {
    // Full opacity becomes 256, not 255, so that (255 * 256) >> 8 gives 255 back and an opaque
    // colour stays opaque. At 0.5 the result is (255 * 128) >> 8 = 127.
    const int iu = static_cast<int>(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    const int a = ((static_cast<int>(c >> 24) & 0xFF) * iu) >> 8;
    return (c & 0x00FFFFFFu) | (static_cast<Rgba>(a) << 24);
}
// Blends the four bytes separately, alpha included, on straight colours. The weights add up to
// 256, so two equal ends give the same colour at any u; from 0 to 255 at u = 0.5 a byte comes out
// as 127.
Rgba Lerp(Rgba c0, Rgba c1, float u) {
    const int iu = static_cast<int>(std::clamp(u, 0.0f, 1.0f) * 256.0f);
    Rgba out = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const int a = static_cast<int>(c0 >> shift) & 0xFF, b = static_cast<int>(c1 >> shift) & 0xFF;
        out |= static_cast<Rgba>((a * (256 - iu) + b * iu) >> 8) << shift;
    }
    return out;
}
// Divides by 255, rounding down, without a division. It holds for products of two bytes: 254 gives
// 0, 255 gives 1 and 255 * 255 = 65025 gives 255.
int Div255(int x) { return ((x + 1) * 257) >> 16; }

// A running sum of signed area as a pixel's cover, 0..255.
int CoverOf(float sum) { return static_cast<int>(std::min(1.0f, std::abs(sum)) * 255.0f + 0.5f); }

// A straight colour at a share of cover (0..255), premultiplied.
std::uint32_t Covered(std::uint32_t c, int cover) {
    // Cover and alpha merge first and the result scales the colour, so no channel ends up above
    // the alpha; BlendOver relies on that. Red 200 at alpha 255 and cover 128 gives alpha 128 and
    // red 200 * 128 / 255 = 100.
    const int a = Div255(cover * static_cast<int>(c >> 24));
    return static_cast<std::uint32_t>(Div255(static_cast<int>(c & 0xFF) * a)) |
           static_cast<std::uint32_t>(Div255(static_cast<int>((c >> 8) & 0xFF) * a)) << 8 |
           static_cast<std::uint32_t>(Div255(static_cast<int>((c >> 16) & 0xFF) * a)) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

// A premultiplied colour over the pixel's premultiplied bytes R G B A.
void BlendOver(std::uint8_t* out, std::uint32_t p) {
    // No sum can pass 255: a premultiplied channel is at most its alpha, and the kept part is at
    // most 255 minus that alpha. White at alpha 128 over opaque white gives 128 + 127 = 255.
    const int keep = 255 - static_cast<int>(p >> 24);
    out[0] = static_cast<std::uint8_t>(static_cast<int>(p & 0xFF) + Div255(keep * out[0]));
    out[1] = static_cast<std::uint8_t>(static_cast<int>((p >> 8) & 0xFF) + Div255(keep * out[1]));
    out[2] = static_cast<std::uint8_t>(static_cast<int>((p >> 16) & 0xFF) + Div255(keep * out[2]));
    out[3] = static_cast<std::uint8_t>(static_cast<int>(p >> 24) + Div255(keep * out[3]));
}

#if defined(__SSE2__)
// Two pixels' bytes (widened to 16 bits) under two premultiplied colours: the same sums as
// BlendOver, Div255 being (x + 1) * 257 >> 16, which a high multiply gives exactly.
inline __m128i BlendTwo(__m128i dst, __m128i src) {
    // Copies each pixel's alpha, its fourth 16-bit lane, over all four of its lanes, so one
    // multiply scales the whole pixel.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The largest value here is 255 * 255 + 1 = 65026, which fits 16 bits only when read as
    // unsigned. That is why the next step needs the unsigned high multiply.
    const __m128i scaled = _mm_add_epi16(_mm_mullo_epi16(dst, keep), _mm_set1_epi16(1));
    return _mm_add_epi16(src, _mm_mulhi_epu16(scaled, _mm_set1_epi16(257)));
}

// Four pixels under four colours.
inline void BlendFour(std::uint8_t* out, __m128i src) {
    // Interleaving with zero widens bytes to 16 bits, two pixels to a half. Red sits in the lowest
    // byte of a packed colour, which is also the first byte in memory on these processors, so
    // colours and image bytes line up without a shuffle.
    const __m128i zero = _mm_setzero_si128();
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i lo = BlendTwo(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(src, zero));
    const __m128i hi = BlendTwo(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(src, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}
#endif

// The first cell from `x` on (before `end`) an edge crossed, else `end`.
int ZeroRunEnd(const float* row, int x, int end) {
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps();
    for (; x + 4 <= end; x += 4) {
        // One bit per cell, the lowest for the leftmost, so counting trailing zeros gives the
        // first cell that isn't zero. The loop stops while four cells still fit before `end` and
        // leaves the rest to the plain loop below.
        const int touched = _mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(row + x), zero));
        if (touched != 0) return x + __builtin_ctz(static_cast<unsigned>(touched));
    }
#endif
    while (x < end && row[x] == 0.0f) ++x;
    return x;
}

// One premultiplied colour over n pixels.
void BlendRun(std::uint8_t* out, std::uint32_t p, int n) {
    // Both loops share k: with n = 10 the wide one does two groups of four and the plain one the
    // last two pixels. They must give the same bytes, or seams would show where one hands over to
    // the other.
    int k = 0;
#if defined(__SSE2__)
    const __m128i src = _mm_set1_epi32(static_cast<int>(p));
    for (; k + 4 <= n; k += 4) BlendFour(out + static_cast<std::size_t>(k) * 4u, src);
#endif
    for (; k < n; ++k) BlendOver(out + static_cast<std::size_t>(k) * 4u, p);
}

// Each pixel under the colour of its ramp step.
void BlendSteps(std::uint8_t* out, const std::uint32_t* colours, const std::uint8_t* steps, int n) {
    // The colours must be premultiplied already and hold 256 entries, since a step can be any byte
    // value.
    int k = 0;
#if defined(__SSE2__)
    for (; k + 4 <= n; k += 4) {
        const __m128i src = _mm_setr_epi32(static_cast<int>(colours[steps[k]]), static_cast<int>(colours[steps[k + 1]]),
                                           static_cast<int>(colours[steps[k + 2]]), static_cast<int>(colours[steps[k + 3]]));
        BlendFour(out + static_cast<std::size_t>(k) * 4u, src);
    }
#endif
    for (; k < n; ++k) BlendOver(out + static_cast<std::size_t>(k) * 4u, colours[steps[k]]);
}

// The value of one hex digit, or -1 for any other character, which Colour takes as a refusal.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "black", "white", #rgb and #rrggbb. Any other form gives nothing, and the callers then
// drop the whole picture instead of guessing a colour.
std::optional<Rgba> Colour(std::string_view s) {
    s = Trim(s);
    if (s == "black") return kOpaque;
    if (s == "white") return 0xFFFFFFFFu;
    if (s.size() != 4 && s.size() != 7) return std::nullopt;
    if (s.front() != '#') return std::nullopt;
    int v[6] = {};
    // A length of 4 fills three digits and a length of 7 fills six, so v is never overrun.
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((v[i - 1] = Hex(s[i])) < 0) return std::nullopt;
    auto channel = [&](int hi, int lo) { return static_cast<Rgba>(hi * 16 + lo); };
    // The short form doubles each digit: f becomes 15 * 16 + 15 = 255 and 8 becomes 136.
    if (s.size() == 4) return kOpaque | channel(v[0], v[0]) | channel(v[1], v[1]) << 8 | channel(v[2], v[2]) << 16;
    return kOpaque | channel(v[0], v[1]) | channel(v[2], v[3]) << 8 | channel(v[4], v[5]) << 16;
}

// Coordinates are either user units or shares of the painted shape's box, as userSpace tells.
// Rasterise turns the shares into user units on a copy, so one gradient can serve several shapes.
struct Gradient {
    bool radial = false;
    bool userSpace = false;
    // linear: x1 y1 x2 y2; radial: cx cy r
    float x1 = 0.0f, y1 = 0.0f, x2 = 1.0f, y2 = 0.0f;
    float cx = 0.5f, cy = 0.5f, r = 0.5f;
    // Offset and straight colour, with stop-opacity already in the alpha. Read keeps the offsets
    // from going down, and Ramp needs that order.
    std::vector<std::pair<float, Rgba>> stops;

    // 256 steps from offset 0 to 1, with the shape's opacity in their alpha.
    void Ramp(float opacity, std::array<Rgba, 256>& ramp) const {
        if (stops.empty()) {  // no stops: paints nothing
            ramp.fill(0);
            return;
        }
        if (stops.size() == 1) {
            ramp.fill(ApplyOpacity(stops.front().second, opacity));
            return;
        }
        // Steps below the first stop take its colour: a first offset of 0.5 fills steps 0 to 126.
        Rgba ca = ApplyOpacity(stops.front().second, opacity), cb = ca;
        const float ua = std::clamp(stops.front().first, 0.0f, 1.0f);
        const int ia = static_cast<int>(ua * 255.0f);
        for (int i = 0; i < ia; ++i) ramp[static_cast<std::size_t>(i)] = ca;
        int ib = ia;
        for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
            ca = ApplyOpacity(stops[k].second, opacity);
            cb = ApplyOpacity(stops[k + 1].second, opacity);
            // Each pair of neighbouring stops fills the steps from its own offset up to, but not
            // including, the next one. Stops at 0, 0.5 and 1 fill 0 to 126 and then 127 to 254.
            const int i0 = static_cast<int>(std::clamp(stops[k].first, 0.0f, 1.0f) * 255.0f);
            ib = static_cast<int>(std::clamp(stops[k + 1].first, 0.0f, 1.0f) * 255.0f);
            const int count = ib - i0;
            // Two stops at the same offset make a hard edge: there is nothing to blend and 1 /
            // count would divide by zero. cb is set before this check, so the closing fill still
            // gets the right colour when the last pair is skipped.
            if (count <= 0) continue;
            float u = 0.0f;
            const float du = 1.0f / static_cast<float>(count);
            for (int j = 0; j < count; ++j) {
                ramp[static_cast<std::size_t>(i0 + j)] = Lerp(ca, cb, u);
                u += du;
            }
        }
        // From the last stop on, its colour holds. This also writes step 255 when the last offset
        // is 1, because the loop above ends at 254.
        for (int i = ib; i < 256; ++i) ramp[static_cast<std::size_t>(i)] = cb;
    }
};

struct Point {
    float x = 0.0f, y = 0.0f;
};

// The box around contours' points; empty (min above max) when there are none.
struct Bounds {
    // Starts inside out, so the first point compared sets all four sides.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};

Bounds BoundsOf(const std::vector<std::vector<Point>>& contours) {
    Bounds b;
    for (const auto& c : contours)
        for (const Point& p : c) {
            b.minX = std::min(b.minX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxX = std::max(b.maxX, p.x);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

struct Shape {
    std::vector<std::vector<Point>> contours;  // user units (filled as closed)
    bool closedPath = false;                   // a path with a Z (its outline has joins all round)
    bool round = false;                        // an ellipse, flattened once the scale is known
    float cx = 0.0f, cy = 0.0f, rx = 0.0f, ry = 0.0f;
    // Kept as written and resolved when the shape is painted, since the gradient it names may be
    // defined later in the text.
    std::string_view fill = "black";
    float opacity = 1.0f;
    float fillOpacity = 1.0f;  // of a plain colour (a gradient refuses it)
    bool hasFillOpacity = false;
    std::string_view stroke;  // empty: none (a plain colour only)
    // In user units like the contours, so it grows with the picture's scale.
    float strokeWidth = 1.0f;
    float strokeOpacity = 1.0f;
};

// Straight-edged path data: M L H V Z, absolute or relative.
bool ReadPath(std::string_view d, std::vector<std::vector<Point>>& contours, bool& closed) {
    // Walks the data with a pen at `at`. A false return means the path holds something unreadable
    // and the caller drops the picture; the contours read so far are then of no use. Quadratic
    // curves are read too, cut into straight pieces.
    std::size_t i = 0;
    // The command stays in force for number groups that follow without a letter: "L 1 2 3 4" draws
    // two lines. Zero means none has been seen yet.
    char command = 0;
    Point at, start;
    auto skip = [&] {
        while (i < d.size() && (IsSpace(d[i]) || d[i] == ',')) ++i;
    };
    auto number = [&](float& out) {
        skip();
        // Reading stops at the first character that can't belong to the number, so "10-5" gives 10
        // and then -5 with no separator needed.
        const auto [rest, ec] = std::from_chars(d.data() + i, d.data() + d.size(), out);
        if (ec != std::errc{} || !std::isfinite(out)) return false;
        i = static_cast<std::size_t>(rest - d.data());
        return true;
    };
    for (;;) {
        skip();
        if (i >= d.size()) return true;
        const char c = d[i];
        // The cast matters: isalpha is undefined for negative values, which a plain char can hold
        // for bytes above 127.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            command = c;
            ++i;
        } else if (command == 0 || command == 'Z' || command == 'z') {
            // Numbers before the first command or after a Z have nothing to draw.
            return false;
        }
        switch (command) {
            case 'M':
            case 'm': {
                Point p;
                if (!number(p.x) || !number(p.y)) return false;
                // The pen starts at 0,0, so a relative move at the start of the path counts as an
                // absolute one.
                if (command == 'm') p = {at.x + p.x, at.y + p.y};
                contours.push_back({p});
                // `start` is where a Z brings the pen back to, so a relative move after it counts
                // from there.
                at = start = p;
                command = command == 'M' ? 'L' : 'l';  // later pairs are lines
                break;
            }
            case 'L':
            case 'l': {
                Point p;
                // An empty contour list means that no move came first, so there is no point to
                // draw from.
                if (!number(p.x) || !number(p.y) || contours.empty()) return false;
                if (command == 'l') p = {at.x + p.x, at.y + p.y};
                contours.back().push_back(p);
                at = p;
                break;
            }
            case 'H':
            case 'h':
            case 'V':
            case 'v': {
                float v = 0.0f;
                if (!number(v) || contours.empty()) return false;
                // Copying the pen keeps the coordinate that the command doesn't name.
                Point p = at;
                if (command == 'H') p.x = v;
                if (command == 'h') p.x += v;
                if (command == 'V') p.y = v;
                if (command == 'v') p.y += v;
                contours.back().push_back(p);
                at = p;
                break;
            }
            case 'Q':
            case 'q': {
                Point c, p;
                if (!number(c.x) || !number(c.y) || !number(p.x) || !number(p.y) || contours.empty()) return false;
                if (command == 'q') {
                    // Both the control point and the end count from the point where the curve
                    // starts, not from each other. The pen therefore has to stay put until all the
                    // pieces are made.
                    c = {at.x + c.x, at.y + c.y};
                    p = {at.x + p.x, at.y + p.y};
                }
                // Our curves are gentle: 32 straight pieces keep within a hair of them.
                constexpr int kPieces = 32;
                // k starts at 1 because the curve's start is already in the contour, and t = 1
                // lands on the end point. From 0,0 by control 1,2 to 2,0, the piece at k = 16 ends
                // at 1,1.
                for (int k = 1; k <= kPieces; ++k) {
                    const float t = static_cast<float>(k) / kPieces, u = 1.0f - t;
                    contours.back().push_back({u * u * at.x + 2.0f * u * t * c.x + t * t * p.x,
                                               u * u * at.y + 2.0f * u * t * c.y + t * t * p.y});
                }
                at = p;
                break;
            }
            case 'Z':
            case 'z':
                // The first point isn't added again, because fillContours joins the last point to
                // the first. The flag is there for ReadShape, which refuses outlines on closed
                // paths.
                at = start;
                closed = true;
                break;
            default:
                return false;  // cubic curves and arcs: the general rasteriser draws them
        }
    }
}

// Accumulated signed area per pixel of one shape's box: each edge adds what it covers to the
// right of it, and a running sum along a row gives the coverage.
class Coverage {
public:
    // Clears the grid for a new box; the memory is kept from shape to shape. The two spare cells
    // in each row take what an edge lying on the right side writes: at x = w, Line adds to cells w
    // and w + 1.
    void Reset(int width, int height) {
        w_ = width;
        h_ = height;
        cells_.assign(static_cast<std::size_t>(w_ + 2) * static_cast<std::size_t>(h_), 0.0f);
    }
    float* Row(int y) { return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w_ + 2); }

    // An edge in box pixels (any place: clipped here).
    void Edge(Point p0, Point p1) {
        // Edges are handled top to bottom, with the original direction kept as a sign. The left
        // and right sides of a shape then cancel in the running sum, and a contour wound the other
        // way cuts a hole.
        float dir = 1.0f;
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1.0f;
        }
        const float top = 0.0f, bottom = static_cast<float>(h_);
        // Horizontal edges cover no height, so they add nothing; leaving here also avoids the
        // division by zero in the slope.
        if (p1.y <= top || p0.y >= bottom || p1.y - p0.y <= 1e-9f) return;
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        // The parts above and below the box touch no shown row and are cut off. The sides need
        // more care, since an edge left of the box still covers the pixels to its right.
        if (p0.y < top) p0 = {p0.x + (top - p0.y) * dxdy, top};
        if (p1.y > bottom) p1 = {p1.x - (p1.y - bottom) * dxdy, bottom};
        // Split where the edge crosses the box's sides: left of the box it covers all of the row
        // (an edge along the left side), right of it nothing shown.
        const float right = static_cast<float>(w_);
        // At most four points: the two ends and a crossing of each side.
        Point pieces[4] = {p0};
        int n = 1;
        for (const float side : {0.0f, right}) {
            // The strict comparison means the ends differ in x whenever a crossing is worked out,
            // so the division there is never by zero.
            const float lo = std::min(p0.x, p1.x), hi = std::max(p0.x, p1.x);
            if (side > lo && side < hi) {
                const float y = p0.y + (side - p0.x) / (p1.x - p0.x) * (p1.y - p0.y);
                pieces[n++] = {side, y};
            }
        }
        pieces[n++] = p1;
        // The left side is tested first, so an edge running right to left finds its crossings in
        // the wrong order. From 12,0 to -2,14 in a box 10 wide they come out at y = 12 and y = 2
        // and have to be swapped.
        if (n == 4 && pieces[2].y < pieces[1].y) std::swap(pieces[1], pieces[2]);  // in order along the edge
        for (int k = 0; k + 1 < n; ++k) {
            Point a = pieces[k], b = pieces[k + 1];
            // After the split a piece lies wholly within the box or beyond one side, so clamping
            // turns an outside piece into a vertical edge on that side with its height unchanged.
            // Clamping the unsplit edge would bend the part that shows.
            a.x = std::clamp(a.x, 0.0f, right);
            b.x = std::clamp(b.x, 0.0f, right);
            Line(a, b, dir);
        }
    }

private:
    // a.y <= b.y, both within the box.
    void Line(Point a, Point b, float dir) {
        // Adds the edge row by row. In each row the cells it touches receive amounts that add up
        // to the signed height crossed there, so the running sum further right is exactly that
        // height.
        if (b.y - a.y <= 1e-9f) return;
        const float dxdy = (b.x - a.x) / (b.y - a.y);
        float x = a.x;
        const int yStart = std::max(0, static_cast<int>(a.y));
        const int yEnd = std::min(h_, static_cast<int>(std::ceil(b.y)));
        for (int y = yStart; y < yEnd; ++y) {
            float* row = Row(y);
            // The share of this row's height that the edge crosses: 1 for a row it passes right
            // through, less at its two ends.
            const float dy = std::min(static_cast<float>(y + 1), b.y) - std::max(static_cast<float>(y), a.y);
            const float xNext = x + dxdy * dy;
            const float d = dy * dir;
            const float x0 = std::min(x, xNext), x1 = std::max(x, xNext);
            const float x0Floor = std::floor(x0);
            const int x0i = static_cast<int>(x0Floor);
            const float x1Ceil = std::ceil(x1);
            const int x1i = static_cast<int>(x1Ceil);
            if (x1i <= x0i + 1) {
                // The edge stays within one column. xmf is its mean distance from the cell's left
                // side; the cell keeps the part right of the edge and the next cell gets the
                // remainder. A vertical edge at 2.25 adds 0.75 to cell 2 and 0.25 to cell 3, so
                // the sum reads 0.75 and then 1.
                const float xmf = 0.5f * (x + xNext) - x0Floor;
                row[x0i] += d - d * xmf;
                row[x0i + 1] += d * xmf;
            } else {
                // The edge crosses several columns, each full one taking s of its height. a0 is
                // the triangle covered in the first cell and am what remains for the cell after
                // the last one. From x = 0 to 2 over a whole row, s is 0.5, both triangles are
                // 0.25, and the cells get 0.25, 0.5 and 0.25: the sum climbs 0.25, 0.75, 1.
                const float s = 1.0f / (x1 - x0);
                const float x0f = x0 - x0Floor;
                const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
                const float x1f = x1 - x1Ceil + 1.0f;
                const float am = 0.5f * s * x1f * x1f;
                row[x0i] += d * a0;
                if (x1i == x0i + 2) {
                    row[x0i + 1] += d * (1.0f - a0 - am);
                } else {
                    // With three or more columns, a1 is the cover at the second cell and every
                    // further full cell adds s. From 0 to 3 the sum climbs 1/6, 1/2, 5/6, 1.
                    const float a1 = s * (1.5f - x0f);
                    row[x0i + 1] += d * (a1 - a0);
                    for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                    // The cover reached just before the last crossed cell. That cell takes what is
                    // still missing up to 1 after am, so the amounts add up to d.
                    const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                    row[x1i - 1] += d * (1.0f - a2 - am);
                }
                row[x1i] += d * am;
            }
            // Carried on from row to row, so neighbouring rows meet at the same x.
            x = xNext;
        }
    }

    int w_ = 0, h_ = 0;
    std::vector<float> cells_;
};

// The result of a successful Read. Shapes are in document order, which is also the painting order.
// The map's keys and the shapes' paints are views into the text.
struct Document {
    float width = 0.0f, height = 0.0f;  // the root's size in px
    float boxWidth = 0.0f, boxHeight = 0.0f;
    std::map<std::string_view, std::unique_ptr<Gradient>> gradients;
    std::vector<Shape> shapes;
};

// Stores one attribute of a gradient; a false return drops the whole picture. The radial and
// userSpace flags must be set beforehand, because they decide which names and which kind of number
// are accepted.
bool ReadGradientAttr(Gradient& g, const Attr& a, std::string_view& id) {
    if (a.name == "id") {
        id = a.value;
        return true;
    }
    if (a.name == "gradientUnits") {
        if (a.value == "userSpaceOnUse") g.userSpace = true;
        else if (a.value != "objectBoundingBox") return false;
        return true;
    }
    float* slot = nullptr;
    if (g.radial) {
        if (a.name == "cx") slot = &g.cx;
        else if (a.name == "cy") slot = &g.cy;
        else if (a.name == "r") slot = &g.r;
    } else {
        if (a.name == "x1") slot = &g.x1;
        else if (a.name == "y1") slot = &g.y1;
        else if (a.name == "x2") slot = &g.x2;
        else if (a.name == "y2") slot = &g.y2;
    }
    if (slot == nullptr) return false;  // a focus, a transform, a spread, a link: not ours
    // The kind of number must match the units. In box units "50%" is accepted and "0.5" refused;
    // in user space "50" is accepted and "50%" refused.
    bool percent = false;
    const auto v = Number(a.value, &percent);
    if (!v) return false;
    *slot = *v;
    // A share of the viewport, or a plain number in a box's units: not ours.
    return percent != g.userSpace;
}

// Percent values of a user-space gradient are refused after all its attributes are read.
bool HasPercent(const Tag& tag) {
    // Looks at each value of the tag, the id included.
    for (const Attr& a : tag.attrs)
        if (a.value.find('%') != std::string_view::npos) return true;
    return false;
}

// Fills the shape from its tag. A false return means some attribute or combination can't be drawn
// here, and the whole picture is dropped with it.
bool ReadShape(const Tag& tag, Shape& shape) {
    float opacity = 1.0f;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    std::string_view d;
    bool hasD = false;
    for (const Attr& a : tag.attrs) {
        if (a.name == "id") continue;
        if (a.name == "fill") {
            shape.fill = Trim(a.value);
            continue;
        }
        if (a.name == "stroke") {
            // "none" becomes the empty view, which the later checks read as no stroke.
            shape.stroke = Trim(a.value) == "none" ? std::string_view() : Trim(a.value);
            continue;
        }
        if (a.name == "stroke-width" || a.name == "stroke-opacity") {
            const auto v = Number(a.value);
            if (!v || *v < 0.0f) return false;
            (a.name == "stroke-width" ? shape.strokeWidth : shape.strokeOpacity) = a.name == "stroke-width" ? *v : std::min(*v, 1.0f);
            continue;
        }
        if (a.name == "fill-rule") {
            // The running sum of signed area works by winding, so even-odd filling can't be drawn
            // here.
            if (Trim(a.value) != "nonzero") return false;
            continue;
        }
        if (a.name == "d" && tag.name == "path") {
            d = a.value;
            hasD = true;
            continue;
        }
        // Any attribute that gets this far must be a plain number, so things like class, style or
        // transform end the read here or in the last branch.
        const auto v = Number(a.value);
        if (!v) return false;
        if (a.name == "opacity") opacity = std::clamp(*v, 0.0f, 1.0f);
        else if (a.name == "fill-opacity") {
            shape.fillOpacity = std::clamp(*v, 0.0f, 1.0f);
            shape.hasFillOpacity = true;
        }
        else if (tag.name == "circle" && a.name == "cx") shape.cx = *v;
        else if (tag.name == "circle" && a.name == "cy") shape.cy = *v;
        else if (tag.name == "circle" && a.name == "r") shape.rx = shape.ry = *v;
        else if (tag.name == "ellipse" && a.name == "cx") shape.cx = *v;
        else if (tag.name == "ellipse" && a.name == "cy") shape.cy = *v;
        else if (tag.name == "ellipse" && a.name == "rx") shape.rx = *v;
        else if (tag.name == "ellipse" && a.name == "ry") shape.ry = *v;
        else if (tag.name == "rect" && a.name == "x") x = *v;
        else if (tag.name == "rect" && a.name == "y") y = *v;
        else if (tag.name == "rect" && a.name == "width") w = *v;
        else if (tag.name == "rect" && a.name == "height") h = *v;
        else if (tag.name == "rect" && (a.name == "rx" || a.name == "ry")) {
            if (*v != 0.0f) return false;  // rounded corners: the general rasteriser
        } else {
            return false;
        }
    }
    shape.opacity = opacity;
    // Outlines of round shapes and of open gentle paths only (no corners to join or cap).
    if (!shape.stroke.empty() && tag.name == "rect") return false;
    if (tag.name == "circle" || tag.name == "ellipse") {
        // The number of edges depends on the output scale, which isn't known yet, so just the
        // centre and radii are kept.
        shape.round = true;
        return shape.rx >= 0.0f && shape.ry >= 0.0f;
    }
    if (tag.name == "rect") {
        if (w < 0.0f || h < 0.0f) return false;
        // Four corners from the top left; the closing edge comes from fillContours.
        shape.contours.push_back({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        return true;
    }
    if (!hasD || !ReadPath(d, shape.contours, shape.closedPath)) return false;
    // The stroke is drawn as an open band with square ends, so a closed path, which needs a join
    // where it meets itself, is refused.
    return shape.stroke.empty() || !shape.closedPath;
}

std::optional<Document> Read(std::string_view text) {
    // One pass over the tags, with flags for what is open. Each tag is allowed in certain places
    // only, and anything else returns nothing.
    Document doc;
    bool inSvg = false, inDefs = false, done = false;
    Gradient* gradient = nullptr;  // open gradient taking stops
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lt = text.find('<', at);
        if (!Trim(text.substr(at, lt == std::string_view::npos ? std::string_view::npos : lt - at)).empty())
            return std::nullopt;  // text content: not ours
        if (lt == std::string_view::npos) break;
        at = lt;
        // Skipped before ReadTag sees it, because a comment may contain '>' and quotes. A doctype
        // has no such branch and is refused.
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        if (text.compare(at, 2, "<?") == 0) {
            const std::size_t end = text.find("?>", at + 2);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 2;
            continue;
        }
        Tag tag;
        // After the closing svg tag, comments and white space may still follow, but another tag
        // refuses the text.
        if (!ReadTag(text, at, tag) || done) return std::nullopt;
        if (tag.closing) {
            // The root may close only when nothing is open inside it. Shapes and stops must be
            // self-closing, so a closing tag of theirs falls through to the refusal.
            if (tag.name == "svg" && inSvg && !inDefs && gradient == nullptr) done = true;
            else if (tag.name == "defs" && inDefs && gradient == nullptr) inDefs = false;
            else if ((tag.name == "radialGradient" || tag.name == "linearGradient") && gradient != nullptr) gradient = nullptr;
            else return std::nullopt;
            continue;
        }
        if (tag.name == "svg") {
            if (inSvg || tag.selfClosing) return std::nullopt;
            inSvg = true;
            bool hasBox = false;
            for (const Attr& a : tag.attrs) {
                // These two don't change the drawing. Any other root attribute without a branch
                // here refuses the text, since it might.
                if (a.name == "xmlns" || a.name == "version") continue;
                if (a.name == "width" || a.name == "height") {
                    const auto v = Number(a.value);
                    if (!v || *v <= 0.0f) return std::nullopt;
                    (a.name == "width" ? doc.width : doc.height) = *v;
                } else if (a.name == "viewBox") {
                    float box[4] = {};
                    const char* p = a.value.data();
                    const char* end = a.value.data() + a.value.size();
                    for (float& b : box) {
                        while (p < end && (IsSpace(*p) || *p == ',')) ++p;
                        const auto r = std::from_chars(p, end, b);
                        if (r.ec != std::errc{}) return std::nullopt;
                        p = r.ptr;
                    }
                    // The box must start at 0,0: the painting code scales user units but never
                    // shifts them.
                    if (box[0] != 0.0f || box[1] != 0.0f || box[2] <= 0.0f || box[3] <= 0.0f) return std::nullopt;
                    doc.boxWidth = box[2];
                    doc.boxHeight = box[3];
                    hasBox = true;
                } else {
                    return std::nullopt;
                }
            }
            // Without a view box one user unit is one px.
            if (!hasBox) {
                doc.boxWidth = doc.width;
                doc.boxHeight = doc.height;
            }
            if (doc.width <= 0.0f || doc.height <= 0.0f) {
                // The view box stands in for the size only when width and height are both absent.
                // One of them alone is refused.
                if (!hasBox || doc.width > 0.0f || doc.height > 0.0f) return std::nullopt;
                doc.width = doc.boxWidth;
                doc.height = doc.boxHeight;
            }
            // One scale on both axes only (no letterboxing of a stretched view box).
            if (std::abs(doc.width / doc.boxWidth - doc.height / doc.boxHeight) > 1e-4f * (doc.height / doc.boxHeight))
                return std::nullopt;
            continue;
        }
        if (!inSvg) return std::nullopt;
        if (tag.name == "defs") {
            if (inDefs || gradient != nullptr) return std::nullopt;
            if (!tag.attrs.empty()) return std::nullopt;
            if (!tag.selfClosing) inDefs = true;
            continue;
        }
        if (tag.name == "radialGradient" || tag.name == "linearGradient") {
            if (!inDefs || gradient != nullptr) return std::nullopt;
            auto g = std::make_unique<Gradient>();
            g->radial = tag.name == "radialGradient";
            std::string_view id;
            // The units are looked up first, because the attribute may come after the coordinates
            // and ReadGradientAttr judges each number by them.
            for (const Attr& a : tag.attrs)
                if (a.name == "gradientUnits" && a.value == "userSpaceOnUse") g->userSpace = true;
            for (const Attr& a : tag.attrs)
                if (!ReadGradientAttr(*g, a, id)) return std::nullopt;
            // Shares of the viewport: left to the general rasteriser.
            if ((g->userSpace && HasPercent(tag)) || (g->radial && !(g->r > 0.0f))) return std::nullopt;
            // A gradient without an id could never be named, and a repeated id would leave it
            // unclear which one a shape means.
            if (id.empty() || doc.gradients.count(id) != 0) return std::nullopt;
            // The map owns the gradient; this pointer lets the following stop tags add to it until
            // its closing tag. A self-closed gradient stays without stops and paints nothing.
            Gradient* raw = g.get();
            doc.gradients.emplace(id, std::move(g));
            if (!tag.selfClosing) gradient = raw;
            continue;
        }
        if (tag.name == "stop") {
            if (gradient == nullptr || !tag.selfClosing) return std::nullopt;
            // The values of a stop that leaves its attributes out: opaque black at offset 0.
            float offset = 0.0f, stopOpacity = 1.0f;
            Rgba colour = kOpaque;
            for (const Attr& a : tag.attrs) {
                if (a.name == "offset") {
                    bool percent = false;
                    const auto v = Number(a.value, &percent);
                    if (!v) return std::nullopt;
                    offset = std::clamp(*v, 0.0f, 1.0f);
                } else if (a.name == "stop-color") {
                    const auto c = Colour(a.value);
                    if (!c) return std::nullopt;
                    colour = *c;
                } else if (a.name == "stop-opacity") {
                    const auto v = Number(a.value);
                    if (!v) return std::nullopt;
                    stopOpacity = std::clamp(*v, 0.0f, 1.0f);
                } else {
                    return std::nullopt;
                }
            }
            // Offsets never go back (a smaller one is taken as the one before it).
            if (!gradient->stops.empty()) offset = std::max(offset, gradient->stops.back().first);
            // Applied after the loop, so stop-opacity works whether it stands before or after
            // stop-color.
            colour = WithAlpha(colour, stopOpacity);
            gradient->stops.push_back({offset, colour});
            continue;
        }
        if (tag.name == "circle" || tag.name == "ellipse" || tag.name == "rect" || tag.name == "path") {
            // Shapes count only directly inside the root and must be self-closing. Inside defs
            // they would be templates, which aren't handled.
            if (inDefs || gradient != nullptr || !tag.selfClosing) return std::nullopt;
            Shape shape;
            if (!ReadShape(tag, shape)) return std::nullopt;
            doc.shapes.push_back(std::move(shape));
            continue;
        }
        return std::nullopt;  // groups, text, images, uses, filters...: not ours
    }
    // Text that ends before the closing svg tag gives no picture, even if its shapes were
    // readable.
    if (!done) return std::nullopt;
    return doc;
}

// The paint of one shape, its colour as a function of the user-space point (taken at the
// pixel's corner, as the general rasteriser does).
struct Paint {
    Rgba solid = kOpaque;
    // Not owned. It must stay valid for as long as Steps is called; null means the solid colour
    // applies.
    const Gradient* gradient = nullptr;
    // Straight colours, needed where a pixel is partly covered. fillContours derives the
    // premultiplied ones for full cover.
    std::array<Rgba, 256> ramp{};

    // The ramp steps of `count` pixels of a row, from pixel x0 (gradients only; four at a time
    // where the processor can, with the same arithmetic as one at a time).
    void Steps(int x0, int count, float toUser, float uy, std::uint8_t* steps) const {
        // Needs a gradient, and for a radial one a radius above zero, since it divides by it;
        // Rasterise skips the fill otherwise.
        const Gradient& g = *gradient;
        int x = 0;
        if (g.radial) {
            // The step is the distance from the centre in radii, times 255 and cut off. With
            // radius 10, a pixel 5 units from the centre gets 127; beyond the circle it stays at
            // 255, the last colour.
            const float inv = 1.0f / g.r;
            const float cx = g.cx * inv;
            const float gy = uy * inv - g.cy * inv;
            const float gy2 = gy * gy;
#if defined(__SSE2__)
            const __m128 vInv = _mm_set1_ps(inv), vCx = _mm_set1_ps(cx), vGy2 = _mm_set1_ps(gy2);
            const __m128 vTo = _mm_set1_ps(toUser), v255 = _mm_set1_ps(255.0f), vZero = _mm_setzero_ps();
            for (; x + 4 <= count; x += 4) {
                const __m128i xi = _mm_add_epi32(_mm_set1_epi32(x0 + x), _mm_setr_epi32(0, 1, 2, 3));
                // Multiplies in the same order as the plain loop below. Another order could round
                // differently and change the step at a run's tail.
                const __m128 gx = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(xi), vTo), vInv), vCx);
                const __m128 t = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(gx, gx), vGy2));
                const __m128i si = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_mul_ps(t, v255), vZero), v255));
                const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(si, si), _mm_setzero_si128());  // 0..255 each
                // The low four bytes are the four steps. memcpy writes them because steps + x
                // needn't be aligned for an int.
                const int four = _mm_cvtsi128_si32(bytes);
                std::memcpy(steps + x, &four, 4);
            }
#endif
            for (; x < count; ++x) {
                const float gx = static_cast<float>(x0 + x) * toUser * inv - cx;
                const float t = std::sqrt(gx * gx + gy2);
                steps[x] = static_cast<std::uint8_t>(std::min(std::max(t * 255.0f, 0.0f), 255.0f));
            }
            return;
        }
        // Projects the point onto the line between the two ends; len is the squared length, so the
        // division gives 0 at the first end and 1 at the second. From x = 0 to 100, the point at
        // 25 has t = 0.25 and step 63. When both ends coincide, t is 0 and nothing is divided by
        // zero.
        const float vx = g.x2 - g.x1, vy = g.y2 - g.y1;
        const float len = vx * vx + vy * vy;
        for (; x < count; ++x) {
            const float ux = static_cast<float>(x0 + x) * toUser;
            const float t = len > 0.0f ? ((ux - g.x1) * vx + (uy - g.y1) * vy) / len : 0.0f;
            steps[x] = static_cast<std::uint8_t>(std::min(std::max(t * 255.0f, 0.0f), 255.0f));
        }
    }
};

}  // namespace

// Draws the text at the height asked for, or at its own size when the height is 0 or less. Nothing
// is returned for text that Read refuses, for a size out of range, or for a paint or bend found
// undrawable on the way; what was painted until then is thrown away.
std::optional<FlatSvg::Picture> FlatSvg::Rasterise(std::string_view text, int height) {
    std::optional<Document> doc = Read(text);
    if (!doc) return std::nullopt;
    // The sizes the general rasteriser gives: its own size truncated, or the asked height with
    // the width rounded up.
    Picture picture;
    float scale = 1.0f;  // px per root px
    if (height <= 0) {
        // A size below one pixel truncates to 0 and is refused below.
        picture.width = static_cast<int>(doc->width);
        picture.height = static_cast<int>(doc->height);
    } else {
        // Both sides rounded up in floats (a height asked may come out a pixel taller).
        scale = static_cast<float>(height) / doc->height;
        // A picture of 30 x 40 asked for at height 20 has scale 0.5 and comes out 15 x 20.
        picture.width = static_cast<int>(std::ceil(doc->width * scale));
        picture.height = static_cast<int>(std::ceil(doc->height * scale));
    }
    // Checked before the image is allocated, so the largest picture is 16384 pixels a side.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 16384 || picture.height > 16384) return std::nullopt;
    // Read has made sure both axes share this scale. With a width of 200, a view box 100 wide and
    // scale 0.5, one user unit is one pixel.
    const float unit = scale * doc->width / doc->boxWidth;  // output px per user unit
    const int W = picture.width, H = picture.height;

    // Premultiplied bytes R G B A, blended as the general rasteriser blends them, so a picture
    // of many faint layers comes out as it always has.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 4u, 0);
    Coverage coverage;
    // Room for one row of steps, filled anew as needed; a shape's box is never wider than the
    // picture.
    std::vector<std::uint8_t> steps(static_cast<std::size_t>(W));
    std::array<Rgba, 256> full{};  // each step's premultiplied colour where a pixel is all inside
    // Fills contours (user units, each closed) with a paint, the winding's coverage clamped to 1.
    auto fillContours = [&](const std::vector<std::vector<Point>>& contours, const Paint& paint) {
            const auto [minX, minY, maxX, maxY] = BoundsOf(contours);
            // No points at all leaves the bounds inside out, and there is nothing to fill.
            if (minX > maxX) return;
            // The pixel box of the shape, cut to the picture, with one spare column and row at the
            // far sides. Just this box is cleared and walked, so small shapes stay cheap in a
            // large picture.
            const int bx0 = std::clamp(static_cast<int>(std::floor(minX * unit)), 0, W);
            const int by0 = std::clamp(static_cast<int>(std::floor(minY * unit)), 0, H);
            const int bx1 = std::clamp(static_cast<int>(std::ceil(maxX * unit)) + 1, 0, W);
            const int by1 = std::clamp(static_cast<int>(std::ceil(maxY * unit)) + 1, 0, H);
            if (bx1 <= bx0 || by1 <= by0) return;
            const int bw = bx1 - bx0, bh = by1 - by0;
            coverage.Reset(bw, bh);
            for (const auto& c : contours) {
                for (std::size_t i = 0; i < c.size(); ++i) {
                    const Point& a = c[i];
                    // The remainder joins the last point to the first, which closes the contour.
                    const Point& b = c[(i + 1) % c.size()];
                    coverage.Edge({a.x * unit - static_cast<float>(bx0), a.y * unit - static_cast<float>(by0)},
                                  {b.x * unit - static_cast<float>(bx0), b.y * unit - static_cast<float>(by0)});
                }
            }
            const float toUser = 1.0f / unit;
            const std::size_t colours = paint.gradient != nullptr ? 256u : 1u;
            // The same sums as Covered at cover 255, done once per colour here so that fully
            // covered pixels skip them. A solid paint uses entry 0 alone.
            for (std::size_t i = 0; i < colours; ++i) {
                const Rgba c = paint.gradient != nullptr ? paint.ramp[i] : paint.solid;
                const int a = Div255(255 * static_cast<int>(c >> 24));
                full[i] = static_cast<Rgba>(Div255(static_cast<int>(c & 0xFF) * a)) |
                          static_cast<Rgba>(Div255(static_cast<int>((c >> 8) & 0xFF) * a)) << 8 |
                          static_cast<Rgba>(Div255(static_cast<int>((c >> 16) & 0xFF) * a)) << 16 | static_cast<Rgba>(a) << 24;
            }
            for (int y = 0; y < bh; ++y) {
                const float* row = coverage.Row(y);
                std::uint8_t* out = image.data() + (static_cast<std::size_t>(by0 + y) * static_cast<std::size_t>(W) +
                                                    static_cast<std::size_t>(bx0)) * 4u;
                // Only the cells an edge crossed change the running sum: left of the first the
                // shape is not there, right of the last its cover holds to the box's side.
                int first = 0;
                while (first < bw && row[first] == 0.0f) ++first;
                // No edge crossed this row, so the shape isn't on it.
                if (first == bw) continue;
                // The search to the left needs no bound, since the cell at `first` isn't zero.
                int last = bw;
                while (row[last - 1] == 0.0f) --last;
                const float uy = static_cast<float>(by0 + y) * toUser;
                float sum = 0.0f;
                for (int x = first; x < bw;) {
                    // The sum changes in this cell, so the pixel has a cover of its own and is
                    // blended alone.
                    if (row[x] != 0.0f) {
                        sum += row[x];
                        const int cover = CoverOf(sum);
                        if (cover != 0) {
                            std::size_t step = 0;
                            if (paint.gradient != nullptr) {
                                paint.Steps(bx0 + x, 1, toUser, uy, steps.data() + x);
                                step = steps[static_cast<std::size_t>(x)];
                            }
                            // Full cover takes the prepared colour; partial cover starts again
                            // from the straight one, because scaling the premultiplied colour
                            // would round twice.
                            if (cover == 255) BlendOver(out + static_cast<std::size_t>(x) * 4u, full[step]);
                            else BlendOver(out + static_cast<std::size_t>(x) * 4u, Covered(paint.gradient != nullptr ? paint.ramp[step] : paint.solid, cover));
                        }
                        ++x;
                        continue;
                    }
                    // A run of untouched cells: one cover all along it.
                    const int runEnd = x >= last ? bw : ZeroRunEnd(row, x + 1, last);
                    // Rounding to a byte also absorbs float error: where the sides of a shape
                    // should cancel but leave 0.0001 in the sum, the cover is still 0 and nothing
                    // is drawn.
                    const int cover = CoverOf(sum);
                    std::uint8_t* at = out + static_cast<std::size_t>(x) * 4u;
                    const int n = runEnd - x;
                    if (cover == 0) {
                    } else if (paint.gradient == nullptr) {
                        BlendRun(at, cover == 255 ? full[0] : Covered(paint.solid, cover), n);
                    } else {
                        paint.Steps(bx0 + x, n, toUser, uy, steps.data() + x);
                        if (cover == 255) {
                            BlendSteps(at, full.data(), steps.data() + x, n);
                        } else {
                            for (int k = 0; k < n; ++k)
                                BlendOver(at + static_cast<std::size_t>(k) * 4u,
                                          Covered(paint.ramp[steps[static_cast<std::size_t>(x + k)]], cover));
                        }
                    }
                    x = runEnd;
                }
            }
    };
    // An ellipse flattened finely enough that no edge strays 1/40 px from the curve, its corners
    // pushed out by half the sagitta so the polygon's area matches the ellipse's; `backwards`
    // winds it the other way (a hole).
    auto ellipse = [&](float cx, float cy, float rx, float ry, bool backwards) {
        // The longer radius in output pixels decides how fine the polygon is, so a picture drawn
        // larger gets more edges.
        const float r = std::max(rx, ry) * unit;
        // Twice the angle whose arc rises 0.025 px above its chord. At radius 10 this is about
        // 0.141, which makes 45 edges. The max keeps acos within its domain for radii smaller than
        // the tolerance.
        const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.025f / std::max(r, 0.025f)));
        const int n = std::clamp(static_cast<int>(std::ceil(2.0f * kPi / step)), 8, 2048);
        // Halfway between corners on the curve and edges touching it: with 8 corners the factor is
        // about 1.041.
        const float grow = 0.5f * (1.0f + 1.0f / std::cos(kPi / static_cast<float>(n)));
        std::vector<Point> points(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Going round the other way flips the sign of each edge, so this contour subtracts
            // from an outer one filled in the same call.
            const float a = (backwards ? -2.0f : 2.0f) * kPi * static_cast<float>(i) / static_cast<float>(n);
            points[static_cast<std::size_t>(i)] = {cx + rx * grow * std::cos(a), cy + ry * grow * std::sin(a)};
        }
        return points;
    };
    for (const Shape& shape : doc->shapes) {
        // A shape that can't be seen is skipped before its paint is looked at, so an unreadable
        // paint on it doesn't refuse the picture.
        if (shape.opacity <= 0.0f) continue;
        std::vector<std::vector<Point>> round;
        if (shape.round) {
            if (shape.rx <= 0.0f || shape.ry <= 0.0f) continue;
            round.push_back(ellipse(shape.cx, shape.cy, shape.rx, shape.ry, false));
        }
        const std::vector<std::vector<Point>>& contours = shape.round ? round : shape.contours;
        if (shape.fill != "none") {
            Paint paint;
            // A copy, because the shares are turned into units of this shape's box. It must live
            // as long as the paint, which points to it.
            Gradient placed;  // the gradient in user units
            bool flat = false;  // a gradient over a box with no width or height paints nothing
            if (shape.fill.substr(0, 5) == "url(#" && shape.fill.back() == ')') {
                // Cuts off the five characters before the id and the bracket after it:
                // "url(#glow)" is 10 long, so 4 are kept, "glow".
                const auto it = doc->gradients.find(shape.fill.substr(5, shape.fill.size() - 6));
                if (it == doc->gradients.end()) return std::nullopt;  // a paint defined nowhere: leave it to the general way
                if (shape.hasFillOpacity) return std::nullopt;
                placed = *it->second;
                if (!placed.userSpace) {
                    // Shares of the shape's box (a radial one's radius of its mean side, as the
                    // general rasteriser takes it).
                    float ox = shape.cx - shape.rx, oy = shape.cy - shape.ry, sw = 2.0f * shape.rx, sh = 2.0f * shape.ry;
                    // A round shape takes its box from centre and radii, since the polygon's
                    // corners are pushed out a little. Other shapes are measured by their points.
                    if (!shape.round) {
                        const auto [minX, minY, maxX, maxY] = BoundsOf(contours);
                        ox = minX;
                        oy = minY;
                        sw = maxX - minX;
                        sh = maxY - minY;
                    }
                    flat = !(sw > 0.0f) || !(sh > 0.0f);
                    // A box starting at x = 20 and 40 wide puts a share of 50% at 40.
                    placed.x1 = ox + placed.x1 * sw;
                    placed.x2 = ox + placed.x2 * sw;
                    placed.y1 = oy + placed.y1 * sh;
                    placed.y2 = oy + placed.y2 * sh;
                    placed.cx = ox + placed.cx * sw;
                    placed.cy = oy + placed.cy * sh;
                    // One radius for both axes, so the gradient stays a circle in an oblong box.
                    // For 30 x 40 the side taken is sqrt(2500) / sqrt(2), about 35.4, and 50% of
                    // it about 17.7.
                    placed.r = placed.r * std::sqrt(sw * sw + sh * sh) / std::sqrt(2.0f);
                }
                paint.gradient = &placed;
                placed.Ramp(shape.opacity, paint.ramp);
                // Steps divides by the radius, so a radial gradient without one must not get
                // there.
                flat = flat || (placed.radial && !(placed.r > 0.0f));
            } else {
                const auto c = Colour(shape.fill);
                if (!c) return std::nullopt;
                // The two opacities multiply, each rounded down: 0.5 and 0.5 give alpha 127 and
                // then 63.
                paint.solid = ApplyOpacity(WithAlpha(*c, shape.fillOpacity), shape.opacity);
            }
            if (!flat) fillContours(contours, paint);
        }
        // Comes after the fill, so the inner half of the stroke lies over it.
        if (!shape.stroke.empty() && shape.strokeWidth > 0.0f) {
            const auto c = Colour(shape.stroke);
            if (!c) return std::nullopt;
            Paint paint;
            paint.solid = ApplyOpacity(WithAlpha(*c, shape.strokeOpacity), shape.opacity);
            const float half = 0.5f * shape.strokeWidth;
            std::vector<std::vector<Point>> outline;
            if (shape.round) {
                outline.push_back(ellipse(shape.cx, shape.cy, shape.rx + half, shape.ry + half, false));
                // The inner ellipse winds backwards and cuts the hole of the ring. When the stroke
                // reaches the centre there is no hole, and the outer ellipse alone is the outline.
                if (shape.rx > half && shape.ry > half)
                    outline.push_back(ellipse(shape.cx, shape.cy, shape.rx - half, shape.ry - half, true));
            } else {
                // An open line: a band either side of it, square at its ends, mitred where it bends
                // (gently: a sharp corner would need a join of its own).
                for (const auto& line : shape.contours) {
                    // Points that nearly repeat the one before are dropped, since a segment
                    // without length has no direction and the division by len below would fail.
                    std::vector<Point> pts;
                    for (const Point& p : line)
                        if (pts.empty() || std::hypot(p.x - pts.back().x, p.y - pts.back().y) > 1e-4f) pts.push_back(p);
                    // A single point has no direction to lay a band along, so it draws nothing.
                    if (pts.size() < 2) continue;
                    std::vector<Point> normals(pts.size() - 1);
                    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                        const float dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
                        const float len = std::hypot(dx, dy);
                        normals[i] = {-dy / len, dx / len};
                    }
                    std::vector<Point> band(pts.size() * 2);
                    for (std::size_t i = 0; i < pts.size(); ++i) {
                        // The last point has no segment after it and takes the normal of the one
                        // before.
                        Point n = normals[std::min(i, normals.size() - 1)];
                        float reach = half;
                        if (i > 0 && i < normals.size()) {
                            const Point& a = normals[i - 1];
                            const Point& b = normals[i];
                            // The product of two unit normals is the cosine of the bend, so
                            // anything sharper than about 20 degrees refuses the picture.
                            if (a.x * b.x + a.y * b.y < 0.94f) return std::nullopt;
                            const float mx = a.x + b.x, my = a.y + b.y, ml = std::hypot(mx, my);
                            n = {mx / ml, my / ml};
                            // The corner lies on the line halfway between the normals, further out
                            // than half the width so that both edges keep their distance. At a
                            // bend of 20 degrees it reaches about 1.015 times as far.
                            reach = half / (n.x * b.x + n.y * b.y);
                        }
                        band[i] = {pts[i].x + n.x * reach, pts[i].y + n.y * reach};
                        // One side is filled from the front and the other from the back, so the
                        // points form a single loop. With three points, i = 0 sets places 0 and 5
                        // and i = 2 sets 2 and 3.
                        band[band.size() - 1 - i] = {pts[i].x - n.x * reach, pts[i].y - n.y * reach};
                    }
                    outline.push_back(std::move(band));
                }
            }
            // The bands are filled in one call, so where two of them overlap the cover is capped
            // at 1 and a faint stroke doesn't darken.
            fillContours(outline, paint);
        }
    }

    // Straight alpha; a clear pixel takes the colour of its coloured neighbours (no dark fringe
    // where a filter reads it).
    const std::size_t stride = static_cast<std::size_t>(W) * 4u;
    // v * 255 / a by a multiply: with m = ceil(2^32 / a) the quotient is exact for every v * 255
    // below 2^16.
    std::array<std::uint64_t, 256> reciprocal{};
    // Entry 0 stays unused, as clear pixels are skipped below.
    for (std::uint64_t a = 1; a < 256; ++a) reciprocal[a] = ((std::uint64_t{1} << 32) + a - 1) / a;
    for (std::size_t i = 0; i < image.size(); i += 4) {
        const int a = image[i + 3];
        // At alpha 255 straight and premultiplied bytes are the same, and at 0 there is no colour
        // to recover.
        if (a == 0 || a == 255) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            // A premultiplied 100 at alpha 128 becomes 100 * 255 / 128 = 199.
            const std::uint64_t q = (std::uint64_t{image[i + k]} * 255u * reciprocal[static_cast<std::size_t>(a)]) >> 32;
            image[i + k] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255u, q));
        }
    }
    picture.pixels.resize(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::uint8_t* p = image.data() + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4u;
            int r = p[0], g = p[1], b = p[2];
            const int a = p[3];
            if (a == 0) {
                int n = 0;
                r = g = b = 0;
                // Reads the finished image and not the output, so borrowed colours don't spread
                // from one clear pixel to the next. Clear neighbours are left out, as their zeros
                // would darken the average.
                auto take = [&](const std::uint8_t* q) {
                    if (q[3] == 0) return;
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    ++n;
                };
                if (x - 1 > 0) take(p - 4);
                if (x + 1 < W) take(p + 4);
                if (y - 1 > 0) take(p - stride);
                if (y + 1 < H) take(p + stride);
                // With no coloured neighbour the pixel stays 0 in all channels. The alpha stays 0
                // either way, so what is seen doesn't change.
                if (n > 0) {
                    r /= n;
                    g /= n;
                    b /= n;
                }
            }
            // The output packs red above blue, alpha in the top byte, which is not the order of
            // the working colours, where red is lowest.
            picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)] =
                (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
                (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
        }
    }
    return picture;
}

}  // namespace engine
