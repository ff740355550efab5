#pragma once
// A render target the game draws into: an SDL renderer plus what every backend offers
// (clear colour, clear, present, output size, screenshots). The window and the offscreen
// software target are the two backends.
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Color;
struct SDL_Surface;

namespace engine {

// Rows [y0, y1) of a target, across its whole width.
struct RowSpan {
    int y0 = 0, y1 = 0;
    constexpr bool operator==(const RowSpan&) const = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Handle() const { return renderer_.get(); }
    // Textures watch this to know whether the renderer (which frees them with it) is gone.
    std::weak_ptr<SDL_Renderer> Lifetime() const { return renderer_; }

    void SetClearColor(RGBA colour) { clearColour_ = colour; }
    RGBA ClearColor() const { return clearColour_; }
    // Fills the whole target with the clear colour (and drops any clip rectangle).
    void Clear();
    // Shows the frame (window) or finishes it (offscreen).
    virtual void Present() = 0;
    // Shows the frame where only these rows changed since the last one shown (the painter drew
    // only them); a device that cannot show part of a frame shows it whole.
    virtual void PresentRows(std::span<const RowSpan> rows) {
        (void)rows;
        Present();
    }
    // Size of the target in pixels (high-DPI windows: drawable pixels, not window points).
    SizeI OutputSize() const;
    // Writes the current frame as a PNG; creates missing folders. False (and one error line) on failure.
    bool Screenshot(const std::string& path) const;
    // Reads one pixel of the current frame (tests, pickers). Black transparent when outside.
    RGBA ReadPixel(int x, int y) const;
    // True when drawing happens on the CPU.
    bool IsSoftware() const;
    // The 32-bit surface a software device draws into, for the engine's own rasteriser
    // (flush the SDL renderer before writing to it); null on GPU devices.
    virtual SDL_Surface* SoftwareSurface() const { return nullptr; }
    // True when the target keeps its pixels from one frame to the next (a frame painter may
    // then draw only what changed); a GPU window's back buffer is not kept after Present.
    virtual bool KeepsPixels() const { return false; }
    // Counts the drawing done on the target: Clear and draw lists count themselves; anything
    // else that writes the target's pixels calls MarkChanged.
    void MarkChanged() { ++changes_; }
    std::uint64_t ChangeCount() const { return changes_; }

protected:
    RenderDevice() = default;
    // Takes ownership of the renderer.
    void Adopt(SDL_Renderer* renderer);
    void ReleaseRenderer() { renderer_.reset(); }

private:
    std::shared_ptr<SDL_Renderer> renderer_;
    RGBA clearColour_ = RGBA::Black();
    std::uint64_t changes_ = 0;
};

}  // namespace engine
