/*
 * Checks how a progress timer cuts its sprite down to a percentage, first as a rectangle in unit
 * coordinates and then as pixels of a drawn frame. The pictures are made of coloured bands, so one
 * pixel tells both whether that spot was drawn and which part of the picture it came from. The
 * last test leaves the pixels aside and lets actions move the percentage over time.
 */
#include "DrawTestSupport.h"
#include "engine/actions/ProgressActions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::ProgressTimer;
using eng::Rect;
using eng::Vec2;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;

// Bands of 25 px in a 100 × 40 picture: red, green, blue, white from the left.
eng::Sprite* verticalBands() {
    // The band borders lie at x 25, 50 and 75, so a cut at 50 percent falls exactly between green
    // and blue.
    return eng::Sprite::createWithTexture(
        enginetest::bandedTexture(100, 40, {kRed, kGreen, kBlue, kWhite}, true));
}

// Bands of 10 px in a 40 × 40 picture: red, green, blue, white from the top.
eng::Sprite* horizontalBands() {
    // Screen y runs upward, so the white band covers the picture's lowest 10 px and red its
    // highest.
    return eng::Sprite::createWithTexture(
        enginetest::bandedTexture(40, 40, {kRed, kGreen, kBlue, kWhite}, false));
}

class ProgressTimerTest : public enginetest::DrawTest {
protected:
    // The lower left corner goes to (100, 100), so a screen position less 100 is a position in the
    // picture. A rate of (1, 0) cuts the width and leaves the height full; (0, 1) does the
    // reverse.
    ProgressTimer* bar(eng::Sprite* sprite, Vec2 midpoint, Vec2 rate, float percentage) {
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        timer->setAnchorPoint(Vec2(0, 0));
        timer->setPosition(100, 100);
        scene->addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerTest, TheVisiblePartGrowsFromTheMidpointAlongTheChangingAxes) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect visible;
    };
    // Along an axis with rate 1 the visible length is percentage / 100 and its start is midpoint ×
    // (1 − length): midpoint 1 at 20 percent starts at 0.8, midpoint 0.5 at 50 percent starts at
    // 0.25. An axis with rate 0 stays at 0..1.
    const Case cases[] = {
        {{0.5f, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},         // fills upward from the bottom
        {{0, 0.5f}, {1, 0}, 40, {0, 0, 0.4f, 1}},         // from the left
        {{0, 1}, {0, 1}, 25, {0, 0.75f, 1, 0.25f}},       // downward from the top
        {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},              // full
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},                // empty
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // from the middle outwards
        {{1, 0}, {1, 0}, 20, {0.8f, 0, 0.2f, 1}},         // from the right
        {{0, 0}, {1, 1}, 50, {0, 0, 0.5f, 0.5f}},         // both axes
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(verticalBands());
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        Rect r = timer->visibleUnitRect();
        // Adds the inputs of this case to a failure message, which would otherwise show only the
        // rectangle's numbers.
        SCOPED_TRACE(testing::Message() << c.midpoint.x << "," << c.midpoint.y << " rate "
                                        << c.rate.x << "," << c.rate.y << " " << c.percentage);
        EXPECT_NEAR(r.minX(), c.visible.minX(), 1e-5);
        EXPECT_NEAR(r.minY(), c.visible.minY(), 1e-5);
        EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-5);
        EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-5);
    }
}

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    ProgressTimer* timer = ProgressTimer::create(verticalBands());
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
    // Without a sprite there is no timer at all, so callers get null and not an empty bar.
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, AHorizontalBarShowsTheLeftPartOfThePicture) {
    ProgressTimer* timer = bar(verticalBands(), {0, 0.5f}, {1, 0}, 50);
    // The size is that of the whole picture even at 50 percent, so it does not change as the bar
    // fills.
    EXPECT_EQ(timer->getContentSize(), eng::Size(100, 40));
    draw();
    EXPECT_EQ(at(110, 120), kRed);
    EXPECT_EQ(at(140, 120), kGreen);
    EXPECT_EQ(at(152, 120), kBlack);  // not uncovered yet
    EXPECT_EQ(at(190, 120), kBlack);
    timer->setPercentage(100);
    // Pixels come from the last drawn frame, so the new percentage shows only after another draw.
    draw();
    EXPECT_EQ(at(190, 120), kWhite);
}

