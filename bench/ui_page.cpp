// A shop page of 500 widgets (100 item cells of five widgets each in a scrolling grid) on
// the software target: layout rebuilds, per-frame upkeep, draw submission, full frames and
// touch hit tests.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Builds a canvas holding a masked, scrolling grid of 100 shop cells on an offscreen device, and
// times the parts of a UI frame over it one by one. Each benchmark constructs its own Page before
// its loop, so the texture, the objects, the layout and one warm-up frame stay out of the timings.
// A frame flows from UiSystem into the draw list, then through the camera to the device. Member
// order matters: the device, caches, fonts and world come before the members initialised from
// them, and are destroyed after them.
struct Page {
    std::unique_ptr<OffscreenBackend> device = OffscreenBackend::Create(540, 960);
    TextureCache textures{*device};
    FontLibrary fonts;
    GlyphCache glyphs{*device, fonts};
    TextLayouter layouter{fonts};
    World world;
    UiSystem ui{world, UiResources{&textures, &fonts, &glyphs, &layouter, {}}};
    DrawList list;
    Camera2D camera;
    RectTransform* content = nullptr;
    int widgets = 0;

    // The cast is unchecked, so it holds only for objects created with
    // CreateObject<RectTransform>, as all those on this page are.
    static RectTransform& RT(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }
    // Counts as it creates: the cell, icon, name, button and price of 100 cells give 500. The
    // canvas, view and content are created directly and are not counted.
    RectTransform& Child(SceneObject& parent, const char* name) {
        ++widgets;
        return RT(world.CreateObject<RectTransform>(name, &parent));
    }

    Page() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        textures.Add("Panel", s);
        SDL_FreeSurface(s);
        ui.SetScreenSize({540, 960});
        SceneObject& root = world.CreateObject<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>();
        root.AddComponent<GraphicRaycaster>();
        ui.UpdateLayout();
        RectTransform& view = RT(world.CreateObject<RectTransform>("View", &root));
        view.SetAnchors({0, 0}, {1, 1});
        // With stretched anchors the delta is relative to the parent: on a 540 by 960 canvas the
        // view would be 500 by 660.
        view.SetSizeDelta({-40, -300});
        view.gameObject().AddComponent<RectMask>();
        content = &RT(world.CreateObject<RectTransform>("Content", &view.gameObject()));
        content->SetAnchors({0, 1}, {1, 1});
        // Anchored and pivoted at the top edge, so added height extends downwards and the first
        // row stays in place.
        content->SetPivot({0.5f, 1});
        auto& grid = content->gameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize({190, 260});
        grid.SetSpacing({12, 12});
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
        // Axis 1 is the height. 100 cells in 5 columns make 20 rows, so the content grows to 20 *
        // 260 + 19 * 12 = 5428, far more than the view shows.
        content->gameObject().AddComponent<ContentSizeFitter>().SetFit(1, ContentSizeFitter::Fit::PreferredSize);
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.SetContent(content);
        for (int i = 0; i < 100; ++i) {
            RectTransform& cell = Child(content->gameObject(), "Cell");
            Image& frame = cell.gameObject().AddComponent<Image>();
            frame.SetSprite("Panel");
            frame.SetType(Image::Type::Sliced);
            // Borders of 16 on the 64 pixel texture leave a 32 pixel middle to stretch, while the
            // corners keep their size.
            frame.SetBorder(16, 16, 16, 16);
            RectTransform& icon = Child(cell.gameObject(), "Icon");
            icon.SetSizeDelta({120, 120});
            icon.SetAnchoredPosition({0, 40});
            icon.gameObject().AddComponent<Image>().SetSprite("Panel");
            RectTransform& name = Child(cell.gameObject(), "Name");
            name.SetSizeDelta({180, 40});
            name.SetAnchoredPosition({0, -50});
            Text& t = name.gameObject().AddComponent<Text>();
            t.SetText("Laser " + std::to_string(i));
            t.SetFontSize(30);
            t.SetAlignment(Alignment::MiddleCenter);
            RectTransform& buy = Child(cell.gameObject(), "Buy");
            buy.SetSizeDelta({160, 50});
            buy.SetAnchoredPosition({0, -100});
            buy.gameObject().AddComponent<Image>().SetColor({0.2f, 0.75f, 0.3f, 1});
            buy.gameObject().AddComponent<Button>();
            RectTransform& price = Child(buy.gameObject(), "Price");
            price.SetAnchors({0, 0}, {1, 1});
            price.SetSizeDelta({0, 0});
            Text& p = price.gameObject().AddComponent<Text>();
            // Prices run from 100 to 10000, so each cell has its own string here as well as in its
            // name.
            p.SetText(std::to_string(100 * (i + 1)));
            p.SetFontSize(28);
            p.SetBold(true);
            p.SetAlignment(Alignment::MiddleCenter);
            // The price covers the whole button; as a raycast target it would take the hit in
            // place of the button's image beneath it.
            p.SetRaycastTarget(false);
        }
        // The cells were added after the first layout pass, so they need this one before they are
        // drawn.
        ui.UpdateLayout();
        Frame();  // warm the glyph and text caches
    }
    // Records, rasterises and presents one frame. It does not call UpdateLayout, so a caller that
    // wants layout in its figure has to run it as well.
    void Frame() {
        list.Clear();
        ui.Draw(list);
        list.Render(*device, camera);
        device->Present();
    }
};

void BM_LayoutRebuild(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        // Without the mark, the second and later passes would find nothing to rebuild and measure
        // only the upkeep.
        page.content->MarkLayoutDirty();
        page.ui.UpdateLayout();
    }
    state.counters["widgets"] = page.widgets;
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_LayoutUpkeep(benchmark::State& state) {
    Page page;
    for (auto _ : state) page.ui.UpdateLayout();  // nothing dirty: the per-frame cost
}
BENCHMARK(BM_LayoutUpkeep)->Unit(benchmark::kMicrosecond);

void BM_DrawSubmit(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        // Nothing here renders the list, so without the clear the commands would pile up from one
        // iteration to the next.
        page.list.Clear();
        page.ui.Draw(page.list);
        benchmark::DoNotOptimize(page.list.CommandCount());
    }
    // The list is cleared at the start of an iteration, not at its end, so it still holds the last
    // page submitted.
    state.counters["commands"] = static_cast<double>(page.list.CommandCount());
}
BENCHMARK(BM_DrawSubmit)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
    Page page;
    for (auto _ : state) page.Frame();
    state.counters["batches"] = page.list.LastStats().batches;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_ScrollAndFrame(benchmark::State& state) {
    Page page;
    float y = 0.0f;
    for (auto _ : state) {
        // Moves 7 units per iteration up to 2002, then jumps back to 0, a cycle of 287 iterations.
        // That stays well within the 5428 high content, so there are cells in view throughout.
        y = y > 2000.0f ? 0.0f : y + 7.0f;
        page.content->SetAnchoredPosition({0, y});
        page.Frame();
    }
}
BENCHMARK(BM_ScrollAndFrame)->Unit(benchmark::kMillisecond);

void BM_TouchHitTest(benchmark::State& state) {
    Page page;
    Input input;
    int frame = 0;
    for (auto _ : state) {
        input.BeginFrame();
        // Even iterations press and odd ones release at the same point, so every release follows a
        // press. The reported time is therefore the average of the two kinds of frame, not the
        // cost of a whole tap.
        if (frame % 2 == 0) input.PointerDown(0, {270, 400});
        else input.PointerUp(0, {270, 400});
        page.ui.ProcessInput(input);
        ++frame;
    }
}
BENCHMARK(BM_TouchHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
