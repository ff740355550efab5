#include "game/data/saves/ManagerData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/records/ResourceLogger.h"
#include "game/data/saves/DataClock.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/core/INoticeBoard.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/records/PlayerPrefHelper.h"
#include "game/framework/badges/UNodeData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace game {

ManagerData::ManagerData() = default;
ManagerData::~ManagerData() = default;

void ManagerData::OnAwake() {
    // A scene load begins: what was played so far is written (battles end with a scene load).
    sceneCallback_ = world().scenes().AddSceneLoadStartedCallback([this](int) { Save(); });
}

void ManagerData::OnDestroy() {
    if (sceneCallback_ != 0) world().scenes().RemoveSceneLoadStartedCallback(sceneCallback_);
    sceneCallback_ = 0;
    SingletonFreeAlive<ManagerData>::OnDestroy();
}

void ManagerData::LoadData() {
    engine::AssetDatabase* assets = GameServices::Assets();
    engine::PreferenceStore* prefs = GameServices::Prefs();
    if (assets == nullptr || prefs == nullptr) {
        engine::Log::Error("[ManagerData] LoadData: no {} to load from; the game runs without its data",
                           assets == nullptr ? "asset folder" : "preference store");
        return;
    }
    LoadData(*assets, *prefs);
}

void ManagerData::LoadData(engine::AssetDatabase& assets, engine::PreferenceStore& prefs) {
    if (loaded_) return;
    prefs_ = &prefs;
    const engine::Ticks now = DataClock::Now();
    latestTimeSeen_ = ReadLatestTimeSeen(prefs, now);
    latestTimeSeenAtStart_ = latestTimeSeen_;

    // 1. The small tables (the daily victory videos among them).
    smallsData = SmallsData();
    ResourceLogger::Fill(smallsData, assets, SmallsData::kAssetPath);

    // 2. The configuration root.
    dataBase = ItemsDatastageBase::Load(assets);

    // 3. The save root: the stored one over fresh sections, or the fresh one stored at once.
    dataSave = std::make_unique<ItemsDatastageSave>(dataBase, testEnable_, now);
    PlayerPrefHelper::LoadData(*dataSave, prefs);

    // 4.-6. The profile, the daily login and the daily buy counts.
    playerInfo = PlayerInfo(smallsData.totalRewardVideoVictoria, now, testEnable_);
    PlayerPrefHelper::LoadData(playerInfo, prefs);
    dailyRewardInfor = DailyLoginInfo();
    PlayerPrefHelper::LoadData(dailyRewardInfor, prefs);
    buyShopDataInfo = BuyShopDataInfo();
    PlayerPrefHelper::LoadData(buyShopDataInfo, prefs);

    // 7. The sale packs load themselves.
    localShopDataSave = LocalShopDataSave();
    const auto* shops = dynamic_cast<const ShopsDataBase*>(dataBase.GetItemDatastage(EnumDefine::ItemType::Shop));
    localShopDataSave.LoadData(prefs, shops, now);

    // 8. The badge versions.
    uNodeData_ = UNodeData::Load(assets, nodeKinds_);
    if (uNodeData_ != nullptr) uNodeData_->LoadFromPrefs(prefs);

    latestTimeSeen_ = std::max(latestTimeSeen_, now);
    loaded_ = true;
}

