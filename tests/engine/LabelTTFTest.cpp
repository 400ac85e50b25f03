/*
 * Checks how a text label sizes, wraps, cuts, aligns and draws its text. Most cases only create a
 * label and read back its content size, its lines or its texture's pixels. The cases about screen
 * placement and empty text also add it to the scene and call draw(), then look at screen pixels or
 * the count of drawn copies. widthOf() and wrapped() use the same font name and size, so a width
 * measured by the first can serve as the box width of the second. Expected wrapping widths are
 * therefore measured, not written down as numbers.
 */
#include <algorithm>

#include "DrawTestSupport.h"
#include "engine/render/Texture.h"
#include "engine/scene/LabelTTF.h"

namespace {

using eng::LabelTTF;
using eng::TextHAlignment;
using eng::TextVAlignment;
using enginetest::kBlack;
using enginetest::kWhite;

const char* const kFullBlock = "\xE2\x96\x88";  // U+2588, a glyph that fills its cell

// The box around the label texture's visible pixels, in texture pixels (top-left origin).
struct Ink {
    // The minimums start far above any pixel index and the maximums below, so the first visible
    // pixel sets all four. When no pixel is visible x1 stays -1, which the tests read as "no ink".
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    // x1 is the last visible column itself, so + 1 turns it into the right edge: columns 10 to 19
    // give (10 + 19 + 1) / 2 = 15.
    float centreX() const { return (x0 + x1 + 1) / 2.f; }
    float centreY() const { return (y0 + y1 + 1) / 2.f; }
};

Ink inkOf(const LabelTTF* label) {
    Ink ink;
    const eng::Texture* t = label->getTexture();
    // The null check sits in the loop condition, so a label without a texture returns the
    // untouched Ink.
    for (int y = 0; t && y < t->pixelsHigh(); ++y) {
        for (int x = 0; x < t->pixelsWide(); ++x) {
            // Pixels less than about half opaque are skipped, so that faint smoothed edges do not
            // widen the box.
            if (t->pixelAt(x, y).a < 128) continue;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
        }
    }
    return ink;
}

class LabelTTFTest : public enginetest::DrawTest {};

TEST_F(LabelTTFTest, WithoutABoxTheLabelIsAsLargeAsItsText) {
    auto* label = LabelTTF::create("Version: v1.1", "Arial", 25);
    ASSERT_NE(label->getTexture(), nullptr);
    eng::Size one = label->getContentSize();
    EXPECT_GT(one.width, 50);
    EXPECT_GT(one.height, 25);
    EXPECT_LT(one.height, 40);
    EXPECT_EQ(label->getLines().size(), 1u);
    // Kept only to compare addresses; it is not read through after setString().
    eng::Texture* first = label->getTexture();
    label->setString("Version: v1.1 and more");
    EXPECT_NE(label->getTexture(), first);
    EXPECT_GT(label->getContentSize().width, one.width);
    // Both texts take one line, so the height follows from the font and size and not from the
    // text.
    EXPECT_EQ(label->getContentSize().height, one.height);
}

TEST_F(LabelTTFTest, AnyFontNameIsSetInDejaVuAndBoldNamesInItsBoldFace) {
    auto* arial = LabelTTF::create("Hello world", "Arial", 22);
    auto* other = LabelTTF::create("Hello world", "Some Font", 22);
    auto* bold = LabelTTF::create("Hello world", "Arial-BoldMT", 22);
    // Equal sizes for a known and a made-up name show that both are set in the same face.
    EXPECT_EQ(arial->getContentSize(), other->getContentSize());
    EXPECT_GT(bold->getContentSize().width, arial->getContentSize().width);
    EXPECT_GT(LabelTTF::create("Hello world", "Arial", 27)->getContentSize().width,
              arial->getContentSize().width);
}

// Width of a text set on one line.
float widthOf(const std::string& text) {
    // No box is passed, so nothing wraps at a width.
    return LabelTTF::create(text, "Arial", 22)->getContentSize().width;
}

std::vector<std::string> wrapped(const std::string& text, float width) {
    return LabelTTF::create(text, "Arial", 22, eng::Size(width, 0), TextHAlignment::Left,
                            TextVAlignment::Top)
        ->getLines();
}

using Lines = std::vector<std::string>;

TEST_F(LabelTTFTest, TextWrapsAtSpacesInsideTheBoxWidth) {
    // A box width of 0 sets no limit.
    EXPECT_EQ(wrapped("one two three", 0), Lines{"one two three"});
    // The limit is inclusive: a text exactly as wide as the box stays on one line.
    EXPECT_EQ(wrapped("one two three", widthOf("one two three")), Lines{"one two three"});
    EXPECT_EQ(wrapped("one two three", widthOf("one two") + 1), (Lines{"one two", "three"}));
    // Both spaces at the break are dropped; neither line keeps one at its end or start.
    EXPECT_EQ(wrapped("one  two", widthOf("one")), (Lines{"one", "two"}));
    // A newline breaks the line even where the box has room for both words.
    EXPECT_EQ(wrapped("one\ntwo", 400), (Lines{"one", "two"}));
    EXPECT_EQ(wrapped("one\n\ntwo", 0), (Lines{"one", "", "two"}));
}

TEST_F(LabelTTFTest, AWordWiderThanTheBoxIsCutWhereItNoLongerFits) {
    // One pixel more than "ABCD" needs, which is too little for a fifth letter, so the cut must
    // come after D.
    float width = widthOf("ABCD") + 1;
    Lines lines = wrapped("xy ABCDEFGHIJKLMNOP z", width);
    // Stops the test here if there are too few lines, since the next checks index into them.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "xy");
    EXPECT_EQ(lines[1], "ABCD");
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(widthOf(line), width) << line;
        joined += line;
    }
    // Breaks at spaces drop the space, so the joined lines are the text without its two spaces,
    // with no letter lost or doubled.
    EXPECT_EQ(joined, "xyABCDEFGHIJKLMNOPz");
}

