/*
 * Turns saved game state into the digit strings behind the red dots. Each OnBuild lets UNode
 * append its part first, then adds its own digits to the same string, reading tables and saves
 * through Hub where it needs them. The rules sit in static functions that take this state as
 * arguments. For tiers, chests, missions and spin packs the place of a digit follows table order,
 * so a listed entry that isn't ready or has no record still gets a 0.
 */
#include "game/features/badges/FeatureNodes.h"

#include "engine/log/Log.h"
#include "game/data/features/BattlePassDataBase.h"
#include "game/data/features/BattlePassDataSave.h"
#include "game/data/shop/ChestDataBase.h"
#include "game/data/shop/ChestDataSave.h"
#include "game/data/features/DailyLoginInfo.h"
#include "game/data/saves/DataClock.h"
#include "game/data/saves/DataEntry.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/features/MissionsDataBase.h"
#include "game/data/features/MissionsDataSave.h"
#include "game/data/features/OnlineRewardsDatastageBase.h"
#include "game/data/features/OnlineRewardsDatastageSave.h"
#include "game/data/shop/ShopDataBase.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/shop/SpinDataBase.h"
#include "game/data/shop/SpinDataSave.h"
#include "game/features/missions/MissionClaim.h"
#include "game/features/wheels/LuckyWheelPage.h"
#include "game/framework/badges/UNodeKinds.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

namespace {

// Instance is called only after Initialized says yes. Null also covers a manager without a save,
// so callers may dereference dataSave with no further test; a node that gets null adds no digits
// of its own.
ManagerData* Hub() {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    return hub != nullptr && hub->dataSave ? hub : nullptr;
}

char Digit(bool on) { return on ? '1' : '0'; }

// A countdown to `target` is still running at `now`.
bool CountingDown(engine::Ticks target, engine::Ticks now) { return target - now > 0; }

bool PaidByVideo(const PriceData& price) { return price.Type() == PriceData::PriceType::Rewards_Video; }

}  // namespace

// ---------------------------------------------------------------- shop coins and gems

void ShopCoinNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    // Added without asking Hub, so this digit is there even when no save is loaded.
    builder += '1';
}

void ShopGemNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    builder += '1';
}

// ---------------------------------------------------------------- energy entries

std::vector<const ShopDataBase*> CurrencyNode::GetShopDataByType(const ItemDatastageBase* shop, IDItem typeShop) {
    std::vector<const ShopDataBase*> out;
    // A dynamic_cast of a null pointer is null, so a missing table and a table of another kind
    // both end in the empty result.
    const auto* table = dynamic_cast<const ShopsDataBase*>(shop);
    if (table == nullptr) return out;
    // The loop variable has to stay a reference: the stored addresses point into the table and
    // hold only as long as its list isn't rebuilt.
    for (const ShopDataBase& entry : table->datastage)
        if (entry.ShopType() == typeShop) out.push_back(&entry);
    return out;
}

std::string CurrencyNode::Digits(const ItemDatastageBase* shop) {
    // Entries not paid by video leave no digit at all: three energy entries, two of them paid by
    // video, give "11", and none gives an empty string.
    std::string digits;
    for (const ShopDataBase* entry : GetShopDataByType(shop, IDItem::Energy))
        if (PaidByVideo(entry->Price())) digits += '1';
    return digits;
}

void CurrencyNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub()) builder += Digits(hub->dataBase.GetItemDatastage(ItemType::Shop));
}

// ---------------------------------------------------------------- daily login

std::string DailyRewardNode::Digits(const DailyLoginInfo& daily, engine::Ticks now) {
    // HasRewards needs a day variable, but the badge uses only the returned bool.
    int day = -1;
    return std::string(1, Digit(daily.HasRewards(day, now)));
}

void DailyRewardNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub()) builder += Digits(hub->dailyRewardInfor, DataClock::Now());
}

// ---------------------------------------------------------------- battle pass

