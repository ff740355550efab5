/*
 * Grants energy over time and shows the countdown to the next point. Initialize settles the time
 * spent away and subscribes to item changes; UpdateView then starts a countdown to the stored
 * target. When the countdown ends, AddEnegry adds a point, and an Energy change reported through
 * ListenerChanger runs UpdateView again for the next round. The target time lives in the player's
 * profile, so it outlasts the view.
 */
#include "game/data/views/RegenEnergy.h"

#include "game/data/saves/DataClock.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/UiPath.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {
constexpr engine::Ticks kInterval = GameConfig::timeRegenEnergy * engine::kTicksPerSecond;
}

RegenEnergy::OfflineGain RegenEnergy::ComputeOfflineGain(int amount, int maxEnergy, engine::Ticks target,
                                                          engine::Ticks now) {
    OfflineGain result{0, target};
    // At the cap, or before the target, nothing is due and the target stays. A target equal to now
    // passes on and yields one point.
    if (amount >= maxEnergy || target > now) return result;
    const engine::Ticks elapsed = now - target;
    const engine::Ticks intervals = elapsed / kInterval;
    // The extra one is the point due at the target itself. With the target 400 s ago and 150 s
    // intervals, two full intervals have passed, so 3 points are due. The 64-bit sum below cannot
    // overflow after a long absence.
    const std::int64_t due = static_cast<std::int64_t>(intervals) + 1;
    if (static_cast<std::int64_t>(amount) + due >= maxEnergy) {
        // Only the room left is granted: with 98 of 100 and 3 due, the gain is 2.
        result.gain = std::max(0, maxEnergy - amount);
        result.nextTarget = now;  // at the cap: the countdown restarts when energy is spent
    } else {
        result.gain = static_cast<int>(due);
        // In the 400 s example the target moves on by 450 s, which leaves 50 s to wait instead of
        // a full interval.
        result.nextTarget = target + due * kInterval;  // the elapsed part of this interval counts
    }
    return result;
}

std::string RegenEnergy::FormatTimeLeft(engine::Ticks ticksLeft) {
    // Part seconds are cut off, so 1.9 s shows as "00: 01", and a negative time shows as zero.
    const engine::Ticks seconds = std::max<engine::Ticks>(0, ticksLeft / engine::kTicksPerSecond);
    return fmt::format("{:02}: {:02}", (seconds / 60) % 60, seconds % 60);
}

int RegenEnergy::EnergyAmount() const {
    ManagerData* hub = ManagerData::Instance();
    const ItemSaveData* energy =
        hub == nullptr || hub->dataSave == nullptr ? nullptr : hub->dataSave->GetItemData(EnumDefine::IDItem::Energy);
    // A missing hub, save or energy record counts as 0 points.
    return energy == nullptr ? 0 : energy->Amount();
}

void RegenEnergy::Awake() {
    // Without an authored path, a txtTime assigned from code is kept.
    if (txtTimePath_) txtTime = UiPath::Get<engine::Text>(*this, txtTimePath_, "RegenEnergy", "txtTime");
}

void RegenEnergy::OnShow(PanelCallback onComplete) {
    Panel::OnShow(std::move(onComplete));
    UpdateView();
}

void RegenEnergy::ShowTime(bool visible) {
    timeVisible = visible;
    if (engine::Text* text = txtTime.Get()) {
        text->SetText(timeText_);
        // When the text sits on the panel's own object, switching that object off would hide the
        // whole panel, so only timeVisible changes.
        if (text->gameObject().activeSelf() != visible && &text->gameObject() != &gameObject())
            text->gameObject().SetActive(visible);
    }
}

void RegenEnergy::Initialize() {
    ShowTime(false);
    ManagerData* hub = ManagerData::Instance();
    if (hub != nullptr && hub->dataSave != nullptr) {
        const OfflineGain offline =
            ComputeOfflineGain(EnergyAmount(), maxEnegry, hub->playerInfo.TargetTimeRegenEnergy(), DataClock::Now());
        if (offline.gain > 0 || offline.nextTarget != hub->playerInfo.TargetTimeRegenEnergy()) {
            // Stored before the points are added: on a repeated Initialize the listener is already
            // in place, and an UpdateView it triggers must read the new target.
            hub->playerInfo.SetTargetTimeRegen(offline.nextTarget);
            if (offline.gain > 0)
                hub->dataSave->AddItemSoftData(EnumDefine::IDItem::Energy, offline.gain, location, false);
        }
    }
    // Repeated calls keep the one listener, so a change is not handled twice.
    if (!listener_)
        listener_ = EventDispatcher::Instance()->AddListener<StructDefine::ItemChange>(
            [this](const StructDefine::ItemChange& change) { ListenerChanger(change); });
}

void RegenEnergy::UpdateView() {
    // The old countdown stops before any early return; left running, it would still add a point at
    // the cap.
    countdownTime.DisposeStream();
    ManagerData* hub = ManagerData::Instance();
    if (hub == nullptr || EnergyAmount() >= maxEnegry) {
        ShowTime(false);
        return;
    }
    const engine::Ticks now = DataClock::Now();
    engine::Ticks target = hub->playerInfo.TargetTimeRegenEnergy();
    if (target <= now) target = hub->playerInfo.ResetTargetTimeRegen(GameConfig::timeRegenEnergy, now);
    // Sets the text before it becomes visible, so no old time shows until the first tick.
    OnTiktok(target - now);
    ShowTime(true);
    countdownTime = CountdownTimeReality(
        target, [this](engine::Ticks left) { OnTiktok(left); }, engine::kTicksPerSecond, [this] { AddEnegry(); });
}

void RegenEnergy::OnTiktok(engine::Ticks ticksLeft) {
    timeText_ = FormatTimeLeft(ticksLeft);
    if (engine::Text* text = txtTime.Get()) text->SetText(timeText_);
}

void RegenEnergy::AddEnegry() {
    ManagerData* hub = ManagerData::Instance();
    // Adds the point without restarting the countdown; that is left to the Energy change event.
    if (hub != nullptr && hub->dataSave != nullptr)
        hub->dataSave->AddItemSoftData(EnumDefine::IDItem::Energy, 1, location, false);
}

void RegenEnergy::ListenerChanger(const StructDefine::ItemChange& change) {
    if (change.id == EnumDefine::IDItem::Energy) UpdateView();
}

void RegenEnergy::OnRemove() {
    countdownTime.DisposeStream();
    // The listener captures this view, so it must go before the view does. OnDestroy comes here
    // too, and a second run finds no token. If the dispatcher is already gone, the token is just
    // dropped.
    if (listener_ && EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(*listener_);
    listener_.reset();
}

}  // namespace game