TEST_F(LabelTTFTest, CuttingNeverSplitsAMultiByteCharacter) {
    // Four characters in 3 + 3 + 2 + 3 = 11 bytes, so a cut made by counting bytes could land
    // inside one.
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD\xC3\xA9\xE7\x95\x8C";  // 你好é界
    float width = widthOf("\xE4\xBD\xA0") + 1;
    Lines lines = wrapped(text, width);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        // In UTF-8 the later bytes of a character have the form 10xxxxxx. 0xBD & 0xC0 is 0x80 and
        // would fail, while the leading byte 0xE4 gives 0xC0 and passes.
        EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "starts inside a character";
        joined += line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GE(lines.size(), 3u);
}

TEST_F(LabelTTFTest, TheTextBlockIsAlignedInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float wantX, wantY;  // where the ink's centre should be in a 300 × 100 box
    };
    // The -1 entries are not compared with anything; those two cases check the distance of the ink
    // from the box edges instead.
    const Case cases[] = {
        {TextHAlignment::Center, TextVAlignment::Center, 150, 50},
        {TextHAlignment::Left, TextVAlignment::Top, -1, -1},
        {TextHAlignment::Right, TextVAlignment::Bottom, -1, -1},
    };
    for (const Case& c : cases) {
        auto* label = LabelTTF::create(kFullBlock, "Arial", 22, eng::Size(300, 100), c.h, c.v);
        EXPECT_EQ(label->getContentSize(), eng::Size(300, 100));
        Ink ink = inkOf(label);
        // Without ink x0 would still be huge and x1 -1, and the checks below would compare
        // meaningless numbers.
        ASSERT_GE(ink.x1, 0);
        if (c.h == TextHAlignment::Center) {
            EXPECT_NEAR(ink.centreX(), c.wantX, 2);
            EXPECT_NEAR(ink.centreY(), c.wantY, 4);
        } else if (c.h == TextHAlignment::Left) {
            EXPECT_LT(ink.x0, 4);
            EXPECT_LT(ink.y0, 10);
        } else {
            // The last column of the box is 299 and the last row 99, so the ink must end within a
            // few pixels of the right edge and near the bottom.
            EXPECT_GT(ink.x1, 295);
            EXPECT_GT(ink.y1, 85);
        }
    }
}

TEST_F(LabelTTFTest, TextTooTallForTheBoxIsCutAndStaysCentred) {
    // A narrow column as the loading tips use: more lines than 306 px hold.
    auto* label =
        LabelTTF::create("Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm", "Arial", 22,
                         eng::Size(26, 306), TextHAlignment::Center, TextVAlignment::Center);
    float lineHeight = LabelTTF::create("W", "Arial", 22)->getContentSize().height;
    // Confirms the premise: the lines stacked up are taller than the box, otherwise the checks
    // below would say nothing about cutting.
    EXPECT_GT(float(label->getLines().size()) * lineHeight, 306);
    EXPECT_EQ(label->getContentSize(), eng::Size(26, 306));
    Ink ink = inkOf(label);
    // Ink close to both the top and the bottom edge shows that the overflow is not left as a gap
    // at one end.
    EXPECT_LT(ink.y0, 10);
    EXPECT_GT(ink.y1, 296);
}

TEST_F(LabelTTFTest, ColourAnchorAndPositionPlaceTheTextOnScreen) {
    scene->addChild(eng::LayerColor::create(kWhite));
    auto* label = LabelTTF::create(kFullBlock, "Arial", 40, eng::Size(60, 60),
                                   TextHAlignment::Center, TextVAlignment::Center);
    label->setColor(eng::Color3B::black());
    // With the anchor at the bottom-left corner, the 60 × 60 box covers x 403 to 463 and y 89 to
    // 149, so its middle is (433, 119).
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(403, 89);
    scene->addChild(label);
    draw();
    EXPECT_EQ(at(433, 119), kBlack);  // the middle of the box
    EXPECT_EQ(at(400, 119), kWhite);  // left of the box
    EXPECT_EQ(at(433, 86), kWhite);   // below it
    label->setColor(eng::Color3B(255, 0, 0));
    // The new colour is checked only after another draw, since at() looks at what was drawn.
    draw();
    EXPECT_EQ(at(433, 119), enginetest::kRed);
}

TEST_F(LabelTTFTest, EmptyTextDrawsNothingAndKeepsTheBox) {
    auto* boxed = LabelTTF::create("", "Arial", 27, eng::Size(170, 32), TextHAlignment::Left,
                                   TextVAlignment::Top);
    EXPECT_EQ(boxed->getContentSize(), eng::Size(170, 32));
    EXPECT_EQ(inkOf(boxed).x1, -1);
    auto* bare = LabelTTF::create("", "Arial", 27);
    // With neither text nor box there is nothing to give the label a size.
    EXPECT_EQ(bare->getContentSize(), eng::Size());
    scene->addChild(bare);
    draw();
    EXPECT_EQ(renderer->copiesDrawn(), 0);
    // The label that started empty must still take a text later.
    bare->setString("x");
    EXPECT_GT(bare->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, AHugeBoxIsCutToABoundedPicture) {
    auto* label = LabelTTF::create("x", "Arial", 22, eng::Size(100000, 20), TextHAlignment::Left,
                                   TextVAlignment::Top);
    // The content size is cut to 4096 in width while getDimensions() still reports the box that
    // was asked for.
    EXPECT_EQ(label->getContentSize(), eng::Size(4096, 20));
    EXPECT_EQ(label->getDimensions(), eng::Size(100000, 20));
}

}  // namespace
