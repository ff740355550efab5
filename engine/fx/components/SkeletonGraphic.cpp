/*
 * Shows an animated skeleton as a UI graphic, centred in its rectangle. Build replaces the
 * skeleton and state and starts the initial animation; Update then advances and poses in one go,
 * and Draw maps the pose through the canvas matrix into images or solid quads. The data is kept
 * beside the playing state so that animation names can be checked before use.
 */
#include "engine/fx/components/SkeletonGraphic.h"

#include "engine/core/World.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawArgs.h"
#include "engine/ui/UiResources.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
// Centred on the origin with side 1, so an item's transform alone gives its size, turn and place.
constexpr RectF kUnitQuad{-0.5f, -0.5f, 1.0f, 1.0f};
}

SkeletonGraphic::SkeletonGraphic() { Build(SkeletonData::Empty("(no skeleton yet)")); }
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Build(std::shared_ptr<const SkeletonData> data) {
    data_ = data;
    if (!play_.Rebuild(data))
        Log::Error("[Fx] SkeletonGraphic: skeleton '{}' has no skin '{}'", data->Source(), play_.skin);
    // Cleared first, because SetAnimation fills it in only when the skeleton has the named
    // animation.
    current_.clear();
    if (!play_.animation.empty() && data->IsValid()) SetAnimation(play_.animation, play_.loop);
    // Poses right away, so a Draw before the next Update shows the new skeleton in its starting
    // pose.
    play_.state->Apply(*play_.skeleton);
    play_.skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::SetSkeletonAsset(std::string path, std::string animation, bool loop) {
    play_.asset = std::move(path);
    play_.animation = std::move(animation);
    play_.loop = loop;
    // Before Awake the values are only stored; Awake calls this method again with them to do the
    // loading.
    if (!awake()) return;
    EffectLibrary* library = EffectLibrary::Find(world());
    if (library == nullptr) {
        Log::Error("[Fx] SkeletonGraphic on '{}': no EffectLibrary is installed, so '{}' cannot load",
                   gameObject().name(), play_.asset);
        Build(SkeletonData::Empty(play_.asset));
        return;
    }
    // An empty path is a plain way to show nothing, so it gets an empty skeleton without a library
    // lookup.
    Build(play_.asset.empty() ? SkeletonData::Empty("(none)") : library->Skeleton(play_.asset));
}

bool SkeletonGraphic::HasAnimation(std::string_view name) const {
    return data_ && data_->IsValid() && data_->FindAnimation(name) >= 0;
}

// The name is checked first, so an unknown one gives 0 and never reaches the data's own lookup.
float SkeletonGraphic::AnimationDuration(std::string_view name) const {
    return HasAnimation(name) ? data_->AnimationDuration(name) : 0.0f;
}

// Plays on track 0 and returns the animation's length, before any time scale. With an unknown name
// it returns 0 and leaves the current animation and its name as they were.
float SkeletonGraphic::SetAnimation(std::string_view name, bool loop) {
    if (!HasAnimation(name)) {
        Log::Error("[Fx] SkeletonGraphic: skeleton '{}' has no animation '{}'", play_.asset, name);
        return 0.0f;
    }
    play_.state->SetAnimation(0, name, loop);
    current_ = std::string(name);
    return data_->AnimationDuration(name);
}

void SkeletonGraphic::SetTimeScale(float scale) { play_.SetTimeScale(scale); }

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (!play_.asset.empty()) SetSkeletonAsset(play_.asset, play_.animation, play_.loop);
}

void SkeletonGraphic::Update() {
    play_.Advance(time());
    play_.state->Apply(*play_.skeleton);
    play_.skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::Draw(const UiDrawArgs& args) {
    RectTransform* rt = rectTransform();
    // Without a rectangle there is nowhere to place the skeleton, and without the texture cache no
    // sprite can be loaded.
    if (rt == nullptr || args.resources.textures == nullptr) return;
    const RGBA tint = FinalColor(args.alpha);
    if (tint.a <= 0.0f) return;
    std::vector<FxDrawItem> items;
    play_.skeleton->DrawItems(items);
    if (items.empty()) return;
    // The product below applies from right to left. With a 200 by 100 rectangle at (0, 0) and 2
    // pixels per unit, skeleton point (10, 5) scales to (20, 10), moves to (120, 60) from the
    // rectangle's centre, and flips to (120, -60) before the screen matrix.
    const Rect r = rt->rect();
    // Skeleton units (y up) into the rectangle's space, then the canvas's y-down screen matrix.
    const Affine2D place = ScreenMatrix(*rt, args.screenHeight) * Affine2D::Scale(1.0f, -1.0f) *
                           Affine2D::Translation(r.x + r.width * 0.5f, r.y + r.height * 0.5f) *
                           Affine2D::Scale(pixelsPerUnit_, pixelsPerUnit_);
    for (const FxDrawItem& item : items) {
        const RGBA colour = ::engine::ToRGBA(item.color) * tint;
        if (colour.a <= 0.0f) continue;
        // The quad is y-up like the skeleton; the sprite rows run down the screen.
        const Affine2D m = place * ToAffine2D(item.transform) * Affine2D::Scale(1.0f, -1.0f);
        DrawOptions options;
        options.blend = item.blend == FxBlend::Additive ? BlendMode::Additive : BlendMode::Alpha;
        // The length of the matrix's second axis is the quad's height on screen, whatever its
        // rotation: c = 30 and d = 40 give 50. It is rounded up, and a quad squashed to nothing
        // still asks for a height of 1.
        const int height = static_cast<int>(std::ceil(std::hypot(m.c, m.d)));
        std::shared_ptr<const Sprite> sprite =
            item.sprite.empty() ? nullptr : args.resources.textures->Load(item.sprite, std::max(height, 1));
        // An item with no sprite name, or whose sprite did not load, is drawn as a solid quad in
        // its tinted colour.
        if (sprite) args.list.AddImage(*sprite, kUnitQuad, m, colour, options);
        else args.list.AddRect(kUnitQuad, m, colour, options);
    }
}

}  // namespace engine
