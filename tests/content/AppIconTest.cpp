// The desktop icon: every shape lies on the tile (a NaN or stray point would draw streaks in the
// PNG and break the SVG), the SVG is a well-formed document of those shapes, and the PNG is an
// opaque tile with transparent corners.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <string>

#include "content/icon/AppIcon.h"

namespace {

using content::appicon::Shape;
namespace appicon = content::appicon;

bool onTile(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0 &&
           p.x <= appicon::kSide && p.y <= appicon::kSide;
}

TEST(AppIconTest, EveryShapeLiesOnTheTile) {
    for (const Shape& shape : appicon::shapes()) {
        ASSERT_FALSE(shape.points.empty());
        if (shape.kind == Shape::Kind::RoundRect) {
            EXPECT_TRUE(onTile(shape.points[0]));
            eng::Vec2 end{shape.points[0].x + shape.points[1].x,
                          shape.points[0].y + shape.points[1].y};
            EXPECT_TRUE(onTile(end));
            continue;
        }
        for (const eng::Vec2& p : shape.points) EXPECT_TRUE(onTile(p)) << p.x << ", " << p.y;
    }
}

TEST(AppIconTest, SvgHoldsOneElementPerShape) {
    std::string text = appicon::svgText();
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* svg = doc.FirstChildElement("svg");
    ASSERT_NE(svg, nullptr);
    EXPECT_STREQ(svg->Attribute("viewBox"), "0 0 256 256");
    size_t elements = 0;
    for (const tinyxml2::XMLElement* e = svg->FirstChildElement(); e; e = e->NextSiblingElement())
        ++elements;
    EXPECT_EQ(elements, appicon::shapes().size());
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

TEST(AppIconTest, PngIsAnOpaqueTileWithClearCorners) {
    content::Canvas picture = appicon::picture();
    ASSERT_EQ(picture.width(), appicon::kPngSide);
    ASSERT_EQ(picture.height(), appicon::kPngSide);
    int last = appicon::kPngSide - 1, middle = appicon::kPngSide / 2;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(picture.pixel(x, y).a, 0);
    }
    EXPECT_EQ(picture.pixel(middle, middle).a, 255);
}

}  // namespace
