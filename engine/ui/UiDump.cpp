/*
 * Builds a JSON snapshot of the on-screen UI and writes it to a file. Collect walks each sorting
 * canvas, cuts every object's rect down to the screen and its clip, and keeps objects with a
 * visible graphic, an active control or an active scroll view. The Write that takes only a path
 * finds the live World and passes it to the other Write, which calls Collect. Collect starts no
 * layout pass itself, so it reports rects as they stand.
 */
#include "engine/ui/UiDump.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// Climbs the parents and puts each name in front, ending with the topmost object. Nothing here
// tells apart siblings that share a name.
std::string PathOf(const SceneObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t != nullptr; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give zero size instead of a negative one: spans 0 to 10 and 20 to 30
    // give x0 = 20 and x1 = 10, and the outer max raises the right edge to 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Prefers an active Text on the object itself, then falls back to a search of its children, which
// is where a button's label usually sits.
const Text* LabelOf(const SceneObject& o) {
    if (const Text* t = o.GetComponent<Text>(); t != nullptr && t->isActiveAndEnabled()) return t;
    return o.GetComponentInChildren<Text>();
}

}  // namespace

nlohmann::json UiDump::Collect(const World& world) {
    using nlohmann::json;
    const std::vector<Canvas*> roots = UiTraversal::SortingRoots(world);
    // The largest size among the root canvases stands for the screen. With no root canvas it stays
    // 0 by 0, every rect below is cut to nothing and no widgets are listed.
    SizeI screen{0, 0};
    for (const Canvas* c : roots) {
        if (c->isRootCanvas()) {
            screen.w = std::max(screen.w, c->screenSize().w);
            screen.h = std::max(screen.h, c->screenSize().h);
        }
    }
    const Rect screenRect{0, 0, static_cast<float>(screen.w), static_cast<float>(screen.h)};
    json out;
    out["screen"] = {screen.w, screen.h};
    out["canvases"] = json::array();
    for (Canvas* canvas : roots) {
        const GraphicRaycaster* raycaster = canvas->GetComponent<GraphicRaycaster>();
        // Touch needs an active raycaster on the canvas, the same condition UiSystem::RaycastAll
        // sets; without it every widget of this canvas reports interactable as false.
        const bool touchable = raycaster != nullptr && raycaster->isActiveAndEnabled();
        json widgets = json::array();
        UiTraversal::Walk(*canvas, [&](const UiTraversal::Visit& v) {
            const auto* rt = dynamic_cast<const RectTransform*>(&v.object.transform());
            // An object without a RectTransform has no rect to report, but its children are still
            // visited.
            if (rt == nullptr) return true;
            Rect r = Intersect(rt->WorldRect(), screenRect);
            if (v.clipped) r = Intersect(r, v.clip);
            // An object with no area left is not listed. When it is not clipped the walk goes on,
            // since children may reach onto the screen from a parent outside it.
            if (r.width <= 0.0f || r.height <= 0.0f) return !v.clipped;
            const Graphic* visible = nullptr;
            for (const Graphic* g : v.object.GetComponents<Graphic>()) {
                // FinalColor takes in the alpha of the canvas groups above, so a graphic in a
                // fully faded group does not count as visible.
                if (g->isActiveAndEnabled() && g->FinalColor(v.alpha).a > 0.0f) {
                    visible = g;
                    break;
                }
            }
            const Selectable* control = v.object.GetComponent<Selectable>();
            if (control != nullptr && !control->isActiveAndEnabled()) control = nullptr;
            const ScrollRect* scroll = v.object.GetComponent<ScrollRect>();
            if (scroll != nullptr && !scroll->isActiveAndEnabled()) scroll = nullptr;
            // Past this check at least one of the three is set, so the type choice below can use
            // visible once control and scroll are both null.
            if (visible == nullptr && control == nullptr && scroll == nullptr) return true;
            json w;
            w["type"] = std::string(control != nullptr ? control->typeName()
                                    : scroll != nullptr ? std::string_view("ScrollRect")
                                                        : visible->typeName());
            w["name"] = v.object.name();
            w["path"] = PathOf(v.object);
            // UI space has y up and the output has y down, so the top edge becomes the new y: on a
            // 1920 high screen a rect with y 100 and height 140 has yMax 240 and is written with y
            // 1680.
            w["rect"] = {r.x, static_cast<float>(screen.h) - r.yMax(), r.width, r.height};
            // Only a control looks into its children for text; a plain graphic reports its own, so
            // a panel does not repeat the texts inside it.
            const Text* text = control != nullptr ? LabelOf(v.object) : v.object.GetComponent<Text>();
            if (text != nullptr && !text->text().empty()) w["text"] = text->text();
            w["interactable"] = control != nullptr && touchable && v.blocksRaycasts && control->IsInteractable();
            widgets.push_back(std::move(w));
            return true;
        });
        out["canvases"].push_back({{"name", canvas->gameObject().name()},
                                   {"sortingOrder", canvas->sortingOrder()},
                                   {"widgets", std::move(widgets)}});
    }
    return out;
}

bool UiDump::Write(const std::string& path) {
    const World* world = World::TryCurrent();
    if (world == nullptr) {
        Log::Error("[UiDump] {}: there is no live World to dump", path);
        return false;
    }
    return Write(*world, path);
}

bool UiDump::Write(const World& world, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file(path);
    // The error code overload keeps a failure here from throwing; if the folder is still missing,
    // opening the file fails and that is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    if (!out) {
        Log::Error("[UiDump] {}: cannot open the file for writing", path);
        return false;
    }
    out << Collect(world).dump(2) << '\n';
    if (!out) {
        Log::Error("[UiDump] {}: writing failed", path);
        return false;
    }
    return true;
}

}  // namespace engine
