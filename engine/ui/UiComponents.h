#pragma once
// Registers every UI component with a ComponentRegistry, so templates and scenes can be
// authored as JSON:
//   {"name": "Play", "components": [
//      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [400, 140]},
//      {"type": "Image", "sprite": "Sprites/UI/ButtonGreen", "imageType": "Sliced", ...}]}
// RectTransform is a transform type: the object is created with it, and children of a UI
// object get one too when they list none.
namespace engine {

class ComponentRegistry;

class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
