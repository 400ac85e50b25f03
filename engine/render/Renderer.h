// The one drawing interface. Everything is given in design coordinates (800 × 480, origin
// bottom-left) and stretched exactly to the target's pixels. Two back ends: a window and an
// offscreen surface that can be written out as PNG.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/DrawTypes.h"

// The back end's objects, opaque here: only the engine's sources and the host look inside.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class Texture;

class Renderer {
public:
    // A rectangle in target pixels, top-left origin.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    virtual ~Renderer();

    // A window of the given size; nullptr (with a log line) when no display is available.
    static std::unique_ptr<Renderer> createWindow(const std::string& title, int width, int height);
    // An offscreen target of the given size in pixels.
    static std::unique_ptr<Renderer> createOffscreen(int width = int(kDesignWidth),
                                                     int height = int(kDesignHeight));

    void beginFrame(Color4B clear = Color4B(0, 0, 0, 255));
    virtual void endFrame() {}

    // Draws the texture's pixel rectangle `source` (top-left origin; for a rotated sheet frame
    // the rectangle as stored, turned 90° counter-clockwise) onto the quad.
    void drawTexture(Texture* texture, const Rect& source, bool rotated, const Quad& quad,
                     Color4B color, BlendMode blend = BlendMode::Normal);
    void drawSolid(const Quad& quad, Color4B color);

    // Scissor rectangles in design coordinates; nested ones intersect, pop restores.
    void pushScissor(const Rect& designRect);
    void popScissor();
    bool hasScissor() const { return !m_scissors.empty(); }

    // Size of the target in pixels (it can change when a window is resized).
    virtual Size pixelSize() const;
    // Pixel of the last drawn frame at (x, y) in target pixels, top-left origin.
    Color4B readPixel(int x, int y);
    bool savePNG(const std::string& path);

    // Counters of the fast copy path and the textured-geometry path since the last beginFrame.
    int copiesDrawn() const { return m_copies; }
    int geometriesDrawn() const { return m_geometries; }

    // The window, for the host's full-screen switch and size; nullptr offscreen.
    SDL_Window* window() const { return m_window; }

protected:
    Renderer() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_target = nullptr;  // offscreen only

private:
    void applyScissor();

    std::vector<PixelRect> m_scissors;
    int m_copies = 0;
    int m_geometries = 0;
};

}  // namespace eng
