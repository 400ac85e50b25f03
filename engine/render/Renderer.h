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

    // One drawing call as the renderer hands it to the back end, in target pixels (top-left
    // origin): enough to replay a frame with plain back-end calls.
    struct DrawCall {
        enum class Kind { Copy, Quad, Fill };
        Kind kind = Kind::Copy;
        Texture* texture = nullptr;  // not retained; nullptr for a solid colour
        PixelRect source;            // Copy: the texture's pixels, as stored
        Rect dest;                   // Copy: where they land before the turn; Fill: the area
        double angle = 0;            // Copy: degrees clockwise about the centre of `dest`
        bool flipX = false;          // Copy: mirrored before the turn
        bool flipY = false;
        bool opaque = false;  // Copy: an unturned picture with no see-through pixel, not blended
        Quad corners;         // Quad: the corners
        Quad texCoords;  // Quad: the texture coordinates (0..1, top-left origin) of each corner
        Color4B color;
        BlendMode blend = BlendMode::Normal;
        bool clipped = false;
        PixelRect clip;  // when clipped: the rectangle the back end clips to
    };

    virtual ~Renderer();

    // A window of the given size; nullptr (with a log line) when no display is available.
    static std::unique_ptr<Renderer> createWindow(const std::string& title, int width, int height);
    // Whether a GL driver, by its renderer name, rasterises on the processor (Mesa's, on a
    // machine without a graphics driver or under a virtual X server). A window on one draws
    // with SDL's software renderer instead, unless SDL_RENDER_DRIVER names a driver: behind
    // SDL's GL renderer such a driver costs about five times the processor time, and its
    // compiler's code and buffers most of the program's memory.
    static bool drawsOnProcessor(const std::string& glRenderer);
    // An offscreen target of the given size in pixels.
    static std::unique_ptr<Renderer> createOffscreen(int width = int(kDesignWidth),
                                                     int height = int(kDesignHeight));

    void beginFrame(Color4B clear = Color4B(0, 0, 0, 255));
    virtual void endFrame() {}

    // Draws the texture's pixel rectangle `source` (top-left origin; for a rotated sheet frame
    // the rectangle as stored, turned 90° counter-clockwise) onto the quad. Where the quad stays
    // a rectangle on the target (any turn, mirror or scale) the back end's copy draws it, turned
    // about its centre; only a skewed quad takes the slower textured triangles.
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
    // The last drawn frame as RGBA bytes, rows from the top without padding; empty if it
    // cannot be read.
    std::vector<uint8_t> readPixels();
    bool savePNG(const std::string& path);

    // Counters of the fast copy path and the textured-geometry path since the last beginFrame.
    int copiesDrawn() const { return m_copies; }
    int geometriesDrawn() const { return m_geometries; }

    // Appends every following drawing call to `calls`; nullptr stops. A picture that stays a
    // rectangle on screen is recorded as the copy that draws it, whichever path drew it.
    void recordCalls(std::vector<DrawCall>* calls) { m_record = calls; }
    // Draws turned and mirrored pictures (all but upright ones, and sheet frames stored turned)
    // as textured quads instead of copies: the reference the copy path is held against.
    void setTurnedAsQuads(bool quads) { m_turnedAsQuads = quads; }

    // The window, for the host's full-screen switch and size; nullptr offscreen.
    SDL_Window* window() const { return m_window; }

protected:
    Renderer() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_target = nullptr;  // offscreen only
    bool m_software = false;          // pixels drawn by the processor

private:
    void applyScissor();
    void drawCopy(const DrawCall& call);
    // A textured quad (or a solid one without texture); the colour goes on the corners.
    void drawQuad(const DrawCall& call);
    void record(const DrawCall& call);

    std::vector<PixelRect> m_scissors;
    PixelRect m_clip;  // what the innermost scissor clips to
    int m_copies = 0;
    int m_geometries = 0;
    std::vector<DrawCall>* m_record = nullptr;
    bool m_turnedAsQuads = false;
};

}  // namespace eng
