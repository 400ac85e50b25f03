/*
 * Builds the pixels for labelled plates, buttons, digit strips, stars, glows and thick lines on a
 * Canvas. The picture functions follow one path: the text is split into lines, a font size is
 * worked out from the box, a plate is painted where one is wanted, and rimmed text goes on top.
 * Finished canvases are returned to the caller or handed to a ContentWriter as PNGs. Paths and
 * glows instead work out a coverage per pixel and blend it in themselves. The only state kept
 * between calls is the number inside a Dice, so a picture depends on its arguments and its seed.
 */
#include "content/generators/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/Geometry.h"
#include "content/generators/Shapes.h"

namespace content {
namespace art {

namespace pal = palette;

namespace {

// DejaVu Sans Bold capitals are about 0.73 em tall and its digits about 0.7 em wide.
constexpr float kCapPerEm = 0.73f;
constexpr float kDigitWidthPerEm = 0.7f;
constexpr float kDigitFill = 0.86f;  // share of a digit cell's height the digit's cap fills
constexpr float kPressedShade = -0.25f;
constexpr float kPressedDrop = 2.f;
constexpr float kBandAlpha = 60.f;

// The x range a segment's capsule can reach within the rows [y0, y1].
bool segmentSpan(Vec2 a, Vec2 b, float half, float y0, float y1, float* x0, float* x1) {
    // The result may be wider than the true shape but never narrower, so callers can skip whatever
    // lies outside it and still test exactly inside it.
    float lo = std::min(a.y, b.y) - half, hi = std::max(a.y, b.y) + half;
    if (y1 < lo || y0 > hi) return false;
    float dy = b.y - a.y;
    float t0 = 0.f, t1 = 1.f;
    // Clips the segment to the part whose centre line comes within `half` of the rows. From (0,0)
    // to (10,10) with half 1 and rows 4 to 5, t runs 0.3 to 0.6, so x runs 3 to 6 and widens to 2
    // to 7. A nearly level segment keeps its full length, which avoids dividing by almost zero.
    if (std::fabs(dy) > 1e-4f) {
        float ta = (y0 - half - a.y) / dy, tb = (y1 + half - a.y) / dy;
        t0 = std::max(0.f, std::min(ta, tb));
        t1 = std::min(1.f, std::max(ta, tb));
    }
    float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
    *x0 = std::min(xa, xb) - half;
    *x1 = std::max(xa, xb) + half;
    return true;
}

// Returns at least one line even for empty text, because callers divide by the line count. Blank
// lines in the middle are kept, but a final '\n' adds none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.push_back("");
    return lines;
}

}  // namespace

TextStyle textStyle(float size, Color4B color, TextAlign align, FontFace face) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.align = align;
    style.face = face;
    return style;
}

void rimText(Canvas& canvas, const std::string& text, float x, float y, float w, float h,
             const TextStyle& style, int rim, Color4B rimColor) {
    TextStyle dark = style;
    // The rim takes the text's alpha in place of its own, so faded text gets an equally faded rim.
    dark.color = pal::withAlpha(rimColor, style.color.a);
    // The rim is the same text drawn at every offset in a square: 8 copies for rim 1, 24 for rim
    // 2. The cost therefore grows with the square of the rim.
    for (int dy = -rim; dy <= rim; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
            if (dx != 0 || dy != 0) canvas.drawText(text, x + dx, y + dy, w, h, dark);
        }
    }
    // Must come last, so that the real colour covers the dark copies.
    canvas.drawText(text, x, y, w, h, style);
}

void rimLines(Canvas& canvas, const std::vector<std::string>& lines, float x, float y, float w,
              float h, const TextStyle& style, int rim) {
    float lineHeight = h / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        rimText(canvas, lines[i], x, y + lineHeight * i, w, lineHeight, style, rim);
    }
}

void plate(Canvas& canvas, float x, float y, float w, float h, Color4B fill, float radius,
           float outline) {
    art::fillRoundRect(canvas, x, y, w, h, radius, pal::kInk);
    // The outline is what remains visible of the ink shape beneath. Taking the outline's width off
    // the radius keeps both corners concentric, and the clamp stops it going negative.
    art::fillRoundRect(canvas, x + outline, y + outline, w - 2 * outline, h - 2 * outline,
                       std::max(0.f, radius - outline), fill);
    // With h 40 and outline 2 the inset is 5, so the light band covers rows 5 to 20 of the plate
    // and ends at its middle.
    float inset = outline + 3.f;
    art::fillRoundRect(canvas, x + inset, y + inset, w - 2 * inset, h / 2.f - inset,
                       std::max(0.f, radius - inset),
                       pal::withAlpha(pal::kWhite, static_cast<uint8_t>(kBandAlpha)));
}

