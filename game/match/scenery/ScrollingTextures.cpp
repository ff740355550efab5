/*
 * Scrolls textures by adding to their vertical offset each frame while the objects stay in place.
 * Both components first check that their texture property is a known one, then find their renderer
 * or image on demand and keep it. The sprite version multiplies its speed by a game factor that a
 * tween can ease to 1.
 */
#include "game/match/scenery/ScrollingTextures.h"

#include "engine/core/SceneObject.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "game/framework/console/Logs.h"

#include <fmt/format.h>

namespace game {

namespace {

// Logs once per component that its property name draws nothing.
bool KnownTexture(const std::string& property, bool& reported, const engine::Component& self, std::string_view type) {
    // TextureProperty answers with a message when the name is wrong and an empty string when it is
    // fine.
    const std::string wrong = engine::TextureProperty(property);
    if (wrong.empty()) return true;
    if (!reported) Logs::LogError(fmt::format("[{}] {}: {}", type, self.gameObject().name(), wrong));
    // The flag belongs to the calling component, which asks again each frame and would otherwise
    // flood the log.
    reported = true;
    return false;
}

}  // namespace

engine::SpriteRenderer* BackgroundScroll::Target() {
    if (!KnownTexture(_mainTex, reported_, *this, "BackgroundScroll")) return nullptr;
    if (_render.Get() == nullptr)
        if (auto* own = gameObject().GetComponent<engine::SpriteRenderer>()) _render = engine::Ref<engine::SpriteRenderer>(*own);
    return _render.Get();
}

engine::Vec2 BackgroundScroll::Offset() {
    engine::SpriteRenderer* render = Target();
    return render != nullptr ? render->textureOffset() : engine::Vec2{};
}

void BackgroundScroll::OnEnable() {
    if (engine::SpriteRenderer* render = Target()) render->SetTextureOffset({0.0f, 0.0f});
}

void BackgroundScroll::OnDisable() { settle_.Kill(); }

void BackgroundScroll::Update() {
    engine::SpriteRenderer* render = Target();
    if (render == nullptr) return;
    // Read back from the renderer instead of kept in a field, so the reset in OnEnable takes
    // effect.
    engine::Vec2 offset = render->textureOffset();
    // A speed of 0.2 with a factor of 3 adds 0.6 to the offset per second.
    offset.y += _gameSpeed * _speed * time().deltaTime();
    render->SetTextureOffset(offset);
}

void BackgroundScroll::AssignVariable(std::string sprite, float speed, float gameSpeed) {
    // With an unknown property the sprite is left alone, but the speeds below still change.
    if (engine::SpriteRenderer* render = Target()) render->SetSprite(std::move(sprite));
    _speed = speed;
    _gameSpeed = gameSpeed;
}

void BackgroundScroll::AssignVariable(float speed, float gameSpeed) {
    _speed = speed;
    _gameSpeed = gameSpeed;
    // An earlier ease must stop first, or two tweens would write _gameSpeed at once.
    settle_.Kill();
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) {
        // With no tween manager the factor jumps straight to the value the ease would end on.
        _gameSpeed = 1.0f;
        return;
    }
    // The tween's callbacks may run after the component is gone, so they go through a Ref instead
    // of this.
    engine::Ref<BackgroundScroll> self(*this);
    settle_ = tweens
                  ->To<float>([self] { return self.Get() != nullptr ? self.Get()->_gameSpeed : 1.0f; },
                              [self](const float& v) {
                                  if (BackgroundScroll* s = self.Get()) s->_gameSpeed = v;
                              },
                              1.0f, kSettleTime)
                  .SetTarget(static_cast<const engine::Component*>(this), [self] {
                      const BackgroundScroll* s = self.Get();
                      return s != nullptr && s->gameObject().activeInHierarchy();
                  });
}

void AutoMoveBackGround::Update() {
    if (!KnownTexture(mainTex, reported_, *this, "AutoMoveBackGround")) return;
    if (bg.Get() == nullptr)
        if (auto* own = gameObject().GetComponent<engine::Image>()) bg = engine::Ref<engine::Image>(*own);
    engine::Image* image = bg.Get();
    if (image == nullptr) return;
    engine::Vec2 offset = image->textureOffset();
    // The constant triples the authored speed: a bgSpeed of 0.1 moves the offset by 0.3 per
    // second.
    offset.y += bgSpeed * time().deltaTime() * 3.0f;
    image->SetTextureOffset(offset);
}

}  // namespace game
