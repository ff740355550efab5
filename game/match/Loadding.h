#pragma once
// A stand-alone loading cover: a background image and a caption found among its children.
// LoadScene fades the cover in, blinks the caption, loads the scene, calls back once it is in
// (or after 1.5 s at most), and fades the cover out half a second later. LoadSceneNoBg does
// the same load without the cover. A load asked for while one runs is ignored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Task;
class Text;
}  // namespace engine

namespace game {

class Loadding : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kMaxWait = 1.5f;
    static constexpr float kAfterWait = 0.5f;

    void LoadScene(std::string_view sceneName, Callback onComplete);
    void LoadSceneNoBg(std::string_view sceneName, Callback onComplete);
    void Show();
    void Hide();

    bool isLoading() const { return isLoading_; }
    engine::Image* bg() const;
    engine::Text* loading() const;

protected:
    void Awake() override;

private:
    void Fade(float from, float to, std::function<void()> onDone);
    void LoadingTextAnim();
    engine::Task LoadTask(std::string sceneName, Callback onComplete, bool withCover);

    bool isLoading_ = false;
    engine::Ref<engine::Image> bg_;
    engine::Ref<engine::Text> loading_;
};

}  // namespace game
