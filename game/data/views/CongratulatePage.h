#pragma once
// CongratulatePage: the congratulation popup: a message and a list of rewards shown for display
// (already granted elsewhere; the page grants nothing), and a yes button that hides the page
// and then runs the caller's callback.
//
//     page.Show();
//     page.ShowCongratulate("Chapter cleared!", rewards, [this] { NextChapter(); });
//
// Template fields: txtContent, rewardsPanel, btnYes (child paths).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace game {

class RewardsData;

class CongratulatePage : public Frame {
public:
    static constexpr std::string_view location = "CongratulatePage";

    void ShowCongratulate(std::string_view content, const RewardsData& rewards, std::function<void()> callback);
    void ButtonYes();


    engine::Text* txtContent() const { return txtContent_.Get(); }
    RewardsPanel* rewardsPanel() const { return rewardsPanel_.Get(); }
    engine::Button* btnYes() const { return btnYes_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, txtContent_, rewardsPanel_, btnYes_)

protected:
    void Awake() override;
    // Three reward cells ahead and the yes button wired.
    void WireButtons();

private:
    std::function<void()> callback_;
    engine::Ref<engine::Text> txtContent_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<engine::Button> btnYes_;
};

}  // namespace game
