#pragma once
// A software render target in memory: needs no display and no video subsystem, so tests,
// benchmarks and scripted runs draw real frames and write PNG screenshots headless.
#include "engine/render/RenderDevice.h"

#include <memory>

struct SDL_Surface;

namespace engine {

class OffscreenBackend final : public RenderDevice {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit OffscreenBackend(Token) {}
    // Null (and one error line) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenBackend> Create(int width = 540, int height = 960);
    ~OffscreenBackend() override;

    // Flushes queued drawing into the surface.
    void Present() override;
    // The pixels being drawn into (ARGB8888).
    SDL_Surface* Surface() const { return surface_.get(); }
    SDL_Surface* SoftwareSurface() const override { return surface_.get(); }
    // The surface is only ever drawn into, so each frame finds the last one's pixels.
    bool KeepsPixels() const override { return true; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

}  // namespace engine
