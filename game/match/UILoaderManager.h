#pragma once
// The loader scene's page stack; its default page is the loading page (set in the scene).
#include "game/framework/pages/HUDSingleton.h"

namespace game {

class UILoaderManager : public HUDSingleton<UILoaderManager> {};

}  // namespace game
