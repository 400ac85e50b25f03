// The focus highlight: the corner box around a fixed point and its pulse, the hand, highlights
// over followed nodes, only the top layer's highlight seen, and a highlight hung elsewhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "KeyLayerSupport.h"
#include "engine/scene/Sprite.h"
#include "keynav/ChosenBox.h"

namespace {

using keytest::KeyLayer;
using keytest::point;

class ChosenBoxFixture : public keytest::KeyLayerFixture {
protected:
    // A layer that wants its highlight, over a grid of the given points.
    eng::RefPtr<KeyLayer> highlightedLayer(std::vector<BKeyPoint*> row) {
        eng::RefPtr<KeyLayer> layer = newLayer();
        layer->setThis(layer.get());
        layer->addItemKeyPoint(0);
        for (BKeyPoint* p : row) layer->addKeyPoint(0, p);
        layer->setShowChosenBox(true);
        layer->setKeyIndex(0, 0);
        return layer;
    }
    static ChosenBox* box(const eng::RefPtr<KeyLayer>& layer) {
        return dynamic_cast<ChosenBox*>(layer->getChosenBox());
    }
    static bool hasChild(eng::Node* parent, eng::Node* child) {
        const std::vector<eng::Node*>& children = parent->getChildren();
        return std::find(children.begin(), children.end(), child) != children.end();
    }
};

TEST_F(ChosenBoxFixture, BoxIsCentredOnItsPointWithItsBracketsFiveUnitsOutside) {
    eng::RefPtr<KeyLayer> layer =
        highlightedLayer({new BKeyPoint(eng::Vec2(400, 380), eng::Size(90, 43))});
    ChosenBox* chosen = box(layer);
    ASSERT_NE(chosen, nullptr);  // the default highlight
    EXPECT_EQ(chosen->getParent(), layer.get());
    EXPECT_EQ(chosen->getZOrder(), 100);
    EXPECT_TRUE(chosen->isVisible());
    EXPECT_EQ(chosen->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(chosen->getPosition(), eng::Vec2(400, 380));
    EXPECT_EQ(chosen->getContentSize(), eng::Size(90, 43));
    EXPECT_FLOAT_EQ(chosen->getSizeIndex(), 0.f);

    struct Corner {
        ChosenBox::Corner corner;
        eng::Vec2 at;
        eng::Vec2 anchor;
        bool flipX;
        bool flipY;
    };
    const Corner corners[] = {
        {ChosenBox::kTopLeft, {-5, 48}, {0, 1}, false, false},
        {ChosenBox::kTopRight, {95, 48}, {1, 1}, true, false},
        {ChosenBox::kBottomLeft, {-5, -5}, {0, 0}, false, true},
        {ChosenBox::kBottomRight, {95, -5}, {1, 0}, true, true},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.corner);
        eng::Sprite* bracket = chosen->getCorner(c.corner);
        ASSERT_NE(bracket, nullptr);
        EXPECT_GT(bracket->getContentSize().width, 0.f);  // the picture is there
        EXPECT_EQ(bracket->getPosition(), c.at);
        EXPECT_EQ(bracket->getAnchorPoint(), c.anchor);
        EXPECT_EQ(bracket->isFlipX(), c.flipX);
        EXPECT_EQ(bracket->isFlipY(), c.flipY);
    }
    // On screen: 5 units left of and above the button's top-left corner (355, 401.5).
    eng::Sprite* topLeft = chosen->getCorner(ChosenBox::kTopLeft);
    EXPECT_EQ(chosen->convertToWorldSpace(topLeft->getPosition()), eng::Vec2(350, 406.5f));
}

TEST_F(ChosenBoxFixture, PulseGoesOutToFiveAndBackOneStepAFrame) {
    eng::Scene* scene = runScene();
    eng::RefPtr<KeyLayer> layer =
        highlightedLayer({new BKeyPoint(eng::Vec2(400, 380), eng::Size(90, 43))});
    scene->addChild(layer.get());
    ChosenBox* chosen = box(layer);
    ASSERT_NE(chosen, nullptr);
    eng::Sprite* topLeft = chosen->getCorner(ChosenBox::kTopLeft);
    ASSERT_NE(topLeft, nullptr);
    // Out by 0.3 a frame to 4.8, held at 5, back by 0.3 to 0.2, held at 0: 34 frames a round.
    auto expected = [](int frame) {
        if (frame <= 16) return 0.3f * frame;
        if (frame == 17) return 5.f;
        if (frame <= 33) return 5.f - 0.3f * (frame - 17);
        return 0.f;
    };
    for (int i = 1; i <= 34; ++i) {
        SCOPED_TRACE(i);
        frame();
        EXPECT_NEAR(chosen->getSizeIndex(), expected(i), 1e-4f);
        EXPECT_NEAR(topLeft->getPositionX(), -5.f - expected(i), 1e-4f);
        EXPECT_NEAR(topLeft->getPositionY(), 48.f + expected(i), 1e-4f);
    }
    // One step a frame, however long the frame.
    eng::Scheduler::instance().update(1.f);
    EXPECT_NEAR(chosen->getSizeIndex(), 0.3f, 1e-4f);

    // A new size restarts the pulse at 0, still going out...
    chosen->setChosenBoxSize(eng::Size(50, 20));
    EXPECT_FLOAT_EQ(chosen->getSizeIndex(), 0.f);
    EXPECT_EQ(topLeft->getPosition(), eng::Vec2(-5, 25));
    frame();
    EXPECT_NEAR(chosen->getSizeIndex(), 0.3f, 1e-4f);
    // ...or still coming back, so that it rests at 0 before going out again.
    while (chosen->getSizeIndex() < 5.f) frame();
    frame();
    EXPECT_NEAR(chosen->getSizeIndex(), 4.7f, 1e-4f);
    chosen->setChosenBoxSize(eng::Size(50, 20));
    frame();
    EXPECT_FLOAT_EQ(chosen->getSizeIndex(), 0.f);
    frame();
    EXPECT_NEAR(chosen->getSizeIndex(), 0.3f, 1e-4f);
}

TEST_F(ChosenBoxFixture, OnlyTheTopLayerShowsItsHighlightThroughAPushAndAPop) {
    eng::RefPtr<KeyLayer> lower = highlightedLayer({point(100, 100), point(200, 100)});
    ChosenBox* lowerBox = box(lower);
    ASSERT_NE(lowerBox, nullptr);
    EXPECT_TRUE(lower->getShowChosenBox());
    EXPECT_TRUE(lowerBox->isVisible());

    eng::RefPtr<KeyLayer> upper = highlightedLayer({point(300, 300)});
    ASSERT_NE(box(upper), nullptr);
    EXPECT_TRUE(box(upper)->isVisible());
    EXPECT_FALSE(lowerBox->isVisible());
    // Under another layer, wanting it or moving the focus shows nothing.
    lower->setShowChosenBox(true);
    lower->setKeyIndex(0, 1);
    EXPECT_FALSE(lowerBox->isVisible());

    upper = {};  // the pop
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(box(lower), lowerBox);
    EXPECT_TRUE(lowerBox->isVisible());
    EXPECT_EQ(lowerBox->getPosition(), eng::Vec2(200, 100));

    // A layer on top without a highlight of its own hides the one below all the same.
    eng::RefPtr<KeyLayer> plain = newLayer();
    EXPECT_FALSE(lowerBox->isVisible());
    plain = {};
    eng::AutoreleasePool::instance().drain();
    EXPECT_TRUE(lowerBox->isVisible());

    // Not wanted: hidden, not removed.
    lower->setShowChosenBox(false);
    EXPECT_FALSE(lowerBox->isVisible());
    EXPECT_EQ(box(lower), lowerBox);
    EXPECT_EQ(lowerBox->getParent(), lower.get());
}

TEST_F(ChosenBoxFixture, HandSitsWithItsTopRightCornerOnTheFocus) {
    eng::RefPtr<KeyLayer> layer =
        highlightedLayer({new BKeyPoint(eng::Vec2(300, 200), eng::Size(90, 43))});
    ChosenBox* replaced = box(layer);
    ASSERT_NE(replaced, nullptr);
    layer->setChosenBox(ChosenBoxHand::createChosenBox());
    EXPECT_FALSE(hasChild(layer.get(), replaced));
    auto* hand = dynamic_cast<ChosenBoxHand*>(layer->getChosenBox());
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), eng::Vec2(300, 200));
    EXPECT_EQ(hand->getContentSize(), eng::Size());
    ASSERT_EQ(hand->getChildrenCount(), 1);
    auto* picture = dynamic_cast<eng::Sprite*>(hand->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(1, 1));
    eng::Size size = picture->getContentSize();
    EXPECT_GT(size.width, 0.f);
    EXPECT_EQ(picture->convertToWorldSpace(eng::Vec2(size.width, size.height)),
              eng::Vec2(300, 200));
}

