/*
 * Registers a canvas with its RectTransform and the roster of its World, tells whether it is a
 * root, and fits its rectangle to the screen. ApplyScreen stores the scale it used in
 * appliedScale_, and scaleFactor hands the root's value to nested canvases, so it reports the
 * scale of the last ApplyScreen call. With a plain Transform nothing is registered or sized.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasRoster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        rt->AddUiPart(*this);
        CanvasRoster::Join(*this);
    }
}

void Canvas::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        rt->RemoveUiPart(*this);
        CanvasRoster::Leave(*this);
    }
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        // A disabled canvas above does not count, so a canvas below it can be a root.
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
            if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->isRootCanvas())
                return c->scaleFactor();
        }
    }
    return appliedScale_;
}

void Canvas::ApplyScreen(SizeI screen) {
    screen_ = screen;
    float scale = scaleFactor_;
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
        scale = scaler->ScaleFor(screen);
    }
    // Written as a negation so that NaN becomes 1 as well as zero and negatives; the scale divides
    // below.
    if (!(scale > 0.0f)) scale = 1.0f;
    appliedScale_ = scale;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    // A 1080 x 1920 screen at scale 2 gives 540 x 960 units.
    const Vec2 size{static_cast<float>(screen.w) / scale, static_cast<float>(screen.h) / scale};
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    const Vec3 s = rt->localScale();
    if (s.x != scale || s.y != scale) rt->SetLocalScale({scale, scale, 1.0f});
    const Vec3 centre{static_cast<float>(screen.w) * 0.5f, static_cast<float>(screen.h) * 0.5f, rt->position().z};
    const Vec3 now = rt->position();
    if (!ApproxEqual(now.x, centre.x, 1e-3f) || !ApproxEqual(now.y, centre.y, 1e-3f)) rt->SetPosition(centre);
}

}  // namespace engine
