/*
 * Sheds body pieces in list order as the boss loses health, and puts them back when its health is
 * scaled again. OnCreate records each piece with its threshold and its resting parent and pose.
 * pieces_ is the working queue, refilled from authored_, and preHealthDrop is the gate that
 * TakeDamage tests before CheckDropPath looks at the front of the queue.
 */
#include "game/enemies/bosses/boss11/Boss11.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/bullets/E11BodyBullet.h"
#include "game/framework/Varnoc/Logs.h"

namespace game {

void Boss11::OnCreate() {
    BossBase::OnCreate();
    authoredPreHealthDrop_ = preHealthDrop;
    for (const PathEnemy& entry : Paths) {
        engine::Transform* at = transform().Find(entry.path);
        auto* piece = at != nullptr ? at->GetComponent<E11BodyBullet>() : nullptr;
        if (piece == nullptr) {
            Varnoc::Logs::LogError("[Boss11] piece '" + entry.path + "' has no E11BodyBullet: it never drops");
            continue;
        }
        authored_.push_back({engine::Ref<E11BodyBullet>(*piece), entry.health});
        Rest rest;
        rest.piece = *piece;
        if (engine::Transform* parent = at->parent()) rest.parent = *parent;
        rest.localPosition = at->localPosition();
        rest.localRotation = at->localRotation();
        rest.localScale = at->localScale();
        rests_.push_back(rest);
    }
    pieces_ = authored_;
}

void Boss11::RestorePieces() {
    for (const Rest& rest : rests_) {
        E11BodyBullet* piece = rest.piece.Get();
        if (piece == nullptr) continue;
        engine::Transform& t = piece->transform();
        // The old fall is stopped before the pose is written, so it can't move the piece again.
        // The parent comes before the local values, which are relative to it.
        piece->StopAllTasks();
        piece->tweenTimeLife.Kill();
        piece->droping = false;
        if (t.parent() != rest.parent.Get()) t.SetParent(rest.parent.Get(), false);
        t.SetLocalPosition(rest.localPosition);
        t.SetLocalRotation(rest.localRotation);
        t.SetLocalScale(rest.localScale);
        piece->gameObject().SetActive(true);
    }
    pieces_ = authored_;
    preHealthDrop = authoredPreHealthDrop_;
}

void Boss11::InitializeScaleHp(float hpscale) {
    RestorePieces();
    BossBase::InitializeScaleHp(hpscale);
}

void Boss11::Initialize() {
    if (!pieces_.empty()) preHealthDrop = pieces_.front().health;
    EnemyBase::Initialize();
}

void Boss11::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    BossBase::TakeDamage(damage, typeGetDamage);
    // perHealth is the fraction from before this hit.
    if (perHealth <= preHealthDrop) CheckDropPath();
}

void Boss11::CheckDropPath() {
    const float left = totalHP > 0.0f ? curHP / totalHP : 0.0f;
    while (!pieces_.empty()) {
        const Piece& next = pieces_.front();
        E11BodyBullet* piece = next.path.Get();
        const bool onBody = piece != nullptr && piece->gameObject().activeInHierarchy() && !piece->droping;
        // Only the front is tested, so a piece that is not on the body holds back those behind it.
        // With thresholds 0.7, 0.5 and 0.3 and health at 0.45, the first two drop in one call and
        // the gate becomes 0.3.
        if (!onBody || next.health < left) {
            preHealthDrop = next.health;
            return;
        }
        // The piece leaves the body and falls on its own, whatever the boss does meanwhile.
        piece->transform().SetParent(nullptr, true);
        // The piece is detached before its Init, and the erase comes last because next refers into
        // the vector.
        piece->Init();
        pieces_.erase(pieces_.begin());
    }
}

}  // namespace game
