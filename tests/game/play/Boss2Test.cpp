/*
 * Steps boss 2 through its fight and checks where its parts stand, when their attacks and beams
 * run, and what a fallen part leaves behind. The `bossTimer` array sets the pace: T0-T2 belong to
 * the basic attacks of parts 0-2, T3-T5 to their beams. `bossPhase` is 0 between programs, 1 while
 * one runs and 2 once a beam has caught the hero. StartBoss has already run the spawn frame, so
 * the tests set timers or positions after it and then count steps exactly; only the last test
 * builds its own map.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BossProgramFixture.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace bosstest;

constexpr float kBossX = 600.f;

class Boss2Test : public BossProgramTest {
protected:
    MonsterInfomation* Boss(float heroX) { return StartBoss(kBoss2, kBossX, heroX); }
    // Puts every program off but the beam of `part`, which starts on the next frame.
    static void OnlyBeam(MonsterInfomation* boss, int part) {
        // 2000 frames outlast every test that uses this, the longest of which steps 82 times, so
        // no other program can cut in.
        for (int i = 0; i < 6; ++i) boss->bossTimer[i] = 2000;
        // The beam timers follow the three basic ones: part 0 gives T3, part 2 gives T5.
        boss->bossTimer[3 + part] = 1;
    }
};

// Each standing part faces the hero and stands at its place beside the body.
struct PlaceCase {
    const char* name;
    float heroX;
    int dir;
};

class Boss2PlaceTest : public Boss2Test, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Boss2PlaceTest, ThePartsStandInOrderFacingTheHero) {
    const PlaceCase& c = GetParam();
    MonsterInfomation* boss = Boss(c.heroX);
    ASSERT_NE(boss, nullptr);
    m_game->m_fLimitX = -1.f;  // the hero may stand right of the boss
    // The hero is put in place again now that the limit is off, so that the next step turns the
    // boss to the wanted side.
    PutHero(c.heroX, 0.f);
    Step(1);
    ASSERT_EQ(boss->dir, c.dir);
    // Offsets from the boss for dir 1. The x is mirrored by dir, the y is not: with the hero on
    // the left (dir -1) part 0 stands at x + 53 and part 2 at x - 20, so part 2 is the one nearest
    // the hero on either side.
    const float expected[3][2] = {{-53.f, 62.f}, {-10.f, 66.f}, {20.f, 66.f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(boss->pPart[i], nullptr);
        EXPECT_FLOAT_EQ(boss->pPart[i]->getPositionX(), boss->x + expected[i][0] * float(c.dir));
        EXPECT_FLOAT_EQ(boss->pPart[i]->getPositionY(), boss->y + expected[i][1]);
        EXPECT_FLOAT_EQ(boss->pPart[i]->getScaleX(), float(c.dir));
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, Boss2PlaceTest,
                         ::testing::Values(PlaceCase{"hero_left", 300.f, -1},
                                           PlaceCase{"hero_right", 660.f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One program at a time, the first due of T0-T5: the three basic attacks come in part order.
TEST_F(Boss2Test, TheBasicAttacksComeOneAtATimeInPartOrder) {
    MonsterInfomation* boss = Boss(300.f);  // far: each part drops a projectile
    ASSERT_NE(boss, nullptr);
    std::vector<std::pair<int, std::string>> events;
    // The last frame's phase and shot count are kept, because events are found as changes between
    // two frames.
    int phase = boss->bossPhase;
    size_t shots = 0;
    for (int frame = 2; frame <= 210; ++frame) {  // frame 1 was the spawn frame
        Step(1);
        auto note = [&](const std::string& what) { events.emplace_back(frame, what); };
        if (phase == 0 && boss->bossPhase != 0) {
            // A program is named by its timer having run out. Two running at once would add two
            // notes to the same frame and break the comparison below.
            for (int i = 0; i < 6; ++i)
                if (boss->bossTimer[i] <= 0) note("T" + std::to_string(i) + " runs");
        }
        if (phase != 0 && boss->bossPhase == 0) note("done");
        if (m_game->m_vecChopper.size() > shots) {
            const Chopper* c = m_game->m_vecChopper.back();
            // A shot of another kind, off the hero's x or above 500 is noted as "?", so it fails
            // at its own frame in the list.
            note(c->kind == kBoss2 && c->x == m_game->m_fHeroX && c->y <= 500.f ? "drop" : "?");
        }
        phase = boss->bossPhase;
        shots = m_game->m_vecChopper.size();
    }
    // Each program drops its shot 18 frames after its start and ends 40 after it: 100, 118, 140,
    // then 150, 168, 190. T2's drop would fall on frame 218, beyond the 210 frames recorded, so
    // only its start is listed.
    const std::vector<std::pair<int, std::string>> expected = {
        {100, "T0 runs"}, {118, "drop"}, {140, "done"},  // T1 and T2 wait meanwhile
        {150, "T1 runs"}, {168, "drop"}, {190, "done"}, {200, "T2 runs"}};
    EXPECT_EQ(events, expected);
}

// The blow keeps the drop's timing: 1 + 98 + 1 steps reach frame 100, where the program starts,
// and 17 + 1 more reach frame 118, where the 15 damage lands. The hero's health is unhurt one
// frame earlier, and no projectile may appear.
TEST_F(Boss2Test, AHeroCloseByTakesTheBlowInstead) {
    MonsterInfomation* boss = Boss(kBossX - 150.f);
    ASSERT_NE(boss, nullptr);
    Step(98);  // frame 1 was the spawn frame
    EXPECT_EQ(m_game->m_iDamageTaken, 0);
    Step(1);
    EXPECT_EQ(boss->bossPhase, 1);
    Step(17);
    EXPECT_EQ(m_game->m_iDamageTaken, 0);
    Step(1);
    EXPECT_EQ(m_game->m_iDamageTaken, 15);
    EXPECT_TRUE(m_game->m_vecChopper.empty());
}

// A beam catches a hero 140-410 px to the boss's left, once; the flame catches no one.
struct BeamCase {
    const char* name;
    int part;
    float left;  // the hero's distance left of the boss; negative: right of it
    // Lengths of the catch in frames. At most one is non-zero in a case, and both at zero mean
    // that the beam must miss.
    int frozen, trapped;
};

class Boss2BeamTest : public Boss2Test, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(Boss2BeamTest, TheBeamCatchesWithinItsReachOnly) {
    const BeamCase& c = GetParam();
    MonsterInfomation* boss = Boss(kBossX - c.left);
    ASSERT_NE(boss, nullptr);
    // Without this the cases with a negative `left` could not put the hero at 660, right of the
    // boss.
    m_game->m_fLimitX = -1.f;
    PutHero(kBossX - c.left, 0.f);
    OnlyBeam(boss, c.part);
    // One frame starts the beam and 20 more bring it to the last frame before it can catch; the
    // picture is there already, the hero still free.
    Step(1 + 20);  // charged and shown
    EXPECT_NE(m_game->m_pBossBeam[c.part], nullptr);
    EXPECT_EQ(m_game->m_iFrozenFrames + m_game->m_iTrappedFrames, 0);
    Step(1);
    EXPECT_EQ(boss->bossPhase, c.frozen + c.trapped > 0 ? 2 : 1);
    // The freeze has counted the frame of the catch already; the trap counts before monsters.
    EXPECT_EQ(m_game->m_iFrozenFrames, std::max(c.frozen - 1, 0));
    EXPECT_EQ(m_game->m_iTrappedFrames, c.trapped);
}

// The near edge is exact: 141 is caught and 140 is not. The far edge is bracketed by 409 and 411.
// The flame case uses a distance at which both other beams catch, so its miss comes from the part
// and not from the range.
INSTANTIATE_TEST_SUITE_P(Reach, Boss2BeamTest,
                         ::testing::Values(BeamCase{"freeze_near_edge", 0, 141.f, 450, 0},
                                           BeamCase{"freeze_far_edge", 0, 409.f, 450, 0},
                                           BeamCase{"freeze_too_near", 0, 140.f, 0, 0},
                                           BeamCase{"freeze_too_far", 0, 411.f, 0, 0},
                                           BeamCase{"freeze_hero_right", 0, -60.f, 0, 0},
                                           BeamCase{"trap_in_reach", 1, 300.f, 0, 250},
                                           BeamCase{"trap_too_far", 1, 500.f, 0, 0},
                                           BeamCase{"trap_hero_right", 1, -60.f, 0, 0},
                                           BeamCase{"flame_catches_no_one", 2, 300.f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss2Test, ABeamCatchesOnceAndItsPictureGoesWithIt) {
    MonsterInfomation* boss = Boss(kBossX - 300.f);
    ASSERT_NE(boss, nullptr);
    OnlyBeam(boss, 0);
    Step(21);
    // A missing beam and a node that is no Sprite both give null here, and the assert below stops
    // the test before the picture is read.
    auto* beam = dynamic_cast<eng::Sprite*>(m_game->m_pBossBeam[0]);
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->getPositionX(), boss->x - 470.f);
    EXPECT_FLOAT_EQ(beam->getPositionY(), boss->y + 53.f);
    EXPECT_FLOAT_EQ(beam->getScaleY(), 1.5f);
    EXPECT_TRUE(beam->isFlipX());
    Step(1);
    ASSERT_EQ(m_game->m_iFrozenFrames, 450 - 1);
    // 1 + 10 frames have been counted off 450, leaving 439; a second catch would have set the
    // count up again.
    Step(10);
    EXPECT_EQ(m_game->m_iFrozenFrames, 450 - 11);  // counting down, not caught again
    Step(50);                                      // the beam's frame -81
    // The member is read afresh, since `beam` may point to a node that is gone by now.
    EXPECT_EQ(m_game->m_pBossBeam[0], nullptr);
    EXPECT_EQ(boss->bossPhase, 0);
    // The next wait may be any value from 300 to 349, so a range is checked and not one number.
    EXPECT_GE(boss->bossTimer[3], 300);
    EXPECT_LT(boss->bossTimer[3], 350);
}

TEST_F(Boss2Test, AFallenPartStopsItsTimersAndLosesItsMarker) {
    MonsterInfomation* boss = Boss(300.f);
    ASSERT_NE(boss, nullptr);
    // One marker for each part: tag 370 + part.
    for (int tag : {370, 371, 372}) EXPECT_NE(m_game->getChildByTag(tag), nullptr) << tag;
    // This one blow fells part 2 while the boss itself fights on, and parts 0 and 1 keep their
    // markers.
    ASSERT_EQ(m_game->MonsterBeAttack(boss, 10000, 0), 0);
    EXPECT_FALSE(boss->partAlive[2]);
    EXPECT_EQ(m_game->getChildByTag(372), nullptr);
    EXPECT_NE(m_game->getChildByTag(371), nullptr);
    // Read after the blow, so that the difference below measures the ten steps alone.
    int t0 = boss->bossTimer[0], t1 = boss->bossTimer[1];
    Step(10);
    // T2 and T5 are the fallen part's pair. They rest at exactly 1000; had they still counted, ten
    // steps would have left 990.
    EXPECT_EQ(boss->bossTimer[2], 1000);
    EXPECT_EQ(boss->bossTimer[5], 1000);
    EXPECT_EQ(boss->bossTimer[0], t0 - 10);
    EXPECT_EQ(boss->bossTimer[1], t1 - 10);
}

TEST_F(Boss2Test, TheMarkersGoOnTheBarsFrameWhenItIsThere) {
    MapPlan plan;
    plan.screens = 1;
    plan.rects = {{0.f, 0.f, 800.f, kGroundTop}};
    plan.spawns = {{IdOf(kBoss2), kBossX, kFeetY}};
    // Boss() is no use here, as it returns with the spawn frame already run. Start leaves that
    // frame to the Step below.
    Start(plan, 300.f, 300.f);
    eng::Sprite* frame = eng::Sprite::create();
    // The frame has to be in the scene before the boss spawns, because the markers are attached
    // during that first step.
    m_game->addChild(frame, 0, 19);
    Step(1);
    ASSERT_EQ(m_game->m_vecMonster.size(), 1u);
    for (int tag : {370, 371, 372}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(frame->getChildByTag(tag), nullptr);
        EXPECT_EQ(m_game->getChildByTag(tag), nullptr);
    }
}

}  // namespace
