#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"

namespace {

// Boxes in map pixels with y up, as the game reads them.
struct Box {
    float x, y, width, height;
};
struct Slope {
    Box box;
    int poid;
};
struct Object {
    int id;
    float x, y;
};

constexpr float kMapHeight = 480.f;
constexpr int kLevel = 24;  // a plain level with one section and no drop-in

// A map of `screens` screens with the given crash rectangles, slopes and map objects.
std::string MapText(int screens, const std::vector<Box>& rects, const std::vector<Slope>& slopes,
                    const std::vector<Object>& objects = {}) {
    std::ostringstream out;
    out << "<map orientation=\"orthogonal\" width=\"" << screens * 25
        << "\" height=\"15\" tilewidth=\"32\" tileheight=\"32\">\n";
    auto box = [&out](const Box& b) {
        // The editor's y runs down from the top and names the top edge.
        out << " x=\"" << b.x << "\" y=\"" << kMapHeight - b.y - b.height << "\" width=\""
            << b.width << "\" height=\"" << b.height << "\"";
    };
    out << "<objectgroup name=\"pengzhuang\">\n";
    for (const Box& r : rects) {
        out << "<object";
        box(r);
        out << "/>\n";
    }
    out << "</objectgroup>\n<objectgroup name=\"zuobiao3\">\n";
    for (const Slope& s : slopes) {
        out << "<object";
        box(s.box);
        out << "><properties><property name=\"poid\" value=\"" << s.poid
            << "\"/></properties></object>\n";
    }
    out << "</objectgroup>\n<objectgroup name=\"zuobiao1\">\n";
    for (const Object& o : objects) {
        out << "<object x=\"" << o.x << "\" y=\"" << kMapHeight - o.y
            << "\"><properties><property name=\"id\" value=\"" << o.id
            << "\"/></properties></object>\n";
    }
    out << "</objectgroup>\n</map>\n";
    return out.str();
}

const Box kGround{0.f, 0.f, 3200.f, 40.f};
constexpr float kGroundY = 40.7f;  // feet stand 0.7 above what they stand on

class HeroMotionTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        GameApp::s_HeroType = 0;
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        LevelAssetsTest::TearDown();
    }
    CGameControler* Start(const std::string& map, float x, float y, float screenX) {
        writeAsset("Tile/24_0.tmx", map);
        // The sinking trap the maps stand as a solid object: an object without its picture
        // would be skipped, no longer solid.
        writePicture("Tile/c1.png", 117, 63);
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), kLevel, 0));
        CGameControler* game = m_game.get();
        game->m_fHeroX = x;
        game->m_fHeroY = y;
        game->m_fHeroScreenX = screenX;
        game->m_bStopped = false;
        return game;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_game->Timer(eng::kFrameInterval);
    }
    // Steps until the hero stands on something again (at most `frames`).
    void StepUntilLanded(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1);
            if (m_game->m_iJumpCount == 0 && m_game->m_fFallSpeed == 0.f && i > 0 &&
                !m_game->m_bFalling)
                return;
        }
    }
    void Hold(int key) { m_game->m_iKeyState[key] = 1; }

    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;
};

TEST_F(HeroMotionTest, StandsOnFlatGround) {
    CGameControler* game = Start(MapText(4, {kGround}, {}), 200.f, 60.f, 200.f);
    Step(30);
    EXPECT_NEAR(game->m_fHeroY, kGroundY, 0.01f);
    EXPECT_EQ(game->m_fFallSpeed, 0.f);
    EXPECT_TRUE(game->m_bStanding);
}

