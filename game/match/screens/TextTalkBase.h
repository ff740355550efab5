#pragma once
// The talk box of the battle tutorial: types a sequence of lines in capitals (a character every
// 0.02 s of real time, a rich-text tag at once), holds each finished line for `timeNext`
// seconds, then goes on by itself; a tap completes a typing line, or skips a finished one.
// After the last line it runs the callback, once.
//
//     talk->RunAnimDescription({"Hello, pilot!", "Drag to fly."}, [this] { Done(); }, true);
//
// Everything runs on real time, so a talk goes on while the battle is paused.
//
// Template fields: isAnim, timeNext, txtTalk (text; child path).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/framework/pages/Panel.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Task;
class Text;
}  // namespace engine

namespace game {

class TextTalkBase : public Panel, public engine::IPointerClickHandler {
public:
    using Action = std::function<void()>;
    static constexpr float kTypeStep = 0.02f;

    void RunAnimDescription(std::vector<std::string> description, Action callback, bool isAnim);
    // A tap, or the end of a line's hold.
    void OnSkip();
    void OnPointerClick(engine::PointerEventData& event) override;

    // Where typing at position i of s goes next: i, or from a tag's "<" the last ">" after it.
    static int GetIndex(std::string_view s, int index);
    // Upper case outside rich-text tags (the tags stay as written, so the text still reads them).
    static std::string Upper(std::string_view s);

    int indexProcess() const { return indexProcess_; }
    bool Typing() const { return typing_.IsRunning(); }
    std::string Shown() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("isAnim", isAnim_);
        visit("timeNext", timeNext_);
        visit("txtTalk", txtTalk_);
    }

protected:
    engine::Text* txtTalk() const;

private:
    void Comlete();
    void Next();
    void StartTyping();
    engine::Task Description(std::string s, bool isAnim);
    engine::Task TimeNext(float time);
    void SetShown(const std::string& text);

    int indexProcess_ = 0;
    bool finished_ = false;
    bool isAnim_ = true;
    std::vector<std::string> description_;
    Action callback_;
    engine::TaskHandle typing_, waitNext_;
    float timeNext_ = 1.0f;
    engine::Ref<engine::Text> txtTalk_;
};

}  // namespace game
