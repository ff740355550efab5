/*
 * Reads the battle scene, templates and save data as plain data to work out which sprites will be
 * drawn and at what scale, without building the scene. Walk and WalkPath call each other to follow
 * nested objects and named templates, collecting sprite names into one list without repeats.
 * FindWith searches the same JSON for a single component, which serves the backdrop list and the
 * camera size. Missing data leads to shorter lists or default sizes rather than an error.
 */
#include "game/match/BattlePictures.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/validate/ComponentType.h"
#include "game/data/validate/TemplateTree.h"
#include "game/match/camera/AutoSizeCamera.h"
#include "game/match/squad/ManagerPlayer.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

using IDDirect = EnumDefine::IDDirect;
using ItemType = EnumDefine::ItemType;

// Templates name templates a few levels deep at most; a loop of them ends here.
constexpr int kDeepest = 16;

// A number field of a component, `fallback` when it is missing or not a number.
float NumberOr(const nlohmann::json& component, const char* key, float fallback) {
    const auto value = component.find(key);
    return value != component.end() && value->is_number() ? value->get<float>() : fallback;
}

void Add(const nlohmann::json& name, std::vector<std::string>& out) {
    if (!name.is_string()) return;
    const std::string& sprite = name.get_ref<const std::string&>();
    // The list is searched before each append, so the first find fixes a name's place and callers
    // can pass the same list through several walks.
    if (!sprite.empty() && std::find(out.begin(), out.end(), sprite) == out.end()) out.push_back(sprite);
}

void Walk(engine::AssetDatabase& assets, const nlohmann::json& node, std::vector<std::string>& out, int depth);

void WalkPath(engine::AssetDatabase& assets, std::string_view path, std::vector<std::string>& out, int depth) {
    // A template that names itself is read again one level deeper each time, until the depth
    // passes 16 and the walk returns.
    if (depth > kDeepest) return;
    if (const nlohmann::json* tree = assets.LoadJson(path)) Walk(assets, *tree, out, depth + 1);
}

// Nesting and templates share the one depth limit. A child costs two levels, one for the children
// array and one for the object in it, so a child of an object at depth 2 is walked at depth 4.
void Walk(engine::AssetDatabase& assets, const nlohmann::json& node, std::vector<std::string>& out, int depth) {
    if (depth > kDeepest) return;
    if (node.is_array()) {
        for (const nlohmann::json& object : node) Walk(assets, object, out, depth + 1);
        return;
    }
    if (!node.is_object()) return;
    // A wrapper's objects are walked without returning, so components or children beside them are
    // still read.
    if (const auto objects = node.find("objects"); objects != node.end()) Walk(assets, *objects, out, depth + 1);
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            if (!component.is_object() || ComponentType(component) != "SpriteRenderer") continue;
            if (const auto sprite = component.find("sprite"); sprite != component.end()) Add(*sprite, out);
        }
    }
    // An instance of another template: what it draws, then what the overrides change it to.
    if (const auto named = node.find("template"); named != node.end() && named->is_string())
        WalkPath(assets, named->get_ref<const std::string&>(), out, depth);
    if (const auto overrides = node.find("overrides"); overrides != node.end() && overrides->is_object()) {
        for (const auto& [target, fields] : overrides->items()) {
            // Override keys are matched by containing the component's name, as they address a
            // target inside the template. The replaced sprite stays listed too, because Add never
            // removes one.
            if (target.find("SpriteRenderer") == std::string::npos || !fields.is_object()) continue;
            if (const auto sprite = fields.find("sprite"); sprite != fields.end()) Add(*sprite, out);
        }
    }
    if (const auto children = node.find("children"); children != node.end()) Walk(assets, *children, out, depth + 1);
}

// The first component of that type in a scene's objects, their children included, and the
// object that carries it (the camera's own object, for its sizer); both null when none has one.
struct Found {
    // Both pointers borrow from the searched JSON, so they are valid only while that tree is alive
    // and unchanged.
    const nlohmann::json* object = nullptr;
    const nlohmann::json* component = nullptr;
};

// Searches depth first: an object's own components come before its children, and earlier siblings
// before later ones. Unlike Walk, it doesn't follow named templates, so a component that exists
// only inside one isn't found.
Found FindWith(const nlohmann::json& node, std::string_view type, int depth = 0) {
    if (depth > kDeepest) return {};
    if (node.is_array()) {
        for (const nlohmann::json& object : node)
            if (const Found found = FindWith(object, type, depth + 1); found.component != nullptr) return found;
        return {};
    }
    if (!node.is_object()) return {};
    // An object with an objects entry is treated purely as a wrapper: the search goes on inside it
    // and its own components aren't looked at.
    if (const auto objects = node.find("objects"); objects != node.end()) return FindWith(*objects, type, depth + 1);
    if (const nlohmann::json* component = templates::FindComponent(node, {std::string(type)})) return {&node, component};
    if (const auto children = node.find("children"); children != node.end()) return FindWith(*children, type, depth + 1);
    return {};
}

