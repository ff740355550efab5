#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZENTRIX_RASTER_SSE2 1
// The eight-pixel loops are built for AVX2 function by function and run only where the
// processor reports it.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define ZENTRIX_RASTER_AVX2 1
#define ZENTRIX_AVX2 __attribute__((target("avx2")))
#endif
#endif

namespace engine {

namespace {

// x / 255 rounded, exact for x in 0..255*255.
constexpr std::uint32_t Div255(std::uint32_t x) {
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
// As Div255 in every lane: (x + 128) * 257 / 65536 is (y + y / 256) / 256 for y = x + 128, both
// floored, which is the same number.
inline __m128i Div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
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

inline __m128i FactorsVector(const Factors& f) {
    return _mm_setr_epi16(static_cast<short>(f.b), static_cast<short>(f.g), static_cast<short>(f.r),
                          static_cast<short>(f.a), static_cast<short>(f.b), static_cast<short>(f.g),
                          static_cast<short>(f.r), static_cast<short>(f.a));
}

// All ones in the first n lanes (n in 1..4).
inline __m128i FirstLanes(int n) { return _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3)); }

// The last one to three pixels of a span: whole when the memory past the end may be used (the
// lanes past the end blend a clear texel), else as a partial block kept in registers.
template <bool Tinted, bool Additive>
inline void BlendTail(std::uint32_t* dst, __m128i s, int rest, bool whole, __m128i factors) {
    if (whole) {
        s = _mm_and_si128(s, FirstLanes(rest));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Blend4<Tinted, Additive>(s, d, factors));
    } else {
        StorePartial(dst, Blend4<Tinted, Additive>(s, LoadPartial(dst, rest), factors), rest);
    }
}
#endif

#ifdef ZENTRIX_RASTER_AVX2
// The tint in one multiply: for each factor y, a step k with (x * k + 2^14) >> 15 (a rounded
// high multiply, mulhrs) equal to Div255(x * y) for every x in 0..255. Such a step is within a
// few of 257 * y / 2 for every y, found here once; the tests check the tinted blends against
// the one-pixel loops for every texel and factor.
constexpr bool TintStepHolds(std::uint32_t y, std::uint32_t k) {
    for (std::uint32_t x = 0; x < 256; ++x)
        if (((x * k + 16384) >> 15) != Div255(x * y)) return false;
    return true;
}

struct TintSteps {
    std::uint16_t step[256] = {};
    constexpr TintSteps() {
        for (std::uint32_t y = 0; y < 256; ++y) {
            std::uint32_t k = (257 * y) >> 1;
            while (k < 32767 && !TintStepHolds(y, k)) ++k;
            step[y] = static_cast<std::uint16_t>(k);
        }
    }
};
constexpr TintSteps kTintSteps;

// As Div255x8 and Blend4 over eight pixels (each half of the register as Blend4 does four).
ZENTRIX_AVX2 inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Each pixel's alpha word in all four of its words, in one shuffle.
ZENTRIX_AVX2 inline __m256i AlphaOf8(__m256i px16) {
    const __m256i alpha = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,
                                           6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(px16, alpha);
}

template <bool Tinted, bool Additive>
ZENTRIX_AVX2 inline __m256i Blend8(__m256i s, __m256i d, __m256i factors) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    if constexpr (Tinted) {  // factors holds the tint's steps (FactorsWide)
        slo = _mm256_mulhrs_epi16(slo, factors);
        shi = _mm256_mulhrs_epi16(shi, factors);
    }
    if constexpr (Additive) {
        // Tinted, the alpha factor is 0 (FactorsWide), which leaves the alpha bytes clear.
        const __m256i rgb = Tinted ? _mm256_packus_epi16(slo, shi)
                                   : _mm256_and_si256(_mm256_packus_epi16(slo, shi), _mm256_set1_epi32(0x00FFFFFF));
        return _mm256_adds_epu8(d, rgb);
    } else {
        const __m256i full = _mm256_set1_epi16(255);
        __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
        dlo = _mm256_add_epi16(slo, Div255x16(_mm256_mullo_epi16(dlo, _mm256_sub_epi16(full, AlphaOf8(slo)))));
        dhi = _mm256_add_epi16(shi, Div255x16(_mm256_mullo_epi16(dhi, _mm256_sub_epi16(full, AlphaOf8(shi)))));
        return _mm256_packus_epi16(dlo, dhi);
    }
}

// The tint of Blend8 as the steps of its factors (kTintSteps): additive blends keep the
// destination's alpha, so theirs is 0.
template <bool Additive>
ZENTRIX_AVX2 inline __m256i FactorsWide(const Factors& f) {
    const auto step = [](std::uint32_t y) { return static_cast<short>(kTintSteps.step[y]); };
    const short b = step(f.b), g = step(f.g), r = step(f.r), a = Additive ? short{0} : step(f.a);
    return _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
}

// All ones in the first n lanes (n in 1..8).
ZENTRIX_AVX2 inline __m256i FirstLanes8(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Blends the last block of a row: eight lanes where the target has eight pixels left from dst,
// otherwise only the `tail` lanes are read and written.
template <bool Tinted, bool Additive>
ZENTRIX_AVX2 inline void BlendLast8(std::uint32_t* dst, const std::uint32_t* targetEnd, __m256i s, __m256i tail,
                                    __m256i factors) {
    if (dst + 8 <= targetEnd) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Blend8<Tinted, Additive>(s, d, factors));
    } else {
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), tail);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), tail, Blend8<Tinted, Additive>(s, d, factors));
    }
}

// The texels at eight indices held in memory: each loaded straight into its lane (broadcast,
// then blended in), which keeps the indices and texels off the few paths between the vector and
// the integer registers (moving them lane by lane through those costs more than the rest of a
// block's work).
ZENTRIX_AVX2 inline __m256i Gather8(const std::uint32_t* texels, const std::int32_t* at) {
    const int* t = reinterpret_cast<const int*>(texels);
    __m256i s = _mm256_castsi128_si256(_mm_cvtsi32_si128(t[at[0]]));
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[1]]), 0x02);
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[2]]), 0x04);
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[3]]), 0x08);
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[4]]), 0x10);
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[5]]), 0x20);
    s = _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[6]]), 0x40);
    return _mm256_blend_epi32(s, _mm256_set1_epi32(t[at[7]]), 0x80);
}

// The texels at the two indices of x (low half first), in the lanes of Mask and the others.
template <int Mask>
ZENTRIX_AVX2 inline __m256i TexelPair(const int* texels, std::int64_t x) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
    const auto high = static_cast<std::int32_t>(static_cast<std::uint64_t>(x) >> 32);
    return _mm256_blend_epi32(_mm256_set1_epi32(texels[low]), _mm256_set1_epi32(texels[high]), Mask);
}

// The same for indices in a register, taken out two at a time and blended in pairs, then pairs
// of pairs (a short chain of blends).
ZENTRIX_AVX2 inline __m256i Gather8(const std::uint32_t* texels, __m256i index) {
    const int* t = reinterpret_cast<const int*>(texels);
    const __m128i lo = _mm256_castsi256_si128(index), hi = _mm256_extracti128_si256(index, 1);
    const __m256i ab = _mm256_blend_epi32(TexelPair<0x02>(t, _mm_cvtsi128_si64(lo)),
                                          TexelPair<0x08>(t, _mm_extract_epi64(lo, 1)), 0x0C);
    const __m256i cd = _mm256_blend_epi32(TexelPair<0x20>(t, _mm_cvtsi128_si64(hi)),
                                          TexelPair<0x80>(t, _mm_extract_epi64(hi, 1)), 0xC0);
    return _mm256_blend_epi32(ab, cd, 0xF0);
}

template <int Lanes, bool Tinted, bool Additive>
void BlendSpanT(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f, bool whole);

// Blocks of eight, then what is left by the four-pixel loop (which keeps the whole-block rule).
template <bool Tinted, bool Additive>
ZENTRIX_AVX2 void BlendSpan8(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f, bool whole) {
    const __m256i factors = FactorsWide<Additive>(f);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), Blend8<Tinted, Additive>(s, d, factors));
    }
    if (i < n) BlendSpanT<4, Tinted, Additive>(dst + i, src + i, n - i, f, whole);
}
#endif

// Upright spans from this many pixels take the eight-pixel loops (a call into them costs more
// than they gain on shorter ones). Turned copies run their whole row loop in them.
constexpr int kWideBlendFrom = 64;

// Loops of Lanes pixels a step: 8 (AVX2), 4 (SSE2) or 1; a set that is not built runs the next
// one down.
template <int Lanes, bool Tinted, bool Additive>
void BlendSpanT(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f, bool whole) {
    int i = 0;
#ifdef ZENTRIX_RASTER_AVX2
    if constexpr (Lanes == 8) {
        if (n >= kWideBlendFrom) {
            BlendSpan8<Tinted, Additive>(dst, src, n, f, whole);
            return;
        }
    }
#endif
#ifdef ZENTRIX_RASTER_SSE2
    if constexpr (Lanes > 1) {
        const __m128i factors = FactorsVector(f);
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4<Tinted, Additive>(s, d, factors));
        }
        if (i < n) {
            const int rest = n - i;
            const __m128i s =
                whole ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)) : LoadPartial(src + i, rest);
            BlendTail<Tinted, Additive>(dst + i, s, rest, whole, factors);
        }
        return;
    }
#endif
    (void)whole;
    for (; i < n; ++i) {
        const std::uint32_t s = Tinted ? Scale(src[i], f) : src[i];
        dst[i] = Additive ? Add(s, dst[i]) : Over(s, dst[i]);
    }
}

// n opaque premultiplied source pixels, tinted by an opaque tint when asked, written over the
// destination: the pixels blending them there leaves.
template <int Lanes, bool Tinted>
void WriteSpan(std::uint32_t* dst, const std::uint32_t* src, int n, const Factors& f) {
    if constexpr (!Tinted) {
        std::copy(src, src + n, dst);
        return;
    }
    int i = 0;
#ifdef ZENTRIX_RASTER_SSE2
    if constexpr (Lanes > 1) {
        const __m128i factors = FactorsVector(f), zero = _mm_setzero_si128();
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), factors));
            const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), factors));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = Scale(src[i], f);
}

// One premultiplied colour alpha blended over n pixels, as Blend8 / Blend4 / Over blend a span
// of that texel: the colour's words and the weight left to the destination are the same for
// every pixel, found once.
#ifdef ZENTRIX_RASTER_AVX2
ZENTRIX_AVX2 int BlendColour8(std::uint32_t* dst, int n, std::uint32_t colour) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    const __m256i rest = _mm256_set1_epi16(static_cast<short>(255 - (colour >> 24)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo = _mm256_add_epi16(s, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), rest)));
        const __m256i hi = _mm256_add_epi16(s, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), rest)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif

template <int Lanes>
void BlendColourT(std::uint32_t* dst, int n, std::uint32_t colour) {
    int i = 0;
#ifdef ZENTRIX_RASTER_AVX2
    if constexpr (Lanes == 8) i = BlendColour8(dst, n, colour);
#endif
#ifdef ZENTRIX_RASTER_SSE2
    if constexpr (Lanes > 1) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
        const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - (colour >> 24)));
        for (; i + 4 <= n; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i lo = _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), rest)));
            const __m128i hi = _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), rest)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = Over(colour, dst[i]);
}

// Runs run.operator()<Lanes, Tinted, Additive>() for the loops (8, 4 or 1 pixels a step), tint
// and blend asked for.
template <typename Run>
inline void WithLoops(int lanes, bool tinted, bool additive, Run&& run) {
    auto blend = [&]<int Lanes, bool Tinted>() {
        additive ? run.template operator()<Lanes, Tinted, true>() : run.template operator()<Lanes, Tinted, false>();
    };
    auto tint = [&]<int Lanes>() {
        tinted ? blend.template operator()<Lanes, true>() : blend.template operator()<Lanes, false>();
    };
    lanes == 8 ? tint.template operator()<8>() : lanes == 4 ? tint.template operator()<4>() : tint.template operator()<1>();
}

// The lanes of the loops asked for that this build and processor run.
int LanesOf(RasterLoops loops) {
    if (loops == RasterLoops::Wide && HasWideLoops()) return 8;
    return loops != RasterLoops::Portable && HasVectorLoops() ? 4 : 1;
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

// Asks for the pixels x0..x1 of rows y0..y1 ahead of their use: small copies lie scattered over
// the picture, and their rows wait on memory more than on the arithmetic.
inline void PrefetchRows(const RasterTarget& target, int x0, int x1, int y0, int y1) {
#ifdef ZENTRIX_RASTER_SSE2
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        const auto end = reinterpret_cast<std::uintptr_t>(row + x1);
        for (auto at = reinterpret_cast<std::uintptr_t>(row + x0) & ~std::uintptr_t{63}; at < end; at += 64)
            _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
    }
#else
    (void)target, (void)x0, (void)x1, (void)y0, (void)y1;
#endif
}

// The same for the pixel centres a small copy may cover (within the clip); larger copies ask
// for their rows as they go in the four-pixel loops (the eight-pixel ones run faster leaving
// that to the processor).
constexpr int kPrefetchedWhole = 32;  // pixels of a side
inline void PrefetchCopy(const RasterTarget& target, const RasterVertex (&q)[4], const RasterClip& clip) {
    constexpr float kMost = static_cast<float>(kPrefetchedWhole);
    const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (!(maxX - minX <= kMost && maxY - minY <= kMost)) return;
    const int x0 = std::max(clip.x0, FastCeil(minX - 0.5f)), x1 = std::min(clip.x1, FastCeil(maxX - 0.5f));
    const int y0 = std::max(clip.y0, FastCeil(minY - 0.5f)), y1 = std::min(clip.y1, FastCeil(maxY - 0.5f));
    if (x0 < x1) PrefetchRows(target, x0, x1, y0, y1);
}

// Copies larger than PrefetchCopy asks for ask for their rows this many rows ahead of drawing
// them (particles lie scattered over a picture larger than the caches, and their rows wait on
// memory more than on the blending).
constexpr int kRowsAhead = 3;

// Tables and texels of the next turned copy's piece asked for while one is drawn (at most: the rest come
// by rows, as for the larger copies).
constexpr int kTexelsAhead = 1024;

// Asks for pixels [a, b) from `row` on.
inline void PrefetchAhead(const std::uint32_t* row, int a, int b) {
#ifdef ZENTRIX_RASTER_SSE2
    const auto end = reinterpret_cast<std::uintptr_t>(row + b);
    for (auto at = reinterpret_cast<std::uintptr_t>(row + a) & ~std::uintptr_t{63}; at < end; at += 64)
        _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
#else
    (void)row, (void)a, (void)b;
#endif
}

// Upright edges snap down to the pixel they start in, as SDL's rectangle copies do, so pictures
// keep their place whichever renderer draws them (the epsilon absorbs float noise from transforms).
inline int SnapEdge(float e) { return FastFloor(e + 1e-3f); }

