/*
 * Draws a sprite or a plain coloured rectangle, and tells layout how big the picture is. The
 * sprite is given by name or as an object, and Resolve turns either into sprite_, the version to
 * draw, keeping it while size bucket and grey state stay the same. Layout tries to read only a
 * named sprite's size, leaving the raster to Draw, which knows the height on screen.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawArgs.h"

#include <cmath>

namespace engine {

void Image::SetSprite(std::string name) {
    // The same name keeps the resolved sprite, unless a directly set one has to give way to the
    // named one.
    if (name == spriteName_ && !given_) return;
    spriteName_ = std::move(name);
    given_.reset();
    sprite_.reset();
    resolvedFrom_.reset();
    resolvedBucket_ = -1;
    headerSize_ = {};
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite, std::string name) {
    spriteName_ = std::move(name);
    given_ = std::move(sprite);
    sprite_.reset();
    resolvedFrom_.reset();
    resolvedBucket_ = -1;
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

void Image::SetBorder(float left, float bottom, float right, float top) {
    border_[0] = left;
    border_[1] = bottom;
    border_[2] = right;
    border_[3] = top;
    // Marks the bordered copy stale; sprite_ stays, so NativeSize can still answer until the next
    // Resolve.
    resolvedBucket_ = -1;
}

void Image::Resolve(const UiResources& resources, int pixelHeight) {
    const bool grey = this->grey() && !spriteName_.empty() && resources.textures != nullptr;
    const int bucket = TextureCache::SizeBucket(pixelHeight);
    // Without a sprite this test fails, so a load that gave nothing is tried again on the next
    // call.
    if (resolvedBucket_ == bucket && resolvedGrey_ == grey && sprite_) return;
    std::shared_ptr<const Sprite> base;
    // Grey comes before a directly set sprite, whose name is used to find the variant; without a
    // name or a cache the sprite is drawn ungreyed.
    if (grey) {
        base = resources.textures->LoadGreyscale(spriteName_, pixelHeight);
    } else if (given_) {
        base = given_;
    } else if (!spriteName_.empty() && resources.textures != nullptr) {
        base = resources.textures->Load(spriteName_, pixelHeight);
    }
    resolvedBucket_ = bucket;
    resolvedGrey_ = grey;
    resolvedFrom_ = base;
    if (!base) {
        sprite_.reset();
        return;
    }
    if (border_[0] == 0 && border_[1] == 0 && border_[2] == 0 && border_[3] == 0) {
        sprite_ = base;
        return;
    }
    // The border is authored; the texture may be rasterised larger (pixelsPerUnit says by how much).
    auto bordered = std::make_shared<Sprite>(*base);
    // The border goes on a copy because the base sprite is shared. At twice kPixelsPerUnit, a
    // border of 12 becomes 24.
    const float k = base->pixelsPerUnit / kPixelsPerUnit;
    bordered->border = {border_[0] * k, border_[1] * k, border_[2] * k, border_[3] * k};
    sprite_ = std::move(bordered);
}

Vec2 Image::NativeSize() const {
    const std::shared_ptr<const Sprite>& s = sprite_ ? sprite_ : given_;
    if (!s) return headerSize_;
    const Vec2F a = s->AuthoredSize();
    return {a.x, a.y};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Vec2 n = NativeSize();
    // While the size is unknown the rectangle is left as it is.
    if (n.x <= 0.0f || n.y <= 0.0f) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(n);
}

float Image::preferredSize(int axis) const {
    if (type_ == Type::Sliced) return 0.0f;
    const Vec2 n = NativeSize();
    return axis == 0 ? n.x : n.y;
}

void Image::CalculateLayoutInput(int axis, const UiResources& resources) {
    // One measurement serves both axes, so only the x pass does it, and only while no sprite is
    // resolved.
    if (axis != 0 || sprite_ || (!given_ && spriteName_.empty())) return;
    // Layout needs only the size: a named sprite is rasterised when drawn, at the drawn size.
    if (!given_ && resources.textures != nullptr) {
        const Vec2F size = resources.textures->AuthoredSize(spriteName_);
        headerSize_ = {size.x, size.y};
        if (size.x > 0.0f && size.y > 0.0f) return;
    }
    // Reached for a directly set sprite, or when the cache gave no usable size and the sprite
    // itself must be loaded.
    Resolve(resources, 0);
}

void Image::Draw(const UiDrawArgs& args) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const RGBA colour = FinalColor(args.alpha);
    if (colour.a <= 0.0f) return;
    Rect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // The length of (c, d) below is the screen length of one local y unit, so turning the image
    // does not change its raster height.
    const Affine2D m = ScreenMatrix(*rt, args.screenHeight);
    // Sliced sprites keep their authored raster; others are rasterised at the drawn height.
    const float drawnHeight = r.height * std::hypot(m.c, m.d);
    const bool named = !spriteName_.empty() && !given_;
    Resolve(args.resources, type_ == Type::Sliced || !named ? 0 : static_cast<int>(std::ceil(drawnHeight)));
    if (!sprite_) {
        args.list.AddRect(FlippedRect(r), m, colour);
        return;
    }
    if (preserveAspect_ && type_ != Type::Sliced) {
        const Vec2 n = NativeSize();
        if (n.x > 0.0f && n.y > 0.0f) {
            // The smaller ratio fits both sides: a 50 x 50 sprite in 200 x 100 gets k = 2 and
            // becomes 100 x 100. The pivot splits the spare 100: at 0.5 the picture starts 50 in,
            // at 0 it stays at the left edge.
            const float k = std::fmin(r.width / n.x, r.height / n.y);
            const Vec2 size{n.x * k, n.y * k};
            const Vec2 piv = rt->pivot();
            r = {r.x + (r.width - size.x) * piv.x, r.y + (r.height - size.y) * piv.y, size.x, size.y};
        }
    }
    RectF local = FlippedRect(r);
    Affine2D place = m;
    float borderScale = borderScale_;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0.0f && m.d > 0.0f) {
        // Unturned: draw in whole screen pixels, so edges are crisp and slices meet without seams.
        const Vec2F p0 = m.Apply({local.x, local.y}), p1 = m.Apply({local.Right(), local.Bottom()});
        // Edges are rounded rather than the size, so images sharing an edge land on the same
        // pixel. One that rounds to no width or height is not drawn.
        const float x0 = std::round(p0.x), y0 = std::round(p0.y), x1 = std::round(p1.x), y1 = std::round(p1.y);
        if (x1 <= x0 || y1 <= y0) return;
        local = {x0, y0, x1 - x0, y1 - y0};
        place = Affine2D::Identity();
        // place is now the identity, so the screen scale has to reach the borders through
        // borderScale.
        borderScale = borderScale_ * m.a;
        const float unit = kPixelsPerUnit / sprite_->pixelsPerUnit;
        // Makes the left border whole pixels: 10.4 scales by 10 / 10.4 to 10, and the same factor
        // applies to the other borders.
        if (const float b = sprite_->border.left * unit * borderScale; b > 0.0f) borderScale *= std::round(b) / b;
    }
    switch (type_) {
        case Type::Simple:
            AddOffsetImage(args.list, *sprite_, local, {textureOffset_.x, textureOffset_.y}, place, colour);
            break;
        case Type::Sliced: args.list.AddSliced(*sprite_, local, place, colour, {}, borderScale); break;
        case Type::Filled: args.list.AddFilled(*sprite_, local, fill_, place, colour); break;
    }
}

// Loading writes the fill amount directly into the field, so it is clamped to 0..1 here.
void Image::OnLoaded() { SetFillAmount(fill_.amount); }

}  // namespace engine
