// Drawing helpers shared by the picture generators of the pack: the screen's size, outlined text,
// plates and buttons with words on them, digit strips, numbered frame sequences, soft glows, stars
// and a seeded dice, so that every folder's placeholder art has the same flat, readable look.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/Canvas.h"
#include "content/ContentPack.h"
#include "content/Palette.h"

namespace content {
namespace art {

using eng::Color4B;
using eng::Vec2;

// The screen the game draws at, in picture pixels: full-screen pictures are this size.
constexpr int kScreenW = static_cast<int>(eng::kDesignWidth);
constexpr int kScreenH = static_cast<int>(eng::kDesignHeight);

// A canvas's width and height as floats, for the arithmetic of drawing on it.
inline float w(const Canvas& c) {
    return static_cast<float>(c.width());
}
inline float h(const Canvas& c) {
    return static_cast<float>(c.height());
}

TextStyle textStyle(float size, Color4B color, TextAlign align = TextAlign::Centre,
                    FontFace face = FontFace::Bold);

// One line of text with a dark rim `rim` pixels wide, readable over any background.
void rimText(Canvas& canvas, const std::string& text, float x, float y, float w, float h,
             const TextStyle& style, int rim = 1, Color4B rimColor = palette::kInk);

// Lines of text stacked evenly in the box, each with a rim.
void rimLines(Canvas& canvas, const std::vector<std::string>& lines, float x, float y, float w,
              float h, const TextStyle& style, int rim = 1);

// A rounded panel with a dark outline and a lighter band across its top half.
void plate(Canvas& canvas, float x, float y, float w, float h, Color4B fill, float radius = 10.f,
           float outline = 2.f);

// A whole picture that is one plate with a word on it.
Canvas labelPlate(int w, int h, const std::string& text, Color4B fill,
                  Color4B ink = palette::kWhite);

// A button face with its word; the pressed form is darker and sits lower, so the two states
// of a menu item are told apart at a glance.
Canvas buttonPicture(int w, int h, const std::string& text, Color4B face, bool pressed);
void writeButton(ContentWriter& writer, const std::string& normalPath,
                 const std::string& pressedPath, int w, int h, const std::string& text,
                 Color4B face);

// Transparent picture holding one line (or several, split at '\n') of rimmed text.
Canvas wordPicture(int w, int h, const std::string& text, float size,
                   Color4B color = palette::kWhite, TextAlign align = TextAlign::Centre);

// Ten digits "0"-"9" side by side, each centred in its digitW x digitH cell.
Canvas digitStrip(int digitW, int digitH, Color4B color, Color4B rim = palette::kInk);

// Paints frame `index` of `count`; `t` runs from 0 on the first frame to 1 on the last.
using FramePainter = std::function<void(Canvas& frame, float t, int index)>;
// Writes prefix + n + ".png" for n = first ... first + count - 1, every frame w x h.
void writeFrames(ContentWriter& writer, const std::string& prefix, int count, int w, int h,
                 const FramePainter& paint, int first = 1);

// Position of frame `index` in a sequence of `count`, 0 ... 1.
float progress(int index, int count);
// Phase of frame `index` in a looping sequence of `count`, 0 ... (count - 1) / count, so that a
// pulse drawn from it never shows the same picture in two frames running.
float cycle(int index, int count);

// Connected thick lines like Canvas::polyline, but sampled only along the path's own rows and
// spans, so that long or diagonal lines cost what they cover rather than their bounding box.
void strokePath(Canvas& canvas, const std::vector<Vec2>& points, float thickness, Color4B color);
void stroke(Canvas& canvas, Vec2 from, Vec2 to, float thickness, Color4B color);

// A soft round light: full colour at the centre fading to nothing at `radius`.
void glow(Canvas& canvas, float cx, float cy, float radius, Color4B color);
// The same, stretched into an ellipse.
void glowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Color4B color);

// Corners of a star with `points` tips, first tip at `rotation` radians from straight up.
std::vector<Vec2> starPoints(float cx, float cy, float outer, float inner, int points,
                             float rotation = 0.f);
void fillStar(Canvas& canvas, float cx, float cy, float outer, float inner, int points,
              Color4B fill, float rotation = 0.f);

// Points turned by `angle` radians about (cx, cy).
std::vector<Vec2> rotated(std::vector<Vec2> points, float cx, float cy, float angle);

// Seeded pseudo-random numbers, the same sequence for the same seed on every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    float unit();  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t m_state;
};

// A seed from a name, so each picture's dice differ and stay fixed.
uint32_t seedOf(const std::string& name);

}  // namespace art
}  // namespace content
