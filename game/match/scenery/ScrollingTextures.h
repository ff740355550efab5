#pragma once
// Scrolling textures: a tiling picture that runs down through its rectangle for ever, drawn by
// a texture offset that grows every frame (engine/render/TextureOffset.h). Purely visual.
//
// BackgroundScroll: a sprite's texture offset starts at (0, 0) when the component is enabled and
// grows by (0, _gameSpeed × _speed) a second. AssignVariable(speed, gameSpeed) starts it at
// gameSpeed times its speed and eases the factor to 1 over 1.5 s (it rushes in, then settles).
// AutoMoveBackGround: a UI image's texture offset grows by (0, 3 × bgSpeed) a second.
//
// _mainTex and mainTex name the texture property ("_MainTex", the only one there is).
//
//     {"type": "BackgroundScroll", "_speed": 0.02}
//     {"type": "AutoMoveBackGround", "bg": "Backdrop", "bgSpeed": 0.01}
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextureOffset.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BackgroundScroll : public engine::Component {
public:
    static constexpr float kSettleTime = 1.5f;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("_render", _render);
        visit("_speed", _speed);
        visit("_gameSpeed", _gameSpeed);
        visit("_mainTex", _mainTex, engine::TextureProperty);
    }

    // Draws this sprite (by name) and scrolls at speed × gameSpeed.
    void AssignVariable(std::string sprite, float speed, float gameSpeed);
    // Scrolls at speed × gameSpeed at first, the factor easing to 1 over 1.5 s.
    void AssignVariable(float speed, float gameSpeed);
    float GameSpeed() const { return _gameSpeed; }
    // The scrolled texture's offset now ((0, 0) without a renderer).
    engine::Vec2 Offset();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The renderer whose texture scrolls; its own sprite renderer when not set.
    engine::Ref<engine::SpriteRenderer> _render;
    float _speed = 0.0f;
    float _gameSpeed = 1.0f;
    std::string _mainTex{engine::kMainTexture};

private:
    // The renderer, or null (with one error) when _mainTex names no texture of it.
    engine::SpriteRenderer* Target();
    engine::Tween settle_;
    bool reported_ = false;
};

class AutoMoveBackGround : public engine::Component {
public:
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("bgSpeed", bgSpeed);
        visit("bg", bg);
        visit("mainTex", mainTex, engine::TextureProperty);
    }

    void Update() override;

    float bgSpeed = 0.03f;
    // The image whose texture scrolls; its own image when not set.
    engine::Ref<engine::Image> bg;
    std::string mainTex{engine::kMainTexture};

private:
    bool reported_ = false;
};

}  // namespace game