Canvas labelPlate(int w, int h, const std::string& text, Color4B fill, Color4B ink) {
    Canvas c(w, h);
    plate(c, 0, 0, w, h, fill, std::min(12.f, h / 3.f));
    std::vector<std::string> lines = splitLines(text);
    // The size comes from height and line count alone; text width plays no part. At h 40 one line
    // gets min(22, 32.9) = 22, while two lines get 16.4.
    float size = std::min(h * 0.55f, (h - 8.f) / lines.size() / kCapPerEm * 0.75f);
    rimLines(c, lines, 6, 3, w - 12.f, h - 6.f, textStyle(size, ink), 1);
    return c;
}

Canvas buttonPicture(int w, int h, const std::string& text, Color4B face, bool pressed) {
    Canvas c(w, h);
    float drop = pressed ? kPressedDrop : 0.f;
    // The body is shorter than the picture by the drop in both states, so the pressed plate can
    // move down without being cut off or changing size.
    float bodyH = h - kPressedDrop;
    float radius = std::min(14.f, bodyH / 3.f);
    // Drawn before the plate, which then hides all but the strip below it. The pressed body fills
    // that strip itself and needs no shadow.
    if (!pressed) art::fillRoundRect(c, 0, kPressedDrop, w, bodyH, radius, pal::kShadow);
    plate(c, 0, drop, w, bodyH, pressed ? pal::shade(face, kPressedShade) : face, radius);
    std::vector<std::string> lines = splitLines(text);
    float size = std::min(bodyH * 0.5f, (bodyH - 8.f) / lines.size() / kCapPerEm * 0.75f);
    Color4B ink = pressed ? pal::kMist : pal::kWhite;
    rimLines(c, lines, 6, drop + 3, w - 12.f, bodyH - 6.f, textStyle(size, ink), 1);
    return c;
}

void writeButton(ContentWriter& writer, const std::string& normalPath,
                 const std::string& pressedPath, int w, int h, const std::string& text,
                 Color4B face) {
    writer.writePng(normalPath, buttonPicture(w, h, text, face, false));
    writer.writePng(pressedPath, buttonPicture(w, h, text, face, true));
}

Canvas wordPicture(int w, int h, const std::string& text, float size, Color4B color,
                   TextAlign align) {
    Canvas c(w, h);
    std::vector<std::string> lines = splitLines(text);
    int rim = size >= 24.f ? 2 : 1;
    // The box is narrowed by 2 + rim on each side, which leaves room for the sideways copies of
    // the rim.
    rimLines(c, lines, 2 + rim, 0, w - 4.f - 2 * rim, h, textStyle(size, color, align), rim);
    return c;
}

Canvas digitStrip(int digitW, int digitH, Color4B color, Color4B rim) {
    constexpr int kDigits = 10;
    Canvas c(digitW * kDigits, digitH);
    int rimWidth = digitH >= 40 ? 2 : 1;
    float byHeight = digitH * kDigitFill / kCapPerEm;
    float byWidth = (digitW - 2.f * rimWidth) / kDigitWidthPerEm;
    // The tighter of the two limits wins: a 20 x 30 cell allows 35.3 by height and 25.7 by width,
    // giving 25. Tiny cells still get 6.
    float size = std::max(6.f, std::floor(std::min(byHeight, byWidth)));
    TextStyle style = textStyle(size, color);
    for (int d = 0; d < kDigits; ++d) {
        rimText(c, std::to_string(d), static_cast<float>(d * digitW), 0, static_cast<float>(digitW),
                static_cast<float>(digitH), style, rimWidth, rim);
    }
    return c;
}

void writeFrames(ContentWriter& writer, const std::string& prefix, int count, int w, int h,
                 const FramePainter& paint, int first) {
    for (int i = 0; i < count; ++i) {
        Canvas frame(w, h);
        // `paint` gets a fresh canvas each time and an index counted from 0, whatever number
        // `first` puts in the file name.
        paint(frame, progress(i, count), i);
        writer.writePng(prefix + std::to_string(first + i) + ".png", frame);
    }
}

float progress(int index, int count) {
    // A single frame counts as the start, which also avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / (count - 1) : 0.f;
}

float cycle(int index, int count) {
    // Four frames give 0, 0.25, 0.5 and 0.75; phase 1 is left out because it would repeat phase 0
    // when the loop restarts.
    return count > 0 ? static_cast<float>(index) / count : 0.f;
}

