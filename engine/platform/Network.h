#pragma once
// Whether the device has a network: some interface other than loopback is up
// and has an address. It says nothing of whether a server answers.
#include <string>
#include <vector>

namespace engine {

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

class Network {
public:
    static bool IsReachable();

    // The device's interfaces, one entry per interface and address (getifaddrs).
    static std::vector<NetworkInterface> Interfaces();
    static bool AnyUsable(const std::vector<NetworkInterface>& interfaces);
};

}  // namespace engine
