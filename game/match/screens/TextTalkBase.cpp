/*
 * Runs a talk as two alternating tasks on real time: Description types the current line and ends
 * in Comlete, which shows it whole and starts TimeNext, the hold before the next line. A tap and
 * the end of the hold both arrive in OnSkip, where the state of typing_ decides between completing
 * the line and moving on through Next. finished_ keeps the callback from running again once the
 * talk is over.
 */
#include "game/match/screens/TextTalkBase.h"

#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace game {

engine::Text* TextTalkBase::txtTalk() const { return txtTalk_.Get(); }

int TextTalkBase::GetIndex(std::string_view s, int index) {
    const int length = static_cast<int>(s.size());
    if (index >= length - 1 || index < 0 || s[static_cast<std::size_t>(index)] != '<') return index;
    // The search runs from the end of the string, so one jump covers everything from the first tag
    // to the last: in "A<b>B</b>C" index 1 goes to 8. A "<" with no ">" after it counts as a plain
    // character.
    const std::size_t close = s.rfind('>');
    return close != std::string_view::npos && static_cast<int>(close) > index ? static_cast<int>(close) : index;
}

std::string TextTalkBase::Upper(std::string_view s) {
    std::string out(s);
    bool inTag = false;
    for (char& c : out) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

void TextTalkBase::RunAnimDescription(std::vector<std::string> description, Action callback, bool isAnim) {
    isAnim_ = isAnim;
    description_ = std::move(description);
    callback_ = std::move(callback);
    indexProcess_ = 0;
    finished_ = false;
    // Both tasks of an earlier talk stop here, or its hold could skip a line of the new one.
    typing_.Stop();
    waitNext_.Stop();
    if (description_.empty()) {
        // Nothing to say: the talk is over at once.
        finished_ = true;
        if (callback_) callback_();
        return;
    }
    StartTyping();
}

void TextTalkBase::StartTyping() {
    const std::string line = Upper(description_[static_cast<std::size_t>(indexProcess_)]);
    if (!gameObject().activeInHierarchy()) {
        // A hidden box cannot run its clock: the line shows whole and waits for a tap.
        SetShown(line);
        return;
    }
    typing_ = StartTask(Description(line, isAnim_));
}

engine::Task TextTalkBase::Description(std::string s, bool isAnim) {
    if (!isAnim) {
        typing_ = {};
        Comlete();
        co_return;
    }
    int shown = 0;
    SetShown("");
    const int length = static_cast<int>(s.size());
    // shown is the index of the last visible character, so the first step already shows two: HELLO
    // appears as HE, HEL, HELL, HELLO. Empty and one-character lines skip the loop and are shown
    // by Comlete.
    while (!(shown >= length - 1 || s.empty())) {
        const int end = GetIndex(s, shown + 1);
        SetShown(s.substr(0, static_cast<std::size_t>(end) + 1));
        shown = end;
        co_await engine::WaitRealtime(kTypeStep);
    }
    typing_ = {};
    Comlete();
}

void TextTalkBase::Comlete() {
    typing_ = {};
    if (indexProcess_ < static_cast<int>(description_.size()))
        SetShown(Upper(description_[static_cast<std::size_t>(indexProcess_)]));
    waitNext_.Stop();
    if (gameObject().activeInHierarchy()) waitNext_ = StartTask(TimeNext(timeNext_));
}

engine::Task TextTalkBase::TimeNext(float time) {
    co_await engine::WaitRealtime(time);
    // Cleared first because OnSkip stops waitNext_, which would otherwise still be the task making
    // this call.
    waitNext_ = {};
    OnSkip();
}

void TextTalkBase::OnSkip() {
    if (typing_.IsRunning()) {
        typing_.Stop();
        Comlete();
        return;
    }
    waitNext_.Stop();
    Next();
}

void TextTalkBase::Next() {
    // The callback ran already: a late tap changes nothing.
    if (finished_) return;
    ++indexProcess_;
    if (indexProcess_ < static_cast<int>(description_.size())) {
        StartTyping();
        return;
    }
    finished_ = true;
    // Run from a copy, since the callback may start a new talk and so replace callback_.
    Action done = callback_;
    if (done) done();
}

void TextTalkBase::OnPointerClick(engine::PointerEventData& /*event*/) { OnSkip(); }

void TextTalkBase::SetShown(const std::string& text) {
    if (txtTalk_) txtTalk_->SetText(text);
}

std::string TextTalkBase::Shown() const {
    const engine::Text* text = txtTalk_.Get();
    return text != nullptr ? text->text() : std::string();
}

}  // namespace game
