// The key stack's bookkeeping and the grid's building blocks: layers joining and leaving, a
// release whose press went elsewhere, layers and stacks that go away in the middle of a key,
// the grid operations with their bad input, and focus point links.
#include <gtest/gtest.h>

#include <vector>

#include "KeyLayerSupport.h"
#include "keynav/BKeyControlBase.h"

namespace {

using keytest::KeyLayer;
using keytest::point;
using keytest::TouchRecorder;
using Phase = eng::TouchDispatcher::Phase;


class KeyStack : public keytest::KeyLayerFixture {
protected:
    BKeyControlBase& stack() { return *manager.getBKeyControl(); }
};

// Calls back on every touch that ends.
class EndedTouchHook : public eng::StandardTouchHandler {
public:
    explicit EndedTouchHook(std::function<void()> hook) : m_hook(std::move(hook)) {
        eng::TouchDispatcher::instance().addStandardHandler(this);
    }
    ~EndedTouchHook() override { eng::TouchDispatcher::instance().removeHandler(this); }
    void onTouchesBegan(const std::vector<eng::Touch*>&) override {}
    void onTouchesMoved(const std::vector<eng::Touch*>&) override {}
    void onTouchesEnded(const std::vector<eng::Touch*>&) override { m_hook(); }
    void onTouchesCancelled(const std::vector<eng::Touch*>&) override {}

private:
    std::function<void()> m_hook;
};

TEST_F(KeyStack, LayersJoinOnTopWhenBuiltAndLeaveWhenDestroyed) {
    eng::RefPtr<KeyLayer> lower = newLayer();
    EXPECT_TRUE(stack().holds(lower.get()));
    EXPECT_EQ(stack().getTopKey(), lower.get());
    {
        eng::RefPtr<KeyLayer> upper = newLayer();
        EXPECT_EQ(stack().getTopKey(), upper.get());
        upper->addItemKeyPoint(2, point(100, 100), point(200, 100));
        lower->addItemKeyPoint(2, point(100, 300), point(200, 300));
        stroke(BKEY_RIGHT);
        EXPECT_EQ(upper->getKeyIndexX(), 1);
        EXPECT_EQ(lower->getKeyIndexX(), 0);
    }
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(stack().getTopKey(), lower.get());
    stroke(BKEY_RIGHT);
    EXPECT_EQ(lower->getKeyIndexX(), 1);
    // A layer that is not on the stack is ignored.
    stack().removeKey(nullptr);
    EXPECT_TRUE(stack().holds(lower.get()));
}

TEST_F(KeyStack, ReleaseWhosePressWentToAnotherLayerIsDroppedAndTheNextKeyStillWorks) {
    eng::RefPtr<KeyLayer> lower = newLayer();
    lower->addItemKeyPoint(2, point(100, 300), point(200, 300));
    TouchRecorder recorder;
    manager.KeyToTouth(BKEY_OK, true);
    eng::RefPtr<KeyLayer> upper = newLayer();
    upper->addItemKeyPoint(2, point(100, 100), point(200, 100));
    manager.KeyToTouth(BKEY_OK, false);
    // The press's touch is withdrawn, not ended: nothing is tapped, and no touch stays down.
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].phase, Phase::Began);
    EXPECT_EQ(recorder.records[0].location, eng::Vec2(100, 300));
    EXPECT_EQ(recorder.records[1].phase, Phase::Cancelled);
    EXPECT_EQ(eng::TouchDispatcher::instance().activeTouchCount(), 0);

    stroke(BKEY_RIGHT);
    ASSERT_EQ(recorder.records.size(), 4u);
    EXPECT_EQ(recorder.records[2].phase, Phase::Began);
    EXPECT_EQ(recorder.records[3].phase, Phase::Ended);
    EXPECT_EQ(upper->getKeyIndexX(), 1);
    EXPECT_EQ(lower->getKeyIndexX(), 0);

    // The layer below holds no stale press: once on top again, its release is not taken
    // without its own press.
    upper = {};
    eng::AutoreleasePool::instance().drain();
    manager.KeyToTouth(BKEY_RIGHT, false);
    EXPECT_EQ(lower->getKeyIndexX(), 0);
    EXPECT_EQ(recorder.records.size(), 4u);
}

TEST_F(KeyStack, ReleaseStoppedByASwitchedOffLayerLeavesNoTouchDown) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addKeyControl(BKEY_BACK, eng::Vec2(62, 45));
    TouchRecorder recorder;
    manager.KeyToTouth(BKEY_BACK, true);
    layer->setControl(false);
    manager.KeyToTouth(BKEY_BACK, false);
    EXPECT_EQ(eng::TouchDispatcher::instance().activeTouchCount(), 0);
    layer->setControl(true);
    stroke(BKEY_BACK);
    ASSERT_EQ(recorder.records.size(), 4u);
    EXPECT_EQ(recorder.records[1].phase, Phase::Cancelled);
    EXPECT_EQ(recorder.records[2].location, eng::Vec2(62, 45));
    EXPECT_EQ(recorder.records[3].phase, Phase::Ended);
}

