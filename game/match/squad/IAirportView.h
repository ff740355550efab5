#pragma once
// The battle overlay's list of the squads still to come. The squad manager hands it the squads
// left each time it brings one in; the list's cells are the hangar's (AirportPanel), a floor
// above, so the squad manager finds it by this interface:
//
//     if (IAirportView* waiting = world().FindObjectOfType<IAirportView>()) waiting->LoadAirport(list);
#include <vector>

namespace game {

struct DesignPositionShopDataSave;

class IAirportView {
public:
    virtual ~IAirportView() = default;
    virtual void LoadAirport(const std::vector<DesignPositionShopDataSave>& list) = 0;
};

}  // namespace game
