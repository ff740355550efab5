#pragma once
// What the desktop ad stand-in puts on screen. While the network has a full-screen ad open
// (a rewarded video or an interstitial) it covers the whole screen: "AD", the kind of ad, the
// seconds left counting down and, once the ad may close, a close control in the top right
// corner. The cover takes every touch, so nothing beneath can be tapped or steered while it
// shows. A banner the mediator shows gets a strip at its edge of the screen (the game itself
// shows none).
//
// Brought up with the mediator and kept for the whole run; it follows the running world's
// ad network each frame, on the real clock (the game may be paused beneath it).
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <string>

namespace engine {
class AdNetwork;
}  // namespace engine

namespace game {

class AdsFake : public SingletonFreeAlive<AdsFake> {
public:
    static constexpr int kSortingOrder = 31000;  // above every page and notice, under the console

    void LateUpdate() override;

    // The network it draws (nullptr: the running world's).
    void SetNetwork(engine::AdNetwork* network) { network_ = network; }

    // What is drawn now (for the tests and the UI dump alike).
    bool AdShown() const;
    std::string CountdownText() const;
    bool CloseShown() const;
    bool BannerShown(bool top) const;
    // The close control (nullptr before the first ad).
    engine::Button* closeButton() const;

protected:
    void OnAwake() override {}

private:
    engine::AdNetwork* Network() const;
    void Build();

    engine::AdNetwork* network_ = nullptr;
    engine::Ref<engine::SceneObject> canvas_;
    engine::Ref<engine::SceneObject> cover_;
    engine::Ref<engine::Text> kind_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::SceneObject> bannerTop_;
    engine::Ref<engine::SceneObject> bannerBottom_;
};

}  // namespace game
