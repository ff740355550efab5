#pragma once
// A start item's button: its icon and count, a "buy more" button and the button that uses it.
//
//     use.SetData(sprite, 3, [&] { OpenShop(); }, [&](engine::Transform& at) { FlyFrom(at); }, [&] { Use(); });
//
// Template fields: Icon (image), Number (text), BuyMore, BaseButton (buttons).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "engine/ui/UiForward.h"

#include <functional>
#include <string>

namespace game {

class ButtonUseItem : public engine::Component {
public:
    using Action = std::function<void()>;
    using BoundAction = std::function<void(engine::Transform&)>;

    // Icon at its native size and the count; BuyMore then runs only `buy`, BaseButton runs
    // `bound` with this button's transform and then `use`. Earlier actions are dropped.
    void SetData(const std::string& icon, int count, Action buy, BoundAction bound, Action use);

    ButtonBase* buyMore() const { return BuyMore_.Get(); }
    ButtonBase* baseButton() const { return BaseButton_.Get(); }

    ZX_COMPONENT_FIELDS(engine::Component, Icon_, Number_, BuyMore_, BaseButton_)

private:
    engine::Ref<engine::Image> Icon_;
    engine::Ref<engine::Text> Number_;
    engine::Ref<ButtonBase> BuyMore_;
    engine::Ref<ButtonBase> BaseButton_;
};

}  // namespace game
