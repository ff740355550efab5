#pragma once
// The floating texts of a battle, drawn in the game world.
//
// ScoreJump (pooled): a score that pops up where a body died, shrinks a little, jumps up and
// fades away, then goes back to its pool (about 1.2 s of game time).
//
//     PoolExtensions::Spawn<ScoreJump>("Prefabs/Effects/ScoreJump", pos)->Init({pos.x, pos.y}, 100);
//
// TextCollectItem: the line over the tutorial pickup ("Initialize" changes it).
//
// KillScore (on the battle overlay): each kill adds its kind's score to the match and shows a
// ScoreJump there. Template fields: scoreJump (template), scores (one per enemy kind: normal,
// mini boss, boss, rock, gift).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/data/core/StructDefine.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ScoreJump : public engine::Component {
public:
    static constexpr float kPopScale = 0.17f;
    static constexpr float kRestScale = 0.1f;
    static constexpr float kRise = 1.5f;
    static constexpr float kFadeTime = 0.6f;
    // Each step's length at its speed (units per second).
    static constexpr float kPopTime = kPopScale / 2.0f;
    static constexpr float kShrinkTime = (kPopScale - kRestScale) / 0.5f;
    static constexpr float kRiseTime = kRise / 5.0f;
    static constexpr float kLifeTime = kPopTime + kShrinkTime + kRiseTime + kFadeTime;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("text", _text);
    }
    void Init(engine::Vec2 startpos, int score);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TextMesh> _text;
    engine::Tween jump_;
};

class TextCollectItem : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, txtCollectItem)
    void Initialize(const std::string& content);

    engine::Ref<engine::TextMesh> txtCollectItem;
};

class KillScore : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, scoreJump, scores)
    // The score of a kill of that kind (0 for a kind the table leaves out).
    int ScoreOf(EnumDefine::EnemyType type) const;

    std::string scoreJump;
    std::vector<int> scores;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyDie(const StructDefine::EnemyDie& value);
    bool listening_ = false;
};

}  // namespace game
