// The one drawing interface. Everything is given in design coordinates (800 × 480, origin
// bottom-left) and stretched exactly to the target's pixels. Two back ends: a window and an
// offscreen surface that can be written out as PNG.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Texture;

enum class BlendMode { Normal, Additive };

// A quad's corners in design coordinates.
struct Quad {
    Vec2 bl, br, tl, tr;
};

class Renderer {
public:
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

    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    SDL_Window* window() const { return m_window; }

protected:
    Renderer() = default;
    SDL_Vertex vertexAt(const Vec2& design, Color4B color, float u, float v) const;
    SDL_FPoint toPixels(const Vec2& design) const;
    void applyScissor();
    // The target's pixels as an RGBA surface (caller frees), or nullptr.
    SDL_Surface* readSurface();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_target = nullptr;  // offscreen only
    std::vector<SDL_Rect> m_scissors;
    int m_copies = 0;
    int m_geometries = 0;
};

}  // namespace eng
