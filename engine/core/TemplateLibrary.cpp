/*
 * Turns JSON templates into trees of scene objects in two stages. Get loads and parses a path into
 * a Node tree and caches it; Build then walks the nodes and creates inactive objects, following
 * references to other templates through Get. References between objects gather in pendingRefs_
 * during the build, and Activate resolves them before it sets the active flag that lets Awake run,
 * so building has to be finished before activation starts. Most problems in a template are logged,
 * counted in errors_ and skipped, while the rest of the tree is still built.
 */
#include "engine/core/TemplateLibrary.h"

#include "engine/core/ComponentFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

using nlohmann::json;

// The parsed form of one template object. An empty optional means the key was absent or unusable;
// on a node that names another template, it leaves the value that template gave.
struct TemplateLibrary::Node {
    std::string source;  // template path, for error lines
    std::string where;   // position inside the template ("children[1]")
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<float> rotation;
    std::optional<Vec3> scale;
    struct ComponentEntry {
        std::string type;
        json fields;
    };
    std::vector<ComponentEntry> components;
    struct Override {
        std::string key;   // "Title:Text[1]" as written
        std::string path;  // "Title" ("" is the instance's root)
        std::string type;  // "Text"
        int index = 0;     // the n-th component of the type on that object
        json fields;
    };
    std::vector<Override> overrides;
    std::vector<Node> children;
    std::string templateRef;  // builds another template here
    bool scene = false;       // a scene template: children are the roots
};

namespace {

// Counts steps down through children as well as through template references. The root is at depth
// 0, so depth 16 still builds and depth 17 is refused.
constexpr int kMaxTemplateDepth = 16;

// Counts the problem and logs it with its place: where "children[1]" and field "layer" read as
// "children[1].layer", while an empty where names the field alone.
void Bad(TemplateErrors& errors, const std::string& source, const std::string& where, std::string_view field,
         std::string_view problem) {
    ++errors.count;
    if (where.empty()) {
        Log::Error("[Templates] {}: '{}' {}", source, field, problem);
    } else {
        Log::Error("[Templates] {}: {}.{} {}", source, where, field, problem);
    }
}

// Extends a position by one array step: "children[1]" with "components" and 0 gives
// "children[1].components[0]", and an empty where gives "components[0]".
std::string Join(const std::string& where, std::string_view field, std::size_t index) {
    std::string out = where.empty() ? std::string(field) : where + "." + std::string(field);
    return out + "[" + std::to_string(index) + "]";
}

// Two numbers leave z at 0, so [3, 4] becomes (3, 4, 0). Another length or a non-number element
// gives nullopt, and the caller reports it.
std::optional<Vec3> ReadVec3(const json& v) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
    for (const auto& e : v) {
        if (!e.is_number()) return std::nullopt;
    }
    return Vec3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}


// Fills node from j; every problem is logged once (parsing happens once per template).
// "generator" names the script that wrote a generated template; it is read by no one.
constexpr std::string_view kObjectKeys[] = {"name",     "tag",        "layer",    "active",    "position", "rotation",
                                             "scale",    "template",   "components", "children", "overrides",
                                             "generator"};

// Splits an override key "Body/Title:Text[1]"; false when it is not of that form.
bool SplitOverrideKey(const std::string& key, std::string& path, std::string& type, int& index) {
    // The last colon divides the key, so object names in the path may contain colons themselves.
    const auto colon = key.rfind(':');
    if (colon == std::string::npos) return false;
    path = key.substr(0, colon);
    type = key.substr(colon + 1);
    index = 0;
    if (!type.empty() && type.back() == ']') {
        const auto open = type.find('[');
        // Rejects empty brackets: in "Text[]" the bracket opens at 4 and the size is 6, so 4 + 2
        // reaches the end. "Text[1]" has size 7 and passes.
        if (open == std::string::npos || open + 2 >= type.size()) return false;
        const std::string digits = type.substr(open + 1, type.size() - open - 2);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        index = std::stoi(digits);
        type.resize(open);
    }
    // A key such as "Title:" or "Title:[1]" ends up with an empty type and is refused here.
    return !type.empty();
}

