/*
 * Checks how the director changes scenes, directly and through timed transitions. A test asks for
 * a replacement, steps whole frames so that the request takes effect, then looks at the running
 * scene or at pixels drawn offscreen. The director is shared, so the fixture resets it around each
 * test. A scene examined after it has been replaced is held by the test, since the director may
 * have released the last other reference.
 */
#include "EngineTestSupport.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace {

using enginetest::stepFrames;
using Kind = eng::TransitionScene::Kind;

class DirectorTest : public enginetest::EngineTest {};

eng::Scene* colourScene(eng::Color4B colour) {
    auto* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(colour));
    return scene;
}

TEST_F(DirectorTest, ReplaceTakesOverAfterTheFrameAndTheOldSceneLeaves) {
    auto* first = eng::Scene::create();
    // The test still asks this scene whether it is running after the director has let it go, so it
    // needs a reference of its own until the release at the end.
    first->retain();
    eng::Director::instance().runWithScene(first);
    int firstTicks = 0;
    first->schedule([&](float) { ++firstTicks; }, "t");
    auto* second = eng::Scene::create();
    eng::Director::instance().replaceScene(second);
    // The request alone changes nothing; the switch waits for the next frame.
    EXPECT_EQ(eng::Director::instance().getRunningScene(), first);
    stepFrames(1);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    stepFrames(3);
    // The old scene still gets its tick in the frame that replaces it, and none in the three
    // frames after.
    EXPECT_EQ(firstTicks, 1);
    first->release();
}

TEST_F(DirectorTest, TransitionShowsBothScenesThenHandsOver) {
    auto renderer = eng::Renderer::createOffscreen();
    eng::Director::instance().runWithScene(colourScene({255, 0, 0, 255}));
    auto* blue = colourScene({0, 0, 255, 255});
    eng::Director::instance().replaceScene(
        eng::TransitionScene::create(Kind::ProgressHorizontal, 1.f, blue));
    stepFrames(36);  // the transition starts after the first frame: half way after 36
    eng::Director::instance().drawScene(*renderer);
    // The new scene grows from the left: at half time x = 100 already shows it, while x = 700
    // still shows the old one.
    EXPECT_EQ(renderer->readPixel(100, 240), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(renderer->readPixel(700, 240), eng::Color4B(255, 0, 0, 255));
    EXPECT_TRUE(blue->isRunning());
    // 72 frames in all leave 71 after the start, just past the 70 that make up one second.
    stepFrames(36);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), blue);
}

TEST_F(DirectorTest, FadeGoesThroughBlackAndZeroDurationEndsAtOnce) {
    auto renderer = eng::Renderer::createOffscreen();
    eng::Director::instance().runWithScene(colourScene({255, 255, 255, 255}));
    eng::RefPtr<eng::Scene> next(colourScene({0, 255, 0, 255}));
    eng::Director::instance().replaceScene(
        eng::TransitionScene::create(Kind::FadeBlack, 1.f, next.get()));
    stepFrames(36);
    eng::Director::instance().drawScene(*renderer);
    eng::Color4B middle = renderer->readPixel(400, 240);
    // The three channels may add up to a little over zero, since the sampled frame need not hit
    // the darkest instant exactly.
    EXPECT_LT(middle.r + middle.g + middle.b, 30);
    stepFrames(40);
    ASSERT_EQ(eng::Director::instance().getRunningScene(), next.get());
    auto* last = eng::Scene::create();
    eng::Director::instance().replaceScene(
        eng::TransitionScene::create(Kind::FadeBlack, 0.f, last));
    // With no duration there is nothing to wait for, so a few frames must complete the handover.
    stepFrames(3);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), last);
    EXPECT_FALSE(next->isRunning());
}

TEST_F(DirectorTest, TransitionReplacedMidwayTakesBothScenesOffStage) {
    auto* old = colourScene({255, 0, 0, 255});
    old->retain();
    eng::Director::instance().runWithScene(old);
    auto* incoming = colourScene({0, 0, 255, 255});
    incoming->retain();
    eng::Director::instance().replaceScene(
        eng::TransitionScene::create(Kind::ProgressVertical, 1.f, incoming));
    // Ten frames are well short of the one-second transition, so both scenes are on stage when it
    // is replaced.
    stepFrames(10);
    eng::Director::instance().replaceScene(eng::Scene::create());
    stepFrames(1);
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(incoming->isRunning());
    old->release();
    incoming->release();
}

// A layer that says when it is gone.
class WatchedLayer : public eng::Layer {
public:
    // The flag is held by reference and written in the destructor, so it must outlive the layer.
    explicit WatchedLayer(bool& gone) : m_gone(gone) {}
    ~WatchedLayer() override { m_gone = true; }

private:
    bool& m_gone;
};

// A scene asked for and then replaced before it went on stage: its running actions and timers
// must not keep it alive, directly or inside a dropped transition.
TEST_F(DirectorTest, ASceneReplacedBeforeItWentOnStageIsFreed) {
    for (bool inTransition : {false, true}) {
        SCOPED_TRACE(inTransition ? "inside a transition" : "on its own");
        eng::Director::instance().runWithScene(eng::Scene::create());
        bool gone = false;
        auto* layer = new WatchedLayer(gone);
        layer->autorelease();
        // The action lasts 5 s and the timer 1 s, so both are still pending when the two frames
        // below have passed.
        layer->runAction(eng::MoveBy::create(5.f, eng::Vec2(10, 0)));
        layer->scheduleOnce([](float) {}, 1.f, "later");
        auto* dropped = eng::Scene::create();
        dropped->addChild(layer);
        eng::Director::instance().replaceScene(
            inTransition ? eng::TransitionScene::create(Kind::FadeBlack, 0.f, dropped) : dropped);
        // No frame runs between the two requests, so the first scene is dropped without ever going
        // on stage.
        eng::Director::instance().replaceScene(eng::Scene::create());
        stepFrames(2);
        EXPECT_TRUE(gone);
        // The second pass, with the transition, needs a director that remembers nothing of the
        // first.
        eng::Director::instance().reset();
    }
}

}  // namespace
