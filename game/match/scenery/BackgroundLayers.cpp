/*
 * Keeps moving backdrops going with tiles that spawn their own successors and decor that flies
 * drawn paths. A tile moves first, then tests its edges against the view, adds a follower if
 * needed and finally destroys itself once out of sight. The background components hand out speeds
 * at Start; the path variants then chain a flight tween, its completion callback and a timed wait
 * into a repeating cycle. Tweens and tasks hold Refs and check them on waking, because the objects
 * may be gone by then.
 */
#include "game/match/scenery/BackgroundLayers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/enemies/paths/PathManager.h"
#include "game/framework/console/Logs.h"
#include "game/match/camera/BattleView.h"
#include "game/match/scenery/Decor.h"

#include <algorithm>

namespace game {

// ---- endless tile layers -----------------------------------------------------------------

float BackgroundMoveLoop::Offset() const { return time().deltaTime() * speedMove * flipValue(); }

engine::SpriteRenderer* BackgroundMoveLoop::Renderer() const {
    if (engine::SpriteRenderer* own = bg.Get()) return own;
    return gameObject().GetComponent<engine::SpriteRenderer>();
}

void BackgroundMoveLoop::Start() {
    if (bg.Get() == nullptr) {
        // Stored so that later calls to Renderer skip the component lookup.
        if (auto* own = gameObject().GetComponent<engine::SpriteRenderer>()) bg = own;
    }
}

// While no camera is found, each call searches again and the corner methods fall back to
// BattleView.
const engine::Camera* BackgroundMoveLoop::ViewCamera() const {
    // Looked up once: finding the main camera walks the scene.
    if (camera_.Get() == nullptr) camera_ = engine::Camera::Main(world());
    return camera_.Get();
}

engine::Vec2 BackgroundMoveLoop::BottomLeft() const {
    if (const engine::Camera* camera = ViewCamera()) {
        const engine::Vec3 at = camera->transform().position();
        const float h = camera->orthographicSize();
        // The orthographic size is half the view's height: a camera at (0, 2) with size 10 and
        // aspect 0.5 gives (-5, -8).
        return {at.x - h * camera->aspect(), at.y - h};
    }
    const engine::Vec2 half = BattleView::Half();
    // The fallback takes the view as centred on the world origin.
    return {-half.x, -half.y};
}

engine::Vec2 BackgroundMoveLoop::UpRight() const {
    if (const engine::Camera* camera = ViewCamera()) {
        const engine::Vec3 at = camera->transform().position();
        const float h = camera->orthographicSize();
        return {at.x + h * camera->aspect(), at.y + h};
    }
    return BattleView::Half();
}

float BackgroundMoveLoop::SizeX() const {
    engine::SpriteRenderer* sprite = Renderer();
    // Without a renderer the width is 0, so the edge tests work on the tile's centre.
    return sprite != nullptr ? sprite->size().x * sprite->transform().localScale().x : 0.0f;
}

float BackgroundMoveLoop::SizeY() const {
    engine::SpriteRenderer* sprite = Renderer();
    return sprite != nullptr ? sprite->size().y * sprite->transform().localScale().y : 0.0f;
}

// Tests the trailing edge, the one opposite to the motion. For a tile sliding down, a view top of
// 10, a height of 20 and a centre at -0.5 put its top edge at 9.5, so a follower is due. This
// stays true on later frames, and Generate does the limiting.
bool BackgroundMoveLoop::CanGenerate() const {
    const engine::Vec3 p = transform().position();
    if (type == Type::Vertical)
        return flip ? BottomLeft().y < p.y - SizeY() / 2.0f : UpRight().y > p.y + SizeY() / 2.0f;
    return flip ? UpRight().x > p.x + SizeX() / 2.0f : BottomLeft().x < p.x - SizeX() / 2.0f;
}

// True once the trailing edge too has passed the side of the view the tile is moving towards. The
// comparison is strict, so a tile just touching the border stays.
bool BackgroundMoveLoop::CanDestroy() const {
    const engine::Vec3 p = transform().position();
    if (type == Type::Vertical)
        return flip ? UpRight().y < p.y - SizeY() / 2.0f : BottomLeft().y > p.y + SizeY() / 2.0f;
    return flip ? BottomLeft().x > p.x + SizeX() / 2.0f : UpRight().x < p.x - SizeX() / 2.0f;
}

// Leaves out bg and joinObject_: the clone must draw with its own renderer and be free to place
// its own follower. Passing the camera on saves it a scene search.
void BackgroundMoveLoop::CopyLoopTo(BackgroundMoveLoop& loop) const {
    loop.camera_ = camera_;
    loop.type = type;
    loop.speedMove = speedMove;
    loop.flip = flip;
}

BackgroundMoveLoop& BackgroundMoveLoop::AddLoopTo(engine::SceneObject& clone) const {
    auto& loop = clone.AddComponent<BackgroundMoveLoop>();
    CopyLoopTo(loop);
    return loop;
}

void BackgroundMoveLoop::Generate(float x, float y) {
    // CanGenerate holds for many frames in a row; this check keeps a tile from stacking followers
    // in the same slot.
    if (joinObject_.Get() != nullptr) return;
    engine::SpriteRenderer* sprite = Renderer();
    if (sprite == nullptr) return;
    // A tile is its sprite and its loop: the follower gets a copy of both.
    engine::Transform* parent = transform().parent();
    engine::SceneObject& clone = world().CreateObject(gameObject().name(), parent != nullptr ? &parent->gameObject() : nullptr);
    clone.SetLayer(gameObject().layer());
    clone.transform().SetLocalScale(transform().localScale());
    clone.transform().SetLocalRotation(transform().localRotation());
    clone.transform().SetSiblingIndex(transform().GetSiblingIndex());
    auto& copy = clone.AddComponent<engine::SpriteRenderer>();
    if (sprite->sprite().empty()) copy.SetSprite(sprite->resolvedSprite());  // generated art
    else copy.SetSprite(sprite->sprite());
    copy.SetColor(sprite->color());
    copy.SetFlipX(sprite->flipX());
    copy.SetFlipY(sprite->flipY());
    copy.SetAdditive(sprite->additive());
    copy.SetSortingLayerName(sprite->sortingLayerName());
    copy.SetSortingOrder(sprite->sortingOrder());
    // Virtual, so a subclass tile gets a follower of its own kind with its own extra state.
    BackgroundMoveLoop& follower = AddLoopTo(clone);
    follower.bg = copy;
    clone.transform().SetPosition({x, y, transform().position().z});
    joinObject_ = follower;
}

void BackgroundMoveLoop::Update() {
    const float x = OffsetX();
    const float y = OffsetY();
    // Offset is positive without flip, so the minus sign makes a vertical tile slide down while a
    // horizontal one slides right.
    transform().Translate({x, -y, 0.0f});
    const engine::Vec3 p = transform().position();
    if (type == Type::Vertical) {
        // The follower's centre lies exactly one tile size behind the motion: above for a tile
        // moving down, below with flip. In the example of a centre at -0.5 and a height of 20 it
        // lands at 19.5.
        if (CanGenerate()) Generate(p.x, p.y + SizeY() * flipValue());
    } else if (CanGenerate()) {
        Generate(p.x - SizeX() * flipValue(), p.y);
    }
    if (CanDestroy()) world().Destroy(gameObject());
}

// The base Update reaches this through OffsetX and OffsetY, so the factor applies without a second
// movement routine.
float BackgroundMoveLoopExtend::Offset() const { return BackgroundMoveLoop::Offset() * _gameSpeed; }

void BackgroundMoveLoopExtend::SetSpeed(float speed, float gameSpeed) {
    _gameSpeed = gameSpeed;
    speedMove = speed;
    settleFrom_ = gameSpeed;
    // Zero restarts the ease. The field begins at kSettleTime, so a layer that never gets SetSpeed
    // keeps its authored factor.
    settleTime_ = 0.0f;
}

void BackgroundMoveLoopExtend::Update() {
    if (settleTime_ < kSettleTime) {
        // The factor eases out from its start value to 1.
        settleTime_ = std::min(kSettleTime, settleTime_ + time().deltaTime());
        const float t = settleTime_ / kSettleTime;
        // From a factor of 3, halfway at 1.5 seconds t is 0.5 and the eased part 0.75, which gives
        // 3 - 2 * 0.75 = 1.5. It runs before the base Update so that this frame's move uses the
        // new factor.
        _gameSpeed = settleFrom_ + (1.0f - settleFrom_) * (1.0f - (1.0f - t) * (1.0f - t));
    }
    BackgroundMoveLoop::Update();
}

BackgroundMoveLoop& BackgroundMoveLoopExtend::AddLoopTo(engine::SceneObject& clone) const {
    auto& loop = clone.AddComponent<BackgroundMoveLoopExtend>();
    CopyLoopTo(loop);
    // The follower takes over the ease where this tile stands. Starting afresh would give the two
    // different speeds and pull them apart.
    loop._gameSpeed = _gameSpeed;
    loop.settleFrom_ = settleFrom_;
    loop.settleTime_ = settleTime_;
    return loop;
}

// ---- layered backgrounds ----------------------------------------------------------------

template <class F>
void BackgroundIngame::SetSpeeds(F placed) {
    // A mismatch is logged but not fatal: the loops below stop at the shorter list, and entries
    // beyond it keep their speeds.
    if (_layers.size() != _layerInfors.size() || _objs.size() != _objSpeed.size())
        Logs::LogError("[BackgroundIngame] " + gameObject().name() + ": layers and objects need one speed each");
    for (std::size_t i = 0; i < std::min(_layers.size(), _layerInfors.size()); ++i)
        if (BackgroundMoveLoopExtend* layer = _layers[i].Get()) layer->SetSpeed(_layerInfors[i].Speed, _layerInfors[i].GameSpeed);
    for (std::size_t i = 0; i < std::min(_objs.size(), _objSpeed.size()); ++i) {
        if (BackgroundObject* obj = _objs[i].Get()) {
            obj->SetSpeed(_objSpeed[i]);
            placed(i);
        }
    }
}

void BackgroundIngame::SetBg() {
    SetSpeeds([](std::size_t) {});
}

void BackgroundIngameWithPath::SetBg() {
    SetSpeeds([this](std::size_t i) {
        // The callback runs only after SetSpeeds has found the object present, so the dereference
        // needs no check.
        BackgroundObject& obj = *_objs[i].Get();
        if (obj.ObjMoveType() == BackgroundObject::MoveType::Path) SetPath(obj.transform(), _objSpeed[i]);
    });
}

// Does nothing by default; a subclass overrides it to start a flight.
void BackgroundIngameWithPath::SetPath(engine::Transform&, float) {}

std::vector<engine::Vec3> BackgroundIngameWithPath::DrawPath() {
    if (_pathId.empty() || !PathManager::Initialized()) return {};
    // Draws come from the component's own generator, so they leave the game's shared random
    // source, which NextPick reads ahead, undisturbed. Its fixed seed makes each instance repeat
    // the same sequence.
    const bool mirrored = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) > 0.5f;
    const int id = _pathId[std::uniform_int_distribution<std::size_t>(0, _pathId.size() - 1)(random_)];
    const PathManager::Points* path = PathManager::Instance()->Path(id);
    if (path == nullptr) return {};
    return mirrored ? path->GetFlipXPositions() : path->GetPositions();
}

