/*
 * Puts a talk on screen and reports its end to the caller. ShowTextTalk hands the lines to the
 * talk box, whose end comes back through OnTalkDone; that waits the delay, hides the box and runs
 * the stored callback. The how-to-play button just sends an event on the bus.
 */
#include "game/match/screens/TutorialPage.h"

#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/console/Logs.h"
#include "game/match/screens/NPCBase.h"

namespace game {

void TutorialPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (textTalk_) textTalk_->Hide();
    if (btnHowToPlay_) btnHowToPlay_->AddListener(this, &TutorialPage::ButtonHowToPlay);
}

void TutorialPage::ShowTextTalk(std::vector<std::string> text, Action callback, float delayCall, bool isAnim) {
    // Stored before the talk starts: an empty list of lines makes RunAnimDescription report the
    // end before it returns.
    delayCall_ = delayCall;
    callback_ = std::move(callback);
    TextTalkBase* talk = textTalk_.Get();
    if (talk == nullptr) {
        Logs::LogError("[TutorialPage] No talk box: the talk is skipped");
        OnTalkDone();
        return;
    }
    talk->Show();
    engine::Ref<TutorialPage> self(*this);
    auto done = [self] {
        if (TutorialPage* page = self.Get()) page->OnTalkDone();
    };
    // A talking character first plays its entry, then types.
    if (auto* npc = dynamic_cast<NPCBase*>(talk)) {
        npc->Talk(true, std::move(text), std::move(done));
        return;
    }
    talk->RunAnimDescription(std::move(text), std::move(done), isAnim);
}

void TutorialPage::OnTalkDone() {
    // An inactive page skips the delay, hides the box and runs the callback at once.
    if (gameObject().activeInHierarchy()) {
        StartTask(DelayCall(delayCall_));
        return;
    }
    if (textTalk_) textTalk_->Hide();
    if (Action done = callback_) done();
}

engine::Task TutorialPage::DelayCall(float seconds) {
    co_await engine::WaitRealtime(seconds);
    if (textTalk_) textTalk_->Hide();
    if (Action done = callback_) done();
}

void TutorialPage::ButtonHowToPlay() {
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->Dispatch(StructDefine::HowToPlay{});
}

}  // namespace game
