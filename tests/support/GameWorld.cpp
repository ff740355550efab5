#include "support/GameWorld.h"

#include "game/GameComponents.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/Excutor.h"
#include "game/services/Mediation.h"
#include "game/services/ServicesProfile.h"
#include "game/services/VarnocAdsConfig.h"

namespace zxtest {

void RegisterGameComponents(engine::ComponentRegistry& registry) { game::RegisterGameComponents(registry); }

void ResetGameSingletons() {
    if (game::Excutor* excutor = game::Excutor::Instance()) {
        while (game::Excutor::QueuedCount() > 0) excutor->ExcuteTasks();
    }
    game::Mediation::Dispose();
    game::EventDispatcher::Dispose();
    game::VarnocAdsConfig::SetInstance(nullptr);
    game::ServicesProfile::Clear();
}

}  // namespace zxtest
