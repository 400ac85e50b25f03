/*
 * Runs engine actions on nodes of a live scene and checks where the nodes stand after an exact
 * number of frames. stepFrames drives the director, which advances the actions by 1/70 s a frame,
 * so 70 frames make one second and 7 make a tenth. Values on the way are compared with a small
 * tolerance, since they come from summed time steps, while end values are mostly expected exactly.
 * The tests cover single and combined actions, easing, pausing, tags, nodes off stage and frame
 * animation.
 */
#include "EngineTestSupport.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using enginetest::stepFrames;

// Gives each test a running scene with one node on it. The raw pointers stay valid only while the
// director keeps the scene and the scene keeps the node.
class ActionTest : public enginetest::EngineTest {
protected:
    // The node has to be on the running scene: actions given to a node off stage wait until it
    // enters.
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        node = eng::Node::create();
        scene->addChild(node);
    }
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

// Pins the frame in which an action ends. At one unit a frame the node is at 35 after 35 frames,
// the action still runs after 69, and frame 70 both lands it on 70 and removes it.
TEST_F(ActionTest, OneSecondMoveFinishesOnTheSeventiethFrame) {
    node->runAction(eng::MoveBy::create(1.f, eng::Vec2(70, 0)));
    stepFrames(35);
    EXPECT_NEAR(node->getPositionX(), 35.f, 1e-3);
    stepFrames(34);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    stepFrames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 70.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// The delay and the move take 35 frames each. The callback has no duration, so it must run in
// frame 70 with the end of the move and not wait for frame 71.
TEST_F(ActionTest, SequenceCarriesLeftOverTimeAndCallsBackInTheSameFrame) {
    int calledAt = -1;
    int frame = 0;
    node->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f),
                                           eng::MoveBy::create(0.5f, eng::Vec2(0, 10)),
                                           eng::CallFunc::create([&] { calledAt = frame; })}));
    // Counts with the variable the callback captured by reference. The loop goes on to frame 80,
    // so a second call would overwrite calledAt and fail the test.
    for (frame = 1; frame <= 80; ++frame) stepFrames(1);
    EXPECT_EQ(calledAt, 70);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.f);
}

// The node leaves the scene in frame 7 while its own sequence is running and still has a move to
// come. The check goes through the scene, because the node may be gone by then.
TEST_F(ActionTest, CallbackMayRemoveItsOwnNode) {
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.1f), eng::RemoveSelf::create(), eng::MoveBy::create(1, {5, 5})}));
    stepFrames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

// Three rounds of 0.1 s are over after about 21 frames, and the count must still be 3 after 700.
// The spinner turns 90° a second for 10 s; 900° shows that the angle is summed up and not wrapped
// at 360.
TEST_F(ActionTest, RepeatRunsTheGivenNumberOfTimesAndForeverKeepsGoing) {
    int count = 0;
    node->runAction(
        eng::Repeat::create(eng::Sequence::create({eng::DelayTime::create(0.1f),
                                                   eng::CallFunc::create([&] { ++count; })}),
                            3));
    auto* spinner = eng::Node::create();
    scene->addChild(spinner);
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.f, 180.f)));
    stepFrames(700);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(spinner->getRotation(), 900.f, 0.01f);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);
}

// A spawn counts as one action: when the move ends at frame 35, the spawn still runs for the
// scaling.
TEST_F(ActionTest, SpawnEndsWithItsLongestAction) {
    node->runAction(eng::Spawn::create(
        {eng::MoveTo::create(0.5f, eng::Vec2(10, 0)), eng::ScaleTo::create(1.f, 2.f)}));
    stepFrames(35);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    stepFrames(35);
    EXPECT_FLOAT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// A fade or tint of 0.1 s must reach its exact value on frame 7. The blink ends at frame 70 and
// has to leave the node visible.
TEST_F(ActionTest, FadesTintsAndBlinkLandOnTheirEndValues) {
    node->setOpacity(0);
    node->runAction(eng::FadeIn::create(0.1f));
    auto* tinted = eng::Node::create();
    scene->addChild(tinted);
    tinted->runAction(eng::TintTo::create(0.1f, 240, 10, 10));
    auto* blinking = eng::Node::create();
    scene->addChild(blinking);
    blinking->runAction(eng::Blink::create(1.f, 5));
    stepFrames(7);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(tinted->getColor(), eng::Color3B(240, 10, 10));
    stepFrames(63);
    EXPECT_TRUE(blinking->isVisible());
}

// The paused node resumes where it stopped: ten frames, a pause of ten, then ten more give 20.
// Counting the paused time would give 30.
TEST_F(ActionTest, PausedNodeKeepsItsActionsAndOthersGoOn) {
    auto* other = eng::Node::create();
    scene->addChild(other);
    node->runAction(eng::MoveBy::create(1.f, eng::Vec2(70, 0)));
    other->runAction(eng::MoveBy::create(1.f, eng::Vec2(70, 0)));
    stepFrames(10);
    node->pause();
    stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 20.f, 1e-3);
    node->resume();
    stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3);
}