// Whole-pixel extent of an upright edge pair: whole-pixel sizes are kept exactly.
[[gnu::always_inline]] inline void SnapExtent(float lo, float hi, int& a, int& b) {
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

// The directions of an outline's sides (RasterCoverage::reach), as x, y.
struct Directions {
    float at[RasterCoverage::kSides][2];
    Directions() {
        for (int k = 0; k < RasterCoverage::kSides; ++k) {
            const double angle = 2.0 * 3.14159265358979323846 * k / RasterCoverage::kSides;
            at[k][0] = static_cast<float>(std::cos(angle)), at[k][1] = static_cast<float>(std::sin(angle));
        }
    }
};
const Directions kDirections;

// Texel coordinates (in texels) of a screen point given in pixels from an origin.
struct TexelMap {
    float u, dudx, dudy, v, dvdx, dvdy;
};

// Where a copy of an image can change the picture, row by row, in pixels from an origin: a
// convex region bounded by half-planes (the copy's own sides, the outline of the texels that
// show) less a clear disc (a ring's middle). It is drawn a little wide: the outline lies a
// little outside the texels that show and the disc a little inside the clear ones, by as much
// as the texel coordinates of a pixel can be off (the fixed-point steps, the float sums, the
// clamp at the image's edges), so every pixel left out takes a clear texel.
class Outline {
public:
    // That room, in texels, for rows of up to `span` pixels whose texel coordinates stay within
    // `magnitude` texels of zero (and of the image's centre).
    static float Room(int span, float magnitude) {
        constexpr float kLeast = 1.0f / 16.0f, kStep = 1.0f / 65536.0f, kSum = 1.0f / 262144.0f;
        return kLeast + static_cast<float>(span + 2) * kStep + magnitude * kSum;
    }

    // Keeps the points where gx * x + gy * y + g0 <= 0. A side along the rows bounds no row's
    // pixels and is left out (the region only grows).
    void Keep(float gx, float gy, float g0) {
        if (gx == 0.0f) return;
        const float inverse = -1.0f / gx, a = g0 * inverse, b = gy * inverse;
        if (!std::isfinite(a) || !std::isfinite(b)) return;
        Side& side = gx > 0.0f ? right_ : left_;
        if (side.count == kMost) return;
        side.a[side.count] = a, side.b[side.count++] = b;
    }

    // The outline and the clear middle of the texels that show, seen through the map, for an
    // image of width x height texels, on rows of up to `span` pixels; the map's texel
    // coordinates stay within `magnitude` of zero over the copy.
    void KeepShown(const RasterCoverage& c, const TexelMap& m, int width, int height, int span, float magnitude) {
        magnitude += static_cast<float>(width + height);
        const float room = Room(span, magnitude);
        for (int k = 0; k < RasterCoverage::kSides; ++k) {
            const float nx = kDirections.at[k][0], ny = kDirections.at[k][1];
            Keep(nx * m.dudx + ny * m.dvdx, nx * m.dudy + ny * m.dvdy, nx * m.u + ny * m.v - c.reach[k] - room);
        }
        if (c.hole <= 0.0f) return;
        // The disc's crossings come from a quadratic, whose rounding grows with the square of
        // the coordinates.
        const float r = c.hole - room - magnitude * magnitude * (1.0f / 1048576.0f) / c.hole;
        if (!(r > 0.0f)) return;
        hole_ = true;
        map_ = m;
        map_.u -= 0.5f * static_cast<float>(width), map_.v -= 0.5f * static_cast<float>(height);  // from the centre
        holeA_ = m.dudx * m.dudx + m.dvdx * m.dvdx;
        holeR2_ = r * r;
    }

    // No side and no clear middle: every row's pixels may show.
    bool Empty() const { return left_.count == 0 && right_.count == 0 && !hole_; }

    // The points x of row y inside the region: lo <= x <= hi; false when there are none.
    bool Row(float y, float& lo, float& hi) const {
        lo = left_.Bound<false>(y), hi = right_.Bound<true>(y);
        return lo <= hi;
    }

    // The points x of row y inside the clear disc: lo < x < hi; false when there are none.
    bool Hole(float y, float& lo, float& hi) const {
        if (!hole_ || !(holeA_ > 0.0f)) return false;
        const float du = map_.u + map_.dudy * y, dv = map_.v + map_.dvdy * y;
        const float b = 2.0f * (du * map_.dudx + dv * map_.dvdx), c = du * du + dv * dv - holeR2_;
        const float d = b * b - 4.0f * holeA_ * c;
        if (!(d > 0.0f)) return false;
        const float root = std::sqrt(d);
        lo = (-b - root) / (2.0f * holeA_), hi = (-b + root) / (2.0f * holeA_);
        return lo < hi;
    }

#ifdef ZENTRIX_RASTER_AVX2
    // Row and Hole for eight rows at once: each lane works out the same numbers as they do.
    // Row gives the bounds only; a lane with lo > hi has no points.
    ZENTRIX_AVX2 void Row8(__m256 y, __m256& lo, __m256& hi) const {
        lo = left_.Bound8<false>(y), hi = right_.Bound8<true>(y);
    }
    // All ones in the lanes whose row crosses the clear disc.
    ZENTRIX_AVX2 __m256 Hole8(__m256 y, __m256& lo, __m256& hi) const {
        if (!hole_ || !(holeA_ > 0.0f)) return _mm256_setzero_ps();
        const __m256 du = _mm256_add_ps(_mm256_set1_ps(map_.u), _mm256_mul_ps(_mm256_set1_ps(map_.dudy), y));
        const __m256 dv = _mm256_add_ps(_mm256_set1_ps(map_.v), _mm256_mul_ps(_mm256_set1_ps(map_.dvdy), y));
        const __m256 b = _mm256_mul_ps(_mm256_set1_ps(2.0f), _mm256_add_ps(_mm256_mul_ps(du, _mm256_set1_ps(map_.dudx)),
                                                                           _mm256_mul_ps(dv, _mm256_set1_ps(map_.dvdx))));
        const __m256 c = _mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(du, du), _mm256_mul_ps(dv, dv)), _mm256_set1_ps(holeR2_));
        const __m256 d = _mm256_sub_ps(_mm256_mul_ps(b, b), _mm256_mul_ps(_mm256_set1_ps(4.0f * holeA_), c));
        const __m256 crosses = _mm256_cmp_ps(d, _mm256_setzero_ps(), _CMP_GT_OQ);
        const __m256 root = _mm256_sqrt_ps(_mm256_and_ps(d, crosses));
        const __m256 minusB = _mm256_xor_ps(b, _mm256_set1_ps(-0.0f)), twoA = _mm256_set1_ps(2.0f * holeA_);
        lo = _mm256_div_ps(_mm256_sub_ps(minusB, root), twoA), hi = _mm256_div_ps(_mm256_add_ps(minusB, root), twoA);
        return _mm256_and_ps(crosses, _mm256_cmp_ps(lo, hi, _CMP_LT_OQ));
    }
#endif

private:
    static constexpr int kMost = RasterCoverage::kSides + 4;
    // The sides bounding rows on one hand, each as x = a + b * y; unused places (up to the next
    // multiple of four) bound nothing.
    struct Side {
        static constexpr float kFar = 1e30f;
        alignas(16) float a[kMost + 3], b[kMost + 3];
        int count = 0;
        // The nearest bound of row y: the smallest x of the right-hand sides, the largest of the left.
        template <bool Right>
        float Bound(float y) const {
            constexpr float far = Right ? kFar : -kFar;
            float x = far;
            int k = 0;
#ifdef ZENTRIX_RASTER_SSE2
            if (count >= 4) {
                __m128 best = _mm_set1_ps(far);
                const __m128 yy = _mm_set1_ps(y);
                for (; k + 4 <= count; k += 4) {
                    const __m128 at = _mm_add_ps(_mm_load_ps(a + k), _mm_mul_ps(_mm_load_ps(b + k), yy));
                    best = Right ? _mm_min_ps(best, at) : _mm_max_ps(best, at);
                }
                best = Right ? _mm_min_ps(best, _mm_movehl_ps(best, best)) : _mm_max_ps(best, _mm_movehl_ps(best, best));
                best = Right ? _mm_min_ss(best, _mm_shuffle_ps(best, best, 1)) : _mm_max_ss(best, _mm_shuffle_ps(best, best, 1));
                x = _mm_cvtss_f32(best);
            }
#endif
            for (; k < count; ++k) x = Right ? std::min(x, a[k] + b[k] * y) : std::max(x, a[k] + b[k] * y);
            return x;
        }
#ifdef ZENTRIX_RASTER_AVX2
        // Bound of eight rows (no side gives NaN, so the order the sides are taken in does not
        // matter).
        template <bool Right>
        ZENTRIX_AVX2 __m256 Bound8(__m256 y) const {
            __m256 x = _mm256_set1_ps(Right ? kFar : -kFar);
            for (int k = 0; k < count; ++k) {
                const __m256 at = _mm256_add_ps(_mm256_set1_ps(a[k]), _mm256_mul_ps(_mm256_set1_ps(b[k]), y));
                x = Right ? _mm256_min_ps(at, x) : _mm256_max_ps(at, x);
            }
            return x;
        }
#endif
    };
    Side left_, right_;
    bool hole_ = false;
    TexelMap map_{};  // texel coordinates from the image's centre
    float holeA_ = 0, holeR2_ = 0;
};

}  // namespace

namespace {

// True when the n x n texels from (x0, y0) look the same turned about their centre: at a few
// turns, every texel's colour is found at its place turned, to within what its own neighbours
// differ by (a texel's step) and a little more. Radial glows and rings pass; anything with a
// side or a corner fails.
bool LooksRound(const std::uint32_t* pixels, int pitch, int x0, int y0, int n) {
    if (!pixels || n < 8 || n > RasterSizes::kMostSide) return false;
    constexpr int kSlack = 8;  // per channel, on top of the neighbours' spread
    const float c = 0.5f * static_cast<float>(n);
    auto at = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= n || y >= n) return 0u;
        return pixels[static_cast<std::ptrdiff_t>(y0 + y) * pitch + x0 + x];
    };
    bool any = false;
    for (const float turn : {0.61f, 1.37f, 2.29f}) {
        const float cs = std::cos(turn), sn = std::sin(turn);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float px = static_cast<float>(x) + 0.5f - c, py = static_cast<float>(y) + 0.5f - c;
                const std::uint32_t t = at(x, y);
                const std::uint32_t s = at(static_cast<int>(std::floor(c + cs * px - sn * py)),
                                           static_cast<int>(std::floor(c + sn * px + cs * py)));
                any = any || t != 0;
                if (s == t) continue;
                for (int shift = 0; shift < 32; shift += 8) {
                    int lo = 255, hi = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int v = static_cast<int>((at(x + dx, y + dy) >> shift) & 0xFF);
                            lo = std::min(lo, v), hi = std::max(hi, v);
                        }
                    const int d = std::abs(static_cast<int>((s >> shift) & 0xFF) - static_cast<int>((t >> shift) & 0xFF));
                    if (d > hi - lo + kSlack) return false;
                }
            }
    }
    return any;
}

}  // namespace

bool HasVectorLoops() {
#ifdef ZENTRIX_RASTER_SSE2
    return true;
#else
    return false;
#endif
}

bool HasWideLoops() {
#ifdef ZENTRIX_RASTER_AVX2
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
#else
    return false;
#endif
}

void SoftwareRaster::SetLoops(RasterLoops loops) { lanes_ = LanesOf(loops); }

void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int n, RasterTint tint, BlendMode blend,
               RasterLoops loops, bool whole) {
    if (n <= 0 || tint.a == 0) return;
    const Factors f = FactorsOf(tint);
    WithLoops(LanesOf(loops), !tint.IsWhite(), blend == BlendMode::Additive,
              [&]<int Lanes, bool Tinted, bool Additive>() {
                  BlendSpanT<Lanes, Tinted, Additive>(dst, src, n, f, whole);
              });
}

void ComposeOver(std::uint32_t* dst, const std::uint32_t* src, std::size_t n) {
    constexpr std::size_t kBlock = 1 << 20;
    for (std::size_t i = 0; i < n; i += kBlock)
        BlendSpan(dst + i, src + i, static_cast<int>(std::min(kBlock, n - i)), RasterTint{}, BlendMode::Alpha);
}

void BlendColourSpan(std::uint32_t* dst, int n, std::uint32_t colour, RasterLoops loops) {
    if (n <= 0) return;
    const int lanes = LanesOf(loops);
    lanes == 8 ? BlendColourT<8>(dst, n, colour) : lanes == 4 ? BlendColourT<4>(dst, n, colour) : BlendColourT<1>(dst, n, colour);
}

void FillSpan(std::uint32_t* dst, int n, RasterTint tint, BlendMode blend) {
    if (n <= 0 || tint.a == 0) return;
    const Factors f = FactorsOf(tint);
    const std::uint32_t s = (f.a << 24) | (f.r << 16) | (f.g << 8) | f.b;
    if (blend == BlendMode::Alpha && f.a == 255) {
        std::fill(dst, dst + n, s);
        return;
    }
    if (blend == BlendMode::Alpha) {
        BlendColourSpan(dst, n, s);
        return;
    }
    // Blended as a span of that colour by the loops spans take (a veil over the whole screen
    // behind a panel is half a million pixels), a block of it at a time.
    constexpr int kBlock = 128;
    std::uint32_t colour[kBlock];
    std::fill(colour, colour + std::min(n, kBlock), s);
    const bool additive = blend == BlendMode::Additive;
    WithLoops(LanesOf(RasterLoops::Wide), false, additive, [&]<int Lanes, bool Tinted, bool Additive>() {
        for (int i = 0; i < n; i += kBlock) BlendSpanT<Lanes, false, Additive>(dst + i, colour, std::min(kBlock, n - i), f, false);
    });
}

void Premultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        pixels[i] = (a << 24) | (Div255(((p >> 16) & 0xFF) * a) << 16) | (Div255(((p >> 8) & 0xFF) * a) << 8) |
                    Div255((p & 0xFF) * a);
    }
}

void Unpremultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        pixels[i] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
    }
}

RasterStretches RasterStretches::Of(const std::uint32_t* pixels, int width, int height) {
    RasterStretches out;
    if (!pixels || width <= 0 || height <= 0) return out;
    out.rowStart.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        out.rowStart.push_back(static_cast<std::int32_t>(out.stretches.size()));
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        const size_t first = out.stretches.size();
        // Texels from x on blended one by one, joined to the stretch before when it is one too.
        auto add = [&](int x0, int x1, Way way, std::uint32_t colour) {
            if (way != Way::Colour && out.stretches.size() > first) {
                Stretch& last = out.stretches.back();
                if (last.way == way && last.x1 == x0) {
                    last.x1 = x1;
                    return;
                }
            }
            out.stretches.push_back({x0, x1, way, colour});
        };
        for (int x = 0; x < width;) {
            const std::uint32_t p = row[x];
            int end = x + 1;
            while (end < width && row[end] == p) ++end;
            if (p == 0) {
                // A few clear texels inside texels blended one by one stay in their stretch.
                if (end - x <= 3 && end < width && out.stretches.size() > first && out.stretches.back().way == Way::Blend &&
                    out.stretches.back().x1 == x && row[end] >> 24 != 255)
                    out.stretches.back().x1 = end;
            } else if (p >> 24 == 255) {
                while (end < width && row[end] >> 24 == 255) ++end;
                add(x, end, Way::Write, 0);
            } else if (end - x >= kColourLeast) {
                add(x, end, Way::Colour, p);
            } else {
                add(x, end, Way::Blend, 0);
            }
            x = end;
        }
    }
    out.rowStart.push_back(static_cast<std::int32_t>(out.stretches.size()));
    return out;
}

RasterCoverage RasterCoverage::Of(const std::uint32_t* pixels, int width, int height) {
    constexpr int kGap = 3;  // clear texels kept inside a run
    RasterCoverage c;
    if (!pixels || width <= 0 || height <= 0) return c;
    c.rowRuns.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        c.rowRuns.push_back(static_cast<std::int32_t>(c.runs.size() / 2));
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        const size_t first = c.runs.size();
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && row[end] != 0) ++end;
            if (c.runs.size() > first && x - c.runs.back() <= kGap) {
                c.runs.back() = end;
            } else {
                c.runs.push_back(x);
                c.runs.push_back(end);
            }
            x = end;
        }
    }
    c.rowRuns.push_back(static_cast<std::int32_t>(c.runs.size() / 2));
    c.empty = c.runs.empty();
    if (c.empty) return c;
    // The long stretches of opaque texels, row by row (none kept for an image without one).
    c.rowSolids.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        c.rowSolids.push_back(static_cast<std::int32_t>(c.solids.size() / 2));
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && row[end] >> 24 == 255) ++end;
            if (end - x >= kSolidLeast) c.solids.push_back(x), c.solids.push_back(end);
            x = end;
        }
    }
    c.rowSolids.push_back(static_cast<std::int32_t>(c.solids.size() / 2));
    if (c.solids.empty()) c.rowSolids.clear();
    // The outline and the clear middle follow from the runs: each is a rectangle of texels.
    const auto& dir = kDirections.at;
    std::fill(std::begin(c.reach), std::end(c.reach), -1e30f);
    const float cx = 0.5f * static_cast<float>(width), cy = 0.5f * static_cast<float>(height);
    float nearest = 1e30f;
    for (int y = 0; y < height; ++y) {
        const float top = static_cast<float>(y), bottom = top + 1.0f;
        const std::span<const std::int32_t> runs = c.Runs(y);
        for (size_t i = 0; i < runs.size(); i += 2) {
            const float left = static_cast<float>(runs[i]), right = static_cast<float>(runs[i + 1]);
            for (int k = 0; k < kSides; ++k) {
                const float x = dir[k][0] >= 0.0f ? right : left, yy = dir[k][1] >= 0.0f ? bottom : top;
                c.reach[k] = std::max(c.reach[k], dir[k][0] * x + dir[k][1] * yy);
            }
            const float dx = std::max({left - cx, 0.0f, cx - right}), dy = std::max({top - cy, 0.0f, cy - bottom});
            nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
        }
    }
    constexpr float kSmallestHole = 4.0f;  // texels: smaller clear middles are not worth a split span
    c.hole = nearest >= kSmallestHole ? nearest : 0.0f;
    return c;
}

namespace {

// Blocks of eight pixels past a kept size's last texel that blend to no change.
constexpr int kSizedPad = 8;

}  // namespace

const RasterSizes::Piece& RasterSizes::PieceOf(Reading& reading, const RasterImage& image, float u0, float v0,
                                                float u1, float v1) {
    for (const auto& piece : pieces_)
        if (piece->u0 == u0 && piece->v0 == v0 && piece->u1 == u1 && piece->v1 == v1) return *piece;
    reading.unlock();
    {
        const std::unique_lock writing(mutex_);
        auto piece = std::make_unique<Piece>();
        piece->u0 = u0, piece->v0 = v0, piece->u1 = u1, piece->v1 = v1;
        // Round only when the piece is whole texels, square.
        const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
        const float x0 = u0 * W, x1 = u1 * W, y0 = v0 * H, y1 = v1 * H;
        const int ix0 = FastFloor(x0 + 0.5f), ix1 = FastFloor(x1 + 0.5f), iy0 = FastFloor(y0 + 0.5f), iy1 = FastFloor(y1 + 0.5f);
        const bool whole = Near(x0, static_cast<float>(ix0)) && Near(x1, static_cast<float>(ix1)) &&
                           Near(y0, static_cast<float>(iy0)) && Near(y1, static_cast<float>(iy1)) && ix0 >= 0 &&
                           iy0 >= 0 && ix1 <= image.width && iy1 <= image.height;
        piece->round = whole && ix1 - ix0 == iy1 - iy0 && LooksRound(image.pixels, image.width, ix0, iy0, ix1 - ix0);
        pieces_.push_back(std::move(piece));
    }
    reading.lock();
    // Found again: another thread may have made the same piece meanwhile (the first one counts).
    for (const auto& piece : pieces_)
        if (piece->u0 == u0 && piece->v0 == v0 && piece->u1 == u1 && piece->v1 == v1) return *piece;
    return *pieces_.back();
}

void RasterSizes::Sized::Hold(std::span<const std::int32_t> rows, std::span<const std::int32_t> allRuns,
                              std::span<const std::uint32_t> allTexels) {
    block_.clear();
    block_.reserve(rows.size() + allRuns.size() + allTexels.size());
    for (const std::int32_t r : rows) block_.push_back(static_cast<std::uint32_t>(r));
    for (const std::int32_t r : allRuns) block_.push_back(static_cast<std::uint32_t>(r));
    block_.insert(block_.end(), allTexels.begin(), allTexels.end());
    // The tables read back as the signed numbers they were (the same bits).
    const auto* tables = reinterpret_cast<const std::int32_t*>(block_.data());
    rowRuns = {tables, rows.size()};
    runs = {tables + rows.size(), allRuns.size()};
    texels = {block_.data() + rows.size() + allRuns.size(), allTexels.size()};
}

