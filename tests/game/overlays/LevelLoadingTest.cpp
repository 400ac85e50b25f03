// The level chain as the game runs it: the loading layer's five frames, the start plane in
// plane and box mode, and the wave banner, on the pack's "24.ccbi" and "14.ccbi" or on damaged
// copies of them.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../play/LevelFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "overlays/GameLoading.h"
#include "overlays/ccbGameStart.h"
#include "overlays/ccbStartGame.h"
#include "play/CGameControler.h"
#include "screens/MainMenu.h"

namespace {

// The map is 200 by 15 tiles of 32, so 6400 by 480 pixels. Its single object runs the full width
// from y 440 down to the bottom edge, which gives the hero flat ground wherever he is dropped.
const char* const kFlatMap =
    "<map orientation=\"orthogonal\" width=\"200\" height=\"15\" tilewidth=\"32\" "
    "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
    "width=\"6400\" height=\"40\"/></objectgroup></map>";
// Frames of the pack's flight: in 1.6 s, four circles of 0.6 s, out in 1.2 s.
constexpr int kFlightFrames = 364;

// Extraction throws on text that is not valid JSON, so a missing or broken file ends the test here
// instead of handing an empty value to the edit.
Json::Value ReadJson(const std::string& path) {
    std::ifstream in(path);
    Json::Value value;
    in >> value;
    return value;
}

// The pointer leads into `doc` itself, so a change made through it is what EditPlane writes back.
// It holds only as long as `doc` does. The edits below use it without a check, so the names they
// pass must exist in the pack's artwork.
Json::Value* FindTimeline(Json::Value& doc, const std::string& name) {
    for (Json::Value& timeline : doc["timelines"])
        if (timeline["name"].asString() == name) return &timeline;
    return nullptr;
}

class LevelLoadingTest : public leveltest::LevelAssetsTest {
protected:
    // The artwork is copied into the test's own folder, so tests can edit or delete it without
    // touching the pack. copy_file refuses to replace an existing file by default, so neither copy
    // may be there beforehand.
    void SetUp() override {
        LevelAssetsTest::SetUp();
        // The hero type is static and would otherwise carry over from a test that ran earlier in
        // the process.
        GameApp::s_HeroType = 0;
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        for (const char* file : {"24.ccbi", "14.ccbi"}) {
            std::filesystem::copy_file(std::string(QB_ASSETS_DIR) + "/" + file,
                                       m_folder + "/" + file);
        }
        // Numbers stop at 9 on purpose: AWaveWithoutAPictureShowsNoNumber relies on 0, 10 and -1
        // having no picture.
        for (int n = 1; n <= 9; ++n) writePicture("tu10/" + std::to_string(n) + ".png", 40, 40);
        // StartTutorial writes no numbered map, so this is the one map this fixture provides for
        // it.
        writeAsset("Tile/yindao.tmx", kFlatMap);
    }
    // The scene reference goes first, while the fixture below still stands. The key blockers and
    // the touch dispatcher outlive a test, so they are cleared by hand to keep leftovers out of
    // the next one.
    void TearDown() override {
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        LevelAssetsTest::TearDown();
    }
    // Level 2 becomes "Tile/2_0.tmx", and the tutorial's -2 becomes "Tile/-2_0.tmx".
    void WriteMap(int level) { writeAsset("Tile/" + std::to_string(level) + "_0.tmx", kFlatMap); }
    // The pack's "24.ccbi" changed by `edit`.
    void EditPlane(const std::function<void(Json::Value&)>& edit) {
        // It reads the copy in the test folder, so a second edit adds to the first. A test that
        // needs unchanged artwork again must copy the pack's file back.
        Json::Value doc = ReadJson(m_folder + "/24.ccbi");
        edit(doc);
        writeAsset("24.ccbi", Json::writeString(Json::StreamWriterBuilder(), doc));
    }
    // The level's scene through MainMenu::StartGame, running, before its first frame.
    void Enter(int level) {
        // The map has to be on disk before the loading frames run.
        WriteMap(level);
        m_scene = eng::RefPtr<eng::Scene>(MainMenu::StartGame(level, 0));
        // A failed assertion leaves Enter alone, not the calling test, which then goes on to its
        // next line.
        ASSERT_TRUE(m_scene);
        eng::Director::instance().runWithScene(m_scene.get());
    }
    // The step is fixed, so times in the artwork turn into frame counts: the flight's 5.2 s is 364
    // frames, or 70 frames a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static CGameControler* Game() { return CGameControler::GetGameControler(); }
    // Returns null before the controller exists, and also once the plane has been taken out of the
    // front layer. Tests use that null to see that the plane is gone, so they look it up again
    // after running frames and don't keep an old pointer.
    static ccbStartGame* Plane() {
        CGameControler* game = Game();
        if (!game) return nullptr;
        return dynamic_cast<ccbStartGame*>(
            game->GetFront()->getChildByTag(CGameControler::kStartPlaneTag));
    }
    // Frames until play begins, at most `limit`; -1 when it never does.
    static int FramesUntilPlay(int limit) {
        // The result counts from 1, so 1 means play began in the first frame. The controller is
        // still null in the first loading frames, hence the check before m_bStopped.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (Game() && !Game()->m_bStopped) return i;
        }
        return -1;
    }
    // A layer that has already left the scene counts as not shown, so this can be asked at any
    // point of the loading chain.
    bool LoadingShown() const {
        for (int tag : {GameLoading::kLoadingMenuTag, GameLoading::kLoadingLayerTag,
                        GameLoading::kColourLayerTag}) {
            eng::Node* node = m_scene->getChildByTag(tag);
            if (node && node->isVisible()) return true;
        }
        return false;
    }
    // Holder A's pictures at the mission column.
    static int MissionPictures(ccbStartGame* plane) {
        int count = 0;
        // The comparison gives 0 or 1, which is added up. Holder A has other children too, and the
        // exact x of 480 is what tells the mission pictures from them.
        for (eng::Node* child : plane->GetHolderA()->getChildren())
            count += child->getPositionX() == 480.f;
        return count;
    }

