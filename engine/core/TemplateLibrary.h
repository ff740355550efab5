#pragma once
// TemplateLibrary: builds object trees from JSON templates (world.templates()).
//
// A template is one object:
//   {"name": "Enemy3", "tag": "Enemy", "layer": 8, "active": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//    "components": [{"type": "SpriteRenderer", ...fields}, ...],
//    "children": [ ...objects... ]}
// Every key is optional; "generator" (the script that wrote a generated template) is passed over.
// A child may instead name another template, with
// optional overrides of the object keys: {"template": "Prefabs/Bullet", "position": [0, 1]},
// and of component fields by child path and component type (":Text" is the instance's root,
// "Icon:Image[1]" its second Image):
//   {"template": "Prefabs/UI/ButtonGreen", "overrides": {"Title:Text": {"text": "BUY"}}}
// An outer template's overrides apply after those of the templates it contains.
// A scene template ("Scenes/Home") is an array of root objects, or {"objects": [...]}.
//
// Templates are fetched through the loader the app sets (the asset folder),
// parsed once and kept. Problems are logged once, naming the template path, the
// field and what is wrong; the object is still built (an unknown component type
// is skipped, a bad value keeps its default). Instantiation builds the whole tree
// inactive, resolves the reference fields, then activates it, so every Awake sees all
// fields, references and children. errors() counts every problem logged (--check-assets).
#include "engine/core/ComponentFields.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class SceneObject;
class ComponentRegistry;

class TemplateLibrary {
public:
    // Returns the JSON of a template path, or nullptr if there is none.
    // The returned JSON must stay alive until the next call (it is parsed at once).
    using Loader = std::function<const nlohmann::json*(std::string_view path)>;

    TemplateLibrary(World& world, ComponentRegistry& registry);
    ~TemplateLibrary();

    void SetLoader(Loader loader) { loader_ = std::move(loader); }

    // Builds a template under parent (nullptr: a root of the active scene).
    // nullptr (with one error line) when the template is missing or not an object.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    // The same, then places the root at a world position and rotation before it is activated.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent, Vec3 worldPosition, float worldRotation = 0.0f);
    // Builds a tree from JSON that is not kept (sourceName names it in errors).
    SceneObject* InstantiateJson(const nlohmann::json& tree, SceneObject* parent, std::string_view sourceName = "(inline)");
    // Builds every root of a scene template into the active scene.
    std::vector<SceneObject*> InstantiateScene(std::string_view path);

    // Parses and keeps a template now (scene preparers warm the cache); false if missing or broken.
    bool Preload(std::string_view path);
    // The same for a template and every template it names, down the whole tree (a scene about
    // to load). Problems are logged now, as the build would. The number of templates kept.
    int PreloadTree(std::string_view path);
    // Forgets every parsed template.
    void Clear();
    // Problems logged so far (parsing, fields, references, overrides).
    int errorCount() const { return errors_.count; }

private:
    struct Node;
    struct Built {
        SceneObject* object = nullptr;
        bool active = true;
    };
    const Node* Get(std::string_view path);
    void PreloadNamed(const Node& node, int depth, std::vector<std::string>& seen);
    Built Build(const Node& node, SceneObject* parent, int depth);
    void ApplyOverrides(const Node& node, SceneObject& root);
    SceneObject* Activate(const Built& built, const std::optional<Vec3>& position, std::optional<float> rotation);

    World& world_;
    ComponentRegistry& registry_;
    Loader loader_;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> cache_;  // nullptr: missing or broken
    std::vector<PendingRef> pendingRefs_;  // read during a build, resolved before activation
    TemplateErrors errors_;
};

}  // namespace engine
