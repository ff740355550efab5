#pragma once
// Canvas: the root of a screen-space overlay UI, drawn after the world. A root canvas
// (no Canvas above it) fills the screen: its RectTransform is driven to the screen size
// divided by the scale factor (from a CanvasScaler on the same object, else
// scaleFactor()), so its children are laid out in reference units.
//
// Canvases draw by sorting layer, then sorting order, then hierarchy order. A nested
// canvas with overrideSorting draws (and takes touches) as its own canvas at its own
// sorting order, above or below the others; without it the nested canvas is simply
// part of its parent. Touches reach a canvas only when it has a GraphicRaycaster.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/render/RenderTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool on) { pixelPerfect_ = on; }

    // True when no enabled Canvas sits above this one.
    bool isRootCanvas() const;
    // Draws and takes touches as a canvas of its own (root, or nested with overrideSorting).
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting_; }
    // The scale from canvas units to screen pixels (the root's; nested canvases share it).
    float scaleFactor() const;
    // Used when there is no CanvasScaler (default 1).
    void SetScaleFactor(float scale) { scaleFactor_ = scale > 0.0f ? scale : 1.0f; }
    // The screen size last applied (pixels).
    SizeI screenSize() const { return screen_; }

    // Root canvases: sizes the RectTransform to the screen. Called by the UiSystem each frame.
    void ApplyScreen(SizeI screen);

    // Layout of this canvas's tree needs a rebuild (RectTransform::MarkLayoutDirty lands here).
    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool layoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }

    RectTransform* rectTransform() const;

    // Template fields: sortingOrder, sortingLayer, sortingLayerName, overrideSorting, pixelPerfect, scaleFactor.
    ZX_COMPONENT_FIELDS(Component, sortingOrder_, sortingLayer_, sortingLayerName_, overrideSorting_, pixelPerfect_,
                        scaleFactor_)
    void OnLoaded() override { SetScaleFactor(scaleFactor_); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { layoutDirty_ = true; }

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    float appliedScale_ = 1.0f;
    SizeI screen_{0, 0};
    bool layoutDirty_ = true;
};

}  // namespace engine