// The Ref is taken by value because the task outlives the call that started it.
engine::Task BackgroundIngameWithPath::WaitNextPath(engine::Ref<engine::Transform> ship, float speed, float time) {
    co_await engine::Wait(time);
    if (engine::Transform* flown = ship.Get()) SetPath(*flown, speed);
}

void BackgroundIngame1::SetPath(engine::Transform& ship, float speed) {
    std::vector<engine::Vec3> points = DrawPath();
    // Returning here also schedules no further wait, so the cycle ends for this ship. The negated
    // test turns away NaN as well as zero and negative speeds.
    if (points.empty() || !(speed > 0.0f)) return;
    // Decor keeps its depth; the path gives x and y.
    const float z = ship.position().z;
    for (engine::Vec3& p : points) p.z = z;
    ship.SetPosition(points.front());
    // The ship already stands on the first point, so it is dropped unless it is the only one.
    if (points.size() > 1) points.erase(points.begin());
    engine::Ref<BackgroundIngameWithPath> self(*this);
    engine::Ref<engine::Transform> flown(ship);
    engine::Tween flight = engine::DOPathSpeed(ship, std::move(points), speed, false, true);
    flight.SetEase(engine::Ease::Linear).OnComplete([self, flown, speed] {
        // Closes the cycle: the flight ends, the ship rests, and WaitNextPath calls SetPath again.
        if (BackgroundIngameWithPath* bg = self.Get(); bg != nullptr && flown.Get() != nullptr)
            bg->StartTask(bg->WaitNextPath(flown, speed, kRest));
    });
    FadeAlong(ship, flight);
}