TEST_F(KeyStack, ReplacedKeyStackTakesOverTheLayers) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addItemKeyPoint(2, point(100, 300), point(200, 300));
    manager.KeyToTouth(BKEY_RIGHT, true);
    manager.setKeyControl(new BKeyControlBase());
    EXPECT_TRUE(stack().holds(layer.get()));
    // The release reaches the layer that took the press on the old stack.
    manager.KeyToTouth(BKEY_RIGHT, false);
    EXPECT_EQ(layer->getKeyIndexX(), 1);
    EXPECT_EQ(eng::TouchDispatcher::instance().activeTouchCount(), 0);
}

TEST_F(KeyStack, KeyStackGoneBeforeItsLayerLeavesItSafely) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    manager.setKeyControl(nullptr);
    layer = {};  // leaves no stack behind: nothing to take it off
    eng::AutoreleasePool::instance().drain();
    manager.setKeyControl(new BKeyControlBase());
    eng::RefPtr<KeyLayer> next = newLayer();
    EXPECT_EQ(stack().getTopKey(), next.get());
}

TEST_F(KeyStack, LayerBuiltWithoutAKeyManagerTakesNoKeys) {
    {
        BKeyManage other;
        other.init();
    }  // gone, and with it the key manager
    ASSERT_EQ(BKeyManage::getKeyManager(), nullptr);
    eng::RefPtr<KeyLayer> loose = newLayer();
    manager.init();
    EXPECT_FALSE(stack().holds(loose.get()));
    stroke(BKEY_OK);  // reaches no layer
    loose = {};
    eng::AutoreleasePool::instance().drain();
}

TEST_F(KeyStack, LayerClosedByItsOwnTapGetsNoHooks) {
    eng::RefPtr<KeyLayer> below = newLayer();
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addItemKeyPoint(2, point(100, 300), point(200, 300));
    layer->setClick(true);
    EndedTouchHook closer([&] {
        layer = {};
        eng::AutoreleasePool::instance().drain();
    });
    stroke(BKEY_RIGHT);
    EXPECT_FALSE(layer);
    // The manager's callbacks still ran; the hooks of the closed layer did not.
    EXPECT_EQ(upCallBacks, 1);
    EXPECT_EQ(downCallBacks, 1);
    EXPECT_EQ(below->pressHooks + below->releaseHooks, 0);
    EXPECT_EQ(stack().getTopKey(), below.get());
}

TEST_F(KeyStack, StackReplacedByTheTouchOfItsOwnKeyHandsTheLayerOn) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addItemKeyPoint(2, point(100, 300), point(200, 300));
    int replaced = 0;
    EndedTouchHook replacer([&] {
        ++replaced;
        manager.setKeyControl(new BKeyControlBase());
    });
    stroke(BKEY_RIGHT);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(layer->getKeyIndexX(), 1);
    EXPECT_TRUE(stack().holds(layer.get()));
    // The layer lives on, on the new stack: its hooks still run.
    EXPECT_EQ(layer->pressHooks, 1);
    EXPECT_EQ(layer->releaseHooks, 1);
}

TEST_F(KeyStack, GridOperationsBuildRowsAndTheColumnCountFollowsThem) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    BKeyPoint* a = point(100, 400);
    BKeyPoint* b = point(200, 400);
    layer->addItemKeyPoint(2, a, b);
    BKeyPoint* c = point(100, 300);
    layer->addItemKeyPoint(c, point(200, 300), point(300, 300), nullptr);
    auto* parent = eng::Node::create();
    auto* node = eng::Node::create();
    parent->setPosition(10, 20);
    node->setPosition(30, 40);
    parent->addChild(node);
    layer->addItemKeyPoint(node, nullptr);
    layer->insertItemKeyPoint(0, 1, point(400, 450));
    EXPECT_EQ(layer->getItemNum(), 4);
    EXPECT_EQ(layer->getKeyRowNum(), 4);
    EXPECT_EQ(layer->getKeyColumnNum(), 3);
    EXPECT_EQ(layer->getBKeyPoint(1, 1), b);
    EXPECT_EQ(layer->getBKeyPoint(2, 0), c);
    EXPECT_EQ(layer->getBKeyPoint(3, 0)->getKeyPoint(), eng::Vec2(40, 60));
    EXPECT_EQ(layer->getBKeyPoint(3, 0)->getFollowNode(), node);

    layer->insertKeyPoint(1, 1, point(150, 400));  // a, new, b
    layer->addKeyPoint(0, point(500, 450));
    layer->setKeyIndex(1, 2);
    EXPECT_EQ(layer->getBKeyPoint(), b);
    EXPECT_EQ(layer->getKeyPoint(), eng::Vec2(200, 400));
    EXPECT_EQ(layer->getPointNum(), 3);

    layer->removeKeyPoint(2, 2);
    layer->removeKeyPoint(2, 1);
    layer->removeKeyPoint(1, 1);
    EXPECT_EQ(layer->getKeyColumnNum(), 2);  // the long rows are shorter now
    layer->removeItem(0);
    EXPECT_EQ(layer->getItemNum(), 3);
    EXPECT_EQ(layer->getBKeyPoint(1, 0), c);
    layer->removeAllKeyPoint();
    EXPECT_EQ(layer->getItemNum(), 0);
    EXPECT_EQ(layer->getKeyColumnNum(), 0);
    EXPECT_EQ(layer->getBKeyPoint(), nullptr);
    EXPECT_EQ(layer->getKeyPoint(), eng::Vec2());
}

