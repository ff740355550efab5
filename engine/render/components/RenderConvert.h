#pragma once
// Conversions between the object model's math (Mat3, Color), the renderer's (Affine2D, RGBA)
// and the effects' (FxAffine, FxColor). All three matrices share the a b c d tx ty layout.
#include "engine/core/Math.h"
#include "engine/fx/FxAffine.h"
#include "engine/fx/FxColor.h"
#include "engine/render/RenderTypes.h"

namespace engine {

inline Affine2D ToAffine2D(const Mat3& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline Affine2D ToAffine2D(const FxAffine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline FxAffine ToFxAffine(const Mat3& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline RGBA ToRGBA(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline RGBA ToRGBA(const FxColor& c) { return {c.r, c.g, c.b, c.a}; }
inline FxColor ToFxColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace engine