namespace {

// A kept copy as it is made: its tables and texels, held as one block once done.
struct MadeRuns {
    std::vector<std::int32_t> rowRuns, runs;
    std::vector<std::uint32_t> texels;
    void Into(RasterSizes::Sized& out) const { out.Hold(rowRuns, runs, texels); }
};

// Splits a row of texels into runs of covered ones ({begin, end, where its texels start}, clear
// gaps of up to three texels kept inside a run, as RasterCoverage keeps them) and appends the
// runs' texels to the copy, one run after another.
void AppendRowRuns(const std::vector<std::uint32_t>& row, MadeRuns& out) {
    constexpr int kGap = 3;
    const int n = static_cast<int>(row.size());
    const size_t first = out.runs.size();
    for (int x = 0; x < n;) {
        if (row[static_cast<size_t>(x)] == 0) {
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < n && row[static_cast<size_t>(end)] != 0) ++end;
        if (out.runs.size() > first && x - out.runs[out.runs.size() - 2] <= kGap) {
            out.runs[out.runs.size() - 2] = end;
        } else {
            out.runs.push_back(x);
            out.runs.push_back(end);
            out.runs.push_back(0);
        }
        x = end;
    }
    for (size_t r = first; r < out.runs.size(); r += 3) {
        out.runs[r + 2] = static_cast<std::int32_t>(out.texels.size());
        out.texels.insert(out.texels.end(), row.begin() + out.runs[r], row.begin() + out.runs[r + 1]);
    }
}

// Keeps a copy just made, under the writer's lock, if the budget allows: another thread may have
// kept the same one meanwhile (find gives it), and the first one counts; put stores a new one and
// gives it back. nullptr when over the budget (`made` is then still the caller's).
template <class Made, class Find, class Put>
const Made* Keep(std::shared_lock<std::shared_mutex>& reading, std::shared_mutex& mutex, const Find& find,
                 const Put& put, std::unique_ptr<Made>& made, std::size_t bytes, std::size_t& used, std::size_t budget) {
    reading.unlock();
    const Made* kept = nullptr;
    {
        const std::unique_lock writing(mutex);
        if (const Made* found = find()) {
            kept = found;
        } else if (used + bytes <= budget) {
            used += bytes;
            kept = put(std::move(made));
        }
    }
    reading.lock();
    return kept;
}

}  // namespace

const RasterSizes::Sized* RasterSizes::Get(Reading& reading, const RasterImage& image, const Piece& piece, int width,
                                           int height) {
    if (!image.pixels || width <= 0 || height <= 0 || width > kMostSide || height > kMostSide) return nullptr;
    const std::uint32_t key = static_cast<std::uint32_t>(width) << 16 | static_cast<std::uint32_t>(height);
    if (auto found = piece.sizes.find(key); found != piece.sizes.end()) return found->second.get();
    const std::size_t most = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 + kSizedPad * 4;
    if (bytes_ + most > kBudget) return nullptr;
    // The texels an upright copy of the piece picks at this size: the texel under each pixel
    // centre, as the scaled rows of Upright step (the same sums, so the same texels).
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    const float sL = piece.u0 * W, sR = piece.u1 * W, sT = piece.v0 * H, sB = piece.v1 * H;
    const float stepX = (sR - sL) / static_cast<float>(width), stepY = (sB - sT) / static_cast<float>(height);
    int ulo, uhi, vlo, vhi;
    TexelRange(sL, sR, image.width, ulo, uhi);
    TexelRange(sT, sB, image.height, vlo, vhi);
    std::vector<int> columns(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i)
        columns[static_cast<size_t>(i)] = std::clamp(FastFloor(sL + (static_cast<float>(i) + 0.5f) * stepX), ulo, uhi);
    MadeRuns made;
    made.rowRuns.reserve(static_cast<size_t>(height) + 1);
    std::vector<std::uint32_t> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        made.rowRuns.push_back(static_cast<std::int32_t>(made.runs.size() / 3));
        const int ty = std::clamp(FastFloor(sT + (static_cast<float>(y) + 0.5f) * stepY), vlo, vhi);
        const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(ty) * image.width;
        for (int i = 0; i < width; ++i) row[static_cast<size_t>(i)] = texels[columns[static_cast<size_t>(i)]];
        AppendRowRuns(row, made);
    }
    made.rowRuns.push_back(static_cast<std::int32_t>(made.runs.size() / 3));
    made.texels.resize(made.texels.size() + kSizedPad, 0);
    auto sized = std::make_unique<Sized>();
    made.Into(*sized);
    const std::size_t bytes = sized->Bytes();
    auto& all = const_cast<Piece&>(piece).sizes;
    return Keep(
        reading, mutex_,
        [&]() -> const Sized* {
            const auto found = all.find(key);
            return found != all.end() ? found->second.get() : nullptr;
        },
        [&](std::unique_ptr<Sized> made) { return all.emplace(key, std::move(made)).first->second.get(); }, sized,
        bytes, bytes_, kBudget);
}

void RasterSizes::MakeTurned(const RasterImage& image, const Piece& piece, int turn, int side, bool mirrored,
                             Turned& out) {
    MadeRuns made;
    // The turned square fits in a square its side times the square root of two.
    int n = static_cast<int>(std::ceil(static_cast<float>(side) * 1.41422f)) + 2;
    n += n & 1;
    out.side = n;
    const double angle = 2.0 * 3.14159265358979323846 * turn / kTurns;
    const float c = static_cast<float>(std::cos(angle)), sn = static_cast<float>(std::sin(angle));
    // The piece's top edge along (c, sn), its left edge a quarter turn on (or back when mirrored).
    const float ax = c, ay = sn, bx = mirrored ? sn : -sn, by = mirrored ? -c : c;
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    const float u0 = piece.u0 * W, v0 = piece.v0 * H, pw = (piece.u1 - piece.u0) * W, ph = (piece.v1 - piece.v0) * H;
    int ulo, uhi, vlo, vhi;
    TexelRange(piece.u0 * W, piece.u1 * W, image.width, ulo, uhi);
    TexelRange(piece.v0 * H, piece.v1 * H, image.height, vlo, vhi);
    const float inverse = 1.0f / static_cast<float>(side), middle = 0.5f * static_cast<float>(n);
    std::vector<std::uint32_t> row(static_cast<size_t>(n));
    made.rowRuns.reserve(static_cast<size_t>(n) + 1);
    for (int y = 0; y < n; ++y) {
        made.rowRuns.push_back(static_cast<std::int32_t>(made.runs.size() / 3));
        const float py = static_cast<float>(y) + 0.5f - middle;
        for (int x = 0; x < n; ++x) {
            const float px = static_cast<float>(x) + 0.5f - middle;
            const float s = (px * ax + py * ay) * inverse + 0.5f, t = (px * bx + py * by) * inverse + 0.5f;
            std::uint32_t texel = 0;
            if (image.pixels && s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f) {
                const int tx = std::clamp(FastFloor(u0 + s * pw), ulo, uhi);
                const int ty = std::clamp(FastFloor(v0 + t * ph), vlo, vhi);
                texel = image.pixels[static_cast<std::ptrdiff_t>(ty) * image.width + tx];
            }
            row[static_cast<size_t>(x)] = texel;
        }
        AppendRowRuns(row, made);
    }
    made.rowRuns.push_back(static_cast<std::int32_t>(made.runs.size() / 3));
    // A block read from a run's last texels runs on into the next run's (the lanes past the run
    // are never shown): only the last run needs clear texels after it.
    made.texels.insert(made.texels.end(), kTurnedPad, 0u);
    made.Into(out);
    // The rows above and below the turned piece's runs (the corners of the square the turned
    // one fits in, and the piece's own clear edges) are left out of the copies drawn from it.
    const std::span<const std::int32_t> rows = out.rowRuns;
    out.top = 0, out.bottom = n;
    while (out.top < n && rows[static_cast<size_t>(out.top)] == rows[static_cast<size_t>(out.top) + 1]) ++out.top;
    while (out.bottom > out.top && rows[static_cast<size_t>(out.bottom) - 1] == rows[static_cast<size_t>(out.bottom)])
        --out.bottom;
}

std::size_t RasterSizes::TurnedSlot(int turn, int side, bool mirrored) {
    // The sides kept by their place in kTurnedSides.
    static constexpr auto kPlaces = [] {
        std::array<std::int8_t, kTurnedSides[kTurnedSideCount - 1] + 1> places{};
        places.fill(-1);
        for (int i = 0; i < kTurnedSideCount; ++i) places[static_cast<size_t>(kTurnedSides[i])] = static_cast<std::int8_t>(i);
        return places;
    }();
    if (turn < 0 || turn >= kTurns || side < 0 || side >= static_cast<int>(kPlaces.size())) return kTurnedSlots;
    const int place = kPlaces[static_cast<size_t>(side)];
    if (place < 0) return kTurnedSlots;
    return (static_cast<std::size_t>(place) * 2 + (mirrored ? 1 : 0)) * kTurns + static_cast<std::size_t>(turn);
}

const RasterSizes::Turned* RasterSizes::FindTurned(const Piece& piece, int turn, int side, bool mirrored) const {
    const std::size_t slot = TurnedSlot(turn, side, mirrored);
    return slot < piece.turned.size() ? piece.turned[slot].get() : nullptr;
}

const RasterSizes::Turned* RasterSizes::GetTurned(Reading& reading, const RasterImage& image, const Piece& piece,
                                                  int turn, int side, bool mirrored, Turned& scratch) {
    if (const Turned* kept = FindTurned(piece, turn, side, mirrored)) return kept;
    auto turned = std::make_unique<Turned>();
    MakeTurned(image, piece, turn, side, mirrored, *turned);
    const std::size_t bytes = turned->Bytes();
    if (const std::size_t slot = TurnedSlot(turn, side, mirrored); slot < kTurnedSlots) {
        auto& all = const_cast<Piece&>(piece).turned;
        const Turned* kept = Keep(
            reading, mutex_, [&] { return FindTurned(piece, turn, side, mirrored); },
            [&](std::unique_ptr<Turned> made) {
                if (all.empty()) all.resize(kTurnedSlots);
                all[slot] = std::move(made);
                return static_cast<const Turned*>(all[slot].get());
            },
            turned, bytes, turnedBytes_, turnedBudget_);
        if (kept) return kept;
    }
    // Over the budget: the same pixels, made for this copy alone.
    scratch = std::move(*turned);
    return &scratch;
}

void RasterSizes::Clear() {
    const std::unique_lock writing(mutex_);
    pieces_.clear();
    bytes_ = 0;
    turnedBytes_ = 0;
}

std::size_t RasterSizes::Bytes() const {
    const std::shared_lock reading(mutex_);
    return bytes_;
}

std::size_t RasterSizes::TurnedBytes() const {
    const std::shared_lock reading(mutex_);
    return turnedBytes_;
}

RasterClip SoftwareRaster::Bound(RasterClip clip) const {
    clip.x0 = std::max(clip.x0, 0);
    clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, target_.width);
    clip.y1 = std::min(clip.y1, target_.height);
    return clip;
}

RasterClip SoftwareRaster::RowsOf(RasterClip clip) const {
    clip.y0 = std::max(clip.y0, rows0_);
    clip.y1 = std::min(clip.y1, rows1_);
    return clip;
}

void SoftwareRaster::Quad(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                          RasterClip clip) {
    clip = Bound(clip);
    if (RowsOf(clip).Empty() || tint.a == 0 || !target_.pixels) return;
    QuadIn(image, q, tint, blend, clip);
}

void SoftwareRaster::QuadIn(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                            const RasterClip& clip) {
    // Only small copies look at the rows outside those drawn: the rest draw each row alike.
    const RasterClip rows = RowsOf(clip);
    if (Upright(image, q, tint, blend, rows)) return;
    // A parallelogram has one texture mapping over its whole area; other quads split in two.
    const bool parallelogram = Near(q[0].x + q[2].x, q[1].x + q[3].x) && Near(q[0].y + q[2].y, q[1].y + q[3].y) &&
                               Near(q[0].u + q[2].u, q[1].u + q[3].u) && Near(q[0].v + q[2].v, q[1].v + q[3].v);
    if (parallelogram) {
        if (!Small(image, q, tint, blend, clip)) Convex(image, q, 4, tint, blend, rows);
        return;
    }
    const RasterVertex a[3] = {q[0], q[1], q[2]}, b[3] = {q[0], q[2], q[3]};
    Convex(image, a, 3, tint, blend, rows);
    Convex(image, b, 3, tint, blend, rows);
}

void SoftwareRaster::Triangle(const RasterImage& image, const RasterVertex (&t)[3], RasterTint tint, BlendMode blend,
                              RasterClip clip) {
    clip = RowsOf(Bound(clip));
    if (clip.Empty() || tint.a == 0 || !target_.pixels) return;
    Convex(image, t, 3, tint, blend, clip);
}

namespace {

// The sides of an upright quad and its whole-pixel extent.
struct UprightSides {
    const RasterVertex *left, *right, *top, *bottom;
    int x0, x1, y0, y1;
};

// Corners 0-1 and 3-2 horizontal, 0-3 and 1-2 vertical.
inline bool UprightCorners(const RasterVertex (&q)[4]) {
    return Near(q[0].y, q[1].y) && Near(q[3].y, q[2].y) && Near(q[0].x, q[3].x) && Near(q[1].x, q[2].x);
}

bool UprightOf(const RasterVertex (&q)[4], UprightSides& sides) {
    // Upright corners, texture sides along the screen sides.
    if (!UprightCorners(q)) return false;
    if (q[0].v != q[1].v || q[3].v != q[2].v || q[0].u != q[3].u || q[1].u != q[2].u) return false;
    const bool leftFirst = q[0].x <= q[1].x, topFirst = q[0].y <= q[3].y;
    sides.left = leftFirst ? &q[0] : &q[1];
    sides.right = leftFirst ? &q[1] : &q[0];
    sides.top = topFirst ? &q[0] : &q[3];
    sides.bottom = topFirst ? &q[3] : &q[0];
    SnapExtent(sides.left->x, sides.right->x, sides.x0, sides.x1);
    SnapExtent(sides.top->y, sides.bottom->y, sides.y0, sides.y1);
    return true;
}

}  // namespace

namespace {

// The upright square of the same centre and side for a square turned any way (or mirrored)
// that shows the whole piece; false when it is not one, or already the upright one.
bool UprightSquare(const RasterVertex (&q)[4], const RasterSizes::Piece& piece, RasterVertex (&out)[4]) {
    for (const RasterVertex& c : q)
        if ((c.u != piece.u0 && c.u != piece.u1) || (c.v != piece.v0 && c.v != piece.v1)) return false;
    if (q[0].u == q[2].u || q[0].v == q[2].v || q[1].u == q[3].u || q[1].v == q[3].v) return false;
    if (!Near(q[0].x + q[2].x, q[1].x + q[3].x) || !Near(q[0].y + q[2].y, q[1].y + q[3].y)) return false;
    const float e1x = q[1].x - q[0].x, e1y = q[1].y - q[0].y, e2x = q[3].x - q[0].x, e2y = q[3].y - q[0].y;
    const float l1 = e1x * e1x + e1y * e1y, l2 = e2x * e2x + e2y * e2y, most = std::max(l1, l2);
    if (!(most > 0.0f) || !std::isfinite(most)) return false;
    if (std::fabs(l1 - l2) > 1e-3f * most || std::fabs(e1x * e2x + e1y * e2y) > 1e-3f * most) return false;
    const bool already = Near(q[0].y, q[1].y) && Near(q[0].x, q[3].x) && q[0].x < q[1].x && q[0].y < q[3].y &&
                         q[0].u == piece.u0 && q[0].v == piece.v0 && q[2].u == piece.u1 && q[2].v == piece.v1;
    if (already) return false;
    const float cx = 0.5f * (q[0].x + q[2].x), cy = 0.5f * (q[0].y + q[2].y);
    const float half = 0.5f * std::sqrt(0.5f * (l1 + l2));
    out[0] = {cx - half, cy - half, piece.u0, piece.v0};
    out[1] = {cx + half, cy - half, piece.u1, piece.v0};
    out[2] = {cx + half, cy + half, piece.u1, piece.v1};
    out[3] = {cx - half, cy + half, piece.u0, piece.v1};
    return true;
}

// The texture coordinates of a copy's sides.
struct PieceSides {
    float u0, v0, u1, v1;
    bool operator==(const PieceSides&) const = default;
};
inline PieceSides SidesOf(const RasterVertex (&q)[4]) {
    return {std::min({q[0].u, q[1].u, q[2].u, q[3].u}), std::min({q[0].v, q[1].v, q[2].v, q[3].v}),
            std::max({q[0].u, q[1].u, q[2].u, q[3].u}), std::max({q[0].v, q[1].v, q[2].v, q[3].v})};
}

}  // namespace

void SoftwareRaster::Quads(const RasterImage& image, std::span<const RasterQuad> quads, BlendMode blend,
                           RasterClip clip) {
    clip = Bound(clip);
    const RasterClip rows = RowsOf(clip);
    if (rows.Empty() || !target_.pixels) return;
    // Each copy's pixels are asked for while the one before is drawn.
    if (!quads.empty()) PrefetchCopy(target_, quads[0].corners, rows);
    // The copies of an emitter show one piece of the image (its sprite): looked up once.
    RasterSizes* sizes = image.pixels && !image.opaque && !quads.empty() ? image.sizes : nullptr;
    RasterSizes::Reading reading;
    const RasterSizes::Piece* piece = nullptr;
    PieceSides sides{};
    if (sizes) {
        reading = sizes->Read();
        sides = SidesOf(quads[0].corners);
        if (sides.u0 < sides.u1 && sides.v0 < sides.v1)
            piece = &sizes->PieceOf(reading, image, sides.u0, sides.v0, sides.u1, sides.v1);
    }
    // Turned copies of a piece kept turned wait on its texels more than on anything else: the
    // next copy's turned piece is looked up while this one is drawn, and its texels asked for.
    const bool turning = piece && !piece->round;
    TurnedPlan plans[2];
    bool planned[2] = {false, false};  // plans[i & 1] holds copy i's
    auto plan = [&](size_t i) {
        TurnedPlan& p = plans[i & 1];
        const RasterQuad& quad = quads[i];
        planned[i & 1] = quad.tint.a != 0 && SidesOf(quad.corners) == sides && PlanTurned(image, *piece, quad.corners, p);
        if (!planned[i & 1]) return;
        // Only a piece already kept: one made now would be made before the copies drawn first.
        p.turned = sizes->FindTurned(*piece, p.turn, p.side, p.mirrored);
        if (p.turned && !p.turned->Block().empty())
            PrefetchAhead(p.turned->Block().data(), 0,
                          std::min(static_cast<int>(p.turned->Block().size()), kTexelsAhead));
    };
    if (turning && !quads.empty()) plan(0);
    for (size_t i = 0; i < quads.size(); ++i) {
        if (i + 1 < quads.size()) {
            PrefetchCopy(target_, quads[i + 1].corners, rows);
            if (turning) plan(i + 1);
        }
        const RasterQuad& quad = quads[i];
        if (quad.tint.a == 0) continue;
        // Planned: a turned square of the piece (neither upright nor round), drawn turned.
        if (turning && planned[i & 1]) {
            Turned(image, *sizes, reading, *piece, quad.corners, quad.tint, blend, rows, &plans[i & 1]);
            continue;
        }
        PieceCopy(image, sizes, reading, piece && SidesOf(quad.corners) == sides ? piece : nullptr, quad.corners,
                  quad.tint, blend, rows, clip);
    }
}

