// The HUD control menu of "6.ccbi" and the skill cut-in of "19.ccbi" on their own, on the pack's
// files or damaged copies: the health bands, the blink, the button sets, the cut-in's three
// forms, and the remote's keys held back while a cut-in plays.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../play/LevelFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/BKeyManage.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbSkillLayer.h"

namespace {

using Bar = ccbControlMenu::Bar;
namespace fs = std::filesystem;

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The part must not be empty.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Runs the layers on copies of the pack's files in m_folder, so a test can damage a layout without
// touching the pack. Menu or StartedMenu puts a menu on the running scene, Seconds moves time on,
// and the checks read the menu's state.
class HudLayersTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        for (const char* file : {"6.ccbi", "19.ccbi", "tu4/xue1.png", "tu4/xue2.png",
                                 "tu4/xue3.png", "tu4/zhengchang.png", "tu4/hong.png"})
            FromPack(file);
        for (const char* folder : {"layout/6", "layout/19"}) {
            // A pack without these folders is accepted; the copy would throw on a missing source.
            if (!fs::exists(fs::path(QB_ASSETS_DIR) / folder)) continue;
            fs::create_directories(fs::path(m_folder) / folder);
            fs::copy(fs::path(QB_ASSETS_DIR) / folder, fs::path(m_folder) / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        // The scene has to be the running one, because the menu's delay and timelines advance only
        // through the director's main loop.
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        m_scene = eng::RefPtr<eng::Scene>();
        // Key blockers are held statically, so one left by a layer would carry over into the next
        // test.
        BKeyManage::removeAllBlocker();
        LevelAssetsTest::TearDown();
    }
    void FromPack(const std::string& file) {
        // Files such as "tu4/xue1.png" need their folder first, as copy_file does not create it. A
        // file the pack lacks makes copy_file throw.
        fs::create_directories((fs::path(m_folder) / file).parent_path());
        fs::copy_file(fs::path(QB_ASSETS_DIR) / file, fs::path(m_folder) / file,
                      fs::copy_options::overwrite_existing);
    }
    // The folder's copy of a layout changed by `edit`.
    void EditLayout(const std::string& file, const std::function<void(Json::Value&)>& edit) {
        Json::Value doc;
        // The stream is a temporary that closes at the end of this statement, before the same file
        // is written again. Edits must be made before the layout is read into a menu.
        std::ifstream(m_folder + "/" + file) >> doc;
        edit(doc);
        writeAsset(file, Json::writeString(Json::StreamWriterBuilder(), doc));
    }
    // Reads the layout and attaches the menu without starting it: the caller still has to call
    // Appear. Returns null if the layout cannot be read; otherwise the scene holds the menu and
    // the returned pointer is borrowed.
    ccbControlMenu* Menu(int level = 0) {
        eng::TimelinePlayer* player = nullptr;
        ccbControlMenu* menu = ccbControlMenu::ReadFromFile(&player);
        if (!menu) return nullptr;
        menu->setAnimationManager(player, level);
        m_scene->addChild(menu);
        return menu;
    }
    // A menu past its start delay.
    ccbControlMenu* StartedMenu() {
        ccbControlMenu* menu = Menu();
        if (!menu) return nullptr;
        menu->Appear();
        // The extra 0.05 s puts the clock clearly past the delay, before which health changes are
        // ignored.
        Seconds(ccbControlMenu::kStartDelay + 0.05f);
        return menu;
    }
    static void Seconds(float seconds) {
        // Steps whole frames until the time is reached, so it can overshoot by part of a frame.
        for (float t = 0.f; t < seconds; t += eng::kFrameInterval)
            eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static std::string Running(const ccbControlMenu* menu) {
        return menu->GetAnimationManager()->runningTimeline();
    }

    eng::RefPtr<eng::Scene> m_scene;
};

TEST_F(HudLayersTest, HealthShowsOnItsBandsBar) {
    struct Case {
        int health;
        Bar bar;
        bool blinking;
    };
    // The values are the ends of each band: low up to 34, middle from 35 to 78, high from 79. Only
    // the low band blinks.
    const Case cases[] = {{0, Bar::Low, true},      {34, Bar::Low, true},
                          {35, Bar::Middle, false}, {78, Bar::Middle, false},
                          {79, Bar::High, false},   {100, Bar::High, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        // A new menu for each case starts the blink counter at 0, so the first low check leaves it
        // at 1.
        ccbControlMenu* menu = StartedMenu();
        ASSERT_NE(menu, nullptr);
        menu->ShowBlood(c.health);
        for (Bar bar : {Bar::High, Bar::Middle, Bar::Low}) {
            ASSERT_NE(menu->GetBar(bar), nullptr);
            EXPECT_EQ(menu->GetBar(bar)->isVisible(), bar == c.bar);
        }
        EXPECT_FLOAT_EQ(menu->GetBar(c.bar)->getPercentage(), float(c.health));
        EXPECT_EQ(menu->GetShownHealth(), c.health);
        // The blink's first step (counter 1) shows the warning; healthy shows the normal marker.
        EXPECT_EQ(menu->GetBlinkCounter(), c.blinking ? 1 : 0);
        EXPECT_EQ(menu->GetWarningMarker()->isVisible(), c.blinking);
        EXPECT_EQ(menu->GetNormalMarker()->isVisible(), !c.blinking);
        // Taken off the scene so that the next case's menu runs alone.
        menu->removeFromParent(true);
    }
}

TEST_F(HudLayersTest, NothingShowsBeforeTheStartDelay) {
    ccbControlMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->Appear();
    Seconds(ccbControlMenu::kStartDelay - 0.1f);
    // This call comes 0.1 s too early and is dropped: the shown health stays at 100 and no bar or
    // marker appears.
    menu->ShowBlood(20);
    EXPECT_FALSE(menu->IsStarted());
    EXPECT_EQ(menu->GetShownHealth(), 100);
    EXPECT_STREQ(menu->ShownBarName(), "none");
    EXPECT_FALSE(menu->GetNormalMarker()->isVisible());
    EXPECT_FALSE(menu->GetWarningMarker()->isVisible());
    // Brings the total to 0.05 s past the delay. Health is then passed again, since the test does
    // not count on the early value being kept.
    Seconds(0.15f);
    menu->ShowBlood(20);
    EXPECT_STREQ(menu->ShownBarName(), "low");
}

TEST_F(HudLayersTest, LowHealthBlinksEveryEightChecksAndWrapsPastTwoHundred) {
    ccbControlMenu* menu = StartedMenu();
    ASSERT_NE(menu, nullptr);
    for (int check = 1; check <= 450; ++check) {
        menu->ShowBlood(10);
        // The counter runs from 1 to kBlinkWrap and then starts at 1 again, without passing
        // through 0.
        int counter = (check - 1) % ccbControlMenu::kBlinkWrap + 1;
        SCOPED_TRACE("check " + std::to_string(check));
        ASSERT_EQ(menu->GetBlinkCounter(), counter);
        // Counters 1 to 7 show the warning, 8 to 15 the normal marker, 16 to 23 the warning again.
        // The first stretch is one check shorter because the counter starts at 1.
        bool normal = (counter / 8) % 2 == 1;
        ASSERT_EQ(menu->GetNormalMarker()->isVisible(), normal);
        ASSERT_EQ(menu->GetWarningMarker()->isVisible(), !normal);
    }
    // Health back above the band: the normal marker, the counter kept.
    int counter = menu->GetBlinkCounter();
    // 60 lies in the middle band, so blinking stops at once whichever marker was showing.
    menu->ShowBlood(60);
    EXPECT_TRUE(menu->GetNormalMarker()->isVisible());
    EXPECT_FALSE(menu->GetWarningMarker()->isVisible());
    EXPECT_EQ(menu->GetBlinkCounter(), counter);
}

TEST_F(HudLayersTest, AppearSlidesInTheLevelKindsForm) {
    // Of these levels, 7 and 9 slide in with the second timeline; the others, the negative one
    // included, use the first.
    const std::pair<int, const char*> cases[] = {{0, "Default Timeline"},
                                                 {7, "Default Timeline2"},
                                                 {9, "Default Timeline2"},
                                                 {2, "Default Timeline"},
                                                 {-2, "Default Timeline"}};
    for (const auto& [level, timeline] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        ccbControlMenu* menu = Menu(level);
        ASSERT_NE(menu, nullptr);
        menu->Appear();
        EXPECT_EQ(Running(menu), timeline);
        menu->removeFromParent(true);
    }
}

TEST_F(HudLayersTest, SetTypePlaysItsButtonSet) {
    // Indexed by type: type 0 plays the timeline ending in 3 and type 3 the one ending in 6.
    const char* const timelines[] = {"Default Timeline3", "Default Timeline4", "Default Timeline5",
                                     "Default Timeline6"};
    ccbControlMenu* menu = StartedMenu();
    ASSERT_NE(menu, nullptr);
    for (int type = 0; type <= 3; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        menu->SetType(type);
        EXPECT_EQ(Running(menu), timelines[type]);
    }
    // No such set: the last one stays.
    ::testing::internal::CaptureStderr();
    // One past the last set and one below the first. Each refused call logs its own line, so two
    // are counted, and the set of type 3 stays.
    menu->SetType(4);
    menu->SetType(-1);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Running(menu), "Default Timeline6");
    EXPECT_EQ(CountOf(log, "HUD: no button set"), 2);
}

TEST_F(HudLayersTest, ALayoutWithoutTheBarFrameLogsOnceAndStillShowsHealth) {
    EditLayout("6.ccbi", [](Json::Value& doc) {
        // Strips the tags of the root's direct children, so the lookup of the bar frame by tag
        // finds nothing.
        for (Json::Value& child : doc["root"]["children"]) child.removeMember("tag");
    });
    ::testing::internal::CaptureStderr();
    // The capture spans both creation and the start delay, so a message repeated in each frame
    // would be counted as well.
    ccbControlMenu* menu = StartedMenu();
    std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(CountOf(log, "tag 3012"), 1) << log;
    menu->ShowBlood(50);
    EXPECT_STREQ(menu->ShownBarName(), "middle");
}

TEST_F(HudLayersTest, TheBarFrameIsRaisedOverTheBars) {
    ccbControlMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    eng::Node* frame = menu->getChildByTag(ccbControlMenu::kLifeFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getZOrder(), ccbControlMenu::kLifeFrameZ);
    // The frame must have the higher order, or the bars would be drawn over it.
    EXPECT_GT(frame->getZOrder(), menu->GetBar(Bar::High)->getZOrder());
}

TEST_F(HudLayersTest, AnUnreadableLayoutGivesNoLayer) {
    // Overwrites the copies with text that is not JSON, so reading fails in the parser and not for
    // want of a file.
    for (const char* file : {"6.ccbi", "19.ccbi"}) writeAsset(file, "{ not a layout");
    eng::TimelinePlayer* player = nullptr;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ccbControlMenu::ReadFromFile(&player), nullptr);
    EXPECT_EQ(ccbSkillLayer::ReadFromFile(&player), nullptr);
    std::string log = ::testing::internal::GetCapturedStderr();
    // A failed read leaves the caller's player pointer null, so there is no animation without a
    // layer to go with it.
    EXPECT_EQ(player, nullptr);
    EXPECT_NE(log.find("6.ccbi"), std::string::npos) << log;
    EXPECT_NE(log.find("19.ccbi"), std::string::npos) << log;
}

}  // namespace