const nlohmann::json* FindComponent(const nlohmann::json& node, std::string_view type) {
    return FindWith(node, type).component;
}

}  // namespace

void BattlePictures::SpritesOf(engine::AssetDatabase& assets, std::string_view path, std::vector<std::string>& out) {
    WalkPath(assets, path, out, 0);
}

void BattlePictures::SpritesIn(engine::AssetDatabase& assets, const nlohmann::json& tree, std::vector<std::string>& out) {
    Walk(assets, tree, out, 0);
}

std::vector<std::string> BattlePictures::Backdrops(engine::AssetDatabase& assets) {
    std::vector<std::string> out;
    const nlohmann::json* scene = assets.LoadJson(kScene);
    const nlohmann::json* controller = scene != nullptr ? FindComponent(*scene, "BackgroundInGameController") : nullptr;
    // No scene or no controller gives an empty list, the same result as a controller without an
    // allBg array.
    if (controller == nullptr) return out;
    if (const auto all = controller->find("allBg"); all != controller->end() && all->is_array())
        for (const nlohmann::json& path : *all)
            if (path.is_string()) out.push_back(path.get<std::string>());
    return out;
}

std::vector<std::string> BattlePictures::WorldSprites(engine::AssetDatabase& assets, const std::vector<std::string>& templates) {
    std::vector<std::string> out;
    // Scene sprites come first, then those of the templates in the order given; an empty path is
    // skipped.
    if (const nlohmann::json* scene = assets.LoadJson(kScene)) Walk(assets, *scene, out, 0);
    for (const std::string& path : templates)
        if (!path.empty()) SpritesOf(assets, path, out);
    return out;
}

std::vector<std::string> BattlePictures::SquadTemplates() {
    std::vector<std::string> out;
    // Initialized is asked before Instance, so without ready data the function returns an empty
    // list and never requests the instance.
    ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    if (data == nullptr || data->dataSave == nullptr) return out;
    auto add = [&out](std::string path) {
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
    };
    for (DesignPositionShopDataSave& squad : ManagerPlayer::UsableSquads(data->dataSave->DPSDatastage().datastage)) {
        EquipmentDatastageSave& slots = squad.EquipmentDatastage();
        // The centre ship is added without an equip check, while side drones need isEquip. Two
        // squads with the same ship, one of them with just a left drone, give two entries: the
        // ship and that drone.
        add(ManagerPlayer::ShipTemplate(slots.GetDataItem(ItemType::Ship, IDDirect::Center).idItem));
        for (IDDirect side : {IDDirect::Left, IDDirect::Right}) {
            const EquipmentDataSave& drone = slots.GetDataItem(ItemType::Ship, side);
            if (drone.isEquip) add(ManagerPlayer::DroneTemplate(drone.idItem));
        }
    }
    return out;
}

float BattlePictures::PixelsPerUnit(engine::AssetDatabase& assets, engine::SizeI screen) {
    const nlohmann::json* scene = assets.LoadJson(kScene);
    const nlohmann::json* camera = scene != nullptr ? FindWith(*scene, "Camera").object : nullptr;
    // Without a camera object or with an empty screen there is nothing to measure, so the engine's
    // default scale is returned.
    if (camera == nullptr || screen.w <= 0 || screen.h <= 0) return engine::kPixelsPerUnit;
    // The camera object is copied into a local array, and the lens and sizer pointers below point
    // into that copy, so it has to live until both are read. Searching it alone keeps a sizer
    // elsewhere in the scene from being picked up.
    const nlohmann::json wrapped = nlohmann::json::array({*camera});
    const nlohmann::json* lens = FindComponent(wrapped, "Camera");
    float size = lens != nullptr ? NumberOr(*lens, "orthographicSize", 4.8f) : 4.8f;
    // A sizer replaces the lens size outright instead of adjusting it. The 4.8 or the authored
    // orthographicSize therefore counts only for a camera without an AutoSizeCamera.
    if (const nlohmann::json* sizer = FindComponent(wrapped, "AutoSizeCamera"))
        size = AutoSizeCamera::SizeFor(NumberOr(*sizer, "minSize", 5.0f), screen);
    // A temporary camera does the conversion from size to pixels, so it needs the screen as its
    // viewport before it is asked.
    engine::Camera2D view({0.0f, 0.0f}, size);
    view.SetViewportSize(screen);
    return view.PixelsPerUnit();
}

}  // namespace game
