/*
 * Gives the home pages free functions that find their target anew at each call: the sound player
 * and the notice in the current world, the two bars through the current UIHomeManager, the save
 * and the profile through ManagerData. No state is kept here, and the back handlers live in the
 * top bar's stack. Where the scene or the data isn't there, the lookups give nullptr and Owned
 * gives 0.
 */
#include "game/home/routing/HomeServices.h"

#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/ManagerGame.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/services/analytics/EventLogTutorailComplete.h"
#include "game/services/audio/SFXHome.h"
#include "game/services/analytics/Tracking.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/data/saves/GameConfig.h"

#include <string>
#include <utility>

namespace game::HomeServices {

void Click(bool second) {
    engine::World* world = engine::World::TryCurrent();
    SFXHome* sfx = world != nullptr ? world->FindObjectOfType<SFXHome>() : nullptr;
    if (sfx != nullptr) sfx->PlaySound(second ? SFXHome::Audio::Click_Button_02 : SFXHome::Audio::Click_Button_01);
}

void Notify(const std::string& text) {
    engine::World* world = engine::World::TryCurrent();
    TextNotify* notice = world != nullptr ? world->FindObjectOfType<TextNotify>() : nullptr;
    if (notice != nullptr) notice->ShowNotify(text, NoticeType::Notice, 2.0f, -100.0f, 100.0f);
}

TopPage* Top() { return TopPage::Find(); }

BotPage* Bot() {
    UIHomeManager* home = UIHomeManager::Current();
    return home != nullptr ? home->GetFrame<BotPage>() : nullptr;
}

ItemsDatastageSave* Save() {
    ManagerData* data = ManagerData::Instance();
    return data != nullptr ? data->dataSave.get() : nullptr;
}

PlayerInfo* Player() {
    ManagerData* data = ManagerData::Instance();
    return data != nullptr ? &data->playerInfo : nullptr;
}

int Owned(EnumDefine::IDItem id) {
    ItemsDatastageSave* save = Save();
    const ItemSaveData* owned = save != nullptr ? save->GetItemData(id) : nullptr;
    return owned != nullptr ? owned->amount : 0;
}

int StarCollected(const ItemsDatastageSave& save) {
    int stars = 0;
    for (const LevelDataSave& level : save.levelData.datastage) {
        // The mode counts as its number: two levels saved with curMode 3 and 1 give 4 stars. An
        // entry whose idLevel is 0 or less adds nothing.
        if (level.idLevel > 0) stars += static_cast<int>(level.curMode);
    }
    return stars;
}

void SlideBar(engine::Component& bar, float y, std::function<void()> onCompleted) {
    bar.gameObject().SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(&bar.transform());
    // Without a rectangle there is nothing to slide, so the completion runs at once and a caller
    // waiting for it still goes on.
    if (rect == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    // A slide still running is stopped first; otherwise a hide soon after a show would leave two
    // tweens pulling the same rectangle to different heights.
    engine::DOKill(*rect);
    engine::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, GameConfig::timeShowHide)
        .SetUpdate(true)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

void ShowBars() {
    if (UIHomeManager* home = UIHomeManager::Current()) {
        home->Show<TopPage>();
        home->Show<BotPage>();
    }
}

void PushBack(BackCallback back) {
    if (TopPage* top = Top()) top->ChangeProfileToBack(true, std::move(back));
}

// Only the stack changes here; no slide is started, unlike in DropBackToProfile.
void DropBack(const BackCallback& back) {
    if (TopPage* top = Top()) top->RemoveListerButtonBack(back);
}

void DropBackToProfile(const BackCallback& back) {
    if (TopPage* top = Top()) {
        top->RemoveListerButtonBack(back);
        // The stack is looked at after the removal: with two handlers pushed, dropping one keeps
        // the back button out for the other.
        if (top->callsback().Empty()) top->ChangeProfileToBack(false, std::nullopt);
    }
}

void ShowProfile() {
    if (TopPage* top = Top()) top->ChangeProfileToBack(false, std::nullopt);
}

bool EquipTutorialDue() {
    const ManagerGame* match = ManagerGame::Instance();
    // With no match state the step counts as TutorialFinish, so the answer is false.
    const auto due = match != nullptr ? match->GetIDTutorial() : EnumDefine::IDTutorial::TutorialFinish;
    return due == EnumDefine::IDTutorial::EquipmentDrone || due == EnumDefine::IDTutorial::EquipmentSkill;
}

void CompleteTutoria(EnumDefine::IDTutorial id) {
    if (ManagerGame* match = ManagerGame::Instance()) match->CompleteTutoria(id);
}

}  // namespace game::HomeServices
