/*
 * Measures the backgrounds listed by the battle scene against the view and checks that their
 * parallel lists agree, adding one error line to the shared report per broken rule. ValidateAll
 * finds the scene's BackgroundInGameController, reads its allBg names and hands each loaded
 * template to ValidateBackground. That method looks at the BackGround tiles on the root first,
 * then at the layered nodes and the scrolling nodes that EachWith gathers from the tree. Pictures
 * are measured from the text of their SVG files at 100 pixels per unit. A failed rule does not end
 * the run, so later rules and later backgrounds are still reported.
 */
#include "game/data/validate/BackgroundTemplatesValidator.h"
#include "game/data/validate/ComponentType.h"

#include "engine/assets/AssetDatabase.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/TemplateTree.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace game {

namespace {

constexpr const char* kScene = "Scenes/Ingame";
const std::set<std::string> kLayered{"BackgroundIngame", "BackgroundIngameWithPath", "BackgroundIngame1",
                                     "BackgroundIngame3"};
// The layered kinds on which decor may fly along paths. Each name must also stand in kLayered,
// because only nodes gathered through kLayered are tested against this set.
const std::set<std::string> kPathFlown{"BackgroundIngame1", "BackgroundIngame3"};
const std::set<std::string> kScrolled{"BackgroundScroll"};
// The battle view is always this many units either side of the middle; the tallest screen the
// game fits is 9:20.
constexpr float kHalfWidth = 5.0f;
// 5 * 20 / 9 gives 11.1 units, so the tallest view is about 22.2 units high and 10 wide.
constexpr float kTallestHalfHeight = kHalfWidth * 20.0f / 9.0f;

struct Size {
    float w = 0.0f;
    float h = 0.0f;
};

// The size in world units (100 px each) of a sprite, from its SVG's root; none when unreadable.
std::optional<Size> SpriteSize(engine::AssetDatabase& assets, const std::string& sprite) {
    // A sprite name is a path under the asset root without its extension, so ".svg" is added here.
    // A file that cannot be opened gives no size, which the callers report as a broken sprite.
    std::ifstream in(assets.Root() / (sprite + ".svg"));
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    std::smatch root;
    // Only the opening svg tag is searched further, so the width of a shape inside the picture is
    // never taken for the width of the picture.
    if (!std::regex_search(svg, root, std::regex("<svg[^>]*>"))) return std::nullopt;
    const std::string tag = root.str();
    std::smatch w;
    std::smatch h;
    // The whitespace before the attribute name keeps "stroke-width" from matching as "width".
    // Digits are read up to the first other character, so "1080px" is read as 1080 and becomes
    // 10.8 units. Both attributes must be there, or there is no size.
    if (!std::regex_search(tag, w, std::regex("\\swidth=\"([0-9.]+)")) ||
        !std::regex_search(tag, h, std::regex("\\sheight=\"([0-9.]+)")))
        return std::nullopt;
    return Size{std::stof(w[1].str()) / 100.0f, std::stof(h[1].str()) / 100.0f};
}

// Gives an empty string for a null node, a node without a SpriteRenderer and a renderer without a
// sprite alike, so callers need a single test for "draws nothing".
std::string SpriteOf(const nlohmann::json* node) {
    const nlohmann::json* renderer = node != nullptr ? templates::FindComponent(*node, {"SpriteRenderer"}) : nullptr;
    return renderer != nullptr ? renderer->value("sprite", std::string()) : std::string();
}

// A scale that is absent, too short or not numeric counts as 1, which leaves the sprite at its own
// size. Axis 0 is the width and axis 1 the height.
float ScaleOf(const nlohmann::json& node, std::size_t axis) {
    auto scale = node.find("scale");
    if (scale == node.end() || !scale->is_array() || scale->size() <= axis || !(*scale)[axis].is_number()) return 1.0f;
    return (*scale)[axis].get<float>();
}

// An entry that is no string is kept as an empty name instead of being dropped, so positions and
// the length of the result still match the JSON list. The layer and speed counts compared later
// depend on that.
std::vector<std::string> Names(const nlohmann::json& component, const char* key) {
    std::vector<std::string> out;
    auto list = component.find(key);
    if (list == component.end() || !list->is_array()) return out;
    for (const nlohmann::json& entry : *list) out.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    return out;
}

std::size_t Count(const nlohmann::json& component, const char* key) {
    auto list = component.find(key);
    return list != component.end() && list->is_array() ? list->size() : 0;
}

// Every node of the tree that carries one of the components, depth first.
void EachWith(const nlohmann::json& node, const std::set<std::string>& types, std::vector<const nlohmann::json*>& out) {
    if (templates::FindComponent(node, types) != nullptr) out.push_back(&node);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (child.is_object()) EachWith(child, types, out);
}

}  // namespace

