/*
 * Checks when scheduled callbacks run, by stepping the director a number of frames and recording
 * each call. Nodes hang under a running scene, because timers stand still off stage; the callbacks
 * write names, counts or frame numbers into locals that are compared after the steps. A step lasts
 * 1/70 s, and frames count from 0, so a call at the end of step 7 records 6.
 */
#include "EngineTestSupport.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace {

using enginetest::stepFrames;

class SchedulerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    eng::Scene* scene = nullptr;
};

// Writes its name to a log on each update, so that the order between nodes can be read. The log is
// borrowed and has to outlive the last update.
class UpdatingNode : public eng::Node {
public:
    static UpdatingNode* create(std::vector<std::string>* log, std::string name) {
        auto* n = new UpdatingNode(log, std::move(name));
        n->autorelease();
        return n;
    }
    void update(float) override { m_log->push_back(m_name + ".update"); }

private:
    UpdatingNode(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    std::vector<std::string>* m_log;
    std::string m_name;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimersInScheduleOrder) {
    std::vector<std::string> log;
    auto* a = UpdatingNode::create(&log, "a");
    auto* b = UpdatingNode::create(&log, "b");
    scene->addChild(a);
    scene->addChild(b);
    // The calls are mixed on purpose: this timer is set before any update, and b asks for updates
    // before a. The expected log still puts updates before timers, priority 0 before 5, and timers
    // in the order they were scheduled.
    a->schedule([&](float) { log.push_back("a.timer"); }, "t");
    b->scheduleUpdate(5);
    a->scheduleUpdate(0);
    b->schedule([&](float) { log.push_back("b.timer"); }, "t");
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "b.update", "a.timer", "b.timer"}));
}

TEST_F(SchedulerTest, ZeroDelayOneShotFromInsideACallbackFiresNextFrame) {
    auto* node = eng::Node::create();
    scene->addChild(node);
    std::vector<unsigned> firedOn;
    // A zero delay fires in the very next pass, frame 0. The timer added from inside that callback
    // must wait for frame 1 and not join the running pass; the third step shows that neither fires
    // again.
    node->scheduleOnce(
        [&](float) {
            firedOn.push_back(eng::Director::instance().getTotalFrames());
            node->scheduleOnce(
                [&](float) { firedOn.push_back(eng::Director::instance().getTotalFrames()); }, 0.f,
                "second");
        },
        0.f, "first");
    stepFrames(3);
    EXPECT_EQ(firedOn, (std::vector<unsigned>{0, 1}));
    EXPECT_FALSE(node->isScheduled("first"));
    EXPECT_FALSE(node->isScheduled("second"));
}

TEST_F(SchedulerTest, IntervalsAndDelaysCountFixedSteps) {
    auto* node = eng::Node::create();
    scene->addChild(node);
    std::vector<unsigned> ticks, once;
    node->schedule([&](float) { ticks.push_back(eng::Director::instance().getTotalFrames()); },
                   "tick", 0.1f, 2, 0.f);
    node->scheduleOnce([&](float) { once.push_back(eng::Director::instance().getTotalFrames()); },
                       0.05f, "once");
    // Runs well past step 21, so that a fourth tick or a second one-shot would show up.
    stepFrames(40);
    // 0.1 s is 7 steps: fired at the ends of steps 7, 14 and 21 (repeat 2 = three times).
    EXPECT_EQ(ticks, (std::vector<unsigned>{6, 13, 20}));
    // 0.05 s is 3.5 steps: fired at the end of step 4.
    EXPECT_EQ(once, (std::vector<unsigned>{3}));
}

TEST_F(SchedulerTest, PausedTargetWaitsWhileOthersRun) {
    auto* paused = eng::Node::create();
    auto* running = eng::Node::create();
    scene->addChild(paused);
    scene->addChild(running);
    int p = 0, r = 0;
    paused->schedule([&](float) { ++p; }, "t");
    running->schedule([&](float) { ++r; }, "t");
    paused->pause();
    stepFrames(5);
    paused->resume();
    stepFrames(5);
    // Missed calls are not made up after resume: five of the ten steps count, while the other node
    // gets all ten.
    EXPECT_EQ(p, 5);
    EXPECT_EQ(r, 10);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    auto* node = eng::Node::create();
    scene->addChild(node);
    int a = 0, b = 0;
    // This callback was scheduled first, so it runs before b in the same pass. Removing b there
    // must already keep it from running in that pass, hence a count of 0 and not 1.
    node->schedule(
        [&](float) {
            ++a;
            node->unschedule("a");
            node->unschedule("b");
        },
        "a");
    node->schedule([&](float) { ++b; }, "b");
    stepFrames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, TimersOnlyRunWhileTheNodeIsOnStage) {
    // The reference keeps the node alive while it has no parent, both before addChild and after
    // its removal.
    eng::RefPtr<eng::Node> node(eng::Node::create());
    int count = 0;
    node->schedule([&](float) { ++count; }, "t");
    stepFrames(3);
    EXPECT_EQ(count, 0);
    scene->addChild(node.get());
    stepFrames(3);
    node->removeFromParent(false);
    stepFrames(3);
    // Nine steps ran, but only the middle three found the node on stage. Scheduling off stage is
    // remembered, not refused.
    EXPECT_EQ(count, 3);
}

}  // namespace
