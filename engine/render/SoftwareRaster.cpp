#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZENTRIX_RASTER_SSE2 1
#endif

namespace engine {

namespace {

// x / 255 rounded, exact for x in 0..255*255.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The tint as per-channel factors of a premultiplied texel: colour scaled by alpha, and alpha.
struct Factors {
    std::uint32_t b, g, r, a;
};

inline Factors FactorsOf(RasterTint t) {
    return {Div255(std::uint32_t{t.b} * t.a), Div255(std::uint32_t{t.g} * t.a), Div255(std::uint32_t{t.r} * t.a),
            t.a};
}

inline std::uint32_t Scale(std::uint32_t p, const Factors& f) {
    const std::uint32_t b = Div255((p & 0xFF) * f.b), g = Div255(((p >> 8) & 0xFF) * f.g);
    const std::uint32_t r = Div255(((p >> 16) & 0xFF) * f.r), a = Div255((p >> 24) * f.a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t inv = 255 - (s >> 24);
    const std::uint32_t b = (s & 0xFF) + Div255((d & 0xFF) * inv);
    const std::uint32_t g = ((s >> 8) & 0xFF) + Div255(((d >> 8) & 0xFF) * inv);
    const std::uint32_t r = ((s >> 16) & 0xFF) + Div255(((d >> 16) & 0xFF) * inv);
    const std::uint32_t a = (s >> 24) + Div255((d >> 24) * inv);
    return (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
}

inline std::uint32_t Add(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t b = std::min(255u, (s & 0xFF) + (d & 0xFF));
    const std::uint32_t g = std::min(255u, ((s >> 8) & 0xFF) + ((d >> 8) & 0xFF));
    const std::uint32_t r = std::min(255u, ((s >> 16) & 0xFF) + ((d >> 16) & 0xFF));
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

#ifdef ZENTRIX_RASTER_SSE2
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaOf(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Four source pixels, tinted when asked, blended over four destination pixels.
template <bool Tinted, bool Additive>
inline __m128i Blend4(__m128i s, __m128i d, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if constexpr (Tinted) {
        slo = Div255x8(_mm_mullo_epi16(slo, factors));
        shi = Div255x8(_mm_mullo_epi16(shi, factors));
    }
    if constexpr (Additive) {
        const __m128i rgb = _mm_and_si128(_mm_packus_epi16(slo, shi), _mm_set1_epi32(0x00FFFFFF));
        return _mm_adds_epu8(d, rgb);
    } else {
        const __m128i full = _mm_set1_epi16(255);
        __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        dlo = _mm_add_epi16(slo, Div255x8(_mm_mullo_epi16(dlo, _mm_sub_epi16(full, AlphaOf(slo)))));
        dhi = _mm_add_epi16(shi, Div255x8(_mm_mullo_epi16(dhi, _mm_sub_epi16(full, AlphaOf(shi)))));
        return _mm_packus_epi16(dlo, dhi);
    }
}

// One to four pixels in and out of a register without a round trip through memory (a small
// store read back as one wide load stalls the pipeline).
inline __m128i LoadPartial(const std::uint32_t* p, int n) {
    auto at = [&](int k) { return k < n ? static_cast<int>(p[k]) : 0; };
    return _mm_setr_epi32(at(0), at(1), at(2), at(3));
}
inline void StorePartial(std::uint32_t* p, __m128i v, int n) {
    for (int k = 0; k < n; ++k, v = _mm_srli_si128(v, 4)) p[k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

template <bool Tinted, bool Additive>
int BlendSpanSse2(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f) {
    const __m128i factors = _mm_setr_epi16(static_cast<short>(f.b), static_cast<short>(f.g), static_cast<short>(f.r),
                                           static_cast<short>(f.a), static_cast<short>(f.b), static_cast<short>(f.g),
                                           static_cast<short>(f.r), static_cast<short>(f.a));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4<Tinted, Additive>(s, d, factors));
    }
    return i;
}
#endif

template <bool Tinted, bool Additive>
void BlendSpanT(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f) {
    int i = 0;
#ifdef ZENTRIX_RASTER_SSE2
    i = BlendSpanSse2<Tinted, Additive>(dst, src, n, f);
    if (i < n) {
        // The last one to three pixels (most of a small particle's row) as one partial block.
        const int rest = n - i;
        const __m128i factors = _mm_setr_epi16(static_cast<short>(f.b), static_cast<short>(f.g), static_cast<short>(f.r),
                                               static_cast<short>(f.a), static_cast<short>(f.b), static_cast<short>(f.g),
                                               static_cast<short>(f.r), static_cast<short>(f.a));
        StorePartial(dst + i, Blend4<Tinted, Additive>(LoadPartial(src + i, rest), LoadPartial(dst + i, rest), factors),
                     rest);
        return;
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t s = Tinted ? Scale(src[i], f) : src[i];
        dst[i] = Additive ? Add(s, dst[i]) : Over(s, dst[i]);
    }
}

// floor and ceil without a library call (the baseline instruction set has no rounding
// instruction); values are first kept inside the int range, NaN counts as 0.
inline int FastFloor(float x) {
    if (x != x) return 0;
    x = std::clamp(x, -1e8f, 1e8f);
    const int i = static_cast<int>(x);
    return i - (x < static_cast<float>(i));
}
inline int FastCeil(float x) {
    if (x != x) return 0;
    x = std::clamp(x, -1e8f, 1e8f);
    const int i = static_cast<int>(x);
    return i + (x > static_cast<float>(i));
}

// Upright edges snap down to the pixel they start in, as SDL's rectangle copies do, so pictures
// keep their place whichever renderer draws them (the epsilon absorbs float noise from transforms).
inline int SnapEdge(float e) { return FastFloor(e + 1e-3f); }

// Whole-pixel extent of an upright edge pair: whole-pixel sizes are kept exactly.
inline void SnapExtent(float lo, float hi, int& a, int& b) {
    a = SnapEdge(lo);
    const float size = hi - lo;
    const int whole = FastFloor(size + 0.5f);
    b = std::fabs(size - static_cast<float>(whole)) < 1e-3f ? a + whole : SnapEdge(hi);
}

inline bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }


// Texel index range [lo, hi] covered by texture coordinates a..b of an image side.
inline void TexelRange(float a, float b, int size, int& lo, int& hi) {
    const float mn = std::min(a, b), mx = std::max(a, b);
    lo = std::clamp(FastFloor(mn + 1e-3f), 0, size - 1);
    hi = std::clamp(FastCeil(mx - 1e-3f) - 1, lo, size - 1);
}

}  // namespace

void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int n, RasterTint tint, BlendMode blend) {
    if (n <= 0 || tint.a == 0) return;
    const Factors f = FactorsOf(tint);
    const bool tinted = !tint.IsWhite();
    if (blend == BlendMode::Additive) {
        if (tinted) BlendSpanT<true, true>(dst, src, n, f);
        else BlendSpanT<false, true>(dst, src, n, f);
    } else {
        if (tinted) BlendSpanT<true, false>(dst, src, n, f);
        else BlendSpanT<false, false>(dst, src, n, f);
    }
}

void FillSpan(std::uint32_t* dst, int n, RasterTint tint, BlendMode blend) {
    if (n <= 0 || tint.a == 0) return;
    const Factors f = FactorsOf(tint);
    const std::uint32_t s = (f.a << 24) | (f.r << 16) | (f.g << 8) | f.b;
    if (blend == BlendMode::Alpha && f.a == 255) {
        std::fill(dst, dst + n, s);
        return;
    }
    for (int i = 0; i < n; ++i) dst[i] = blend == BlendMode::Additive ? Add(s, dst[i]) : Over(s, dst[i]);
}

void Premultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        pixels[i] = (a << 24) | (Div255(((p >> 16) & 0xFF) * a) << 16) | (Div255(((p >> 8) & 0xFF) * a) << 8) |
                    Div255((p & 0xFF) * a);
    }
}

RasterClip SoftwareRaster::Bound(RasterClip clip) const {
    clip.x0 = std::max(clip.x0, 0);
    clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, target_.width);
    clip.y1 = std::min(clip.y1, target_.height);
    return clip;
}

