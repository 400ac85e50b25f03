/*
 * Builds a quill and its flash from a straight axis between two fixed points, then renders the
 * resulting shapes twice. shapes() makes a fresh list on each call from the geometry helpers;
 * picture() passes it through draw() onto a canvas, and svgText() passes it through svgElement()
 * into markup. No state is kept between the two paths, so a new Kind needs a case in both draw()
 * and svgElement(), reading points and size in the same way.
 */
#include "content/icon/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/Palette.h"

namespace content {
namespace appicon {

namespace pal = palette;

namespace {

using eng::Color4B;
using eng::Vec2;
using Kind = Shape::Kind;

constexpr float kPi = 3.14159265f;
// The quill runs from its nib, bottom left, to its tip, top right.
constexpr Vec2 kNib{60, 204};
constexpr Vec2 kTip{206, 48};
// The bare shaft takes the first part of the quill; the vane the rest.
constexpr float kVaneStart = 0.2f;
constexpr float kVaneHalfWidth = 36.f;
constexpr int kVaneSteps = 24;

// Point on the shaft at share t of the way from nib to tip: 0 gives (60, 204), 1 gives (206, 48).
Vec2 along(float t) {
    return {kNib.x + (kTip.x - kNib.x) * t, kNib.y + (kTip.y - kNib.y) * t};
}

// Unit normal of the shaft, about (0.73, 0.68). With y down, positive offsets fall to the lower
// right of the shaft and negative ones to the upper left.
Vec2 across() {
    float dx = kTip.x - kNib.x, dy = kTip.y - kNib.y;
    float length = std::sqrt(dx * dx + dy * dy);
    return {-dy / length, dx / length};
}

// Half the vane's width at t, on one side; cut in at two notches, as a worn feather is.
float vaneWidth(float t, float side) {
    // u runs from 0 to 1 over the vane alone, so the width is zero at both ends and greatest
    // halfway: 36 at t = 0.6 for side 1. A negative side gives a negative width, which puts the
    // point across the shaft.
    float u = (t - kVaneStart) / (1.f - kVaneStart);
    // sin(pi) comes out a hair below zero, which pow() would turn into NaN.
    float width = kVaneHalfWidth * std::pow(std::max(0.f, std::sin(kPi * u)), 0.7f) * side;
    // Only the side passed as 1 is notched. Samples lie 0.033 apart in t, so each 0.06 window
    // catches two of them; 0.45 narrows those at 0.433 and 0.467. Fewer steps could miss a notch.
    for (float notch : {0.45f, 0.72f})
        if (side > 0.9f && std::fabs(t - notch) < 0.03f) width *= 0.55f;
    return width;
}

std::vector<Vec2> vane() {
    Vec2 n = across();
    std::vector<Vec2> outline;
    for (float side : {1.f, -0.8f}) {
        for (int i = 0; i <= kVaneSteps; ++i) {
            // The first side runs from base to tip and the second back from tip to base, so the 50
            // points form one closed outline. Running both the same way would make it cross
            // itself.
            int step = side > 0 ? i : kVaneSteps - i;
            float t = kVaneStart + (1.f - kVaneStart) * float(step) / kVaneSteps;
            Vec2 p = along(t);
            float w = vaneWidth(t, side);
            outline.push_back({p.x + n.x * w, p.y + n.y * w});
        }
    }
    return outline;
}

// The flash at the nib: an eight-pointed star.
std::vector<Vec2> flash() {
    constexpr int kPoints = 8;
    constexpr float kOuter = 28.f, kInner = 11.f;
    std::vector<Vec2> star;
    for (int i = 0; i < 2 * kPoints; ++i) {
        float angle = kPi * float(i) / kPoints;
        // Even steps give the spikes and odd ones the dents between them, 22.5 degrees apart; the
        // first spike is at (88, 204).
        float r = i % 2 ? kInner : kOuter;
        star.push_back({kNib.x + r * std::cos(angle), kNib.y + r * std::sin(angle)});
    }
    return star;
}

std::string hex(Color4B c) {
    // Exactly "#", six digits and the closing zero. Alpha is left out here and goes through
    // opacity().
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string opacity(const char* attribute, Color4B c) {
    // Full opacity is the SVG default, so nothing is written. Otherwise one decimal is kept: alpha
    // 150 becomes 0.6.
    if (c.a == 255) return "";
    return std::string(" ") + attribute + "=\"" + number(c.a / 255.f) + "\"";
}

// Expects as many points as the kind needs: two for RoundRect and Line, one for Circle.
std::string svgElement(const Shape& s) {
    std::string fill = "fill=\"" + hex(s.color) + "\"" + opacity("fill-opacity", s.color);
    switch (s.kind) {
        case Kind::RoundRect:
            return "<rect x=\"" + number(s.points[0].x) + "\" y=\"" + number(s.points[0].y) +
                   "\" width=\"" + number(s.points[1].x) + "\" height=\"" + number(s.points[1].y) +
                   "\" rx=\"" + number(s.size) + "\" " + fill + "/>";
        case Kind::Circle:
            return "<circle cx=\"" + number(s.points[0].x) + "\" cy=\"" + number(s.points[0].y) +
                   "\" r=\"" + number(s.size) + "\" " + fill + "/>";
        case Kind::Polygon: {
            std::string points;
            for (const Vec2& p : s.points)
                points += (points.empty() ? "" : " ") + number(p.x) + "," + number(p.y);
            return "<polygon points=\"" + points + "\" fill-rule=\"evenodd\" " + fill + "/>";
        }
        case Kind::Line:
            // A line has no area to fill, so its colour and opacity go into the stroke attributes
            // instead.
            return "<line x1=\"" + number(s.points[0].x) + "\" y1=\"" + number(s.points[0].y) +
                   "\" x2=\"" + number(s.points[1].x) + "\" y2=\"" + number(s.points[1].y) +
                   "\" stroke=\"" + hex(s.color) + "\"" + opacity("stroke-opacity", s.color) +
                   " stroke-width=\"" + number(s.size) + "\" stroke-linecap=\"round\"/>";
    }
    return "";
}

void draw(Canvas& c, const Shape& s, float scale) {
    auto at = [scale](Vec2 p) { return Vec2{p.x * scale, p.y * scale}; };
    switch (s.kind) {
        case Kind::RoundRect:
            // Lengths such as the corner radius scale with the positions, or the proportions would
            // change with the PNG's size.
            c.fillRoundRect(s.points[0].x * scale, s.points[0].y * scale, s.points[1].x * scale,
                            s.points[1].y * scale, s.size * scale, s.color);
            return;
        case Kind::Circle:
            c.fillCircle(s.points[0].x * scale, s.points[0].y * scale, s.size * scale, s.color);
            return;
        case Kind::Polygon: {
            std::vector<Vec2> points;
            for (const Vec2& p : s.points) points.push_back(at(p));
            c.fillPolygon(points, s.color);
            return;
        }
        case Kind::Line:
            c.line(at(s.points[0]), at(s.points[1]), s.size * scale, s.color);
            return;
    }
}

}  // namespace

std::vector<Shape> shapes() {
    // Order matters: the vane covers the upper end of the pale shaft, which reaches t = 0.3 while
    // the vane starts at 0.2, and the darker rib must come after the vane to be seen.
    return {
        {Kind::RoundRect, {{12, 12}, {232, 232}}, 48, pal::kNight},
        {Kind::Circle, {{150, 110}}, 80, pal::withAlpha(pal::kHeroBlue, 150)},
        {Kind::Polygon, flash(), 0, pal::kEmber},
        {Kind::Circle, {kNib}, 8, pal::kGold},
        {Kind::Line, {kNib, along(kVaneStart + 0.1f)}, 8, pal::kPaper},
        {Kind::Polygon, vane(), 0, pal::kGold},
        {Kind::Line, {along(kVaneStart + 0.1f), along(0.94f)}, 4, pal::kGoldDark},
    };
}

Canvas picture() {
    Canvas canvas(kPngSide, kPngSide);
    // The cast keeps the division from being done in integers, which would give 0 for a PNG
    // smaller than kSide.
    float scale = float(kPngSide) / kSide;
    for (const Shape& s : shapes()) draw(canvas, s, scale);
    return canvas;
}

std::string svgText() {
    std::string side = std::to_string(kSide);
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    for (const Shape& s : shapes()) text += "  " + svgElement(s) + "\n";
    return text + "</svg>\n";
}

void writeIcon(ContentWriter& writer, const std::string& name) {
    writer.writePng(name + ".png", picture());
    writer.writeText(name + ".svg", svgText());
}

}  // namespace appicon
}  // namespace content