TEST_F(KeyStack, BadGridInputIsLoggedAndLeavesTheGridWhole) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    BKeyPoint* a = point(100, 400);
    layer->addItemKeyPoint(3, a, point(200, 400));                // one short: two points taken
    layer->addItemKeyPoint(1, point(100, 300), point(200, 300));  // one too many: one taken
    EXPECT_EQ(layer->getPointNum(), 2);
    layer->addItemKeyPoint(3, a, nullptr, point(300, 200));  // a again, and a null
    EXPECT_EQ(layer->getItemNum(), 3);
    EXPECT_EQ(layer->getBKeyPoint(2, 0)->getKeyPoint(), eng::Vec2(300, 200));
    // Points with no place are deleted (the leak check sees any that is not).
    layer->addKeyPoint(7, point(1, 1));
    layer->addKeyPoint(-1, point(1, 1));
    layer->insertKeyPoint(0, 5, point(1, 1));
    layer->insertItemKeyPoint(9, 1, point(1, 1));
    layer->insertItemKeyPoint(-1, 2, point(1, 1), point(2, 2));
    layer->addKeyPoint(0, a);  // in the grid already: kept where it is
    layer->addKeyPoint(0, nullptr);
    EXPECT_EQ(layer->getItemNum(), 3);
    EXPECT_EQ(layer->getKeyColumnNum(), 2);
    EXPECT_EQ(layer->getBKeyPoint(0, 0), a);
    // Out-of-range removals do nothing.
    layer->removeKeyPoint(0, 2);
    layer->removeKeyPoint(5, 0);
    layer->removeItem(3);
    layer->removeItem(-1);
    EXPECT_EQ(layer->getItemNum(), 3);
    EXPECT_EQ(layer->getBKeyPoint(-1, 0), nullptr);
    EXPECT_EQ(layer->getBKeyPoint(0, -1), nullptr);
}

TEST_F(KeyStack, FocusPointLinksAreReplacedAndRemoved) {
    BKeyPoint holder(eng::Vec2(100, 100), eng::Size(40, 20));
    holder.addKey(BKEY_OK, new BKeyPoint(eng::Vec2(1, 2), eng::Size()), BKeyPoint::kLinkTap);
    auto* second = new BKeyPoint(eng::Vec2(3, 4), eng::Size());
    holder.addKey(BKEY_OK, second, BKeyPoint::kLinkFocus);  // the first is deleted
    holder.addKey(BKEY_OK, second, BKeyPoint::kLinkFocus);  // the same link again: kept
    EXPECT_EQ(holder.getKey(BKEY_OK), second);
    EXPECT_EQ(second->getLinkMode(), BKeyPoint::kLinkFocus);
    int called = -1;
    holder.addCallBack(BKEY_UP, [&](int pressed) { called = pressed; });
    ASSERT_NE(holder.getKey(BKEY_UP), nullptr);
    EXPECT_EQ(holder.getKey(BKEY_UP)->getLinkMode(), BKeyPoint::kLinkCallBack);
    holder.getKey(BKEY_UP)->callBack(1);
    EXPECT_EQ(called, 1);
    holder.addKey(BKEY_LEFT, &holder, BKeyPoint::kLinkTap);  // not its own link
    EXPECT_EQ(holder.getKey(BKEY_LEFT), nullptr);
    holder.removeKey(BKEY_OK);
    EXPECT_EQ(holder.getKey(BKEY_OK), nullptr);
    holder.addKey(BKEY_DOWN, new BKeyPoint(eng::Vec2(5, 6), eng::Size()), BKeyPoint::kLinkTap);
    holder.removeAllKey();
    EXPECT_EQ(holder.getKey(BKEY_DOWN), nullptr);
    EXPECT_EQ(holder.getKey(BKEY_UP), nullptr);
    // A point made from no node stays at the origin.
    BKeyPoint loose(static_cast<eng::Node*>(nullptr));
    EXPECT_EQ(loose.getKeyPoint(), eng::Vec2());
    EXPECT_EQ(loose.getFollowNode(), nullptr);
}

TEST_F(KeyStack, CallBackLinkMayRebuildTheGridThatHoldsIt) {
    eng::RefPtr<KeyLayer> layer = newLayer();
    layer->addItemKeyPoint(2, point(100, 300), point(200, 300));
    KeyLayer* raw = layer.get();
    layer->getBKeyPoint(0, 0)->addCallBack(BKEY_RIGHT, [raw](int pressed) {
        if (pressed) return;
        raw->removeAllKeyPoint();
        raw->addItemKeyPoint(1, point(500, 100));
    });
    stroke(BKEY_RIGHT);
    EXPECT_EQ(layer->getItemNum(), 1);
    EXPECT_EQ(layer->getKeyPoint(), eng::Vec2(500, 100));
}

}  // namespace
