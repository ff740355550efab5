/*
 * Reaches the data hub, the preference store and the formation grid on behalf of the static
 * settings, with a fallback where a service is absent.
 */
#include "game/data/saves/GameConfig.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/data/levels/FormationGrid.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/helpers/GameServices.h"

#include <string>

namespace game {

bool GameConfig::testEnable() {
    ManagerData* hub = ManagerData::Instance();
    // Without a hub the switch reads as off.
    return hub != nullptr && hub->TestEnable();
}

float GameConfig::Sensitive() {
    engine::PreferenceStore* prefs = GameServices::Prefs();
    return prefs == nullptr ? 1.0f : prefs->GetFloat(std::string(kSensitiveKey), 1.0f);
}

void GameConfig::SetSensitive(float value) {
    // With no store the value is dropped, and Sensitive() keeps answering 1. The value is stored
    // as given, without clamping.
    if (engine::PreferenceStore* prefs = GameServices::Prefs()) {
        prefs->SetFloat(std::string(kSensitiveKey), value);
        prefs->Save();
    }
}

engine::Vec3 GameConfig::GetRowCollPosition(const Cell& cell, float viewHalfWidth) {
    return FormationGrid::GetRowCollPosition(cell, viewHalfWidth);
}

}  // namespace game