std::string BattleCampaignNode::Digits(const BattlePassDataBase& pass, const BattlePassDataSave* record, int stars) {
    // Two digits for each tier, free then premium, chapter after chapter. With two chapters of
    // three tiers there are 12 digits, and the second tier of the second chapter holds offsets 8
    // and 9.
    std::string digits;
    for (const ChapterPassDataBase& chapter : pass.chapterpassDatastage.datastage) {
        // Null passes down the levels: without a pass record there is no chapter record, and
        // without that no tier record. The one test of tierSave below therefore also covers
        // chapterSave->bought.
        const ChapterPassDataSave* chapterSave = record != nullptr ? FindEntry(record->cpds.datastage, chapter.id) : nullptr;
        for (const PassDataBase& tier : chapter.passDatastage.datastage) {
            const PassDataSave* tierSave = chapterSave != nullptr ? FindEntry(chapterSave->pds.datastage, tier.id) : nullptr;
            if (tierSave == nullptr) {
                // Both places are filled so that the digits of later tiers keep their offsets.
                digits += "00";
                continue;
            }
            digits += Digit(tier.CanClaimFree(stars, tierSave->cf));
            digits += Digit(tier.CanClaimBattle(stars, chapterSave->bought, tierSave->cb));
        }
    }
    return digits;
}

void BattleCampaignNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    ManagerData* hub = Hub();
    if (hub == nullptr) return;
    const BattlePassDataBase* pass = FindEntry(hub->dataBase.BattlePassDatastage().datastage, EnumDefine::IDBattlePass::Campaign);
    if (pass == nullptr) return;
    // The record may be null, which Digits accepts; the table entry tested above may not.
    const BattlePassDataSave* record = FindEntry(hub->dataSave->battlePassDatastage.datastage, EnumDefine::IDBattlePass::Campaign);
    builder += Digits(*pass, record, HomeServices::StarCollected(*hub->dataSave));
}

// ---------------------------------------------------------------- chests

std::vector<const ChestDataBase*> ChestTypeNode::GetChestAds(const ItemDatastageBase* chests) {
    std::vector<const ChestDataBase*> out;
    if (chests == nullptr) return out;
    // At returns the base type, so each entry is cast before its price can be read; an entry of
    // another kind is passed over.
    for (std::size_t i = 0; i < chests->Count(); ++i)
        if (const auto* chest = dynamic_cast<const ChestDataBase*>(&chests->At(i)); chest != nullptr && PaidByVideo(chest->Price()))
            out.push_back(chest);
    return out;
}

bool ChestTypeNode::CheckCanOpen(const ChestDataSave* chest, engine::Ticks now) {
    // The end moment itself counts as over: with a target of 500 the chest is closed at 499 and
    // can be opened at 500.
    return chest != nullptr && !CountingDown(chest->TargetTimeReset(), now);
}

std::string ChestTypeNode::Digits(const ItemDatastageBase* chests, const ItemsDatastageSave& save, engine::Ticks now) {
    std::string digits;
    // Three video chests with the second still counting down give "101"; a chest without a record
    // also gives 0.
    for (const ChestDataBase* chest : GetChestAds(chests)) digits += Digit(CheckCanOpen(save.GetItemData<ChestDataSave>(chest->id), now));
    return digits;
}

void ChestTypeNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub()) builder += Digits(hub->dataBase.GetItemDatastage(ItemType::Chest), *hub->dataSave, DataClock::Now());
}

// ---------------------------------------------------------------- missions

void MissionTypeNode::Load(const nlohmann::json& fields) {
    auto it = fields.find("missionType");
    // An absent field is no error: missionType keeps its value, Achievement by default.
    if (it == fields.end()) return;
    // Stays empty for a JSON value that is neither an integer nor a string, such as a bool, which
    // then ends in the error below.
    std::optional<EnumDefine::MissionType> type;
    if (it->is_number_integer()) type = static_cast<EnumDefine::MissionType>(it->get<int>());
    else if (it->is_string()) type = EnumNames::Parse<EnumDefine::MissionType>(it->get<std::string>());
    // The cast above accepts integers that name no mission type, so the value is checked before it
    // is stored. With "missionType": 7 the node logs the error and keeps its former type.
    if (type && (*type == EnumDefine::MissionType::Achievement || *type == EnumDefine::MissionType::DailyMission)) {
        missionType = *type;
        return;
    }
    engine::Log::Error("[UNodeData] node '{}': field 'missionType' should be 0 (Achievement) or 1 (DailyMission), not {}", name(),
                       it->dump());
}

std::vector<const MissionDataBase*> MissionTypeNode::GetMissions(const MissionsDataBase& table, EnumDefine::MissionType type) {
    std::vector<const MissionDataBase*> out;
    for (const MissionDataBase& mission : table.datastage)
        if (mission.missionType == type) out.push_back(&mission);
    return out;
}

bool MissionTypeNode::CheckCanClaim(const MissionDataBase& mission, const MissionsDataSave& save) {
    const MissionDataSave* record = FindEntry(save.datastage, mission.id);
    // The null test must come first, since Of takes the dereferenced record. Asking MissionState
    // keeps the badge from holding its own copy of the claim rule.
    return record != nullptr && MissionState::Of(mission, *record).status == MissionStatus::Claimable;
}

