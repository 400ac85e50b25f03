/*
 * Builds real controllers in a running scene and checks their state after level start, camera
 * moves, section switches, keys, touches, pausing and leaving. A typical test writes a generated
 * map into the asset folder, calls Start, then GameLoadingSecond and GameStart, and steps the
 * engine with Frames. The map has to be written before Start, which already reads its size. Input
 * enters through the key manager, through the view's touch calls, or by setting the controller's
 * fields directly. The hero type, the touch dispatcher and the key blockers are process-wide
 * state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "play/CGameControler.h"

namespace {

// The %d is the map width in tiles. Map y runs downward: 15 rows of 32 px make 480 px, so the
// object at y 440 with height 40 is ground whose top lies 40 px above the bottom edge. Its 6400 px
// cover maps of up to 200 tiles.
const char* const kFlatMap =
    "<map orientation=\"orthogonal\" width=\"%d\" height=\"15\" tilewidth=\"32\" "
    "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
    "width=\"6400\" height=\"40\"/></objectgroup></map>";

// The width decides the number of screens: 75 tiles * 32 px = 2400 px, which is three screens of
// 800 px. The filled-in text must stay under 512 characters, or snprintf cuts it off and the map
// is no longer complete XML.
std::string FlatMap(int tiles) {
    char text[512];
    std::snprintf(text, sizeof text, kFlatMap, tiles);
    return text;
}

class GameControlerTest : public leveltest::LevelAssetsTest {
protected:
    // The base fixture goes first. A hero type left by an earlier test is put back to 0, and the
    // frame gets the design size so that tests can give touches in design pixels.
    void SetUp() override {
        LevelAssetsTest::SetUp();
        GameApp::s_HeroType = 0;
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
    }
    // The test's own references go first, the controller before its scene; then the shared input
    // state is cleared, and the base fixture comes last.
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        LevelAssetsTest::TearDown();
    }
    // The returned pointer is borrowed from m_game, and a second call replaces that reference. The
    // scene is not emptied here, so a test that needs the earlier controller gone must also remove
    // the scene's children.
    CGameControler* Start(int level) {
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        return m_game.get();
    }
    // The pause menu's layout, without which nothing pauses.
    void UsePauseMenu() {
        // copy_file throws if the target already exists, so call this once per test.
        std::filesystem::copy_file(std::string(QB_ASSETS_DIR) + "/7.ccbi", m_folder + "/7.ccbi");
    }
    // Whole frames of the engine: timers, actions and the controller's frame loop.
    void Frames(int n) {
        // Every pass advances by the same fixed interval, so frame counts in the tests do not
        // depend on the speed of the machine.
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

    eng::RefPtr<eng::Scene> m_scene;
    // A reference besides the scene's own: the controller outlives removal from the scene until
    // this one is dropped too.
    eng::RefPtr<CGameControler> m_game;
};

// The map figures follow from 75 tiles: 2400 px, three screens, and a scroll limit equal to the
// full width. They are ready right after Start, while the hero's position is checked only after
// GameLoadingSecond.
TEST_F(GameControlerTest, BuildsTheLevelFromItsTables) {
    writeAsset("Tile/9_0.tmx", FlatMap(75));
    CGameControler* game = Start(9);
    EXPECT_EQ(CGameControler::GetGameControler(), game);
    EXPECT_EQ(game->m_iLevelKind, 3);
    EXPECT_EQ(game->m_iSectionCount, 1);
    EXPECT_EQ(game->m_iMapScreens, 3);
    EXPECT_EQ(game->m_iScrollLimitX, 2400);
    EXPECT_TRUE(game->m_bStopped);
    EXPECT_EQ(game->GetHero()->GetArmature()->getParent(), game->GetFront()->GetTileMap());
    game->GameLoadingSecond();
    EXPECT_FLOAT_EQ(game->m_fHeroX, 80.f);
    EXPECT_FLOAT_EQ(game->m_fHeroScreenX, 70.f);
}

TEST_F(GameControlerTest, DescentLevelsStartOnTheirHighLedge) {
    // Levels 49-54 view their map from a floor 1440 px up and start the hero 110 px above it;
    // the others view from the ground.
    for (int level : {49, 54, 55, 30}) {
        SCOPED_TRACE(level);
        writeAsset("Tile/" + std::to_string(level) + "_0.tmx", FlatMap(100));
        CGameControler* game = Start(level);
        game->GameLoadingSecond();
        game->GameStart();
        // Levels 49 and 54 are the two ends of the range and expect 1440, so the hero stands at
        // 1550. Level 55 is just past it and 30 far below, both with floor 0; the hero's height is
        // not checked for 55.
        int floor = level <= 54 && level >= 49 ? 1440 : 0;
        EXPECT_EQ(game->m_iFloorY, floor);
        if (level < 55) {
            EXPECT_FLOAT_EQ(game->m_fHeroY, float(floor) + 110.f);
        }
    }
}

// 100 tiles * 32 px = 3200 px, so x 1600 is the middle of the section, and 400 is the middle of an
// 800 px screen.
TEST_F(GameControlerTest, EscortLevelsStartMidSection) {
    writeAsset("Tile/2_0.tmx", FlatMap(100));
    CGameControler* game = Start(2);
    game->GameLoadingSecond();
    EXPECT_FLOAT_EQ(game->m_fHeroX, 1600.f);
    EXPECT_FLOAT_EQ(game->m_fHeroScreenX, 400.f);
}

TEST_F(GameControlerTest, TheBossIntroShowsTheArena) {
    struct Case {
        int level;
        float arenaY;
    };
    for (Case c : {Case{30, -3360.f}, Case{5, 0.f}}) {
        SCOPED_TRACE(c.level);
        writeAsset("Tile/" + std::to_string(c.level) + "_0.tmx", FlatMap(100));
        CGameControler* game = Start(c.level);
        // High above the floor, where the view would otherwise follow the hero up.
        game->m_fHeroY = 900.f;
        game->SetLocation();
        EXPECT_LT(game->GetFront()->getPositionY(), 0.f);
        EXPECT_LT(game->GetBack()->getPositionY(), 0.f);
        // Makes sure that following the hero does not already give the arena's position; otherwise
        // the checks after the flag is set would prove nothing.
        EXPECT_NE(game->GetFront()->getPositionY(), c.arenaY);
        game->m_bCameraToArena = true;
        game->SetLocation();
        EXPECT_FLOAT_EQ(game->GetFront()->getPositionY(), c.arenaY);
        EXPECT_FLOAT_EQ(game->GetBack()->getPositionY(), c.arenaY);
        // Both the test's reference and the scene's are dropped, so the next level starts in an
        // empty scene.
        m_game = eng::RefPtr<CGameControler>();
        m_scene->removeAllChildren(true);
    }
}

TEST_F(GameControlerTest, TheFlashFollowsTheGunInHandAndTheJump) {
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    GameApp::s_HeroType = 1;
    GameApp::s_WeaponUse[1] = 3;  // hero type 1 holds this gun higher in the air
    CGameControler* game = Start(24);
    game->m_iWeaponSlot = 1;
    // The aim is level with the hero and to its right in both calls, so the difference between the
    // two flash positions comes from the jump count alone.
    game->m_fAimX = game->m_fHeroX + 100.f;
    game->m_fAimY = game->m_fHeroY;
    auto flashAt = [game](int jumps) {
        game->m_iJumpCount = jumps;
        game->HeroAim();
        return game->GetHero()->GetFire()->getPosition();
    };
    eng::Vec2 ground = flashAt(0), air = flashAt(1);
    EXPECT_FLOAT_EQ(air.x - ground.x, 2.f);
    EXPECT_FLOAT_EQ(air.y - ground.y, 6.f);
    EXPECT_GT(ground.x, game->GetHero()->GetArmature()->getPositionX());
}

// Three things keep the controller alive: the test's reference, the scene and a pending
// autorelease. Only after all three are gone is the global accessor expected to return null.
TEST_F(GameControlerTest, ControllerGoesWithItsScene) {
    Start(24);
    m_game = eng::RefPtr<CGameControler>();
    m_scene->removeAllChildren(true);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(CGameControler::GetGameControler(), nullptr);
}

// removeUnusedTextures drops textures that nothing but the cache holds. Surviving the first call
// therefore shows that the controller holds them, and going in the second shows that it let go.
// The pictures must exist before Start, which loads them.
TEST_F(GameControlerTest, KeepsThePlayPicturesLoadedWhileItLives) {
    writePicture("Animation/drops/a1.png", 4, 4);
    writePicture("Animation/head/lan7.png", 4, 4);
    Start(24);
    eng::TextureCache& cache = eng::TextureCache::instance();
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForKey("Animation/drops/a1.png"), nullptr);
    EXPECT_NE(cache.textureForKey("Animation/head/lan7.png"), nullptr);
    m_game = eng::RefPtr<CGameControler>();
    m_scene->removeAllChildren(true);
    eng::AutoreleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("Animation/drops/a1.png"), nullptr);
}

TEST_F(GameControlerTest, NothingRunsWhileStopped) {
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->GameStart();
    Frames(5);
    EXPECT_EQ(game->m_iTimeFrames, 5);
    game->m_bStopped = true;
    float y = game->m_fHeroY;
    // A held walk key would move the hero if the frame loop still ran; x stays at the start value
    // of 80.
    game->m_iKeyState[CGameControler::kKeyRight] = 1;
    Frames(5);
    EXPECT_EQ(game->m_iTimeFrames, 5);
    EXPECT_FLOAT_EQ(game->m_fHeroY, y);
    EXPECT_FLOAT_EQ(game->m_fHeroX, 80.f);
}

TEST_F(GameControlerTest, SwitchOnTheLastSectionOnlyAdvancesTheIndex) {
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);  // one section
    game->GameLoadingSecond();
    game->GameStart();
    EXPECT_FALSE(game->SwitchMapStart());
    EXPECT_EQ(game->m_iSectionIndex, 1);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_FALSE(game->SwitchMapStart());  // still marked running: nothing more happens
    EXPECT_EQ(game->m_iSectionIndex, 1);
}

// The second map has 50 tiles, 1600 px, so the screens drop from four to two, which tells the new
// section from the old one. The level stays stopped from the start of the switch until the picture
// has left again, and calls in between change nothing.
TEST_F(GameControlerTest, SwitchReplacesTheSectionAndEnds) {
    writeAsset("Tile/0_0.tmx", FlatMap(100));
    writeAsset("Tile/0_1.tmx", FlatMap(50));
    CGameControler* game = Start(0);
    game->GameLoadingSecond();
    game->GameStart();
    Frames(3);
    EXPECT_TRUE(game->SwitchMapStart());
    EXPECT_TRUE(game->m_bStopped);
    EXPECT_FALSE(game->SwitchMapStart());  // during the transition: nothing
    EXPECT_EQ(game->m_iSectionIndex, 1);
    Frames(85);  // the shade and picture slide in for 1 s, then 0.1 s
    EXPECT_EQ(game->m_iMapScreens, 2);
    EXPECT_EQ(game->m_iScrollLimitX, 1600);
    EXPECT_FLOAT_EQ(game->m_fHeroX, 50.f);
    EXPECT_FLOAT_EQ(game->m_fHeroScreenX, 50.f);
    EXPECT_EQ(game->GetHero()->GetArmature()->getParent(), game->GetFront()->GetTileMap());
    EXPECT_TRUE(game->m_bStopped);
    Frames(80);  // and out again
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_TRUE(game->SwitchMapStart());  // the next switch can start
    EXPECT_EQ(game->m_iSectionIndex, 2);
}

TEST_F(GameControlerTest, SpecialLevelsDrawThreeDifferentMonsterSets) {
    // Levels 52-60 have no table entry; each must still finish its draw.
    for (int level : {49, 50, 51, 54, 59, 60}) {
        SCOPED_TRACE(level);
        // A fixed seed per level makes the draw the same on every run.
        srand48(level);
        CGameControler* game = Start(level);
        game->GameLoadingSecond();
        int n = level == 49 ? 5 : 7;
        // A set keeps one copy of each number, so a repeat such as 2, 2, 5 would leave a size of 2
        // and fail.
        std::set<int> drawn(std::begin(game->m_iMonsterSet), std::end(game->m_iMonsterSet));
        EXPECT_EQ(drawn.size(), 3u);
        for (int v : drawn) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, n);
        }
    }
}

TEST_F(GameControlerTest, PlayKeysBecomeTouchesOnTheButtons) {
    BKeyManage manager;
    manager.init(nullptr);
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    UsePauseMenu();
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->HeroStart();  // dropped in, as under the start banner
    Frames(60);
    // Down on the ground, feet perhaps sunk in by the last step of the fall...
    EXPECT_EQ(game->m_fFallSpeed, 0.f);
    EXPECT_NEAR(game->m_fHeroY, 30.f, 15.f);
    game->GameStart();
    Frames(3);
    EXPECT_NEAR(game->m_fHeroY, 40.7f, 0.01f);  // ...which the first walk step lifts out

    manager.KeyToTouth(BKEY_RIGHT, true);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 1);
    Frames(5);
    // Four full steps of 6 px would bring the hero from 80 to 104; after five frames it must be
    // beyond that.
    EXPECT_GT(game->m_fHeroX, 80.f + 6.f * 4);
    manager.KeyToTouth(BKEY_RIGHT, false);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 0);

    manager.KeyToTouth(BKEY_LEFT, true);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyLeft], 1);
    manager.KeyToTouth(BKEY_LEFT, false);

    manager.KeyToTouth(BKEY_UP, true);
    EXPECT_EQ(game->m_iJumpCount, 1);
    EXPECT_FLOAT_EQ(game->m_fFallSpeed, 32.f);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyJump], 20);
    manager.KeyToTouth(BKEY_UP, false);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyJump], 0);
    // The hero has to land first, because the 35-frame throw below belongs to a standing hero.
    Frames(60);
    EXPECT_EQ(game->m_iJumpCount, 0);

    // OK throws a grenade while standing: the throw counts down from 35.
    GameApp::s_GrenadeNum = 2;
    // The record and the level each keep a count, and a throw takes one from both, so both are
    // set.
    game->m_iGrenadeNum = 2;
    manager.KeyToTouth(BKEY_OK, true);
    manager.KeyToTouth(BKEY_OK, false);
    EXPECT_EQ(GameApp::s_GrenadeNum, 1);
    EXPECT_EQ(game->m_iGrenadeNum, 1);
    EXPECT_EQ(game->m_iGrenadeThrow, 35);
    // While it counts down the walk keys are not read.
    float x = game->m_fHeroX;
    manager.KeyToTouth(BKEY_RIGHT, true);
    Frames(5);
    EXPECT_FLOAT_EQ(game->m_fHeroX, x);
    EXPECT_EQ(game->m_iGrenadeThrow, 30);
    manager.KeyToTouth(BKEY_RIGHT, false);

    // Back reaches the pause button.
    manager.KeyToTouth(BKEY_BACK, true);
    manager.KeyToTouth(BKEY_BACK, false);
    EXPECT_TRUE(game->m_bStopped);
}

TEST_F(GameControlerTest, TheLastTouchEndingReleasesEveryButtonAGrenadeThrowPressed) {
    BKeyManage manager;
    manager.init(nullptr);
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->GameStart();
    game->m_fHeroY = 60.f;  // lands on the ground, standing
    Frames(20);
    GameApp::s_GrenadeNum = 2;
    game->m_iGrenadeNum = 2;
    manager.KeyToTouth(BKEY_OK, true);
    EXPECT_EQ(game->m_iGrenadeNum, 1);
    manager.KeyToTouth(BKEY_OK, false);
    // Long enough for the 35-frame throw to run out, so what is checked next is the state at rest.
    Frames(60);
    for (int key : game->m_iKeyState) EXPECT_EQ(key, 0);
    // The skill button, whose entry the throw sets, shows its normal picture again.
    ASSERT_NE(game->getChildByTag(46), nullptr);
    EXPECT_FALSE(game->getChildByTag(46)->isVisible());
    EXPECT_TRUE(game->getChildByTag(26)->isVisible());
}

TEST_F(GameControlerTest, TouchesOnTheButtons) {
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->GameStart();
    game->m_fHeroY = 60.f;  // lands on the ground, standing
    Frames(20);
    eng::View& view = eng::Director::instance().getOpenGLView();
    auto touch = [&view](int id, float x, float y, bool began) {
        const int ids[] = {id};
        // The view counts y from the top and the button positions count from the bottom, hence the
        // flip. The id tells one finger from another.
        float xs[] = {x}, ys[] = {eng::kDesignHeight - y};
        if (began)
            view.handleTouchesBegin(1, ids, xs, ys);
        else
            view.handleTouchesEnd(1, ids, xs, ys);
    };
    touch(1, 190.f, 55.f, true);  // walk right
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 1);
    Frames(1);  // the held button shows its pressed picture (tags 20 + index, 40 + index)
    ASSERT_NE(game->getChildByTag(41), nullptr);
    EXPECT_TRUE(game->getChildByTag(41)->isVisible());
    EXPECT_FALSE(game->getChildByTag(21)->isVisible());
    EXPECT_EQ(game->getChildByTag(21)->getOpacity(), 0);  // drawn by the HUD layout instead
    EXPECT_EQ(game->getChildByTag(24), nullptr);          // the weapon-change button has none
    EXPECT_NE(game->getChildByTag(28)->getChildByTag(888), nullptr);  // the skill gauge
    touch(2, 270.f, 55.f, true);  // and jump with another finger
    EXPECT_EQ(game->m_iJumpCount, 1);
    // Lifting the jump finger must not release the walk button, which finger 1 still holds.
    touch(2, 270.f, 55.f, false);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 1);
    touch(1, 190.f, 55.f, false);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 0);
    // The grenade button takes only its circle: its box corner is outside.
    GameApp::s_GrenadeNum = 1;
    // The point is 45 px from the centre on both axes, which is about 64 px away in a straight
    // line.
    touch(3, 710.f + 45.f, 50.f + 45.f, true);
    touch(3, 710.f + 45.f, 50.f + 45.f, false);
    EXPECT_EQ(GameApp::s_GrenadeNum, 1);
    // The skill gauge and the off-screen skill button do nothing.
    touch(4, 404.f, 446.f, true);
    touch(4, 404.f, 446.f, false);
    EXPECT_FALSE(game->m_bStopped);
}

// The icon turns half a degree per pixel: 30 px down gives -15 and changes the weapon, 20 px up
// gives +10 and does not, 40 px up gives +20 and does.
TEST_F(GameControlerTest, WeaponChangeDrag) {
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->GameStart();
    eng::View& view = eng::Director::instance().getOpenGLView();
    auto drag = [&view](float x, float fromY, float toY) {
        const int ids[] = {7};
        float xs[] = {x}, from[] = {eng::kDesignHeight - fromY}, to[] = {eng::kDesignHeight - toY};
        view.handleTouchesBegin(1, ids, xs, from);
        view.handleTouchesMove(1, ids, xs, to);
        view.handleTouchesEnd(1, ids, xs, to);
    };
    game->m_iWeaponSlot = 0;   // the knife in hand
    drag(650.f, 100.f, 70.f);  // the knife icon turns by -15 degrees: the gun comes to hand
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    drag(650.f, 20.f, 40.f);  // +10 degrees is not enough
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    drag(650.f, 100.f, 40.f);  // outside the gun's start band: no drag at all
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    game->m_iStunFrames = 5;
    drag(650.f, 20.f, 60.f);  // a stunned hero keeps its weapon
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    game->m_iStunFrames = 0;
    // The same drag that was refused during the stun now works, so the stun alone was the cause.
    drag(650.f, 20.f, 60.f);
    EXPECT_EQ(game->m_iWeaponSlot, 0);
}

TEST_F(GameControlerTest, BackAsksToLeaveOnlyInTheTutorial) {
    writeAsset("Tile/yindao.tmx", FlatMap(100));
    writeAsset("Tile/24_0.tmx", FlatMap(100));
    CGameControler* game = Start(24);
    game->GameLoadingSecond();
    game->GameStart();
    game->keyBackClicked();
    EXPECT_FALSE(game->m_bExitAsked);

    game = Start(-2);
    game->GameLoadingSecond();
    game->GameStart();
    game->keyBackClicked();
    EXPECT_TRUE(game->m_bExitAsked);
    // The count is compared with itself, so the test does not rely on how many frames ran before
    // the question.
    int frames = game->m_iTimeFrames;
    Frames(3);
    EXPECT_EQ(game->m_iTimeFrames, frames);  // the level waits for the answer
    game->ExitNo(nullptr);
    EXPECT_FALSE(game->m_bExitAsked);
    Frames(3);
    EXPECT_EQ(game->m_iTimeFrames, frames + 3);
}

TEST_F(GameControlerTest, TheTutorialPausesOnlyOnceTheGuideComesToItsPauseStep) {
    writeAsset("Tile/yindao.tmx", FlatMap(100));
    UsePauseMenu();
    CGameControler* game = Start(-2);
    game->GameLoadingSecond();
    game->GameStart();
    game->PauseGame(0);  // so that Back, which presses the pause button, can ask to leave
    EXPECT_FALSE(game->m_bStopped);
    game->keyBackClicked();
    EXPECT_TRUE(game->m_bExitAsked);
    game->ExitNo(nullptr);
    // One past the pause step is enough for the same PauseGame call that did nothing above to stop
    // the level.
    game->m_iGuideNext = CGameControler::kGuidePauseStep + 1;
    game->PauseGame(0);
    EXPECT_TRUE(game->m_bStopped);
}

TEST_F(GameControlerTest, BackAnswersNoToTheExitQuestion) {
    writePicture("tu7/exit/tuichu.png", 430, 276);
    for (const char* button : {"shi", "shi2", "fou", "fou2"})
        writePicture(std::string("tu7/exit/") + button + ".png", 120, 54);
    writeAsset("Tile/yindao.tmx", FlatMap(100));
    BKeyManage manager;
    manager.init(nullptr);
    CGameControler* game = Start(-2);
    game->GameLoadingSecond();
    game->GameStart();
    Frames(1);
    game->keyBackClicked();
    ASSERT_TRUE(game->m_bExitAsked);
    manager.KeyToTouth(BKEY_LEFT, true);  // a direction key does not answer
    manager.KeyToTouth(BKEY_LEFT, false);
    EXPECT_TRUE(game->m_bExitAsked);
    manager.KeyToTouth(BKEY_BACK, true);
    manager.KeyToTouth(BKEY_BACK, false);
    EXPECT_FALSE(game->m_bExitAsked);
    // The question also closes if the answer is yes, so this check shows that Back did not choose
    // to leave.
    EXPECT_FALSE(eng::Director::instance().isEnding());
}

}  // namespace
