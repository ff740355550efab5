/*
 * Lets texts show small icons: a lookup placed in the UI's resources maps a short icon name to a
 * texture path and loads it through the texture cache.
 */
#include "game/framework/widgets/InlineIcons.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <string_view>

namespace game::InlineIcons {

namespace {
std::string_view PathOf(std::string_view name) {
    if (name == "icon_energy") return "Sprites/Icons/Energy";
    if (name == "icon_coin") return "Sprites/Icons/Coin";
    if (name == "icon_gem") return "Sprites/Icons/Gem";
    if (name == "icon_pzpiece") return "Sprites/Icons/GoldenShipDebris";
    if (name == "icon_star") return "Sprites/Home/Star";
    // An unknown name is taken as a path itself, so "Sprites/Home/Star" loads the same sprite as
    // "icon_star".
    return name;
}
}  // namespace

void Install(engine::World& world) {
    engine::UiSystem* ui = world.services().Get<engine::UiSystem>();
    if (ui == nullptr || ui->resources().textures == nullptr) return;
    // Works on a copy of the whole set, so putting it back changes only the sprite lookup.
    engine::UiResources resources = ui->resources();
    engine::TextureCache* textures = resources.textures;
    resources.inlineSprites = [textures](std::string_view name, int) -> std::shared_ptr<const engine::Sprite> {
        return name.empty() ? nullptr : textures->Load(PathOf(name));
    };
    ui->SetResources(std::move(resources));
}

}  // namespace game::InlineIcons
