#pragma once
// One pack of a start item on its buy popup: the icon, the pack's texts, "x" and its count,
// its cost, and a buy button. A missile pack reads "Missile" where the texts say "Bomb".
//
// Template fields: Icon (image), ButtonBuy (button), Description, SubDescription, NumberPlus,
// Cost (texts).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "game/data/economy/ItemPackInfo.h"
#include "engine/ui/UiForward.h"

#include <functional>
#include <string>

namespace game {

class BuyItemStartGameUI : public engine::Component {
public:
    // The buy button's action, told the pack's index and the item's name.
    using BackAction = std::function<void(int index, const std::string& name)>;

    void SetData(const std::string& icon, const ItemPackInfo& pack, int index, const std::string& name, BackAction back,
                 bool isMissile);

    // "Bomb" -> "Missile" and "bomb" -> "missile", every time they appear.
    static std::string MissileText(std::string text);

    ButtonAnimation* buttonBuy() const { return ButtonBuy_.Get(); }

    ZX_COMPONENT_FIELDS(engine::Component, Icon_, ButtonBuy_, Description_, SubDescription_, NumberPlus_, Cost_)

private:
    engine::Ref<engine::Image> Icon_;
    engine::Ref<ButtonAnimation> ButtonBuy_;
    engine::Ref<engine::Text> Description_;
    engine::Ref<engine::Text> SubDescription_;
    engine::Ref<engine::Text> NumberPlus_;
    engine::Ref<engine::Text> Cost_;
};

}  // namespace game