void SoftwareRaster::Quad(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                          RasterClip clip) {
    clip = Bound(clip);
    if (clip.Empty() || tint.a == 0 || !target_.pixels) return;
    QuadIn(image, q, tint, blend, clip);
}

void SoftwareRaster::Quads(const RasterImage& image, std::span<const RasterQuad> quads, BlendMode blend,
                           RasterClip clip) {
    clip = Bound(clip);
    if (clip.Empty() || !target_.pixels) return;
    for (const RasterQuad& quad : quads)
        if (quad.tint.a != 0) QuadIn(image, quad.corners, quad.tint, blend, clip);
}

void SoftwareRaster::QuadIn(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                            const RasterClip& clip) {
    if (Upright(image, q, tint, blend, clip)) return;
    // A parallelogram has one texture mapping over its whole area; other quads split in two.
    const bool parallelogram = Near(q[0].x + q[2].x, q[1].x + q[3].x) && Near(q[0].y + q[2].y, q[1].y + q[3].y) &&
                               Near(q[0].u + q[2].u, q[1].u + q[3].u) && Near(q[0].v + q[2].v, q[1].v + q[3].v);
    if (parallelogram) {
        if (!Small(image, q, tint, blend, clip)) Convex(image, q, 4, tint, blend, clip);
        return;
    }
    const RasterVertex a[3] = {q[0], q[1], q[2]}, b[3] = {q[0], q[2], q[3]};
    Convex(image, a, 3, tint, blend, clip);
    Convex(image, b, 3, tint, blend, clip);
}

