#pragma once
// The layered battle backdrop that sits over the two-tile BackGround: endless tile layers that
// scroll at their own speeds (parallax), decor objects, and decor ships flying the enemies'
// authored paths. All of it runs by itself and is purely visual.
//
// BackgroundMoveLoop: a tile that slides down (Vertical) or right (Horizontal) at speedMove
// units a second (the other way with flip). When the view's leading edge passes the tile's far
// edge it places one follower in the slot beyond it; once the tile has left the view it is
// destroyed. The follower does the same, so a column of tiles covers the view for ever.
// BackgroundMoveLoopExtend: the same with a speed factor that SetSpeed starts at gameSpeed and
// eases to 1 over three seconds (the layer rushes in with the squad, then settles).
//
// BackgroundIngame: starts its layers at the speeds of their BackgroundInfo and gives its decor
// objects their speeds. BackgroundIngame1 flies every Path decor object along a random authored
// path (mirrored half the time), rests it 2 s, and flies another. BackgroundIngame3 keeps its
// last Path object as a meteor that streaks across now and then.
//
//     {"type": "BackgroundMoveLoopExtend", "loopType": 1}
//     {"type": "BackgroundIngame1", "_layers": ["Stars"], "_layerInfors": [{"Speed": 2, "GameSpeed": 3}],
//      "_objs": ["Freighter"], "_objSpeed": [1.4], "_pathId": [5, 13, 14]}
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bodies/Decor.h"

#include <random>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// One layer's speeds, edited on the background.
struct BackgroundInfo {
    float Speed = 0.0f;
    float GameSpeed = 0.0f;
};
ZX_RECORD_FIELDS(BackgroundInfo, Speed, GameSpeed)

class BackgroundMoveLoop : public engine::Component {
public:
    enum class Type { Horizontal = 0, Vertical = 1 };
    // "type" names the component in a template, so the direction is read as "loopType".
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("loopType", type);
        visit("bg", bg);
        visit("speedMove", speedMove);
        visit("flip", flip);
    }

    // How far the tile moves this frame along its axis.
    virtual float Offset() const;
    void Start() override;
    void Update() override;
    // Places the follower at a world position (only once per tile).
    virtual void Generate(float x, float y);
    virtual bool CanGenerate() const;
    virtual bool CanDestroy() const;

    // The view's lower left and upper right corners in the world.
    engine::Vec2 BottomLeft() const;
    engine::Vec2 UpRight() const;
    float SizeX() const;
    float SizeY() const;
    float flipValue() const { return flip ? -1.0f : 1.0f; }
    float OffsetX() const { return type == Type::Horizontal ? Offset() : 0.0f; }
    float OffsetY() const { return type == Type::Vertical ? Offset() : 0.0f; }
    BackgroundMoveLoop* JoinObject() const { return joinObject_.Get(); }

    Type type = Type::Vertical;
    engine::Ref<engine::SpriteRenderer> bg;
    float speedMove = 5.0f;
    bool flip = false;

protected:
    // The follower's own loop component, set up like this one.
    virtual BackgroundMoveLoop& AddLoopTo(engine::SceneObject& clone) const;
    void CopyLoopTo(BackgroundMoveLoop& loop) const;
    engine::SpriteRenderer* Renderer() const;
    const engine::Camera* ViewCamera() const;
    engine::Ref<BackgroundMoveLoop> joinObject_;
    mutable engine::Ref<engine::Camera> camera_;
};

class BackgroundMoveLoopExtend : public BackgroundMoveLoop {
public:
    ZX_COMPONENT_FIELDS(BackgroundMoveLoop, _gameSpeed)
    static constexpr float kSettleTime = 3.0f;

    float Offset() const override;
    void Update() override;
    // Runs at speed × gameSpeed at first, easing to speed over three seconds.
    void SetSpeed(float speed, float gameSpeed);
    float GameSpeed() const { return _gameSpeed; }

    float _gameSpeed = 1.0f;

protected:
    BackgroundMoveLoop& AddLoopTo(engine::SceneObject& clone) const override;

private:
    float settleFrom_ = 1.0f;
    float settleTime_ = kSettleTime;
};

class BackgroundIngame : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, _layers, _objs, _layerInfors, _objSpeed)

    void Start() override { SetBg(); }
    virtual void SetBg();

    std::vector<engine::Ref<BackgroundMoveLoopExtend>> _layers;
    std::vector<engine::Ref<BackgroundObject>> _objs;
    std::vector<BackgroundInfo> _layerInfors;
    std::vector<float> _objSpeed;

protected:
    // Layer speeds and object speeds; calls placed(i) right after decor object i got its speed.
    template <class F>
    void SetSpeeds(F placed);
};

class BackgroundIngameWithPath : public BackgroundIngame {
public:
    ZX_COMPONENT_FIELDS(BackgroundIngame, _pathId)
    static constexpr float kRest = 2.0f;

    void SetBg() override;
    virtual void SetPath(engine::Transform& ship, float speed);
    engine::Task WaitNextPath(engine::Ref<engine::Transform> ship, float speed, float time);

    std::vector<int> _pathId;

protected:
    static constexpr float kFade = 0.5f;
    // A path to fly: one of _pathId, mirrored when the draw says so; empty when none exists.
    std::vector<engine::Vec3> DrawPath();
    // Fades the flown decor's sprite in over the first kFade seconds of the flight and out over
    // the last.
    void FadeAlong(engine::Transform& flown, const engine::Tween& flight);
    std::minstd_rand random_{0x5eedu};

private:
    // The alpha a decor sprite was authored with, taken the first time it flies.
    float AuthoredAlpha(engine::Transform& flown, float now);
    std::vector<std::pair<engine::Ref<engine::Transform>, float>> alphas_;
};

class BackgroundIngame1 : public BackgroundIngameWithPath {
public:
    void SetPath(engine::Transform& ship, float speed) override;
};

class BackgroundIngame3 : public BackgroundIngameWithPath {
public:
    static constexpr float kMeteorWait = 5.0f;
    static constexpr float kMeteorShift = 3.0f;

    void SetBg() override;
    BackgroundObject* Meteor() const { return _meteor.Get(); }

    engine::Ref<BackgroundObject> _meteor;
    std::vector<engine::Ref<BackgroundObject>> _meteors;

private:
    engine::Task MeteorLoop();
};

}  // namespace game
