#pragma once
// TextNotify: the floating notice through which the game tells the player short messages
// ("Ads is not ready now."). Placed in the scene and kept for the whole run.
//
//     TextNotify::Instance()->ShowNotify("Ads is not ready now.");
//
// With the usual arguments (time 2, minY -100, distance 100) the notice shows at y -100,
// holds 0.5 s, rises 100 units over 2 s while it fades out during the first 1.5 s of the rise,
// and disappears at 2.5 s. A new notice replaces the current one at once (its tweens are
// cancelled, so the old one never hides the new one). Everything runs on unscaled time, so
// notices also run while the game is paused. The outline colour is the entry of colorOutline
// for the notice's type, or the first entry when there is none for it.
//
// Template fields: notify (child path of the notice object, which carries the Text),
// colorOutline (list of colours); without colorOutline the colours of
// "Database/NoticeOutlineColors" ({"colorOutline": [...]}).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"
#include "game/framework/widgets/NoticeType.h"
#include "game/framework/helpers/SingletonBindAlive.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

class TextNotify : public SingletonBindAlive<TextNotify> {
public:
    static constexpr const char* kOutlineAsset = "Database/NoticeOutlineColors";

    void ShowNotify(const std::string& notification, NoticeType type = NoticeType::Notice, float time = 2.0f,
                    float minY = -100.0f, float distance = 100.0f);

    engine::SceneObject* notify() const { return notify_.Get(); }
    engine::Text* txtNotify() const;
    const std::vector<engine::Color>& colorOutline() const { return colorOutline_; }
    void SetColorOutline(std::vector<engine::Color> colours) { colorOutline_ = std::move(colours); }
    void SetNotify(engine::SceneObject* notice);

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        SingletonBindAlive<TextNotify>::ZxVisitComponentFields(visit);
        visit("notify", notifyField_);
        visit("colorOutline", colorOutline_);
    }
    // By hand only to note whether the template named the outline colours (else the asset's are used).
    void LoadFields(engine::FieldReader& fields);

protected:
    void OnAwake() override;

private:
    engine::Tween tweenMove_;
    engine::Tween tweenColor_;
    engine::Ref<engine::RectTransform> rectNotify_;
    engine::Ref<engine::Text> txtNotify_;
    engine::Ref<engine::SceneObject> notify_;
    engine::Ref<engine::SceneObject> notifyField_;  // as the template names it; set in OnAwake
    std::vector<engine::Color> colorOutline_;
    bool outlineAuthored_ = false;
};

}  // namespace game
