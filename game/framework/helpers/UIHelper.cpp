/*
 * Computes sizes, grey flags and scroll positions for widgets, and keeps no state of its own. The
 * grey look goes from two flags to a material path, then to a boolean read from the settings
 * asset, with a built-in answer when that can't be read. The scroll helpers share one routine that
 * takes an axis: it measures the target and the content in the viewport's local space, turns the
 * gap between centres into a fraction of the scrollable room and subtracts it from the current
 * position.
 */
#include "game/framework/helpers/UIHelper.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/helpers/GameServices.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {

engine::Vec2 UIHelper::PerfectSizeOf(engine::Vec2 spriteSize, engine::Vec2 size) {
    const float sw = spriteSize.x, sh = spriteSize.y;
    // A sprite narrower than the box takes the full height, otherwise the full width. In a 100 by
    // 100 box, a 50 by 100 sprite has ratio 0.5 < 1 and gives 50 by 100; a 200 by 100 sprite has
    // ratio 2 and gives 100 by 50.
    if (sw / sh < size.x / size.y) return {sw * size.y / sh, size.y};
    return {size.x, sh * size.x / sw};
}

void UIHelper::SetPerfectSize(engine::Image& image, engine::Vec2 size) {
    const engine::Vec2 native = image.NativeSize();
    engine::RectTransform* rect = image.rectTransform();
    // PerfectSizeOf divides by the sprite's sides and by the box height, so zero or negative
    // values leave the rectangle as it was.
    if (native.x <= 0.0f || native.y <= 0.0f || rect == nullptr || size.y <= 0.0f) return;
    // With both anchors at the same point the size delta is the whole size, not an amount added to
    // a stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(PerfectSizeOf(native, size));
}

void UIHelper::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

void UIHelper::SetGray(engine::Graphic& graphic, bool isOn, bool isMask) {
    const std::string_view path = isOn ? (isMask ? UIFastGreyMaskMaterial : UIFastGreyMaterial)
                                       : (isMask ? UIFastMaskMaterial : UIFastDefaultMaterial);
    graphic.SetGrey(MaterialIsGrey(path));
}

bool UIHelper::MaterialIsGrey(std::string_view materialPath) {
    // The answer used when the settings are missing or malformed: only the two grey paths count as
    // grey.
    const bool fallback = materialPath == UIFastGreyMaterial || materialPath == UIFastGreyMaskMaterial;
    engine::AssetDatabase* assets = GameServices::Assets();
    const nlohmann::json* settings = assets != nullptr ? assets->LoadJson(MaterialsAsset) : nullptr;
    if (settings == nullptr || !settings->is_object()) return fallback;
    auto it = settings->find(std::string(materialPath));
    if (it == settings->end() || !it->is_object() || !it->contains("grey") || !(*it)["grey"].is_boolean()) {
        engine::Log::Error("[UIHelper] {}: material '{}' needs a boolean field 'grey'", MaterialsAsset, materialPath);
        return fallback;
    }
    return (*it)["grey"].get<bool>();
}

engine::Rect UIHelper::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (source == nullptr) return {};
    const float m = std::numeric_limits<float>::max();
    // The bounds start inside out, so the first corner replaces both ends. Taking all corners
    // keeps the box right when the source is rotated relative to the target.
    engine::Vec2 min{m, m}, max{-m, -m};
    const engine::Mat3 toLocal = target.WorldToLocal();
    for (const engine::Vec2 corner : source->GetWorldCorners()) {
        const engine::Vec2 p = toLocal.TransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return engine::Rect::MinMax(min.x, min.y, max.x, max.y);
}

float UIHelper::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    const engine::RectTransform* view = scrollRect.viewport();
    if (view == nullptr) return 0.0f;
    const engine::Rect viewBounds = view->rect();
    const engine::Rect content = TransformBoundsTo(scrollRect.content(), *view);
    const float room = axis == 0 ? content.width - viewBounds.width : content.height - viewBounds.height;
    // Content no larger than its view cannot scroll: no distance to normalise.
    if (!(room > 0.0f)) return 0.0f;
    return distance / room;
}

float UIHelper::GetVerticalNormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    return NormalizedPositionAt(scrollRect, target, 1);
}

float UIHelper::GetHorizotalNormalizedPositionAt(const engine::ScrollRect& scrollRect,
                                                 const engine::RectTransform& target) {
    return NormalizedPositionAt(scrollRect, target, 0);
}

float UIHelper::NormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis) {
    const float current = axis == 0 ? scrollRect.horizontalNormalizedPosition() : scrollRect.verticalNormalizedPosition();
    const engine::RectTransform* view = scrollRect.viewport();
    if (view == nullptr) return std::clamp(current, 0.0f, 1.0f);
    const engine::Vec2 viewCentre = view->rect().center();
    const engine::Vec2 targetCentre = TransformBoundsTo(&target, *view).center();
    const float d = axis == 0 ? viewCentre.x - targetCentre.x : viewCentre.y - targetCentre.y;
    // With content 1000 high, a view of 400 and a target centre 150 below the view's, d is 150 and
    // the step 150 / 600 = 0.25, so position 1 becomes 0.75. The clamp stops at the ends for items
    // too near an edge to be centred.
    return std::clamp(current - NormalizeScrollDistance(scrollRect, axis, d), 0.0f, 1.0f);
}

}  // namespace game