// Expects node.source and node.where to be set by the caller, since the error lines are built from
// them. A bad value is reported and its field left unset, and parsing goes on with the next key.
// Referenced templates are only noted by path, not opened, so a template that names itself still
// parses.
template <typename NodeT>
void Parse(const json& j, const ComponentRegistry& registry, NodeT& node, TemplateErrors& errors) {
    const std::string& src = node.source;
    const std::string& at = node.where;
    // Binds errors for the calls below. The function has to be named as engine::Bad, because
    // inside this initializer plain Bad already means the lambda.
    auto Bad = [&errors](const std::string& source, const std::string& where, std::string_view field,
                         std::string_view problem) { engine::Bad(errors, source, where, field, problem); };
    auto Error = [&errors]<class... A>(fmt::format_string<A...> f, A&&... args) {
        ++errors.count;
        Log::Error(f, std::forward<A>(args)...);
    };
    if (!j.is_object()) {
        Bad(src, at, "object", "must be a JSON object; it is skipped");
        return;
    }
    // An unknown key is reported but does not stop the object from being built, so a misspelt key
    // shows up in the log instead of silently having no effect.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
            Bad(src, at, it.key(), "is not a key of a template object");
    }
    auto str = [&](const char* key, std::optional<std::string>& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_string()) {
            out = it->template get<std::string>();
        } else {
            Bad(src, at, key, "must be a string");
        }
    };
    str("name", node.name);
    str("tag", node.tag);
    // Read before "overrides", which is accepted only once templateRef is known to be set.
    if (auto it = j.find("template"); it != j.end()) {
        if (it->is_string()) {
            node.templateRef = it->template get<std::string>();
        } else {
            Bad(src, at, "template", "must be a template path string");
        }
    }
    if (auto it = j.find("layer"); it != j.end()) {
        if (!it->is_number_integer()) {
            Bad(src, at, "layer", "must be an integer 0..31");
        } else {
            const int layer = it->template get<int>();
            if (layer < 0 || layer > 31) Bad(src, at, "layer", fmt::format("is {}, outside 0..31; clamped", layer));
            // An out-of-range layer is kept in clamped form: 40 is reported and stored as 31.
            node.layer = std::clamp(layer, 0, 31);
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean()) {
            node.active = it->template get<bool>();
        } else {
            Bad(src, at, "active", "must be true or false");
        }
    }
    auto vec = [&](const char* key, std::optional<Vec3>& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (auto v = ReadVec3(*it)) {
            out = v;
        } else {
            Bad(src, at, key, "must be an array of 2 or 3 numbers");
        }
    };
    vec("position", node.position);
    vec("scale", node.scale);
    if (auto it = j.find("rotation"); it != j.end()) {
        if (it->is_number()) {
            node.rotation = it->template get<float>();
        } else {
            Bad(src, at, "rotation", "must be a number of degrees");
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            Bad(src, at, "components", "must be an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& c = (*it)[i];
                const std::string where = Join(at, "components", i);
                // For a non-object entry this is just an end iterator; the test below checks
                // is_object first, so it is never dereferenced.
                auto type = c.is_object() ? c.find("type") : c.end();
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    Error("[Templates] {}: {} must be an object with a string 'type'; it is skipped", src, where);
                    continue;
                }
                const std::string typeName = type->template get<std::string>();
                if (!registry.Contains(typeName)) {
                    Error("[Templates] {}: {}: unknown component type '{}'; the object is built without it", src,
                               where, typeName);
                    continue;
                }
                // The whole entry is copied, its "type" key included, so the node does not depend
                // on the loader's JSON staying alive.
                node.components.push_back({typeName, c});
            }
        }
    }
    if (auto it = j.find("overrides"); it != j.end()) {
        if (!it->is_object()) {
            Bad(src, at, "overrides", "must be an object of {\"path:Component\": {fields}}");
        } else if (node.templateRef.empty()) {
            Bad(src, at, "overrides", "only applies to an object that names a template");
        } else {
            // nlohmann::json iterates an object in sorted key order, so overrides are stored and
            // later applied in that order, not as written: "A:Text" comes before "A:Text[1]".
            for (auto o = it->begin(); o != it->end(); ++o) {
                typename NodeT::Override entry;
                entry.key = o.key();
                if (!SplitOverrideKey(entry.key, entry.path, entry.type, entry.index)) {
                    Bad(src, at, "overrides." + entry.key, "must be a key \"child/path:Component\" (or \":Component\" for the root)");
                } else if (!registry.Contains(entry.type)) {
                    Bad(src, at, "overrides." + entry.key, fmt::format("names an unknown component type '{}'", entry.type));
                } else if (!o->is_object()) {
                    Bad(src, at, "overrides." + entry.key, "must be an object of component fields");
                } else {
                    entry.fields = *o;
                    node.overrides.push_back(std::move(entry));
                }
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            Bad(src, at, "children", "must be an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                NodeT child;
                child.source = src;
                child.where = Join(at, "children", i);
                // A skipped entry does not renumber the others: if children[0] is bad, the next
                // one is still reported as children[1], matching the JSON.
                if (!(*it)[i].is_object()) {
                    Error("[Templates] {}: {} must be a JSON object; it is skipped", src, child.where);
                    continue;
                }
                Parse((*it)[i], registry, child, errors);
                node.children.push_back(std::move(child));
            }
        }
    }
}

}  // namespace

