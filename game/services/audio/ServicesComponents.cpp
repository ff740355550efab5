/*
 * Passes the audio component types, the two settings switches Sound and Vibration among them, to
 * the given registry in one macro call. The types must be complete here, hence the includes of
 * their headers.
 */
#include "game/services/audio/ServicesComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/services/audio/AutoSound.h"
#include "game/services/audio/SFXHome.h"
#include "game/services/audio/SoundEffect.h"
#include "game/services/audio/SoundMusic.h"
#include "game/services/audio/SoundSwitches.h"
#include "game/framework/widgets/ButtonBase.h"

namespace game {

void ServicesComponents::Register(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, SFXHome, SoundEffect, SoundMusic, AutoSound, Sound, Vibration);
}

}  // namespace game
