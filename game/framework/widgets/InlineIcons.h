#pragma once
// The inline icons of the game's texts: <sprite="icon_energy" name="icon_energy"> and its coin
// and gem forms draw the currency icons. Installed on the UI once; names it does not know go
// to the sprite of that path, as before.
namespace engine {
class World;
}

namespace game::InlineIcons {

void Install(engine::World& world);

}  // namespace game::InlineIcons
