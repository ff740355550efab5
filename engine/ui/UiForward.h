#pragma once
// The UI classes by name only, for headers that hold references or pointers to them.
namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

}  // namespace engine
