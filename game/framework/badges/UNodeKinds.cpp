/*
 * Turns the kind names of badge nodes into objects by looking up a factory in a map and calling it
 * with the node's name.
 */
#include "game/framework/badges/UNodeKinds.h"

#include <utility>

namespace game {

UNodeKinds::UNodeKinds() { Register<UNode>("UNode"); }

// A factory added under a name already in the map replaces the earlier one.
void UNodeKinds::Add(std::string kind, Factory factory) { factories_.insert_or_assign(std::move(kind), std::move(factory)); }

bool UNodeKinds::Contains(std::string_view kind) const { return factories_.find(kind) != factories_.end(); }

std::unique_ptr<UNode> UNodeKinds::Make(std::string_view kind, std::string name) const {
    auto it = factories_.find(kind);
    if (it == factories_.end()) return nullptr;
    return it->second(std::move(name));
}

}  // namespace game
