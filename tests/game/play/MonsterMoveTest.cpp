/*
 * Checks how monsters find their footing, walk and drop out of the update when far from the
 * screen. Most tests share one map and call the controller's movement methods directly, so a
 * single step can be measured without the rest of a frame. The two probes are tested first, one
 * for the ground under a step and one for obstacles at the body, then the walks, where such ground
 * and walls decide between moving on and turning round. The last tests cover the distance limits
 * and their effect on a full frame.
 */
#include "MonsterFixture.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

// Ground: a floor 0-1000 up to y 40, a block 600-700 rising to 120, a slope 1000-1200 rising
// to the right from 40 to 140 on its own base, and a gap from 1200 on.
MapPlan WalkMap() {
    MapPlan plan;
    plan.rects = {{0.f, 0.f, 1000.f, kGroundTop}, {600.f, kGroundTop, 100.f, 80.f}};
    plan.slopes = {{{1000.f, kGroundTop, 200.f, 100.f}, 0}};
    return plan;
}

// `ground` is the height expected back and is not compared when `found` is false.
struct GroundCase {
    const char* name;
    float x, y;
    bool found;
    float ground;
};

class MonsterGroundTest : public MonsterTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(MonsterGroundTest, FindsTheGroundUnderAStep) {
    const GroundCase& c = GetParam();
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    // The probe takes y by reference and replaces it with the height to stand at, so it gets a
    // copy of the case's value.
    float y = c.y;
    EXPECT_EQ(game->MonsterMoveCheck1(c.x, y), c.found) << c.name;
    if (c.found) {
        EXPECT_NEAR(y, c.ground, 0.01f) << c.name;
    }
}