namespace {

// Four floats worked on at once, lane by lane.
using Float4 = float __attribute__((vector_size(16)));

// A copy's corners as RasterCopies::CornersOf makes them, with the rectangle's corners at hand.
inline void CopyCorners(const RasterCopies& shared, const Float4& cx, const Float4& cy, const RasterCopy& copy,
                        RasterVertex (&q)[4]) {
    const Affine2D& m = copy.transform;
    Float4 x = m.a * cx + m.c * cy + m.tx, y = m.b * cx + m.d * cy + m.ty;
    if (shared.toScreen) {
        const Affine2D& w = shared.screen;
        const Float4 sx = w.a * x + w.c * y + w.tx, sy = w.b * x + w.d * y + w.ty;
        x = sx, y = sy;
    }
    for (int k = 0; k < 4; ++k) q[k] = {x[k], y[k], shared.u[k], shared.v[k]};
}

}  // namespace

void RasterCopies::CornersOf(const RasterCopy& copy, RasterVertex (&q)[4]) const {
    CopyCorners(*this, Float4{x[0], x[1], x[2], x[3]}, Float4{y[0], y[1], y[2], y[3]}, copy, q);
}

void SoftwareRaster::Copies(const RasterImage& image, const RasterCopies& shared, std::span<const RasterCopy> copies,
                            BlendMode blend, RasterClip clip) {
    clip = Bound(clip);
    const RasterClip rows = RowsOf(clip);
    if (rows.Empty() || !target_.pixels || copies.empty()) return;
    const Float4 cx = {shared.x[0], shared.x[1], shared.x[2], shared.x[3]};
    const Float4 cy = {shared.y[0], shared.y[1], shared.y[2], shared.y[3]};
    // Copy i's corners and plan in slot i % 3: made two copies ahead (the kept turned piece looked
    // up, its header asked for), its pixels and texels asked for one copy ahead.
    constexpr size_t kSlots = 3;
    RasterVertex corners[kSlots][4];
    CopyCorners(shared, cx, cy, copies[0], corners[0]);
    // Every copy shows the same piece the same way round: looked up, and its corners placed, once.
    RasterSizes* sizes = image.pixels && !image.opaque ? image.sizes : nullptr;
    RasterSizes::Reading reading;
    const RasterSizes::Piece* piece = nullptr;
    PieceCorners at;
    // The corners' texture coordinates follow the rectangle's sides (as a draw list lays them):
    // then a copy is upright when its corners are, and its piece's corners are the same for all.
    const bool laid = shared.v[0] == shared.v[1] && shared.v[3] == shared.v[2] && shared.u[0] == shared.u[3] &&
                      shared.u[1] == shared.u[2];
    if (sizes) {
        reading = sizes->Read();
        const PieceSides sides = SidesOf(corners[0]);
        if (sides.u0 < sides.u1 && sides.v0 < sides.v1) {
            piece = &sizes->PieceOf(reading, image, sides.u0, sides.v0, sides.u1, sides.v1);
            for (int k = 0; k < 4; ++k) {
                const bool left = shared.u[k] == sides.u0, top = shared.v[k] == sides.v0;
                (left ? (top ? at.a : at.d) : (top ? at.b : at.c)) = k;
            }
        }
    }
    const bool turning = piece && !piece->round;
    TurnedPlan plans[kSlots];
    bool planned[kSlots] = {false, false, false};
    // Two copies ahead: the corners and the pixels they cover (when small: a small copy is drawn
    // in less time than its pixels take to come from memory), and for a piece kept turned the
    // plan and the kept piece.
    auto prepare = [&](size_t i, size_t slot) {
        if (i > 0) CopyCorners(shared, cx, cy, copies[i], corners[slot]);
        PrefetchCopy(target_, corners[slot], rows);
        if (!turning) return;
        TurnedPlan& p = plans[slot];
        const RasterVertex(&q)[4] = corners[slot];
        planned[slot] = copies[i].tint.a != 0 && (laid ? !UprightCorners(q) && PlanSquare(image, *piece, q, at, p)
                                                       : PlanTurned(image, *piece, q, p));
        if (!planned[slot]) return;
        // Only a piece already kept: one made now would be made before the copies drawn first.
        p.turned = sizes->FindTurned(*piece, p.turn, p.side, p.mirrored);
        if (p.turned) {
            PrefetchAhead(reinterpret_cast<const std::uint32_t*>(&p.turned->rowRuns), 0,
                          static_cast<int>(sizeof(RasterSizes::Sized) / sizeof(std::uint32_t)));
        }
    };
    // One copy ahead: the start of its kept piece's block (its tables, read first, then its
    // first texels), as Quads asks for it.
    auto near = [&](size_t slot) {
        if (!turning || !planned[slot]) return;
        const RasterSizes::Turned* turned = plans[slot].turned;
        if (turned && !turned->Block().empty())
            PrefetchAhead(turned->Block().data(), 0, std::min(static_cast<int>(turned->Block().size()), kTexelsAhead));
    };
    prepare(0, 0);
    if (copies.size() > 1) prepare(1, 1);
    near(0);
    for (size_t i = 0, slot = 0; i < copies.size(); ++i, slot = slot + 1 == kSlots ? 0 : slot + 1) {
        const size_t next = slot + 1 == kSlots ? 0 : slot + 1, after = next + 1 == kSlots ? 0 : next + 1;
        if (i + 2 < copies.size()) prepare(i + 2, after);
        if (i + 1 < copies.size()) near(next);
        const RasterTint tint = copies[i].tint;
        if (tint.a == 0) continue;
        const RasterVertex(&quad)[4] = corners[slot];
        // Planned: a turned square of the piece (neither upright nor round), drawn turned.
        if (turning && planned[slot]) {
            Turned(image, *sizes, reading, *piece, quad, tint, blend, rows, &plans[slot]);
            continue;
        }
        PieceCopy(image, sizes, reading, piece, quad, tint, blend, rows, clip);
    }
}

void SoftwareRaster::PieceCopy(const RasterImage& image, RasterSizes* sizes, RasterSizes::Reading& reading,
                               const RasterSizes::Piece* piece, const RasterVertex (&quad)[4], RasterTint tint,
                               BlendMode blend, const RasterClip& rows, const RasterClip& clip) {
    if (!piece) {
        QuadIn(image, quad, tint, blend, clip);
        return;
    }
    RasterVertex upright[4];
    const bool squared = piece->round && UprightSquare(quad, *piece, upright);
    const RasterVertex(&q)[4] = squared ? upright : quad;
    // The upright square of a round piece is the whole piece upright (its corners' texture
    // coordinates are the piece's): its extent is all a copy at a kept size needs.
    if (squared && UprightCorners(upright)) {
        RasterClip area;
        SnapExtent(upright[0].x, upright[1].x, area.x0, area.x1);
        SnapExtent(upright[0].y, upright[3].y, area.y0, area.y1);
        if (SizedIn(image, *sizes, reading, *piece, area, tint, blend, rows)) return;
    } else if (Sized(image, *sizes, reading, *piece, q, tint, blend, rows)) {
        return;
    }
    if (!piece->round && Turned(image, *sizes, reading, *piece, q, tint, blend, rows, nullptr)) return;
    QuadIn(image, q, tint, blend, clip);
}

namespace {

#ifdef ZENTRIX_RASTER_AVX2
// The rows of an upright copy at a kept size, each run of the kept copy blended eight pixels at
// a time in one AVX2 function (runs of particles are mostly shorter than the ones worth a call
// into the span loops): the last block of a run blends a clear texel past its end. A block read
// from the kept texels stays within them (the last run is followed by a clear block).
struct SizedRows {
    std::uint32_t* row;  // the first row's pixel of the copy's left edge
    std::ptrdiff_t pitch;
    int from, to, y0;  // rows drawn, and the copy's top row
    int b0, e0;        // pixels of each row drawn, from the copy's left edge
    bool ahead;        // rows asked for a few rows ahead
    const std::int32_t* rowRuns;
    const std::int32_t* runs;
    const std::uint32_t* texels;
    const std::uint32_t* targetEnd;
    std::span<const std::uint32_t> block = {};  // the kept copy's tables and texels, asked for first
};

template <bool Tinted, bool Additive>
ZENTRIX_AVX2 std::uint64_t SizedRows8(const SizedRows& c, const Factors& f) {
    const __m256i factors = FactorsWide<Additive>(f);
    // All of a small copy's tables and texels asked for at once: otherwise the rows' table, the
    // runs and the texels are each waited on in turn.
    if (!c.block.empty()) PrefetchAhead(c.block.data(), 0, std::min(static_cast<int>(c.block.size()), kTexelsAhead));
    std::uint64_t drawn = 0;
    std::uint32_t* row = c.row;
    const std::int32_t* const rowRuns = c.rowRuns;
    const std::int32_t* const runs = c.runs;
    for (int y = c.from; y < c.to; ++y, row += c.pitch) {
        const auto j = static_cast<size_t>(y - c.y0);
        if (c.ahead && y + kRowsAhead < c.to) PrefetchAhead(row + kRowsAhead * c.pitch, c.b0, c.e0);
        for (std::int32_t r = rowRuns[j], last = rowRuns[j + 1]; r < last; ++r) {
            const std::int32_t* run = runs + 3 * static_cast<size_t>(r);
            const int b = std::max(run[0], c.b0), e = std::min(run[1], c.e0);
            if (b >= e) continue;
            drawn += static_cast<std::uint64_t>(e - b);
            const std::uint32_t* src = c.texels + run[2] + (b - run[0]);
            std::uint32_t* dst = row + b;
            // Every block alike, the lanes past the run's end clear (as turned rows do).
            __m256i left = _mm256_sub_epi32(_mm256_set1_epi32(e - b), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            for (int i = 0, n = e - b; i < n; i += 8, left = _mm256_sub_epi32(left, _mm256_set1_epi32(8))) {
                const __m256i lanes = _mm256_cmpgt_epi32(left, _mm256_setzero_si256());
                const __m256i s = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), lanes);
                BlendLast8<Tinted, Additive>(dst + i, c.targetEnd, s, lanes, factors);
            }
        }
    }
    return drawn;
}
#endif

}  // namespace

bool SoftwareRaster::Sized(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
                           const RasterSizes::Piece& piece, const RasterVertex (&q)[4], RasterTint tint,
                           BlendMode blend, const RasterClip& clip) {
    UprightSides sides;
    if (!UprightOf(q, sides)) return false;
    // The whole piece, the right way up and round.
    if (sides.left->u != piece.u0 || sides.right->u != piece.u1 || sides.top->v != piece.v0 || sides.bottom->v != piece.v1)
        return false;
    return SizedIn(image, sizes, reading, piece, {sides.x0, sides.y0, sides.x1, sides.y1}, tint, blend, clip);
}

bool SoftwareRaster::SizedIn(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
                             const RasterSizes::Piece& piece, const RasterClip& area, RasterTint tint, BlendMode blend,
                             const RasterClip& clip) {
    const int x0 = area.x0, y0 = area.y0, w = area.x1 - area.x0, h = area.y1 - area.y0;
    if (w <= 0 || h <= 0) return true;
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    if (Near((piece.u1 - piece.u0) * W, static_cast<float>(w)) && Near((piece.v1 - piece.v0) * H, static_cast<float>(h)))
        return false;  // one texel a pixel: drawn straight from the image
    const int cx0 = std::max(x0, clip.x0), cx1 = std::min(area.x1, clip.x1);
    const int cy0 = std::max(y0, clip.y0), cy1 = std::min(area.y1, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    const RasterSizes::Sized* sized = sizes.Get(reading, image, piece, w, h);
    if (!sized) return false;
    const Factors f = FactorsOf(tint);
    const std::uint32_t* const targetEnd = TargetEnd();
    const std::uint32_t* const texelsEnd = sized->texels.data() + sized->texels.size();
    const int b0 = cx0 - x0, e0 = cx1 - x0;
    const bool ahead = w > kPrefetchedWhole || h > kPrefetchedWhole;  // smaller ones were asked for whole
#ifdef ZENTRIX_RASTER_AVX2
    if (lanes_ == 8) {
        const SizedRows rows{target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + x0,
                             target_.pitch, cy0, cy1, y0, b0, e0, ahead,
                             sized->rowRuns.data(), sized->runs.data(), sized->texels.data(), targetEnd,
                             sized->Block()};
        const bool tinted = !tint.IsWhite(), additive = blend == BlendMode::Additive;
        pixels_ += tinted ? (additive ? SizedRows8<true, true>(rows, f) : SizedRows8<true, false>(rows, f))
                          : (additive ? SizedRows8<false, true>(rows, f) : SizedRows8<false, false>(rows, f));
        return true;
    }
#endif
    std::uint64_t drawn = 0;
    WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + x0;
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
            const auto j = static_cast<size_t>(y - y0);
            if (ahead && y + kRowsAhead < cy1) PrefetchAhead(row + kRowsAhead * target_.pitch, b0, e0);
            for (std::int32_t r = sized->rowRuns[j]; r < sized->rowRuns[j + 1]; ++r) {
                const std::int32_t* run = sized->runs.data() + 3 * static_cast<size_t>(r);
                const int b = std::max(run[0], b0), e = std::min(run[1], e0);
                if (b >= e) continue;
                const int m = e - b, blocks = (m + 3) & ~3;
                const std::uint32_t* src = sized->texels.data() + run[2] + (b - run[0]);
                drawn += static_cast<std::uint64_t>(m);
                BlendSpanT<Lanes, Tinted, Additive>(row + b, src, m, f, row + b + blocks <= targetEnd && src + blocks <= texelsEnd);
            }
        }
    });
    pixels_ += drawn;
    return true;
}

namespace {

#ifdef ZENTRIX_RASTER_AVX2
// n pixels of a row of a turned copy from dst on: pixel i takes the texel at[i] of the piece's
// texels from `texels` (its row's run's, placed by column), eight at a time (a block's texels lie
// within eight of its first: the copy is drawn at least as large as the turned piece), loaded
// once and put in place.
template <bool Tinted, bool Additive>
ZENTRIX_AVX2 inline void TurnedRow8(std::uint32_t* dst, const std::uint32_t* texels, const std::int32_t* at, int n,
                                    const std::uint32_t* targetEnd, __m256i factors) {
    // Every block the same way, the lanes past the end blending a clear texel (no change): runs
    // are a block or a few long, and a branch between whole and last blocks is mostly guessed wrong.
    __m256i left = _mm256_sub_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int i = 0; i < n; i += 8, left = _mm256_sub_epi32(left, _mm256_set1_epi32(8))) {
        const __m256i columns = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + i));
        const int base = at[i];
        const __m256i places = _mm256_sub_epi32(columns, _mm256_set1_epi32(base));
        const __m256i lanes = _mm256_cmpgt_epi32(left, _mm256_setzero_si256());
        const __m256i s = _mm256_and_si256(
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + base)), places),
            lanes);
        BlendLast8<Tinted, Additive>(dst + i, targetEnd, s, lanes, factors);
    }
}

// The rows of a turned copy, each row's runs of the turned piece by TurnedRow8 (the piece's
// tables read through locals, kept in registers from row to row); ahead asks for a row's pixels
// and first texels a few rows before it is drawn.
struct TurnedRows : SizedRows {
    const std::int32_t* at;       // per pixel: the column (or row) of the turned piece
    const std::int32_t* firstAt;  // per column of the piece: the first pixel at or past it
    std::int32_t* stretches;      // room for kStretch numbers per run of the rows drawn
};

// A stretch of a row drawn: its first pixel from the copy's first row's left edge, where its
// texels lie less its first column, its first pixel from the copy's left edge, its length.
constexpr int kStretch = 4;

