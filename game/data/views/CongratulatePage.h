#pragma once
// CongratulatePage: the congratulation popup: a message and a list of rewards shown for display
// (already granted elsewhere; the page grants nothing), and a yes button that hides the page
// and then runs the caller's callback.
//
//     page.Show();
//     page.ShowCongratulate("Chapter cleared!", rewards, [this] { NextChapter(); });
//
// Template fields: txtContent, rewardsPanel, btnYes (child paths).
// (A plain component until the framework's Frame is merged; it will derive from Frame.)
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RewardsData;
class RewardsPanel;

class CongratulatePage : public engine::Component {
public:
    static constexpr std::string_view location = "CongratulatePage";

    void ShowCongratulate(std::string_view content, const RewardsData& rewards, std::function<void()> callback);
    void ButtonYes();

    void Show();
    void Hide(std::function<void()> onCompleted = {});

    engine::Text* txtContent() const;
    RewardsPanel* rewardsPanel() const;
    engine::Button* btnYes() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("txtContent", txtContentPath_);
        visit("rewardsPanel", rewardsPanelPath_);
        visit("btnYes", btnYesPath_);
    }

protected:
    void Awake() override { OnInitialize(); }
    // Three reward cells ahead and the yes button wired.
    virtual void OnInitialize();

private:
    template <class T>
    T* Child(const std::string& path) const;

    std::function<void()> callback_;
    std::string txtContentPath_;
    std::string rewardsPanelPath_;
    std::string btnYesPath_;
};

}  // namespace game
