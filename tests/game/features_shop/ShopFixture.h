#pragma once
// The shop as the player reaches it: the home scene booted past the first battle on a manual
// clock, the ads stand-in that fills, has nothing or is stopped, and the game's seeded random.
#include "integration/StartupFixture.h"
#include "support/StandInAds.h"

#include "engine/ui/Text.h"
#include "game/data/core/IRewardVideo.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/shop/ShopDataSave.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"

#include <string>
#include <vector>

namespace zxtest {

using ShopAds = StandInAds;

class ShopFixture : public StartupFixture {
protected:
    using IDItem = game::EnumDefine::IDItem;
    using QuestType = game::EnumDefine::QuestType;
    static constexpr engine::Ticks kSecond = engine::kTicksPerSecond;
    static constexpr engine::Ticks kHour = 3600 * kSecond;

    // extraPrefs: more preference keys to store before the start (key, JSON text).
    void BootHome(engine::Ticks now = engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}),
                  std::vector<std::pair<std::string, std::string>> extraPrefs = {}) {
        game::HomePage::ResetStartupQueue();
        // A fixed seed makes the game's random draws the same on every run.
        game::GameHelper::SeedRandom(7);
        clock->Set(now);
        prefs.SetString(game::ItemsDatastageSave::kKey, R"({"tutorialDatastage": {"curTutorial": 100}})");
        prefs.SetString(game::PlayerInfo::kKey, R"({"levelUnlock": 6})");
        // No daily reward waits: the daily popup stays out of the way.
        prefs.SetString("dailyRewardsData", R"({"curDay": 1, "curTime": )" + std::to_string(now - 60 * kSecond) + "}");
        // These pairs are stored after the defaults above but before the scene loads, so the start
        // reads them as saved data.
        for (const auto& [key, value] : extraPrefs) prefs.SetString(key, value);
        world.services().Set<engine::AssetDatabase>(assets);
        world.scenes().LoadScene(0);
        Seconds(3.0);
        // A failed ASSERT returns from BootHome alone. The test body goes on, with home still null
        // and no listeners added.
        ASSERT_EQ(ActiveScene(), 1);
        home = game::UIHomeManager::Current();
        ASSERT_NE(home, nullptr);
        world.services().Set<game::IRewardVideo>(adsStandIn);
        auto* bus = game::EventDispatcher::Instance();
        // The listeners are added after the start, so quest steps and channel events sent while
        // booting are not counted. Quest types other than these two are dropped.
        bus->AddListener<game::StructDefine::QuestUpdateValue>([this](const game::StructDefine::QuestUpdateValue& q) {
            if (q.questType == QuestType::BuyEnergy || q.questType == QuestType::FreeGem) quests.push_back(q.questType);
        });
        bus->AddListener(2, [this] { ++channel2; });
        bus->AddListener(11, [this] { ++channel11; });
    }
    void TearDown() override {
        game::HomePage::ResetStartupQueue();
        StartupFixture::TearDown();
    }

    game::ManagerData& Hub() { return *game::ManagerData::Instance(); }
    game::ItemsDatastageSave& Save() { return *Hub().dataSave; }
    // The cast result is dereferenced unchecked, so the Shop section has to be a ShopsDataBase.
    game::ShopsDataBase& Shop() {
        return *dynamic_cast<game::ShopsDataBase*>(Hub().dataBase.GetItemDatastage(game::EnumDefine::ItemType::Shop));
    }
    game::ShopDataBase& Entry(IDItem id) { return *Shop().GetItemData(id); }
    game::ShopDataSave& Record(IDItem id) { return *Save().GetItemData<game::ShopDataSave>(id); }
    int Owned(IDItem id) { return Save().GetItemData(id)->amount; }
    void SetOwned(IDItem id, int amount) { Save().GetItemData(id)->amount = amount; }
    int Count(QuestType type) const {
        int n = 0;
        for (QuestType q : quests) n += q == type ? 1 : 0;
        return n;
    }
    // A missing widget and an empty text both give an empty string, so comparing with a real
    // message fails in either case.
    std::string Notice() {
        auto* notice = world.FindObjectOfType<game::TextNotify>(true);
        return notice != nullptr && notice->txtNotify() != nullptr ? notice->txtNotify()->text() : std::string();
    }
    // Call this before a press whose notice matters, since an older message would otherwise still
    // be there to read.
    void ClearNotice() {
        auto* notice = world.FindObjectOfType<game::TextNotify>(true);
        if (notice != nullptr && notice->txtNotify() != nullptr) notice->txtNotify()->SetText("");
    }
    static std::string Text(const engine::Text* text) { return text != nullptr ? text->text() : std::string(); }
    game::ConfirmPage* Dialog() { return game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ConfirmPage>(); }

    game::UIHomeManager* home = nullptr;
    ShopAds adsStandIn;
    std::vector<QuestType> quests;
    int channel2 = 0;
    int channel11 = 0;
};

}  // namespace zxtest