template <bool Tinted, bool Additive>
ZENTRIX_AVX2 std::uint64_t TurnedRows8(const TurnedRows& c, const Factors& f) {
    const __m256i factors = FactorsWide<Additive>(f);  // once: the rows' stores might reach f
    const std::int32_t* const at = c.at;
    const std::int32_t* const firstAt = c.firstAt;
    const std::int32_t* const rowRuns = c.rowRuns;
    const std::int32_t* const runs = c.runs;
    // First the stretches of every row, found without drawing: each row's tables are read while
    // the rows before are still being looked up, where drawing row by row would wait on them
    // after every row's last block (whose end is mostly guessed wrong).
    std::int32_t* const list = c.stretches;
    const int b0 = c.b0, e0 = c.e0, y0 = c.y0, to = c.to;
    const auto pitch = static_cast<std::int32_t>(c.pitch);
    int count = 0;
    std::int32_t place = 0;
    for (int y = c.from; y < to; ++y, place += pitch) {
        const auto j = static_cast<size_t>(at[y - y0]);
        for (std::int32_t r = rowRuns[j], last = rowRuns[j + 1]; r < last; ++r) {
            const std::int32_t* run = runs + 3 * static_cast<size_t>(r);
            const int p0 = std::max(firstAt[run[0]], b0), p1 = std::min(firstAt[run[1]], e0);
            std::int32_t* stretch = list + kStretch * count;
            stretch[0] = place + p0, stretch[1] = run[2] - run[0], stretch[2] = p0, stretch[3] = p1 - p0;
            count += p0 < p1;
        }
    }
    // Larger copies ask for a stretch's pixels and texels a few stretches ahead as they go, and
    // for the first few here.
    const auto ask = [&](const std::int32_t* stretch) ZENTRIX_AVX2 {
        PrefetchAhead(c.row + stretch[0], 0, stretch[3]);
        PrefetchAhead(c.texels + stretch[1] + at[stretch[2]], 0, stretch[3]);
    };
    if (c.ahead)
        for (int k = 0; k < std::min(count, kRowsAhead); ++k) ask(list + kStretch * k);
    std::uint64_t drawn = 0;
    std::uint32_t* const row = c.row;
    const std::uint32_t* const texels = c.texels;
    const std::uint32_t* const targetEnd = c.targetEnd;
    const bool ahead = c.ahead;
    for (int k = 0; k < count; ++k) {
        const std::int32_t* stretch = list + kStretch * k;
        if (ahead && k + kRowsAhead < count) ask(stretch + kStretch * kRowsAhead);
        drawn += static_cast<std::uint64_t>(stretch[3]);
        TurnedRow8<Tinted, Additive>(row + stretch[0], texels + stretch[1], at + stretch[2], stretch[3], targetEnd, factors);
    }
    return drawn;
}
#endif

// The column of a turned piece n pixels wide each of m pixels shows, magnified round its middle:
// pixel i takes the column under (i - half + 1/2) * inverse + middle, kept within 0..n-1. Four
// at a time where the vector loops are built, with the same float sums as one at a time, so
// every loop set draws the same pixels; at[] has room for three more.
void MagnifiedColumns(std::int32_t* at, int m, int half, float inverse, float middle, int n) {
    const float top = static_cast<float>(n - 1);
    auto column = [&](int i) {
        const float x = (static_cast<float>(i - half) + 0.5f) * inverse + middle;
        return std::clamp(FastFloor(x), 0, n - 1);
    };
    int i = 0;
#ifdef ZENTRIX_RASTER_SSE2
    // Clamped in floats first (NaN goes to 0, as FastFloor takes it), after which truncating
    // floors; the whole numbers 0..n-1 are exact in floats, so the clamp gives the same columns.
    const __m128 half4 = _mm_set1_ps(0.5f), inverse4 = _mm_set1_ps(inverse), middle4 = _mm_set1_ps(middle);
    const __m128 zero = _mm_setzero_ps(), top4 = _mm_set1_ps(top);
    __m128i lane = _mm_sub_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(half));
    // Whole blocks of four, the last one past m into the room the caller keeps after them.
    for (; i < m; i += 4, lane = _mm_add_epi32(lane, _mm_set1_epi32(4))) {
        const __m128 x = _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(lane), half4), inverse4), middle4);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(x, zero), top4)));
    }
#endif
    (void)top;
    for (; i < m; ++i) at[i] = column(i);
}

// The first of m pixels at or past each column 0..n of a turned piece (m when none is), from the
// columns 0..n-1 the pixels show in order (never falling), magnified by 1 / inverse. Without a
// branch on the columns: each column shown takes the first pixel showing it. Magnified by more
// than a thousandth the columns step by at most one from pixel to pixel (the places' sums are
// within 1e-4 of a pixel), so every column from the first pixel's to the last pixel's is shown,
// and those before and after take the first pixel and m; otherwise each column not shown takes
// the first pixel of the next column that is.
void FirstPixels(const std::int32_t* at, int m, int n, float inverse, std::int32_t* firstAt) {
    if (inverse <= 0.999f) {
        std::fill(firstAt, firstAt + at[0], 0);
        std::fill(firstAt + at[m - 1] + 1, firstAt + n + 1, m);
        for (int i = m - 1; i >= 0; --i) firstAt[at[i]] = i;
        return;
    }
    std::fill(firstAt, firstAt + n + 1, m);
    for (int i = m - 1; i >= 0; --i) firstAt[at[i]] = i;
    for (int c = n - 1; c >= 0; --c) firstAt[c] = std::min(firstAt[c], firstAt[c + 1]);
}

}  // namespace

// The nearest of the kTurns directions to (x, y): the one atan2 picks, found without it unless
// the direction lies within a hundredth of a step of the middle between two (a few copies in a
// hundred). Away from there the polynomial below (within 2e-6 radians of the angle) rounds to
// the same direction as atan2 does.
int RasterSizes::NearestTurn(float x, float y) {
    constexpr float kPerRadian = static_cast<float>(RasterSizes::kTurns / (2.0 * 3.14159265358979323846));
    constexpr float kMargin = 0.01f;  // of a step
    auto exact = [&] {
        const float turns = std::atan2(y, x) * kPerRadian;
        return ((FastFloor(turns + 0.5f) % RasterSizes::kTurns) + RasterSizes::kTurns) % RasterSizes::kTurns;
    };
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float most = std::max(ax, ay), least = std::min(ax, ay);
    if (!(most > 0.0f) || !std::isfinite(most)) return exact();
    // atan(t) for t in [0, 1], then the octant unfolded.
    const float t = least / most, t2 = t * t;
    float a = t * (0.99997726f + t2 * (-0.33262347f + t2 * (0.19354346f + t2 * (-0.11643287f + t2 * (0.05265332f + t2 * -0.01172120f)))));
    if (ay > ax) a = 1.57079633f - a;
    if (x < 0.0f) a = 3.14159265f - a;
    if (y < 0.0f) a = -a;
    const float turns = a * kPerRadian + 0.5f;
    const int whole = FastFloor(turns);
    const float fraction = turns - static_cast<float>(whole);
    if (fraction < kMargin || fraction > 1.0f - kMargin) return exact();
    return ((whole % RasterSizes::kTurns) + RasterSizes::kTurns) % RasterSizes::kTurns;
}

bool SoftwareRaster::PlanTurned(const RasterImage& image, const RasterSizes::Piece& piece, const RasterVertex (&q)[4],
                                TurnedPlan& plan) {
    UprightSides upright;
    if (!image.pixels || UprightOf(q, upright)) return false;  // upright copies are drawn exactly
    // The corners at the piece's top-left, top-right and bottom-left (the last one found of each).
    int a = -1, b = -1, d = -1;
    for (int k = 0; k < 4; ++k) {
        const RasterVertex& c = q[k];
        if (c.u == piece.u0 && c.v == piece.v0) a = k;
        else if (c.u == piece.u1 && c.v == piece.v0) b = k;
        else if (c.u == piece.u0 && c.v == piece.v1) d = k;
    }
    if (a < 0 || b < 0 || d < 0) return false;
    return PlanSquare(image, piece, q, {a, b, 6 - a - b - d, d}, plan);
}

bool SoftwareRaster::PlanSquare(const RasterImage& image, const RasterSizes::Piece& piece, const RasterVertex (&q)[4],
                                PieceCorners at, TurnedPlan& plan) {
    constexpr int kLeast = RasterSizes::kTurnedSides[0], kMost = 512;  // pixels of a side
    const RasterVertex &a = q[at.a], &b = q[at.b], &c = q[at.c], &d = q[at.d];
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = d.x - a.x, e2y = d.y - a.y;
    const float l1 = e1x * e1x + e1y * e1y, l2 = e2x * e2x + e2y * e2y;
    if (!(l1 >= static_cast<float>(kLeast * kLeast)) || !(l1 <= static_cast<float>(kMost * kMost))) return false;
    // A square: sides of one length, at right angles, its fourth corner opposite the first.
    if (std::fabs(l1 - l2) > 1e-3f * l1 || std::fabs(e1x * e2x + e1y * e2y) > 1e-3f * l1) return false;
    if (!Near(c.x, b.x + d.x - a.x) || !Near(c.y, b.y + d.y - a.y)) return false;
    plan.cx = 0.5f * (b.x + d.x), plan.cy = 0.5f * (b.y + d.y);
    plan.mirrored = e1x * e2y - e1y * e2x < 0.0f;
    // The nearest of the directions kept, and the largest side kept not above the copy's (nor
    // above the piece's own texels, beyond which a larger side shows nothing more).
    plan.length = std::sqrt(l1);
    plan.turn = RasterSizes::NearestTurn(e1x, e1y);
    const float W = static_cast<float>(image.width), H = static_cast<float>(image.height);
    const float texels = std::max((piece.u1 - piece.u0) * W, (piece.v1 - piece.v0) * H);
    const float most = std::min(plan.length, texels);
    int k = 1;
    while (k < RasterSizes::kTurnedSideCount && static_cast<float>(RasterSizes::kTurnedSides[k]) <= most) ++k;
    plan.side = RasterSizes::kTurnedSides[k - 1];
    plan.turned = nullptr;
    return true;
}

bool SoftwareRaster::Turned(const RasterImage& image, RasterSizes& sizes, RasterSizes::Reading& reading,
                            const RasterSizes::Piece& piece, const RasterVertex (&q)[4], RasterTint tint,
                            BlendMode blend, const RasterClip& clip, const TurnedPlan* planned) {
    TurnedPlan plan;
    if (planned) plan = *planned;
    else if (!PlanTurned(image, piece, q, plan)) return false;
    const RasterSizes::Turned* turned =
        plan.turned ? plan.turned : sizes.GetTurned(reading, image, piece, plan.turn, plan.side, plan.mirrored, turnedScratch_);
    const int side = plan.side;
    const float length = plan.length, cx = plan.cx, cy = plan.cy;
    // Magnified from the turned piece's n pixels to m (even), round the pixel corner nearest the centre.
    const int n = turned->side;
    const float scale = length / static_cast<float>(side);
    const int half = FastCeil(0.5f * static_cast<float>(n) * scale), m = 2 * half;
    const int x0 = FastFloor(cx + 0.5f) - half, y0 = FastFloor(cy + 0.5f) - half;
    const int cx0 = std::max(x0, clip.x0), cx1 = std::min(x0 + m, clip.x1);
    int cy0 = std::max(y0, clip.y0), cy1 = std::min(y0 + m, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    // Each pixel's column (and row) of the turned piece, eight more for the last block's lanes;
    // then the first pixel at or past each column; then room for the stretches of the rows drawn
    // (each of the piece's runs shows in at most scale + 1 rows of pixels).
    std::vector<std::int32_t>& at = turnedAt_;
    const size_t stretches = static_cast<size_t>(m + 8 + n + 1);
    const size_t most = stretches + static_cast<size_t>(kStretch) * (turned->runs.size() / 3) *
                                        static_cast<size_t>(FastCeil(scale) + 1);
    if (at.size() < most) at.resize(most);
    const float inverse = static_cast<float>(side) / length, middle = 0.5f * static_cast<float>(n);
    MagnifiedColumns(at.data(), m, half, inverse, middle, n);
    for (int i = m; i < m + 8; ++i) at[static_cast<size_t>(i)] = at[static_cast<size_t>(m - 1)];
    std::int32_t* const firstAt = at.data() + m + 8;
    FirstPixels(at.data(), m, n, inverse, firstAt);
    // Only the rows showing the piece's rows with runs (the same table maps rows as columns).
    cy0 = std::max(cy0, y0 + firstAt[turned->top]), cy1 = std::min(cy1, y0 + firstAt[turned->bottom]);
    if (cy0 >= cy1) return true;
    const Factors f = FactorsOf(tint);
    const std::uint32_t* const targetEnd = TargetEnd();
    const int b0 = cx0 - x0, e0 = cx1 - x0;
    span_.resize(std::max(span_.size(), static_cast<size_t>(m) + 8));
    const bool ahead = m > kPrefetchedWhole;  // smaller ones were asked for whole
    std::uint64_t drawn = 0;
#ifdef ZENTRIX_RASTER_AVX2
    if (lanes_ == 8) {
        const TurnedRows rows{{target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + x0,
                               target_.pitch, cy0, cy1, y0, b0, e0, ahead, turned->rowRuns.data(),
                               turned->runs.data(), turned->texels.data(), targetEnd},
                              at.data(), firstAt, at.data() + stretches};
        const bool tinted = !tint.IsWhite(), additive = blend == BlendMode::Additive;
        pixels_ += tinted ? (additive ? TurnedRows8<true, true>(rows, f) : TurnedRows8<true, false>(rows, f))
                          : (additive ? TurnedRows8<false, true>(rows, f) : TurnedRows8<false, false>(rows, f));
        return true;
    }
#endif
    WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + x0;
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
            const auto j = static_cast<size_t>(at[static_cast<size_t>(y - y0)]);
            if (ahead && y + kRowsAhead < cy1) {
                PrefetchAhead(row + kRowsAhead * target_.pitch, b0, e0);
                // And the texels of that row's first run, which come after this row's.
                const auto next = static_cast<size_t>(at[static_cast<size_t>(y + kRowsAhead - y0)]);
                const std::int32_t first = turned->rowRuns[next];
                if (first < turned->rowRuns[next + 1]) {
                    const std::int32_t* run = turned->runs.data() + 3 * static_cast<size_t>(first);
                    PrefetchAhead(turned->texels.data() + run[2], 0, run[1] - run[0]);
                }
            }
            for (std::int32_t r = turned->rowRuns[j]; r < turned->rowRuns[j + 1]; ++r) {
                const std::int32_t* run = turned->runs.data() + 3 * static_cast<size_t>(r);
                const int p0 = std::max(firstAt[run[0]], b0), p1 = std::min(firstAt[run[1]], e0);
                if (p0 >= p1) continue;
                const std::uint32_t* src = turned->texels.data() + run[2];
                drawn += static_cast<std::uint64_t>(p1 - p0);
                std::uint32_t* out = span_.data();
                for (int i = p0; i < p1; ++i) out[i] = src[at[static_cast<size_t>(i)] - run[0]];
                const int blocks = (p1 - p0 + 3) & ~3;
                BlendSpanT<Lanes, Tinted, Additive>(row + p0, out + p0, p1 - p0, f, row + p0 + blocks <= targetEnd);
            }
        }
    });
    pixels_ += drawn;
    return true;
}

bool SoftwareRaster::UprightArea(const RasterVertex (&q)[4], const RasterClip& clip, RasterClip& area) {
    UprightSides sides;
    if (!UprightOf(q, sides)) return false;
    area = {std::max(sides.x0, clip.x0), std::max(sides.y0, clip.y0), std::min(sides.x1, clip.x1),
            std::min(sides.y1, clip.y1)};
    if (area.Empty()) area = {clip.x0, clip.y0, clip.x0, clip.y0};
    return true;
}

bool SoftwareRaster::Covers(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                            int width, int height) {
    if (!image.pixels || !image.opaque || blend != BlendMode::Alpha || !tint.IsWhite()) return false;
    UprightSides sides;
    return UprightOf(q, sides) && sides.x0 <= 0 && sides.y0 <= 0 && sides.x1 >= width && sides.y1 >= height;
}

namespace {

// The columns of a scaled upright copy placed once for all its rows (PlaceColumns): each
// block of eight, the texel column its eight texels start at (-1: they lie further apart) and
// each pixel's place among those eight.
struct PlacedColumns {
    const std::uint32_t* columns;
    const std::int32_t* firsts;
    const std::int32_t* places;
    int n;
};

#ifdef ZENTRIX_RASTER_AVX2
// The rows of a scaled upright copy: each pixel takes the texel of its column in the row's texel
// row, blended eight at a time as it is fetched.
struct ScaledRows {
    std::uint32_t* row;  // the first row's first pixel
    int pitch, from, to, n;
    const std::uint32_t* columns;
    // Per block of eight columns, the first texel column of eight in a row that hold all of
    // theirs (-1: none does), and each pixel's place among those eight: such a block takes its
    // texels with one load, the same on every row.
    const std::int32_t* firsts;
    const std::int32_t* places;
    const std::uint32_t* targetEnd;
    const std::uint32_t* texels;
    int width;
    float sT, stepY;  // texel rows: sT + (y - y0 + 0.5) * stepY, kept within vlo..vhi
    int y0, vlo, vhi;
};

// Fills firsts and places for the whole blocks of n columns of an image width texels wide.
inline void PlaceColumns(const std::uint32_t* columns, int n, int width, std::int32_t* firsts, std::int32_t* places) {
    for (int i = 0; i + 8 <= n; i += 8) {
        const auto [lo, hi] = std::minmax_element(columns + i, columns + i + 8);
        const int first = static_cast<int>(*lo);
        const bool near = static_cast<int>(*hi) - first < 8 && first + 8 <= width;
        firsts[i / 8] = near ? first : -1;
        for (int k = 0; k < 8; ++k) places[i + k] = near ? static_cast<int>(columns[i + k]) - first : 0;
    }
}

// Direct: the copy is drawn one texel a pixel (texels holds the first pixel's texel of row 0, and
// no column tables are given), each row blended straight from its texel row, the last block
// reading only the row's texels (sprites, mostly narrower than the spans worth a call into the
// span loops).
template <bool Tinted, bool Additive, bool Direct = false>
ZENTRIX_AVX2 void ScaledRows8(const ScaledRows& c, const Factors& f) {
    const __m256i factors = FactorsWide<Additive>(f);
    const int n = c.n, body = n & ~7, rest = n - body;
    const __m256i tail = FirstLanes8(std::max(rest, 1));
    std::uint32_t* row = c.row;
    for (int y = c.from; y < c.to; ++y, row += c.pitch) {
        const float t = c.sT + (static_cast<float>(y - c.y0) + 0.5f) * c.stepY;
        const std::uint32_t* texels = c.texels + static_cast<std::ptrdiff_t>(std::clamp(FastFloor(t), c.vlo, c.vhi)) * c.width;
        const auto at = [&](int i) { return static_cast<int>(texels[c.columns[i]]); };
        const auto* columns = reinterpret_cast<const std::int32_t*>(c.columns);
        if constexpr (Direct) {
            for (int i = 0; i < body; i += 8) {
                const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
                const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), Blend8<Tinted, Additive>(s, d, factors));
            }
            if (rest == 0) continue;
            const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(texels + body), tail);
            BlendLast8<Tinted, Additive>(row + body, c.targetEnd, s, tail, factors);
            continue;
        }
        for (int i = 0; i < body; i += 8) {
            const int first = c.firsts[i / 8];
            const __m256i s =
                first >= 0 ? _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first)),
                                                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c.places + i)))
                           : Gather8(texels, columns + i);
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), Blend8<Tinted, Additive>(s, d, factors));
        }
        if (rest == 0) continue;
        // The last pixels: the lanes past the end blend a clear texel (built in the register, as
        // a few small stores read back whole would stall).
        const auto end = [&](int k) { return at(body + std::min(k, rest - 1)); };
        const __m256i s = _mm256_and_si256(tail, _mm256_setr_epi32(end(0), end(1), end(2), end(3), end(4), end(5), end(6), end(7)));
        std::uint32_t* const dst = row + body;
        BlendLast8<Tinted, Additive>(dst, c.targetEnd, s, tail, factors);
    }
}

