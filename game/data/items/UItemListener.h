#pragma once
// UItemListener: makes a badge rebuild on every change of an owned item amount (the
// ItemChange records the owned-item store sends on the event bus). It lives with the game's
// records rather than in the framework, which knows no game records.
#include "game/data/core/StructDefine.h"
#include "game/framework/badges/UGenericListener.h"

namespace game {

class UItemListener : public UGenericListener<StructDefine::ItemChange> {};

}  // namespace game
