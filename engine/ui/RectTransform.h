#pragma once
// RectTransform: the transform of UI objects, a rectangle placed relative to its parent's
// rectangle. All values are in the canvas units of the parent (reference pixels under a
// scaled canvas); y points up; (0, 0) anchors are the parent's bottom-left corner.
//
//   anchorMin/anchorMax  fractions of the parent rectangle the corners hang on; equal
//                        anchors pin a point, different anchors stretch with the parent
//   pivot                fraction of this rectangle it rotates and scales about
//   anchoredPosition     pivot offset from the anchor reference point
//   sizeDelta            size minus the anchors' span (the size itself for pinned anchors)
//   offsetMin/offsetMax  corner offsets from the anchor corners
//
// The position is kept in the Transform's local position, so Transform moves (world or
// local, tweens included) work on UI objects too; anchoredPosition is derived from it.
// Script setters keep anchoredPosition and sizeDelta: when a parent's rectangle changes
// (size or pivot), its children keep their anchored positions and stretched children
// resize at once. Layout groups and fitters are rebuilt lazily (dirty flags) by the
// UiSystem before input and drawing.
//
// World space of an overlay canvas is screen pixels with y up and the origin at the
// bottom-left of the screen ("UI screen space"); touches are y-down and are flipped once
// by the event system.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/FieldList.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    ~RectTransform() override = default;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    Vec2 offsetMin() const { return anchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vec2 offsetMax() const {
        return anchoredPosition() + Vec2{sizeDelta_.x * (1.0f - pivot_.x), sizeDelta_.y * (1.0f - pivot_.y)};
    }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    Vec2 size() const { return size_; }
    // Sets the size along an axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Pins the rectangle to an edge of the parent: inset from that edge and a size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetLocalCorners() const;
    std::array<Vec2, 4> GetWorldCorners() const;
    // Bounding box of the world corners (UI screen space under an overlay canvas).
    Rect WorldRect() const;
    // A UI-screen point in this rectangle's local space (false when the matrix is singular).
    bool ScreenToLocal(Vec2 screenPoint, Vec2& local) const;
    Vec2 LocalToScreen(Vec2 local) const { return LocalToWorld().TransformPoint(local); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The parent's RectTransform (nullptr at a root or under a plain Transform).
    RectTransform* parentRect() const;
    // Asks the canvas this object is on to rebuild its layout before the next input or draw.
    void MarkLayoutDirty();
    // The Canvas on this object or the nearest above (nullptr: not on a canvas).
    Canvas* canvas() const;
    // The root canvas above (the topmost Canvas of the hierarchy).
    Canvas* rootCanvas() const;

    // Template fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta,
    // offsetMin, offsetMax (pairs of numbers), "stretch": true (anchors 0..1, offsets 0).
    // Read by hand: "stretch" and the offsets are applied in order through the setters, each
    // on top of the anchors and size before it, which a field list cannot say.
    void LoadFields(FieldReader& fields);

    // Layout groups place children through this without marking layout dirty again.
    void SetLayoutDriven(int axis, float position, float size, bool driveSize);

    // The UI components of this object, kept here by the components themselves (from their
    // Awake to their destruction) so drawing and hit tests need no type lookups.
    void AddUiPart(Component& part);
    void RemoveUiPart(Component& part);
    Canvas* uiCanvas() const;
    CanvasGroup* uiGroup() const;
    RectMask* uiMask() const;
    const std::vector<Ref<Graphic>>& uiGraphics() const { return graphics_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    struct Snapshot {
        Vec2 anchored;
        Vec2 size;
        Vec2 pivot;
        std::vector<std::pair<RectTransform*, Vec2>> children;
    };
    Snapshot Capture() const;
    void Apply(const Snapshot& before, bool markLayout);
    void ParentRectChanged(Vec2 anchoredBefore);
    void RecomputeSize();
    Vec2 AnchorReference() const;  // in the parent's local space
    void SetLocalXY(Vec2 p);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 size_{100.0f, 100.0f};
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> group_;
    Ref<RectMask> mask_;
    std::vector<Ref<Graphic>> graphics_;
};

}  // namespace engine
