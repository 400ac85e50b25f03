// Draws one part picture (a limb, a head, a gun) in the bone's own coordinates: origin at the
// pivot the bone holds the part by, x to the right, y up, in design pixels. The picture is sized
// to what was drawn, so parts never get cut off, and its pivot is where the origin lands.
// Shapes are drawn in call order, each with a dark outline unless asked otherwise, which keeps
// small flat parts readable over any background.
#pragma once

#include <functional>
#include <vector>

#include "content/armature/FrameSet.h"
#include "engine/base/Types.h"

namespace content {
namespace armature {

class Sketch {
public:
    static constexpr float kOutline = 2.f;

    // A stroke of round-ended thickness 2 × radius from a to b.
    Sketch& capsule(eng::Vec2 a, eng::Vec2 b, float radius, eng::Color4B fill, bool outline = true);
    Sketch& ellipse(eng::Vec2 centre, float rx, float ry, eng::Color4B fill, bool outline = true);
    Sketch& circle(eng::Vec2 centre, float r, eng::Color4B fill, bool outline = true) {
        return ellipse(centre, r, r, fill, outline);
    }
    // A rounded box by its bottom-left corner.
    Sketch& box(float x, float y, float w, float h, float radius, eng::Color4B fill,
                bool outline = true);
    Sketch& polygon(const std::vector<eng::Vec2>& points, eng::Color4B fill, bool outline = true);
    // Plain connected lines, no outline.
    Sketch& lines(const std::vector<eng::Vec2>& points, float thickness, eng::Color4B colour);

    // Throws std::logic_error when nothing was drawn.
    FramePicture render() const;

private:
    using Mapper = std::function<eng::Vec2(eng::Vec2)>;  // bone space -> canvas pixels
    struct Shape {
        float minX, minY, maxX, maxY;  // bounds in bone space
        std::function<void(Canvas&, const Mapper&)> draw;
    };
    void addShape(float minX, float minY, float maxX, float maxY,
                  std::function<void(Canvas&, const Mapper&)> draw);

    std::vector<Shape> m_shapes;
};

// The dust a heavy body kicks up: five plain puffs in a row centred on x = 0, `spacing` apart,
// standing `lift` above the origin and every other one twice as high, their radii cycling
// through `radius`, `radius` + `growth` and `radius` + 2 `growth`.
Sketch dustCloud(float spacing, float lift, float radius, float growth, eng::Color4B colour);

}  // namespace armature
}  // namespace content
