#pragma once
// The data hub: the one place the game's data lives during a run. It loads every table from the
// assets and every saved record from the preference store once, at start-up (LoadData), keeps
// them for the run, and writes every saved record back whole (Save) when the application's
// focus changes, when it pauses or resumes, when it quits, and when a scene load begins, so a
// killed process loses at most the play since the last scene change. Nothing is written while
// a battle runs.
//
//     ManagerData* hub = ManagerData::Instance();        // created on first use, survives loads
//     hub->LoadData();                                    // the loading page, once
//     hub->dataSave->AddItemSoftData(IDItem::Coin, 50, "VictoriaPanel", true);
//
// Saved records and their keys: the save root "ZRQ3", the profile "playerData", the daily login
// "dailyRewardsData", the daily buy counts "BuyShopDataInfo", the sale packs "localSalePack",
// the badge versions "uNoti". A record whose stored text cannot be read is kept aside under
// "<key>.corrupt" and replaced by its defaults; start-up goes on. Save writes the six values and
// commits them in one transaction, with the latest time seen (see LatestTimeSeen).
//
// The test switch (fresh saves with every currency at 10,000,000, everything unlocked and
// campaign level 90) is a setting, off unless set before LoadData.
#include "game/data/features/DailyLoginInfo.h"
#include "game/data/shop/BuyShopDataInfo.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/saves/SmallsData.h"
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/framework/badges/UNodeKinds.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AssetDatabase;
class PreferenceStore;
class SceneObject;
}  // namespace engine

namespace game {

class ItemsDatastageSave;
class UNodeData;

class ManagerData : public SingletonFreeAlive<ManagerData> {
public:
    ManagerData();
    ~ManagerData() override;

    // Start-up load from the game's services (GameServices); LoadData(assets, prefs) for code
    // that holds its own. Runs once; a second call does nothing.
    void LoadData();
    void LoadData(engine::AssetDatabase& assets, engine::PreferenceStore& prefs);
    bool Loaded() const { return loaded_; }

    // Writes all six records (see the class comment) and commits. Nothing before LoadData. When
    // the commit fails the notice kSaveFailedNotice shows (once until a save succeeds again).
    void Save();
    static constexpr std::string_view kSaveFailedNotice = "Progress cannot be saved on this device.";

    // The ship-preview template of a ship or drone ("Prefabs/ShipPreview/Ship-01" for Ship_01),
    // loaded (parsed and kept by the template library) but not built; nullopt when there is none.
    // The caller spawns it where it shows it (the hangar through the pool).
    std::optional<std::string> GetShipPreview(EnumDefine::IDItem idShip);
    static std::string ShipPreviewPath(EnumDefine::IDItem idShip);

    // The number of campaign levels (the level table less the tutorial level).
    int CampaignLevelCount() const;
    // A campaign win of level index `levelDone`: the profile's unlock, never past the last level.
    bool UpgradeLevelUnlock(int levelDone, int value);

    // The latest local time the game has seen (saved under kLatestTimeSeenKey, as decimal ticks):
    // the daily resets run only while the clock reads later (DataClock::DailyResetAllowed), and
    // the timed rewards measure their waits from it (DataClock::ClaimTime). At start-up it is
    // never more than kLatestTimeSeenLead past the clock: a stored time beyond that is repaired,
    // the stored text kept under "latestTimeSeen.corrupt" and logged. When the time seen before
    // the run that stored it (kLatestTimeSeenBeforeKey) is within the bound, that run alone was
    // ahead (one start with the clock far ahead, or a damaged value) and the time goes back to
    // it, so the days since get their resets; otherwise this start's clock was set back and the
    // time is held at the bound.
    static constexpr const char* kLatestTimeSeenKey = "latestTimeSeen";
    static constexpr const char* kLatestTimeSeenBeforeKey = "latestTimeSeenBefore";
    static constexpr engine::Ticks kLatestTimeSeenLead = engine::kTicksPerDay;
    engine::Ticks LatestTimeSeen() const { return latestTimeSeen_; }
    // Takes `now` into the latest time seen and returns the latest time seen.
    engine::Ticks SeeTime(engine::Ticks now) {
        if (now > latestTimeSeen_) latestTimeSeen_ = now;
        return latestTimeSeen_;
    }

    void SetTestEnable(bool enable) { testEnable_ = enable; }
    bool TestEnable() const { return testEnable_; }

    // Badge node kinds register here before LoadData.
    UNodeKinds& NodeKinds() { return nodeKinds_; }
    UNodeData* NodeData() const { return uNodeData_.get(); }

    // Each frame takes the clock into the latest time seen: a clock set back during a run is
    // still measured against what was seen before the change.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    SmallsData smallsData;
    ItemsDatastageBase dataBase;
    std::unique_ptr<ItemsDatastageSave> dataSave;
    PlayerInfo playerInfo;
    DailyLoginInfo dailyRewardInfor;
    BuyShopDataInfo buyShopDataInfo;
    LocalShopDataSave localShopDataSave;

protected:
    void OnAwake() override;

private:
    static engine::Ticks ReadLatestTimeSeen(engine::PreferenceStore& prefs, engine::Ticks now);

    engine::PreferenceStore* prefs_ = nullptr;
    bool loaded_ = false;
    bool testEnable_ = false;
    bool saveFailureShown_ = false;
    engine::Ticks latestTimeSeen_ = 0;
    engine::Ticks latestTimeSeenAtStart_ = 0;  // the latest time seen as this run's data loaded
    int sceneCallback_ = 0;
    UNodeKinds nodeKinds_;
    std::unique_ptr<UNodeData> uNodeData_;
};

}  // namespace game
