#include "engine/render/components/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Prefetch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderComponents.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/render/components/Renderer.h"
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

// What a renderer's Draw reads first of its own (the common ones fit).
constexpr std::size_t kRendererBytes = 192;

bool EndsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".svg";
}

}  // namespace

RenderSystem& RenderSystem::Install(Application& app, RenderDevice& device, TextureCache& textures, FontLibrary& fonts,
                                    RenderSettings settings) {
    World& world = app.world();
    // The earlier system goes first, so it cannot unlist what the new one lists.
    world.services().Remove<RenderSystem>();
    RenderSystem* system =
        world.services().Add(std::make_unique<RenderSystem>(app, device, textures, fonts, std::move(settings)));
    RenderComponents::Register(world.components());
    system->ListEnabled();
    return *system;
}

RenderSystem* RenderSystem::Find(World& world) { return world.services().Get<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
    World* world = World::TryCurrent();
    return world ? Find(*world) : nullptr;
}

RenderSystem::RenderSystem(Application& app, RenderDevice& device, TextureCache& textures, FontLibrary& fonts,
                           RenderSettings settings)
    : app_(app),
      device_(device),
      textures_(textures),
      fonts_(fonts),
      settings_(std::move(settings)),
      layers_(settings_.sortingLayers),
      glyphs_(std::make_unique<GlyphCache>(device, fonts)) {
    hookOwner_ = app_.NewHookOwner();
    app_.AddStageCallback(FrameStage::Render, hookOwner_, [this](const Time&) { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    app_.RemoveStageCallbacks(hookOwner_);
    for (Renderer* r : renderers_) {
        if (r) r->slot_ = -1;
    }
}

// ---- renderers ----

void RenderSystem::List(Renderer& renderer) {
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Unlist(Renderer& renderer) {
    const int slot = renderer.slot_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= renderers_.size() || renderers_[static_cast<std::size_t>(slot)] != &renderer)
        return;
    renderers_[static_cast<std::size_t>(slot)] = nullptr;
    renderer.slot_ = -1;
    ++holes_;
}

void RenderSystem::ListEnabled() {
    app_.world().ForEachObject([&](SceneObject& o) {
        for (Renderer* r : o.GetComponents<Renderer>()) {
            if (r->isActiveAndEnabled()) List(*r);
        }
        return true;
    });
}

void RenderSystem::Compact() {
    if (holes_ == 0 || drawing_ > 0) return;
    std::size_t out = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->slot_ = static_cast<int>(out);
        renderers_[out++] = r;
    }
    renderers_.resize(out);
    holes_ = 0;
}

// ---- screen passes ----

int RenderSystem::AddScreenPass(const void* owner, int order, ScreenPass pass) {
    const int id = nextPassId_++;
    passes_.push_back({id, owner, order, std::move(pass), false});
    passesUnsorted_ = true;
    return id;
}

void RenderSystem::RemoveScreenPass(int id) {
    for (Pass& p : passes_) {
        if (p.id == id) p.removed = true;
    }
}

int RenderSystem::RemoveScreenPasses(const void* owner) {
    int n = 0;
    for (Pass& p : passes_) {
        if (p.owner == owner && !p.removed) {
            p.removed = true;
            ++n;
        }
    }
    return n;
}

std::size_t RenderSystem::screenPassCount() const {
    return static_cast<std::size_t>(std::count_if(passes_.begin(), passes_.end(), [](const Pass& p) { return !p.removed; }));
}

// ---- the frame ----

std::shared_ptr<const Sprite> RenderSystem::LoadSprite(std::string_view name, float rasterScale) {
    const TextureCache::Asked asked = SpriteAsked(name, rasterScale);
    return textures_.Load(asked.name, asked.height);
}

TextureCache::Asked RenderSystem::SpriteAsked(std::string_view name, float rasterScale) {
    TextureCache::Asked asked{std::string(name), 0, false};
    if (std::fabs(rasterScale - 1.0f) <= 0.05f || !EndsWithSvg(textures_.PathOf(name))) return asked;
    // The size comes from the file's header: only the shown size is rasterised.
    const Vec2F authored = textures_.AuthoredSize(name);
    if (authored.y > 0.0f) asked.height = std::max(1, static_cast<int>(std::ceil(authored.y * rasterScale)));
    return asked;
}

float RenderSystem::RasterScaleFor(const Camera& camera) const { return RasterScaleAt(camera.pixelsPerUnit()); }

float RenderSystem::RasterScaleAt(float pixelsPerUnit) const {
    if (!settings_.matchCameraResolution) return 1.0f;
    // Whole steps of 1/4 keep the number of rasterised sizes small while a camera zooms; art
    // shown smaller than authored (a phone-sized target) is rasterised smaller too.
    const float s = pixelsPerUnit / kPixelsPerUnit;
    return std::max(0.25f, std::ceil(s * 4.0f - 0.2f) / 4.0f);
}

void RenderSystem::Accumulate(const DrawStats& s) {
    stats_.commands += s.commands;
    stats_.batches += s.batches;
    stats_.triangles += s.triangles;
    stats_.pixels += s.pixels;
}

void RenderSystem::RenderFrame() {
    stats_ = {};
    paintSeconds_ = 0.0;
    presentSeconds_ = 0.0;
    presented_ = false;
    paintRows_ = -1;
    const SizeI output = device_.OutputSize();
    Camera* camera = Camera::Main(app_.world());
    // On software targets every pass is recorded first and the painter draws the frame at the
    // end, only the rows that changed where it can.
    SoftwareFrame* frame = rasterise_ && list_.GetSoftwarePath() == SoftwarePath::Raster && device_.Handle() &&
                                   FramePainter::TargetOf(device_)
                               ? &painter_.Next()
                               : nullptr;
    auto submit = [&](const Camera2D& seen) {
        if (!frame || !list_.Record(device_, seen, *frame)) list_.Render(device_, seen);
        Accumulate(list_.LastStats());
    };
    if (rasterise_) {
        device_.SetClearColor(ToRGBA(camera ? camera->backgroundColor() : settings_.clearColor));
        // With a camera the world pass clears first (or leaves it out under an opaque backdrop).
        if (!camera) {
            if (frame) frame->Fill(device_.ClearColor());
            else device_.Clear();
        }
    }

    Camera2D view;
    view.SetViewportSize(output);
    if (camera) {
        camera->SetViewportSize(output);
        view = camera->View();
        rasterScale_ = RasterScaleFor(*camera);
        Compact();
        list_.Clear();
        list_.SetPass(DrawPass::World);
        RenderContext context{list_, *this, view, view.VisibleWorldRect(), rasterScale_};
        ++drawing_;
        const std::size_t count = renderers_.size();  // renderers listed while drawing wait a frame
        // Renderers, their objects and their transforms lie all over the heap, and each is
        // found through the one before: they are asked for in steps, a few renderers ahead, so
        // that drawing finds them loaded (and the parent's transform, which a child's world
        // matrix reads: bullets draw on a child of the moving object).
        constexpr std::size_t kStep = 4;
        auto ahead = [&](std::size_t i) {
            if (i + 4 * kStep < count && renderers_[i + 4 * kStep]) LoadAhead(renderers_[i + 4 * kStep], kRendererBytes);
            if (i + 3 * kStep < count && renderers_[i + 3 * kStep])
                LoadAhead(&renderers_[i + 3 * kStep]->gameObject(), sizeof(SceneObject));
            if (i + 2 * kStep < count && renderers_[i + 2 * kStep])
                LoadAhead(&renderers_[i + 2 * kStep]->transform(), sizeof(Transform));
            if (i + kStep < count && renderers_[i + kStep])
                if (const Transform* parent = renderers_[i + kStep]->transform().parent())
                    LoadAhead(parent, sizeof(Transform));
        };
        for (std::size_t i = 0; i < count; ++i) {
            ahead(i);
            Renderer* r = renderers_[i];
            if (!r || !camera->Sees(r->gameObject().layer())) continue;
            r->Draw(context);
        }
        --drawing_;
        if (rasterise_) {
            list_.ClearTargetFirst();
            submit(view);
        }
    }

    if (passesUnsorted_ && runningPasses_ == 0) {
        std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
        passesUnsorted_ = false;
    }
    ++runningPasses_;
    const std::size_t count = passes_.size();  // passes added now first draw next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (passes_[i].removed) continue;
        list_.Clear();
        list_.SetPass(DrawPass::Screen);
        // A copy: the pass may add passes (growing the vector) while it runs.
        const ScreenPass draw = passes_[i].draw;
        draw(list_);
        if (rasterise_) submit(view);
    }
    --runningPasses_;
    if (runningPasses_ == 0) std::erase_if(passes_, [](const Pass& p) { return p.removed; });
    list_.Clear();

    bool painted = false;
    if (frame && painter_.Paint(device_)) {
        stats_.pixels += static_cast<std::int64_t>(painter_.PixelsDrawn());
        paintSeconds_ = painter_.DrawSeconds();
        paintRows_ = painter_.RowsDrawn();
        painted = true;
    }
    if (!settings_.present || !rasterise_) {
        shownLast_ = false;
        return;
    }
    // A frame the painter found unchanged is already on show (an idle page hands nothing to the
    // window); one it drew in part is shown by those rows.
    const auto start = std::chrono::steady_clock::now();
    if (painted && painter_.RowsDrawn() == 0 && shownLast_) {
        presented_ = false;
    } else {
        if (painted && painter_.RowsDrawn() > 0 && shownLast_) device_.PresentRows(painter_.RowRuns());
        else device_.Present();
        presented_ = true;
        shownLast_ = true;
    }
    presentSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
