#pragma once
// The retained list of what to draw this frame. Renderers (sprites, lines, UI images, texts)
// submit into it; Render sorts by (pass, sorting layer, order in layer, submission order)
// and turns everything into textured or coloured triangles. GPU targets draw them with
// SDL_RenderGeometry, batching neighbours that share texture, blend mode and clip; software
// targets draw them with the engine's own rasteriser (quads by spans, upright ones snapped
// to whole pixels), straight into the target's surface; or record them into a SoftwareFrame
// that a FramePainter paints once the whole frame is in it (SoftwareFrame.h).
//
// Two passes per frame: the world pass (world units, y up, seen through the camera) and the
// screen pass (pixels, y down, origin top-left) that draws after the whole world, for canvases.
// Geometry is built at submission, so the sprites and layouts passed in need not outlive the call.
#include "engine/render/RenderTypes.h"
#include "engine/render/SoftwareFrame.h"
#include "engine/render/SoftwareRaster.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Vertex;
struct SDL_Renderer;

namespace engine {

class Camera2D;
class GlyphCache;
class RenderDevice;
class Texture;
struct Sprite;
struct TextLayout;

enum class DrawPass : std::uint8_t { World, Screen };

struct DrawOptions {
    int layer = 0;  // sorting layer
    int order = 0;  // order in layer
    BlendMode blend = BlendMode::Alpha;
    bool flipX = false;  // sprites and images
    bool flipY = false;
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal fills from Left or Right, vertical from Bottom or Top; a radial fill starts at
// the middle of the given edge and sweeps round the centre.
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

struct FillParams {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;  // 0..1
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial only, as seen on screen
};

// How a software target is drawn: by the engine's rasteriser, or through SDL's renderer
// (the GPU path's pictures, which tests compare against) with or without rectangle copies.
enum class SoftwarePath : std::uint8_t { Raster, SdlCopies, SdlGeometry };

// One copy of an image in a many-copy command (particles, bullets).
struct ImageInstance {
    Affine2D transform;
    RGBA tint = RGBA::White();
};

struct DrawStats {
    int commands = 0;
    int batches = 0;  // draw calls: geometry batches plus rectangle copies
    int triangles = 0;
    std::int64_t pixels = 0;  // written by the rasteriser (software targets)
};

class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Drops all commands and clips; the pass goes back to World.
    void Clear();
    void SetPass(DrawPass pass) { pass_ = pass; }
    DrawPass Pass() const { return pass_; }

    // Clip rectangles in the current pass's coordinates; pushes intersect with the one below.
    void PushClip(const RectF& rect);
    void PopClip();

    // The sprite at its own size around its pivot: world units in the world pass, authored
    // pixels in the screen pass.
    void AddSprite(const Sprite& sprite, const Affine2D& transform, RGBA tint = RGBA::White(),
                   const DrawOptions& options = {});
    // The sprite stretched over a local rectangle.
    void AddImage(const Sprite& sprite, const RectF& rect, const Affine2D& transform, RGBA tint = RGBA::White(),
                  const DrawOptions& options = {});
    // Many copies of the sprite over the same local rectangle, each with its own transform and
    // tint, in one command drawn in the given order (the live particles of an emitter).
    void AddImages(const Sprite& sprite, const RectF& rect, std::span<const ImageInstance> instances,
                   const DrawOptions& options = {});
    // AddImages with the copies handed over one at a time, not gathered first: each(add) calls
    // add(transform, tint) for every copy in order (an emitter walking its particles).
    template <class Each>
    void AddImagesEach(const Sprite& sprite, const RectF& rect, const DrawOptions& options, Each&& each);
    // Nine-sliced: corners keep their size, edges and centre stretch. borderScale multiplies the
    // border size (one source pixel is 1/pixelsPerUnit units in the world, one authored pixel on screen).
    void AddSliced(const Sprite& sprite, const RectF& rect, const Affine2D& transform, RGBA tint = RGBA::White(),
                   const DrawOptions& options = {}, float borderScale = 1.0f);
    // Partly filled image (progress bars, cooldown dials).
    void AddFilled(const Sprite& sprite, const RectF& rect, const FillParams& fill, const Affine2D& transform,
                   RGBA tint = RGBA::White(), const DrawOptions& options = {});
    // A solid line of the given width (local units of the pass).
    void AddLine(Vec2F from, Vec2F to, float width, RGBA colour, const DrawOptions& options = {});
    // A sprite stretched along a segment (lasers, beams): u runs from -> to, v across.
    void AddBeam(const Sprite& sprite, Vec2F from, Vec2F to, float width, RGBA tint = RGBA::White(),
                 const DrawOptions& options = {});
    void AddRect(const RectF& rect, const Affine2D& transform, RGBA colour, const DrawOptions& options = {});
    // segments <= 0 picks a count from the radius.
    void AddCircle(Vec2F centre, float radius, RGBA colour, const DrawOptions& options = {}, int segments = 0);
    // A convex polygon (either winding).
    void AddPolygon(std::span<const Vec2F> points, const Affine2D& transform, RGBA colour,
                    const DrawOptions& options = {});
    // Laid-out text. Text pixels map to screen pixels in the screen pass and to 1/100 unit
    // (y flipped, so the text reads upright) in the world pass, then go through the transform.
    void AddText(const TextLayout& layout, GlyphCache& glyphs, const Affine2D& transform,
                 RGBA tint = RGBA::White(), const DrawOptions& options = {});

