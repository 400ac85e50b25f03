// Hits and kills: the death movement and burst by weapon, the counts and achievements, the kill
// tasks and their star, the second life, one death cry per voice a frame, the hit reactions,
// boss 2's parts, the flamethrower, the aircraft's blast and the section quota.
#include <stdlib.h>

#include "DamageFixture.h"
#include "engine/armature/Armature.h"

namespace {

using damagetest::DamageTest;
using damagetest::kFarX;
using damagetest::kHeroX;
using damagetest::kHeroY;

// These say how a hit is dealt and are passed as the last argument of Kill and MonsterBeAttack. A
// kill by blast raises neither the knife nor the gun counter.
constexpr int kKnife = 0;
constexpr int kShot = 1;
constexpr int kBlast = 2;
// The first counter of each achievement group the kills raise.
constexpr int kKnifeKills = 0;
constexpr int kGunKills = 4;
// This entry keeps a maximum, while the two above go up by one with a kill: it stays at 3 when a
// later combo reaches just 2.
constexpr int kBestCombo = 55;

// The monster must still have its armature. One whose pArmature has been set to null, as in the
// hit reaction test, cannot be passed here.
int MovementOf(const MonsterInfomation* m) {
    return m->pArmature->getAnimation()->getCurrentMovementIndex();
}

TEST_F(DamageTest, EachWeaponKillsWithItsOwnMovementAndBurstsOrLeavesACorpse) {
    struct Case {
        const char* name;
        int kind;
        int how;
        int knife;
        bool enraged;
        int movement;
        int corpse;  // -1: the body bursts
        int knifeKills, gunKills;
    };
    // The knife matters as well as the way of killing: knife 2 leaves a corpse for 100 frames
    // where knife 6 bursts the same monster. The movement depends on the kind and on being
    // enraged, so knife 2 gives movement 3 for kind 0 and 9 for an enraged kind 3. The aircraft
    // neither bursts nor lies there for long, with a timer of 1.
    const Case cases[] = {
        {"knife 2 keeps the corpse", 0, kKnife, 2, false, 3, 100, 1, 0},
        {"other knives burst", 0, kKnife, 6, false, 3, -1, 1, 0},
        {"gun", 0, kShot, 2, false, 2, -1, 0, 1},
        {"blast", 0, kBlast, 2, false, 2, -1, 0, 0},
        {"thrower by knife", 1, kKnife, 13, false, 4, -1, 1, 0},
        {"rifleman by gun", 10, kShot, 2, false, 4, -1, 0, 1},
        {"enraged, knife 2", 3, kKnife, 2, true, 9, 100, 1, 0},
        {"enraged, gun", 3, kShot, 2, true, 9, -1, 0, 1},
        {"aircraft", 16, kShot, 2, false, 4, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = m_game.get();
        game->m_iLevelKind = 1;  // no drops
        game->m_iSlotWeapon[0] = c.knife;
        // One game serves the whole table, so the counters are read before the kill and compared
        // as differences.
        int kills = game->m_iKillCount;
        int knifeKills = GameApp::s_AchieveNum[kKnifeKills];
        int gunKills = GameApp::s_AchieveNum[kGunKills];
        MonsterInfomation* m = AddMonster(c.kind);
        m->enraged = c.enraged;
        EXPECT_EQ(Kill(m, c.how), 1);
        EXPECT_FALSE(m->active);
        EXPECT_EQ(MovementOf(m), c.movement);
        EXPECT_EQ(m->corpseTimer, c.corpse);
        // A final death takes the health bar away. A monster that falls and will rise again keeps
        // its bar, merely hidden.
        EXPECT_EQ(m->pBarBack, nullptr);
        EXPECT_EQ(game->m_iKillCount, kills + 1);
        EXPECT_EQ(GameApp::s_AchieveNum[kKnifeKills], knifeKills + c.knifeKills);
        EXPECT_EQ(GameApp::s_AchieveNum[kGunKills], gunKills + c.gunKills);
        // A corpse takes no more damage and is not counted twice.
        EXPECT_EQ(Kill(m, c.how), 0);
        EXPECT_EQ(game->m_iKillCount, kills + 1);
        NextFrame();
    }
}

TEST_F(DamageTest, ABossKillIsCountedAndHandsOverToTheRewardPhase) {
    // The reward phase deletes the boss with every monster, so its death movement is not seen.
    struct Case {
        const char* name;
        int how;
        int knife;
        int knifeKills, gunKills;
    };
    const Case cases[] = {{"boss by gun", kShot, 2, 0, 1}, {"boss by knife 6", kKnife, 6, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A boss kill leaves the game in the reward phase, so each case needs a new game. That is
        // also why the kill count can be compared with 1, while the static achievement counters
        // still need their earlier values.
        CGameControler* game = Start(damagetest::kPlainLevel);
        game->m_iLevelKind = 1;  // no drops
        game->m_iSlotWeapon[0] = c.knife;
        int knifeKills = GameApp::s_AchieveNum[kKnifeKills];
        int gunKills = GameApp::s_AchieveNum[kGunKills];
        // The pointer is not kept, because the boss has already been deleted when Kill returns.
        EXPECT_EQ(Kill(AddMonster(5), c.how), 1);
        EXPECT_TRUE(game->m_bBossBoxPhase);
        EXPECT_TRUE(game->m_vecMonster.empty());
        EXPECT_EQ(game->m_iKillCount, 1);
        EXPECT_EQ(GameApp::s_AchieveNum[kKnifeKills], knifeKills + c.knifeKills);
        EXPECT_EQ(GameApp::s_AchieveNum[kGunKills], gunKills + c.gunKills);
        NextFrame();
    }
}

TEST_F(DamageTest, KnifeKillsBuildTheComboUntilTheTimerRunsOutOrTheHeroIsHit) {
    CGameControler* game = m_game.get();
    game->m_iLevelKind = 1;
    for (int i = 0; i < 3; ++i) Kill(AddMonster(0), kKnife);
    EXPECT_EQ(game->m_iCombo, 3);
    EXPECT_EQ(game->m_iBestCombo, 3);
    EXPECT_EQ(game->m_iComboTimer, 250);
    EXPECT_EQ(GameApp::s_AchieveNum[kBestCombo], 3);
    Kill(AddMonster(0), kShot);  // gun kills leave the combo alone
    EXPECT_EQ(game->m_iCombo, 3);

    Frames(60);  // the knife's slash goes
    // The badge is added to the parent of the hero's armature, so its children are counted and not
    // those of the game.
    eng::Node* map = game->GetHero()->GetArmature()->getParent();
    int pictures = map->getChildrenCount();
    game->CreateCombo();
    EXPECT_TRUE(game->m_bComboShown);
    EXPECT_EQ(map->getChildrenCount(), pictures + 1);  // the badge, beside the hero
    game->CreateCombo();
    EXPECT_EQ(map->getChildrenCount(), pictures + 1);  // shown once per new count
    Frames(60);                                        // it goes after 0.8 s
    EXPECT_EQ(map->getChildrenCount(), pictures);

    // The timer stands at 248 after the two earlier calls. These 247 calls bring it to 1 with the
    // combo intact, and the single call after the loop takes it to 0 and ends the combo. The
    // frames run in between do not count, since CreateCombo is what lowers the timer.
    for (int i = 3; i < 250; ++i) game->CreateCombo();  // two frames have passed
    EXPECT_EQ(game->m_iCombo, 3);
    game->CreateCombo();
    EXPECT_EQ(game->m_iCombo, 0);
    EXPECT_FALSE(game->m_bComboShown);
    EXPECT_EQ(game->m_iBestCombo, 3);

    Kill(AddMonster(0), kKnife);
    Kill(AddMonster(0), kKnife);
    // A hit on the hero ends the combo at once, with the timer still running. The record stays at
    // 3 because this combo had reached 2.
    game->BeAttack(1);
    EXPECT_EQ(game->m_iCombo, 0);
    EXPECT_EQ(GameApp::s_AchieveNum[kBestCombo], 3);
}

TEST_F(DamageTest, KillTasksCountMatchingKillsAndGiveTheirStarOnce) {
    struct Case {
        const char* name;
        bool killTask;   // task 3 on (kills needed 2)
        bool knifeTask;  // task 7 on (knife kills needed 2)
        int param;       // the tasks' monster parameter
        int kind, how;   // each of the three kills
        int killLeft, knifeLeft, stars;
    };
    // A parameter of 0 accepts any kind; 3 accepts kind 2 and refuses kind 0. Three matching kills
    // take a counter of 2 to -1, and the single star shows that the kill beyond the goal is not
    // rewarded again. In the last case both tasks could count the knife kills, but just the kill
    // task moves and the knife task stays at 2.
    const Case cases[] = {
        {"any kind, any weapon", true, false, 0, 0, kShot, -1, 0, 1},
        {"its own kind only", true, false, 3, 0, kShot, 2, 0, 0},
        {"matching kind", true, false, 3, 2, kBlast, -1, 0, 1},
        {"knife task by knife", false, true, 0, 0, kKnife, 0, -1, 1},
        {"knife task ignores guns", false, true, 0, 0, kShot, 0, 2, 0},
        {"knife task waits while the kill task runs", true, true, 0, 0, kKnife, -1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(damagetest::kPlainLevel);
        game->m_iLevelKind = 1;
        game->m_bTaskOn[3] = c.killTask;
        game->m_bTaskOn[7] = c.knifeTask;
        game->m_iTaskValue[3] = c.killTask ? 2 : 0;
        game->m_iTaskValue[7] = c.knifeTask ? 2 : 0;
        // Both tasks get the same parameter, so in the last case it is not the monster's kind that
        // holds the knife task back.
        game->m_iTaskParam[3] = game->m_iTaskParam[7] = c.param;
        for (int i = 0; i < 3; ++i) {
            Kill(AddMonster(c.kind), c.how);
            NextFrame();
        }
        EXPECT_EQ(game->m_iTaskValue[3], c.killLeft);
        EXPECT_EQ(game->m_iTaskValue[7], c.knifeLeft);
        EXPECT_EQ(game->m_iStars, c.stars);
        EXPECT_EQ(game->m_bTaskDone[3] || game->m_bTaskDone[7], c.stars == 1);
    }
}

TEST_F(DamageTest, ASecondLifeFallsHalfTheTimeWithoutCountingTheKill) {
    CGameControler* game = m_game.get();
    game->m_iLevelKind = 1;  // no drop draws: the fall takes the only random number
    bool fell = false, died = false;
    // Seeds are tried until both outcomes have been seen. The first draw tells which one to
    // expect, below 50 meaning a fall, and the seed is then set again so that the kill meets the
    // same number. Adding the monster in between must therefore not draw.
    for (long seed = 1; seed < 40 && !(fell && died); ++seed) {
        srand48(seed);
        bool expectFall = lrand48() % 100 < 50;
        srand48(seed);
        MonsterInfomation* m = AddMonster(3);
        m->secondLife = true;
        eng::ProgressTimer* bar = m->pBar;
        int kills = game->m_iKillCount;
        Kill(m, kKnife);
        NextFrame();
        EXPECT_FALSE(m->active);
        if (expectFall) {
            fell = true;
            EXPECT_TRUE(m->reviving);
            // The second life is used up by the fall, so the next death is final.
            EXPECT_FALSE(m->secondLife);
            EXPECT_EQ(game->m_iKillCount, kills);
            EXPECT_EQ(MovementOf(m), 6);
            EXPECT_EQ(m->corpseTimer, 100);
            // This has to stop the test on failure, because the next line reads through the
            // pointer.
            ASSERT_NE(m->pBarBack, nullptr);
            EXPECT_FALSE(m->pBarBack->isVisible());
            // The bar already stands at half while it is hidden, ready for the monster to rise.
            EXPECT_FLOAT_EQ(bar->getPercentage(), 50.f);
        } else {
            died = true;
            EXPECT_FALSE(m->reviving);
            EXPECT_EQ(game->m_iKillCount, kills + 1);
            EXPECT_EQ(m->pBarBack, nullptr);
        }
    }
    // Without these two checks a run that met one outcome alone would pass with the other branch
    // untested.
    EXPECT_TRUE(fell);
    EXPECT_TRUE(died);
}

TEST_F(DamageTest, KillsInOneFramePlayOneDeathCryPerVoice) {
    m_game->m_iLevelKind = 1;
    // No frame passes between these kills, so the limit on cries holds across them. The bosses
    // come last because the first one's death starts the reward phase, which deletes the monsters
    // present.
    Kill(AddMonster(0), kShot);
    Kill(AddMonster(0), kShot);
    Kill(AddMonster(7), kShot);
    Kill(AddMonster(7), kShot);
    Kill(AddMonster(4), kShot);
    Kill(AddMonster(11), kShot);  // the same male voice as kind 4
    Kill(AddMonster(5), kShot);   // a boss always cries
    Kill(AddMonster(5), kShot);
    EXPECT_EQ(Played("MS4/1Dead.mp3"), 1);
    EXPECT_EQ(Played("MS/Monster/dog/dead.mp3"), 1);
    EXPECT_EQ(Played("MS/Monster/male/dead.mp3"), 1);
    EXPECT_EQ(Played("MS3/BOSS1dead.mp3"), 2);
    NextFrame();
    Kill(AddMonster(0), kShot);
    // The count covers the whole test: one cry from the first frame and one from this, which shows
    // that a new frame lifts the limit.
    EXPECT_EQ(Played("MS4/1Dead.mp3"), 2);
}

TEST_F(DamageTest, SurvivorsReactToHits) {
    CGameControler* game = m_game.get();
    MonsterInfomation* soldier = AddMonster(0);
    // The return value is 1 for a kill and 0 for a survivor. The soldier starts with 100 health,
    // so 40 damage leaves 60 and the bar at 60 percent.
    EXPECT_EQ(game->MonsterBeAttack(soldier, 40, kShot), 0);
    EXPECT_EQ(soldier->hp, 60);
    EXPECT_EQ(Played("MS4/1BeAttack.mp3"), 1);
    EXPECT_EQ(soldier->barTimer, 75);
    EXPECT_FLOAT_EQ(soldier->pBar->getPercentage(), 60.f);
    EXPECT_EQ(soldier->hitStun, 25);
    EXPECT_EQ(MovementOf(soldier), 5);
    game->MonsterBeAttack(soldier, 10, kShot);
    EXPECT_EQ(Played("MS4/1BeAttack.mp3"), 1);  // once a frame

    MonsterInfomation* frozen = AddMonster(2);
    // A frozen monster is stunned like the others, but its movement must not change, so the index
    // is read before the hit and compared.
    frozen->frozen = true;
    int before = MovementOf(frozen);
    game->MonsterBeAttack(frozen, 10, kShot);
    EXPECT_EQ(frozen->hitStun, 25);
    EXPECT_EQ(MovementOf(frozen), before);

    MonsterInfomation* enraged = AddMonster(3);
    enraged->enraged = true;
    game->MonsterBeAttack(enraged, 10, kShot);
    EXPECT_EQ(MovementOf(enraged), 10);

    MonsterInfomation* bare = AddMonster(0);
    // The armature is taken out through the hero before the pointer is cleared. The hit of 500 is
    // far above the monster's health, yet without an armature it stays active and its bar timer is
    // not started.
    game->GetHero()->RemoveMonster(bare->pArmature);
    bare->pArmature = nullptr;
    EXPECT_EQ(game->MonsterBeAttack(bare, 500, kShot), 0);  // health only, no death
    EXPECT_TRUE(bare->active);
    EXPECT_EQ(bare->barTimer, 0);
}

TEST_F(DamageTest, BossesShowTheirHealthOnTheBarAndPaceTheirMovesByDamage) {
    CGameControler* game = m_game.get();
    MonsterInfomation* boss3 = AddMonster(12);
    boss3->hp = boss3->hpMax = 30000;
    boss3->bossTimer[0] = 5000;
    EXPECT_EQ(game->MonsterBeAttack(boss3, 15000, kShot), 0);
    // The bar is worked out in whole numbers, with 1 added at the end: 15000 * 92 / 30000 is 46,
    // which gives 47.
    EXPECT_EQ(game->m_iBossBarPercent, 15000 * 92 / 30000 + 1);
    // Damage is taken off the boss's timer and may carry it below zero: 5000 - 15000 is -10000.
    // The other boss below uses timer 4 in the same way, and 800 damage leaves it at -800.
    EXPECT_EQ(boss3->bossTimer[0], 5000 - 15000);
    EXPECT_EQ(boss3->hitStun, 0);  // no hit reaction

    MonsterInfomation* boss5 = AddMonster(14);
    boss5->hp = boss5->hpMax = 80000;
    game->MonsterBeAttack(boss5, 800, kShot);
    EXPECT_EQ(boss5->bossTimer[4], -800);
    // The division drops the fraction: 79200 * 92 / 80000 is 91.08, so the bar shows 91 + 1 = 92.
    EXPECT_EQ(game->m_iBossBarPercent, 79200 * 92 / 80000 + 1);
}

TEST_F(DamageTest, Boss2LosesItsPartsBackToFront) {
    CGameControler* game = m_game.get();
    MonsterInfomation* boss = AddMonster(8);
    // With 1 health left an ordinary monster would die from the first hit. This boss survives 5000
    // damage because the hit goes to its parts.
    boss->hp = 1;
    boss->hpMax = 10000;
    for (int& hp : boss->partHp) hp = 10000;
    // A limit other than -1 is set so that its reset at the boss's death can be seen.
    game->m_fLimitX = 900.f;

    EXPECT_EQ(game->MonsterBeAttack(boss, 5000, kShot), 0);
    EXPECT_EQ(boss->partHp[2], 5000);
    EXPECT_EQ(boss->partHp[1], 10000);
    EXPECT_EQ(game->m_iBossBarPercent, 5000 * 95 / 10000 + 1);
    // The part has 5000 left, so 1000 of this hit is too much. It is not passed on: the bar then
    // shows 10000 * 95 / 10000 + 1 = 96, a full next part.
    EXPECT_EQ(game->MonsterBeAttack(boss, 6000, kShot), 0);
    EXPECT_FALSE(boss->partAlive[2]);
    EXPECT_EQ(boss->bossTimer[2], 1000);
    EXPECT_EQ(boss->bossTimer[5], 1000);
    EXPECT_EQ(Played("MS3/BOSS2dead.mp3"), 1);
    EXPECT_EQ(game->m_iBossBarPercent, 96);  // the bar now shows the next part
    EXPECT_EQ(game->MonsterBeAttack(boss, 10000, kShot), 0);
    EXPECT_FALSE(boss->partAlive[1]);
    EXPECT_TRUE(boss->active);
    EXPECT_EQ(game->MonsterBeAttack(boss, 10000, kShot), 1);
    // The last part's fall ends the boss: the reward phase has taken it with the monsters.
    EXPECT_TRUE(game->m_bBossBoxPhase);
    EXPECT_TRUE(game->m_vecMonster.empty());
    EXPECT_FLOAT_EQ(game->m_fLimitX, -1.f);
    // Each part plays the sound as it falls. No frame has passed since the first, so the
    // once-a-frame limit on ordinary death cries does not apply here.
    EXPECT_EQ(Played("MS3/BOSS2dead.mp3"), 3);
}

TEST_F(DamageTest, TheFlamethrowerBurnsAndTurnsTheDeadToAshes) {
    CGameControler* game = m_game.get();
    game->m_iLevelKind = 1;
    // Slot 1 holds the gun, and a shot takes its effect from the gun in that slot. It stays 12 for
    // the rest of the test, so the boss is shot with the flamethrower too.
    game->m_iSlotWeapon[1] = 12;
    MonsterInfomation* m = AddMonster(0);
    game->MonsterBeAttack(m, 10, kShot);
    ASSERT_NE(m->pBurn, nullptr);
    EXPECT_TRUE(m->pBurn->isVisible());
    Frames(40);  // five frames of 0.1 s, then it hides
    EXPECT_FALSE(m->pBurn->isVisible());

    int gunKills = GameApp::s_AchieveNum[kGunKills];
    int kills = game->m_iKillCount;
    // Turning to ashes replaces the usual death but not the bookkeeping: the bar goes and the kill
    // and gun counters still rise by one.
    Kill(m, kShot);
    EXPECT_TRUE(m->burned);
    EXPECT_EQ(m->pBarBack, nullptr);
    EXPECT_EQ(game->m_iKillCount, kills + 1);
    EXPECT_EQ(GameApp::s_AchieveNum[kGunKills], gunKills + 1);

    // Bosses never burn to ashes. (A boss's death deletes it as the reward phase starts; one
    // killed in the phase stays, so that its death can be seen.)
    game->m_bBossBoxPhase = true;
    MonsterInfomation* boss = AddMonster(5);
    Kill(boss, kShot);
    EXPECT_FALSE(boss->burned);
    EXPECT_EQ(MovementOf(boss), 8);
}

TEST_F(DamageTest, TheAircraftExplodesOnTheHeroNearby) {
    struct Case {
        float dx, dy;
        int health;
    };
    // The reach is limited on each axis separately, not by distance. An offset of 90 and 60 is
    // about 108 away and costs 30 health, while 80 straight along y is nearer and does nothing.
    // The limit lies between 90 and 110 in x and between 60 and 80 in y.
    for (Case c : {Case{90.f, 60.f, 70}, Case{110.f, 0.f, 100}, Case{0.f, 80.f, 100}}) {
        SCOPED_TRACE(c.dx);
        CGameControler* game = Start(damagetest::kPlainLevel);
        MonsterInfomation* m = AddMonster(16, kHeroX + c.dx, kHeroY + c.dy);
        EXPECT_EQ(Kill(m, kShot), 1);
        EXPECT_EQ(game->m_iHealth, c.health);
        EXPECT_FALSE(m->pArmature->isVisible());
    }
}

TEST_F(DamageTest, ClearingTheSectionQuotaShowsTheBanner) {
    CGameControler* game = m_game.get();
    game->m_iLevelKind = 1;
    game->m_iSectionQuota = 2;
    Kill(AddMonster(0), kShot);
    EXPECT_EQ(game->m_iSectionQuota, 1);
    EXPECT_EQ(game->getChildByTag(348), nullptr);
    Kill(AddMonster(0), kShot);
    EXPECT_EQ(game->m_iSectionQuota, 0);
    EXPECT_NE(game->getChildByTag(348), nullptr);
    // The quota is already 0, and a further kill must leave it there instead of taking it below
    // zero.
    Kill(AddMonster(0), kShot);
    EXPECT_EQ(game->m_iSectionQuota, 0);
    Frames(90);  // three blinks of 0.4 s
    EXPECT_EQ(game->getChildByTag(348), nullptr);
}

TEST_F(DamageTest, AKnifeHitShowsOneSlashAFrame) {
    CGameControler* game = m_game.get();
    eng::Node* map = game->GetFront()->GetTileMap();
    int pictures = map->getChildrenCount();
    game->MonsterBeAttack(AddMonster(0, kFarX), 10, kKnife);
    game->MonsterBeAttack(AddMonster(0, kFarX), 10, kKnife);
    // A shot adds no slash, so this third hit brings just its monster and bar. The sum is 3 * 2 +
    // 1 = 7 new children, with no frame passing between the hits.
    game->MonsterBeAttack(AddMonster(0, kFarX), 10, kShot);
    // Three monsters (with their bars) and one slash.
    EXPECT_EQ(map->getChildrenCount(), pictures + 3 * 2 + 1);
    EXPECT_TRUE(game->m_bSlashShown);
}

}  // namespace