TemplateLibrary::TemplateLibrary(World& world, ComponentRegistry& registry) : world_(world), registry_(registry) {}

TemplateLibrary::~TemplateLibrary() = default;

// Forgets failed loads as well as parsed templates, so the next Get asks the loader again. Node
// pointers obtained from Get die here, so this must not run while a Build is walking them.
void TemplateLibrary::Clear() { cache_.clear(); }

// Returns a node owned by the cache, or nullptr. A failure is cached as a null entry, so it is
// logged once and later calls for that path return nullptr quietly until Clear, even if a loader
// has been set in the meantime.
const TemplateLibrary::Node* TemplateLibrary::Get(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    std::unique_ptr<Node> node;
    const json* j = loader_ ? loader_(path) : nullptr;
    if (!loader_) {
        ++errors_.count;
        Log::Error("[Templates] {}: no template loader is set", path);
    } else if (j == nullptr) {
        ++errors_.count;
        Log::Error("[Templates] {}: no such template", path);
    } else if (j->is_array() || (j->is_object() && j->contains("objects"))) {
        const json& roots = j->is_array() ? *j : (*j)["objects"];
        node = std::make_unique<Node>();
        node->source = std::string(path);
        node->scene = true;
        if (!roots.is_array()) {
            Bad(errors_, node->source, "", "objects", "must be an array of root objects");
        } else {
            for (std::size_t i = 0; i < roots.size(); ++i) {
                Node root;
                root.source = node->source;
                root.where = Join("", "objects", i);
                if (!roots[i].is_object()) {
                    ++errors_.count;
                    Log::Error("[Templates] {}: {} must be a JSON object; it is skipped", path, root.where);
                    continue;
                }
                Parse(roots[i], registry_, root, errors_);
                node->children.push_back(std::move(root));
            }
        }
    } else if (!j->is_object()) {
        ++errors_.count;
        Log::Error("[Templates] {}: a template must be a JSON object (or a scene's array of objects)", path);
    } else {
        node = std::make_unique<Node>();
        node->source = std::string(path);
        Parse(*j, registry_, *node, errors_);
    }
    // The raw pointer is taken before the move into the cache. It stays valid as the cache grows,
    // because the node itself lives on the heap.
    const Node* result = node.get();
    cache_.emplace(std::string(path), std::move(node));
    return result;
}

