// The thrown grenade: its flight by hero type, when it leaves the hand, one at a time, its
// explosion on walls, solid objects and monsters with the blast, its end below the map, and its
// box test leaving the hero's fall and jumps alone.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "WeaponFixture.h"

namespace {

using weapontest::kGroundY;
using weapontest::kHeroX;
using weapontest::WeaponTest;

constexpr int kKnife = 2;
constexpr int kGun = 3;
constexpr float kAirY = 200.f;
constexpr int kExplosionFrames = 50;  // six pictures of 0.1 s, with some frames to spare
const char* const kSound = "MS/Weapon/grenade.mp3";
constexpr float kMapHeight = 480.f;

// Flat ground, and the given map objects (id, bottom-left x and y, and for a platform its size).
struct Piece {
    int id;
    float x, y, width, height;
};
std::string MapWith(const std::vector<Piece>& pieces) {
    std::ostringstream out;
    out << "<map orientation=\"orthogonal\" width=\"100\" height=\"15\" tilewidth=\"32\" "
           "tileheight=\"32\"><objectgroup name=\"pengzhuang\">"
        << "<object x=\"0\" y=\"440\" width=\"3200\" height=\"40\"/>"
        << "</objectgroup><objectgroup name=\"zuobiao1\">";
    for (const Piece& p : pieces) {
        out << "<object x=\"" << p.x << "\" y=\"" << kMapHeight - p.y - p.height << "\"";
        if (p.width > 0.f) out << " width=\"" << p.width << "\" height=\"" << p.height << "\"";
        out << "><properties><property name=\"id\" value=\"" << p.id << "\"/>";
        if (p.width > 0.f)
            out << "<property name=\"width\" value=\"" << p.width
                << "\"/><property name=\"height\" value=\"" << p.height << "\"/>";
        out << "</properties></object>";
    }
    out << "</objectgroup></map>";
    return out.str();
}

class GrenadeTest : public WeaponTest {
protected:
    CGameControler* Begin(int heroType = 0, const std::string& map = weapontest::FlatMap()) {
        writePicture("Tile/men1.png", 100, 200);  // the locked door's, so that it stands
        CGameControler* game = Start(kKnife, kGun, heroType, map);
        GameApp::s_GrenadeNum = 5;
        game->m_iGrenadeNum = 5;  // the level's count, which a throw spends with the record's
        return game;
    }
    // The hero in the air (first jump, rising by `rise`) at `y`.
    void InAir(float y = kAirY, float rise = 5.f) {
        m_game->m_fHeroY = y;
        m_game->m_fFallSpeed = rise;
        m_game->m_iJumpCount = 1;
    }
    // A throw was taken: one grenade spent.
    bool Thrown(int before) const { return GameApp::s_GrenadeNum == before - 1; }
};

struct Flight {
    int hero;
    float startX;  // from the hero, facing right
    float startY;
    float vx;
    float gravity;
    bool followsFlight;  // turned along the flight; else spinning 15 degrees a frame
};

TEST_F(GrenadeTest, EachHeroThrowsWithItsOwnFigures) {
    const Flight kFlights[] = {
        {0, 0.f, 58.67f, 7.6f, 0.7f, false},
        {1, 0.f, 58.67f, 7.6f, 0.7f, false},
        {2, 56.f, 96.f, 9.f, 0.6f, true},
    };
    for (const Flight& f : kFlights) {
        for (float facing : {1.f, -1.f}) {
            SCOPED_TRACE("hero " + std::to_string(f.hero) + " facing " + std::to_string(facing));
            CGameControler* game = Begin(f.hero);
            game->m_fFacing = facing;
            InAir();
            game->onTouchFighter(0);
            ASSERT_NE(game->m_pGrenade, nullptr);
            const CGameControler::GrenadeFlight& g = game->m_Grenade;
            EXPECT_FLOAT_EQ(g.x, kHeroX + f.startX * facing);
            EXPECT_FLOAT_EQ(g.y, kAirY + f.startY);
            EXPECT_EQ(g.dir, int(facing));
            EXPECT_EQ(game->m_pGrenade->getParent(), game->GetFront()->GetTileMap());

            float x = g.x, y = g.y, vy = 3.8f;
            for (int frame = 1; frame <= 3; ++frame) {
                game->GrenadeRun();
                x += f.vx * facing;
                y += vy;
                vy -= f.gravity;
                EXPECT_NEAR(g.x, x, 1e-3f);
                EXPECT_NEAR(g.y, y, 1e-3f);
                EXPECT_NEAR(g.vy, vy, 1e-3f);
                float turn = f.followsFlight ? -std::atan(vy / (f.vx * facing)) * 57.2957795f
                                             : 15.f * facing * float(frame);
                EXPECT_NEAR(game->m_pGrenade->getRotation(), turn, 1e-2f);
                EXPECT_FLOAT_EQ(game->m_pGrenade->getScaleX(), facing);
                EXPECT_FLOAT_EQ(game->m_pGrenade->getPositionX(), x);
            }
        }
    }
}

TEST_F(GrenadeTest, AStandingThrowLeavesTheHandOnItsHerosCountdown) {
    struct Case {
        int hero;
        int frames;  // after the press
    };
    for (const Case& c : {Case{0, 9}, Case{1, 9}, Case{2, 25}}) {
        SCOPED_TRACE("hero " + std::to_string(c.hero));
        CGameControler* game = Begin(c.hero);
        ASSERT_EQ(game->m_iJumpCount, 0);
        ASSERT_EQ(game->m_fFallSpeed, 0.f);
        game->onTouchFighter(0);
        EXPECT_EQ(game->m_iGrenadeThrow, 35);
        EXPECT_EQ(game->m_pGrenade, nullptr);
        Step(c.frames - 1);
        EXPECT_EQ(game->m_pGrenade, nullptr);
        Step(1);
        ASSERT_NE(game->m_pGrenade, nullptr);
        EXPECT_FLOAT_EQ(game->m_Grenade.y, game->m_fHeroY + (c.hero == 2 ? 96.f : 58.67f));
    }
}

TEST_F(GrenadeTest, AnAirThrowLeavesTheHandAtOnce) {
    CGameControler* game = Begin();
    InAir();
    game->onTouchFighter(0);
    EXPECT_NE(game->m_pGrenade, nullptr);
    EXPECT_EQ(game->m_iGrenadeThrow, 0);
}

TEST_F(GrenadeTest, ASecondThrowIsRefusedWhileTheFirstFliesOrExplodes) {
    CGameControler* game = Begin();
    InAir();
    int carried = GameApp::s_GrenadeNum;
    game->onTouchFighter(0);
    ASSERT_TRUE(Thrown(carried));
    carried = GameApp::s_GrenadeNum;

    int throws = 0;  // refused presses while flying, then while exploding
    bool sawExploding = false;
    for (int frame = 0; frame < 200 && game->GrenadeOut(); ++frame) {
        if (game->m_bGrenadeExploding) sawExploding = true;
        InAir();
        game->onTouchFighter(0);
        ++throws;
        EXPECT_EQ(GameApp::s_GrenadeNum, carried);
        EXPECT_EQ(game->m_iGrenadeThrow, 0);
        Step(1);
    }
    EXPECT_TRUE(sawExploding);
    EXPECT_GT(throws, 0);
    ASSERT_FALSE(game->GrenadeOut());
    InAir();
    game->onTouchFighter(0);
    EXPECT_TRUE(Thrown(carried));
    EXPECT_NE(game->m_pGrenade, nullptr);
}

TEST_F(GrenadeTest, ThrownIntoAWallOrSolidObjectItExplodesAtOnce) {
    struct Case {
        const char* name;
        std::string map;
        float rise;  // the hero's vertical speed at the throw
    };
    const Case kCases[] = {
        {"wall, standing", weapontest::FlatMap(kHeroX + 15.f), 0.f},
        {"wall, thrown while rising", weapontest::FlatMap(kHeroX + 15.f), 8.f},
        {"locked door", MapWith({{16, kHeroX + 15.f, kGroundY, 0.f, 0.f}}), 0.f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Begin(0, c.map);
        MonsterInfomation* near = AddMonster(150.f);
        MonsterInfomation* far = AddMonster(260.f);
        if (c.rise != 0.f) {
            InAir(kGroundY + 10.f, c.rise);
            game->onTouchFighter(0);
        } else {
            game->GrenadeCreate();  // as it leaves the hand
        }
        ASSERT_NE(game->m_pGrenade, nullptr);
        eng::AudioEngine::instance().clearPlayedEffects();
        Step(1);
        EXPECT_TRUE(game->m_bGrenadeExploding);
        EXPECT_EQ(game->m_iShakeFrames, 31);
        EXPECT_EQ(Played(kSound), 1);
        EXPECT_FLOAT_EQ(game->m_pGrenade->getRotation(), 0.f);
        // Its blast went through this frame's attack check: 250 within 200 px, and then gone.
        EXPECT_EQ(near->hp, 1000 - 250);
        EXPECT_EQ(far->hp, 1000);
        EXPECT_TRUE(game->m_vecAttack.empty());
        Step(kExplosionFrames);
        EXPECT_EQ(game->m_pGrenade, nullptr);
        EXPECT_FALSE(game->m_bGrenadeExploding);
        EXPECT_EQ(near->hp, 1000 - 250);  // one blast, one hit
    }
}

TEST_F(GrenadeTest, OnAMonsterItExplodesWithItsBlast) {
    CGameControler* game = Begin();
    MonsterInfomation* m = AddMonster(60.f);
    game->GrenadeCreate();
    for (int frame = 0; frame < 10 && !game->m_bGrenadeExploding; ++frame) Step(1);
    ASSERT_TRUE(game->m_bGrenadeExploding);
    // It burst as its reach met the monster's box, before passing its x.
    EXPECT_LE(game->m_Grenade.x, m->x);
    EXPECT_GE(game->m_Grenade.x + 20.f, m->x - m->halfWidth / 2);
    EXPECT_EQ(m->hp, 1000 - 250);
}

TEST_F(GrenadeTest, AnInactiveMonsterDoesNotStopIt) {
    CGameControler* game = Begin();
    MonsterInfomation* m = AddMonster(60.f);
    m->active = false;
    game->GrenadeCreate();
    for (int frame = 0; frame < 12; ++frame) game->GrenadeRun();
    EXPECT_FALSE(game->m_bGrenadeExploding);
    EXPECT_GT(game->m_Grenade.x, m->x);
}

TEST_F(GrenadeTest, BelowTheMapItGoesWithoutABlast) {
    CGameControler* game = Begin();
    InAir();
    game->onTouchFighter(0);
    eng::Node* map = game->GetFront()->GetTileMap();
    size_t children = map->getChildren().size();
    game->m_Grenade.y = -98.f;
    game->m_Grenade.vy = -5.f;
    eng::AudioEngine::instance().clearPlayedEffects();
    game->GrenadeRun();
    EXPECT_EQ(game->m_pGrenade, nullptr);
    EXPECT_FALSE(game->m_bGrenadeExploding);
    EXPECT_EQ(map->getChildren().size(), children - 1);
    EXPECT_TRUE(game->m_vecAttack.empty());
    EXPECT_EQ(Played(kSound), 0);
    EXPECT_EQ(game->m_iShakeFrames, 0);
}

// A grenade passing over a type-19 platform: it flies on, and the hero's fall, jumps and touch
// state are as they were, above a pit as elsewhere.
TEST_F(GrenadeTest, OverAPlatformItLeavesTheHerosFallAndJumpsAlone) {
    struct Case {
        const char* name;
        float heroY;
    };
    for (const Case& c : {Case{"in the air", 300.f}, Case{"in a pit", 10.f}}) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Begin(0, MapWith({{19, kHeroX - 100.f, 90.f, 600.f, 60.f}}));
        InAir();
        game->onTouchFighter(0);
        ASSERT_NE(game->m_pGrenade, nullptr);
        game->m_Grenade.y = 120.f;  // inside the platform
        game->m_Grenade.vy = 0.f;
        game->m_fHeroY = c.heroY;
        game->m_fFallSpeed = -6.f;
        game->m_iJumpCount = 1;
        game->m_bOnPlatform = false;
        game->m_bTouchObject = false;
        game->GrenadeRun();
        EXPECT_FALSE(game->m_bGrenadeExploding);
        EXPECT_NE(game->m_pGrenade, nullptr);
        EXPECT_EQ(game->m_fFallSpeed, -6.f);
        EXPECT_EQ(game->m_iJumpCount, 1);
        EXPECT_FALSE(game->m_bOnPlatform);
        EXPECT_FALSE(game->m_bTouchObject);
    }
}

}  // namespace