    // Render starts by clearing the target to the device's clear colour (the rasteriser leaves
    // that out when the first thing drawn is an opaque image over the whole target). Clear
    // turns it off again.
    void ClearTargetFirst() { clearFirst_ = true; }

    // Software targets use the rasteriser unless told otherwise.
    void SetSoftwarePath(SoftwarePath path) { softwarePath_ = path; }
    SoftwarePath GetSoftwarePath() const { return softwarePath_; }

    // Sorts and draws every command; the list is kept (Clear it for the next frame).
    void Render(RenderDevice& device, const Camera2D& camera);
    // Sorts every command and adds what the rasteriser would draw to the frame, drawing nothing
    // (a FramePainter paints the frame once every pass is in it). False, with nothing added,
    // when the device has no surface the rasteriser can write; use Render there.
    bool Record(RenderDevice& device, const Camera2D& camera, SoftwareFrame& frame);

    size_t CommandCount() const;
    // Submission indices in the order Render draws them.
    std::vector<size_t> DrawOrder() const;
    const DrawStats& LastStats() const { return stats_; }

private:
    struct Command;
    struct Vertex;
    // A copy of a many-copy command, as the software frame keeps it.
    using Instance = RasterCopy;
    class Builder;
    static bool Textured(const Sprite& sprite);
    // Makes the copies from instances_[first] on one command (none: no command).
    void CloseCopies(const Sprite& sprite, const RectF& rect, const DrawOptions& options, std::size_t first);
    Builder Begin(const std::shared_ptr<Texture>& texture, const DrawOptions& options);
    bool YUp() const { return pass_ == DrawPass::World; }
    // The calls of every command, in order, for a width x height target.
    void RecordCommands(const Affine2D& world, int width, int height, RGBA clearColour, SoftwareFrame& frame);
    // Gives the copies of the many-copy commands their corners and triangles (the geometry path).
    void BuildInstances();
    // True when the first command of the order replaces every pixel of a width x height target.
    bool CoversTarget(std::span<const std::uint32_t> order, const Affine2D& world, int width, int height) const;
    // Sorts the commands into order_ (the order DrawOrder gives).
    void SortCommands() const;

    DrawPass pass_ = DrawPass::World;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Instance> instances_;  // the copies of many-copy commands, corners made when drawn
    std::vector<RectF> clips_;      // every clip ever pushed this frame (commands refer by index)
    std::vector<int> clipStack_;    // indices into clips_
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    // Sorting's memory, kept from frame to frame: the commands in drawing order, and while
    // sorting each command's place among the keys seen.
    mutable std::vector<std::uint32_t> order_;
    mutable std::vector<std::uint8_t> ranks_;
    DrawStats stats_;
    SoftwarePath softwarePath_ = SoftwarePath::Raster;
    bool clearFirst_ = false;
    SoftwareRaster raster_;
    SoftwareFrame frame_;  // Render's calls on software targets
    // Shapes draw with a white texel: the software renderer ignores additive blending on
    // untextured triangles.
    std::shared_ptr<Texture> white_;
    std::weak_ptr<SDL_Renderer> whiteOwner_;
};

template <class Each>
void DrawList::AddImagesEach(const Sprite& sprite, const RectF& rect, const DrawOptions& options, Each&& each) {
    if (!Textured(sprite)) {  // drawn as shapes, from the copies gathered
        std::vector<ImageInstance> gathered;
        each([&](const Affine2D& transform, RGBA tint) { gathered.push_back({transform, tint}); });
        AddImages(sprite, rect, gathered, options);
        return;
    }
    const std::size_t first = instances_.size();
    each([&](const Affine2D& transform, RGBA tint) {
        instances_.push_back(
            {transform, {RGBA::ToByte(tint.r), RGBA::ToByte(tint.g), RGBA::ToByte(tint.b), RGBA::ToByte(tint.a)}});
    });
    CloseCopies(sprite, rect, options, first);
}

}  // namespace engine
