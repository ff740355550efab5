/*
 * Answers from the engine's reachability check on each call, caching nothing.
 */
#include "game/framework/helpers/Network.h"

#include "engine/platform/Network.h"

namespace game {

bool Network::IsInternetAvaiable() { return engine::Network::IsReachable(); }

}  // namespace game
