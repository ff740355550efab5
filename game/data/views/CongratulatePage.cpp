/*
 * Fills a popup with a message and a row of rewards, and keeps the caller's callback until the yes
 * button, wired in Awake, hands it to Hide.
 */
#include "game/data/views/CongratulatePage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/data/views/RewardsPanel.h"

#include <nlohmann/json.hpp>

namespace game {

void CongratulatePage::Awake() {
    Frame::Awake();
    WireButtons();
}

void CongratulatePage::WireButtons() {
    if (RewardsPanel* panel = rewardsPanel()) panel->Initialize(3);
    if (engine::Button* button = btnYes()) button->onClick().AddListener([this] { ButtonYes(); }, *this);
}

void CongratulatePage::ShowCongratulate(std::string_view content, const RewardsData& rewards,
                                        std::function<void()> callback) {
    // Stored whether or not the widgets below exist; a later call replaces it.
    callback_ = std::move(callback);
    if (engine::Text* text = txtContent()) text->SetText(std::string(content));
    if (RewardsPanel* panel = rewardsPanel()) panel->ShowRewards(rewards, location, false, true);
}

void CongratulatePage::ButtonYes() {
    Hide([this] {
        // Calling an empty std::function throws, so a caller that passes no callback just gets the
        // page hidden.
        if (callback_) callback_();
    });
}

}  // namespace game