std::string MissionTypeNode::Digits(const MissionsDataBase& table, const MissionsDataSave& save, EnumDefine::MissionType type) {
    std::string digits;
    // Places count within the asked type: in a table of Achievement, DailyMission, Achievement,
    // the third mission is the second digit of the Achievement string.
    for (const MissionDataBase* mission : GetMissions(table, type)) digits += Digit(CheckCanClaim(*mission, save));
    return digits;
}

void MissionTypeNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub()) builder += Digits(hub->dataBase.MissionsData(), hub->dataSave->missionsData, missionType);
}

// ---------------------------------------------------------------- online gifts

bool OnlineGiftNode::CheckOnlineGiftReward(const OnlineRewardsDatastageBase& chain, const OnlineRewardsDatastageSave& save,
                                           engine::Ticks now) {
    // back() below needs at least one element.
    if (chain.datastage.empty()) return false;
    // The last entry's id marks the end of the chain, which relies on ids that rise along it. If
    // the last id is 7, a curID of 7 can still be due, while 8 means that the chain is finished.
    return save.curID <= chain.datastage.back().id && !CountingDown(save.targetTime, now);
}

void OnlineGiftNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    ManagerData* hub = Hub();
    if (hub == nullptr) return;
    builder += Digit(CheckOnlineGiftReward(hub->dataBase.onlineRewardsDatastage, hub->dataSave->onlineRewardsDatastage, DataClock::Now()));
}

// ---------------------------------------------------------------- sale packs

std::string PackSaleNode::Digits(const LocalShopDataSave& sale, engine::Ticks now) {
    if (!sale.HasPackToShow(now)) return "0";
    // Zero padding keeps the queue in the first two places and the pack in the last two up to 99:
    // queue 3, pack 12 gives "0312". Queue 100 takes three places and moves the pack one to the
    // right.
    return fmt::format("{:02d}{:02d}", sale.CurQueue(), sale.CurPack());
}

void PackSaleNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub()) builder += Digits(hub->localShopDataSave, DataClock::Now());
}

// ---------------------------------------------------------------- spin packs and the lucky wheel

std::vector<const SpinDataBase*> SpinNode::GetSpinAds(const ItemDatastageBase* spins) {
    std::vector<const SpinDataBase*> out;
    if (spins == nullptr) return out;
    // The filter is the price amount, not PaidByVideo. A pack with an amount of 0 gets no digit,
    // so it takes no place in the string.
    for (std::size_t i = 0; i < spins->Count(); ++i)
        if (const auto* pack = dynamic_cast<const SpinDataBase*>(&spins->At(i)); pack != nullptr && pack->Price().Amount() > 0)
            out.push_back(pack);
    return out;
}

bool SpinNode::CheckCanWatchAds(const SpinDataBase& pack, const ItemsDatastageSave& save) {
    const auto* record = save.GetItemData<SpinDataSave>(pack.id);
    // With a limit of 5, a pack with 4 watched videos gives true and one with 5 gives false; a
    // pack without a record gives false.
    return record != nullptr && record->AmountWatchAd() < pack.MaxWatchAdInDay();
}

std::string SpinNode::Digits(const ItemDatastageBase* spins, const ItemsDatastageSave& save, bool wheelVideoSpin) {
    std::string digits;
    for (const SpinDataBase* pack : GetSpinAds(spins)) digits += Digit(CheckCanWatchAds(*pack, save));
    // The wheel's digit comes last, after all packs. One open pack, one used up and a free wheel
    // spin give "101"; without packs the string is this digit alone.
    digits += Digit(wheelVideoSpin);
    return digits;
}

void SpinNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    if (ManagerData* hub = Hub())
        builder += Digits(hub->dataBase.GetItemDatastage(ItemType::Spin), *hub->dataSave, LuckyWheelPage::VideoSpinAvailable());
}

namespace FeatureNodes {

void Register(UNodeKinds& kinds) {
    // The "type" text in the badge database, such as "MissionTypeNode", is a class name from this
    // list, so a new node class has to be added here.
    ZX_REGISTER_NAMED(kinds, CurrencyNode, DailyRewardNode, BattleCampaignNode, ChestTypeNode,
        MissionTypeNode, OnlineGiftNode, PackSaleNode, ShopCoinNode, ShopGemNode, SpinNode);
}

}  // namespace FeatureNodes
}  // namespace game
