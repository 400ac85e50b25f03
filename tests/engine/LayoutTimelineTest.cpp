/*
 * Loads small JSON layouts, plays the timelines in them and checks the sprite's animated
 * properties against the record of callbacks. A test first calls load(), which fills the screen,
 * sprite and log that the body relies on, then stage(), because a timeline does not advance off
 * stage, and then step() to move time by whole frames. Callbacks are recorded as name@step, where
 * the step number runs on through pauses, restarts and time off stage, so expected numbers are
 * those of the whole test and not of one timeline run. Later tests change the running timeline or
 * the node tree from inside a callback, or read one layout while another is being read.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/scene/Sprite.h"

namespace layout_test {
namespace {

using eng::Node;
using eng::RefPtr;
using eng::TimelinePlayer;
using eng::Vec2;

// One second is 70 frame steps: a key at 0.5 s is reached on step 35, the end on step 70.
const char* const kAnimated = R"({
  "root": {
    "class": "ccbTestScreen",
    "children": [
      {"class": "Sprite", "tag": 1,
       "properties": {"frame": "frame_a", "position": [5, 5], "opacity": 77},
       "keyframes": {
         "Move": {
           "position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [70, 140]}],
           "scale": [{"time": 0, "value": 1}, {"time": 1, "value": [2, 3]}],
           "rotation": [{"time": 0.5, "value": 0}, {"time": 1, "value": 90}],
           "opacity": [{"time": 0, "value": 255, "easing": "instant"},
                       {"time": 0.5, "value": 0}],
           "visible": [{"time": 0, "value": false}, {"time": 0.5, "value": true}],
           "color": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [140, 70, 255]}],
           "spriteFrame": [{"time": 0, "value": "frame_a"}, {"time": 0.5, "value": "frame_b"}]
         },
         "Other": {"scale": [{"time": 0, "value": 4}]}
       }}
    ]
  },
  "timelines": [
    {"name": "Move", "duration": 1,
     "callbacks": [{"time": 1, "name": "over"}, {"time": 0, "name": "start"},
                   {"time": 0.5, "name": "half"}]},
    {"name": "Other", "duration": 0.5, "callbacks": [{"time": 0.5, "name": "unknownName"}]},
    {"name": "Loop A", "duration": 0.5, "next": "Loop B"},
    {"name": "Loop B", "duration": 0.25, "callbacks": [{"time": 0, "name": "b"}]}
  ]
})";

class LayoutTimelineTest : public LayoutTest {
protected:
    // Results come back in the fields because ASSERT_* can only be used in a function that returns
    // void.
    void load(const std::string& json = kAnimated) {
        TimelinePlayer* player = nullptr;
        ::testing::internal::CaptureStderr();
        screen = dynamic_cast<TestScreen*>(read(json, nullptr, &player));
        // The capture ends before the first assertion, so a failing read can still print what was
        // logged.
        log = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(screen, nullptr) << log;
        ASSERT_NE(player, nullptr);
        screen->player = player;
        // Null for layouts without a child tagged 1, such as the one whose root alone is animated;
        // those tests must not touch it.
        sprite = dynamic_cast<eng::Sprite*>(screen->getChildByTag(1));
    }

    // These are plain pointers that hold no reference. A test that needs the screen while it has
    // no parent keeps it in a RefPtr.
    TestScreen* screen = nullptr;
    eng::Sprite* sprite = nullptr;
    // What the read wrote to stderr, including callback names it could not resolve.
    std::string log;
};

// No step is taken here, so everything checked is set by runTimeline() itself. The file gives the
// sprite position (5, 5) and opacity 77, which tells applied key values from those left over from
// loading.
TEST_F(LayoutTimelineTest, StartingSetsTheTimeZeroValuesAtOnce) {
    load();
    stage(screen);
    ASSERT_TRUE(screen->player->runTimeline("Move"));
    EXPECT_EQ(screen->player->runningTimeline(), "Move");
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0);  // before its first key: the first key's value
    EXPECT_TRUE(screen->calls.empty());         // callbacks wait for the first step
}

// With a one-second run from 0 to 70 px in x and 0 to 140 px in y, each step adds 1 px and 2 px,
// so step 34 gives (34, 68). That is the last step before the keys at 0.5 s, which makes it the
// place to see that held values have not changed early.
TEST_F(LayoutTimelineTest, KeyFramesAreInterpolatedOverFixedSteps) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    step(34);
    EXPECT_NEAR(sprite->getPositionX(), 34, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 68, 1e-3);
    EXPECT_EQ(sprite->getOpacity(), 255);  // instant key: held until the next one
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getSpriteFrame(),
              eng::SpriteFrameCache::instance().getSpriteFrameByName("frame_a"));

    step(1);  // 0.5 s
    EXPECT_NEAR(sprite->getPositionX(), 35, 1e-3);
    // Halfway from 1 to [2, 3]. A single number as a scale key stands for both axes, so x goes 1
    // to 2 and y goes 1 to 3.
    EXPECT_NEAR(sprite->getScaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(sprite->getScaleY(), 2.0f, 1e-4);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_TRUE(sprite->isVisible());
    // Half of (140, 70, 255) is (70, 35, 127.5), and the blue channel rounds up to 128.
    EXPECT_EQ(sprite->getColor(), eng::Color3B(70, 35, 128));
    EXPECT_EQ(sprite->getSpriteFrame(),
              eng::SpriteFrameCache::instance().getSpriteFrameByName("frame_b"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(16, 4));

    // 34 + 1 + 35 = 70 steps, the full second.
    step(35);  // the end
    EXPECT_EQ(sprite->getPosition(), Vec2(70, 140));
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_EQ(sprite->getColor(), eng::Color3B(140, 70, 255));
    EXPECT_EQ(screen->player->runningTimeline(), "");

    step(20);  // finished timelines leave their last values
    EXPECT_EQ(sprite->getPosition(), Vec2(70, 140));
}

// The file lists the callbacks as 1 s, 0 s, 0.5 s, yet they fire in order of time. The one at time
// 0 waits for step 1. Running 140 steps, twice the duration, would expose a callback that fires
// again after the end.
TEST_F(LayoutTimelineTest, CallbackKeyFramesFireOnceAtTheirStep) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    step(140);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"start@1", "half@35", "over@70"}));
    // The callback is told the root of the layout it came from, which here is the screen itself.
    EXPECT_EQ(screen->callbackRoot, screen);
}

// The unresolved name is reported while the layout is read, not when its time comes. The 40 steps
// then pass its key at step 35 to show that nothing is called.
TEST_F(LayoutTimelineTest, UnresolvedTimelineCallbacksAreReportedAndSkipped) {
    load();
    EXPECT_NE(log.find("timeline callback \"unknownName\" is not resolved"), std::string::npos)
        << log;
    stage(screen);
    screen->player->runTimeline("Other");
    step(40);
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(LayoutTimelineTest, AStartingTimelinePutsBackWhatOnlyOthersAnimate) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    // "Move" runs to its end, leaving the sprite at (70, 140) with opacity 0, so values from the
    // file can only come from the next start.
    step(70);
    screen->player->runTimeline("Other");
    // Position, opacity and the rest return to the file's values; scale follows "Other".
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 5));
    EXPECT_EQ(sprite->getOpacity(), 77);
    // The file names neither visibility nor colour, so these two go back to what the sprite had
    // after loading: shown and white.
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getColor(), eng::Color3B::white());
    EXPECT_EQ(sprite->getSpriteFrame(),
              eng::SpriteFrameCache::instance().getSpriteFrameByName("frame_a"));
    // The single key at time 0 applies on starting, before any step.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 4);
}

TEST_F(LayoutTimelineTest, AutoplayStartsOnLoadAndRunsOnceOnStage) {
    std::string json = kAnimated;
    // The last brace closes the whole document, so the text inserted before it becomes one more
    // member of the top-level object.
    json.insert(json.rfind('}'), R"(, "autoplay": "Move")");
    load(json);
    EXPECT_EQ(screen->player->runningTimeline(), "Move");
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    // Off stage the timeline waits: the owner can finish setting up first.
    RefPtr<Node> keep(screen);
    // The screen has no parent to hold it during these steps; keep does that.
    step(10);
    EXPECT_TRUE(screen->calls.empty());
    stage(screen);
    step(70);
    // The ten steps off stage count in the record but not in the timeline: 1 + 10, 35 + 10 and 70
    // + 10.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"start@11", "half@45", "over@80"}));
}

TEST_F(LayoutTimelineTest, PausingTheRootPausesItsTimeline) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    step(10);
    screen->pause();
    step(100);
    // One pixel a step: the sprite still stands where step 10 left it, after 100 paused steps.
    EXPECT_NEAR(sprite->getPositionX(), 10, 1e-3);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"start@1"});
    screen->resume();
    // The 60 steps left of 70. The record is shifted by the 100 paused ones, so "half" comes at
    // 135 and "over" at 170.
    step(60);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"start@1", "half@135", "over@170"}));
}

// "Loop A" lasts 35 steps, and the step that ends it also starts "Loop B". The callback at time 0
// of "Loop B" still waits for the step after that, hence b@36. "Loop B" lasts 17.5 steps and names
// no successor, so 50 more steps are ample for the chain to end.
TEST_F(LayoutTimelineTest, ChainedTimelinesFollowEachOther) {
    load();
    stage(screen);
    screen->player->runTimeline("Loop A");
    step(35);
    EXPECT_EQ(screen->player->runningTimeline(), "Loop B");
    EXPECT_TRUE(screen->calls.empty());
    step(1);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"b@36"});
    step(50);
    EXPECT_EQ(screen->player->runningTimeline(), "");
}

TEST_F(LayoutTimelineTest, ACallbackCanReplayItsOwnTimeline) {
    load();
    stage(screen);
    int repeats = 0;
    // The action runs while the player is still handling the last step of "Move". Finishing the
    // old run must therefore not wipe out the run that the action has just started.
    screen->timelineActions["over"] = [&] {
        if (++repeats < 3) screen->player->runTimeline("Move");
    };
    screen->player->runTimeline("Move");
    step(300);
    // The first two "over" calls restart the timeline and the third does not, which gives three
    // runs of 70 steps, each "start" one step after the previous "over": 71 = 70 + 1, 141 = 140 +
    // 1.
    EXPECT_EQ(screen->calls,
              (std::vector<std::string>{"start@1", "half@35", "over@70", "start@71", "half@105",
                                        "over@140", "start@141", "half@175", "over@210"}));
    EXPECT_EQ(screen->player->runningTimeline(), "");
}

TEST_F(LayoutTimelineTest, ACallbackCanSwitchToAnotherTimelineMidway) {
    load();
    stage(screen);
    screen->timelineActions["half"] = [&] { screen->player->runTimeline("Loop A"); };
    screen->player->runTimeline("Move");
    // "Loop A" starts at step 35 and ends 35 steps later at 70, so the first callback of "Loop B"
    // comes at step 71.
    step(80);
    // "over" belonged to the replaced timeline and never fires.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"start@1", "half@35", "b@71"}));
}

TEST_F(LayoutTimelineTest, ACallbackCanRemoveTheRootFromTheScene) {
    load();
    stage(screen);
    // This takes away the scene's hold on the root from within the root's own timeline step, so
    // the player has to get through the rest of that step. Neither screen nor sprite is read
    // afterwards, as they may no longer exist.
    screen->timelineActions["half"] = [&] { screen->removeFromParent(); };
    screen->player->runTimeline("Move");
    step(100);  // the screen is gone; nothing else may run or crash
    EXPECT_EQ(eng::Director::instance().getRunningScene()->getChildrenCount(), 0);
}

TEST_F(LayoutTimelineTest, CleaningTheRootUpStopsItsTimeline) {
    load();
    stage(screen);
    // Holds the screen between its removal and its return to the scene.
    RefPtr<Node> keep(screen);
    screen->player->runTimeline("Move");
    step(5);
    screen->removeFromParent();
    EXPECT_EQ(screen->player->runningTimeline(), "");
    // Back on stage, a timeline can be started again.
    eng::Director::instance().getRunningScene()->addChild(screen);
    EXPECT_TRUE(screen->player->runTimeline("Move"));
    step(70);
    // The first run got no further than "start". The second begins from time 0 after step 5, so
    // its callbacks come at 5 + 1, 5 + 35 and 5 + 70.
    EXPECT_EQ(screen->calls,
              (std::vector<std::string>{"start@1", "start@6", "half@40", "over@75"}));
}

TEST_F(LayoutTimelineTest, UnknownTimelineNamesAreRefused) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(screen->player->runTimeline("Default Timeline9"));
    // The same name is asked for twice to show that the second refusal adds nothing to the log.
    EXPECT_FALSE(screen->player->runTimeline("Default Timeline9"));
    std::string refused = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(refused.find("no timeline named \"Default Timeline9\""), std::string::npos);
    // The search resumes one character past the first hit, so npos means that the name occurs just
    // once.
    EXPECT_EQ(refused.find("Default Timeline9", refused.find("Default Timeline9") + 1),
              std::string::npos)
        << "reported once: " << refused;
    EXPECT_EQ(screen->player->runningTimeline(), "Move");
}

// The keyframes sit on the root and not on a child, and both the last key and the callback fall on
// the final step, 35.
TEST_F(LayoutTimelineTest, TimelineNamesMayContainSpacesAndTheRootMayBeAnimated) {
    load(R"({"root": {"class": "ccbTestScreen",
      "keyframes": {"Default Timeline zhuan shang": {"position": [{"time": 0, "value": [0, 0]},
                                                                  {"time": 0.5, "value": [-800, 0]}]}}},
      "timelines": [{"name": "Default Timeline zhuan shang", "duration": 0.5,
                     "callbacks": [{"time": 0.5, "name": "changeshow"}]}]})");
    stage(screen);
    screen->player->runTimeline("Default Timeline zhuan shang");
    step(35);
    EXPECT_EQ(screen->getPosition(), Vec2(-800, 0));
    EXPECT_EQ(screen->calls, std::vector<std::string>{"changeshow@35"});
}

TEST_F(LayoutTimelineTest, AnimatedChildrenOutliveTheirRemoval) {
    load();
    stage(screen);
    screen->player->runTimeline("Move");
    step(5);
    // The sprite pointer is not used after this line. The timeline belongs to the root, so its
    // callbacks keep their steps.
    sprite->removeFromParent();
    step(70);  // the timeline keeps stepping a detached node without harm
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"start@1", "half@35", "over@70"}));
}

// Its timeline name does not occur in kAnimated, so finding it in the host's player would show
// that the two documents had been mixed.
const char* const kPrizePanel = R"({"root": {"class": "ccbTestScreen"},
  "timelines": [{"name": "Default Timeline", "duration": 0.5,
                 "callbacks": [{"time": 0.5, "name": "get"}]}]})";

// A screen whose node-loaded hook reads a second document into itself, as panels with their own
// prize panel do.
class HostScreen : public TestScreen {
public:
    // Runs while the outer document is still being read, so it uses a reader and a player variable
    // of its own.
    void onNodeLoaded(Node* node) override {
        eng::LayoutReader reader(*library);
        eng::TimelinePlayer* player = nullptr;
        panel = dynamic_cast<TestScreen*>(
            reader.readNodeGraphFromText(kPrizePanel, "23.ccbi", nullptr, &player));
        if (!panel) return;
        panel->player = player;
        node->addChild(panel, 5);
    }
    // Not owned. The hook dereferences it unchecked, so the loader's factory must set it before
    // the host is returned to the reader.
    const eng::NodeLoaderLibrary* library = nullptr;
    TestScreen* panel = nullptr;
};

TEST_F(LayoutTimelineTest, ANodeLoadedHookMayReadAnotherDocument) {
    library.registerLoader("ccbHost", std::make_shared<eng::LayerLoader>([this] {
                               auto* host = new HostScreen();
                               host->library = &library;
                               host->autorelease();
                               return host;
                           }));
    std::string json = kAnimated;
    // 13 is the length of "ccbTestScreen"; its first occurrence is the class of the root.
    json.replace(json.find("ccbTestScreen"), 13, "ccbHost");
    load(json);
    auto* host = dynamic_cast<HostScreen*>(screen);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->panel, nullptr);
    // The nested read leaves the outer one intact: the host still has its own tagged child, and
    // the panel's timeline stays out of the host's player.
    EXPECT_EQ(host->getChildByTag(1), sprite);
    EXPECT_FALSE(host->player->hasTimeline("Default Timeline"));
    stage(host);
    host->player->runTimeline("Move");
    host->panel->player->runTimeline("Default Timeline");
    // Both players advance on the same steps, each with its own callbacks.
    step(70);
    EXPECT_EQ(host->panel->calls, std::vector<std::string>{"get@35"});
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start@1", "half@35", "over@70"}));
}

// The root is a plain Node, so the callback is marked with the target "owner" and goes to the
// object passed to read(). At 0.1 s it falls on step 7. The owner is told the loaded root, not
// itself. The owner never joins the scene, which is why a RefPtr holds it.
TEST_F(LayoutTimelineTest, TheOwnerAnswersForAPlainRoot) {
    TestScreen* owner = TestScreen::create();
    RefPtr<TestScreen> keepOwner(owner);
    TimelinePlayer* player = nullptr;
    RefPtr<Node> root(read(R"({"root": {"class": "Node"}, "autoplay": "T",
      "timelines": [{"name": "T", "duration": 0.1,
                     "callbacks": [{"time": 0.1, "name": "over", "target": "owner"}]}]})",
                           owner, &player));
    ASSERT_TRUE(root);
    // There is no TestScreen as root to hand the player to here, so the test holds it itself.
    RefPtr<TimelinePlayer> keepPlayer(player);
    stage(root.get());
    step(10);
    EXPECT_EQ(owner->calls, std::vector<std::string>{"over@7"});
    EXPECT_EQ(owner->callbackRoot, root.get());
}

}  // namespace
}  // namespace layout_test