TEST_F(ChosenBoxFixture, HighlightOverAFollowedNodePlainAndScaledOffCentre) {
    eng::RefPtr<eng::Node> plainParent(eng::Node::create());
    eng::Node* plain = eng::Node::create();
    plain->setContentSize(eng::Size(80, 40));
    plain->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    plain->setPosition(300.7f, 200.2f);
    plainParent->addChild(plain);
    eng::RefPtr<eng::Node> scaledParent(eng::Node::create());
    scaledParent->setPosition(100, 50);
    eng::Node* scaled = eng::Node::create();
    scaled->setContentSize(eng::Size(40, 20));
    scaled->setScale(2.f);
    scaled->setPosition(10.6f, 20.4f);  // at world (110.6, 70.4), anchored at its corner
    scaledParent->addChild(scaled);

    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->setThis(layer.get());
    layer->addItemKeyPoint(plain, nullptr);
    layer->addItemKeyPoint(scaled, nullptr);
    layer->setShowChosenBox(true);
    layer->setKeyIndex(0, 0);
    BKeyChosenBoxBase* chosen = layer->getChosenBox();
    ASSERT_NE(chosen, nullptr);
    // Centred on the node, in whole units.
    EXPECT_EQ(chosen->getPosition(), eng::Vec2(300, 200));
    EXPECT_EQ(chosen->getContentSize(), eng::Size(80, 40));

    stroke(BKEY_DOWN);
    // x: trunc(110 - (40 - 80)) + 0 - 20; y: 70 - (20 - 40) + 0 - 10. Sized unscaled.
    EXPECT_EQ(chosen->getPosition(), eng::Vec2(130, 80));
    EXPECT_EQ(chosen->getContentSize(), eng::Size(40, 20));
    // Read afresh: the node moved.
    scaled->setPosition(20.6f, 20.4f);
    layer->setKeyIndex(1, 0);
    EXPECT_EQ(chosen->getPosition(), eng::Vec2(140, 80));
    // The points follow the nodes without owning them: the layer goes first.
    layer = {};
    eng::AutoreleasePool::instance().drain();
}

