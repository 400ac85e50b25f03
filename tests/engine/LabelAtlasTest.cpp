/*
 * Checks how a label atlas maps characters to the cells of a strip, by giving the cells known
 * colours and reading the pixel in the middle of each character drawn. The strips are built in
 * memory, so no picture file is needed. A test places a label in the running scene, draws a frame
 * and compares the probes with the colours expected. Other probes just outside the text, and the
 * renderer's count of copies, show that nothing more was drawn.
 */
#include "DrawTestSupport.h"
#include "engine/scene/LabelAtlas.h"

namespace {

using enginetest::kBlack;

constexpr int kCellW = 10;
constexpr int kCellH = 12;

// Cell i of the strip has a colour of its own.
eng::Color4B cellColor(int i) {
    // Red rises and green falls by 20 per cell, so cell 3 is (60, 195, 100). Both fit a byte up to
    // cell 12.
    return eng::Color4B(uint8_t(20 * i), uint8_t(255 - 20 * i), 100, 255);
}

// A digit strip "0"–"9" of ten cells side by side.
eng::Texture* digitStrip() {
    std::vector<eng::Color4B> colors;
    for (int i = 0; i < 10; ++i) colors.push_back(cellColor(i));
    return enginetest::bandedTexture(10 * kCellW, kCellH, colors, true);
}

class LabelAtlasTest : public enginetest::DrawTest {
protected:
    eng::LabelAtlas* label(const std::string& text) {
        auto* l = eng::LabelAtlas::createWithTexture(text, digitStrip(), kCellW, kCellH, '0');
        scene->addChild(l);
        return l;
    }
    // The colour in the middle of the i-th character of a label at (x, y), anchor (0, 0).
    eng::Color4B charAt(float x, float y, int i, float scale = 1) {
        // The half cell leads to the middle, away from the edges: character 1 of a label at x 380
        // with scale 2 is probed at 380 + 1.5 × 10 × 2 = 410.
        return at(x + (i + 0.5f) * kCellW * scale, y + kCellH * scale / 2);
    }
};

TEST_F(LabelAtlasTest, EachCharacterShowsItsCellOfTheStrip) {
    auto* l = label("3907");
    l->setPosition(100, 100);
    EXPECT_EQ(l->getContentSize(), eng::Size(4 * kCellW, kCellH));
    draw();
    const int digits[] = {3, 9, 0, 7};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(charAt(100, 100, i), cellColor(digits[i])) << i;
    // The text fills 100..140 × 100..112; these probes lie just left of it, right of it and above
    // it.
    EXPECT_EQ(at(99, 105), kBlack);
    EXPECT_EQ(at(141, 105), kBlack);
    EXPECT_EQ(at(110, 113), kBlack);
    EXPECT_EQ(renderer->copiesDrawn(), 4);
}

TEST_F(LabelAtlasTest, CharactersWithoutACellKeepTheirPlaceAndDrawNothing) {
    // With '0' as the first cell, 'a' would be cell 49 of a strip of ten and '/' would be cell -1.
    auto* l = label("1a/2");
    l->setPosition(100, 100);
    EXPECT_EQ(l->getContentSize().width, 4 * kCellW);
    draw();
    EXPECT_EQ(charAt(100, 100, 0), cellColor(1));
    EXPECT_EQ(charAt(100, 100, 1), kBlack);  // after the strip
    EXPECT_EQ(charAt(100, 100, 2), kBlack);  // before the first character
    EXPECT_EQ(charAt(100, 100, 3), cellColor(2));
}

TEST_F(LabelAtlasTest, ScaleAndAnchorPlaceTheWholeText) {
    auto* l = label("12");
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setScale(2);
    l->setPosition(400, 240);  // 40 × 24 around the position: 380..420, 228..252
    draw();
    EXPECT_EQ(charAt(380, 228, 0, 2), cellColor(1));
    EXPECT_EQ(charAt(380, 228, 1, 2), cellColor(2));
    EXPECT_EQ(at(381, 229), cellColor(1));
    EXPECT_EQ(at(419, 251), cellColor(2));
    EXPECT_EQ(at(378, 240), kBlack);
    EXPECT_EQ(at(422, 240), kBlack);
    EXPECT_EQ(at(400, 254), kBlack);
}

TEST_F(LabelAtlasTest, SetStringRewritesTheTextAndItsSize) {
    auto* l = label("88");
    l->setPosition(100, 100);
    l->setString("5");
    EXPECT_EQ(l->getString(), "5");
    EXPECT_EQ(l->getContentSize().width, kCellW);
    draw();
    EXPECT_EQ(charAt(100, 100, 0), cellColor(5));
    EXPECT_EQ(charAt(100, 100, 1), kBlack);
    // An empty text is valid and must bring the width down to 0.
    l->setString("");
    EXPECT_EQ(l->getContentSize().width, 0);
}

TEST_F(LabelAtlasTest, CellsContinueOnTheNextRowOfTheStrip) {
    // Two cells per row: '0' '1' on the top row, '2' '3' below.
    auto* strip =
        enginetest::bandedTexture(2 * kCellW, 2 * kCellH, {cellColor(0), cellColor(2)}, false);
    // '2' is cell 2; with two cells per row that is the second row, first column. The bands are
    // horizontal, so the colour proves the row but not the column.
    auto* l = eng::LabelAtlas::createWithTexture("2", strip, kCellW, kCellH, '0');
    scene->addChild(l);
    l->setPosition(100, 100);
    draw();
    EXPECT_EQ(charAt(100, 100, 0), cellColor(2));
}

TEST_F(LabelAtlasTest, ColourAndOpacityTintTheCharacters) {
    auto* l = eng::LabelAtlas::createWithTexture(
        "0", enginetest::bandedTexture(kCellW, kCellH, {enginetest::kWhite}, true), kCellW, kCellH,
        '0');
    scene->addChild(l);
    l->setPosition(100, 100);
    l->setColor(eng::Color3B(255, 0, 0));
    l->setOpacity(128);
    draw();
    eng::Color4B p = charAt(100, 100, 0);
    // Opacity 128 of 255 over black leaves about 128 of the full red. The tolerance allows for
    // rounding in the blending, while the tint removes the white strip's green completely.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
}

TEST_F(LabelAtlasTest, AMissingStripGivesALabelThatDrawsNothing) {
    // The log is silenced just for the call that is expected to fail to load its picture.
    eng::setLogEnabled(false);
    auto* l = eng::LabelAtlas::create("12", "no/such/strip.png", kCellW, kCellH, '0');
    eng::setLogEnabled(true);
    ASSERT_NE(l, nullptr);
    scene->addChild(l, 0, 888);
    // Changing the text must also work on a label without a strip, which stays an ordinary child
    // that can be found by its tag.
    l->setString("345");
    EXPECT_EQ(scene->getChildByTag(888), l);
    draw();
    EXPECT_EQ(renderer->copiesDrawn(), 0);
}

}  // namespace
