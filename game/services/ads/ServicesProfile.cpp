/*
 * Answers each profile question through the reader linked to the running World. The second
 * argument of each call is the fallback for a reader that is not there: 0, false and 0.
 */
#include "game/services/ads/ServicesProfile.h"

#include "game/framework/helpers/WorldLink.h"

#include <utility>

namespace game {
namespace {
using Link = WorldLink<ServicesProfile::Readers>;
}  // namespace

void ServicesProfile::Set(Readers readers) { Link::Set(std::move(readers)); }

void ServicesProfile::Clear() { Link::Clear(); }

int ServicesProfile::LevelUnlock() { return Link::Call(&Readers::levelUnlock, 0); }

bool ServicesProfile::RemodeAds() { return Link::Call(&Readers::remodeAds, false); }

int ServicesProfile::TimeOpenGame() { return Link::Call(&Readers::timeOpenGame, 0); }

}  // namespace game
