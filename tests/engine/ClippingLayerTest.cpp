/*
 * Checks, by probing pixels of an offscreen frame, that a clipping layer confines its children to
 * its rectangle on screen, that nested rectangles combine by intersection, and that the clipping
 * in force before a layer is back after it. Each test builds a small node tree under the fixture's
 * running scene, draws one frame and reads design coordinates with y up. A black probe means that
 * nothing was drawn there.
 */
#include "DrawTestSupport.h"
#include "engine/scene/ClippingLayer.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::ClippingLayer;
using eng::LayerColor;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;

class ClippingLayerTest : public enginetest::DrawTest {};

TEST_F(ClippingLayerTest, NestedLayersDrawInTheIntersectionAndRestoreWhatTheyFound) {
    auto* outer = ClippingLayer::create(eng::Size(200, 100));
    outer->setPosition(100, 100);  // clips to 100..300 × 100..200
    scene->addChild(outer);
    auto* inner = ClippingLayer::create(eng::Size(200, 200));
    inner->setPosition(150, 50);  // 250..450 × 150..350 on screen
    outer->addChild(inner);
    // The rectangles overlap in x 250..300 and y 150..200. The child is far larger, so the edges
    // of the red come from the clipping and not from its own size.
    inner->addChild(LayerColor::create(kRed, 2000, 2000), 0);
    // Drawn after the inner layer is done: clipped by the outer layer only.
    auto* band = LayerColor::create(kGreen, 2000, 20);
    // Local x -100 inside a layer at x 100 starts the band at screen x 0, so it sticks out on both
    // sides and the probes at x 90 and 310 test the clipping.
    band->setPosition(-100, 10);  // y 110..130 on screen
    outer->addChild(band, 1);
    // Drawn after both: not clipped at all.
    auto* free = LayerColor::create(kBlue, 30, 30);
    free->setPosition(600, 300);
    scene->addChild(free, 1);
    draw();
    EXPECT_EQ(at(260, 160), kRed);  // in both rectangles
    EXPECT_EQ(at(298, 198), kRed);
    EXPECT_EQ(at(240, 160), kBlack);  // outside the inner one
    EXPECT_EQ(at(260, 205), kBlack);  // outside the outer one
    EXPECT_EQ(at(320, 160), kBlack);
    EXPECT_EQ(at(120, 120), kGreen);  // the outer clipping is back after the inner layer
    EXPECT_EQ(at(90, 120), kBlack);
    EXPECT_EQ(at(310, 120), kBlack);
    EXPECT_EQ(at(615, 315), kBlue);  // and no clipping after the outer one
    EXPECT_FALSE(renderer->hasScissor());
}

TEST_F(ClippingLayerTest, TheRectangleFollowsTheAncestorsScaleAndPosition) {
    auto* holder = eng::Node::create();
    holder->setPosition(50, 20);
    holder->setScale(2);
    scene->addChild(holder);
    auto* clip = ClippingLayer::create(eng::Size(100, 50));
    // The holder's scale applies to the offset too: 50 + 2 × 25 = 100 and 20 + 2 × 40 = 100.
    clip->setPosition(25, 40);  // on screen: from (100, 100), 200 × 100
    holder->addChild(clip);
    clip->addChild(LayerColor::create(kRed, 1000, 1000));
    // The argument is the parent's transform; the layer adds its own position to it.
    EXPECT_EQ(clip->clippingRect(holder->nodeToWorldTransform()), eng::Rect(100, 100, 200, 100));
    draw();
    EXPECT_EQ(at(102, 102), kRed);
    EXPECT_EQ(at(298, 198), kRed);
    EXPECT_EQ(at(97, 150), kBlack);
    EXPECT_EQ(at(302, 150), kBlack);
    EXPECT_EQ(at(200, 202), kBlack);
}

TEST_F(ClippingLayerTest, LayersThatDoNotMeetDrawNothing) {
    auto* outer = ClippingLayer::create(eng::Size(100, 100));
    scene->addChild(outer);
    auto* inner = ClippingLayer::create(eng::Size(100, 100));
    inner->setPosition(300, 300);
    outer->addChild(inner);
    // The outer layer covers 0..100 and the inner one 300..400, so the intersection is empty. It
    // has to hide everything rather than count as no clipping.
    inner->addChild(LayerColor::create(kRed));
    draw();
    EXPECT_EQ(at(50, 50), kBlack);
    EXPECT_EQ(at(350, 350), kBlack);
}

TEST_F(ClippingLayerTest, AHiddenLayerDrawsNothingAndLeavesTheClippingAlone) {
    auto* clip = ClippingLayer::create(eng::Size(100, 100));
    clip->addChild(LayerColor::create(kRed));
    clip->setVisible(false);
    scene->addChild(clip);
    auto* after = LayerColor::create(kGreen, 10, 10);
    // The square lies outside the hidden layer's 0..100, so it would vanish if that layer still
    // set its rectangle.
    after->setPosition(400, 400);
    scene->addChild(after, 1);
    draw();
    EXPECT_EQ(at(50, 50), kBlack);
    EXPECT_EQ(at(405, 405), kGreen);
}

}  // namespace
