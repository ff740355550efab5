#pragma once
// The battle's scrolling backdrop. BackgroundInGameController picks one of its backgrounds when
// the battle starts and sizes it again whenever the camera changes; a BackGround is two tiles
// sliding down and leapfrogging each other, its speed ramping from speedStart to speed over
// timeChange seconds. Purely visual.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BackGround : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, speed, speedStart, timeChange, layers)

    // The tile scale that makes a tile of that width one unit wider than the view on each side.
    static float TileScale(float tileWidth, float halfWidth) { return tileWidth > 0.0f ? (halfWidth + 1.0f) * 2.0f / tileWidth : 1.0f; }

    // Sizes the tiles and starts the ramp.
    void Init();
    // Sizes the tiles to the current view, keeping the scroll going.
    void Resize();
    void Update() override;
    // The two tiles change roles (not called in battle).
    void SwapIndex() { std::swap(indexCheck, indexBack); }
    // Writes the tiles' gap and the step between them to the debug log (not called in battle).
    void PrintOffSet() const;

    float speed = 1.0f;
    float speedStart = 4.0f;
    float timeChange = 2.0f;
    std::vector<engine::Ref<engine::Transform>> layers;
    engine::Vec3 distance{};
    int indexCheck = 1;
    int indexBack = 0;
    engine::Vec2 maxCam{};

private:
    float rampFrom_ = 0.0f;
    float rampTime_ = 0.0f;
};

class BackgroundInGameController : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, allBg)


    void Start() override;
    void OnDisable() override;
    void LoadBackground();
    // The backdrop of `allBg` that LoadBackground picks when it is the next draw from the game's
    // random source, read from a copy of it (nothing is drawn); empty without backdrops. A
    // battle's loader draws nothing from then until the battle starts, so it rasterises the
    // pictures of this one while it waits.
    static std::string NextPick(const std::vector<std::string>& allBg);
    void OnCameraChanged();
    BackGround* Current() const { return current_.Get(); }

    std::vector<std::string> allBg;

private:
    engine::Ref<BackGround> current_;
    bool listening_ = false;
};

}  // namespace game