// out[i] = texels[columns[i]] for i in [p0, p1) of a texel row, by the columns' whole blocks of
// eight from the one p0 lies in (so out may take the texels of a block's pixels before p0 too,
// never past the last whole block before n), the rest texel by texel.
ZENTRIX_AVX2 void FetchColumns8(std::uint32_t* out, const std::uint32_t* texels, const PlacedColumns& c, int p0,
                                int p1) {
    const int body = c.n & ~7;
    int i = p0 & ~7;
    for (; i < p1 && i < body; i += 8) {
        const int first = c.firsts[i / 8];
        const __m256i s =
            first >= 0 ? _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first)),
                                                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c.places + i)))
                       : Gather8(texels, reinterpret_cast<const std::int32_t*>(c.columns + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
    }
    for (i = std::max(i, p0); i < p1; ++i) out[i] = texels[c.columns[i]];
}
#endif

// out[i] = texels[columns[i]] for i in [p0, p1), with the loops of `lanes` pixels a step (the
// eight-pixel ones by the columns placed).
inline void FetchColumns(std::uint32_t* out, const std::uint32_t* texels, const std::uint32_t* columns,
                         [[maybe_unused]] const PlacedColumns* placed, int p0, int p1) {
#ifdef ZENTRIX_RASTER_AVX2
    if (placed) {
        FetchColumns8(out, texels, *placed, p0, p1);
        return;
    }
#endif
    for (int i = p0; i < p1; ++i) out[i] = texels[columns[i]];
}

}  // namespace

void SoftwareRaster::Stretches(const RasterImage& image, const RasterStretches& stretches, int y0, int y1,
                               std::span<const RasterClip> shown) {
    if (!image.pixels) return;
    y0 = std::max({y0, rows0_, 0}), y1 = std::min({y1, rows1_, target_.height, image.height});
    if (static_cast<int>(stretches.rowStart.size()) < y1 + 1) return;
    const int width = std::min(target_.width, image.width);
    const Factors f = FactorsOf(RasterTint{});
    std::uint64_t drawn = 0;
    WithLoops(lanes_, false, false, [&]<int Lanes, bool, bool>() {
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
            const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(y) * image.width;
            // The columns whose opaque pixels the target already shows.
            int keep0 = 0, keep1 = 0;
            for (const RasterClip& c : shown)
                if (y >= c.y0 && y < c.y1 && c.x0 < c.x1) {
                    keep0 = c.x0, keep1 = c.x1;
                    break;
                }
            for (const RasterStretches::Stretch& s : stretches.Row(y)) {
                const int a = std::max(s.x0, 0), b = std::min(s.x1, width);
                if (a >= b) continue;
                switch (s.way) {
                    case RasterStretches::Way::Write:
                        if (keep0 < keep1 && a < keep1 && keep0 < b) {
                            if (a < keep0) std::copy(texels + a, texels + keep0, row + a), drawn += static_cast<std::uint64_t>(keep0 - a);
                            if (keep1 < b) std::copy(texels + keep1, texels + b, row + keep1), drawn += static_cast<std::uint64_t>(b - keep1);
                            continue;
                        }
                        std::copy(texels + a, texels + b, row + a);
                        break;
                    case RasterStretches::Way::Colour: BlendColourT<Lanes>(row + a, b - a, s.colour); break;
                    case RasterStretches::Way::Blend: BlendSpanT<Lanes, false, false>(row + a, texels + a, b - a, f, false); break;
                }
                drawn += static_cast<std::uint64_t>(b - a);
            }
        }
    });
    pixels_ += drawn;
}

bool SoftwareRaster::Upright(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                             const RasterClip& clip) {
    UprightSides sides;
    if (!UprightOf(q, sides)) return false;
    const RasterVertex &left = *sides.left, &right = *sides.right, &top = *sides.top, &bottom = *sides.bottom;
    const int x0 = sides.x0, x1 = sides.x1, y0 = sides.y0, y1 = sides.y1;
    const int cx0 = std::max(x0, clip.x0), cx1 = std::min(x1, clip.x1);
    const int cy0 = std::max(y0, clip.y0), cy1 = std::min(y1, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    const int n = cx1 - cx0;
    const std::uint64_t area = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(cy1 - cy0);
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(cy0) * target_.pitch + cx0;
    if (!image.pixels) {
        pixels_ += area;
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) FillSpan(row, n, tint, blend);
        return true;
    }
    if (image.coverage && image.coverage->empty) return true;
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
    const std::uint32_t* const targetEnd = TargetEnd();
    const std::uint32_t* const imageEnd = image.pixels + static_cast<std::ptrdiff_t>(image.width) * image.height;
    const int blocks = (n + 3) & ~3;  // the span rounded up to whole blocks of four
    if (!directFits) {
        span_.resize(std::max(span_.size(), static_cast<size_t>(blocks)));
        columns.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float s = sL + (static_cast<float>(cx0 - x0 + i) + 0.5f) * stepX;
            columns[static_cast<size_t>(i)] =
                static_cast<std::uint32_t>(std::clamp(FastFloor(s), ulo, uhi));
        }
    }
    // The eight-pixel loops take each block of columns by its place, found once for all rows:
    // the places, then each block's first column.
    PlacedColumns placedColumns{};
    const PlacedColumns* placed = nullptr;
    if (!directFits && lanes_ == 8) {
        placed_.resize(std::max(placed_.size(), static_cast<size_t>(n + n / 8)));
        std::int32_t* const places = placed_.data();
        PlaceColumns(columns.data(), n, image.width, places + n, places);
        placedColumns = {columns.data(), places + n, places, n};
        placed = &placedColumns;
    }
    auto texelRowOf = [&](int y) {
        const float t = sT + (static_cast<float>(y - y0) + 0.5f) * stepY;
        return std::clamp(FastFloor(t), vlo, vhi);
    };
    auto texelRow = [&](int y) { return image.pixels + static_cast<std::ptrdiff_t>(texelRowOf(y)) * image.width; };
    if (copy) {
        pixels_ += area;
        int copied = -1;  // the texel row of the row above
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
            const int ty = texelRowOf(y);
            const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(ty) * image.width;
            if (directFits) std::copy(texels + directStart, texels + directStart + n, row);
            else if (ty == copied) std::copy(row - target_.pitch, row - target_.pitch + n, row);  // a row magnified
            else FetchColumns(row, texels, columns.data(), placed, 0, n);
            copied = ty;
        }
        return true;
    }
    // The blend chosen once for all rows.
    const Factors f = FactorsOf(tint);
    // Only the texels that show are blended, each run of them, on wide copies (backdrops, star
    // fields); narrow ones (sprites) blend whole rows, cheaper than finding their runs.
    constexpr int kRunsFrom = 64;  // pixels
    const RasterCoverage* coverage = n >= kRunsFrom ? image.coverage : nullptr;
    // Alpha blended with an opaque tint, the image's opaque stretches are written as they are
    // (tinted), not blended.
    const bool writes = coverage && blend == BlendMode::Alpha && tint.a == 255 && !coverage->solids.empty();
    if (!coverage) {
        pixels_ += static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(cy1 - cy0);
#ifdef ZENTRIX_RASTER_AVX2
        if (lanes_ == 8 && directFits && n < kWideBlendFrom) {
            const ScaledRows rows{row, target_.pitch, cy0, cy1, n, nullptr, nullptr, nullptr, targetEnd,
                                  image.pixels + directStart, image.width, sT, stepY, y0, vlo, vhi};
            const bool tinted = !tint.IsWhite(), additive = blend == BlendMode::Additive;
            tinted ? (additive ? ScaledRows8<true, true, true>(rows, f) : ScaledRows8<true, false, true>(rows, f))
                   : (additive ? ScaledRows8<false, true, true>(rows, f) : ScaledRows8<false, false, true>(rows, f));
            return true;
        }
        if (placed) {
            const ScaledRows rows{row, target_.pitch, cy0, cy1, n, columns.data(), placed->firsts, placed->places,
                                  targetEnd, image.pixels, image.width, sT, stepY, y0, vlo, vhi};
            const bool tinted = !tint.IsWhite(), additive = blend == BlendMode::Additive;
            tinted ? (additive ? ScaledRows8<true, true>(rows, f) : ScaledRows8<true, false>(rows, f))
                   : (additive ? ScaledRows8<false, true>(rows, f) : ScaledRows8<false, false>(rows, f));
            return true;
        }
#endif
        WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
            for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
                const std::uint32_t* texels = texelRow(y);
                if (directFits) {
                    const bool whole = row + blocks <= targetEnd && texels + directStart + blocks <= imageEnd;
                    BlendSpanT<Lanes, Tinted, Additive>(row, texels + directStart, n, f, whole);
                    continue;
                }
                std::uint32_t* out = span_.data();
                for (int i = 0; i < n; ++i) out[i] = texels[columns[static_cast<size_t>(i)]];
                BlendSpanT<Lanes, Tinted, Additive>(row, out, n, f, row + blocks <= targetEnd);
            }
        });
        return true;
    }
    // Rows with no run are left out.
    const bool mirrored = !directFits && stepX < 0.0f;
    if (!directFits) span_.resize(std::max(span_.size(), static_cast<size_t>(n) + 4));
    // The first pixel at or past texel column c (mirrored: the first before it), from a guess
    // by the step, moved to the exact place the pixel columns say.
    const float firstColumn = sL + (static_cast<float>(cx0 - x0) + 0.5f) * stepX;
    auto pixelAt = [&](int c) {
        int p = std::clamp(FastFloor((static_cast<float>(c) - firstColumn) / stepX), 0, n);
        auto col = [&](int i) { return static_cast<int>(columns[static_cast<size_t>(i)]); };
        if (!mirrored) {
            while (p > 0 && col(p - 1) >= c) --p;
            while (p < n && col(p) < c) ++p;
        } else {
            while (p > 0 && col(p - 1) < c) --p;
            while (p < n && col(p) >= c) ++p;
        }
        return p;
    };
    auto pixelsOf = [&](int b, int e, int& p0, int& p1) {
        if (directFits) {
            p0 = std::max(0, b - directStart), p1 = std::min(n, e - directStart);
            return;
        }
        if (stepX == 0.0f) {  // every pixel shows one column
            const bool in = b <= static_cast<int>(columns[0]) && static_cast<int>(columns[0]) < e;
            p0 = 0, p1 = in ? n : 0;
            return;
        }
        p0 = pixelAt(mirrored ? e : b), p1 = pixelAt(mirrored ? b : e);
    };
    // The texel columns the span shows.
    const int shownLo = directFits ? directStart : static_cast<int>(std::min(columns[0], columns[static_cast<size_t>(n) - 1]));
    const int shownHi = directFits ? directStart + n - 1
                                   : static_cast<int>(std::max(columns[0], columns[static_cast<size_t>(n) - 1]));
    std::uint64_t drawn = 0;
    WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
        int fetched = -1;  // the texel row whose shown texels the span holds (scaled rows repeat)
        for (int y = cy0; y < cy1; ++y, row += target_.pitch) {
            const int ty = texelRowOf(y);
            const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(ty) * image.width;
            const std::span<const std::int32_t> runs = coverage->Runs(ty);
            // Only the runs that reach the columns shown (a strip of a wide image shows a few).
            size_t r = 0;
            for (size_t count = runs.size() / 2; count > 0;) {  // the first run ending past the first column
                const size_t half = count / 2, at = r + 2 * half;
                if (runs[at + 1] <= shownLo) r = at + 2, count -= half + 1;
                else count = half;
            }
            // The texel columns [b, e) of a run, written over the picture (opaque texels) or
            // blended.
            auto piece = [&](int b, int e, bool write) {
                int p0, p1;
                pixelsOf(b, e, p0, p1);
                if (p0 >= p1) return;
                const int m = p1 - p0, mBlocks = (m + 3) & ~3;
                drawn += static_cast<std::uint64_t>(m);
                const std::uint32_t* src = nullptr;
                if (directFits) {
                    src = texels + directStart + p0;
                } else {
                    std::uint32_t* out = span_.data();
                    if (ty != fetched) FetchColumns(out, texels, columns.data(), placed, p0, p1);
                    src = out + p0;
                }
                if (write) {
                    WriteSpan<Lanes, Tinted>(row + p0, src, m, f);
                    return;
                }
                const bool whole = row + p0 + mBlocks <= targetEnd && (!directFits || src + mBlocks <= imageEnd);
                BlendSpanT<Lanes, Tinted, Additive>(row + p0, src, m, f, whole);
            };
            const std::span<const std::int32_t> solid = writes ? coverage->Solids(ty) : std::span<const std::int32_t>{};
            size_t k = 0;
            for (; r < runs.size() && runs[r] <= shownHi; r += 2) {
                // Each run's opaque stretches lie inside it.
                int from = runs[r];
                while (k < solid.size() && solid[k + 1] <= from) k += 2;
                for (; k < solid.size() && solid[k] < runs[r + 1]; k += 2) {
                    piece(from, solid[k], false);
                    piece(solid[k], solid[k + 1], true);
                    from = solid[k + 1];
                }
                piece(from, runs[r + 1], false);
            }
            fetched = ty;
        }
    });
    pixels_ += drawn;
    return true;
}

namespace {

// The bounds pass of a small parallelogram. Per pixel it steps in fixed point: s, t (its own
// coordinates, 0..1 inside) in 12.20 and the texel coordinates u, v in 16.16; a row starts
// from the float mapping at its first pixel centre, so both loops below see the same numbers.
struct SmallMap {
    float s, dsdx, dsdy, t, dtdx, dtdy, u, dudx, dudy, v, dvdx, dvdy;
    int ds, dt, du, dv;      // steps along a row
    int ulo, uhi, vlo, vhi;  // the texels the quad shows
};

#ifdef ZENTRIX_RASTER_SSE2
// The texels at four indices, the indices taken out of the register lane by lane (a round trip
// through memory costs more).
inline __m128i Gather(const std::uint32_t* texels, __m128i at) {
    const auto texel = [&](__m128i v) { return static_cast<int>(texels[_mm_cvtsi128_si32(v)]); };
    const __m128i a = _mm_cvtsi32_si128(texel(at));
    const __m128i b = _mm_cvtsi32_si128(texel(_mm_shuffle_epi32(at, _MM_SHUFFLE(1, 1, 1, 1))));
    const __m128i c = _mm_cvtsi32_si128(texel(_mm_shuffle_epi32(at, _MM_SHUFFLE(2, 2, 2, 2))));
    const __m128i d = _mm_cvtsi32_si128(texel(_mm_shuffle_epi32(at, _MM_SHUFFLE(3, 3, 3, 3))));
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(a, b), _mm_unpacklo_epi32(c, d));
}
#endif

constexpr float kInsideOne = 1048576.0f;  // s and t of 1 in 12.20
constexpr float kTexelOne = 65536.0f;     // one texel in 16.16
constexpr int kWidest = 16384;            // texture sides the fixed-point coordinates can hold

inline int Fixed(float x, float one) { return FastFloor(x * one + 0.5f); }

// The pieces of row y (pixels from the origin) where a copy can change the picture, within
// [0, n): at most two, either side of a clear middle. Returns how many.
inline int RowPieces(const Outline& outline, float y, float originX, int n, int (&piece)[2][2]) {
    if (outline.Empty()) {
        piece[0][0] = 0, piece[0][1] = n;
        return 1;
    }
    float lo, hi;
    if (!outline.Row(y, lo, hi)) return 0;
    // The pixels whose centres lie within the bounds. Kept within -1 .. n + 1 first, where
    // truncating after adding 2 floors, and n + 3 less x ceils (both round outwards if at all).
    const float top = static_cast<float>(n) + 1.0f, past = top + 2.0f;
    auto kept = [&](float x) { return std::clamp(x + originX, -1.0f, top); };
    auto below = [&](float x) { return static_cast<int>(kept(x) + 2.0f) - 2; };
    auto above = [&](float x) { return n + 3 - static_cast<int>(past - kept(x)); };
    const int a = std::max(0, above(lo)), b = std::min(n, below(hi) + 1);
    if (a >= b) return 0;
    float holeLo, holeHi;
    if (outline.Hole(y, holeLo, holeHi)) {
        const int ha = std::max(a, below(holeLo) + 1), hb = std::min(b, above(holeHi));
        if (ha < hb) {
            int count = 0;
            if (a < ha) piece[count][0] = a, piece[count++][1] = ha;
            if (hb < b) piece[count][0] = hb, piece[count++][1] = b;
            return count;
        }
    }
    piece[0][0] = a, piece[0][1] = b;
    return 1;
}

// One piece of a row stepped in fixed point, from its values at the row's pixel 0: s, t (a
// small copy's own coordinates) in 12.20 and the texel coordinates u, v in 16.16. The steps
// wrap as whole numbers do (only the pixels inside are used), so every loop set sees the same
// number at every pixel.
struct RowSteps {
    int ds, dt, du, dv;
    int ulo, uhi, vlo, vhi;  // the texels the copy shows
    int width;               // texels per image row
};
struct RowStart {
    int s, t, u, v;
};

