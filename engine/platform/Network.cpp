/*
 * Lists the system's network interfaces with getifaddrs and answers whether one of them could
 * carry traffic.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct IfaddrsDeleter {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

}  // namespace

std::vector<NetworkInterface> Network::Interfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* raw = nullptr;
    // A failed query gives an empty list, so IsReachable answers false.
    if (getifaddrs(&raw) != 0) return out;
    std::unique_ptr<ifaddrs, IfaddrsDeleter> list(raw);
    for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
        NetworkInterface i;
        i.name = a->ifa_name ? a->ifa_name : "";
        i.up = (a->ifa_flags & IFF_UP) != 0;
        i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null, and entries of other families, such as Linux's packet ones, count
        // as having no address.
        i.hasAddress = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        out.push_back(std::move(i));
    }
    return out;
}

bool Network::AnyUsable(const std::vector<NetworkInterface>& interfaces) {
    // All three have to hold for the same entry; an address on one interface doesn't help another
    // that is up.
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [](const NetworkInterface& i) { return i.up && !i.loopback && i.hasAddress; });
}

bool Network::IsReachable() { return AnyUsable(Interfaces()); }

}  // namespace engine
