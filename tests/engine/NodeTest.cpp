/*
 * Exercises the scene tree directly: child order, lookup by tag, reference counts, coordinate
 * conversion and removal. Most tests build a small tree and read the result back at once, without
 * stepping or drawing. The exception in setup is the test of a child that removes itself on
 * leaving, which needs a running scene so that removal reaches onExit().
 */
#include "EngineTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

class NodeTest : public enginetest::EngineTest {};

std::vector<int> tagsInOrder(eng::Node* parent) {
    std::vector<int> tags;
    for (eng::Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// Arrival order is 1, 2, 3, 4 with z of 5, -1, 5 and 0. Sorting gives 2, 4, then 1 before 3,
// because equal z keeps the order of arrival.
TEST_F(NodeTest, ChildrenSortByZThenByArrival) {
    auto* parent = eng::Node::create();
    parent->addChild(eng::Node::create(), 5, 1);
    parent->addChild(eng::Node::create(), -1, 2);
    parent->addChild(eng::Node::create(), 5, 3);
    parent->addChild(eng::Node::create(), 0, 4);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 4, 1, 3}));
    // Re-ordering to the same z puts the child after the others at that z.
    parent->reorderChild(parent->getChildByTag(1), 5);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 4, 3, 1}));
    // Setting z on the child also re-sorts the parent's list: tag 2 goes from first to last.
    parent->getChildByTag(2)->setZOrder(10);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(NodeTest, TagLookupAndRemovalByTag) {
    auto* parent = eng::Node::create();
    auto* a = eng::Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(eng::Node::create(), 0, 8);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1);
}

TEST_F(NodeTest, ChildKeepsItsObjectAliveAndReleasesOnRemoval) {
    auto* parent = eng::Node::create();
    // Nothing else owns the parent, so without this the drain below would destroy it.
    parent->retain();
    auto* child = eng::Node::create();
    parent->addChild(child);
    eng::AutoreleasePool::instance().drain();
    // Draining drops the reference from creation; the one left is the parent's.
    EXPECT_EQ(child->getReferenceCount(), 1);
    // Keeps the child alive past its removal, so that its cleared parent pointer can be read.
    child->retain();
    parent->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
    parent->release();
}

TEST_F(NodeTest, WorldTransformComposesPositionAnchorScaleAndRotation) {
    auto* parent = eng::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.f);
    auto* child = eng::Node::create();
    child->setContentSize(eng::Size(10, 20));
    child->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    // The child's anchor sits at its position in the parent, scaled into the world.
    eng::Vec2 anchor = child->convertToWorldSpace(eng::Vec2(5, 10));
    EXPECT_NEAR(anchor.x, 120.f, 1e-4);
    EXPECT_NEAR(anchor.y, 70.f, 1e-4);
    // The child's +x axis points down on screen after a clockwise quarter turn.
    eng::Vec2 right = child->convertToWorldSpace(eng::Vec2(6, 10));
    EXPECT_NEAR(right.x, 120.f, 1e-4);
    EXPECT_NEAR(right.y, 68.f, 1e-4);
    eng::Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 6.f, 1e-4);
    EXPECT_NEAR(back.y, 10.f, 1e-4);
}

// Unscaled, the corner stays at the origin. At half scale about the centre it moves in by a
// quarter of the layer's size, so (200, 120) corresponds to a layer of 800 × 480.
TEST_F(NodeTest, LayerScalesAroundItsCentreAndKeepsItsCorner) {
    auto* layer = eng::Layer::create();
    EXPECT_EQ(layer->convertToWorldSpace(eng::Vec2(0, 0)), eng::Vec2(0, 0));
    layer->setScale(0.5f);
    eng::Vec2 corner = layer->convertToWorldSpace(eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(corner.x, 200.f);
    EXPECT_FLOAT_EQ(corner.y, 120.f);
}

class SelfRemovingNode : public eng::Node {
public:
    static SelfRemovingNode* create() {
        auto* n = new SelfRemovingNode();
        n->autorelease();
        return n;
    }
    void onExit() override {
        eng::Node::onExit();
        // At this point the parent is already removing the node, so this is a second, nested
        // removal of the same child. The parent has to cope with its list changing under it and
        // must not take out the neighbour as well.
        if (getParent()) getParent()->removeChild(this);
    }
};

TEST_F(NodeTest, ChildThatRemovesItselfWhileLeavingIsRemovedOnce) {
    auto* scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(SelfRemovingNode::create());
    scene->addChild(eng::Node::create(), 0, 5);
    // The self-removing node arrived first, so it is the front one.
    scene->removeChild(scene->getChildren().front());
    EXPECT_EQ(scene->getChildrenCount(), 1);
    EXPECT_NE(scene->getChildByTag(5), nullptr);
}

TEST_F(NodeTest, MissingPictureGivesNoSprite) {
    // The failure is expected, so its message is kept out of the output. The switch is global and
    // has to be turned back on for later tests.
    eng::setLogEnabled(false);
    EXPECT_EQ(eng::Sprite::create("no/such/picture.png"), nullptr);
    eng::setLogEnabled(true);
}

}  // namespace
