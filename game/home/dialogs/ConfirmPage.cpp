/*
 * Runs a reusable yes/no dialog whose setters return the page, so that calls can be chained. A tap
 * does not run its handler at once: the handler is parked in pending_ and the page hides, then
 * OnHide puts the default texts and handlers back before running it. Because of that reset, texts
 * and handlers have to be set anew for each showing.
 */
#include "game/home/dialogs/ConfirmPage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/UIHomeManager.h"

namespace game {

void ConfirmPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* yes = btnYes_.Get()) yes->AddListener(this, &ConfirmPage::ButtonYes);
    if (ButtonBase* no = btnNo_.Get()) no->AddListener(this, &ConfirmPage::ButtonNo);
}

ConfirmPage* ConfirmPage::SetTitle(const std::string& content) {
    if (engine::Text* title = txtTitle_.Get()) title->SetText(content);
    return this;
}

ConfirmPage* ConfirmPage::SetContent(const std::string& content, engine::Color color) {
    if (engine::Text* text = txtContent_.Get()) {
        text->SetText(content);
        // A colour with all four channels at zero stands for no choice and becomes white; opaque
        // black still counts as a colour, since its alpha is not zero.
        const bool zero = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
        text->SetColor(zero ? engine::Color::White() : color);
    }
    return this;
}

ConfirmPage* ConfirmPage::SetButtonYes(Action callBack, const std::string& content) {
    onYes_ = std::move(callBack);
    if (ButtonBase* yes = btnYes_.Get()) yes->SetText(content);
    return this;
}

ConfirmPage* ConfirmPage::SetButtonNo(bool active, Action callBack, const std::string& content) {
    onNo_ = std::move(callBack);
    if (ButtonBase* no = btnNo_.Get()) {
        no->SetText(content);
        no->gameObject().SetActive(active);
    }
    return this;
}

// Gives null when there is no popup stack or no page to show, so a caller that chains on the
// result has to check it first.
ConfirmPage* ConfirmPage::ShowGetMore(const std::string& strContent, EnumDefine::IDItem idItem) {
    HUDPopup* popups = HUDPopup::Instance();
    ConfirmPage* page = popups != nullptr ? popups->Show<ConfirmPage>() : nullptr;
    if (page == nullptr) return nullptr;
    return page->SetTitle("GET MORE")
        ->SetContent(strContent)
        ->SetButtonYes(
            [idItem] {
                HomeServices::Click();
                if (UIHomeManager* home = UIHomeManager::Current()) home->OnDirection(idItem);
            },
            "YES, GET IT")
        ->SetButtonNo(true, {}, "NO, THANK");
}

void ConfirmPage::ButtonYes() {
    pending_ = onYes_;
    Hide();
}

void ConfirmPage::ButtonNo() {
    pending_ = onNo_;
    Hide();
}

void ConfirmPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    // The handler is copied out before the reset, and runs after it.
    Action run = std::move(pending_);
    // Cleared so that a later close without a tap finds nothing to run.
    pending_ = nullptr;
    OnReset();
    // Runs last, so that a handler which sets this page up for another question does not have its
    // texts overwritten by the defaults.
    if (run) run();
}

void ConfirmPage::OnReset() {
    SetTitle("CONFIRM");
    SetContent("Your Confirm?");
    SetButtonYes({}, "YES");
    SetButtonNo(false, {}, "NO");
}

std::string ConfirmPage::Title() const {
    const engine::Text* title = txtTitle_.Get();
    return title != nullptr ? title->text() : std::string();
}

std::string ConfirmPage::Content() const {
    const engine::Text* text = txtContent_.Get();
    return text != nullptr ? text->text() : std::string();
}

bool ConfirmPage::NoShown() const {
    const ButtonBase* no = btnNo_.Get();
    return no != nullptr && no->gameObject().activeSelf();
}

}  // namespace game
