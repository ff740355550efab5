#pragma once
// The world pictures a battle draws on its first frames, as its scene and the player's save
// already name them, so the loader can rasterise them while it waits and the battle's first
// frame only draws them: the sprites of the scene's own objects, of the backdrop the battle
// will pick (BackgroundInGameController::NextPick; it picks at random when it starts, so an
// earlier start's list names another one as often as not) and of the ships and drones of the
// squads it may field.
//
//     std::vector<std::string> templates = BattlePictures::SquadTemplates();
//     templates.push_back(BackgroundInGameController::NextPick(BattlePictures::Backdrops(assets)));
//     const float scale = render.RasterScaleAt(BattlePictures::PixelsPerUnit(assets, screen));
//     for (const std::string& name : BattlePictures::WorldSprites(assets, templates))
//         textures.Prepare(render.SpriteAsked(name, scale));
#include "engine/render/RenderTypes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}  // namespace engine

namespace game {

class BattlePictures {
public:
    BattlePictures() = delete;

    // The scene the battle is built from.
    static constexpr std::string_view kScene = "Scenes/Ingame";

    // The sprites the SpriteRenderers of a template draw, its own and its children's, the
    // templates it names as children included (their overrides too); each name once, in the
    // order found, appended to `out` when not there yet.
    static void SpritesOf(engine::AssetDatabase& assets, std::string_view path, std::vector<std::string>& out);
    // The same for a template already read (a scene: an array of objects or {"objects": [...]}).
    static void SpritesIn(engine::AssetDatabase& assets, const nlohmann::json& tree, std::vector<std::string>& out);

    // The backdrops the battle scene's background controller picks from (its allBg).
    static std::vector<std::string> Backdrops(engine::AssetDatabase& assets);
    // The world sprites of the battle scene and of `templates` (a backdrop, the squads' ships
    // and drones), each once.
    static std::vector<std::string> WorldSprites(engine::AssetDatabase& assets, const std::vector<std::string>& templates);
    // The ship and drone templates of the squads the player's save fields (none without a save).
    static std::vector<std::string> SquadTemplates();

    // The screen pixels a world unit the battle's camera (its template's Camera, sized by its
    // AutoSizeCamera for this screen) shows: RenderSystem::RasterScaleAt makes it the scale
    // the battle's world sprites are rasterised at.
    static float PixelsPerUnit(engine::AssetDatabase& assets, engine::SizeI screen);
};

}  // namespace game
