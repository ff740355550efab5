#pragma once
// RenderSystem: the World's renderer. Installed once per Application, it owns the frame's
// draw list and glyph cache and, in the Render stage of every frame:
//   1. clears the target to the main camera's background colour,
//   2. draws the world pass through Camera::Main(): every active, enabled Renderer (sprites,
//      lines, particles, skeletons) whose object layer the camera sees, sorted by sorting
//      layer, then order in layer, then the order the renderers were enabled,
//   3. runs the screen passes (canvases) by ascending order, each drawn on top of the last,
//   4. presents.
// On software targets the passes are recorded and painted together at the end (FramePainter),
// which draws again only the rows that changed since the last frame; only those rows are
// presented, and a frame with none is not presented at all.
//
//     auto& render = RenderSystem::Install(app, *device, textures, fonts);
//     int id = render.AddScreenPass(this, 100, [&](DrawList& list) { /* pixels, y down */ });
//     render.RemoveScreenPasses(this);
//
// The device, texture cache and font library must outlive the Application. Renderers find the
// system as a World service: RenderSystem::Find(world).
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/SortingLayers.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;
class Camera;
class FontLibrary;
class GlyphCache;
class RenderDevice;
class Renderer;
class TextureCache;
class World;
struct Sprite;

struct RenderSettings {
    std::vector<std::string> sortingLayers = SortingLayers::DefaultNames();
    Color clearColor = Color::Black();  // when no camera is active
    bool present = true;                // Present() at the end of the frame
    // Load sprites with as many pixels as the camera shows per unit (sharp on large windows).
    bool matchCameraResolution = true;
};

class RenderSystem {
public:
    using ScreenPass = std::function<void(DrawList& list)>;

    // Adds the system to the app's World services (replacing an earlier one), hooks the
    // Render stage, registers the render components and lists the renderers already enabled.
    static RenderSystem& Install(Application& app, RenderDevice& device, TextureCache& textures, FontLibrary& fonts,
                                 RenderSettings settings = {});
    // The World's system, or nullptr.
    static RenderSystem* Find(World& world);
    // Of World::TryCurrent().
    static RenderSystem* Find();

    // Use Install.
    RenderSystem(Application& app, RenderDevice& device, TextureCache& textures, FontLibrary& fonts,
                 RenderSettings settings);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderDevice& device() { return device_; }
    TextureCache& textures() { return textures_; }
    FontLibrary& fonts() { return fonts_; }
    GlyphCache& glyphs() { return *glyphs_; }
    SortingLayers& sortingLayers() { return layers_; }
    const RenderSettings& settings() const { return settings_; }

    // A screen-space pass drawn after the world, in pixels (y down, origin top-left). Passes
    // run by ascending order, then in the order added; each draws over the ones before, whatever
    // sorting layers it uses inside. Returns an id for RemoveScreenPass. Safe inside a pass.
    int AddScreenPass(const void* owner, int order, ScreenPass pass);
    void RemoveScreenPass(int id);
    // Returns how many were removed.
    int RemoveScreenPasses(const void* owner);
    std::size_t screenPassCount() const;

    // One whole frame now (the Render stage calls this).
    void RenderFrame();
    // Off: frames still run every renderer and screen pass but put no pixels on the target
    // (headless runs that need only some of their pictures). On by default.
    void SetRasterise(bool on) { rasterise_ = on; }
    bool rasterise() const { return rasterise_; }

    // A sprite by asset name, rasterised for `rasterScale` times its authored pixel size
    // (SVG only; bitmaps load at their own size). Never null (magenta when missing).
    std::shared_ptr<const Sprite> LoadSprite(std::string_view name, float rasterScale = 1.0f);
    // What LoadSprite asks the texture cache for: the name and the pixel height (0: its own).
    TextureCache::Asked SpriteAsked(std::string_view name, float rasterScale = 1.0f);
    // The raster scale a main camera showing `pixelsPerUnit` screen pixels a unit draws the
    // world at (what rasterScale() becomes under it): a loader can rasterise a scene's world
    // sprites (SpriteAsked, TextureCache::Prepare) before that camera exists.
    float RasterScaleAt(float pixelsPerUnit) const;
    // The main camera's pixels per unit / 100 (1 without a camera or when not matching).
    float rasterScale() const { return rasterScale_; }

    // Renderers listed now (enabled and active).
    std::size_t rendererCount() const { return renderers_.size() - holes_; }
    // How a software target draws (the rasteriser unless told otherwise; SDL's paths for comparisons).
    void SetSoftwarePath(SoftwarePath path) { list_.SetSoftwarePath(path); }
    // Threads that paint a software frame drawn whole (FramePainter::SetThreads; 0: the default).
    void SetPaintThreads(int threads) { painter_.SetThreads(threads); }
    // The world pass and the screen passes of the last frame, summed.
    const DrawStats& lastStats() const { return stats_; }
    // Seconds the last frame spent putting the recorded software frame's pixels on the target
    // (FramePainter::DrawSeconds); the rest of the frame is building what to draw.
    double lastPaintSeconds() const { return paintSeconds_; }
    // Seconds the last frame spent handing its picture to the target, and whether it did: a
    // software frame the painter found unchanged is not handed over again.
    double lastPresentSeconds() const { return presentSeconds_; }
    bool lastPresented() const { return presented_; }
    // Rows the painter drew in the last frame: -1 the whole frame (or no software painting), 0 none.
    int lastPaintRows() const { return paintRows_; }

private:
    friend class Renderer;
    struct Pass {
        int id;
        const void* owner;
        int order;
        ScreenPass draw;
        bool removed;
    };

    void List(Renderer& renderer);
    void Unlist(Renderer& renderer);
    void ListEnabled();
    void Compact();
    void Accumulate(const DrawStats& s);
    float RasterScaleFor(const Camera& camera) const;

    Application& app_;
    RenderDevice& device_;
    TextureCache& textures_;
    FontLibrary& fonts_;
    RenderSettings settings_;
    SortingLayers layers_;
    std::unique_ptr<GlyphCache> glyphs_;
    DrawList list_;
    FramePainter painter_;
    std::uint64_t hookOwner_ = 0;

    std::vector<Renderer*> renderers_;  // enable order; holes are nullptr; each unlists itself on disable
    std::size_t holes_ = 0;
    int drawing_ = 0;
    bool rasterise_ = true;

    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    bool passesUnsorted_ = false;
    int runningPasses_ = 0;

    float rasterScale_ = 1.0f;
    DrawStats stats_;
    double paintSeconds_ = 0.0;
    double presentSeconds_ = 0.0;
    bool presented_ = false;
    int paintRows_ = -1;
    bool shownLast_ = false;  // the last frame drawn was presented (what the target shows is on show)
};

}  // namespace engine
