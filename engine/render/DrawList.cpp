/*
 * Collects a frame's drawing as commands over shared vertex, index, instance and clip arrays, then
 * sorts and draws them. Commands point into those arrays by index, so the arrays only grow until
 * Clear empties them together. Render either records the sorted commands into a SoftwareFrame that
 * FramePainter paints on the CPU, or merges neighbours of equal state into SDL_RenderGeometry
 * batches; the second way also serves when the first fails. Record does just the recording half,
 * into a frame the caller owns.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

// Positions stay in the coordinates of the command's pass, world units or screen pixels. The
// camera is applied only while drawing, so a list can be filled before the camera is settled.
struct DrawList::Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// The state of one draw call and its ranges in the shared arrays. Its indices count from its own
// firstVertex, not from the start of vertices_, so a command can be moved into a batch by adding
// one base to each index.
struct DrawList::Command {
    std::shared_ptr<Texture> texture;
    int layer = 0, order = 0;
    DrawPass pass = DrawPass::World;
    BlendMode blend = BlendMode::Alpha;
    // Index into clips_, or -1 when unclipped.
    int clip = -1;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    // A single textured rectangle (sprites, images): the software renderer copies these
    // as turned rectangles, several times faster than rasterising two triangles.
    bool copyable = false;
    bool flipX = false, flipY = false;
    // Many copies of one image, each one quad with its own tint (particles): kept as the
    // copies' transforms over one local rectangle until drawn.
    bool instanced = false;
    // Keeps a second Render of the same list from appending the corners again.
    bool built = false;  // the copies' corners and triangles are in the vertices and indices
    std::uint32_t firstInstance = 0, instanceCount = 0;
    RectF rect;  // the local rectangle of the copies
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Kept beside the texture coordinates because SDL_RenderCopyExF takes its source area in
    // pixels.
    RectF source;  // texture pixels
};

namespace {

// Texture coordinates of a sprite area: u0, v0 at the image's top-left.
struct Uv {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Maps a fraction of the image as seen to a texture coordinate. After a flip u0 is larger than
    // u1 and the same formula runs backwards.
    float U(float f) const { return u0 + (u1 - u0) * f; }
    float V(float f) const { return v0 + (v1 - v0) * f; }
};

Uv SpriteUv(const Sprite& sprite, bool flipX = false, bool flipY = false) {
    Uv uv;
    // Without a texture or with an empty one the coordinates stay zero, which avoids dividing by
    // zero. Otherwise a source at x 64, 32 wide, in a texture 256 wide gives u0 = 0.25 and u1 =
    // 0.375.
    if (sprite.texture && sprite.texture->Width() > 0 && sprite.texture->Height() > 0) {
        const float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
        uv = {sprite.source.x / tw, sprite.source.y / th, sprite.source.Right() / tw, sprite.source.Bottom() / th};
    }
    // Swapping the ends mirrors the image while the corners of the rectangle stay where they are.
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    return uv;
}

// A clip rectangle of the pass in whole screen pixels.
SDL_Rect ScreenClip(const RectF& r, DrawPass pass, const Affine2D& world) {
    float x0 = r.x, y0 = r.y, x1 = r.Right(), y1 = r.Bottom();
    if (pass == DrawPass::World) {
        // The camera turns y over, so the mapped corners have to be sorted again. Two opposite
        // corners are enough because the camera matrix only scales and moves; with a rotation all
        // four would be needed.
        const Vec2F a = world.Apply({x0, y0}), b = world.Apply({x1, y1});
        x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    }
    // The edges are rounded and the size is their difference, so clips that share an edge meet
    // without gap or overlap. An x range of 10.4 to 20.6 becomes x 10 and width 11. A rectangle
    // turned inside out ends with size 0.
    const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return SDL_Rect{ix0, iy0, std::max(0, static_cast<int>(std::lround(x1)) - ix0),
                    std::max(0, static_cast<int>(std::lround(y1)) - iy0)};
}

// True when the six indices are the two triangles Builder::Quad makes of four corners.
bool IsQuad(const std::uint32_t* idx, std::uint32_t remaining) {
    // Quad writes tl tr br, tl br bl, so index 3 repeats index 0 and index 4 repeats index 2. Two
    // neighbouring triangles of a fan, such as 0 1 2, 0 2 3 from AddPolygon, have the same form
    // and pass too, so a match means four corners but not a rectangle.
    return remaining >= 6 && idx[3] == idx[0] && idx[4] == idx[2];
}

}  // namespace

// Appends the geometry of one command.
class DrawList::Builder {
public:
    // Holds a reference into commands_, so a builder must not be used after the next Begin, which
    // may move the commands.
    Builder(DrawList& list, Command& cmd) : list_(list), cmd_(cmd) {}

    std::uint32_t Vertex(Vec2F p, float u, float v, RGBA c) {
        return Vertex(p, u, v, RasterTint{RGBA::ToByte(c.r), RGBA::ToByte(c.g), RGBA::ToByte(c.b), RGBA::ToByte(c.a)});
    }
    std::uint32_t Vertex(Vec2F p, float u, float v, RasterTint c) {
        list_.vertices_.push_back({p.x, p.y, u, v, c.r, c.g, c.b, c.a});
        // Returns the index within the command. Ranges are contiguous, so one command has to be
        // finished before another starts appending.
        return cmd_.vertexCount++;
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        std::vector<std::uint32_t>& out = list_.indices_;
        out.push_back(a), out.push_back(b), out.push_back(c);
        cmd_.indexCount += 3;
    }
    // Splits along the diagonal from tl to br. IsQuad recognises this index order and
    // RecordCommands takes the fourth corner from the sixth index, so the three must change
    // together.
    void Quad(std::uint32_t tl, std::uint32_t tr, std::uint32_t br, std::uint32_t bl) {
        Triangle(tl, tr, br);
        Triangle(tl, br, bl);
    }
    // A local rectangle through m; the image's top edge is at the top as seen in the pass.
    void Rect(const Affine2D& m, const RectF& r, const Uv& uv, RGBA c, bool yUp) {
        Rect(m, r, uv, RasterTint{RGBA::ToByte(c.r), RGBA::ToByte(c.g), RGBA::ToByte(c.b), RGBA::ToByte(c.a)}, yUp);
    }
    void Rect(const Affine2D& m, const RectF& r, const Uv& uv, RasterTint c, bool yUp) {
        const float top = yUp ? r.Bottom() : r.y, bottom = yUp ? r.y : r.Bottom();
        // The corners go in as top-left, top-right, bottom-right, bottom-left. The copy path in
        // Render and CoversTarget read them back by position.
        const auto tl = Vertex(m.Apply({r.x, top}), uv.u0, uv.v0, c);
        const auto tr = Vertex(m.Apply({r.Right(), top}), uv.u1, uv.v0, c);
        const auto br = Vertex(m.Apply({r.Right(), bottom}), uv.u1, uv.v1, c);
        const auto bl = Vertex(m.Apply({r.x, bottom}), uv.u0, uv.v1, c);
        Quad(tl, tr, br, bl);
    }

private:
    DrawList& list_;
    Command& cmd_;
};

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

size_t DrawList::CommandCount() const { return commands_.size(); }

// Empties the frame's content and returns to the world pass. white_, softwarePath_ and stats_ are
// left alone, so the white texture serves later frames and the last counts stay readable.
void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    instances_.clear();
    clips_.clear();
    clipStack_.clear();
    pass_ = DrawPass::World;
    clearFirst_ = false;
}

void DrawList::PushClip(const RectF& rect) {
    RectF clip = rect;
    // Clips of the other pass do not combine; the stack is per submission state.
    if (!clipStack_.empty()) clip = RectF::Intersect(clips_[static_cast<size_t>(clipStack_.back())], rect);
    // The clip stays in clips_ after PopClip, because commands recorded under it still point at
    // it; the stack holds only indices. Each new clip is cut by the one on top of the stack, so
    // nested clips can only shrink.
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

void DrawList::PopClip() {
    // A PopClip without a matching push does nothing.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

// Opens a command with the state of this moment: the current pass, the innermost clip and the
// options. Its ranges start at the present ends of the arrays and grow as the returned builder
// appends, so later changes to pass or clip do not reach it.
DrawList::Builder DrawList::Begin(const std::shared_ptr<Texture>& texture, const DrawOptions& options) {
    Command& cmd = commands_.emplace_back();
    cmd.texture = texture;
    cmd.layer = options.layer;
    cmd.order = options.order;
    cmd.pass = pass_;
    cmd.blend = options.blend;
    cmd.clip = clipStack_.empty() ? -1 : clipStack_.back();
    cmd.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    cmd.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return Builder(*this, cmd);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine2D& transform, RGBA tint, const DrawOptions& options) {
    const Vec2F size = YUp() ? sprite.WorldSize() : sprite.AuthoredSize();
    const float x = -sprite.pivot.x * size.x;
    // Puts the pivot at the origin of the transform. pivot.y counts from the bottom, so a y-down
    // pass measures from the other side: with pivot.y 0.25 and a height of 100, y is -75, leaving
    // 75 above the pivot and 25 below.
    const float y = YUp() ? -sprite.pivot.y * size.y : -(1.0f - sprite.pivot.y) * size.y;
    AddImage(sprite, {x, y, size.x, size.y}, transform, tint, options);
}

void DrawList::AddImage(const Sprite& sprite, const RectF& rect, const Affine2D& transform, RGBA tint,
                        const DrawOptions& options) {
    Begin(sprite.texture, options).Rect(transform, rect, SpriteUv(sprite, options.flipX, options.flipY), tint, YUp());
    // This is the command Begin has just added. Only a textured image is marked copyable, since
    // the copy path needs a texture and a source area.
    Command& cmd = commands_.back();
    cmd.copyable = sprite.texture != nullptr;
    // The flips are kept twice: in the swapped texture coordinates for the triangles, and as flags
    // for SDL_RenderCopyExF, which works from the unflipped source area.
    cmd.flipX = options.flipX;
    cmd.flipY = options.flipY;
    cmd.source = sprite.source;
}

void DrawList::AddImages(const Sprite& sprite, const RectF& rect, std::span<const ImageInstance> instances,
                         const DrawOptions& options) {
    if (instances.empty()) return;
    // Untextured copies become ordinary quads of one command at once; the deferred form below is
    // used here only with a texture.
    if (!sprite.texture) {
        const Uv uv = SpriteUv(sprite, options.flipX, options.flipY);
        Builder builder = Begin(sprite.texture, options);
        for (const ImageInstance& instance : instances) builder.Rect(instance.transform, rect, uv, instance.tint, YUp());
        return;
    }
    // An offset rather than a pointer marks the start, because growing the array may move it. For
    // the same reason the write pointer is taken after the resize.
    const std::size_t first = instances_.size();
    instances_.resize(first + instances.size());
    Instance* out = instances_.data() + first;
    for (const ImageInstance& instance : instances) {
        const RGBA& c = instance.tint;
        *out++ = {instance.transform, {RGBA::ToByte(c.r), RGBA::ToByte(c.g), RGBA::ToByte(c.b), RGBA::ToByte(c.a)}};
    }
    CloseCopies(sprite, rect, options, first);
}

bool DrawList::Textured(const Sprite& sprite) { return sprite.texture != nullptr; }

// Turns the instances appended from index first to the end of instances_ into one command. When
// none were appended no command is made.
void DrawList::CloseCopies(const Sprite& sprite, const RectF& rect, const DrawOptions& options, std::size_t first) {
    if (instances_.size() == first) return;
    // The corners wait until drawn: recording makes them straight into the frame's copies.
    const Uv uv = SpriteUv(sprite, options.flipX, options.flipY);
    Begin(sprite.texture, options);
    Command& cmd = commands_.back();
    cmd.instanced = true;
    cmd.firstInstance = static_cast<std::uint32_t>(first);
    cmd.instanceCount = static_cast<std::uint32_t>(instances_.size() - first);
    // Set although no index exists yet: the drawing loops skip commands with no indices, and
    // RecordCommands counts triangles from it. Three copies give 18 indices, so 6 triangles.
    // BuildInstances sets it back to zero and counts again.
    cmd.indexCount = 6 * cmd.instanceCount;
    cmd.rect = rect;
    cmd.u0 = uv.u0, cmd.v0 = uv.v0, cmd.u1 = uv.u1, cmd.v1 = uv.v1;
}

// Expands the deferred copies into real quads for the SDL path. Recording for the CPU reads the
// instances directly and does not need this step.
void DrawList::BuildInstances() {
    for (Command& cmd : commands_) {
        if (!cmd.instanced || cmd.built) continue;
        cmd.built = true;
        // The new corners go to the present end of the arrays, since other commands may have
        // appended theirs after this one was recorded.
        cmd.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        cmd.firstIndex = static_cast<std::uint32_t>(indices_.size());
        cmd.vertexCount = cmd.indexCount = 0;
        Builder builder(*this, cmd);
        const Uv uv{cmd.u0, cmd.v0, cmd.u1, cmd.v1};
        // The command's own pass decides where the top is; the list's current pass may have
        // changed since.
        const bool yUp = cmd.pass == DrawPass::World;
        for (std::uint32_t k = 0; k < cmd.instanceCount; ++k) {
            const Instance& instance = instances_[cmd.firstInstance + k];
            builder.Rect(instance.transform, cmd.rect, uv, instance.tint, yUp);
        }
    }
}

// Draws a sprite in nine parts: the corners keep their size, the edges stretch one way and the
// middle both ways. The parts share a grid of 4 x 4 vertices. A sprite without borders or texture
// is drawn as a plain image.
void DrawList::AddSliced(const Sprite& sprite, const RectF& rect, const Affine2D& transform, RGBA tint,
                         const DrawOptions& options, float borderScale) {
    const SpriteBorder& b = sprite.border;
    if (b == SpriteBorder{} || !sprite.texture) {
        AddImage(sprite, rect, transform, tint, options);
        return;
    }
    // Turns border pixels into the units of the pass. For a sprite whose pixelsPerUnit equals
    // kPixelsPerUnit, a 20 pixel border stays 20 pixels on the screen at borderScale 1; in the
    // world it is 20 / pixelsPerUnit units.
    const float unit = (YUp() ? 1.0f : kPixelsPerUnit) / sprite.pixelsPerUnit * borderScale;
    float left = b.left * unit, right = b.right * unit, top = b.top * unit, bottom = b.bottom * unit;
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.w && left + right > 0.0f) {
        // With left 30 and right 10 in a width of 20, k is 0.5, the borders become 15 and 5, and
        // the middle column is empty.
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.h && top + bottom > 0.0f) {
        const float k = rect.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const Uv uv = SpriteUv(sprite);
    const float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
    const float xs[4] = {rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    // The texture side keeps the full border even when the drawn border was scaled or shrunk, so
    // the corner art is squeezed rather than cut off.
    const float us[4] = {uv.u0, uv.u0 + b.left / tw, uv.u1 - b.right / tw, uv.u1};
    // Rows from the visual top down.
    float ys[4];
    if (YUp()) {
        ys[0] = rect.Bottom(), ys[1] = rect.Bottom() - top, ys[2] = rect.y + bottom, ys[3] = rect.y;
    } else {
        ys[0] = rect.y, ys[1] = rect.y + top, ys[2] = rect.Bottom() - bottom, ys[3] = rect.Bottom();
    }
    const float vs[4] = {uv.v0, uv.v0 + b.top / th, uv.v1 - b.bottom / th, uv.v1};
    Builder builder = Begin(sprite.texture, options);
    std::uint32_t grid[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) grid[j][i] = builder.Vertex(transform.Apply({xs[i], ys[j]}), us[i], vs[j], tint);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out columns and rows without extent, such as those of a zero border. The
            // height needs fabs because ys falls from top to bottom in a y-up pass.
            if (xs[i + 1] - xs[i] <= 0.0f || std::fabs(ys[j + 1] - ys[j]) <= 0.0f) continue;
            builder.Quad(grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]);
        }
}

void DrawList::AddFilled(const Sprite& sprite, const RectF& rect, const FillParams& fill, const Affine2D& transform,
                         RGBA tint, const DrawOptions& options) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const Uv uv = SpriteUv(sprite, options.flipX, options.flipY);
    const bool yUp = YUp();
    // Works in fractions of the image as seen: fx from the left, fy from the top.
    auto local = [&](float fx, float fy) {
        return Vec2F{rect.x + fx * rect.w, yUp ? rect.Bottom() - fy * rect.h : rect.y + fy * rect.h};
    };
    Builder builder = Begin(sprite.texture, options);
    auto vertex = [&](float fx, float fy) {
        // Position and texture coordinate come from the same fractions, so a partial fill cuts the
        // image off instead of squeezing it.
        return builder.Vertex(transform.Apply(local(fx, fy)), uv.U(fx), uv.V(fy), tint);
    };
    auto area = [&](float fx0, float fy0, float fx1, float fy1) {
        builder.Quad(vertex(fx0, fy0), vertex(fx1, fy0), vertex(fx1, fy1), vertex(fx0, fy1));
    };
    if (fill.method == FillMethod::Horizontal) {
        // Filling from the right keeps the right-hand part: an amount of 0.25 covers fx from 0.75
        // to 1.
        if (fill.origin == FillOrigin::Right) area(1.0f - amount, 0.0f, 1.0f, 1.0f);
        else area(0.0f, 0.0f, amount, 1.0f);
        return;
    }
    if (fill.method == FillMethod::Vertical) {
        if (fill.origin == FillOrigin::Top) area(0.0f, 0.0f, 1.0f, amount);
        else area(0.0f, 1.0f - amount, 1.0f, 1.0f);
        return;
    }
    // A full turn covers the whole rectangle, so one quad does and no fan is needed.
    if (amount >= 1.0f) {
        area(0.0f, 0.0f, 1.0f, 1.0f);
        return;
    }
    // Radial: a fan from the centre to the edge, split at the corners so each triangle follows a straight edge.
    // Angles are as seen on screen (y down), so growing angles turn clockwise.
    constexpr float kPi = std::numbers::pi_v<float>;
    // An origin that is none of these three starts at the top, which is -90 degrees with y
    // pointing down.
    const float start = fill.origin == FillOrigin::Right    ? 0.0f
                        : fill.origin == FillOrigin::Bottom ? kPi * 0.5f
                        : fill.origin == FillOrigin::Left   ? kPi
                                                            : -kPi * 0.5f;
    const float dir = fill.clockwise ? 1.0f : -1.0f;
    const float sweep = amount * 2.0f * kPi;
    auto edge = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        // Stretches the direction until it meets the edge of the unit square. At 30 degrees the
        // cosine is 0.866 and the sine 0.5, so k is 0.577 and the point is (1, 0.789). The larger
        // of the two is at least 0.707, so the division is never by zero.
        const float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
        return vertex(0.5f + c * k, 0.5f + s * k);
    };
    std::vector<float> angles{0.0f};
    // Corners sit at 45 degrees plus quarter turns; find the offsets from the start to each.
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = kPi * 0.25f + static_cast<float>(corner) * kPi * 0.5f;
        // fmod keeps the sign of its first operand, so a negative offset gets one turn added.
        // Clockwise from the top, the corner at 45 degrees lies 135 degrees on, and the one at 315
        // degrees lies 405, which wraps to 45.
        float offset = std::fmod((cornerAngle - start) * dir, 2.0f * kPi);
        if (offset < 0.0f) offset += 2.0f * kPi;
        // Corners at the start or beyond the sweep add nothing. Clockwise from the top with amount
        // 0.25 the sweep is 90 degrees and only the corner at 45 is kept, which makes two
        // triangles.
        if (offset > 1e-5f && offset < sweep) angles.push_back(offset);
    }
    std::sort(angles.begin(), angles.end());
    angles.push_back(sweep);
    const std::uint32_t centre = vertex(0.5f, 0.5f);
    std::uint32_t previous = edge(start);
    // Starts at 1 because edge(start) already stands for the offset 0 in front. Neighbouring
    // triangles share the vertex on the edge between them.
    for (size_t k = 1; k < angles.size(); ++k) {
        const std::uint32_t next = edge(start + dir * angles[k]);
        builder.Triangle(centre, previous, next);
        previous = next;
    }
}

void DrawList::AddLine(Vec2F from, Vec2F to, float width, RGBA colour, const DrawOptions& options) {
    const Vec2F d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0.0f || width <= 0.0f) return;
    // Half the width at right angles to the line, so the line is centred on its two points and
    // ends flush with them. The check above keeps len from being zero here.
    const Vec2F n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
    Builder builder = Begin(nullptr, options);
    builder.Quad(builder.Vertex(from + n, 0, 0, colour), builder.Vertex(to + n, 0, 0, colour),
                 builder.Vertex(to - n, 0, 0, colour), builder.Vertex(from - n, 0, 0, colour));
}

void DrawList::AddBeam(const Sprite& sprite, Vec2F from, Vec2F to, float width, RGBA tint,
                       const DrawOptions& options) {
    const Vec2F d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0.0f || width <= 0.0f) return;
    // n points to the visual left of the direction in a y-up pass, so v0 (the image's top) is there.
    Vec2F n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
    // In a y-down pass the same formula points to the other side as seen, and without this turn
    // the image would appear upside down.
    if (!YUp()) n = n * -1.0f;
    const Uv uv = SpriteUv(sprite, options.flipX, options.flipY);
    Builder builder = Begin(sprite.texture, options);
    builder.Quad(builder.Vertex(from + n, uv.u0, uv.v0, tint), builder.Vertex(to + n, uv.u1, uv.v0, tint),
                 builder.Vertex(to - n, uv.u1, uv.v1, tint), builder.Vertex(from - n, uv.u0, uv.v1, tint));
}

void DrawList::AddRect(const RectF& rect, const Affine2D& transform, RGBA colour, const DrawOptions& options) {
    // The texture coordinates stay zero; Render works out its own for shapes from their corners on
    // the screen.
    Begin(nullptr, options).Rect(transform, rect, Uv{}, colour, YUp());
}

void DrawList::AddCircle(Vec2F centre, float radius, RGBA colour, const DrawOptions& options, int segments) {
    if (radius <= 0.0f) return;
    if (segments <= 0) {
        const float pixels = radius * (YUp() ? kPixelsPerUnit : 1.0f);
        // The count grows with the square root of the radius in pixels: 100 gives 40 segments, 4
        // gives 8 raised to the minimum of 12, and from 576 on it stays at 96.
        segments = std::clamp(static_cast<int>(std::sqrt(pixels) * 4.0f), 12, 96);
    }
    Builder builder = Begin(nullptr, options);
    const std::uint32_t mid = builder.Vertex(centre, 0, 0, colour);
    const std::uint32_t first = builder.Vertex(centre + Vec2F{radius, 0.0f}, 0, 0, colour);
    std::uint32_t previous = first;
    for (int i = 1; i <= segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        // The last segment ends on the first vertex itself, so rounding in the sine and cosine
        // cannot leave a gap.
        const std::uint32_t next =
            i == segments ? first
                          : builder.Vertex(centre + Vec2F{radius * std::cos(a), radius * std::sin(a)}, 0, 0, colour);
        builder.Triangle(mid, previous, next);
        previous = next;
    }
}

void DrawList::AddPolygon(std::span<const Vec2F> points, const Affine2D& transform, RGBA colour,
                          const DrawOptions& options) {
    if (points.size() < 3) return;
    Builder builder = Begin(nullptr, options);
    for (const Vec2F& p : points) builder.Vertex(transform.Apply(p), 0, 0, colour);
    // A fan from the first point, so five points give three triangles. It fills the outline
    // properly only when every part can be seen from that point, as in a convex polygon.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) builder.Triangle(0, i, i + 1);
}

void DrawList::AddText(const TextLayout& layout, GlyphCache& glyphs, const Affine2D& transform, RGBA tint,
                       const DrawOptions& options) {
    // The layout is in pixels with y down. In a y-up pass it is scaled to world units and turned
    // over here, which is why Rect below is told yUp = false in both passes.
    const Affine2D m = YUp() ? transform * Affine2D::Scale(1.0f / kPixelsPerUnit, -1.0f / kPixelsPerUnit) : transform;
    const Texture* current = nullptr;
    std::optional<Builder> builder;
    for (const GlyphQuad& q : layout.quads) {
        const std::shared_ptr<Texture>* held = nullptr;
        Uv uv;
        if (q.sprite) {
            held = &q.sprite->texture;
            uv = SpriteUv(*q.sprite);
        } else {
            const GlyphImage& image = glyphs.Get(q.glyph);
            // A glyph without a page is skipped and does not end the current run.
            if (!image.page) continue;
            held = &image.page;
            const Texture* texture = image.page.get();
            const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
            uv = {image.source.x / tw, image.source.y / th, image.source.Right() / tw, image.source.Bottom() / th};
        }
        const std::shared_ptr<Texture>& texture = *held;
        // A new command starts only when the texture changes. Glyphs from one page, a sprite from
        // another texture and more glyphs from that page make three commands. Replacing the
        // builder also drops its reference to the previous command, which Begin may have moved.
        if (!builder || texture.get() != current) {
            builder.emplace(Begin(texture, options));
            current = texture.get();
        }
        builder->Rect(m, q.rect, uv, q.colour * tint, false);
    }
}

namespace {

// A command's place in the drawing order before its submission index: the pass, then the layer
// and the order in one number (each shifted out of its sign so that unsigned order is theirs).
struct SortKey {
    std::uint64_t rank = 0;
    DrawPass pass = DrawPass::World;
    bool operator==(const SortKey&) const = default;
    bool operator<(const SortKey& o) const { return pass != o.pass ? pass < o.pass : rank < o.rank; }
};

SortKey KeyOf(DrawPass pass, int layer, int order) {
    // Flipping the top bit turns -1 into 0x7FFFFFFF and 0 into 0x80000000, so negative layers and
    // orders come first in an unsigned comparison.
    auto unsign = [](int v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; };
    return {(std::uint64_t{unsign(layer)} << 32) | unsign(order), pass};
}

// Frames use a handful of layers and orders: with no more keys than this the commands are
// dealt into one bucket per key (keeping submission order in each), else sorted.
constexpr std::size_t kMostBucketKeys = 64;

}  // namespace

// Fills order_ with the command indices in drawing order, equal keys staying in submission order.
// The first loop gives each command the number of its key in ranks_; the commands are then dealt
// into buckets, or sorted if there are too many keys.
void DrawList::SortCommands() const {
    const std::size_t n = commands_.size();
    order_.resize(n);
    ranks_.resize(n);
    SortKey keys[kMostBucketKeys];
    std::size_t keyCount = 0, last = 0;
    bool dealt = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Command& c = commands_[i];
        const SortKey key = KeyOf(c.pass, c.layer, c.order);
        // The previous command's key is tried first, so a run with the same key costs one
        // comparison each; only a change searches the list.
        if (keyCount == 0 || !(keys[last] == key)) {
            last = 0;
            while (last < keyCount && !(keys[last] == key)) ++last;
            if (last == keyCount) {
                // A 65th different key ends the dealing. The ranks written so far are not used
                // then, since the sort below makes its keys afresh.
                if (keyCount == kMostBucketKeys) {
                    dealt = false;
                    break;
                }
                keys[keyCount++] = key;
            }
        }
        // last is at most 63 here, so it fits in a byte.
        ranks_[i] = static_cast<std::uint8_t>(last);
    }
    if (dealt) {
        // Where each key's bucket starts: the keys in order, each after the ones below it.
        std::uint8_t byKey[kMostBucketKeys];
        for (std::size_t k = 0; k < keyCount; ++k) byKey[k] = static_cast<std::uint8_t>(k);
        std::sort(byKey, byKey + keyCount, [&](std::uint8_t a, std::uint8_t b) { return keys[a] < keys[b]; });
        std::uint32_t sizes[kMostBucketKeys] = {};
        for (std::size_t i = 0; i < n; ++i) ++sizes[ranks_[i]];
        std::uint32_t next[kMostBucketKeys];
        std::uint32_t at = 0;
        // Goes through the keys in sorted order and adds up the sizes. If B was met first with 2
        // commands and A, which sorts before it, has 3, A starts at 0 and B at 3.
        for (std::size_t k = 0; k < keyCount; ++k) next[byKey[k]] = at, at += sizes[byKey[k]];
        // Each command takes the next free place in its bucket. Going through i upwards is what
        // keeps submission order within a key.
        for (std::size_t i = 0; i < n; ++i) order_[next[ranks_[i]]++] = static_cast<std::uint32_t>(i);
        return;
    }
    struct Keyed {
        SortKey key;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Command& c = commands_[i];
        keyed[i] = {KeyOf(c.pass, c.layer, c.order), static_cast<std::uint32_t>(i)};
    }
    // std::sort does not keep equal elements in order, so the index settles ties and both ways
    // give the same result.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (!(a.key == b.key)) return a.key < b.key;
        return a.index < b.index;
    });
    for (std::size_t i = 0; i < n; ++i) order_[i] = keyed[i].index;
}

std::vector<size_t> DrawList::DrawOrder() const {
    SortCommands();
    return std::vector<size_t>(order_.begin(), order_.end());
}

namespace {

// Works on a copy, so the matrix fits the device's real output while the caller's camera keeps its
// own viewport.
Affine2D WorldToScreen(const RenderDevice& device, const Camera2D& camera) {
    Camera2D view = camera;
    view.SetViewportSize(device.OutputSize());
    return view.WorldToScreenMatrix();
}

}  // namespace

// Records into the caller's frame without painting or clearing it. Returns false, with the frame
// untouched, when the device has no surface to draw on.
bool DrawList::Record(RenderDevice& device, const Camera2D& camera, SoftwareFrame& frame) {
    stats_ = {};
    stats_.commands = static_cast<int>(commands_.size());
    const SDL_Surface* surface = device.Handle() ? FramePainter::TargetOf(device) : nullptr;
    if (!surface) return false;
    RecordCommands(WorldToScreen(device, camera), surface->w, surface->h, device.ClearColor(), frame);
    return true;
}

void DrawList::Render(RenderDevice& device, const Camera2D& camera) {
    stats_ = {};
    stats_.commands = static_cast<int>(commands_.size());
    SDL_Renderer* renderer = device.Handle();
    // An empty list may still have been asked to clear, and the return below would skip that.
    if (renderer && clearFirst_ && commands_.empty()) device.Clear();
    if (!renderer || commands_.empty()) return;
    const Affine2D world = WorldToScreen(device, camera);
    if (softwarePath_ == SoftwarePath::Raster) {
        if (const SDL_Surface* surface = FramePainter::TargetOf(device)) {
            frame_.Clear();
            RecordCommands(world, surface->w, surface->h, device.ClearColor(), frame_);
            const bool painted = FramePainter::PaintWhole(device, frame_, raster_);
            frame_.Clear();  // the calls hold their textures
            if (painted) {
                stats_.pixels = static_cast<std::int64_t>(raster_.PixelsDrawn());
                return;
            }
            // Painting failed and the SDL path takes over. The batches and triangles counted while
            // recording are dropped, or they would be counted twice.
            stats_ = {};
            stats_.commands = static_cast<int>(commands_.size());
        }
    }
    // The loops below read vertices_ and indices_ directly, so the deferred copies need their
    // corners first.
    BuildInstances();
    device.MarkChanged();
    if (clearFirst_) device.Clear();
    // The white texture belongs to one renderer and is made again for another. The expiry check
    // matters as well as the address, because a new renderer may get the address of one that is
    // gone.
    if (!white_ || whiteOwner_.expired() || whiteOwner_.lock().get() != renderer) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> texel(
            SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
        if (texel) SDL_FillRect(texel.get(), nullptr, 0xFFFFFFFFu);
        // White multiplied by the vertex colour is that colour, so shapes can be drawn like
        // textured images. If the texture cannot be made, they are drawn with none.
        white_ = texel ? Texture::FromSurface(device, texel.get()) : nullptr;
        whiteOwner_ = device.Lifetime();
    }

    auto clipRect = [&](int clip, DrawPass pass) { return ScreenClip(clips_[static_cast<size_t>(clip)], pass, world); };

    bool started = false;
    const Texture* batchTexture = nullptr;
    std::shared_ptr<Texture> batchTextureRef;
    BlendMode batchBlend = BlendMode::Alpha;
    int batchClip = -1;
    DrawPass batchPass = DrawPass::World;
    // Draws what has been collected and empties it. It reads the batch variables as they stand, so
    // it has to run before any of them changes.
    auto flush = [&]() {
        if (batchIndices_.empty()) return;
        if (batchClip >= 0) {
            const SDL_Rect r = clipRect(batchClip, batchPass);
            // Nothing can show through an empty clip, so the batch is dropped without a draw call
            // or a count.
            if (r.w <= 0 || r.h <= 0) {
                batchVertices_.clear();
                batchIndices_.clear();
                return;
            }
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        const SDL_BlendMode mode = batchBlend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* handle = batchTextureRef ? batchTextureRef->Handle() : nullptr;
        if (handle) {
            // Queued drawing reads the texture's blend mode when it runs, so finish it first.
            SDL_BlendMode current = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(handle, &current);
            if (current != mode) {
                SDL_RenderFlush(renderer);
                SDL_SetTextureBlendMode(handle, mode);
            }
        } else {
            // Without a texture SDL takes the blend mode from the renderer's draw state.
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, handle, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++stats_.batches;
        stats_.triangles += static_cast<int>(batchIndices_.size() / 3);
        batchVertices_.clear();
        batchIndices_.clear();
    };

    // Draws a rectangle command with SDL_RenderCopyExF when its corners on screen form an
    // upright or turned rectangle; false when it needs the triangle path.
    auto copy = [&](const Command& cmd) {
        Vec2F c[4];  // top-left, top-right, bottom-right, bottom-left as built
        for (std::uint32_t k = 0; k < 4; ++k) {
            const Vertex& v = vertices_[cmd.firstVertex + k];
            c[k] = cmd.pass == DrawPass::World ? world.Apply({v.x, v.y}) : Vec2F{v.x, v.y};
        }
        const Vertex& colour = vertices_[cmd.firstVertex];
        bool flipX = cmd.flipX;
        Vec2F across = c[1] - c[0], down = c[3] - c[0];
        Vec2F origin = c[0];
        // A negative cross product means the corners run the other way round, as after a scale of
        // -1 in x. SDL_RenderCopyExF can only turn and flip, so the top-right corner becomes the
        // origin and the image is flipped instead. Corners (10,0), (0,0), (0,5), (10,5) become
        // origin (0,0), across (10,0), down (0,5).
        if (across.x * down.y - across.y * down.x < 0.0f) {  // mirrored: a horizontal flip
            flipX = !flipX;
            origin = c[1];
            across = c[0] - c[1];
            down = c[2] - c[1];
        }
        const float w = std::sqrt(across.x * across.x + across.y * across.y);
        const float h = std::sqrt(down.x * down.x + down.y * down.y);
        // The dot product is zero at a right angle; the tolerance grows with the sides so that it
        // works at any size. Skewed and empty quads go back to the triangle path.
        if (w <= 0.0f || h <= 0.0f || std::fabs(across.x * down.x + across.y * down.y) > 1e-3f * w * h) return false;
        // Upright ones stay geometry: SDL already copies axis-aligned quads of a batch as rectangles.
        if (std::fabs(across.y) <= 1e-3f * w && across.x > 0.0f && flipX == cmd.flipX) return false;
        // SDL turns the destination about its own centre when no point is given, so dst is the
        // unturned rectangle around the same centre.
        const Vec2F centre = origin + (across + down) * 0.5f;
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        const SDL_Rect src{static_cast<int>(std::lround(cmd.source.x)), static_cast<int>(std::lround(cmd.source.y)),
                           static_cast<int>(std::lround(cmd.source.w)), static_cast<int>(std::lround(cmd.source.h))};
        // SDL takes degrees clockwise, which is how atan2 counts when y points down: an across of
        // (0, 1) gives 90.
        const double angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
        SDL_Texture* handle = cmd.texture->Handle();
        // The pending batch comes earlier in the order and has to be drawn before this image.
        // Nothing has been flushed on the paths that return false above, so the caller can still
        // add the command to that batch.
        flush();
        started = false;
        if (cmd.clip >= 0) {
            const SDL_Rect r = clipRect(cmd.clip, cmd.pass);
            // True although nothing is drawn: the command is dealt with and must not go on to the
            // triangle path.
            if (r.w <= 0 || r.h <= 0) return true;
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_SetTextureBlendMode(handle, cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // AddImage gives all four corners one tint, so the first corner's colour stands for the
        // whole image.
        SDL_SetTextureColorMod(handle, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(handle, colour.a);
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, handle, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        ++stats_.batches;
        stats_.triangles += 2;
        return true;
    };
    // Copies are used only when SdlCopies is chosen on a software device. After a failed Raster
    // attempt this is false and everything goes through the triangles.
    const bool software = softwarePath_ == SoftwarePath::SdlCopies && device.IsSoftware();

    SortCommands();
    for (const std::uint32_t index : order_) {
        const Command& cmd = commands_[index];
        if (cmd.indexCount == 0) continue;
        if (software && cmd.copyable && cmd.texture->Handle() && cmd.vertexCount == 4) {
            if (copy(cmd)) continue;
        }
        const int clipKey = cmd.clip;
        const std::shared_ptr<Texture>& texture = cmd.texture ? cmd.texture : white_;
        // The pass matters only with a clip: vertices are already on the screen when they join a
        // batch, but flush maps the clip rectangle according to batchPass.
        if (!started || texture.get() != batchTexture || cmd.blend != batchBlend || clipKey != batchClip ||
            (clipKey >= 0 && cmd.pass != batchPass)) {
            flush();
            started = true;
            batchTexture = texture.get();
            batchTextureRef = texture;
            batchBlend = cmd.blend;
            batchClip = clipKey;
            batchPass = cmd.pass;
        }
        const int base = static_cast<int>(batchVertices_.size());
        for (std::uint32_t k = 0; k < cmd.vertexCount; ++k) {
            const Vertex& v = vertices_[cmd.firstVertex + k];
            const Vec2F p = cmd.pass == DrawPass::World ? world.Apply({v.x, v.y}) : Vec2F{v.x, v.y};
            batchVertices_.push_back(SDL_Vertex{{p.x, p.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        }
        if (!cmd.texture) {
            // Shapes map the white texture over their bounds: the software renderer loses the
            // blend mode of axis-aligned quads whose texture coordinates do not follow the corners.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (size_t k = static_cast<size_t>(base); k < batchVertices_.size(); ++k) {
                const SDL_FPoint& p = batchVertices_[k].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            // Spreads the texture from 0 to 1 over the shape's bounds; a side without extent gets
            // 0 instead of a division by zero.
            const float iw = x1 > x0 ? 1.0f / (x1 - x0) : 0.0f, ih = y1 > y0 ? 1.0f / (y1 - y0) : 0.0f;
            for (size_t k = static_cast<size_t>(base); k < batchVertices_.size(); ++k) {
                SDL_Vertex& v = batchVertices_[k];
                v.tex_coord = {(v.position.x - x0) * iw, (v.position.y - y0) * ih};
            }
        }
        // Shifts the command's own indices past the vertices already in the batch: index 2 of a
        // command that starts at 8 becomes 10.
        for (std::uint32_t k = 0; k < cmd.indexCount; ++k)
            batchIndices_.push_back(base + static_cast<int>(indices_[cmd.firstIndex + k]));
    }
    // The last batch has no later change of state to draw it. Resetting the clip afterwards keeps
    // it from cutting whatever the renderer draws next.
    flush();
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Tells whether the clear can be left out because the first thing drawn hides all of it. Only the
// first command with indices is judged, so false can also mean that several commands cover the
// target together.
bool DrawList::CoversTarget(std::span<const std::uint32_t> order, const Affine2D& world, int width, int height) const {
    for (const std::uint32_t index : order) {
        const Command& cmd = commands_[index];
        if (cmd.indexCount == 0) continue;
        // The first thing drawn: one opaque image copied over every pixel.
        if (!cmd.copyable || cmd.vertexCount != 4 || cmd.clip >= 0 || !cmd.texture || !cmd.texture->Pixels())
            return false;
        const Vertex* v = &vertices_[cmd.firstVertex];
        RasterVertex q[4];
        for (int k = 0; k < 4; ++k) {
            const Vec2F p = cmd.pass == DrawPass::World ? world.Apply({v[k].x, v[k].y}) : Vec2F{v[k].x, v[k].y};
            q[k] = {p.x, p.y, v[k].u, v[k].v};
        }
        const Texture& texture = *cmd.texture;
        const RasterImage image{texture.Pixels(), texture.Width(), texture.Height(), texture.Opaque()};
        return SoftwareRaster::Covers(image, q, {v[0].r, v[0].g, v[0].b, v[0].a}, cmd.blend, width, height);
    }
    return false;
}

void DrawList::RecordCommands(const Affine2D& world, int width, int height, RGBA clearColour, SoftwareFrame& frame) {
    // The order has to be ready before CoversTarget looks for the first command drawn.
    SortCommands();
    if (clearFirst_ && !CoversTarget(order_, world, width, height)) frame.Fill(clearColour);
    const RasterClip whole{0, 0, width, height};

    bool started = false;
    const Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;
    int batchClip = -1;
    for (const std::uint32_t index : order_) {
        const Command& cmd = commands_[index];
        if (cmd.indexCount == 0) continue;
        if (cmd.texture && !cmd.texture->Pixels()) continue;  // made before the device drew on the CPU
        RasterClip clip = whole;
        if (cmd.clip >= 0) {
            const SDL_Rect r = ScreenClip(clips_[static_cast<size_t>(cmd.clip)], cmd.pass, world);
            // RasterClip takes two corners where SDL_Rect has a size: x 10 with width 11 becomes
            // 10 to 21.
            clip = {r.x, r.y, r.x + r.w, r.y + r.h};
        }
        // Counted as the geometry path batches them.
        if (!started || cmd.texture.get() != batchTexture || cmd.blend != batchBlend || cmd.clip != batchClip) {
            ++stats_.batches;
            started = true;
            batchTexture = cmd.texture.get(), batchBlend = cmd.blend, batchClip = cmd.clip;
        }
        stats_.triangles += static_cast<int>(cmd.indexCount / 3);
        const bool toScreen = cmd.pass == DrawPass::World;
        auto corner = [&](std::uint32_t i) {
            const Vertex& v = vertices_[cmd.firstVertex + i];
            const Vec2F p = toScreen ? world.Apply({v.x, v.y}) : Vec2F{v.x, v.y};
            return RasterVertex{p.x, p.y, v.u, v.v};
        };
        auto tintOf = [&](std::uint32_t i) {
            const Vertex& v = vertices_[cmd.firstVertex + i];
            return RasterTint{v.r, v.g, v.b, v.a};
        };
        const std::uint32_t* idx = indices_.data() + cmd.firstIndex;
        if (cmd.instanced) {
            // The copies as they are, over the rectangle's corners as Builder::Rect makes them;
            // the raster makes each copy's corners, then takes them to the screen.
            const RectF& r = cmd.rect;
            const bool yUp = cmd.pass == DrawPass::World;
            const float top = yUp ? r.Bottom() : r.y, bottom = yUp ? r.y : r.Bottom(), left = r.x, right = r.Right();
            RasterCopies shared;
            const float xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
            const float us[4] = {cmd.u0, cmd.u1, cmd.u1, cmd.u0}, vs[4] = {cmd.v0, cmd.v0, cmd.v1, cmd.v1};
            std::copy_n(xs, 4, shared.x), std::copy_n(ys, 4, shared.y), std::copy_n(us, 4, shared.u), std::copy_n(vs, 4, shared.v);
            // For the screen pass both fields keep their defaults, as the copies' own transforms
            // already end in pixels.
            if (toScreen) shared.screen = world, shared.toScreen = 1;
            frame.Copies(cmd.texture, shared, {instances_.data() + cmd.firstInstance, cmd.instanceCount}, cmd.blend, clip);
            continue;
        }
        // A quad uses up six indices and a lone triangle three. Fans pair up as well: a circle of
        // 13 segments becomes six quads and one triangle.
        for (std::uint32_t k = 0; k + 3 <= cmd.indexCount;) {
            if (IsQuad(idx + k, cmd.indexCount - k)) {
                const RasterVertex q[4] = {corner(idx[k]), corner(idx[k + 1]), corner(idx[k + 2]), corner(idx[k + 5])};
                // One tint per call, taken from the first corner; this holds because the Add
                // methods give all corners of a quad or triangle the same colour.
                frame.Quad(cmd.texture, q, tintOf(idx[k]), cmd.blend, clip);
                k += 6;
            } else {
                const RasterVertex t[3] = {corner(idx[k]), corner(idx[k + 1]), corner(idx[k + 2])};
                frame.Triangle(cmd.texture, t, tintOf(idx[k]), cmd.blend, clip);
                k += 3;
            }
        }
    }
}

}  // namespace engine
