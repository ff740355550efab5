#pragma once
// The start page: a page of the home stack with nothing of its own yet.
#include "game/framework/pages/Frame.h"

namespace game {

class StartPage : public Frame {};

}  // namespace game