void SoftwareRaster::Triangle(const RasterImage& image, const RasterVertex (&t)[3], RasterTint tint, BlendMode blend,
                              RasterClip clip) {
    clip = Bound(clip);
    if (clip.Empty() || tint.a == 0 || !target_.pixels) return;
    Convex(image, t, 3, tint, blend, clip);
}

bool SoftwareRaster::Upright(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                             const RasterClip& clip) {
    // Corners 0-1 and 3-2 horizontal, 0-3 and 1-2 vertical, texture sides along the screen sides.
    if (!Near(q[0].y, q[1].y) || !Near(q[3].y, q[2].y) || !Near(q[0].x, q[3].x) || !Near(q[1].x, q[2].x)) return false;
    if (q[0].v != q[1].v || q[3].v != q[2].v || q[0].u != q[3].u || q[1].u != q[2].u) return false;
    const bool leftFirst = q[0].x <= q[1].x, topFirst = q[0].y <= q[3].y;
    const RasterVertex& left = leftFirst ? q[0] : q[1];
    const RasterVertex& right = leftFirst ? q[1] : q[0];
    const RasterVertex& top = topFirst ? q[0] : q[3];
    const RasterVertex& bottom = topFirst ? q[3] : q[0];
    int x0, x1, y0, y1;
    SnapExtent(left.x, right.x, x0, x1);
    SnapExtent(top.y, bottom.y, y0, y1);
    const int cx0 = std::max(x0, clip.x0), cx1 = std::min(x1, clip.x1);
    const int cy0 = std::max(y0, clip.y0), cy1 = std::min(y1, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    const int n = cx1 - cx0;
    pixels_ += static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(cy1 - cy0);
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + cx0;
    if (!image.pixels) {
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) FillSpan(row, n, tint, blend);
        return true;
    }
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    const float sL = left.u * W, sR = right.u * W, sT = top.v * H, sB = bottom.v * H;
    int ulo, uhi, vlo, vhi;
    TexelRange(sL, sR, image.width, ulo, uhi);
    TexelRange(sT, sB, image.height, vlo, vhi);
    const float stepX = (sR - sL) / static_cast<float>(x1 - x0), stepY = (sB - sT) / static_cast<float>(y1 - y0);
    // One texel per pixel, left to right: rows are blended straight from the texture.
    const int startTexel = FastFloor(sL + 0.5f);
    const bool direct = Near(stepX, 1.0f) && Near(sL, static_cast<float>(startTexel));
    const int directStart = startTexel + (cx0 - x0);
    const bool directFits = direct && directStart >= 0 && directStart + n <= image.width;
    // An opaque image drawn untinted over the picture replaces it.
    const bool copy = image.opaque && blend == BlendMode::Alpha && tint.IsWhite();
    // Column indices are the same on every row.
    std::vector<std::uint32_t>& columns = columns_;
    if (!directFits) {
        span_.resize(std::max(span_.size(), static_cast<size_t>(n)));
        columns.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float s = sL + (static_cast<float>(cx0 - x0 + i) + 0.5f) * stepX;
            columns[static_cast<size_t>(i)] =
                static_cast<std::uint32_t>(std::clamp(FastFloor(s), ulo, uhi));
        }
    }
    for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
        const float t = sT + (static_cast<float>(y - y0) + 0.5f) * stepY;
        const int ty = std::clamp(FastFloor(t), vlo, vhi);
        const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(ty) * image.width;
        if (directFits) {
            if (copy) std::copy(texels + directStart, texels + directStart + n, row);
            else BlendSpan(row, texels + directStart, n, tint, blend);
            continue;
        }
        std::uint32_t* out = copy ? row : span_.data();
        for (int i = 0; i < n; ++i) out[i] = texels[columns[static_cast<size_t>(i)]];
        if (!copy) BlendSpan(row, span_.data(), n, tint, blend);
    }
    return true;
}