TEST_F(ProgressTimerTest, AnUpwardBarShowsTheBottomOfThePicture) {
    bar(horizontalBands(), {0.5f, 0}, {0, 1}, 25);  // the bottom 10 px: the white band
    draw();
    EXPECT_EQ(at(120, 101), kWhite);
    // This tells cutting from squeezing: were the whole picture pressed into these 10 px, its top
    // band, red, would show at y 108.
    EXPECT_EQ(at(120, 108), kWhite);
    EXPECT_EQ(at(120, 112), kBlack);
}

TEST_F(ProgressTimerTest, ABarFromTheMiddleShowsTheMiddleOfThePicture) {
    // The visible part covers screen x 125..175, so 130 falls in green (picture x 30), 170 in blue
    // (picture x 70), and 120 and 180 lie just outside.
    bar(verticalBands(), {0.5f, 0.5f}, {1, 0}, 50);  // x 25..75 of the picture
    draw();
    EXPECT_EQ(at(120, 120), kBlack);
    EXPECT_EQ(at(130, 120), kGreen);
    EXPECT_EQ(at(170, 120), kBlue);
    EXPECT_EQ(at(180, 120), kBlack);
}

TEST_F(ProgressTimerTest, AMirroredSpriteGrowsTheSameWayAndShowsItsMirroredPicture) {
    eng::Sprite* sprite = verticalBands();
    sprite->setFlipX(true);  // white, blue, green, red from the left
    // The cut is made after mirroring: screen x 100..150 stays visible, now holding white and then
    // blue.
    bar(sprite, {0, 0.5f}, {1, 0}, 50);
    draw();
    EXPECT_EQ(at(110, 120), kWhite);
    EXPECT_EQ(at(140, 120), kBlue);
    EXPECT_EQ(at(160, 120), kBlack);
}

TEST_F(ProgressTimerTest, ARotatedSheetFrameIsCutInItsUprightPicture) {
    // Upright, the picture is 40 × 20: red on the left, green on the right. Stored turned 90°
    // clockwise it is 20 wide and 40 tall, red at the top.
    eng::Texture* sheet = enginetest::bandedTexture(20, 40, {kRed, kGreen}, false);
    // The rectangle gives the upright size, 40 × 20, although the stored pixels are 20 × 40; the
    // flag says that they are turned.
    auto* frame =
        eng::SpriteFrame::create(sheet, Rect(0, 0, 40, 20), true, Vec2(), eng::Size(40, 20));
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(300, 100);
    scene->addChild(sprite);
    // 75 percent of 40 px leaves x 100..130. The colour border stays at 120, so 125 is green and
    // 132 is already outside.
    bar(eng::Sprite::createWithSpriteFrame(frame), {0, 0.5f}, {1, 0}, 75);
    draw();
    EXPECT_EQ(at(305, 110), kRed);  // the sprite itself, for reference
    EXPECT_EQ(at(335, 110), kGreen);
    EXPECT_EQ(at(105, 110), kRed);
    EXPECT_EQ(at(125, 110), kGreen);
    EXPECT_EQ(at(132, 110), kBlack);
}

TEST_F(ProgressTimerTest, ProgressActionsRunThePercentage) {
    ProgressTimer* timer = bar(verticalBands(), {0, 0.5f}, {1, 0}, 20);
    timer->runAction(eng::ProgressTo::create(1.f, 100));
    // A step is 1/70 s, so 35 steps are half of the one-second action: from 20 towards 100 that is
    // 60. After 70 steps the end value has to be exact.
    enginetest::stepFrames(35);
    EXPECT_NEAR(timer->getPercentage(), 60, 0.5);
    enginetest::stepFrames(35);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->runAction(eng::ProgressFromTo::create(0.5f, 100, 0));
    enginetest::stepFrames(35);
    EXPECT_EQ(timer->getPercentage(), 0);
}

}  // namespace
