// The desktop icon: a gold quill on a night-blue tile with a hero's shot flying off its tip. One
// list of shapes is both drawn as the PNG and written as the SVG, so the two always match.
#pragma once

#include <string>
#include <vector>

#include "content/Canvas.h"
#include "content/ContentPack.h"

namespace content {
namespace appicon {

// The icon's side in its own units; the SVG's viewBox and the PNG's pixels at kPngSide.
constexpr int kSide = 256;
constexpr int kPngSide = 256;

struct Shape {
    enum class Kind { RoundRect, Circle, Polygon, Line };
    Kind kind;
    std::vector<eng::Vec2> points;  // RoundRect: top left, size; Circle: centre; Line: ends
    float size;                     // RoundRect: corner radius; Circle: radius; Line: thickness
    eng::Color4B color;
};

// The shapes, back to front, in icon units with the origin at the top left.
std::vector<Shape> shapes();

Canvas picture();
std::string svgText();

// Writes "<name>.png" and "<name>.svg".
void writeIcon(ContentWriter& writer, const std::string& name);

}  // namespace appicon
}  // namespace content
