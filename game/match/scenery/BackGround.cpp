/*
 * Scrolls a pair of stacked tiles by moving both down each frame and lifting the lower one above
 * the other when the upper tile reaches y 0. The two index fields record which tile is which and
 * swap at that moment, so resizing and scrolling agree on the order. The controller draws a
 * template name, instantiates it under its own object and calls Init, which sizes the tiles and
 * restarts the speed ramp. Later camera events reach the same background through Resize, which
 * leaves the ramp alone.
 */
#include "game/match/scenery/BackGround.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/BattleRandom.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/console/Logs.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/match/camera/BattleView.h"

#include <algorithm>
#include <random>

namespace game {

void BackGround::Init() {
    Resize();
    // Update overwrites speedStart while ramping, so the value to ease from is kept apart.
    rampFrom_ = speedStart;
    rampTime_ = 0.0f;
    indexCheck = 1;
    indexBack = 0;
}

void BackGround::Resize() {
    maxCam = BattleView::Half();
    if (layers.size() < 2 || layers[0].Get() == nullptr || layers[1].Get() == nullptr) return;
    engine::Transform& first = *layers[0].Get();
    engine::Transform& second = *layers[1].Get();
    auto* sprite = first.gameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    first.SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vec2 size = sprite->size();
    // With a half width of 5 and a tile 6 wide the scale is (5 + 1) * 2 / 6 = 2. The first tile's
    // sprite sets the scale and step for both tiles.
    const float s = TileScale(size.x, maxCam.x);
    first.SetLocalScale({s, s, 1.0f});
    second.SetLocalScale({s, s, 1.0f});
    distance = {0.0f, size.y * s, 0.0f};
    // The lower tile stays where it is; the upper one sits a tile height above it.
    engine::Transform& lower = *layers[static_cast<std::size_t>(indexBack)].Get();
    engine::Transform& upper = *layers[static_cast<std::size_t>(indexCheck)].Get();
    upper.SetPosition(lower.position() + distance);
}

void BackGround::Update() {
    if (layers.size() < 2 || layers[0].Get() == nullptr || layers[1].Get() == nullptr) return;
    if (rampTime_ < timeChange) {
        // The speed eases out from its start value to its running value.
        rampTime_ = std::min(timeChange, rampTime_ + time().deltaTime());
        const float t = timeChange > 0.0f ? rampTime_ / timeChange : 1.0f;
        // Quadratic ease-out: from 4 to 1 over 2 seconds, one second in gives t = 0.5, a factor of
        // 0.75 and a speed of 1.75.
        speedStart = rampFrom_ + (speed - rampFrom_) * (1.0f - (1.0f - t) * (1.0f - t));
    }
    const engine::Vec3 down{0.0f, -speedStart * time().deltaTime(), 0.0f};
    layers[0].Get()->Translate(down);
    layers[1].Get()->Translate(down);
    engine::Transform& check = *layers[static_cast<std::size_t>(indexCheck)].Get();
    // The new place is measured from the other tile, not from a fixed height, so overshoot opens
    // no seam: with a step of 12 and the upper tile at -0.1, the lower one goes to 11.9.
    if (check.position().y <= 0.0f) {
        layers[static_cast<std::size_t>(indexBack)].Get()->SetPosition(check.position() + distance);
        std::swap(indexCheck, indexBack);
    }
}

void BackgroundInGameController::Start() {
    EventDispatcher::Instance()->AddListener<StructDefine::OnCameraChanged>(this, &BackgroundInGameController::OnCameraChanged);
    listening_ = true;
    LoadBackground();
}

void BackgroundInGameController::OnDisable() {
    // The flag makes a second disable, or one before Start, skip the removal.
    if (listening_ && EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::OnCameraChanged>(this, &BackgroundInGameController::OnCameraChanged);
    listening_ = false;
}

namespace {

// As the battle always has, the draw leaves the last entry out.
int Pick(std::size_t count, std::mt19937_64& random) { return BattleRandom::Range(0, static_cast<int>(count) - 1, random); }

}  // namespace

std::string BackgroundInGameController::NextPick(const std::vector<std::string>& allBg) {
    if (allBg.empty()) return {};
    // Uses the same Pick on a copied generator; the forecast holds only while both callers draw
    // alike from a list of the same size.
    std::mt19937_64 ahead = GameHelper::Random();
    return allBg[static_cast<std::size_t>(Pick(allBg.size(), ahead))];
}

void BackgroundInGameController::LoadBackground() {
    if (allBg.empty()) {
        Logs::LogError("[BackgroundInGameController] No battle background");
        return;
    }
    const int index = Pick(allBg.size(), GameHelper::Random());
    engine::SceneObject* made = world().templates().Instantiate(allBg[static_cast<std::size_t>(index)], &gameObject());
    if (made == nullptr) return;
    current_ = made->GetComponent<BackGround>();
    // A template without a BackGround leaves current_ empty, and camera changes then do nothing.
    if (BackGround* bg = current_.Get()) bg->Init();
}

void BackgroundInGameController::OnCameraChanged() {
    // A camera change sizes the background in place.
    if (BackGround* bg = current_.Get()) bg->Resize();
}

}  // namespace game

namespace game {

void BackGround::PrintOffSet() const {
    if (layers.size() < 2 || layers[0].Get() == nullptr || layers[1].Get() == nullptr) return;
    const float gap = (layers[1].Get()->position() - layers[0].Get()->position()).Length();
    Logs::Log("Khoang cach cua 2 img " + std::to_string(gap) + " Vi tri cur " + std::to_string(distance.x) + ", " +
              std::to_string(distance.y) + ", " + std::to_string(distance.z));
}

}  // namespace game