TEST_F(HeroMotionTest, LandsOnSlopesRisingEitherWay) {
    // A slope 200 wide and 100 high on the ground at x 400-600. A falling hero keeps moving in
    // its last direction, so it lands where the surface is at its x then.
    for (int poid : {0, 1}) {
        SCOPED_TRACE(poid);
        CGameControler* game = Start(MapText(4, {kGround}, {{{400.f, 40.f, 200.f, 100.f}, poid}}),
                                     440.f, 300.f, 400.f);
        bool fell = false;
        for (int i = 0; i < 60 && !(fell && game->m_fFallSpeed == 0.f); ++i) {
            Step(1);
            fell = fell || game->m_fFallSpeed < 0.f;
        }
        ASSERT_EQ(game->m_fFallSpeed, 0.f);
        float x = game->m_fHeroX;
        ASSERT_GT(x, 400.f);
        ASSERT_LT(x, 600.f);
        float surface = 40.f + (poid == 0 ? x - 400.f : 600.f - x) / 2.f;
        // The feet were set at the x before this frame's step of 6.3 px (3.15 px of height).
        EXPECT_NEAR(game->m_fHeroY, surface, 3.5f);
        EXPECT_EQ(game->m_iJumpCount, 0);
    }
}

TEST_F(HeroMotionTest, WalksUpASlopeFromEitherSide) {
    // Up from the left foot of a slope rising to the right, and from the right foot of one
    // rising to the left: the feet follow the surface.
    CGameControler* game =
        Start(MapText(4, {kGround}, {{{400.f, 40.f, 200.f, 100.f}, 0}}), 380.f, kGroundY, 380.f);
    Hold(CGameControler::kKeyRight);
    Step(12);  // to x 455.6
    ASSERT_GT(game->m_fHeroX, 450.f);
    float surface = 40.f + (game->m_fHeroX - 400.f) / 2.f;
    EXPECT_NEAR(game->m_fHeroY, surface, 3.f);

    game = Start(MapText(4, {kGround}, {{{400.f, 40.f, 200.f, 100.f}, 1}}), 620.f, kGroundY, 400.f);
    game->m_bLastDirRight = false;
    Hold(CGameControler::kKeyLeft);
    Step(12);
    ASSERT_LT(game->m_fHeroX, 550.f);
    surface = 40.f + (600.f - game->m_fHeroX) / 2.f;
    EXPECT_NEAR(game->m_fHeroY, surface, 3.f);
}

TEST_F(HeroMotionTest, HeadBumpStopsTheRise) {
    // A ceiling 200-240 above the ground: the jump turns back before the head reaches it.
    CGameControler* game =
        Start(MapText(4, {kGround, {100.f, 200.f, 300.f, 40.f}}, {}), 200.f, kGroundY, 200.f);
    Step(2);
    game->onTouchJump();
    float highest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        highest = std::max(highest, game->m_fHeroY);
    }
    EXPECT_LT(highest + CGameControler::kHeroHeight, 200.f + 0.01f);
    EXPECT_GT(highest, 60.f);
    EXPECT_NEAR(game->m_fHeroY, kGroundY, 0.01f);  // and it lands again

    // Without the ceiling the same jump rises much higher.
    game = Start(MapText(4, {kGround}, {}), 200.f, kGroundY, 200.f);
    Step(2);
    game->onTouchJump();
    highest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        highest = std::max(highest, game->m_fHeroY);
    }
    EXPECT_GT(highest, 250.f);
}

