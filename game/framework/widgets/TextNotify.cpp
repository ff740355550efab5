/*
 * Shows one notice object again and again: ShowNotify resets its text, outline, position and
 * colour, then starts a move tween and a fade tween side by side. The end of the move hides the
 * object. Waking binds the notice named by the template and fills in outline colours if none were
 * given.
 */
#include "engine/core/ComponentFields.h"
#include "game/framework/widgets/TextNotify.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/pages/DataConfig.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

engine::Text* TextNotify::txtNotify() const { return txtNotify_.Get(); }

void TextNotify::SetNotify(engine::SceneObject* notice) {
    notify_ = notice;
    rectNotify_ = notice != nullptr ? dynamic_cast<engine::RectTransform*>(&notice->transform()) : nullptr;
    // The Text must sit on the notice object itself, else ShowNotify returns without showing
    // anything.
    txtNotify_ = notice != nullptr ? notice->GetComponent<engine::Text>() : nullptr;
}

void TextNotify::ShowNotify(const std::string& notification, NoticeType type, float time, float minY, float distance) {
    tweenMove_.Kill(false);
    tweenColor_.Kill(false);
    engine::SceneObject* notice = notify_.Get();
    engine::Text* text = txtNotify_.Get();
    if (notice == nullptr || text == nullptr) return;

    text->SetText(notification);
    if (!colorOutline_.empty()) {
        const auto index = static_cast<std::size_t>(type);
        // With two colours, Rewards (2) is out of range and takes the first; an empty list leaves
        // the outline as it is.
        text->SetOutlineColor(index < colorOutline_.size() ? colorOutline_[index] : colorOutline_.front());
    }
    notice->transform().SetLocalPosition({0.0f, minY, 0.0f});
    // Tweens only run on active objects: the notice comes up before they start.
    if (!notice->activeSelf()) notice->SetActive(true);

    // For time 4 the delay is 1 s: the fade ends at 1 + 3 = 4 s, the move at 1 + 4 = 5 s, and only
    // then is the object hidden.
    const float delay = 0.25f * time;
    engine::Ref<engine::SceneObject> target(notice);
    tweenMove_ = engine::DOLocalMove(notice->transform(), {0.0f, minY + distance, 0.0f}, time)
                     .SetDelay(delay)
                     .SetUpdate(true)
                     .OnComplete([target] {
                         if (engine::SceneObject* o = target.Get()) o->SetActive(false);
                     });
    // The previous fade may have left the text transparent.
    text->SetColor(engine::Color::White());
    tweenColor_ = engine::DOColor(*text, engine::Color::White().WithAlpha(0.0f), time - delay).SetDelay(delay).SetUpdate(true);
}

void TextNotify::LoadFields(engine::FieldReader& fields) { outlineAuthored_ = fields.Has("colorOutline"); }

void TextNotify::OnAwake() {
    if (engine::SceneObject* notice = notifyField_.Get()) SetNotify(notice);
    // Authored colours, even an empty list, or colours set before waking keep the asset from being
    // read.
    if (outlineAuthored_ || !colorOutline_.empty()) return;
    engine::AssetDatabase* assets = GameServices::Assets();
    if (const nlohmann::json* asset = assets != nullptr ? assets->LoadJson(kOutlineAsset) : nullptr) {
        DataConfig::ReadColors(*asset, "colorOutline", colorOutline_, kOutlineAsset);
    }
}


}  // namespace game