namespace {

// The bounds pass of a small parallelogram: s, t its own coordinates (0..1 inside), u, v texels.
struct SmallMap {
    float s, dsdx, dsdy, t, dtdx, dtdy, u, dudx, dudy, v, dvdx, dvdy;
    float uMin, uMax, vMin, vMax;
};

// Narrows [first, last) to the pixels i of a row where a + d * i can lie in 0..1, widened by
// one pixel each way (the exact test is made per pixel).
// inverse is 1 / d, or 0 where d is 0.
inline void InsideRange(float a, float inverse, int& first, int& last) {
    if (inverse == 0.0f) {
        if (!(a >= -1e-3f && a < 1.0f + 1e-3f)) first = last = 0;
        return;
    }
    float lo = -a * inverse, hi = (1.0f - a) * inverse;
    if (lo > hi) std::swap(lo, hi);
    first = std::max(first, FastFloor(lo) - 1);
    last = std::min(last, FastCeil(hi) + 1);
}

template <bool Tinted, bool Additive>
void SmallRows(const RasterTarget& target, const RasterImage& image, const SmallMap& m, int x0, int x1, int y0, int y1,
               const Factors& f) {
    const int n = x1 - x0;
    const std::uint32_t* texels = image.pixels;
    const int width = image.width;
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y0) * target.pitch + x0;
#ifdef ZENTRIX_RASTER_SSE2
    const __m128 step = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128 ds = _mm_mul_ps(step, _mm_set1_ps(m.dsdx)), dt = _mm_mul_ps(step, _mm_set1_ps(m.dtdx));
    const __m128 du = _mm_mul_ps(step, _mm_set1_ps(m.dudx)), dv = _mm_mul_ps(step, _mm_set1_ps(m.dvdx));
    const __m128 ds4 = _mm_set1_ps(m.dsdx * 4.0f), dt4 = _mm_set1_ps(m.dtdx * 4.0f);
    const __m128 du4 = _mm_set1_ps(m.dudx * 4.0f), dv4 = _mm_set1_ps(m.dvdx * 4.0f);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 lu = _mm_set1_ps(m.uMin), hu = _mm_set1_ps(m.uMax), lv = _mm_set1_ps(m.vMin), hv = _mm_set1_ps(m.vMax);
    const __m128 w = _mm_set1_ps(static_cast<float>(width));
    const __m128i factors = _mm_setr_epi16(static_cast<short>(f.b), static_cast<short>(f.g), static_cast<short>(f.r),
                                           static_cast<short>(f.a), static_cast<short>(f.b), static_cast<short>(f.g),
                                           static_cast<short>(f.r), static_cast<short>(f.a));
    alignas(16) std::int32_t at[4];
    const float inverseS = std::fabs(m.dsdx) < 1e-12f ? 0.0f : 1.0f / m.dsdx;
    const float inverseT = std::fabs(m.dtdx) < 1e-12f ? 0.0f : 1.0f / m.dtdx;
    for (int y = y0; y < y1; ++y, row += target.pitch) {
        const float fy = static_cast<float>(y - y0);
        const float s0 = m.s + m.dsdy * fy, t0 = m.t + m.dtdy * fy;
        int first = 0, last = n;
        InsideRange(s0, inverseS, first, last);
        InsideRange(t0, inverseT, first, last);
        if (first >= last) continue;
        const float at0 = static_cast<float>(first);
        __m128 ss = _mm_add_ps(_mm_set1_ps(s0 + m.dsdx * at0), ds), tt = _mm_add_ps(_mm_set1_ps(t0 + m.dtdx * at0), dt);
        __m128 uu = _mm_add_ps(_mm_set1_ps(m.u + m.dudy * fy + m.dudx * at0), du);
        __m128 vv = _mm_add_ps(_mm_set1_ps(m.v + m.dvdy * fy + m.dvdx * at0), dv);
        for (int i = first; i < last; i += 4) {
            const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(ss, zero), _mm_cmplt_ps(ss, one)),
                                             _mm_and_ps(_mm_cmpge_ps(tt, zero), _mm_cmplt_ps(tt, one)));
            const int lanes = _mm_movemask_ps(inside);
            if (lanes != 0) {
                const __m128 cu = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(uu, lu), hu)));
                const __m128 cv = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(vv, lv), hv)));
                _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(cv, w), cu)));
                // Pixels outside take a clear texel, which blends to no change either way.
                auto texel = [&](int k) { return (lanes >> k) & 1 ? static_cast<int>(texels[at[k]]) : 0; };
                const __m128i s4 = _mm_setr_epi32(texel(0), texel(1), texel(2), texel(3));
                if (i + 4 <= last) {
                    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), Blend4<Tinted, Additive>(s4, d, factors));
                } else {
                    StorePartial(row + i, Blend4<Tinted, Additive>(s4, LoadPartial(row + i, last - i), factors), last - i);
                }
            }
            ss = _mm_add_ps(ss, ds4), tt = _mm_add_ps(tt, dt4), uu = _mm_add_ps(uu, du4), vv = _mm_add_ps(vv, dv4);
        }
    }