TEST_F(HeroMotionTest, WallsAndSolidObjectsStopTheWalk) {
    struct Case {
        const char* what;
        std::string map;
    };
    const Case cases[] = {
        {"wall", MapText(4, {kGround, {300.f, 40.f, 40.f, 200.f}}, {})},
        // a type-13 object is solid, 117 x 63
        {"solid object", MapText(4, {kGround}, {}, {{13, 300.f, 40.f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Start(c.map, 200.f, kGroundY, 200.f);
        Hold(CGameControler::kKeyRight);
        Step(60);
        EXPECT_LE(game->m_fHeroX, 300.f);
        EXPECT_GT(game->m_fHeroX, 300.f - 6.3f);
        EXPECT_NEAR(game->m_fHeroY, kGroundY, 0.01f);
    }
}

TEST_F(HeroMotionTest, StepsBelow25PxAreClimbed) {
    struct Case {
        float step;
        bool climbed;
    };
    for (Case c : {Case{24.9f, true}, Case{25.1f, false}, Case{40.f, false}}) {
        SCOPED_TRACE(c.step);
        CGameControler* game =
            Start(MapText(4, {kGround, {300.f, 40.f, 400.f, c.step}}, {}), 200.f, kGroundY, 200.f);
        Hold(CGameControler::kKeyRight);
        Step(40);
        EXPECT_EQ(game->m_fHeroX > 300.f, c.climbed);
        if (c.climbed) {
            EXPECT_NEAR(game->m_fHeroY, 40.f + c.step + 0.7f, 0.01f);
        }
    }
}

TEST_F(HeroMotionTest, WalksOffAPlatformEdgeAndFalls) {
    // A ledge up to x 400 with its top at 200, the ground at 40 beyond it.
    CGameControler* game =
        Start(MapText(4, {kGround, {0.f, 160.f, 400.f, 40.f}}, {}), 350.f, 200.7f, 350.f);
    Hold(CGameControler::kKeyRight);
    bool fell = false;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        fell = fell || game->m_bFalling;
    }
    EXPECT_TRUE(fell);
    EXPECT_GT(game->m_fHeroX, 400.f);
    EXPECT_NEAR(game->m_fHeroY, kGroundY, 0.01f);
    EXPECT_FALSE(game->m_bFalling);
    EXPECT_EQ(game->m_iJumpCount, 0);
}

TEST_F(HeroMotionTest, SafePositionIsTheLastGroundStood) {
    // Ground up to x 600, a pit after it.
    CGameControler* game = Start(MapText(4, {{0.f, 0.f, 600.f, 40.f}}, {}), 200.f, kGroundY, 200.f);
    Step(2);
    EXPECT_FLOAT_EQ(game->m_fSafeX, 200.f);
    EXPECT_NEAR(game->m_fSafeY, kGroundY, 0.01f);
    Hold(CGameControler::kKeyRight);
    Step(120);
    EXPECT_LT(game->m_fHeroY, 0.f);  // down the pit
    EXPECT_GT(game->m_fSafeX, 590.f);
    EXPECT_LE(game->m_fSafeX, 600.f);
    EXPECT_NEAR(game->m_fSafeY, kGroundY, 0.01f);
}

TEST_F(HeroMotionTest, StandingOnAnObjectIsNotSafe) {
    // On a solid breakable wall (type 9, 100 x 40) the safe position stays where the hero last
    // stood on the map.
    writePicture("Tile/a8.png", 100, 40);
    CGameControler* game =
        Start(MapText(4, {kGround}, {}, {{9, 300.f, 40.f}}), 200.f, kGroundY, 200.f);
    Step(2);
    game->m_fHeroX = 350.f;
    game->m_fHeroY = 80.7f;
    Step(10);
    EXPECT_NEAR(game->m_fHeroY, 80.7f, 0.01f);
    EXPECT_FLOAT_EQ(game->m_fSafeX, 200.f);
}

TEST_F(HeroMotionTest, SafePositionIsNeverInsideTheGround) {
    // A jump rises through the side of a block, so the hero can come to stand inside one. Only
    // spots stood on top of a shape are remembered; the revival would else put him back in the
    // ground.
    struct Case {
        const char* name;
        float x, y;
        bool remembered;
    };
    const Case cases[] = {
        {"on the block's top", 300.f, 200.7f, true},
        {"on a slope", 500.f, 89.7f, true},
        {"sunk deep into the block", 300.f, 20.f, false},
        {"sunk a little into the block", 300.f, 150.f, false},
    };
    // A block 400 wide reaching from the ground to 200, a slope beside it on the ground.
    const std::string map =
        MapText(4, {kGround, {0.f, 40.f, 400.f, 160.f}}, {{{450.f, 40.f, 100.f, 100.f}, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(map, 700.f, kGroundY, 400.f);
        Step(2);
        ASSERT_FLOAT_EQ(game->m_fSafeX, 700.f);
        game->m_fHeroX = c.x;
        game->m_fHeroY = c.y;
        Step(3);
        EXPECT_EQ(game->m_fSafeX == c.x, c.remembered) << "safe x " << game->m_fSafeX;
        if (!c.remembered) {
            EXPECT_NEAR(game->m_fSafeY, kGroundY, 0.01f);
        }
    }
}

TEST_F(HeroMotionTest, CameraStopsAtBothMapEnds) {
    // Four screens of flat ground; the hero starts at x 80, 70 on the screen.
    CGameControler* game = Start(MapText(4, {kGround}, {}), 80.f, kGroundY, 70.f);
    game->m_iSectionQuota = 1;  // monsters still to kill: the hero does not walk out at the end
    game->m_bLastDirRight = false;
    Hold(CGameControler::kKeyLeft);
    Step(30);
    EXPECT_LE(game->m_fHeroScreenX, 20.f);
    EXPECT_GT(game->m_fHeroScreenX, 20.f - 6.3f);
    EXPECT_NEAR(game->GetFront()->getPositionX(), -10.f, 0.01f);  // the map did not scroll
    float stoppedX = game->m_fHeroX;
    Step(10);
    EXPECT_FLOAT_EQ(game->m_fHeroX, stoppedX);

    game->ReleaseDirections();
    game->m_bLastDirRight = true;
    Hold(CGameControler::kKeyRight);
    Step(100);  // the hero walks to the screen's middle, then the map scrolls
    EXPECT_NEAR(game->m_fHeroScreenX, 400.f, 6.3f);
    EXPECT_FLOAT_EQ(game->GetFront()->getPositionX(), game->m_fHeroScreenX - game->m_fHeroX);
    // Half-speed background, repeating every 1600 px.
    int parallax = int((game->m_fHeroScreenX - game->m_fHeroX) * 0.5f) % 1600;
    EXPECT_FLOAT_EQ(game->GetBack()->getPositionX(), float(parallax));

    Step(600);  // to the far end
    EXPECT_GE(game->m_fHeroScreenX, 780.f);
    EXPECT_LT(game->m_fHeroScreenX, 780.f + 6.3f);
    float leftEdge = game->m_fHeroX - game->m_fHeroScreenX;
    EXPECT_GE(leftEdge, 2400.f - 6.3f);
    EXPECT_LE(leftEdge, 2400.f + 6.3f);
    stoppedX = game->m_fHeroX;
    Step(10);
    EXPECT_FLOAT_EQ(game->m_fHeroX, stoppedX);
}

TEST_F(HeroMotionTest, DoubleJumpAndNoThird) {
    CGameControler* game = Start(MapText(4, {kGround}, {}), 200.f, kGroundY, 200.f);
    Step(2);
    game->onTouchJump();
    Step(3);
    game->onTouchJump();
    EXPECT_EQ(game->m_iJumpCount, 2);
    EXPECT_FLOAT_EQ(game->m_fFallSpeed, 32.f);
    Step(1);
    game->onTouchJump();  // a third press does nothing for hero types 0 and 1
    EXPECT_EQ(game->m_iJumpCount, 2);
    EXPECT_LT(game->m_fFallSpeed, 32.f);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyJump], 20);
    StepUntilLanded(200);
    EXPECT_NEAR(game->m_fHeroY, kGroundY, 0.01f);
}

TEST_F(HeroMotionTest, BotJumpsThreeTimes) {
    GameApp::s_HeroType = 2;
    CGameControler* game = Start(MapText(4, {kGround}, {}), 200.f, kGroundY, 200.f);
    Step(2);
    game->onTouchJump();
    game->onTouchJump();
    game->onTouchJump();
    EXPECT_EQ(game->m_iJumpCount, 3);
    EXPECT_FLOAT_EQ(game->m_fFallSpeed, 11.8f);
    game->onTouchJump();
    EXPECT_EQ(game->m_iJumpCount, 3);
}

}  // namespace
