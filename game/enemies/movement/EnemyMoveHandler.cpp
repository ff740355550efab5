/*
 * Gives a settled formation its idle motion. SetMoveIdle reads where each body stands, builds a
 * looping tween around that place for the wave's IdleType, and passes it to Keep, which stores it
 * until Stop kills it. The entry flights must be over first, since the positions read here become
 * the fixed reference of the motion. Bodies that are gone get no tween, but their index still
 * counts for delays and swaps.
 */
#include "game/enemies/movement/EnemyMoveHandler.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/components/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/levels/WaveData.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/Varnoc/Logs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::LoopType;
using engine::Transform;
using engine::Vec3;
using IdleType = WaveDefine::IdleType;

void EnemyMoveHandler::OnAwake() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float size = camera->orthographicSize();
        const float aspect = camera->aspect();
        smallSceneSize = {aspect > 0.0f ? size / aspect : size, size};
    }
    sceneSize = smallSceneSize - engine::Vec2{0.1f, 0.1f};
    EventDispatcher::Instance()->AddListener<GameEvent::OnStopGame>(this, &EnemyMoveHandler::Stop);
}

void EnemyMoveHandler::OnDestroy() {
    // Asks Initialized first, so the listener is removed only while a dispatcher exists.
    if (EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<GameEvent::OnStopGame>(this, &EnemyMoveHandler::Stop);
    Stop();
    SingletonFree<EnemyMoveHandler>::OnDestroy();
}

void EnemyMoveHandler::Keep(engine::Tween tween) {
    // Every idle tween passes through here, so each one runs linear and can be reached by Stop.
    tween.SetEase(engine::Ease::Linear);
    sequences.push_back(std::move(tween));
}

void EnemyMoveHandler::Stop() {
    for (engine::Tween& tween : sequences) tween.Kill();
    // Dropping the handles lets Stop run again, as on destruction after a stopped game, with
    // nothing left to do.
    sequences.clear();
}

void EnemyMoveHandler::SetMoveIdle(const std::vector<engine::Ref<Transform>>& inGameEnemies, const WaveData& wave) {
    const float T = wave.TimeMove;
    const Vec3 h = transform().position();
    auto* tweens = world().services().Get<engine::TweenManager>();
    const int n = static_cast<int>(inGameEnemies.size());

    // Switch and RandomSwitch send each body to another one's starting place.
    std::vector<Vec3> places;
    if (wave.IdleType == IdleType::Switch || wave.IdleType == IdleType::RandomSwitch) {
        for (int i = 0; i < n; ++i) {
            const Transform* t = inGameEnemies[i].Get();
            if (t == nullptr) {
                Varnoc::Logs::LogError("So luong Index: " + std::to_string(i) + ", So luong enemiesingame " +
                                       std::to_string(n) + ", trang thai enemy False");
                // The placeholder keeps the list at n entries, so places[n - 1 - i] below still
                // pairs the right bodies.
                places.push_back({});
                continue;
            }
            places.push_back(t->position());
        }
        if (wave.IdleType == IdleType::RandomSwitch) GameHelper::Shuffle(places);
    }

    for (int i = 0; i < n; ++i) {
        Transform* t = inGameEnemies[i].Get();
        if (t == nullptr) continue;
        const Vec3 p = t->position();
        auto* body = t->GetComponent<EnemyBase>();
        // Makes an endless sequence tied to its body. The predicate holds a Ref rather than the
        // pointer, and turns false once the body is gone or inactive.
        auto sequenceOf = [&](LoopType loop) {
            engine::Sequence s = tweens->CreateSequence();
            s.SetTarget(t, [ref = engine::Ref<Transform>(*t)] {
                const Transform* alive = ref.Get();
                return alive != nullptr && alive->gameObject().activeInHierarchy();
            });
            s.SetLoops(-1, loop);
            return s;
        };
        switch (wave.IdleType) {
            // Yoyo plays the tween forth and back, so a body at y = 3 sinks to 2.5 and returns,
            // one round taking 2T.
            case IdleType::StayAndJump: Keep(engine::DOMoveY(*t, p.y - 0.5f, T).SetLoops(-1, LoopType::Yoyo)); break;
            case IdleType::TwoPartX:
                // The two halves move apart: a body at x = 1 goes to 1.5, one at -1 goes to -1.5.
                // The split is at x = 0, and a body exactly on it goes left.
                Keep(engine::DOMoveX(*t, p.x + (p.x > 0.0f ? 0.5f : -0.5f), T).SetLoops(-1, LoopType::Yoyo));
                break;
            case IdleType::TwoPartY:
                // Here the split is the handler's own height, not zero; a body level with it goes
                // down.
                Keep(engine::DOMoveY(*t, p.y + (p.y > h.y ? 0.5f : -0.5f), T).SetLoops(-1, LoopType::Yoyo));
                break;
            case IdleType::WaveJump:
                // The index sets the delay, so the motion ripples through the formation: bodies 0,
                // 1 and 2 start at 0, 0.2 and 0.4 s.
                Keep(engine::DOMoveY(*t, p.y - 0.5f, T).SetDelay(i * 0.2f).SetLoops(-1, LoopType::Yoyo));
                break;
            case IdleType::Random: {
                // The target lies up to 1 unit away on each axis and is clamped to smallSceneSize.
                // Each body also draws its own time between T and 2T, so they fall out of step.
                const float x = std::clamp(p.x + BattleRandom::Range(-1.0f, 1.0f), -smallSceneSize.x, smallSceneSize.x);
                const float y = std::clamp(p.y + BattleRandom::Range(-1.0f, 1.0f), -smallSceneSize.y, smallSceneSize.y);
                Keep(engine::DOMove(*t, {x, y, p.z}, BattleRandom::Range(T, 2.0f * T)).SetLoops(-1, LoopType::Yoyo));
                break;
            }
            case IdleType::Switch:
            case IdleType::RandomSwitch:
                // Reads the places from the back: of four bodies, 0 and 3 trade places, as do 1
                // and 2, while the middle one of an odd count keeps its own. After the shuffle the
                // same index gives a random place, which may be the body's own.
                Keep(engine::DOMove(*t, places[n - 1 - i], BattleRandom::Range(T, 2.0f * T))
                         .SetLoops(-1, LoopType::Yoyo));
                break;
            case IdleType::Around: {
                engine::Sequence s = sequenceOf(LoopType::Yoyo);
                // Four legs walk a rectangle and end at the start. With h.x = 0, a body at (1.5,
                // 3) goes to (-1.5, 3), (-1.5, 1.52), (1.5, 1.52) and back to (1.5, 3); Yoyo then
                // walks it in reverse.
                s.Append(engine::DOMoveX(*t, 2.0f * h.x - p.x, T))
                    .Append(engine::DOMoveY(*t, 4.52f - p.y, T))
                    .Append(engine::DOMoveX(*t, p.x, T))
                    .Append(engine::DOMoveY(*t, p.y, T));
                // Bodies farther from x = 0 start later, by one second per unit.
                s.SetDelay(std::abs(p.x));
                if (body != nullptr) body->MySequence = s;
                Keep(s);
                break;
            }
            case IdleType::MoveX: {
                engine::Sequence s = sequenceOf(LoopType::Restart);
                // The first leg covers 0.5 in T and the second 1.0 in 2T, so the speed is the same
                // on both sides of the turn.
                s.Append(engine::DOMoveX(*t, p.x + 0.5f, T).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMoveX(*t, p.x - 0.5f, 2.0f * T).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMoveX(*t, p.x - 0.05f, T).SetEase(engine::Ease::Linear));
                if (body != nullptr) body->MySequence = s;
                Keep(s);
                break;
            }
            case IdleType::MoveXY: {
                engine::Sequence s = sequenceOf(LoopType::Restart);
                // Both diagonal swings end back at p, so Restart begins where the last leg stopped
                // and the body doesn't jump. One round takes 4T.
                s.Append(engine::DOMove(*t, p + Vec3{1.0f, 1.0f, 0.0f}, T).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMove(*t, p, T).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMove(*t, p + Vec3{-1.0f, -1.0f, 0.0f}, T).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMove(*t, p, T).SetEase(engine::Ease::Linear));
                if (body != nullptr) body->MySequence = s;
                Keep(s);
                break;
            }
            default: break;  // NotMove and unknown values: the formation stands still
        }
    }
}

}  // namespace game