#else
    for (int y = y0; y < y1; ++y, row += target.pitch) {
        const float fy = static_cast<float>(y - y0);
        float s = m.s + m.dsdy * fy, t = m.t + m.dtdy * fy, u = m.u + m.dudy * fy, v = m.v + m.dvdy * fy;
        for (int i = 0; i < n; ++i, s += m.dsdx, t += m.dtdx, u += m.dudx, v += m.dvdx) {
            if (!(s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f)) continue;
            const int tx = static_cast<int>(std::clamp(u, m.uMin, m.uMax));
            const int ty = static_cast<int>(std::clamp(v, m.vMin, m.vMax));
            const std::uint32_t p = texels[static_cast<std::ptrdiff_t>(ty) * width + tx];
            const std::uint32_t c = Tinted ? Scale(p, f) : p;
            row[i] = Additive ? Add(c, row[i]) : Over(c, row[i]);
        }
    }
#endif
}

}  // namespace

bool SoftwareRaster::Small(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                           const RasterClip& clip) {
    constexpr float kMost = 32.0f;  // bounds up to 32 x 32 pixels; larger ones go by spans
    if (!image.pixels) return false;
    const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (!(maxX - minX <= kMost && maxY - minY <= kMost)) return false;
    const int x0 = std::max(clip.x0, FastCeil(minX - 0.5f)), x1 = std::min(clip.x1, FastCeil(maxX - 0.5f));
    const int y0 = std::max(clip.y0, FastCeil(minY - 0.5f)), y1 = std::min(clip.y1, FastCeil(maxY - 0.5f));
    if (x0 >= x1 || y0 >= y1) return true;
    const float e1x = q[1].x - q[0].x, e1y = q[1].y - q[0].y, e2x = q[3].x - q[0].x, e2y = q[3].y - q[0].y;
    const float det = e1x * e2y - e2x * e1y;
    if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return true;
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    SmallMap m{};
    m.dsdx = e2y / det, m.dsdy = -e2x / det;
    m.dtdx = -e1y / det, m.dtdy = e1x / det;
    const float du1 = (q[1].u - q[0].u) * W, du2 = (q[3].u - q[0].u) * W;
    const float dv1 = (q[1].v - q[0].v) * H, dv2 = (q[3].v - q[0].v) * H;
    m.dudx = du1 * m.dsdx + du2 * m.dtdx, m.dudy = du1 * m.dsdy + du2 * m.dtdy;
    m.dvdx = dv1 * m.dsdx + dv2 * m.dtdx, m.dvdy = dv1 * m.dsdy + dv2 * m.dtdy;
    const float fx = static_cast<float>(x0) + 0.5f - q[0].x, fy = static_cast<float>(y0) + 0.5f - q[0].y;
    m.s = m.dsdx * fx + m.dsdy * fy, m.t = m.dtdx * fx + m.dtdy * fy;
    m.u = q[0].u * W + m.dudx * fx + m.dudy * fy, m.v = q[0].v * H + m.dvdx * fx + m.dvdy * fy;
    int ulo, uhi, vlo, vhi;
    TexelRange(std::min({q[0].u, q[1].u, q[2].u, q[3].u}) * W, std::max({q[0].u, q[1].u, q[2].u, q[3].u}) * W,
               image.width, ulo, uhi);
    TexelRange(std::min({q[0].v, q[1].v, q[2].v, q[3].v}) * H, std::max({q[0].v, q[1].v, q[2].v, q[3].v}) * H,
               image.height, vlo, vhi);
    m.uMin = static_cast<float>(ulo), m.uMax = static_cast<float>(uhi) + 0.999f;
    m.vMin = static_cast<float>(vlo), m.vMax = static_cast<float>(vhi) + 0.999f;
    pixels_ += static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
    const Factors f = FactorsOf(tint);
    const bool tinted = !tint.IsWhite();
    if (blend == BlendMode::Additive) {
        if (tinted) SmallRows<true, true>(target_, image, m, x0, x1, y0, y1, f);
        else SmallRows<false, true>(target_, image, m, x0, x1, y0, y1, f);
    } else {
        if (tinted) SmallRows<true, false>(target_, image, m, x0, x1, y0, y1, f);
        else SmallRows<false, false>(target_, image, m, x0, x1, y0, y1, f);
    }
    return true;
}