void BackgroundIngameWithPath::FadeAlong(engine::Transform& flown, const engine::Tween& flight) {
    // Far decor fades in where its path begins and out before it ends, so none pops up.
    auto* art = flown.gameObject().GetComponent<engine::SpriteRenderer>();
    if (art == nullptr) return;
    // Must be read before the alpha is set to 0 below, or the first flight would record 0 as the
    // authored value.
    const float alpha = AuthoredAlpha(flown, art->color().a);
    engine::Color c = art->color();
    c.a = 0.0f;
    art->SetColor(c);
    engine::DOFade(*art, alpha, kFade);
    const float duration = flight.Duration();
    // The fade-out needs room after the fade-in: a 4 second flight starts it at 3.5, while one of
    // a second or less gets none.
    if (duration > 2.0f * kFade) engine::DOFade(*art, 0.0f, kFade).SetDelay(duration - kFade);
}

// Remembered per transform because after a fade-out the sprite's current alpha is 0 and no longer
// tells what to fade back to.
float BackgroundIngameWithPath::AuthoredAlpha(engine::Transform& ship, float now) {
    for (const auto& [who, alpha] : alphas_)
        if (who.Get() == &ship) return alpha;
    alphas_.emplace_back(engine::Ref<engine::Transform>(ship), now);
    return now;
}

