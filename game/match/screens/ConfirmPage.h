#pragma once
// The shared yes/no dialog on the popup stack. Callers show it and chain the setters:
//
//     HUDPopup::Instance()->Show<ConfirmPage>()
//         ->SetTitle("Are you sure?")
//         ->SetContent("You lose this round.", engine::Color{1, 0.3f, 0.3f, 1})
//         ->SetButtonYes([this] { Leave(); }, "YES")
//         ->SetButtonNo(true, {}, "NO");
//
// Yes and No hide the dialog; once it has hidden it returns to its defaults ("CONFIRM",
// "Your Confirm?" in white, "YES" without a handler, No hidden) and only then runs the handler
// of the pressed button, so a handler that opens the dialog again keeps its own texts.
//
// Template fields: those of Frame, txtTitle, txtContent (texts), btnYes, btnNo (buttons).
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class ButtonBase;

class ConfirmPage : public Frame {
public:
    // Sent on the event bus by the get-more offer's Yes: the home page goes where more of the item
    // is found (the home manager listens; a battle has none).
    struct GetMoreDirection {
        EnumDefine::IDItem iD{};
    };

    using Action = std::function<void()>;

    ConfirmPage* SetTitle(const std::string& content);
    // An all-zero colour means white.
    ConfirmPage* SetContent(const std::string& content, engine::Color color = engine::Color{0, 0, 0, 0});
    ConfirmPage* SetButtonYes(Action callBack, const std::string& content);
    ConfirmPage* SetButtonNo(bool active, Action callBack, const std::string& content);
    // "GET MORE" for a missing item: Yes routes to where more of it is found.
    static ConfirmPage* ShowGetMore(const std::string& strContent, EnumDefine::IDItem idItem);

    void ButtonYes();
    void ButtonNo();
    void OnReset();

    std::string Title() const;
    std::string Content() const;
    bool NoShown() const;

    ZX_COMPONENT_FIELDS(Frame, txtTitle_, txtContent_, btnYes_, btnNo_)

protected:
    void OnInitialize(HUD* hud) override;
    void OnHide(FrameCallback onCompleted, bool instant) override;

private:
    Action onYes_;
    Action onNo_;
    Action pending_;
    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::Text> txtContent_;
    engine::Ref<ButtonBase> btnYes_;
    engine::Ref<ButtonBase> btnNo_;
};

}  // namespace game