inline int Step(int from, int i, int d) {
    return static_cast<int>(static_cast<std::uint32_t>(from) + static_cast<std::uint32_t>(i) * static_cast<std::uint32_t>(d));
}

constexpr int kOneInside = 1 << 20;  // s and t of 1

// What the row loops of one copy share, made once per copy.
struct RowKit {
    RowSteps m;
    Factors f;
    const std::uint32_t* texels;
#ifdef ZENTRIX_RASTER_SSE2
    __m128i ds, dt, du, dv;          // the steps of the four lanes from the first
    __m128i ds4, dt4, du4, dv4;      // a block's steps
    __m128i lo, hi, stride, factors; // texel bounds as (column, row) pairs, (1, width), the tint
#endif
    RowKit(const RowSteps& steps, const Factors& factors_, const std::uint32_t* texels_)
        : m(steps), f(factors_), texels(texels_) {
#ifdef ZENTRIX_RASTER_SSE2
        auto lanes = [](int d) { return _mm_setr_epi32(0, d, Step(0, 2, d), Step(0, 3, d)); };
        ds = lanes(m.ds), dt = lanes(m.dt), du = lanes(m.du), dv = lanes(m.dv);
        ds4 = _mm_set1_epi32(Step(0, 4, m.ds)), dt4 = _mm_set1_epi32(Step(0, 4, m.dt));
        du4 = _mm_set1_epi32(Step(0, 4, m.du)), dv4 = _mm_set1_epi32(Step(0, 4, m.dv));
        const short ulo = static_cast<short>(m.ulo), uhi = static_cast<short>(m.uhi);
        const short vlo = static_cast<short>(m.vlo), vhi = static_cast<short>(m.vhi);
        lo = _mm_setr_epi16(ulo, ulo, ulo, ulo, vlo, vlo, vlo, vlo);
        hi = _mm_setr_epi16(uhi, uhi, uhi, uhi, vhi, vhi, vhi, vhi);
        stride = _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(m.width) << 16) | 1u));
        factors = FactorsVector(f);
#endif
    }
};

// Pixels [a, b) of a row: each takes its texel (with Inside, only where 0 <= s, t < 1; the rest
// a clear texel, which blends to no change). With `whole`, the row's memory may be used up to
// the next whole block past b.
template <int Lanes, bool Tinted, bool Additive, bool Inside>
inline void FetchRow(std::uint32_t* row, int a, int b, bool whole, const RowKit& kit, const RowStart& at);

#ifdef ZENTRIX_RASTER_AVX2
ZENTRIX_AVX2 inline __m256i Lanes8(int from, int d) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_add_epi32(_mm256_set1_epi32(from), _mm256_mullo_epi32(lane, _mm256_set1_epi32(d)));
}

// FastFloor and FastCeil in every lane.
template <bool Up>
ZENTRIX_AVX2 inline __m256i Rounded8(__m256 x) {
    const __m256 number = _mm256_cmp_ps(x, x, _CMP_ORD_Q);
    x = _mm256_min_ps(_mm256_max_ps(x, _mm256_set1_ps(-1e8f)), _mm256_set1_ps(1e8f));
    const __m256i i = _mm256_cvttps_epi32(x);
    const __m256 off = _mm256_cmp_ps(x, _mm256_cvtepi32_ps(i), Up ? _CMP_GT_OQ : _CMP_LT_OQ);
    const __m256i r = Up ? _mm256_sub_epi32(i, _mm256_castps_si256(off)) : _mm256_add_epi32(i, _mm256_castps_si256(off));
    return _mm256_and_si256(r, _mm256_castps_si256(number));
}

// What the eight-pixel row loops of one copy share, made once per copy.
struct RowKit8 {
    __m256i factors;
    __m256i ds, dt, du, dv;      // the steps of the eight lanes from the first
    __m256i ds8, dt8, du8, dv8;  // a block's steps
    // Texel bounds and (1, width) as 16-bit (column, row) pairs, one pair a lane.
    __m256i lo, hi, stride;
};

template <bool Additive>
ZENTRIX_AVX2 inline RowKit8 Kit8(const RowKit& kit) {
    const RowSteps& m = kit.m;
    RowKit8 k;
    k.factors = FactorsWide<Additive>(kit.f);
    k.ds = Lanes8(0, m.ds), k.dt = Lanes8(0, m.dt), k.du = Lanes8(0, m.du), k.dv = Lanes8(0, m.dv);
    k.ds8 = _mm256_set1_epi32(Step(0, 8, m.ds)), k.dt8 = _mm256_set1_epi32(Step(0, 8, m.dt));
    k.du8 = _mm256_set1_epi32(Step(0, 8, m.du)), k.dv8 = _mm256_set1_epi32(Step(0, 8, m.dv));
    const auto pair = [](int column, int row) {
        return static_cast<int>((static_cast<unsigned>(row) << 16) | (static_cast<unsigned>(column) & 0xFFFFu));
    };
    k.lo = _mm256_set1_epi32(pair(m.ulo, m.vlo)), k.hi = _mm256_set1_epi32(pair(m.uhi, m.vhi));
    k.stride = _mm256_set1_epi32(pair(1, m.width));
    return k;
}

template <bool Tinted, bool Additive, bool Inside>
[[gnu::always_inline]] ZENTRIX_AVX2 inline void Piece8(std::uint32_t* row, int a, int b, bool whole, const RowKit8& k,
                                                       const RowKit& kit, const RowStart& at) {
    const RowSteps& m = kit.m;
    const std::uint32_t* const texels = kit.texels;
    const __m256i factors = k.factors;
    __m256i ss = _mm256_add_epi32(_mm256_set1_epi32(Step(at.s, a, m.ds)), k.ds);
    __m256i tt = _mm256_add_epi32(_mm256_set1_epi32(Step(at.t, a, m.dt)), k.dt);
    __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(Step(at.u, a, m.du)), k.du);
    __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(Step(at.v, a, m.dv)), k.dv);
    const __m256i below = _mm256_set1_epi32(-1), one = _mm256_set1_epi32(kOneInside);
    // The pixels of the piece left from each lane on: a lane past the end has none (no branch on
    // the last block, which a row of any length would mispredict).
    __m256i left = _mm256_sub_epi32(_mm256_set1_epi32(b - a), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int i = a; i < b; i += 8) {
        const __m256i lanes = _mm256_cmpgt_epi32(left, _mm256_setzero_si256());
        left = _mm256_sub_epi32(left, _mm256_set1_epi32(8));
        __m256i keep = lanes;
        if constexpr (Inside) {
            keep = _mm256_and_si256(keep, _mm256_and_si256(_mm256_cmpgt_epi32(ss, below), _mm256_cmpgt_epi32(one, ss)));
            keep = _mm256_and_si256(keep, _mm256_and_si256(_mm256_cmpgt_epi32(tt, below), _mm256_cmpgt_epi32(one, tt)));
        }
        // The whole texels of u and v (16 bits each in 16.16) side by side in each lane, kept
        // within the bounds and taken to the texel's index in one multiply-add.
        const __m256i cr = _mm256_blend_epi16(_mm256_srli_epi32(uu, 16), vv, 0xAA);
        const __m256i index = _mm256_madd_epi16(_mm256_min_epi16(_mm256_max_epi16(cr, k.lo), k.hi), k.stride);
        // Loaded one by one (cheaper here than the gather instruction).
        const __m256i s = _mm256_and_si256(Gather8(texels, index), keep);
        std::uint32_t* const dst = row + i;
        if (whole || i + 8 <= b) {
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Blend8<Tinted, Additive>(s, d, factors));
        } else {
            const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), lanes);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), lanes, Blend8<Tinted, Additive>(s, d, factors));
        }
        if constexpr (Inside) ss = _mm256_add_epi32(ss, k.ds8), tt = _mm256_add_epi32(tt, k.dt8);
        uu = _mm256_add_epi32(uu, k.du8), vv = _mm256_add_epi32(vv, k.dv8);
    }
}

template <bool Tinted, bool Additive, bool Inside>
ZENTRIX_AVX2 void FetchRow8(std::uint32_t* row, int a, int b, bool whole, const RowKit& kit, const RowStart& at) {
    Piece8<Tinted, Additive, Inside>(row, a, b, whole, Kit8<Additive>(kit), kit, at);
}
#endif

template <int Lanes, bool Tinted, bool Additive, bool Inside>
[[gnu::always_inline]] inline void FetchRow(std::uint32_t* row, int a, int b, bool whole, const RowKit& kit,
                                            const RowStart& at) {
    const RowSteps& m = kit.m;
    const std::uint32_t* const texels = kit.texels;
#ifdef ZENTRIX_RASTER_AVX2
    if constexpr (Lanes == 8) {  // inlined into the eight-pixel row functions, short rows too
        FetchRow8<Tinted, Additive, Inside>(row, a, b, whole, kit, at);
        return;
    }
#endif
#ifdef ZENTRIX_RASTER_SSE2
    if constexpr (Lanes > 1) {
        const __m128i factors = kit.factors, lo = kit.lo, hi = kit.hi, stride = kit.stride;
        const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
        __m128i ss = _mm_add_epi32(_mm_set1_epi32(Step(at.s, a, m.ds)), kit.ds);
        __m128i tt = _mm_add_epi32(_mm_set1_epi32(Step(at.t, a, m.dt)), kit.dt);
        __m128i uu = _mm_add_epi32(_mm_set1_epi32(Step(at.u, a, m.du)), kit.du);
        __m128i vv = _mm_add_epi32(_mm_set1_epi32(Step(at.v, a, m.dv)), kit.dv);
        const __m128i ds4 = kit.ds4, dt4 = kit.dt4, du4 = kit.du4, dv4 = kit.dv4;
        const __m128i below = _mm_set1_epi32(-1), one = _mm_set1_epi32(kOneInside);
        // (column, row) pairs times (1, width): the texel index in each lane.
        for (int i = a; i < b; i += 4) {
            __m128i keep = _mm_cmpgt_epi32(_mm_set1_epi32(b - i), lane);
            if constexpr (Inside) {
                keep = _mm_and_si128(keep, _mm_and_si128(_mm_cmpgt_epi32(ss, below), _mm_cmpgt_epi32(one, ss)));
                keep = _mm_and_si128(keep, _mm_and_si128(_mm_cmpgt_epi32(tt, below), _mm_cmpgt_epi32(one, tt)));
            }
            __m128i cr = _mm_packs_epi32(_mm_srai_epi32(uu, 16), _mm_srai_epi32(vv, 16));
            cr = _mm_min_epi16(_mm_max_epi16(cr, lo), hi);
            const __m128i index = _mm_madd_epi16(_mm_unpacklo_epi16(cr, _mm_srli_si128(cr, 8)), stride);
            const __m128i s = _mm_and_si128(Gather(texels, index), keep);
            if (whole || i + 4 <= b) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), Blend4<Tinted, Additive>(s, d, factors));
            } else {
                StorePartial(row + i, Blend4<Tinted, Additive>(s, LoadPartial(row + i, b - i), factors), b - i);
            }
            if constexpr (Inside) ss = _mm_add_epi32(ss, ds4), tt = _mm_add_epi32(tt, dt4);
            uu = _mm_add_epi32(uu, du4), vv = _mm_add_epi32(vv, dv4);
        }
        return;
    }
#endif
    (void)whole;
    for (int i = a; i < b; ++i) {
        if constexpr (Inside) {
            const int s = Step(at.s, i, m.ds), t = Step(at.t, i, m.dt);
            if (s < 0 || s >= kOneInside || t < 0 || t >= kOneInside) continue;
        }
        const int tx = std::clamp(Step(at.u, i, m.du) >> 16, m.ulo, m.uhi);
        const int ty = std::clamp(Step(at.v, i, m.dv) >> 16, m.vlo, m.vhi);
        const std::uint32_t p = texels[static_cast<std::ptrdiff_t>(ty) * m.width + tx];
        const std::uint32_t c = Tinted ? Scale(p, kit.f) : p;
        row[i] = Additive ? Add(c, row[i]) : Over(c, row[i]);
    }
}

// Pixels x0..x1 of the rows y0..y1 (relative to the bounds) where the outline lets them show:
// every pixel centre inside takes its texel, the others a clear one, which blends to no change.
// Blocks may run past a piece's end (to the next whole block) when the memory there belongs to
// the target.
template <int Lanes, bool Tinted, bool Additive, bool Shaped>
void SmallRows(const RasterTarget& target, const std::uint32_t* targetEnd, const RasterImage& image,
               const SmallMap& m, const Outline& outline, int x0, int x1, int y0, int first, int y1, const Factors& f,
               std::uint64_t& drawn) {
    const int n = x1 - x0;
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(first) * target.pitch + x0;
    const RowKit kit({m.ds, m.dt, m.du, m.dv, m.ulo, m.uhi, m.vlo, m.vhi, image.width}, f, image.pixels);
    for (int y = first; y < y1; ++y, row += target.pitch) {
        const float fy = static_cast<float>(y - y0);
        int piece[2][2] = {{0, n}, {0, 0}};
        const int pieces = Shaped ? RowPieces(outline, fy, 0.0f, n, piece) : 1;
        if (pieces == 0) continue;
        const RowStart at{Fixed(m.s + m.dsdy * fy, kInsideOne), Fixed(m.t + m.dtdy * fy, kInsideOne),
                          Fixed(m.u + m.dudy * fy, kTexelOne), Fixed(m.v + m.dvdy * fy, kTexelOne)};
        for (int p = 0; p < pieces; ++p) {
            const int a = piece[p][0], b = piece[p][1];
            drawn += static_cast<std::uint64_t>(b - a);
            const bool whole = row + a + ((b - a + Lanes - 1) / Lanes) * Lanes <= targetEnd;
            FetchRow<Lanes, Tinted, Additive, true>(row, a, b, whole, kit, at);
        }
    }
}

#ifdef ZENTRIX_RASTER_AVX2
// Eight rows' pieces inside an outline, as RowPieces finds them row by row: [a, b0) and [b1, b)
// of the rows' spans of n pixels, split round the outline's hole; `origin` takes an outline x to
// the span's, `last` is n + 1. Rows with nothing inside drop out of `live`.
[[gnu::always_inline]] ZENTRIX_AVX2 inline void OutlinePieces8(const Outline& outline, __m256 fy, __m256 origin,
                                                               __m256 last, __m256i n, __m256i& live, __m256i& a,
                                                               __m256i& b0, __m256i& b1, __m256i& b) {
    const __m256i two = _mm256_set1_epi32(2), one = _mm256_set1_epi32(1);
    const __m256 past = _mm256_add_ps(last, _mm256_set1_ps(2.0f));
    const __m256i pastN = _mm256_add_epi32(n, _mm256_set1_epi32(3));
    auto kept = [&](__m256 x) ZENTRIX_AVX2 {
        return _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(x, origin), _mm256_set1_ps(-1.0f)), last);
    };
    auto below = [&](__m256 x) ZENTRIX_AVX2 {
        return _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_add_ps(kept(x), _mm256_set1_ps(2.0f))), two);
    };
    auto above = [&](__m256 x) ZENTRIX_AVX2 {
        return _mm256_sub_epi32(pastN, _mm256_cvttps_epi32(_mm256_sub_ps(past, kept(x))));
    };
    __m256 lo, hi;
    outline.Row8(fy, lo, hi);
    live = _mm256_and_si256(live, _mm256_castps_si256(_mm256_cmp_ps(lo, hi, _CMP_LE_OQ)));
    a = _mm256_max_epi32(_mm256_setzero_si256(), above(lo));
    b = _mm256_min_epi32(n, _mm256_add_epi32(below(hi), one));
    live = _mm256_and_si256(live, _mm256_cmpgt_epi32(b, a));
    b0 = b1 = b;
    __m256 holeLo = _mm256_setzero_ps(), holeHi = holeLo;
    const __m256i hole = _mm256_castps_si256(outline.Hole8(fy, holeLo, holeHi));
    if (!_mm256_testz_si256(hole, live)) {
        const __m256i ha = _mm256_max_epi32(a, _mm256_add_epi32(below(holeLo), one));
        const __m256i hb = _mm256_min_epi32(b, above(holeHi));
        const __m256i split = _mm256_and_si256(hole, _mm256_cmpgt_epi32(hb, ha));
        b0 = _mm256_blendv_epi8(b, ha, split), b1 = _mm256_blendv_epi8(b, hb, split);
    }
}

