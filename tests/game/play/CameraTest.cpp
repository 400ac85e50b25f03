// The view over the map: it stays on the map, the placed starts keep it there, and a descent's
// view follows the hero's ground down the map.
#include "MonsterFixture.h"
#include "app/LevelRanges.h"
#include "play/CFrontground.h"

namespace {

using namespace monstertest;

class CameraTest : public MonsterTest {
protected:
    float MapX() { return m_game->GetFront()->getPositionX() / Scale(); }
    float MapY() { return m_game->GetFront()->getPositionY() / Scale(); }
    float Scale() { return m_game->GetFront()->getScaleX(); }
};

TEST_F(CameraTest, TheViewNeverShowsPastTheMapsEnds) {
    struct Case {
        const char* name;
        int screens;
        float x, screenX, wantScreenX;
    };
    const Case cases[] = {
        {"one screen, view pushed left", 1, 200.f, 80.f, 200.f},
        {"one screen, view pushed right", 1, 200.f, 330.f, 200.f},
        {"long map, past the right end", 4, 3100.f, 100.f, 700.f},
        {"long map, inside", 4, 900.f, 70.f, 70.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPlan plan;
        plan.screens = c.screens;
        plan.rects = {{0.f, 0.f, float(c.screens) * 800.f, kGroundTop}};
        CGameControler* game = Start(plan, c.x, c.screenX);
        game->SetLocation();
        EXPECT_FLOAT_EQ(game->m_fHeroScreenX, c.wantScreenX);
        EXPECT_FLOAT_EQ(MapX(), c.wantScreenX - c.x);
    }
}

TEST_F(CameraTest, OneScreenArenasStartWithTheWholeMapInView) {
    for (int level : {kFirstSpecial2Level, kLastLevel}) {
        SCOPED_TRACE(level);
        MapPlan plan;
        plan.screens = 1;
        plan.rects = {{0.f, 0.f, 800.f, kGroundTop}};
        CGameControler* game = Start(plan, 0.f, 0.f, level);
        game->GameLoadingSecond();
        game->GameStart();
        EXPECT_FLOAT_EQ(game->m_fHeroX, 200.f);
        EXPECT_FLOAT_EQ(game->m_fHeroScreenX, 200.f);
        EXPECT_FLOAT_EQ(MapX(), 0.f);
    }
}

TEST_F(CameraTest, APlacedStartStandsTheHeroOnHisFloorFromTheStart) {
    MapPlan plan;
    CGameControler* game = Start(plan, 0.f, 0.f, kBoss6Level + 1);
    game->GameLoadingSecond();
    // Before play starts the hero already stands where it will start, not at the map's foot.
    EXPECT_FLOAT_EQ(game->m_fHeroX, 80.f);
    EXPECT_FLOAT_EQ(game->m_fHeroY, 110.f);
    EXPECT_FLOAT_EQ(game->GetHero()->GetArmature()->getPositionY(), 110.f);
}

TEST_F(CameraTest, ADescentShowsTheGroundTheHeroStandsOn) {
    MapPlan plan;
    plan.rows = 60;  // 1920 px, as tall as a descent
    plan.rects = {{0.f, 0.f, 3200.f, 1440.f}};
    CGameControler* game = Start(plan, 100.f, 90.f, kFirstSpecialLevel);
    game->PlaceHeroAtStart();
    // Feet on the screen at the height of every other level's ground, the sky picture drawn.
    auto feetOnScreen = [&] { return game->m_fHeroY + MapY(); };
    game->m_fHeroY = 1440.7f;
    game->SetLocation();
    EXPECT_NEAR(feetOnScreen(), 96.f, 1.f);
    // A jump moves the view only above the upper height; going down follows at once.
    struct Step {
        float y, want;
    };
    for (Step s : {Step{1540.f, 195.3f}, Step{1600.f, 240.f}, Step{1700.f, 260.f},
                   Step{1440.7f, 96.f}, Step{900.f, 96.f}, Step{60.f, 60.f}}) {
        SCOPED_TRACE(s.y);
        game->m_fHeroY = s.y;
        game->SetLocation();
        EXPECT_NEAR(feetOnScreen(), s.want, 1.f);
        EXPECT_LE(MapY(), 0.f);             // never past the map's foot
        EXPECT_GE(MapY(), 480.f - 1920.f);  // nor past its top
        EXPECT_FLOAT_EQ(game->GetBack()->getPositionY(), 0.f);
    }
}

}  // namespace