bool BackgroundTemplatesValidator::ValidateAll() {
    // Without the scene or its controller there is no list to hold to the rules, so both cases
    // count as passed. An existing controller with an empty list is an error.
    const nlohmann::json* scene = assets_.LoadJson(kScene);
    if (scene == nullptr) return true;
    const nlohmann::json* controller = nullptr;
    if (auto objects = scene->find("objects"); objects != scene->end() && objects->is_array())
        for (const nlohmann::json& object : *objects)
            if (object.is_object() && controller == nullptr)
                controller = templates::FindComponent(object, {"BackgroundInGameController"});
    if (controller == nullptr) return true;
    const std::vector<std::string> all = Names(*controller, "allBg");
    if (all.empty()) {
        report_.AddError(fmt::format("{}.json: BackgroundInGameController lists no background in allBg (rule: a battle has a "
                                     "background)",
                                     kScene));
        return false;
    }
    bool ok = true;
    std::set<std::string> seen;
    for (const std::string& name : all) {
        // A background listed twice is checked once, so its faults are not reported twice.
        if (!seen.insert(name).second) continue;
        const nlohmann::json* json = name.empty() ? nullptr : assets_.LoadJson(name);
        if (json == nullptr || !json->is_object()) {
            report_.AddError(fmt::format("{}.json: allBg names '{}', which is no template (rule: battle backgrounds exist)",
                                         kScene, name));
            ok = false;
            continue;
        }
        // The call stands before "&& ok" so that it still runs after an earlier background has
        // failed.
        ok = ValidateBackground(name, *json) && ok;
    }
    return ok;
}