TEST_F(ChosenBoxFixture, HighlightHungOnTheSceneLivesOnAndNoneForgetsIt) {
    eng::Scene* scene = runScene();
    eng::RefPtr<KeyLayer> layer = highlightedLayer({point(100, 100), point(200, 100)});
    scene->addChild(layer.get());
    ChosenBox* chosen = box(layer);
    ASSERT_NE(chosen, nullptr);
    // Nothing but its holders keeps it: taken off its parent, only the layer's own reference
    // keeps it alive.
    eng::AutoreleasePool::instance().drain();

    layer->setChosenBoxParent(scene);
    EXPECT_EQ(chosen->getParent(), scene);
    EXPECT_FALSE(hasChild(layer.get(), chosen));
    EXPECT_EQ(layer->getChosenBox(), chosen);
    EXPECT_EQ(chosen->getZOrder(), 100);
    EXPECT_EQ(chosen->getReferenceCount(), 2);  // the scene's and the layer's
    frame();                                    // still pulsing on its new parent
    EXPECT_NEAR(chosen->getSizeIndex(), 0.3f, 1e-4f);
    stroke(BKEY_RIGHT);
    EXPECT_EQ(chosen->getPosition(), eng::Vec2(200, 100));
    layer->setChosenBoxParent(scene);  // already there
    EXPECT_EQ(chosen->getParent(), scene);

    int sceneChildren = scene->getChildrenCount();
    layer->setChosenBoxParent(nullptr);
    EXPECT_EQ(layer->getChosenBox(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), sceneChildren - 1);
    // Keys and focus changes go on without it, and wanting one again makes a new one.
    stroke(BKEY_LEFT);
    layer->setKeyIndex(0, 1);
    layer->setShowChosenBox(true);
    ASSERT_NE(layer->getChosenBox(), nullptr);
    EXPECT_EQ(layer->getChosenBox()->getParent(), layer.get());
    EXPECT_EQ(layer->getChosenBox()->getPosition(), eng::Vec2(200, 100));
}

TEST_F(ChosenBoxFixture, LayerGoneTakesItsHighlightOffTheScene) {
    eng::Scene* scene = runScene();
    eng::RefPtr<KeyLayer> layer = highlightedLayer({point(100, 100)});
    scene->addChild(layer.get());
    int sceneChildren = scene->getChildrenCount();
    layer->setChosenBoxParent(scene);
    EXPECT_EQ(scene->getChildrenCount(), sceneChildren + 1);
    layer->removeFromParent();
    layer = {};
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(scene->getChildrenCount(), sceneChildren - 1);
}

TEST_F(ChosenBoxFixture, HighlightBeforeSetThisIsNone) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addItemKeyPoint(2, point(100, 100), point(200, 100));
    layer->setShowChosenBox(true);
    EXPECT_EQ(layer->getChosenBox(), nullptr);
    layer->setChosenBox(ChosenBoxHand::createChosenBox());
    EXPECT_EQ(layer->getChosenBox(), nullptr);
    stroke(BKEY_RIGHT);
    EXPECT_EQ(layer->getKeyIndexX(), 1);
    layer->setChosenBoxParent(eng::Director::instance().getRunningScene());
    layer->removeChosenBox();

    layer->setThis(layer.get());
    layer->setShowChosenBox(true);
    EXPECT_NE(dynamic_cast<ChosenBox*>(layer->getChosenBox()), nullptr);
    EXPECT_EQ(layer->getChosenBox()->getPosition(), eng::Vec2(200, 100));
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