void BackgroundIngame3::SetBg() {
    // Skips the path variant's SetBg on purpose of order: speeds are set here, and flights are
    // left to MeteorLoop.
    BackgroundIngame::SetBg();
    for (auto it = _objs.rbegin(); it != _objs.rend(); ++it) {
        if (BackgroundObject* obj = it->Get(); obj != nullptr && obj->ObjMoveType() == BackgroundObject::MoveType::Path) {
            _meteor = *obj;
            break;
        }
    }
    if (BackgroundObject* meteor = _meteor.Get()) {
        _meteors.push_back(_meteor);
        meteor->gameObject().SetActive(false);
        StartTask(MeteorLoop());
    }
}

engine::Task BackgroundIngame3::MeteorLoop() {
    while (true) {
        // Waiting at the top means each continue below still suspends, so the loop cannot spin
        // within a frame.
        co_await engine::Wait(kMeteorWait);
        BackgroundObject* meteor = _meteor.Get();
        if (meteor == nullptr) co_return;
        // Active means still in flight. A 7 second flight begun at 5 is passed over at 10 and the
        // next starts at 15.
        if (meteor->gameObject().activeSelf()) continue;
        std::vector<engine::Vec3> points = DrawPath();
        if (points.size() < 2 || !(meteor->Speed() > 0.0f)) continue;
        // The whole path moves up or down by one amount, so no two streaks are alike.
        const float shift = std::uniform_real_distribution<float>(-kMeteorShift, kMeteorShift)(random_);
        const float z = meteor->transform().position().z;
        for (engine::Vec3& p : points) p = {p.x, p.y + shift, z};
        meteor->gameObject().SetActive(true);
        meteor->transform().SetPosition(points.front());
        points.erase(points.begin());
        engine::Ref<BackgroundObject> flown(*meteor);
        engine::Tween flight = engine::DOPathSpeed(meteor->transform(), std::move(points), meteor->Speed(), false, true);
        flight.SetEase(engine::Ease::Linear).OnComplete([flown] {
            // Hiding the meteor is also the signal that lets MeteorLoop launch it again.
            if (BackgroundObject* m = flown.Get()) m->gameObject().SetActive(false);
        });
        FadeAlong(meteor->transform(), flight);
    }
}

}  // namespace game
