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
constexpr RectF kUnitQuad{-0.5f, -0.5f, 1.0f, 1.0f};
}

SkeletonGraphic::SkeletonGraphic() { Build(SkeletonData::Empty("(no skeleton yet)")); }
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Build(std::shared_ptr<const SkeletonData> data) {
    data_ = data;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    state_->SetTimeScale(timeScale_);
    if (!skin_.empty() && data->IsValid() && !skeleton_->SetSkin(skin_))
        Log::Error("[Fx] SkeletonGraphic: skeleton '{}' has no skin '{}'", data->Source(), skin_);
    current_.clear();
    if (!animation_.empty() && data->IsValid()) SetAnimation(animation_, loop_);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::SetSkeletonAsset(std::string path, std::string animation, bool loop) {
    asset_ = std::move(path);
    animation_ = std::move(animation);
    loop_ = loop;
    if (!awake()) return;
    EffectLibrary* library = EffectLibrary::Find(world());
    if (library == nullptr) {
        Log::Error("[Fx] SkeletonGraphic on '{}': no EffectLibrary is installed, so '{}' cannot load",
                   gameObject().name(), asset_);
        Build(SkeletonData::Empty(asset_));
        return;
    }
    Build(asset_.empty() ? SkeletonData::Empty("(none)") : library->Skeleton(asset_));
}

bool SkeletonGraphic::HasAnimation(std::string_view name) const {
    return data_ && data_->IsValid() && data_->FindAnimation(name) >= 0;
}

float SkeletonGraphic::AnimationDuration(std::string_view name) const {
    return HasAnimation(name) ? data_->AnimationDuration(name) : 0.0f;
}

float SkeletonGraphic::SetAnimation(std::string_view name, bool loop) {
    if (!HasAnimation(name)) {
        Log::Error("[Fx] SkeletonGraphic: skeleton '{}' has no animation '{}'", asset_, name);
        return 0.0f;
    }
    state_->SetAnimation(0, name, loop);
    current_ = std::string(name);
    return data_->AnimationDuration(name);
}

void SkeletonGraphic::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
    state_->SetTimeScale(timeScale_);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (!asset_.empty()) SetSkeletonAsset(asset_, animation_, loop_);
}

void SkeletonGraphic::Update() {
    state_->Update(unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime());
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::Draw(const UiDrawArgs& args) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || args.resources.textures == nullptr) return;
    const RGBA tint = FinalColor(args.alpha);
    if (tint.a <= 0.0f) return;
    std::vector<FxDrawItem> items;
    skeleton_->DrawItems(items);
    if (items.empty()) return;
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
        const int height = static_cast<int>(std::ceil(std::hypot(m.c, m.d)));
        std::shared_ptr<const Sprite> sprite =
            item.sprite.empty() ? nullptr : args.resources.textures->Load(item.sprite, std::max(height, 1));
        if (sprite) args.list.AddImage(*sprite, kUnitQuad, m, colour, options);
        else args.list.AddRect(kUnitQuad, m, colour, options);
    }
}

}  // namespace engine
