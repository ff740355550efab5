/*
 * Ties the sound components to their names in the registry it is given, and keeps no state of its
 * own.
 */
#include "game/services/ServicesComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/services/AutoSound.h"
#include "game/services/SFXHome.h"
#include "game/services/SFXInGame.h"
#include "game/services/SoundEffect.h"
#include "game/services/SoundMusic.h"

namespace game {

void ServicesComponents::Register(engine::ComponentRegistry& registry) {
    // The compiler does not check these strings against the types, so a mismatched pair still
    // builds.
    registry.Register<SFXHome>("SFXHome");
    registry.Register<SFXInGame>("SFXInGame");
    registry.Register<SoundEffect>("SoundEffect");
    registry.Register<SoundMusic>("SoundMusic");
    registry.Register<AutoSound>("AutoSound");
}

}  // namespace game
