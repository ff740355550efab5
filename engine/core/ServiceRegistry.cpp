#include "engine/core/ServiceRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

ServiceRegistry::~ServiceRegistry() { Clear(); }

void ServiceRegistry::Put(const std::type_info& type, void* service, std::unique_ptr<Holder> owner) {
    // The replaced service dies after the new one is in place, so its destructor
    // already finds the new one.
    std::unique_ptr<Holder> old;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
    if (it != entries_.end()) {
        old = std::move(it->owner);
        entries_.erase(it);
    }
    entries_.push_back(Entry{&type, std::type_index(type), service, std::move(owner)});
}

void* ServiceRegistry::Find(const std::type_info& type) const {
    for (const Entry& e : entries_) {
        if (e.info == &type) return e.service;
    }
    // A type seen through two copies of its type_info (one per shared library) is still found.
    const std::type_index index(type);
    for (const Entry& e : entries_) {
        if (e.type == index) return e.service;
    }
    return nullptr;
}

bool ServiceRegistry::Erase(const std::type_info& type) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
    if (it == entries_.end()) return false;
    std::unique_ptr<Holder> old = std::move(it->owner);
    entries_.erase(it);
    return true;  // old is destroyed here, after it left the registry
}

void ServiceRegistry::Clear() {
    // Newest first; a dying service may still look up the older ones.
    while (!entries_.empty()) {
        std::unique_ptr<Holder> old = std::move(entries_.back().owner);
        entries_.pop_back();
        old.reset();
    }
}

void ServiceRegistry::ReportNull(const std::type_info& type) {
    Log::Error("[Services] Add<{}> was given no service; nothing is added", type.name());
}

}  // namespace engine