// The eight-pixel rows of small copies, compiled as one AVX2 function (the rows' loops inlined),
// the rows set up eight at a time: the same pieces and steps as SmallRows works out row by row.
template <bool Tinted, bool Additive, bool Shaped>
[[gnu::flatten]] ZENTRIX_AVX2 void SmallRows8(const RasterTarget& target, const std::uint32_t* targetEnd,
                                              const RasterImage& image, const SmallMap& m, const Outline& outline,
                                              int x0, int x1, int y0, int first, int y1, const Factors& f,
                                              std::uint64_t& drawn) {
    PrefetchRows(target, x0, x1, first, y1);
    const int n = x1 - x0;
    const RowKit kit({m.ds, m.dt, m.du, m.dv, m.ulo, m.uhi, m.vlo, m.vhi, image.width}, f, image.pixels);
    const RowKit8 k = Kit8<Additive>(kit);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 half = _mm256_set1_ps(0.5f);
    // Each row's start as SmallRows works it out, eight rows at a time.
    const auto start = [&](float from, float step, __m256 fy, float one) ZENTRIX_AVX2 {
        const __m256 x = _mm256_add_ps(_mm256_set1_ps(from), _mm256_mul_ps(_mm256_set1_ps(step), fy));
        return Rounded8<false>(_mm256_add_ps(_mm256_mul_ps(x, _mm256_set1_ps(one)), half));
    };
    for (int y = first; y < y1; y += 8) {
        const __m256 fy = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(y - y0), lane));
        // The pieces of each row, as RowPieces finds them: [a, b0) and [b1, b).
        __m256i a = _mm256_setzero_si256(), b = _mm256_set1_epi32(n), b0 = b, b1 = b;
        if constexpr (Shaped) {
            __m256i live = _mm256_set1_epi32(-1);
            OutlinePieces8(outline, fy, _mm256_setzero_ps(), _mm256_set1_ps(static_cast<float>(n) + 1.0f), b, live, a,
                           b0, b1, b);
            if (_mm256_testz_si256(live, live)) continue;
            a = _mm256_and_si256(a, live), b0 = _mm256_and_si256(b0, live);
            b1 = _mm256_and_si256(b1, live), b = _mm256_and_si256(b, live);
        }
        alignas(32) std::int32_t rowA[8], rowB0[8], rowB1[8], rowB[8], rowS[8], rowT[8], rowU[8], rowV[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowA), a);
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB0), b0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB1), b1);
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB), b);
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowS), start(m.s, m.dsdy, fy, kInsideOne));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowT), start(m.t, m.dtdy, fy, kInsideOne));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowU), start(m.u, m.dudy, fy, kTexelOne));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowV), start(m.v, m.dvdy, fy, kTexelOne));
        const int count = std::min(8, y1 - y);
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0;
        for (int r = 0; r < count; ++r, row += target.pitch) {
            if (rowA[r] >= rowB[r]) continue;
            const RowStart at{rowS[r], rowT[r], rowU[r], rowV[r]};
            const auto piece = [&](int from, int to) ZENTRIX_AVX2 {
                drawn += static_cast<std::uint64_t>(to - from);
                const bool whole = row + from + ((to - from + 7) & ~7) <= targetEnd;
                Piece8<Tinted, Additive, true>(row, from, to, whole, k, kit, at);
            };
            if (!Shaped || rowA[r] < rowB0[r]) piece(rowA[r], rowB0[r]);
            if (Shaped && rowB1[r] < rowB[r]) piece(rowB1[r], rowB[r]);
        }
    }
}
#endif

}  // namespace

bool SoftwareRaster::Small(const RasterImage& image, const RasterVertex (&q)[4], RasterTint tint, BlendMode blend,
                           const RasterClip& clip) {
    constexpr float kMost = 32.0f;  // bounds up to 32 x 32 pixels; larger ones go by spans
    // What the fixed-point steps can hold over a row of the bounds: s and t change by at most
    // 16 per pixel (a quad thinner than a 16th of a pixel), texels by 256.
    constexpr float kSteepestInside = 16.0f, kSteepestTexel = 256.0f;
    if (!image.pixels || image.width > kWidest || image.height > kWidest) return false;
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
    if (!(std::fabs(m.dsdx) <= kSteepestInside && std::fabs(m.dtdx) <= kSteepestInside &&
          std::fabs(m.dsdy) <= kSteepestInside && std::fabs(m.dtdy) <= kSteepestInside &&
          std::fabs(m.dudx) <= kSteepestTexel && std::fabs(m.dvdx) <= kSteepestTexel))
        return false;
    const float fx = static_cast<float>(x0) + 0.5f - q[0].x, fy = static_cast<float>(y0) + 0.5f - q[0].y;
    m.s = m.dsdx * fx + m.dsdy * fy, m.t = m.dtdx * fx + m.dtdy * fy;
    m.u = q[0].u * W + m.dudx * fx + m.dudy * fy, m.v = q[0].v * H + m.dvdx * fx + m.dvdy * fy;
    m.ds = Fixed(m.dsdx, kInsideOne), m.dt = Fixed(m.dtdx, kInsideOne);
    m.du = Fixed(m.dudx, kTexelOne), m.dv = Fixed(m.dvdx, kTexelOne);
    TexelRange(std::min({q[0].u, q[1].u, q[2].u, q[3].u}) * W, std::max({q[0].u, q[1].u, q[2].u, q[3].u}) * W,
               image.width, m.ulo, m.uhi);
    TexelRange(std::min({q[0].v, q[1].v, q[2].v, q[3].v}) * H, std::max({q[0].v, q[1].v, q[2].v, q[3].v}) * H,
               image.height, m.vlo, m.vhi);
    // The copy's own sides (0 <= s, t < 1, with room for the rounding of the steps) and, on
    // larger copies, the outline of what the image shows.
    // Bounds of one block a row are filled whole (the sides would leave out no block); narrow
    // ones keep to the copy's own sides (a turned bullet fills half its bounds), which cost
    // less than the outline of what the image shows.
    constexpr float kSideRoom = 1e-3f;
    constexpr int kSided = 9, kShaped = 20;
    Outline outline;
    if (x1 - x0 >= kSided) {
        outline.Keep(-m.dsdx, -m.dsdy, -m.s - kSideRoom);
        outline.Keep(m.dsdx, m.dsdy, m.s - 1.0f - kSideRoom);
        outline.Keep(-m.dtdx, -m.dtdy, -m.t - kSideRoom);
        outline.Keep(m.dtdx, m.dtdy, m.t - 1.0f - kSideRoom);
    }
    if (x1 - x0 >= kShaped) {
        if (image.coverage) {
            if (image.coverage->empty) return true;
            const float magnitude = std::fabs(m.u) + std::fabs(m.v) +
                                    (std::fabs(m.dudx) + std::fabs(m.dvdx)) * static_cast<float>(x1 - x0 + 1) +
                                    (std::fabs(m.dudy) + std::fabs(m.dvdy)) * static_cast<float>(y1 - y0 + 1);
            outline.KeepShown(*image.coverage, {m.u, m.dudx, m.dudy, m.v, m.dvdx, m.dvdy}, image.width, image.height,
                              x1 - x0, magnitude);
        }
    }
    // The rows drawn of those, each stepped from the copy's first row (so a copy drawn in
    // bands of rows gives the pixels of one drawn whole).
    const int first = std::max(y0, rows0_), last = std::min(y1, rows1_);
    if (first >= last) return true;
    const Factors f = FactorsOf(tint);
    std::uint64_t drawn = 0;
    const bool shaped = !outline.Empty();
    WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
#ifdef ZENTRIX_RASTER_AVX2
        if constexpr (Lanes == 8) {
            if (shaped) SmallRows8<Tinted, Additive, true>(target_, TargetEnd(), image, m, outline, x0, x1, y0, first, last, f, drawn);
            else SmallRows8<Tinted, Additive, false>(target_, TargetEnd(), image, m, outline, x0, x1, y0, first, last, f, drawn);
            return;
        }
#endif
        if (shaped) SmallRows<Lanes, Tinted, Additive, true>(target_, TargetEnd(), image, m, outline, x0, x1, y0, first, last, f, drawn);
        else SmallRows<Lanes, Tinted, Additive, false>(target_, TargetEnd(), image, m, outline, x0, x1, y0, first, last, f, drawn);
    });
    pixels_ += drawn;
    return true;
}

namespace {

// A side of a turned copy or triangle as x at its top plus slope, for the row crossings.
struct Edge {
    float top, bottom, x, slope;
};

#ifdef ZENTRIX_RASTER_AVX2
// A large turned copy drawn by rows in the eight-pixel loops, the rows set up eight at a time:
// the same crossings, pieces and texel steps as the row-by-row loop works out.
struct ConvexRows {
    const Edge* edges;
    int edgeCount;
    const Outline* outline;  // null: every pixel of a row's span may show
    float x0, y0, u0, v0;    // the first corner, on screen and in texels
    float dudx, dudy, dvdx, dvdy;
    int clipX0, clipX1, rowFrom, rowTo;
    std::uint32_t* pixels;
    int pitch;
    const std::uint32_t* targetEnd;
};

template <bool Tinted, bool Additive>
ZENTRIX_AVX2 std::uint64_t ConvexRows8(const ConvexRows& c, const RowKit& kit) {
    const RowKit8 k = Kit8<Additive>(kit);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 half = _mm256_set1_ps(0.5f);
    const bool shaped = c.outline && !c.outline->Empty();
    std::uint64_t drawn = 0;
    for (int y = c.rowFrom; y < c.rowTo; y += 8) {
        const __m256 yc = _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(y), lane)), half);
        __m256 xl = _mm256_set1_ps(1e30f), xr = _mm256_set1_ps(-1e30f);
        for (int e = 0; e < c.edgeCount; ++e) {
            const Edge& edge = c.edges[e];
            const __m256 top = _mm256_set1_ps(edge.top);
            const __m256 on = _mm256_and_ps(_mm256_cmp_ps(top, yc, _CMP_LE_OQ),
                                            _mm256_cmp_ps(yc, _mm256_set1_ps(edge.bottom), _CMP_LT_OQ));
            const __m256 x = _mm256_add_ps(_mm256_set1_ps(edge.x), _mm256_mul_ps(_mm256_sub_ps(yc, top), _mm256_set1_ps(edge.slope)));
            xl = _mm256_blendv_ps(xl, _mm256_min_ps(x, xl), on);
            xr = _mm256_blendv_ps(xr, _mm256_max_ps(x, xr), on);
        }
        __m256i live = _mm256_castps_si256(_mm256_cmp_ps(xl, xr, _CMP_NGT_UQ));
        const __m256i xs = _mm256_max_epi32(_mm256_set1_epi32(c.clipX0), Rounded8<true>(_mm256_sub_ps(xl, half)));
        const __m256i xe = _mm256_min_epi32(_mm256_set1_epi32(c.clipX1), Rounded8<true>(_mm256_sub_ps(xr, half)));
        live = _mm256_and_si256(live, _mm256_cmpgt_epi32(xe, xs));
        const __m256i n = _mm256_sub_epi32(xe, xs);
        const __m256 fy = _mm256_sub_ps(yc, _mm256_set1_ps(c.y0));
        // The pieces of each row's span, as RowPieces finds them: [a, b0) and [b1, b).
        __m256i a = _mm256_setzero_si256(), b0 = n, b1 = n, b = n;
        if (shaped) {
            const __m256 originX =
                _mm256_add_ps(_mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_setzero_si256(), xs)), half),
                              _mm256_set1_ps(c.x0));
            OutlinePieces8(*c.outline, fy, originX, _mm256_add_ps(_mm256_cvtepi32_ps(n), _mm256_set1_ps(1.0f)), n, live,
                           a, b0, b1, b);
        }
        if (_mm256_testz_si256(live, live)) continue;
        const __m256 fx = _mm256_sub_ps(_mm256_add_ps(_mm256_cvtepi32_ps(xs), half), _mm256_set1_ps(c.x0));
        const __m256 u = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(c.u0), _mm256_mul_ps(_mm256_set1_ps(c.dudx), fx)),
                                       _mm256_mul_ps(_mm256_set1_ps(c.dudy), fy));
        const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(c.v0), _mm256_mul_ps(_mm256_set1_ps(c.dvdx), fx)),
                                       _mm256_mul_ps(_mm256_set1_ps(c.dvdy), fy));
        const __m256 one = _mm256_set1_ps(kTexelOne);
        alignas(32) std::int32_t rowXs[8], rowA[8], rowB0[8], rowB1[8], rowB[8], rowU[8], rowV[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowXs), xs);
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowA), _mm256_and_si256(a, live));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB0), _mm256_and_si256(b0, live));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB1), _mm256_and_si256(b1, live));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowB), _mm256_and_si256(b, live));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowU), Rounded8<false>(_mm256_add_ps(_mm256_mul_ps(u, one), half)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(rowV), Rounded8<false>(_mm256_add_ps(_mm256_mul_ps(v, one), half)));
        const int rows = std::min(8, c.rowTo - y);
        std::uint32_t* row = c.pixels + static_cast<std::ptrdiff_t>(y) * c.pitch;
        for (int r = 0; r < rows; ++r, row += c.pitch) {
            if (rowA[r] >= rowB[r]) continue;
            std::uint32_t* const dst = row + rowXs[r];
            const RowStart at{0, 0, rowU[r], rowV[r]};
            const auto piece = [&](int from, int to) ZENTRIX_AVX2 {
                drawn += static_cast<std::uint64_t>(to - from);
                const bool whole = dst + from + ((to - from + 7) & ~7) <= c.targetEnd;
                Piece8<Tinted, Additive, false>(dst, from, to, whole, k, kit, at);
            };
            if (rowA[r] < rowB0[r]) piece(rowA[r], rowB0[r]);
            if (rowB1[r] < rowB[r]) piece(rowB1[r], rowB[r]);
        }
    }
    return drawn;
}
#endif

}  // namespace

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
    Edge edges[4];
    int edgeCount = 0;
    for (int k = 0; k < count; ++k) {
        const RasterVertex* a = &p[k];
        const RasterVertex* b = &p[(k + 1) % count];
        if (a->y > b->y) std::swap(a, b);
        if (a->y == b->y) continue;
        edges[edgeCount++] = {a->y, b->y, a->x, (b->x - a->x) / (b->y - a->y)};
    }

    // What the image shows, on screen, from the first corner.
    Outline outline;
    const bool shaped = image.pixels && image.coverage;
    if (shaped) {
        if (image.coverage->empty) return;
        // Pixel centres lie within the copy's bounds (and a pixel more) of the first corner.
        float minX = p[0].x, maxX = p[0].x;
        for (int k = 1; k < count; ++k) minX = std::min(minX, p[k].x), maxX = std::max(maxX, p[k].x);
        const float width = maxX - minX + 2.0f, height = maxY - minY + 2.0f;
        const float magnitude = std::fabs(p[0].u * W) + std::fabs(p[0].v * H) +
                                (std::fabs(dudx) + std::fabs(dvdx)) * width + (std::fabs(dudy) + std::fabs(dvdy)) * height;
        const int span = static_cast<int>(std::min(width, static_cast<float>(clip.x1 - clip.x0)));
        outline.KeepShown(*image.coverage, {p[0].u * W, dudx, dudy, p[0].v * H, dvdx, dvdy}, image.width, image.height,
                          span, magnitude);
    }
    const Factors f = FactorsOf(tint);
    const std::uint32_t* const targetEnd = TargetEnd();
    // Texel coordinates step in fixed point where they fit its whole numbers (image sides up to
    // 16384 texels, steps up to 4096 texels a pixel); elsewhere in floats, a pixel at a time.
    constexpr float kSteepest = 4096.0f;
    const bool fixed = image.pixels && image.width <= kWidest && image.height <= kWidest &&
                       std::fabs(dudx) <= kSteepest && std::fabs(dvdx) <= kSteepest;
    const RowKit kit({0, 0, fixed ? Fixed(dudx, kTexelOne) : 0, fixed ? Fixed(dvdx, kTexelOne) : 0, ulo, uhi, vlo, vhi,
                      image.width},
                     f, image.pixels);
#ifdef ZENTRIX_RASTER_AVX2
    if (fixed && lanes_ == 8) {
        const ConvexRows rows{edges, edgeCount, shaped ? &outline : nullptr, p[0].x, p[0].y, p[0].u * W, p[0].v * H,
                              dudx, dudy, dvdx, dvdy, clip.x0, clip.x1, y0, y1, target_.pixels, target_.pitch,
                              targetEnd};
        const bool tinted = !tint.IsWhite(), additive = blend == BlendMode::Additive;
        pixels_ += tinted ? (additive ? ConvexRows8<true, true>(rows, kit) : ConvexRows8<true, false>(rows, kit))
                          : (additive ? ConvexRows8<false, true>(rows, kit) : ConvexRows8<false, false>(rows, kit));
        return;
    }
#endif
    WithLoops(lanes_, !tint.IsWhite(), blend == BlendMode::Additive, [&]<int Lanes, bool Tinted, bool Additive>() {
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
            if (!image.pixels) {
                pixels_ += static_cast<std::uint64_t>(n);
                FillSpan(row + xs, n, tint, blend);
                continue;
            }
            // The pieces of the span the image shows in (pixel i of the span has its centre
            // at xs + i + 0.5 - p[0].x from the first corner).
            int piece[2][2] = {{0, n}, {0, 0}};
            int pieces = 1;
            if (shaped) {
                pieces = RowPieces(outline, yc - p[0].y, static_cast<float>(-xs) - 0.5f + p[0].x, n, piece);
                if (pieces == 0) continue;
            }
            const float fx = static_cast<float>(xs) + 0.5f - p[0].x, fy = yc - p[0].y;
            const float u = p[0].u * W + dudx * fx + dudy * fy, v = p[0].v * H + dvdx * fx + dvdy * fy;
            std::uint32_t* const dst = row + xs;
            if (fixed) {
#ifdef ZENTRIX_RASTER_SSE2
                if (y + 1 < y1)
                    for (int x = xs & ~15; x < xe; x += 16)
                        _mm_prefetch(reinterpret_cast<const char*>(row + target_.pitch + x), _MM_HINT_T0);
#endif
                // Every pixel of the pieces fetches its texel and blends in one pass.
                const RowStart at{0, 0, Fixed(u, kTexelOne), Fixed(v, kTexelOne)};
                for (int k = 0; k < pieces; ++k) {
                    const int a = piece[k][0], b = piece[k][1];
                    pixels_ += static_cast<std::uint64_t>(b - a);
                    const bool whole = dst + a + ((b - a + Lanes - 1) / Lanes) * Lanes <= targetEnd;
                    FetchRow<Lanes, Tinted, Additive, false>(dst, a, b, whole, kit, at);
                }
                continue;
            }
            span_.resize(std::max(span_.size(), static_cast<size_t>(n) + 4));
            std::uint32_t* out = span_.data();
            for (int k = 0; k < pieces; ++k) {
                const int a = piece[k][0], m = piece[k][1] - a;
                for (int i = a; i < a + m; ++i) {
                    // Clamped first, so truncating is flooring.
                    const float ui = u + dudx * static_cast<float>(i), vi = v + dvdx * static_cast<float>(i);
                    const int tx = static_cast<int>(std::clamp(ui, uMin, uMax));
                    const int ty = static_cast<int>(std::clamp(vi, vMin, vMax));
                    out[i] = image.pixels[static_cast<std::ptrdiff_t>(ty) * image.width + tx];
                }
                pixels_ += static_cast<std::uint64_t>(m);
                BlendSpanT<Lanes, Tinted, Additive>(dst + a, out + a, m, f, dst + a + ((m + 3) & ~3) <= targetEnd);
            }
        }
    });
}
}  // namespace engine
