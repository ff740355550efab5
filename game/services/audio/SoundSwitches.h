#pragma once
// Sound and Vibration: the effects and vibration switches of the settings and pause pages,
// SwichButtons of their own types so that a page can tell them apart; they add nothing.
#include "game/framework/widgets/SwichButton.h"

namespace game {

class Sound : public SwichButton {};

class Vibration : public SwichButton {};

}  // namespace game
