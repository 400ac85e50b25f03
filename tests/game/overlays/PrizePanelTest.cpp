// The prize announcement on the pack's "23.ccbi": the finished flag its owners poll, the prize
// pictures it keeps and removes, and a file that could not make it finish counting as absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../play/LevelFixture.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "overlays/ccbGetPrizeLayer.h"

namespace {

// The timeline's 1.5 s and the 1.5 s after it make 3 s, or 210 frames.
constexpr int kFramesPerSecond = 70;

// Puts the panel into a running scene, because its timeline, its timers and the turning light
// advance with the main loop.
class PrizePanelTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        // Copied before a panel is loaded; the last test replaces "23.ccbi" in this folder, not in
        // the pack.
        for (const char* item : {"23.ccbi", "layout/23", "tu17"}) copyFromPack(item);
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        // The scene owns the panel as its child, so letting go of it is enough.
        m_scene = eng::RefPtr<eng::Scene>();
        LevelAssetsTest::TearDown();
    }
    // The panel as its owners keep it: a child, marked finished after loading.
    ccbGetPrizeLayer* Panel() {
        // Null stands for a missing or unusable file, and owners have to go on without a panel.
        ccbGetPrizeLayer* panel = ccbGetPrizeLayer::ReadFromFile();
        if (!panel) return nullptr;
        // An owner polls the flag to know whether it may move on, so a panel that was never shown
        // has to read as finished.
        panel->SetFinished(true);
        m_scene->addChild(panel);
        return panel;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // Prize pictures are the children with tag 1. Counting them shows leftovers that looking up
    // the tag would hide.
    static int Pictures(eng::Node* panel) {
        int n = 0;
        for (eng::Node* child : panel->getChildren()) n += child->getTag() == 1;
        return n;
    }

    eng::RefPtr<eng::Scene> m_scene;
};

TEST_F(PrizePanelTest, FinishedOnlyOneAndAHalfSecondsAfterTheTimelineEnds) {
    ccbGetPrizeLayer* panel = Panel();
    ASSERT_NE(panel, nullptr);
    eng::Node* light = panel->getChildByTag(ccbGetPrizeLayer::kLightTag);
    ASSERT_NE(light, nullptr);
    // The light must not be seen between announcements; Appear shows it and the end hides it
    // again.
    EXPECT_FALSE(light->isVisible()) << "hidden at rest";
    // The picture has to be set before Appear, which starts the showing.
    panel->initPrize(7);
    panel->Appear();
    EXPECT_EQ(panel->GetPrize(), 7);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(light->isVisible());
    float turnedFrom = light->getRotation();
    // The timeline lasts 1.5 s and ends with "get"; the panel hides 1.5 s later.
    int finishedAt = -1;
    // Steps one frame at a time to learn the exact frame, and gives up after 280 so that a panel
    // that never finishes fails instead of hanging.
    for (int frame = 1; frame <= 4 * kFramesPerSecond && finishedAt < 0; ++frame) {
        Step(1);
        if (panel->IsFinished()) finishedAt = frame;
    }
    ASSERT_GT(finishedAt, 0) << "never finishes";
    // Within a frame or two of 3 s: the scheduler counts in float seconds.
    EXPECT_GE(finishedAt, 3 * kFramesPerSecond - 2);
    EXPECT_LE(finishedAt, 3 * kFramesPerSecond + 2);
    EXPECT_NE(light->getRotation(), turnedFrom) << "the light turns while shown";
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(light->isVisible());
    // The end removes the picture too, or the next prize would be drawn over this one.
    EXPECT_EQ(Pictures(panel), 0);
}

TEST_F(PrizePanelTest, AShowingAgainClearsTheFlagUntilItsOwnEnd) {
    ccbGetPrizeLayer* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->initPrize(0);
    panel->Appear();
    // 280 frames, well past the end at 210, so the second showing starts from a panel at rest.
    Step(4 * kFramesPerSecond);
    ASSERT_TRUE(panel->IsFinished());
    panel->initPrize(3);
    panel->Appear();
    // Cleared by Appear without a frame in between; an owner polling in the same frame would
    // otherwise take the old end for the new one.
    EXPECT_FALSE(panel->IsFinished());
    // 208 frames, then 212 in all: the second showing takes its full 3 s and is not cut short by a
    // timer of the first.
    Step(3 * kFramesPerSecond - 2);
    EXPECT_FALSE(panel->IsFinished());
    Step(4);
    EXPECT_TRUE(panel->IsFinished());
}

TEST_F(PrizePanelTest, TwoPicturesWithoutAShowingAndStartRemovesOne) {
    ccbGetPrizeLayer* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Each call adds a picture and replaces the stored prize; it does not remove the picture
    // before it.
    panel->initPrize(2);
    panel->initPrize(5);
    EXPECT_EQ(Pictures(panel), 2);
    EXPECT_EQ(panel->GetPrize(), 5);
    // Called by hand in place of the timer that ends a showing. It removes a single picture and
    // sets the flag, so initPrize and the end of a showing have to come in pairs.
    panel->Start(0.f);
    EXPECT_EQ(Pictures(panel), 1);
    EXPECT_TRUE(panel->IsFinished());
}

TEST_F(PrizePanelTest, APanelThatWouldNeverFinishCountsAsAbsent) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file at all
    };
    // Each file lacks one thing: the callback, its place in the default timeline, or the root
    // class. The panel finishes through "get", so an owner polling any of these would wait
    // forever; loading has to refuse them.
    const Case cases[] = {
        {"missing", nullptr},
        {"no get", R"({"root": {"class": "ccbGetPrizeLayer"},
            "timelines": [{"name": "Default Timeline", "duration": 1.5}]})"},
        {"get elsewhere", R"({"root": {"class": "ccbGetPrizeLayer"},
            "timelines": [{"name": "Default Timeline", "duration": 1.5},
                          {"name": "Other", "duration": 1, "callbacks": [{"time": 1, "name": "get"}]}]})"},
        {"another class", R"({"root": {"class": "Layer"},
            "timelines": [{"name": "Default Timeline", "duration": 1.5,
                           "callbacks": [{"time": 1.5, "name": "get"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before, which also makes the "missing" case true.
        std::filesystem::remove(m_folder + "/23.ccbi");
        if (c.file) writeAsset("23.ccbi", c.file);
        ::testing::internal::CaptureStderr();
        ccbGetPrizeLayer* panel = ccbGetPrizeLayer::ReadFromFile();
        // Ends the capture begun before the load; it has to be closed in each round before the
        // next one opens its own.
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(panel, nullptr);
        EXPECT_NE(log, "") << "says why";
    }
}

}  // namespace