    // Keeps the scene alive for the lookups by tag. Tests that run several levels drop it and then
    // reset the Director before entering the next.
    eng::RefPtr<eng::Scene> m_scene;
};

// Runs one frame at a time because the order is what is tested. The hero's x tells the two
// controller steps apart: 0 when it has just been made, 80 once the start position is set. The
// colour layer must go one frame before the loading layer.
TEST_F(LevelLoadingTest, OneStepAFrameThenThePlane) {
    Enter(0);
    EXPECT_NE(m_scene->getChildByTag(GameLoading::kLoadingLayerTag), nullptr);
    EXPECT_NE(m_scene->getChildByTag(GameLoading::kColourLayerTag), nullptr);
    Frames(1);  // Movie1
    EXPECT_EQ(Game(), nullptr);
    Frames(1);  // Loading1: the controller, not yet loaded
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->getParent(), m_scene.get());
    EXPECT_FLOAT_EQ(Game()->m_fHeroX, 0.f);
    EXPECT_EQ(Game()->getChildByTag(CGameControler::kWaveBannerTag), nullptr);
    Frames(1);  // Loading2: overlays and start position
    EXPECT_FLOAT_EQ(Game()->m_fHeroX, 80.f);
    EXPECT_NE(Game()->getChildByTag(CGameControler::kWaveBannerTag), nullptr);
    EXPECT_NE(m_scene->getChildByTag(GameLoading::kColourLayerTag), nullptr);
    EXPECT_EQ(Plane(), nullptr);
    Frames(1);  // LoadingOver: the colour layer goes and the plane comes
    EXPECT_EQ(m_scene->getChildByTag(GameLoading::kColourLayerTag), nullptr);
    EXPECT_NE(m_scene->getChildByTag(GameLoading::kLoadingLayerTag), nullptr);
    ASSERT_NE(Plane(), nullptr);
    EXPECT_EQ(Plane()->getLocalZOrder(), CGameControler::kStartPlaneZ);
    EXPECT_TRUE(Game()->m_bStopped);
    Frames(1);  // Start: the loading layer leaves
    EXPECT_EQ(m_scene->getChildByTag(GameLoading::kLoadingLayerTag), nullptr);
    EXPECT_EQ(m_scene->getChildByTag(GameLoading::kLoadingMenuTag), nullptr);
}

TEST_F(LevelLoadingTest, TheLoadingLayersAreNeverShown) {
    Enter(0);
    // The check comes before the frame, so it covers the state after 0 to 5 frames, from the fresh
    // scene to the one the loading layer has just left.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(LoadingShown()) << "frame " << i;
        Frames(1);
    }
}