void SoftwareRaster::Convex(const RasterImage& image, const RasterVertex* p, int count, RasterTint tint,
                            BlendMode blend, RasterClip clip) {
    float minY = p[0].y, maxY = p[0].y;
    for (int k = 1; k < count; ++k) minY = std::min(minY, p[k].y), maxY = std::max(maxY, p[k].y);
    const int y0 = std::max(clip.y0, FastCeil(minY - 0.5f));
    const int y1 = std::min(clip.y1, FastCeil(maxY - 0.5f));
    if (y0 >= y1) return;

    // Screen to texel mapping from the first three corners.
    const float W = image.pixels ? static_cast<float>(image.width) : 1.0f;
    const float H = image.pixels ? static_cast<float>(image.height) : 1.0f;
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    const float det = e1x * e2y - e2x * e1y;
    if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;
    const float du1 = (p[1].u - p[0].u) * W, du2 = (p[2].u - p[0].u) * W;
    const float dv1 = (p[1].v - p[0].v) * H, dv2 = (p[2].v - p[0].v) * H;
    const float dudx = (du1 * e2y - du2 * e1y) / det, dudy = (du2 * e1x - du1 * e2x) / det;
    const float dvdx = (dv1 * e2y - dv2 * e1y) / det, dvdy = (dv2 * e1x - dv1 * e2x) / det;
    float umin = p[0].u, umax = p[0].u, vmin = p[0].v, vmax = p[0].v;
    for (int k = 1; k < count; ++k) {
        umin = std::min(umin, p[k].u), umax = std::max(umax, p[k].u);
        vmin = std::min(vmin, p[k].v), vmax = std::max(vmax, p[k].v);
    }
    int ulo = 0, uhi = 0, vlo = 0, vhi = 0;
    if (image.pixels) {
        TexelRange(umin * W, umax * W, image.width, ulo, uhi);
        TexelRange(vmin * H, vmax * H, image.height, vlo, vhi);
    }

    const float uMin = static_cast<float>(ulo), uMax = static_cast<float>(uhi) + 0.999f;
    const float vMin = static_cast<float>(vlo), vMax = static_cast<float>(vhi) + 0.999f;
    // Edges as x at their top plus slope, for the row crossings.
    struct Edge {
        float top, bottom, x, slope;
    };
    Edge edges[4];
    int edgeCount = 0;
    for (int k = 0; k < count; ++k) {
        const RasterVertex* a = &p[k];
        const RasterVertex* b = &p[(k + 1) % count];
        if (a->y > b->y) std::swap(a, b);
        if (a->y == b->y) continue;
        edges[edgeCount++] = {a->y, b->y, a->x, (b->x - a->x) / (b->y - a->y)};
    }

    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y0) * target_.pitch;
    for (int y = y0; y < y1; ++y, row += target_.pitch) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = 1e30f, xr = -1e30f;
        for (int k = 0; k < edgeCount; ++k) {
            const Edge& e = edges[k];
            if (!(e.top <= yc && yc < e.bottom)) continue;
            const float x = e.x + (yc - e.top) * e.slope;
            xl = std::min(xl, x), xr = std::max(xr, x);
        }
        if (xl > xr) continue;
        const int xs = std::max(clip.x0, FastCeil(xl - 0.5f));
        const int xe = std::min(clip.x1, FastCeil(xr - 0.5f));
        if (xs >= xe) continue;
        const int n = xe - xs;
        pixels_ += static_cast<std::uint64_t>(n);
        if (!image.pixels) {
            FillSpan(row + xs, n, tint, blend);
            continue;
        }
        if (span_.size() < static_cast<size_t>(n)) span_.resize(static_cast<size_t>(n));
        const float fx = static_cast<float>(xs) + 0.5f - p[0].x, fy = yc - p[0].y;
        float u = p[0].u * W + dudx * fx + dudy * fy, v = p[0].v * H + dvdx * fx + dvdy * fy;
        std::uint32_t* out = span_.data();
        int i = 0;
