#pragma once
// UIntListener: makes a badge rebuild when any of its integer channels of the event bus is
// sent (the channels are authored per badge: 1 daily reward, 2 shop purchase, 3 missions,
// 4 video spin, 5 chests, 7 ships, 8 drones, 9 active skills, 10 talents, 11 sale packs,
// 12 battle pass, 13 online rewards).
//
//     auto& listener = button.AddComponent<UIntListener>();
//     listener.eventChanels = {2, 11};
//     badge.listeners.push_back(listener);       // the badge registers when it starts
//
// Each badge's registration is kept under the badge's identity; registering again replaces it.
// Unregistering skips the bus once it has been torn down. When the listener itself goes, it
// takes its registrations off the bus, so no channel calls a badge through it afterwards.
#include "engine/core/FieldList.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/badges/UNotiListener.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <vector>

namespace game {

class UIntListener : public UNotiListener {
public:
    void Register(const void* owner, Callback callback) override;
    void Unregister(const void* owner) override;
    void OnDestroy() override;

    // Registrations currently on the bus (one per badge).
    std::size_t RegisteredCount() const { return registered_.size(); }

    // Template field: eventChanels (list of channel numbers).
    ZX_COMPONENT_FIELDS(UNotiListener, eventChanels)

    std::vector<int> eventChanels;

private:
    std::map<const void*, std::vector<ListenerToken>> registered_;
};

}  // namespace game
