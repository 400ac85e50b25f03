// An RGBA picture that generators draw on, written out as PNG. Coordinates are image pixels with
// the origin at the top left. Colours are straight (not premultiplied) RGBA and every drawing call
// blends over what is there. Shapes are antialiased by sampling each pixel on a fixed 4 x 4 grid,
// so the same calls always give the same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace content {

enum class FontFace { Regular, Bold };
enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float size = 20.f;  // pixel size of the font's em
    eng::Color4B color{255, 255, 255, 255};
    FontFace face = FontFace::Bold;
    TextAlign align = TextAlign::Centre;
};

class Canvas {
public:
    // The side of each pixel's grid of samples; shapes drawn outside the canvas use it too.
    static constexpr int kSamplesPerAxis = 4;

    Canvas(int width, int height, eng::Color4B fill = {0, 0, 0, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Rows top to bottom, four bytes (R, G, B, A) per pixel.
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    // The pixel's colour; transparent outside the canvas.
    eng::Color4B pixel(int x, int y) const;
    // Replaces a pixel without blending; ignored outside the canvas.
    void setPixel(int x, int y, eng::Color4B c);

    // Replaces every pixel.
    void fill(eng::Color4B c);
    // Blends over the pixels whose centres lie inside the rectangle.
    void fillRect(float x, float y, float w, float h, eng::Color4B c);
    // An outline drawn inside the rectangle's edge.
    void strokeRect(float x, float y, float w, float h, float thickness, eng::Color4B c);
    void fillRoundRect(float x, float y, float w, float h, float radius, eng::Color4B c);
    void strokeRoundRect(float x, float y, float w, float h, float radius, float thickness,
                         eng::Color4B c);
    void fillEllipse(float cx, float cy, float rx, float ry, eng::Color4B c);
    void fillCircle(float cx, float cy, float r, eng::Color4B c) { fillEllipse(cx, cy, r, r, c); }
    // An outline centred on the ellipse's edge.
    void strokeEllipse(float cx, float cy, float rx, float ry, float thickness, eng::Color4B c);
    // A line with round ends.
    void line(eng::Vec2 from, eng::Vec2 to, float thickness, eng::Color4B c);
    // Connected lines, blended once where segments overlap.
    void polyline(const std::vector<eng::Vec2>& points, float thickness, eng::Color4B c);
    // Even-odd fill of a closed polygon.
    void fillPolygon(const std::vector<eng::Vec2>& points, eng::Color4B c);
    // Linear blends from the first colour to the second across the rectangle.
    void verticalGradient(float x, float y, float w, float h, eng::Color4B top,
                          eng::Color4B bottom);
    void horizontalGradient(float x, float y, float w, float h, eng::Color4B left,
                            eng::Color4B right);
    // Blends another canvas over this one with its top left corner at (x, y).
    void blit(const Canvas& src, int x, int y);
    // Draws one line of UTF-8 text in DejaVu Sans, centred vertically in the box and aligned
    // horizontally as the style says; text wider than the box is drawn at a smaller size so that
    // it fits. Throws std::runtime_error when the font cannot be loaded.
    void drawText(const std::string& text, float x, float y, float w, float h,
                  const TextStyle& style);

    // The picture as a PNG file: fixed compression and no time stamp, so equal pixels give
    // equal bytes.
    std::vector<uint8_t> encodePng() const;
    // A picture file (PNG, or any kind the image loader reads) as a canvas; nothing when it
    // cannot be read.
    static std::optional<Canvas> readPicture(const std::string& path);

private:
    using Inside = std::function<bool(float, float)>;
    // Blends c over every pixel of the box in proportion to the samples for which inside holds.
    void cover(float x0, float y0, float x1, float y1, const Inside& inside, eng::Color4B c);
    void blendPixel(int x, int y, eng::Color4B c, float coverage);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
};

}  // namespace content
