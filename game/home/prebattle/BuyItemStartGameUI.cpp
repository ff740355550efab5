/*
 * Fills one pack slot of a popup, rewording the two texts for missile packs on copies so that the
 * pack keeps its own wording.
 */
#include "game/home/prebattle/BuyItemStartGameUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonAnimation.h"

#include <string_view>
#include <utility>

namespace game {

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched word is
// not replaced again. from must not be empty, since an empty one matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string BuyItemStartGameUI::MissileText(std::string text) {
    // Both passes are case-sensitive: "Bomb bombs" becomes "Missile missiles", while "BOMB" stays.
    ReplaceAll(text, "Bomb", "Missile");
    ReplaceAll(text, "bomb", "missile");
    return text;
}

void BuyItemStartGameUI::SetData(const std::string& icon, const ItemPackInfo& pack, int index, const std::string& name,
                                 BackAction back, bool isMissile) {
    if (engine::Image* image = Icon_.Get()) {
        if (!icon.empty()) {
            image->SetSprite(icon);
            image->SetNativeSize();
        }
        // An absolute scale, so refilling the slot does not enlarge it further.
        image->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    if (engine::Text* text = Description_.Get())
        text->SetText(isMissile ? MissileText(pack.Description) : pack.Description);
    if (engine::Text* text = SubDescription_.Get())
        text->SetText(isMissile ? MissileText(pack.SubDescription) : pack.SubDescription);
    if (engine::Text* text = NumberPlus_.Get()) text->SetText("x" + std::to_string(pack.NumberItem));
    if (engine::Text* text = Cost_.Get()) text->SetText(std::to_string(pack.Cost));
    if (ButtonAnimation* buy = ButtonBuy_.Get()) {
        buy->RemoveAllListener();
        // index and name are copied in, because the listener outlives this call's references.
        if (back) buy->AddListener([back = std::move(back), index, name] { back(index, name); });
    }
}

}  // namespace game