// On flat tops the feet may be up to 20 above: 60 - 40 = 20 is found, 61 is not. The slope at x
// 1100 is 40 + 100 * 100 / 200 = 90 high and reaches 25 up, so 114 snaps to 90 and 116 fails. Flat
// ground adds 0.7 to its top, a slope adds nothing.
INSTANTIATE_TEST_SUITE_P(Steps, MonsterGroundTest,
                         ::testing::Values(GroundCase{"on_the_floor", 300.f, kFeetY, true, kFeetY},
                                           GroundCase{"step_down_20", 300.f, 60.f, true, kFeetY},
                                           GroundCase{"too_high_above", 300.f, 61.f, false, 0.f},
                                           GroundCase{"block_top", 650.f, 120.7f, true, 120.7f},
                                           GroundCase{"slope_middle", 1100.f, 90.f, true, 90.f},
                                           GroundCase{"slope_within_25", 1100.f, 114.f, true, 90.f},
                                           GroundCase{"slope_beyond_25", 1100.f, 116.f, false, 0.f},
                                           GroundCase{"over_the_gap", 1300.f, kFeetY, false, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slope without width is flat at its base for monsters as for the hero, not at the map's foot.
TEST_F(MonsterGroundTest, ASlopeWithoutWidthIsFlatAtItsBase) {
    MapPlan plan = WalkMap();
    // It stands over the gap, where nothing else gives ground, so a find can come only from this
    // slope. Working out a rise per pixel here would divide by zero.
    plan.slopes.push_back({{1300.f, kGroundTop, 0.f, 100.f}, 0});
    CGameControler* game = Start(plan, 100.f, 100.f);
    float y = kGroundTop;
    EXPECT_TRUE(game->MonsterMoveCheck1(1300.f, y));
    EXPECT_FLOAT_EQ(y, kGroundTop);
}

TEST_F(MonsterGroundTest, TheBodyProbeSeesBlocksAndSlopes) {
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    EXPECT_TRUE(game->MonsterMoveCheck2(650.f, kFeetY));   // the block
    // The 0.7 lift matters here: feet level with the floor's top could count as being inside it
    // and block every step.
    EXPECT_FALSE(game->MonsterMoveCheck2(300.f, kFeetY));  // the floor lies below the feet
    EXPECT_TRUE(game->MonsterMoveCheck2(1100.f, 200.f));   // any point over a slope
    EXPECT_FALSE(game->MonsterMoveCheck2(1300.f, kFeetY));
}

class MonsterWalkTest : public MonsterTest {
protected:
    // The walker is returned by value and never joins the controller's list, so it moves only when
    // a test moves it. Its home is its starting point.
    MonsterInfomation Walker(float x, float y, int dir) {
        MonsterInfomation m;
        m.type = 0;
        m.x = m.homeX = x;
        m.y = m.homeY = y;
        m.dir = dir;
        return m;
    }
};

TEST_F(MonsterWalkTest, APatrolTurnsBackAt200PxFromHome) {
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    MonsterInfomation m = Walker(300.f, kFeetY, 1);
    float right = 300.f, left = 300.f;
    // A patrol step is 0.8 px, so 1200 steps make 960 px, enough for 200 px out to the right and
    // 400 px back to the left limit.
    for (int i = 0; i < 1200; ++i) {
        game->MonsterMove(&m, 0, true);
        right = std::max(right, m.x);
        left = std::min(left, m.x);
    }
    // Each turn comes within one step past the limit.
    EXPECT_GT(right, 500.f);
    // The limit is tested after the step, so the walker may overshoot by one step: 500 + 0.8.
    EXPECT_LE(right, 500.8f);
    EXPECT_LT(left, 100.f);
    EXPECT_GE(left, 99.2f);
}

TEST_F(MonsterWalkTest, AWallOrAnEdgeTurnsTheWalkerAround) {
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    MonsterInfomation atWall = Walker(599.5f, kFeetY, 1);
    // The step would end inside the block at 600. A refused step returns false, leaves x as it was
    // and just flips dir.
    EXPECT_FALSE(game->MonsterMove(&atWall, 0, false));
    EXPECT_FLOAT_EQ(atWall.x, 599.5f);
    EXPECT_EQ(atWall.dir, -1);
    // Near the top of the slope, with no ground beyond 1200 to step on.
    MonsterInfomation atEdge = Walker(1199.5f, 140.f, 1);
    EXPECT_FALSE(game->MonsterMove(&atEdge, 0, false));
    EXPECT_EQ(atEdge.dir, -1);
}

TEST_F(MonsterWalkTest, AWalkerFollowsTheSlope) {
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    MonsterInfomation m = Walker(990.f, kFeetY, 1);
    // The last argument is the step in pixels: 100 steps of 2 lead from 990 to 1190. Five of them
    // are on the floor, the rest on the slope.
    for (int i = 0; i < 100; ++i) game->MonsterMoveCommon(&m, false, 2.f);
    EXPECT_NEAR(m.x, 1190.f, 0.01f);
    // The slope climbs half a pixel per pixel, so 190 px along it is 95 up, giving 135.
    EXPECT_NEAR(m.y, 40.f + 190.f / 2.f, 0.01f);
}

TEST_F(MonsterWalkTest, WalkingRightStopsOnTheHero) {
    CGameControler* game = Start(WalkMap(), 100.f, 100.f);
    MonsterInfomation m = Walker(99.5f, kFeetY, 1);
    // A step of 0 stands for the default one. Without patrol, a walker that would pass the hero at
    // 100 is set exactly on him.
    EXPECT_TRUE(game->MonsterMoveCommon(&m, false, 0.f));
    EXPECT_FLOAT_EQ(m.x, 100.f);
    MonsterInfomation patrol = Walker(99.5f, kFeetY, 1);
    EXPECT_TRUE(game->MonsterMoveCommon(&patrol, true, 0.f));
    // On patrol the hero is ignored: 99.5 + 0.8 = 100.3.
    EXPECT_FLOAT_EQ(patrol.x, 100.3f);
}

// The range test around the screen's centre (hero 400 on screen at map x 1000: centre 1000).
struct RangeCase {
    float dx, dy;
    bool visible, passes;
};

class MonsterRangeTest : public MonsterTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MonsterRangeTest, ShowsNearHidesFarFailsBeyond) {
    const RangeCase& c = GetParam();
    CGameControler* game = Start(WalkMap(), 1000.f, 400.f);
    eng::RefPtr<eng::Node> node(eng::Node::create());
    EXPECT_EQ(game->SetVisible(node.get(), 1000.f + c.dx, kFeetY + c.dy), c.passes);
    EXPECT_EQ(node->isVisible(), c.visible);
}

// Pairs on either side of the limits: about 420 across for being shown, and about 800 across or
// 600 up or down for passing. A node can thus be hidden and still pass, which keeps monsters just
// off screen active.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MonsterRangeTest,
    ::testing::Values(RangeCase{419.f, 0.f, true, true}, RangeCase{-421.f, 0.f, false, true},
                      RangeCase{0.f, 481.f, false, true}, RangeCase{799.f, 599.f, false, true},
                      RangeCase{801.f, 0.f, false, false}, RangeCase{0.f, -601.f, false, false}));

TEST_F(MonsterWalkTest, AMonsterFarOutsideTheScreenIsNotUpdated) {
    MapPlan plan = WalkMap();
    plan.spawns = {{IdOf(1), 500.f, kFeetY}};
    CGameControler* game = Start(plan, 400.f, 400.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    MonsterInfomation* m = game->m_vecMonster[0];
    // Health and bar timer are set as after a hit, so the bar has to be hidden because of the
    // distance.
    m->hp = 50;
    m->barTimer = 75;
    m->soundTimer = 10;
    PutHero(2400.f, 2000.f);  // the screen's centre now 1900 px away
    Step(1);
    // An untouched timer shows that the monster's update was skipped, not merely its drawing.
    EXPECT_EQ(m->soundTimer, 10);
    EXPECT_FALSE(m->pBarBack->isVisible());
    EXPECT_FALSE(m->pArmature->isVisible());
}

}  // namespace
