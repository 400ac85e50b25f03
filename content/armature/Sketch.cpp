/*
 * Collects shapes in figure coordinates (y up, origin at the joint) and paints them later onto a
 * canvas sized to hold them. Each shape method stores its bounds and a drawing closure; render()
 * joins the bounds, sizes the canvas and runs the closures in the order they were added, so later
 * shapes cover earlier ones. The origin's place on the canvas becomes the picture's pivot.
 */
#include "content/armature/Sketch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/Geometry.h"
#include "content/Palette.h"

namespace content {
namespace armature {

using eng::Color4B;
using eng::Vec2;

namespace {

constexpr float kMargin = 2.f;  // transparent border around the drawing
constexpr Color4B kOutlineColour = palette::kInk;

}  // namespace

void Sketch::addShape(float minX, float minY, float maxX, float maxY,
                      std::function<void(Canvas&, const Mapper&)> draw) {
    // The outline's width is added even for shapes drawn without one, so the bounds may be larger
    // than needed but leave room for the rim.
    float pad = kOutline;
    m_shapes.push_back({minX - pad, minY - pad, maxX + pad, maxY + pad, std::move(draw)});
}

// The outline is a wider line painted first; the fill then covers all but a rim of kOutline. The
// closure copies its values because it runs after this call has returned.
Sketch& Sketch::capsule(Vec2 a, Vec2 b, float radius, Color4B fill, bool outline) {
    addShape(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
             std::max(a.y, b.y) + radius, [=](Canvas& c, const Mapper& at) {
                 if (outline) c.line(at(a), at(b), 2.f * (radius + kOutline), kOutlineColour);
                 c.line(at(a), at(b), 2.f * radius, fill);
             });
    return *this;
}

Sketch& Sketch::ellipse(Vec2 centre, float rx, float ry, Color4B fill, bool outline) {
    addShape(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
             [=](Canvas& c, const Mapper& at) {
                 Vec2 p = at(centre);
                 if (outline) c.fillEllipse(p.x, p.y, rx + kOutline, ry + kOutline, kOutlineColour);
                 c.fillEllipse(p.x, p.y, rx, ry, fill);
             });
    return *this;
}

Sketch& Sketch::box(float x, float y, float w, float h, float radius, Color4B fill, bool outline) {
    addShape(x, y, x + w, y + h, [=](Canvas& c, const Mapper& at) {
        // The canvas's y runs down, so the box's upper edge, y + h, gives its top left corner.
        Vec2 topLeft = at(Vec2(x, y + h));
        if (outline)
            c.fillRoundRect(topLeft.x - kOutline, topLeft.y - kOutline, w + 2 * kOutline,
                            h + 2 * kOutline, radius + kOutline, kOutlineColour);
        c.fillRoundRect(topLeft.x, topLeft.y, w, h, radius, fill);
    });
    return *this;
}

Sketch& Sketch::polygon(const std::vector<Vec2>& points, Color4B fill, bool outline) {
    if (points.size() < 3) throw std::logic_error("a polygon needs three points");
    Bounds box = boundsOf(points);
    addShape(box.x0, box.y0, box.x1, box.y1, [=](Canvas& c, const Mapper& at) {
        std::vector<Vec2> mapped;
        for (const Vec2& p : points) mapped.push_back(at(p));
        c.fillPolygon(mapped, fill);
        if (outline) {
            // Repeats the first point so the outline closes.
            mapped.push_back(mapped.front());
            c.polyline(mapped, kOutline, kOutlineColour);
        }
    });
    return *this;
}

Sketch& Sketch::lines(const std::vector<Vec2>& points, float thickness, Color4B colour) {
    if (points.empty()) throw std::logic_error("lines need a point");
    float half = thickness / 2.f;
    Bounds box = boundsOf(points);
    addShape(box.x0 - half, box.y0 - half, box.x1 + half, box.y1 + half,
             [=](Canvas& c, const Mapper& at) {
                 std::vector<Vec2> mapped;
                 for (const Vec2& p : points) mapped.push_back(at(p));
                 c.polyline(mapped, thickness, colour);
             });
    return *this;
}

FramePicture Sketch::render() const {
    if (m_shapes.empty()) throw std::logic_error("an empty sketch");
    float x0 = m_shapes[0].minX, y0 = m_shapes[0].minY, x1 = m_shapes[0].maxX,
          y1 = m_shapes[0].maxY;
    for (const Shape& s : m_shapes) {
        x0 = std::min(x0, s.minX);
        y0 = std::min(y0, s.minY);
        x1 = std::max(x1, s.maxX);
        y1 = std::max(y1, s.maxY);
    }
    // Whole-pixel bounds, so the pivot keeps its fraction and the sheet its exact sizes.
    float left = std::floor(x0) - kMargin, top = std::ceil(y1) + kMargin;
    // For x from -5.3 to 5.3, left is -8 and the width 6 + 2 + 8 = 16 px, margins included.
    int width = int(std::ceil(x1) + kMargin - left);
    int height = int(top - (std::floor(y0) - kMargin));
    // Flips y: a point at height top maps to 0, and the origin lands at (-left, top).
    Mapper at = [left, top](Vec2 p) { return Vec2(p.x - left, top - p.y); };
    FramePicture out{Canvas(width, height), at(Vec2(0, 0))};
    for (const Shape& s : m_shapes) s.draw(out.picture, at);
    return out;
}

Sketch dustCloud(float spacing, float lift, float radius, float growth, Color4B colour) {
    constexpr int kPuffs = 5;
    constexpr int kRadii = 3;
    Sketch s;
    // With five puffs x runs from -2 to 2 spacings, y alternates between lift and 2 * lift, and
    // the radius gains 0, 1, 2, 0, 1 times growth.
    for (int i = 0; i < kPuffs; ++i) {
        Vec2 centre(float(i - kPuffs / 2) * spacing, float(i % 2) * lift + lift);
        s.circle(centre, radius + float(i % kRadii) * growth, colour, false);
    }
    return s;
}

}  // namespace armature
}  // namespace content
