#pragma once
// UIHelper: small operations on widgets that pages share: fitting an image into a box with
// its aspect kept, alpha, the grey look of switched-off controls, bounds of one rectangle in
// another's space, and the scroll positions that bring an item of a list into view.
//
//     UIHelper::SetGray(icon, true, false);                                  // grey look
//     list.SetVerticalNormalizedPosition(UIHelper::GetVerticalNormalizedPositionAt(list, cell));
//
// The four UI materials are named by path; what each one looks like (grey or not, mask-aware)
// is authored in "Database/UIMaterials". When the content of a scroll view is not larger than
// its view, the scroll helpers leave the current position as it is.
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class UIHelper {
public:
    UIHelper() = delete;

    static constexpr std::string_view UIFastDefaultMaterial = "Materials/UIFastDefault";
    static constexpr std::string_view UIFastMaskMaterial = "Materials/UIFastMask";
    static constexpr std::string_view UIFastGreyMaterial = "Materials/UIFastGrey";
    static constexpr std::string_view UIFastGreyMaskMaterial = "Materials/UIFastGreyMask";
    static constexpr std::string_view MaterialsAsset = "Database/UIMaterials";

    // Fits the sprite's aspect inside the box: pins the anchors and sets the size.
    static void SetPerfectSize(engine::Image& image, engine::Vec2 size);
    // The same with the sprite's size given (what SetPerfectSize reads from the image).
    static engine::Vec2 PerfectSizeOf(engine::Vec2 spriteSize, engine::Vec2 size);
    static void SetAlpha(engine::Graphic& graphic, float alpha);
    // The grey material when isOn, else the default one; each in its mask variant when isMask.
    static void SetGray(engine::Graphic& graphic, bool isOn, bool isMask);
    // Whether the material of that path draws grey (from the authored settings).
    static bool MaterialIsGrey(std::string_view materialPath);

    // The bounds of source's corners in target's local space (empty at the origin without source).
    static engine::Rect TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // distance / (content size - view size) along the axis (0 x, 1 y); 0 when the content is
    // not larger than the view.
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);
    // The normalised position (0..1) that centres the target in the view as far as the content allows.
    static float GetVerticalNormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    static float GetHorizotalNormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);

private:
    static float NormalizedPositionAt(const engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis);
};

}  // namespace game
