#pragma once
// Network: whether the device reports a network (the ad requests check it first).
namespace game {

class Network {
public:
    static bool IsInternetAvaiable();
};

}  // namespace game