TEST_F(ActionTest, ActionsOnANodeOffStageWaitUntilItEnters) {
    // No parent holds the node yet, so this reference keeps it alive through the frames before it
    // enters.
    eng::RefPtr<eng::Node> offstage(eng::Node::create());
    offstage->runAction(eng::MoveBy::create(1.f, eng::Vec2(70, 0)));
    stepFrames(10);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 0.f);
    scene->addChild(offstage.get());
    stepFrames(10);
    EXPECT_NEAR(offstage->getPositionX(), 10.f, 1e-3);
}

// Both actions run on the same node. Stopping tag 7 before the first frame leaves x at 0, while
// the rotation goes on at 1° a frame.
TEST_F(ActionTest, StopActionByTagLeavesTheOthers) {
    auto* a = node->runAction(eng::MoveBy::create(1.f, eng::Vec2(70, 0)));
    a->setTag(7);
    node->runAction(eng::RotateBy::create(1.f, 70));
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    stepFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    EXPECT_NEAR(node->getRotation(), 10.f, 1e-3);
}

// An ease may bend the path, and backOut even overshoots, but after 35 frames each move must be at
// exactly 100.
TEST_F(ActionTest, EasesKeepTheEndPoints) {
    std::vector<eng::Ease* (*)(eng::ActionInterval*)> eases = {
        eng::Ease::sineIn, eng::Ease::sineOut, eng::Ease::backOut, eng::Ease::bounceOut,
        eng::Ease::exponentialOut};
    std::vector<eng::Node*> nodes;
    for (auto ease : eases) {
        auto* n = eng::Node::create();
        scene->addChild(n);
        n->runAction(ease(eng::MoveBy::create(0.5f, eng::Vec2(100, 0))));
        nodes.push_back(n);
    }
    stepFrames(35);
    for (auto* n : nodes) EXPECT_FLOAT_EQ(n->getPositionX(), 100.f);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsSliceAndRestores) {
    // The texture holds five frames of width 10. The first four are animated and the fifth, at x
    // 40, is the original, so a restored sprite can be told from the last animated frame.
    eng::Texture* texture = enginetest::solidTexture(50, 10, eng::Color4B(255, 0, 0, 255));
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(eng::SpriteFrame::create(texture, eng::Rect(float(i * 10), 0, 10, 10)));
    auto* animation = eng::Animation::create(frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    auto* original = eng::SpriteFrame::create(texture, eng::Rect(40, 0, 10, 10));
    auto* sprite = eng::Sprite::createWithSpriteFrame(original);
    scene->addChild(sprite);
    sprite->runAction(eng::Animate::create(animation));
    std::vector<int> shown;
    for (int f = 0; f < 28; ++f) {
        stepFrames(1);
        // The left edge divided by 10 gives the frame's number. Entry i is taken after i + 1
        // steps, so shown[5] is the sixth step and still inside the first slice.
        shown.push_back(int(sprite->getTextureRect().origin.x / 10));
    }
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[5], 0);
    EXPECT_EQ(shown[6], 1);  // 7 steps = 0.1 s
    EXPECT_EQ(shown[26], 3);
    EXPECT_EQ(shown[27], 4);  // the run ended on step 28 and the original frame is back
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
}

}  // namespace