bool TemplateLibrary::Preload(std::string_view path) { return Get(path) != nullptr; }

// Loads a template and the ones it names, directly or through others, and returns how many are
// usable. If A names B and C and C cannot be loaded, seen holds three paths and the result is 2.
int TemplateLibrary::PreloadTree(std::string_view path) {
    std::vector<std::string> seen{std::string(path)};
    if (const Node* node = Get(path)) PreloadNamed(*node, 0, seen);
    return static_cast<int>(std::count_if(seen.begin(), seen.end(), [this](const std::string& p) {
        auto it = cache_.find(p);
        return it != cache_.end() && it->second != nullptr;
    }));
}

// The seen list is shared by the whole walk, so a template named in several places is followed
// once and a cycle comes to an end. Depth counts children and references alike, as in Build.
void TemplateLibrary::PreloadNamed(const Node& node, int depth, std::vector<std::string>& seen) {
    // A template that names itself is reported by the build; here it is only not followed.
    if (depth > kMaxTemplateDepth) return;
    if (!node.templateRef.empty() && std::find(seen.begin(), seen.end(), node.templateRef) == seen.end()) {
        seen.push_back(node.templateRef);
        if (const Node* named = Get(node.templateRef)) PreloadNamed(*named, depth + 1, seen);
    }
    for (const Node& child : node.children) PreloadNamed(child, depth + 1, seen);
}

namespace {

// "Canvas/Popup/Title": the object's names from its root.
std::string ObjectPath(const SceneObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

// Builds one node and everything below it under parent. A returned null object means this node
// failed and was logged, here or when its template was loaded; the caller then carries on without
// it. Later steps write over earlier ones: referenced template first, then overrides, then the
// node's own values.
TemplateLibrary::Built TemplateLibrary::Build(const Node& node, SceneObject* parent, int depth) {
    // The object is returned inactive with the flag it should get; the caller sets it,
    // so the whole tree is complete before any Awake runs.
    const std::string& where = node.where.empty() ? std::string("root") : node.where;
    if (depth > kMaxTemplateDepth) {
        ++errors_.count;
        Log::Error("[Templates] {}: {}: templates nest deeper than {} levels (does a template include itself?)",
                   node.source, where, kMaxTemplateDepth);
        return {};
    }
    Built built;
    if (!node.templateRef.empty()) {
        const Node* ref = Get(node.templateRef);
        // A scene has a list of roots instead of one object, so it cannot stand in for a single
        // node.
        if (ref == nullptr || ref->scene) {
            ++errors_.count;
            Log::Error("[Templates] {}: {}.template '{}' is not an object template; it is skipped", node.source, where,
                       node.templateRef);
            return {};
        }
        // The referenced template is built directly under this node's parent, and its root becomes
        // this node's object; no wrapper object is added.
        built = Build(*ref, parent, depth + 1);
        if (built.object == nullptr) return {};
        // Runs before this node adds its own components and children, so override paths and
        // indexes such as "Text[1]" count only what the referenced template built.
        ApplyOverrides(node, *built.object);
    } else {
        // A transform type among the components (the UI's RectTransform) becomes the object's transform.
        const ComponentRegistry::TransformType* transformType = nullptr;
        const Node::ComponentEntry* transformEntry = nullptr;
        // An object has a single transform, so the first transform entry decides its type; the
        // component loop below passes over such entries.
        for (const Node::ComponentEntry& entry : node.components) {
            if (const auto* type = registry_.FindTransform(entry.type)) {
                transformType = type;
                transformEntry = &entry;
                break;
            }
        }
        // Without an entry of its own, the object may get a transform type that follows from its
        // parent's. If there is none, or no parent, CreateObject makes the plain one.
        if (transformType == nullptr && parent != nullptr) transformType = registry_.InheritedTransform(parent->transform());
        built.object = transformType != nullptr ? &transformType->create(world_, node.name.value_or("Object"), parent)
                                                : &world_.CreateObject(node.name.value_or("Object"), parent);
        // Comes before any component is attached, because AttachComponent activates components at
        // once on an active object, before their references are resolved.
        built.object->SetActive(false);
        if (transformEntry != nullptr) {
            FieldReader fields(transformEntry->fields, fmt::format("{}: {} {}", node.source, ObjectPath(*built.object), transformEntry->type),
                               built.object, &pendingRefs_, &errors_);
            // Read ahead of the node's own position, rotation and scale, which are therefore
            // applied on top.
            transformType->read(built.object->transform(), fields);
        }
    }
    SceneObject& object = *built.object;
    // Without an "active" key, the flag from the referenced template carries over: an instance of
    // a template saved as inactive stays inactive unless the node says true.
    built.active = node.active.value_or(built.active);
    if (node.name) object.SetName(*node.name);
    if (node.tag) object.SetTag(*node.tag);
    if (node.layer) object.SetLayer(*node.layer);
    Transform& t = object.transform();
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(*node.rotation);
    if (node.scale) t.SetLocalScale(*node.scale);
    for (const Node::ComponentEntry& entry : node.components) {
        if (registry_.FindTransform(entry.type) != nullptr) continue;  // made with the object
        FieldReader fields(entry.fields, fmt::format("{}: {} {}", node.source, ObjectPath(object), entry.type), &object,
                           &pendingRefs_, &errors_);
        // Parse dropped the types it did not know, but a cached node can outlive a registration,
        // so a missing type is still handled here.
        if (registry_.Create(entry.type, object, fields) == nullptr) {
            ++errors_.count;
            Log::Error("[Templates] {}: {}: component type '{}' is no longer registered", node.source, where, entry.type);
        }
    }
    for (const Node& child : node.children) {
        Built c = Build(child, &object, depth + 1);
        // A child that failed is left out alone; its siblings and this object remain.
        if (c.object != nullptr) c.object->SetActive(c.active);  // under an inactive root: no hooks yet
    }
    return built;
}

// Applies the overrides of node to the tree just built under root. Each one stands alone: when its
// target is missing, it is logged and the next is tried.
void TemplateLibrary::ApplyOverrides(const Node& node, SceneObject& root) {
    for (const Node::Override& o : node.overrides) {
        auto Fail = [&](std::string_view problem) {
            ++errors_.count;
            Log::Error("[Templates] {}: {}: override '{}' {}", node.source, node.where.empty() ? "root" : node.where,
                       o.key, problem);
        };
        SceneObject* target = &root;
        if (!o.path.empty()) {
            Transform* found = root.transform().Find(o.path);
            if (found == nullptr) {
                Fail(fmt::format("finds no object '{}' in '{}'", o.path, node.templateRef));
                continue;
            }
            target = &found->gameObject();
        }
        FieldReader fields(o.fields, fmt::format("{}: override '{}' ({})", node.source, o.key, ObjectPath(*target)),
                           target, &pendingRefs_, &errors_);
        if (const auto* transformType = registry_.FindTransform(o.type)) {
            // With one transform per object, only index 0 can match, and the existing transform
            // has to be of the named type already; an override does not change its type.
            if (o.index != 0 || !transformType->isA(target->transform())) {
                Fail(fmt::format("finds no {} on '{}'", o.type, o.path));
                continue;
            }
            transformType->read(target->transform(), fields);
            continue;
        }
        const ComponentRegistry::Type* type = registry_.Find(o.type);
        Component* component = nullptr;
        int seen = 0;
        // Counts matching components in attachment order: for "Text[1]" the first match sees 0 and
        // is passed over, the second sees 1 and is taken. A type that is no longer registered
        // skips the loop and fails below as not found.
        for (std::size_t i = 0; type != nullptr && i < target->componentCount(); ++i) {
            Component& c = target->componentAt(i);
            if (!type->isA(c)) continue;
            if (seen++ == o.index) {
                component = &c;
                break;
            }
        }
        if (component == nullptr) {
            Fail(o.index == 0 ? fmt::format("finds no {} on '{}'", o.type, o.path)
                              : fmt::format("finds no {} number {} on '{}'", o.type, o.index, o.path));
            continue;
        }
        type->read(*component, fields);
    }
}

// Final step for a built tree: resolve references, place the root, then switch it on. Position and
// rotation replace what the template set, and must come before SetActive so that Awake already
// sees them.
SceneObject* TemplateLibrary::Activate(const Built& built, const std::optional<Vec3>& position,
                                       std::optional<float> rotation) {
    ResolveRefs(pendingRefs_, errors_);  // every reference of the tree, before any Awake
    if (built.object == nullptr) return nullptr;
    if (position) built.object->transform().SetPosition(*position);
    if (rotation) built.object->transform().SetRotation(*rotation);
    // Activation runs component code that may destroy this very object, so the result is read back
    // through a Ref and not from the pointer.
    Ref<SceneObject> ref = *built.object;
    built.object->SetActive(built.active);  // Awake/OnEnable for the whole tree
    return ref.Get();                      // an Awake may have destroyed it
}

SceneObject* TemplateLibrary::Instantiate(std::string_view path, SceneObject* parent) {
    const Node* node = Get(path);
    if (node == nullptr) return nullptr;
    if (node->scene) {
        Log::Error("[Templates] {}: is a scene template; use InstantiateScene", path);
        return nullptr;
    }
    // Build returns only when the whole tree exists, and only then does Activate run hooks. A null
    // object from a failed build passes through and comes back as nullptr.
    return Activate(Build(*node, parent, 0), std::nullopt, std::nullopt);
}

SceneObject* TemplateLibrary::Instantiate(std::string_view path, SceneObject* parent, Vec3 worldPosition,
                                          float worldRotation) {
    const Node* node = Get(path);
    if (node == nullptr) return nullptr;
    if (node->scene) {
        Log::Error("[Templates] {}: is a scene template; use InstantiateScene", path);
        return nullptr;
    }
    return Activate(Build(*node, parent, 0), worldPosition, worldRotation);
}

// Builds from JSON in hand, bypassing the cache: the tree is parsed anew on each call, so its
// problems are logged each time. Templates it refers to still go through Get and are cached.
SceneObject* TemplateLibrary::InstantiateJson(const nlohmann::json& tree, SceneObject* parent,
                                              std::string_view sourceName) {
    Node node;
    node.source = std::string(sourceName);
    if (!tree.is_object()) {
        ++errors_.count;
        Log::Error("[Templates] {}: a template must be a JSON object", sourceName);
        return nullptr;
    }
    Parse(tree, registry_, node, errors_);
    return Activate(Build(node, parent, 0), std::nullopt, std::nullopt);
}

std::vector<SceneObject*> TemplateLibrary::InstantiateScene(std::string_view path) {
    std::vector<SceneObject*> roots;
    const Node* node = Get(path);
    if (node == nullptr) return roots;
    if (!node->scene) {
        Log::Error("[Templates] {}: is not a scene template (an array of objects or {{\"objects\": [...]}})", path);
        return roots;
    }
    std::vector<Built> built;
    // All roots are built before the first is activated, since one root may refer to objects in
    // another. The first Activate below therefore resolves references with the whole scene in
    // place.
    for (const Node& root : node->children) built.push_back(Build(root, nullptr, 0));
    for (const Built& b : built) {
        // Roots are switched on in template order, so Awake in the first root runs while later
        // roots exist but are still inactive. Failed roots, and those whose Ref came back null,
        // are left out.
        if (SceneObject* o = Activate(b, std::nullopt, std::nullopt)) roots.push_back(o);
    }
    // Refs would be safer, but callers use these at once; drop any destroyed by a later Awake.
    std::erase_if(roots, [](SceneObject* o) { return o->destroying(); });
    return roots;
}

}  // namespace engine
