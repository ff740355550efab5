#pragma once
// The scene and UI classes a header names only by pointer or Ref (a page's or cell's template
// fields), declared once so such a header need not pull in their definitions.
namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine
