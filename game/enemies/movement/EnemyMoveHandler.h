#pragma once
// The idle motions of a formation once every enemy has reached its slot, chosen by the wave's
// IdleType, with T the wave's TimeMove: endless linear tweens on the bodies (the dives and
// push-backs move only the pictures). The handler keeps every tween it makes and kills them all
// at the wave's end (Stop) and when the game stops.
//
//     EnemyMoveHandler::Instance()->SetMoveIdle(enemies, wave);
//     EnemyMoveHandler::Instance()->Stop();
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/helpers/SingletonFree.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

struct WaveData;

class EnemyMoveHandler : public SingletonFree<EnemyMoveHandler> {
public:
    void SetMoveIdle(const std::vector<engine::Ref<engine::Transform>>& inGameEnemies, const WaveData& wave);
    void Stop();

    std::size_t TweenCount() const { return sequences.size(); }

    engine::Vec2 sceneSize{};
    engine::Vec2 smallSceneSize{};

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Keep(engine::Tween tween);

    std::vector<engine::Tween> sequences;
};

}  // namespace game