bool BackgroundTemplatesValidator::ValidateBackground(const std::string& name, const nlohmann::json& root) {
    bool ok = true;
    // Adds the error under the template's name and clears ok through the captured reference; the
    // checks after it go on.
    auto fail = [&](const std::string& what, const char* rule) {
        report_.AddError(fmt::format("{}.json: {} (rule: {})", name, what, rule));
        ok = false;
    };
    // A sprite that is named and drawn from an existing file; its size, when it has one.
    auto drawn = [&](const nlohmann::json* node, const std::string& what, const char* rule) -> std::optional<Size> {
        const std::string sprite = SpriteOf(node);
        if (sprite.empty()) {
            fail(fmt::format("{} is no child drawing a sprite", what), rule);
            return std::nullopt;
        }
        // A size with a zero side is reported but still returned, while an unreadable sprite gives
        // none. Callers therefore make their own size tests only when they have numbers to work
        // with.
        std::optional<Size> size = SpriteSize(assets_, sprite);
        if (!size || !(size->w > 0.0f) || !(size->h > 0.0f)) fail(fmt::format("{} draws '{}', which is no sprite with a size", what, sprite), rule);
        return size;
    };

    const nlohmann::json* backdrop = templates::FindComponent(root, {"BackGround"});
    if (backdrop == nullptr) {
        fail("the root carries no BackGround", "battle backgrounds draw both tiles");
    } else {
        const std::vector<std::string> tiles = Names(*backdrop, "layers");
        // A wrong count is reported once, and the loop below still checks up to two tiles, so a
        // background with one or three layers gets its first tiles checked as well.
        if (tiles.size() != 2) fail(fmt::format("BackGround has {} layers, not 2", tiles.size()), "battle backgrounds draw both tiles");
        for (std::size_t i = 0; i < tiles.size() && i < 2; ++i) {
            const std::string what = fmt::format("layer {} '{}'", i, tiles[i]);
            if (std::optional<Size> size = drawn(templates::Child(root, tiles[i]), what, "battle backgrounds draw both tiles")) {
                // Scaled to one unit wider than the view each side, two tiles must span the view.
                const float height = size->h * (kHalfWidth + 1.0f) * 2.0f / size->w;
                // The tile is scaled to 12 units of width: 10 of view and one more on each side. A
                // picture of 1000 x 2000 pixels becomes 20 * 12 / 10 = 24 units tall and passes;
                // one of 1080 x 1920 becomes 19.2 * 12 / 10.8 = 21.3 and fails against 22.2.
                if (height < 2.0f * kTallestHalfHeight)
                    fail(fmt::format("{} is {:.1f} units tall at the view's width, under the {:.1f} of a 9:20 view", what,
                                     height, 2.0f * kTallestHalfHeight),
                         "backdrop tiles cover a 9:20 view");
            }
        }
    }

    const nlohmann::json* pathsJson = assets_.LoadJson("Data/PathsData");
    // A missing path table counts as zero paths, so every path id of flown decor is then reported.
    const std::size_t paths = pathsJson != nullptr ? Count(*pathsJson, "Paths") : 0;
    std::vector<const nlohmann::json*> layered;
    EachWith(root, kLayered, layered);
    for (const nlohmann::json* node : layered) {
        // EachWith gathered this node with the same set, so the component is certain to be found
        // and can be dereferenced.
        const nlohmann::json& bg = *templates::FindComponent(*node, kLayered);
        const std::string type = ComponentType(bg);
        const std::vector<std::string> layers = Names(bg, "_layers");
        const std::vector<std::string> objs = Names(bg, "_objs");
        // Layers and their infos are parallel lists matched by position; a differing length would
        // leave a layer without its info or an info without its layer.
        if (layers.size() != Count(bg, "_layerInfors"))
            fail(fmt::format("{} has {} layers and {} layer infos", type, layers.size(), Count(bg, "_layerInfors")),
                 "one speed per layer");
        if (objs.size() != Count(bg, "_objSpeed"))
            fail(fmt::format("{} has {} decor objects and {} speeds", type, objs.size(), Count(bg, "_objSpeed")),
                 "one speed per decor object");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const std::string what = fmt::format("{} layer {} '{}'", type, i, layers[i]);
            const nlohmann::json* tile = templates::Child(*node, layers[i]);
            // The tests on the tile skip a missing child, which the drawn call below reports once
            // as no child drawing a sprite.
            if (tile != nullptr && templates::FindComponent(*tile, {"BackgroundMoveLoopExtend"}) == nullptr)
                fail(what + " carries no BackgroundMoveLoopExtend", "layers scroll");
            if (tile != nullptr && tile->contains("children") && !tile->at("children").empty())
                fail(what + " has children, which its followers would not copy", "a layer tile is one sprite");
            // A size comes back only for a node that exists, so the tile can be dereferenced for
            // its scale. A sprite 500 pixels wide at scale 2 is 10 units wide and just covers the
            // view.
            if (std::optional<Size> size = drawn(tile, what, "layers draw a sprite")) {
                const float width = size->w * ScaleOf(*tile, 0);
                if (width < 2.0f * kHalfWidth)
                    fail(fmt::format("{} is {:.1f} units wide, under the view's {:.0f}", what, width, 2.0f * kHalfWidth),
                         "layers cover the view's width");
            }
        }
        bool flown = false;
        for (std::size_t i = 0; i < objs.size(); ++i) {
            const nlohmann::json* obj = templates::Child(*node, objs[i]);
            const nlohmann::json* decor = obj != nullptr ? templates::FindComponent(*obj, {"BackgroundObject"}) : nullptr;
            // Move type 1 marks decor that flies along paths. One such object is enough to bring
            // in the path rules below; a background without any needs no _pathId.
            if (decor == nullptr)
                fail(fmt::format("{} decor object {} '{}' is no child with a BackgroundObject", type, i, objs[i]),
                     "decor objects exist");
            else if (decor->value("_moveType", 0) == 1)
                flown = true;
        }
        if (!flown) continue;
        if (kPathFlown.count(type) == 0)
            fail(fmt::format("{} has decor flown along paths but flies none", type), "path decor sits on a path background");
        auto ids = bg.find("_pathId");
        if (ids == bg.end() || !ids->is_array() || ids->empty())
            fail(fmt::format("{} has decor flown along paths and no _pathId", type), "path ids name paths");
        else
            for (const nlohmann::json& id : *ids)
                if (!id.is_number_integer() || id.get<int>() < 0 || static_cast<std::size_t>(id.get<int>()) >= paths)
                    fail(fmt::format("{} _pathId {} is no path of Data/PathsData ({} paths)", type, id.dump(), paths),
                         "path ids name paths");
    }

    // A scrolling texture stays where it is while its picture runs through it, so its own sprite
    // covers the tallest view (one scrolling another object's renderer is that object's affair).
    std::vector<const nlohmann::json*> scrolled;
    EachWith(root, kScrolled, scrolled);
    for (const nlohmann::json* node : scrolled) {
        const std::string render = templates::FindComponent(*node, kScrolled)->value("_render", std::string());
        // An empty _render or "." means the component scrolls the renderer on its own node;
        // another value points elsewhere, and the node is skipped.
        if (!render.empty() && render != ".") continue;
        const std::string what = fmt::format("scroll layer '{}'", node->value("name", std::string()));
        if (std::optional<Size> size = drawn(node, what, "scroll layers draw a sprite")) {
            const float w = size->w * ScaleOf(*node, 0), h = size->h * ScaleOf(*node, 1);
            if (w < 2.0f * kHalfWidth || h < 2.0f * kTallestHalfHeight)
                fail(fmt::format("{} is {:.1f} x {:.1f} units, under the {:.0f} x {:.1f} of a 9:20 view", what, w, h,
                                 2.0f * kHalfWidth, 2.0f * kTallestHalfHeight),
                     "scroll layers cover the view");
        }
    }
    return ok;
}

}  // namespace game