namespace {

// A time stored as decimal ticks; nothing when the key is empty or holds something else.
std::optional<engine::Ticks> StoredTicks(const std::string& text) {
    engine::Ticks ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

}  // namespace

engine::Ticks ManagerData::ReadLatestTimeSeen(engine::PreferenceStore& prefs, engine::Ticks now) {
    const std::string text = prefs.GetString(kLatestTimeSeenKey);
    const std::optional<engine::Ticks> stored = StoredTicks(text);
    if (!text.empty() && !stored) {
        engine::Log::Error("[ManagerData] preference key '{}' holds no time; the daily resets go by the clock",
                           kLatestTimeSeenKey);
        return 0;
    }
    engine::Ticks ticks = stored.value_or(0);
    // A clock set far ahead once (or a damaged value) must not stop the daily resets until that
    // date comes: the time seen stays within a day of the clock at a start.
    const engine::Ticks bound = now > std::numeric_limits<engine::Ticks>::max() - kLatestTimeSeenLead
                                    ? std::numeric_limits<engine::Ticks>::max()
                                    : now + kLatestTimeSeenLead;
    if (ticks > bound) {
        // The run that saw it began at the time seen before it. When that time agrees with this
        // clock, that one run stood alone ahead of the runs on either side (a clock set far
        // ahead once, then put right): the time seen goes back to what the runs before it saw,
        // and the days since get their resets. When it does not, this clock is the one set back:
        // the time seen is held a day past it, as the resets wait for it.
        const std::optional<engine::Ticks> before = StoredTicks(prefs.GetString(kLatestTimeSeenBeforeKey));
        const engine::Ticks repaired = before && *before <= bound ? *before : bound;
        // Kept aside first; a store that cannot take the copy keeps its text, and this run uses
        // the repaired time all the same.
        const bool kept = !PlayerPrefHelper::SetAsideCorrupt(prefs, kLatestTimeSeenKey, text, true).empty();
        engine::Log::Warning("[ManagerData] the latest time seen ({} ticks) lies more than a day past the clock "
                             "({} ticks); it is taken as {} ticks",
                             ticks, now, repaired);
        ticks = repaired;
        if (kept) {
            prefs.SetString(kLatestTimeSeenKey, std::to_string(ticks));
            prefs.Save();
        }
    }
    return ticks;
}

void ManagerData::Save() {
    if (!loaded_ || prefs_ == nullptr) return;
    engine::PreferenceStore& prefs = *prefs_;
    latestTimeSeen_ = std::max(latestTimeSeen_, DataClock::Now());
    prefs.SetString(kLatestTimeSeenKey, std::to_string(latestTimeSeen_));
    prefs.SetString(kLatestTimeSeenBeforeKey, std::to_string(latestTimeSeenAtStart_));
    prefs.SetString(dataSave->KeySave(), engine::ToJsonText(*dataSave));
    prefs.SetString(playerInfo.KeySave(), engine::ToJsonText(playerInfo));
    prefs.SetString(dailyRewardInfor.KeySave(), engine::ToJsonText(dailyRewardInfor));
    prefs.SetString(buyShopDataInfo.KeySave(), engine::ToJsonText(buyShopDataInfo));
    localShopDataSave.Save(prefs);
    if (uNodeData_ != nullptr) uNodeData_->SaveToPrefs(prefs);
    if (prefs.Save()) {
        saveFailureShown_ = false;
        return;
    }
    // A read-only folder or a full disk fails every save: the player hears of it once, the log
    // once; the stored progress stays as it was and every later save tries again.
    if (saveFailureShown_) return;
    saveFailureShown_ = true;
    engine::Log::Error("[ManagerData] The save could not be committed; it is tried again at the next save");
    INoticeBoard::Show(kSaveFailedNotice);
}

void ManagerData::Update() {
    if (loaded_) SeeTime(DataClock::Now());
}

void ManagerData::OnApplicationPause(bool /*paused*/) { Save(); }
void ManagerData::OnApplicationFocus(bool /*focused*/) { Save(); }
void ManagerData::OnApplicationQuit() { Save(); }

std::string ManagerData::ShipPreviewPath(EnumDefine::IDItem idShip) {
    std::string name = EnumNames::Text(idShip);
    std::replace(name.begin(), name.end(), '_', '-');
    return "Prefabs/ShipPreview/" + name;
}

std::optional<std::string> ManagerData::GetShipPreview(EnumDefine::IDItem idShip) {
    std::string path = ShipPreviewPath(idShip);
    if (!world().templates().Preload(path)) return std::nullopt;
    return path;
}

int ManagerData::CampaignLevelCount() const {
    return static_cast<int>(std::count_if(dataBase.levelData.datastage.begin(), dataBase.levelData.datastage.end(),
                                          [](const LevelData& level) { return level.id > 0; }));
}

bool ManagerData::UpgradeLevelUnlock(int levelDone, int value) {
    return playerInfo.UpgradeLevelUnlock(levelDone, value, CampaignLevelCount());
}

}  // namespace game
