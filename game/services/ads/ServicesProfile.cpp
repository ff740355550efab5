#include "game/services/ads/ServicesProfile.h"

#include <utility>

namespace game {
namespace {

ServicesProfile::Readers& Current() {
    static ServicesProfile::Readers readers;  // the process's one link to the player profile
    return readers;
}

}  // namespace

void ServicesProfile::Set(Readers readers) { Current() = std::move(readers); }

int ServicesProfile::LevelUnlock() { return Current().levelUnlock ? Current().levelUnlock() : 0; }

bool ServicesProfile::RemodeAds() { return Current().remodeAds ? Current().remodeAds() : false; }

int ServicesProfile::TimeOpenGame() { return Current().timeOpenGame ? Current().timeOpenGame() : 0; }

}  // namespace game