#ifdef ZENTRIX_RASTER_SSE2
        // Four texel addresses at a time: clamped, truncated, row * width + column in floats
        // (exact below 2^24 texels).
        {
            const __m128 step = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
            __m128 uu = _mm_add_ps(_mm_set1_ps(u), _mm_mul_ps(step, _mm_set1_ps(dudx)));
            __m128 vv = _mm_add_ps(_mm_set1_ps(v), _mm_mul_ps(step, _mm_set1_ps(dvdx)));
            const __m128 du4 = _mm_set1_ps(dudx * 4.0f), dv4 = _mm_set1_ps(dvdx * 4.0f);
            const __m128 lu = _mm_set1_ps(uMin), hu = _mm_set1_ps(uMax), lv = _mm_set1_ps(vMin), hv = _mm_set1_ps(vMax);
            const __m128 width = _mm_set1_ps(W);
            alignas(16) std::int32_t at[4];
            for (; i + 4 <= n; i += 4) {
                const __m128 cu = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(uu, lu), hu)));
                const __m128 cv = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(vv, lv), hv)));
                _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(cv, width), cu)));
                out[i] = image.pixels[at[0]];
                out[i + 1] = image.pixels[at[1]];
                out[i + 2] = image.pixels[at[2]];
                out[i + 3] = image.pixels[at[3]];
                uu = _mm_add_ps(uu, du4);
                vv = _mm_add_ps(vv, dv4);
            }
            u += dudx * static_cast<float>(i);
            v += dvdx * static_cast<float>(i);
        }
#endif
        for (; i < n; ++i, u += dudx, v += dvdx) {
            // Clamped first, so truncating is flooring.
            const int tx = static_cast<int>(std::clamp(u, uMin, uMax));
            const int ty = static_cast<int>(std::clamp(v, vMin, vMax));
            out[i] = image.pixels[static_cast<std::ptrdiff_t>(ty) * image.width + tx];
        }
        BlendSpan(row + xs, out, n, tint, blend);
    }
}

}  // namespace engine
