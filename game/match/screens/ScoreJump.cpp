/*
 * Turns enemy deaths into match score and floating numbers. KillScore listens for EnemyDie while
 * enabled, looks up the points for the kind, adds them to the match and spawns a pooled ScoreJump
 * at the body. The ScoreJump plays one tween sequence and recycles itself at the end, so its
 * spawner keeps no handle to it.
 */
#include "game/match/screens/ScoreJump.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/components/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"

#include <string>

namespace game {

void ScoreJump::Awake() {
    // A text set by the template wins; otherwise the one on the same object is used.
    if (!_text) _text = engine::Ref<engine::TextMesh>(gameObject().GetComponent<engine::TextMesh>());
}

void ScoreJump::Init(engine::Vec2 startpos, int score) {
    engine::TextMesh* text = _text.Get();
    if (text != nullptr) {
        text->SetText(std::to_string(score));
        text->SetColor(engine::Color::White());
    }
    engine::Transform& t = transform();
    // A reused copy may still own a sequence, which would fight the new position and scale set
    // below.
    jump_.Kill();
    t.SetPosition({startpos.x, startpos.y, t.position().z});
    t.SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    // The sequence is what returns the copy to its pool, so without tweens it has to go back at
    // once or it would stay on screen.
    if (tweens == nullptr) {
        PoolExtensions::Recycle(gameObject());
        return;
    }
    engine::Sequence s = tweens->CreateSequence();
    // The steps run one after another: 0.085 s to pop, 0.14 s to shrink, 0.3 s to rise and 0.6 s
    // to fade, 1.125 s in all. Without a text the fade is left out and the copy goes back after
    // 0.525 s.
    s.Append(engine::DOScale(t, engine::Vec3{kPopScale, kPopScale, 1.0f}, kPopTime));
    s.Append(engine::DOScale(t, engine::Vec3{kRestScale, kRestScale, 1.0f}, kShrinkTime));
    s.Append(engine::DOMoveY(t, startpos.y + kRise, kRiseTime).SetEase(engine::Ease::OutBack));
    if (text != nullptr) s.Append(engine::DOFade(*text, 0.0f, kFadeTime));
    engine::Ref<ScoreJump> self(*this);
    s.AppendCallback([self] {
        if (ScoreJump* jump = self.Get()) {
            jump->jump_ = {};  // finishing: nothing to kill when the copy goes back to its pool
            PoolExtensions::Recycle(jump->gameObject());
        }
    });
    s.SetTarget(&gameObject());
    jump_ = s;
}

void ScoreJump::OnDisable() { jump_.Kill(); }

void TextCollectItem::Initialize(const std::string& content) {
    if (engine::TextMesh* text = txtCollectItem.Get()) text->SetText(content);
}

int KillScore::ScoreOf(EnumDefine::EnemyType type) const {
    // A negative kind would wrap to a huge index here, so the single bound check covers both ends
    // of the table.
    const auto index = static_cast<std::size_t>(type);
    return index < scores.size() ? scores[index] : 0;
}

void KillScore::OnEnable() {
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->AddListener<StructDefine::EnemyDie>(this, &KillScore::OnEnemyDie);
        listening_ = true;
    }
}

void KillScore::OnDisable() {
    // The dispatcher may be gone before this component at shutdown, so it is asked for only while
    // it exists.
    if (!listening_ || !EventDispatcher::Initialized()) return;
    EventDispatcher::Instance()->RemoveListener<StructDefine::EnemyDie>(this, &KillScore::OnEnemyDie);
    listening_ = false;
}

void KillScore::OnEnemyDie(const StructDefine::EnemyDie& value) {
    if (!value.haveEffect) return;  // a body that left the screen scores nothing
    const int points = ScoreOf(value.type);
    if (points <= 0) return;
    if (ManagerGame* match = ManagerGame::Instance()) match->AddScore(points);
    // The points are already counted by now; an empty template name drops only the floating
    // number.
    if (scoreJump.empty()) return;
    const engine::Vec3 at{value.position.x, value.position.y, 0.0f};
    if (ScoreJump* jump = PoolExtensions::Spawn<ScoreJump>(scoreJump, at)) jump->Init({at.x, at.y}, points);
}

}  // namespace game