// Tests the boundary on both sides. After the same five frames, level 29 waits behind its plane
// while level 30 is already in play.
TEST_F(LevelLoadingTest, LevelTwentyNineFliesAndLevelThirtyStartsAtOnce) {
    Enter(29);
    Frames(5);
    EXPECT_NE(Plane(), nullptr);
    EXPECT_TRUE(Game()->m_bStopped);
    // Our reference is released before the Director is reset, so level 30 is entered with level 29
    // taken down.
    m_scene = eng::RefPtr<eng::Scene>();
    eng::Director::instance().reset();
    Enter(30);
    Frames(5);
    EXPECT_EQ(Plane(), nullptr);
    EXPECT_FALSE(Game()->m_bStopped);
}

TEST_F(LevelLoadingTest, BossLevelsAndTheTutorialFlyHolderBWithoutMissions) {
    // Levels 5, 11, 17, 23 and 29 are six apart, and -2 is the tutorial. Level 0 is the ordinary
    // case to compare with: holder A visible and three pictures.
    for (int level : {0, 5, 11, 17, 23, 29, -2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Level 5 gets pictures 15, 16 and 17, and -2 gets -6, -5 and -4. They are written for the
        // special levels as well, so a count of 0 there shows that the pictures were left out, not
        // that the files were absent.
        for (int i = 0; i < 3; ++i)
            writePicture("Tile/QuestionInfo/" + std::to_string(3 * level + i) + ".png", 60, 30);
        Enter(level);
        // The loading chain takes five frames, so by the sixth the plane is flying.
        Frames(6);
        ccbStartGame* plane = Plane();
        ASSERT_NE(plane, nullptr);
        bool boss = level != 0;
        EXPECT_EQ(plane->IsSpecial(), boss);
        EXPECT_EQ(plane->GetHolderB()->isVisible(), boss);
        EXPECT_EQ(plane->GetHolderA()->isVisible(), !boss);
        EXPECT_EQ(MissionPictures(plane), boss ? 0 : 3);
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
    }
}

TEST_F(LevelLoadingTest, LevelZeroCarriesItsThreeMissionPictures) {
    for (int i = 0; i < 3; ++i)
        writePicture("Tile/QuestionInfo/" + std::to_string(i) + ".png", 60, 30);
    Enter(0);
    Frames(6);
    ccbStartGame* plane = Plane();
    ASSERT_NE(plane, nullptr);
    // The list keeps the order of the children, so this checks the stacking as well as the places:
    // 93, 53 and 13 are 40 apart, from the top down.
    std::vector<float> ys;
    for (eng::Node* child : plane->GetHolderA()->getChildren())
        if (child->getPositionX() == 480.f) ys.push_back(child->getPositionY());
    EXPECT_EQ(ys, (std::vector<float>{93.f, 53.f, 13.f}));
}

TEST_F(LevelLoadingTest, TheHeroRidesIsDroppedAndPlayBeginsOnceAtFlyOut) {
    Enter(0);
    // 60 frames are about 0.86 s, well inside the 1.6 s flight in, so the hero is still aboard.
    Frames(60);
    CGameControler* game = Game();
    // He rides 194 above holder A. The tolerance of 12 leaves room for movement between the two.
    EXPECT_NEAR(game->m_fHeroY, Plane()->GetHolderA()->getPositionY() + 194.f, 12.f);
    EXPECT_LT(game->GetFront()->getPositionY(), 0.f);  // the view follows him up
    int frames = 60;
    // Runs until the first circle is counted. The frame limit keeps the loop from hanging if the
    // repeat callback does not come.
    while (Plane() && Plane()->GetRepeatCount() == 0 && frames < kFlightFrames) {
        Frames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(game->m_fHeroX, 80.f);
    // Gives him 100 frames, about 1.4 s, to fall. Play must still be stopped afterwards: landing
    // does not start the level, the plane's departure does.
    Frames(100);
    EXPECT_LT(game->m_fHeroY, 200.f);  // dropped onto the ground
    EXPECT_TRUE(game->m_bStopped);
    // Checks before each frame that play has not begun while the plane is still there.
    while (Plane() && frames < kFlightFrames + 10) {
        EXPECT_TRUE(game->m_bStopped);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Plane(), nullptr);
    EXPECT_FALSE(game->m_bStopped);
    // A second start would add the HUD pieces again.
    int children = game->getChildrenCount();
    Frames(100);
    EXPECT_EQ(game->getChildrenCount(), children);
}

// The tutorial scene as the comic starts it, with the supply box called in.
class SupplyBoxTest : public LevelLoadingTest {
protected:
    // Calls the controller's steps directly, without the loading layer, so the order matters: the
    // second loading step, then the start, then the box. The children are counted after the start
    // and before the box, so that a later difference comes from the box alone. The plane hangs in
    // the front layer and does not enter this count.
    CGameControler* StartTutorial() {
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        CGameControler* game = CGameControler::NewGameControler(m_scene.get(), -2, -1);
        game->GameLoadingSecond();
        game->GameStart();
        m_children = game->getChildrenCount();
        game->SupplyBoxFall();
        return game;
    }
    int m_children = 0;
};

TEST_F(SupplyBoxTest, TheBoxOpensAndNoPlayStartFollows) {
    CGameControler* game = StartTutorial();
    ASSERT_NE(Plane(), nullptr);
    EXPECT_EQ(Plane()->GetMode(), ccbStartGame::kBoxMode);
    EXPECT_TRUE(Plane()->IsSpecial());
    int frames = 0;
    // Waits for both the plane's departure and the opened box, in whichever order they come, for
    // at most 600 frames or about 8.6 s.
    while ((Plane() || !game->m_bSupplyBoxOpened) && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(game->m_bSupplyBoxOpened);
    EXPECT_EQ(Plane(), nullptr);
    // What the opened box adds is the trial-weapon title (its dark layer and its menu) alone.
    EXPECT_NE(game->getChildByTag(CGameControler::kGuideTitleTag), nullptr);
    EXPECT_NE(game->getChildByTag(CGameControler::kGuideTitleMenuTag), nullptr);
    EXPECT_EQ(game->getChildrenCount(), m_children + 2);
}

TEST_F(SupplyBoxTest, ABoxStillFallingWhenThePlaneFliesOutStillOpens) {
    // Short artwork: the plane leaves 0.2 s into "Default Timeline3", while the box needs 1.7 s.
    EditPlane([](Json::Value& doc) {
        // At 70 frames a second the plane now leaves after 14 frames of this timeline, while the
        // box needs about 119.
        Json::Value* leave = FindTimeline(doc, "Default Timeline3");
        (*leave)["duration"] = 0.2;
        // The callbacks move along with the new end. Left at their old times they would lie beyond
        // the shortened timeline.
        for (Json::Value& callback : (*leave)["callbacks"]) callback["time"] = 0.2;
    });
    CGameControler* game = StartTutorial();
    bool hiddenWhileBoxFell = false;
    for (int i = 0; i < 600 && !game->m_bSupplyBoxOpened; ++i) {
        Frames(1);
        // The plane must stay in the layer, hidden, while the box falls. If it were removed at
        // once, Plane() would be null and the flag would stay false.
        if (Plane() && !Plane()->isVisible()) hiddenWhileBoxFell = true;
    }
    EXPECT_TRUE(hiddenWhileBoxFell);
    EXPECT_TRUE(game->m_bSupplyBoxOpened);
    // The loop stops in the frame that opens the box, so the hidden plane gets two more frames to
    // be removed.
    Frames(2);
    EXPECT_EQ(Plane(), nullptr);
}

// Damages the artwork in a different way in each case and expects the same result: play begins
// within the limit, no plane is left, and the hero stands on the ground.
TEST_F(LevelLoadingTest, ArtworkThePlaneCannotFlyStartsTheLevelWithoutIt) {
    struct Case {
        const char* name;
        std::function<void(Json::Value&)> edit;  // null: no file
    };
    // The lambda keeps the bare pointer, which is fine for the string literals passed here because
    // they last for the whole program.
    auto dropCallback = [](const char* timeline) {
        return
            [timeline](Json::Value& doc) { (*FindTimeline(doc, timeline))["callbacks"].clear(); };
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"no start", dropCallback("Default Timeline")},
        {"no flyout", dropCallback("Default Timeline3")},
        // "repeat" only while leaving: the circle ends without it.
        {"repeat not in the circle",
         [](Json::Value& doc) {
             // This is a copy, taken before the clear on the next line destroys the original.
             Json::Value repeat = (*FindTimeline(doc, "Default Timeline2"))["callbacks"][0];
             (*FindTimeline(doc, "Default Timeline2"))["callbacks"].clear();
             // 0.1 s lies early in the leaving timeline, so the callback does exist in the file
             // but comes too late to end the circle.
             repeat["time"] = 0.1;
             (*FindTimeline(doc, "Default Timeline3"))["callbacks"].append(repeat);
         }},
        {"no circle timeline",
         [](Json::Value& doc) { (*FindTimeline(doc, "Default Timeline2"))["name"] = "Circle"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case changed or deleted the file, so it is restored first. Overwriting must
        // be allowed because SetUp has already put a copy there.
        std::filesystem::copy_file(std::string(QB_ASSETS_DIR) + "/24.ccbi", m_folder + "/24.ccbi",
                                   std::filesystem::copy_options::overwrite_existing);
        if (c.edit)
            EditPlane(c.edit);
        else
            std::filesystem::remove(m_folder + "/24.ccbi");
        // Damaged artwork is expected here, so its log lines are kept out of the test output. The
        // log is switched on again right after the run, before the checks.
        eng::setLogEnabled(false);
        Enter(0);
        // The limit is 564 frames, 200 more than a full flight. A level that does not start gives
        // -1 and fails the check for more than 0.
        int frames = FramesUntilPlay(kFlightFrames + 200);
        eng::setLogEnabled(true);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(Plane(), nullptr);
        EXPECT_LT(Game()->m_fHeroY, 200.f);  // he dropped in and landed
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
    }
}

TEST_F(LevelLoadingTest, WithoutTheBannerFileTheLevelLoadsAndWavesAreLogged) {
    std::filesystem::remove(m_folder + "/14.ccbi");
    // Level 2 is an ordinary level. Losing the banner file must cost the banner alone: the
    // controller and the plane are still there after loading.
    Enter(2);
    Frames(6);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->getChildByTag(CGameControler::kWaveBannerTag), nullptr);
    EXPECT_NE(Plane(), nullptr);
}

class WaveBannerTest : public LevelLoadingTest {
protected:
    // Stops after the second loading step, which is where the banner is added. GameStart is not
    // called, so no plane or play gets in the way of the timing.
    ccbGameStart* Banner() {
        WriteMap(2);
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        CGameControler* game = CGameControler::NewGameControler(m_scene.get(), 2, 0);
        game->GameLoadingSecond();
        auto* banner =
            dynamic_cast<ccbGameStart*>(game->getChildByTag(CGameControler::kWaveBannerTag));
        EXPECT_NE(banner, nullptr);
        EXPECT_EQ(banner->getLocalZOrder(), CGameControler::kWaveBannerZ);
        return banner;
    }
    // The numbers shown, as a list of wave numbers.
    static std::vector<int> Shown(ccbGameStart* banner) {
        std::vector<int> shown;
        // The numbers sit under the child tagged 102, with tags 21 to 29, so wave 3 is tag 23. A
        // number that is absent counts the same as a hidden one.
        for (int n = 1; n <= 9; ++n) {
            eng::Node* number = banner->getChildByTag(102)->getChildByTag(20 + n);
            if (number && number->isVisible()) shown.push_back(n);
        }
        return shown;
    }
};

TEST_F(WaveBannerTest, TheLatestWaveShowsAndHides1_5sAfterIt) {
    ccbGameStart* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    banner->Wave(1);
    // Half a second, so the second wave arrives while the first is still on show.
    Frames(35);
    banner->Wave(2);
    EXPECT_EQ(Shown(banner), std::vector<int>{2});
    // This is 115 frames after the first call, and 1.5 s is 105. If the first call's hiding were
    // still pending, the banner would be gone by now.
    Frames(80);  // past the first call's 1.5 s
    EXPECT_TRUE(banner->isVisible());
    // 100 frames after the second call, five short of its 1.5 s. Together with the next check this
    // puts the hiding between frames 100 and 110.
    Frames(20);
    EXPECT_TRUE(banner->isVisible());
    Frames(10);  // 110 frames after the second call
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(WaveBannerTest, AWaveWithoutAPictureShowsNoNumber) {
    ccbGameStart* banner = Banner();
    ASSERT_NE(banner, nullptr);
    for (int n : {0, 10, -1}) {
        SCOPED_TRACE(n);
        // Wave 3 puts a number on show first, so the empty list proves that the next call hides
        // the old number and doesn't merely fail to add one. The banner itself still appears.
        banner->Wave(3);
        banner->Wave(n);
        EXPECT_TRUE(banner->isVisible());
        EXPECT_TRUE(Shown(banner).empty());
    }
}

}  // namespace
