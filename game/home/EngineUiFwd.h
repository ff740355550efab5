#pragma once
// The engine's scene and UI classes that the home pages and panels hold by reference, declared
// here once so a page's header needs none of their headers (its .cpp includes the ones it uses).
namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine
