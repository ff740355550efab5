/*
 * Builds the badge trees from a JSON asset and carries their acknowledged versions to and from a
 * stored preference. FromJson works in a fixed order: create the nodes, link children by name,
 * reject loops, then group nodes into trees. The database owns the nodes, while children, parents
 * and trees refer to them by plain pointer. Saved versions are matched by tree id, so the trees
 * must exist before LoadFromPrefs runs. Saved text is parsed and checked for shape before any tree
 * is changed.
 */
#include "game/framework/badges/UNodeData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/ParsedJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/records/PlayerPrefHelper.h"
#include "game/framework/badges/UNode.h"
#include "game/framework/badges/UNodeKinds.h"

#include <nlohmann/json.hpp>

#include <map>

namespace game {
namespace {

// Gives null both for a missing key and for a value that is not a string. The pointer refers into
// the JSON object, so it is valid only while that object lives unchanged.
const std::string* StringField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

// Depth-first search for a node that is its own descendant; fills `path` with the loop.
bool FindCycle(const UNode& node, std::map<const UNode*, int>& state, std::vector<const UNode*>& path) {
    state[&node] = 1;  // on the current path
    path.push_back(&node);
    for (const UNode* child : node.GetChilds()) {
        // A node not seen yet gets 0 from the map's default, which here means unvisited.
        const int s = state[child];
        if (s == 1) {
            // The repeated node is pushed a second time and the path is left as it is, so the
            // caller can find where the loop starts: A, B, C, B for a loop entered from A.
            path.push_back(child);
            return true;
        }
        if (s == 0 && FindCycle(*child, state, path)) return true;
    }
    path.pop_back();
    // A finished node is not searched again, so a child shared by two parents costs one visit and
    // is not mistaken for a loop.
    state[&node] = 2;  // done
    return false;
}

// The shape of a "uNoti" text: an object whose optional "d" is an array of objects with
// a string "i" and an array of strings "d". Empty text is fine (no saved versions).
bool IsSaveShape(const nlohmann::json& j) {
    if (!j.is_object()) return false;
    auto d = j.find("d");
    if (d == j.end() || d->is_null()) return true;
    if (!d->is_array()) return false;
    for (const auto& tree : *d) {
        if (!tree.is_object()) return false;
        auto i = tree.find("i");
        if (i != tree.end() && !i->is_string() && !i->is_null()) return false;
        auto versions = tree.find("d");
        // A null or missing list counts as no versions, but a null inside the list is not a string
        // and fails the whole record.
        if (versions == tree.end() || versions->is_null()) continue;
        if (!versions->is_array()) return false;
        for (const auto& v : *versions) {
            if (!v.is_string()) return false;
        }
    }
    return true;
}

}  // namespace

// Returns a copy of the first entry with this id, or an empty record when there is none.
UTree::SaveData UNodeData::SaveData::GetData(std::string_view id) const {
    for (const UTree::SaveData& entry : d) {
        if (entry.i == id) return entry;
    }
    return {};
}

// Only an asset that is not an object, or a loop among the nodes, gives null. Other faults in the
// asset are logged, and loading goes on without the bad entry or with a fallback.
std::unique_ptr<UNodeData> UNodeData::FromJson(const nlohmann::json& asset, const UNodeKinds& kinds,
                                               std::string_view where) {
    if (!asset.is_object()) {
        engine::Log::Error("[UNodeData] {}: the badge database is not a JSON object", where);
        return nullptr;
    }
    auto data = std::make_unique<UNodeData>();
    std::map<std::string, UNode*, std::less<>> byName;

    // Stands in for a missing or mistyped list. It must outlive the references 'nodes' and
    // 'trees', which may bind to it.
    const nlohmann::json empty = nlohmann::json::array();
    auto nodesIt = asset.find("nodes");
    const nlohmann::json& nodes = nodesIt != asset.end() && nodesIt->is_array() ? *nodesIt : empty;
    if (nodesIt != asset.end() && !nodesIt->is_array())
        engine::Log::Error("[UNodeData] {}: field 'nodes' is not an array", where);

    // Pass 1: the nodes.
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const nlohmann::json& entry = nodes[k];
        const std::string* name = entry.is_object() ? StringField(entry, "name") : nullptr;
        if (name == nullptr || name->empty()) {
            engine::Log::Error("[UNodeData] {}: nodes[{}] has no 'name'; skipped", where, k);
            continue;
        }
        if (byName.contains(*name)) {
            engine::Log::Error("[UNodeData] {}: nodes[{}]: a node named '{}' already exists; skipped", where, k, *name);
            continue;
        }
        const std::string* kind = StringField(entry, "type");
        const std::string kindName = kind != nullptr ? *kind : "UNode";
        std::unique_ptr<UNode> node = kinds.Make(kindName, *name);
        if (!node) {
            engine::Log::Error("[UNodeData] {}: node '{}': unknown node type '{}'; it loads as a plain node", where,
                               *name, kindName);
            // The base Load ignores its fields, so a node that falls back to this kind adds no
            // digits of its own and only passes on its children's.
            node = std::make_unique<UNode>(*name);
        }
        node->Load(entry);
        // The node itself does not move when nodes_ grows, so this pointer stays good for the
        // later passes.
        byName.emplace(*name, node.get());
        data->nodes_.push_back(std::move(node));
    }

    // Pass 2: the children.
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const nlohmann::json& entry = nodes[k];
        const std::string* name = entry.is_object() ? StringField(entry, "name") : nullptr;
        if (name == nullptr) continue;
        auto childs = entry.find("childs");
        if (childs == entry.end()) continue;
        if (!childs->is_array()) {
            engine::Log::Error("[UNodeData] {}: node '{}': field 'childs' is not an array", where, *name);
            continue;
        }
        UNode* parent = byName.at(*name);
        for (const auto& child : *childs) {
            auto found = child.is_string() ? byName.find(child.get<std::string>()) : byName.end();
            if (found == byName.end()) {
                engine::Log::Error("[UNodeData] {}: node '{}': child {} is not a node; skipped", where, *name,
                                   engine::QuoteJson(child));
                continue;
            }
            // Linking waits until pass 1 is complete, so a node may name a child listed further
            // down. A child named twice is added twice, and its digits then appear twice in the
            // parent's text.
            parent->AddChild(*found->second);
        }
    }

    // A loop would rebuild forever: reject the database.
    std::map<const UNode*, int> state;
    for (const auto& node : data->nodes_) {
        std::vector<const UNode*> path;
        // The states are shared by all starting nodes while the path is fresh for each, so nodes
        // finished in an earlier search are skipped.
        if (state[node.get()] == 0 && FindCycle(*node, state, path)) {
            // The last entry is the node met twice. Names before its first appearance only lead
            // into the loop and are dropped: the path A, B, C, B is logged as "B -> C -> B".
            const UNode* culprit = path.back();
            std::string loop;
            bool inLoop = false;
            for (const UNode* n : path) {
                if (n == culprit) inLoop = true;
                if (!inLoop) continue;
                if (!loop.empty()) loop += " -> ";
                loop += n->name();
            }
            engine::Log::Error("[UNodeData] {}: node '{}' is its own descendant ({}); the badge tree is rejected",
                               where, culprit->name(), loop);
            return nullptr;
        }
    }

    // The trees.
    auto treesIt = asset.find("trees");
    if (treesIt != asset.end() && !treesIt->is_array())
        engine::Log::Error("[UNodeData] {}: field 'trees' is not an array", where);
    const nlohmann::json& trees = treesIt != asset.end() && treesIt->is_array() ? *treesIt : empty;
    for (std::size_t k = 0; k < trees.size(); ++k) {
        const nlohmann::json& entry = trees[k];
        const std::string* id = entry.is_object() ? StringField(entry, "id") : nullptr;
        if (id == nullptr || id->empty()) {
            engine::Log::Error("[UNodeData] {}: trees[{}] has no 'id'; skipped", where, k);
            continue;
        }
        std::vector<UNode*> members;
        auto list = entry.find("nodes");
        if (list != entry.end() && list->is_array()) {
            for (const auto& member : *list) {
                auto found = member.is_string() ? byName.find(member.get<std::string>()) : byName.end();
                if (found == byName.end()) {
                    engine::Log::Error("[UNodeData] {}: tree '{}': {} is not a node; skipped", where, *id,
                                       engine::QuoteJson(member));
                    continue;
                }
                members.push_back(found->second);
            }
        } else if (list != entry.end()) {
            engine::Log::Error("[UNodeData] {}: tree '{}': field 'nodes' is not an array", where, *id);
        }
        // A tree whose 'nodes' list is missing or unusable is still added, with no members.
        data->trees_.emplace_back(*id, std::move(members));
    }
    return data;
}

std::unique_ptr<UNodeData> UNodeData::Load(engine::AssetDatabase& assets, const UNodeKinds& kinds) {
    const nlohmann::json* asset = assets.LoadJson(kAssetPath);
    if (asset == nullptr) {
        engine::Log::Error("[DATABASE] The asset {} no found!", kAssetPath);
        return nullptr;
    }
    // The suffix only names the source in log messages; the asset was looked up without it.
    return FromJson(*asset, kinds, std::string(kAssetPath) + ".json");
}

void UNodeData::Reset() {
    // Goes through the trees, so a node that belongs to none of them is not reached from here.
    for (UTree& tree : trees_) tree.Reset();
}

// False means the text was unreadable or had the wrong shape, which is LoadFromPrefs' cue to set
// it aside. Empty text and an empty record also reset the trees but return true, since nothing was
// lost.
bool UNodeData::LoadFromJson(std::string_view json) {
    if (json.empty()) {
        Reset();
        return true;
    }
    engine::ParsedJson parsed = engine::ParseJson(json, kPrefKey);
    // The parse result is tested first because the shape check needs a parsed value.
    if (!parsed || !IsSaveShape(*parsed)) {
        engine::Log::Error("[UNodeData] preference '{}': {}; the badge versions are reset", kPrefKey,
                           parsed ? "not a badge version record" : parsed.Error());
        Reset();
        return false;
    }
    SaveData save;
    engine::FillFromJson(save, *parsed, kPrefKey);
    if (save.IsEmpty()) {
        Reset();
        return true;
    }
    // A tree without a saved entry is handed an empty record rather than being passed over.
    for (UTree& tree : trees_) tree.SetTreeSaveData(save.GetData(tree.Id()));
    return true;
}

std::string UNodeData::SaveToJson() const {
    SaveData save;
    save.d.reserve(trees_.size());
    // Writes one entry per tree in database order; loading looks entries up by id, so the trees
    // may be reordered between runs.
    for (const UTree& tree : trees_) save.d.push_back(tree.GetTreeSaveData());
    return engine::ToJsonText(save);
}

void UNodeData::LoadFromPrefs(engine::PreferenceStore& store) {
    // Held in a local so that the exact stored text can be set aside if loading fails.
    const std::string text = store.GetString(kPrefKey);
    if (LoadFromJson(text)) return;
    // Kept aside and committed the way every other saved record is, before a save replaces it.
    PlayerPrefHelper::SetAsideCorrupt(store, kPrefKey, text);
}

void UNodeData::SaveToPrefs(engine::PreferenceStore& store) const { store.SetString(kPrefKey, SaveToJson()); }

// Returns the node with exactly this name, or null. The result shares ownership of that node but
// not of its children, which are linked by plain pointer, so the database has to outlive any
// rebuild.
std::shared_ptr<UNode> UNodeData::FindNode(std::string_view name) const {
    for (const auto& node : nodes_) {
        if (node->name() == name) return node;
    }
    return nullptr;
}

}  // namespace game
