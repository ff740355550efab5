#include "game/services/audio/ServicesComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/services/audio/AutoSound.h"
#include "game/services/audio/SFXHome.h"
#include "game/services/audio/SFXInGame.h"
#include "game/services/audio/SoundEffect.h"
#include "game/services/audio/SoundMusic.h"
#include "game/services/audio/SoundSwitches.h"
#include "game/framework/widgets/ButtonBase.h"

namespace game {

void ServicesComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<SFXHome>("SFXHome");
    registry.Register<SFXInGame>("SFXInGame");
    registry.Register<SoundEffect>("SoundEffect");
    registry.Register<SoundMusic>("SoundMusic");
    registry.Register<AutoSound>("AutoSound");
    registry.Register<Sound>("Sound");
    registry.Register<Vibration>("Vibration");
}

}  // namespace game