// Each pixel is blended at most once with the coverage of the whole path, so a translucent colour
// does not darken where segments join or cross.
void strokePath(Canvas& canvas, const std::vector<Vec2>& points, float thickness, Color4B color) {
    constexpr int kAxis = Canvas::kSamplesPerAxis;
    if (points.size() < 2 || thickness <= 0.f) return;
    float half = thickness / 2.f, half2 = half * half;
    Bounds box = boundsOf(points);
    int row0 = std::max(0, static_cast<int>(std::floor(box.y0 - half)));
    int row1 = std::min(canvas.height(), static_cast<int>(std::ceil(box.y1 + half)));
    struct Near {
        size_t segment;
        float x0, x1;
    };
    std::vector<Near> near;  // segments that reach the current row, with their x reach
    for (int y = row0; y < row1; ++y) {
        near.clear();
        for (size_t i = 1; i < points.size(); ++i) {
            float a, b;
            if (segmentSpan(points[i - 1], points[i], half, y, y + 1.f, &a, &b)) {
                near.push_back({i, a, b});
            }
        }
        // The sweep below goes left to right and skips pixels before `done`; unsorted spans would
        // lose pixels to the left of one already drawn.
        std::sort(near.begin(), near.end(),
                  [](const Near& p, const Near& q) { return p.x0 < q.x0; });
        int done = 0;  // pixels left of this are drawn already
        for (size_t n = 0; n < near.size(); ++n) {
            int col0 = std::max(done, static_cast<int>(std::floor(near[n].x0)));
            int col1 = std::min(canvas.width(), static_cast<int>(std::ceil(near[n].x1)));
            for (int x = col0; x < col1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kAxis; ++sy) {
                    for (int sx = 0; sx < kAxis; ++sx) {
                        float px = x + (sx + 0.5f) / kAxis, py = y + (sy + 0.5f) / kAxis;
                        // All segments near the row are tested, not just the one whose span is
                        // being swept, since this is the pixel's only visit. The break counts a
                        // sample once even if several segments cover it.
                        for (const Near& m : near) {
                            if (px < m.x0 || px > m.x1) continue;
                            if (segmentDistanceSquared(px, py, points[m.segment - 1],
                                                       points[m.segment]) <= half2) {
                                ++hits;
                                break;
                            }
                        }
                    }
                }
                if (hits > 0) blendPixel(canvas, x, y, color, hits / float(kAxis * kAxis));
            }
            // A short span can end inside an earlier, longer one, so `done` must not move back.
            done = std::max(done, col1);
        }
    }
}

void stroke(Canvas& canvas, Vec2 from, Vec2 to, float thickness, Color4B color) {
    strokePath(canvas, {from, to}, thickness, color);
}

void glow(Canvas& canvas, float cx, float cy, float radius, Color4B color) {
    glowEllipse(canvas, cx, cy, radius, radius, color);
}

void glowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Color4B color) {
    // Both radii are divisors below.
    if (rx <= 0.f || ry <= 0.f) return;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
    int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(cx + rx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            float d2 = nx * nx + ny * ny;
            // Squaring gives a soft edge: halfway out d2 is 0.25 and the strength 0.5625, falling
            // smoothly to 0 at the rim.
            if (d2 < 1.f) blendPixel(canvas, x, y, color, (1.f - d2) * (1.f - d2));
        }
    }
}

std::vector<Vec2> starPoints(float cx, float cy, float outer, float inner, int points,
                             float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a tip's angle apart: with 5 points, tips fall every 72
        // degrees and notches 36 degrees after each.
        float r = i % 2 == 0 ? outer : inner;
        float a = rotation + i * kPi / points;
        // y grows downwards, so subtracting the cosine puts the first tip at the top and positive
        // rotation turns clockwise.
        corners.emplace_back(cx + r * std::sin(a), cy - r * std::cos(a));
    }
    return corners;
}

void fillStar(Canvas& canvas, float cx, float cy, float outer, float inner, int points,
              Color4B fill, float rotation) {
    art::fillPolygon(canvas, starPoints(cx, cy, outer, inner, points, rotation), fill);
}

std::vector<Vec2> rotated(std::vector<Vec2> points, float cx, float cy, float angle) {
    float s = std::sin(angle), c = std::cos(angle);
    for (Vec2& p : points) {
        // Both offsets are taken before `p` is overwritten, as each new coordinate needs both old
        // ones.
        float dx = p.x - cx, dy = p.y - cy;
        p = Vec2(cx + dx * c - dy * s, cy + dx * s + dy * c);
    }
    return points;
}

// The state must never be 0, which these shifts would map to 0 for ever; the constructor swaps a
// zero seed for a fixed one. Changing the shifts or the number of calls changes every later value,
// and so the pictures drawn from them.
float Dice::unit() {
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and rounding
    // cannot reach 1.
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

uint32_t seedOf(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned gives the same seed for non-ASCII names whether or not plain char
    // is signed.
    for (unsigned char ch : name) {
        hash ^= ch;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace art
}  // namespace content
