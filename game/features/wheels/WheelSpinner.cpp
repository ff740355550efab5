/*
 * Runs one spin from draw to end call. The result is drawn, rolled and claimed first and kept in
 * lastIndex_ and lastRewards_; the animation only shows it. Each tween starts the next from its
 * completion callback and stores it in tween_, so Kill and Running act on the current stage. The
 * callbacks hold the spinner by raw pointer, so it has to outlive the turn or kill it first.
 */
#include "game/features/wheels/WheelSpinner.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "game/data/views/ItemViewWidgets.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/saves/ManagerData.h"
#include "game/features/livekit/GameRandom.h"
#include "game/features/wheels/WheelRules.h"
#include "game/features/wheels/WheelSlotItem.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

void ShowWheelSlot(ItemViewWidgets& view, const RewardsData& rewards) {
    if (rewards.Datastage().empty()) return;
    const RewardData first = rewards.RewardFirstItem();
    // The amount is shown even when the item lookup fails; only the icon is then left as it was.
    if (const ItemBaseData* item = first.GetDataBase()) view.SetIcon(item->IconDefault());
    view.SetAmount(GameHelper::ToAmount(first.AmountMin(), true));
}

// The last result stays readable, as its rewards are already claimed.
void WheelSpinner::Kill() { tween_.Kill(); }

int WheelSpinner::Run(engine::World& world, engine::Transform& wheel, engine::Image* highlight,
                      const std::vector<int>& rates, const std::vector<const RewardsData*>& rewards,
                      std::string_view location, bool unscaled, std::function<void()> onEnd) {
    tween_.Kill();
    const int n = static_cast<int>(rates.size());
    const int k = WheelRules::GetRandomIndex(rates, GameRandom::Range(0, 100));
    lastIndex_ = k;
    // rewards runs parallel to rates. With no weights k is 0, so the bounds check also covers
    // empty lists; a missing entry yields blank rewards.
    lastRewards_ = k < static_cast<int>(rewards.size()) && rewards[k] != nullptr ? rewards[k]->GenererRewardsClaim(GameRandom::Source())
                                                                                 : RewardsData();
    lastRewards_.ClaimRewards(location, false);

    engine::TweenManager* tweens = engine::TweenSystem::Of(world);
    const WheelRules::Turn turn = WheelRules::TurnTo(k, n);
    // Without a tween manager the wheel jumps to its rest angle and onEnd runs before Run returns,
    // so the callback can't count on the returned index.
    if (tweens == nullptr) {
        wheel.SetLocalRotation(turn.rest);
        if (onEnd) onEnd();
        return k;
    }
    engine::Transform* target = &wheel;
    // The turn lives as long as the wheel does (a hidden page still ends its spin).
    engine::Ref<engine::Transform> wheelRef(wheel);
    std::function<bool()> alive = [wheelRef] { return wheelRef.Get() != nullptr; };
    // Reading the angle back as 0 to 360 sets the length of the second turn: for slot 3 of 10,
    // phase one ends at -972, which reads as 108, and from there to -2052 is 2160 degrees, six
    // turns.
    auto get = [target] { return WheelRules::Normalized(target->localRotation()); };
    auto set = [target](const float& value) { target->SetLocalRotation(value); };
    engine::Ref<engine::Image> light = highlight != nullptr ? engine::Ref<engine::Image>(*highlight) : engine::Ref<engine::Image>();
    // Without a highlight, or once it is destroyed, the end call runs right away, so the page is
    // still told.
    auto flash = [this, light, unscaled, onEnd = std::move(onEnd)] {
        engine::Image* image = light.Get();
        if (image == nullptr) {
            if (onEnd) onEnd();
            return;
        }
        tween_ = engine::DOColor(*image, engine::Color{1, 1, 1, 0}, kFlash)
                     .SetEase(engine::Ease::Flash)
                     .SetLoops(3, engine::LoopType::Restart)
                     .SetUpdate(unscaled)
                     .OnComplete([this, light, unscaled, onEnd] {
                         engine::Image* img = light.Get();
                         if (img == nullptr) {
                             if (onEnd) onEnd();
                             return;
                         }
                         // The flash before this aimed at transparent white, so this tween brings
                         // the highlight back to opaque.
                         tween_ = engine::DOColor(*img, engine::Color::White(), kFlash)
                                      .SetEase(engine::Ease::Flash)
                                      .SetUpdate(unscaled)
                                      .OnComplete(onEnd);
                     });
    };
    tween_ = tweens->To<float>(get, set, turn.phase1, kPhase1)
                 .SetEase(engine::Ease::InSine)
                 .SetUpdate(unscaled)
                 .SetTarget(target, alive)
                 .OnComplete([this, tweens, get, set, alive, target, turn, unscaled, flash] {
                     tween_ = tweens->To<float>(get, set, turn.phase2, kPhase2)
                                  .SetEase(engine::Ease::OutQuad)
                                  .SetUpdate(unscaled)
                                  .SetTarget(target, alive)
                                  .OnComplete(flash);
                 });
    return k;
}

}  // namespace game
