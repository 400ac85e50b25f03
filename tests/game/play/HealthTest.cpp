// The hero's health on levels of the content pack: hits with their sounds and blood, the health
// check with the heal and the bands, death and each revival choice, the revival's screen
// position, and the counters a level takes from the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DamageFixture.h"
#include "app/GameNumbers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "overlays/ccbGameoverMenu.h"
#include "support/SettingsFolder.h"

namespace {

using damagetest::DamageTest;

// Tests count these effects by path through Played, so each string has to match the path the game
// plays. The strong hit sound is expected while no hit cooldown runs, the plain one while it does.
const char* const kStrongHit = "MS/Sound/EfBeAttacked2.mp3";
const char* const kHit = "MS/Sound/EfBeAttacked.mp3";
const char* const kLowHealth = "MS/Sound/EfBloodLess.mp3";
const char* const kHeal = "MS2/heal.mp3";

// Tests set the GameApp record first, then call Play, because a level copies its counters from the
// record while it is being built. After that they write the controller's fields directly and call
// a single step such as DeadCheck, or run whole frames.
class HealthTest : public DamageTest {
protected:
    // A level as play sees it: loaded and started, the hero standing at the fixture's place.
    CGameControler* Play(int level) {
        CGameControler* game = Start(level);
        game->GameLoadingSecond();
        game->GameStart();
        // The safe position starts equal to the hero's own, so a revival puts him back here unless
        // a test moves m_fSafeX or m_fSafeY.
        game->m_fHeroX = game->m_fSafeX = damagetest::kHeroX;
        game->m_fHeroY = game->m_fSafeY = damagetest::kHeroY;
        // Screen x equal to map x means the map has not scrolled yet.
        game->m_fHeroScreenX = damagetest::kHeroX;
        return game;
    }
    bool Shown(int tag) const {
        // A missing node counts as not shown, so a false result covers both a hidden picture and
        // one that was removed.
        eng::Node* node = m_game->getChildByTag(tag);
        return node && node->isVisible();
    }

    testsupport::SettingsFolder m_settings;  // the revival and the level's end save
};

TEST(HealthBands, BandsAtTheirBounds) {
    // The pairs sit on both sides of each bound: 0 to 34 is band 3, 35 to 78 band 2, 79 to 99 band
    // 1, and only full health is band 0. The band is also the offset from kPortraitTag to the
    // portrait shown, so moving a bound changes the HUD too.
    const struct {
        int health;
        int band;
    } cases[] = {{0, 3}, {34, 3}, {35, 2}, {78, 2}, {79, 1}, {99, 1}, {100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(CGameControler::HealthBand(c.health), c.band);
    }
}

TEST(HealthBands, SurvivalLimitsByChapter) {
    EXPECT_EQ(CGameControler::SurvivalSeconds(7), 105);
    EXPECT_EQ(CGameControler::SurvivalSeconds(13), 120);
    EXPECT_EQ(CGameControler::SurvivalSeconds(1), 105);
}

TEST(TaskTable, RowsOfLevelsZeroToTwentyThree) {
    // id/value/param for each slot, as the levels are designed; 0 = no task.
    struct Slot {
        int id, value, param;
    };
    // Two levels stand on each line. Levels 5, 11, 17 and 23 have no tasks; in the others the
    // third slot is always task 4 with value 1.
    const Slot rows[24][3] = {
        {{1, 60, 0}, {3, 10, 0}, {4, 1, 0}},   {{1, 70, 0}, {5, 100, 0}, {4, 1, 0}},
        {{6, 50, 0}, {5, 100, 0}, {4, 1, 0}},  {{1, 80, 0}, {7, 20, 0}, {4, 1, 0}},
        {{1, 110, 0}, {7, 30, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 90, 0}, {3, 25, 0}, {4, 1, 0}},   {{2, 2, 0}, {3, 30, 8}, {4, 1, 0}},
        {{1, 100, 0}, {5, 200, 0}, {4, 1, 0}}, {{1, 100, 0}, {2, 1, 0}, {4, 1, 0}},
        {{1, 110, 0}, {7, 45, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 80, 0}, {3, 25, 0}, {4, 1, 0}},   {{2, 2, 0}, {3, 50, 9}, {4, 1, 0}},
        {{1, 90, 0}, {7, 30, 0}, {4, 1, 0}},   {{6, 50, 0}, {5, 200, 0}, {4, 1, 0}},
        {{1, 100, 0}, {3, 60, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 70, 0}, {3, 25, 0}, {4, 1, 0}},   {{6, 50, 0}, {5, 200, 0}, {4, 1, 0}},
        {{1, 80, 0}, {7, 45, 0}, {4, 1, 0}},   {{1, 60, 0}, {2, 1, 0}, {4, 1, 0}},
        {{1, 90, 0}, {3, 60, 0}, {4, 1, 0}},   {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (int level = 0; level < 24; ++level) {
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("level " + std::to_string(level) + " slot " + std::to_string(slot));
            // Ids, values and params are three separate runs in kGameNumbers, each with three
            // entries per level. Level 7, slot 1 is entry 7 * 3 + 1 = 22 of each run.
            int row = level * 3 + slot;
            EXPECT_EQ(kGameNumbers[kNumTaskId + row], rows[level][slot].id);
            // An empty slot is marked by its id alone, so its value and param are left unchecked.
            if (rows[level][slot].id == 0) continue;
            EXPECT_EQ(kGameNumbers[kNumTaskValue + row], rows[level][slot].value);
            EXPECT_EQ(kGameNumbers[kNumTaskParam + row], rows[level][slot].param);
        }
    }
}

TEST_F(HealthTest, TasksAreSwitchedOnForTheTableLevelsOnly) {
    CGameControler* game = Play(7);
    // m_iTaskId is indexed by slot, while m_bTaskOn, m_iTaskValue and m_iTaskParam are indexed by
    // task id. Level 7 holds task 2 in slot 0 and task 3 with value 30 and param 8 in slot 1,
    // hence the index 3 below.
    EXPECT_EQ(game->m_iTaskId[0], 2);
    EXPECT_TRUE(game->m_bTaskOn[2]);
    EXPECT_EQ(game->m_iTaskValue[3], 30);
    EXPECT_EQ(game->m_iTaskParam[3], 8);
    // The task table ends at level 23. Later levels must come out with no tasks instead of reading
    // on into whatever numbers follow the table.
    for (int level : {24, 30, 49}) {
        SCOPED_TRACE(level);
        game = Play(level);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(game->m_iTaskId[slot], 0);
        for (int id = 0; id < CGameControler::kTaskKinds; ++id) EXPECT_FALSE(game->m_bTaskOn[id]);
    }
}

TEST_F(HealthTest, TwoHitsInAFrameTakeBothButShowOnce) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    // This flag lets one hit make its sound. The first BeAttack uses it up, so the second still
    // costs health and adds blood but stays silent.
    game->m_bHitEffectReady = true;
    game->BeAttack(10);
    game->BeAttack(15);
    // 100 - 10 - 15 = 75. The damage counter adds up the same 25, and a single hit is enough to
    // lose the perfect mark.
    EXPECT_EQ(game->m_iHealth, 75);
    EXPECT_EQ(game->m_iDamageTaken, 25);
    EXPECT_FALSE(game->m_bPerfect);
    EXPECT_EQ(game->BloodCount(), 2);
    EXPECT_EQ(Played(kStrongHit), 1);
    EXPECT_EQ(Played(kHit), 0);
    EXPECT_EQ(game->m_iHitSoundCooldown, 300);
    EXPECT_TRUE(game->m_bPortraitHit);
    // The next frame, with the cooldown running: the plain hit sound.
    game->m_bHitEffectReady = true;
    game->BeAttack(5);
    EXPECT_EQ(Played(kHit), 1);
    EXPECT_EQ(Played(kStrongHit), 1);
    // The red portrait ends, the band portraits come back; the blood fades away.
    game->m_bStopped = true;  // no more fighting meanwhile
    Frames(150);
    EXPECT_FALSE(game->m_bPortraitHit);
    // Health is 100 - 10 - 15 - 5 = 70, which lies in band 2 (35 to 78), so the portrait at offset
    // 2 is the one that returns.
    EXPECT_TRUE(Shown(CGameControler::kPortraitTag + 2));
    EXPECT_EQ(game->BloodCount(), 0);
}

TEST_F(HealthTest, TheHealthCheckByHealthBoxesAndHeight) {
    // The cases fix the order of the checks. A fall comes first and ignores boxes, then a box
    // heals at 0 or below, and only health strictly below 0 without a box means death. Exactly 0
    // without a box survives.
    const struct {
        const char* what;
        int health;
        int boxes;
        float y;
        bool healed;
        bool dies;
    } cases[] = {
        {"exactly 0 without boxes lives on", 0, 0, damagetest::kHeroY, false, false},
        {"exactly 0 with a box heals", 0, 2, damagetest::kHeroY, true, false},
        {"below 0 with a box heals", -40, 1, damagetest::kHeroY, true, false},
        {"below 0 without boxes dies", -1, 0, damagetest::kHeroY, false, true},
        {"far below 0 in one frame dies", -196, 0, damagetest::kHeroY, false, true},
        {"a fall kills even with boxes", 50, 3, -201.f, false, true},
        {"above full is capped", 150, 0, damagetest::kHeroY, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Play(damagetest::kPlainLevel);
        // Starting the level and the earlier cases may have played effects, so the list is emptied
        // to count only what this one DeadCheck plays.
        eng::AudioEngine::instance().clearPlayedEffects();
        game->m_iHealth = c.health;
        game->m_iHealBoxes = c.boxes;
        game->m_fHeroY = c.y;
        game->DeadCheck();
        // Dying here only opens the revival choice and switches the key set-up to it. The hero
        // counts as dead once the choice is refused, as GivingUpDiesOnceAndLoses shows.
        EXPECT_EQ(game->ChoiceOpen(), c.dies);
        EXPECT_EQ(game->m_iKeySetUp,
                  c.dies ? CGameControler::kKeyRevival : CGameControler::kKeyPlay);
        EXPECT_EQ(Played(kHeal), c.healed ? 1 : 0);
        if (c.healed) {
            EXPECT_EQ(game->m_iHealth, 100);
            EXPECT_EQ(game->m_iHealBoxes, c.boxes - 1);
        }
        // A dying hero may keep his negative health until he is revived, so the lower bound holds
        // for survivors only. The cap of 100 holds for every case.
        if (!c.dies) {
            EXPECT_GE(game->m_iHealth, 0);
        }
        EXPECT_LE(game->m_iHealth, 100);
        // A frame with the choice open runs nothing.
        float x = game->m_fHeroX;
        game->Timer(eng::kFrameInterval);
        if (c.dies) {
            EXPECT_FLOAT_EQ(game->m_fHeroX, x);
        }
    }
}

TEST_F(HealthTest, LowHealthSoundsWithItsCooldown) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    game->m_iHealth = 20;
    game->DeadCheck();
    EXPECT_EQ(Played(kLowHealth), 1);
    EXPECT_EQ(game->m_iLowHealthCooldown, 90);
    EXPECT_TRUE(Shown(CGameControler::kPortraitTag + 3));
    EXPECT_FALSE(Shown(CGameControler::kPortraitTag));
    // DeadCheck itself counts the cooldown down, as no frame runs here. The first call plays the
    // sound and sets 90, the next 89 stay silent, and the 90th plays it again.
    for (int i = 0; i < 89; ++i) game->DeadCheck();
    EXPECT_EQ(Played(kLowHealth), 1);
    game->DeadCheck();
    EXPECT_EQ(Played(kLowHealth), 2);
}

TEST_F(HealthTest, TheHealUsesABoxEndsTheTrapAndCountsTheFewHealsTask) {
    CGameControler* game = Play(7);  // task 2: two heals allowed
    game->m_iHealBoxes = 2;
    // The box count was written by hand, so the icons are refreshed to show two full boxes before
    // the heal takes one.
    game->ShowHealBox();
    game->m_iTrappedFrames = 120;
    game->m_iHealth = -3;
    game->DeadCheck();
    EXPECT_EQ(game->m_iHealth, 100);
    EXPECT_EQ(game->m_iHealBoxes, 1);
    EXPECT_EQ(game->m_iTrappedFrames, 0);
    // The task's value is the number of heals still allowed: level 7 starts with 2 and this heal
    // leaves 1.
    EXPECT_EQ(game->m_iTaskValue[2], 1);
    // With one box left the first icon is full, while the second has changed from its full picture
    // to its empty one.
    EXPECT_TRUE(Shown(CGameControler::kFullIconTag));
    EXPECT_FALSE(Shown(CGameControler::kFullIconTag + 1));
    EXPECT_TRUE(Shown(CGameControler::kEmptyIconTag + 1));
    // The heal pictures run out and the particle after them goes too.
    Frames(300);
    game->m_iHealth = 0;
    game->DeadCheck();
    EXPECT_EQ(game->m_iHealBoxes, 0);
}

// The same heal on another level would leave 0 boxes. Here health is refilled but the count stays
// at 1.
TEST_F(HealthTest, TheTutorialKeepsItsLastBox) {
    CGameControler* game = Play(kTutorialLevel);
    game->m_iHealBoxes = 1;
    game->m_iHealth = 0;
    game->DeadCheck();
    EXPECT_EQ(game->m_iHealth, 100);
    EXPECT_EQ(game->m_iHealBoxes, 1);
}

TEST_F(HealthTest, EachReviveButton) {
    // The medal revival costs 100 when the player has enough (150 leaves 50) and nothing when he
    // has too few (50 stays 50). The supplies revival takes no medals in either case.
    const struct {
        const char* what;
        int medals;
        bool supplies;
        int medalsAfter;
    } cases[] = {
        {"medals with 150", 150, false, 50},
        {"medals with 50 is free", 50, false, 50},
        {"supplies with 150", 150, true, 150},
        {"supplies with 50", 50, true, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Play(damagetest::kPlainLevel);
        GameApp::s_Medal = c.medals;
        // 950 is close enough to the limit of 999 for ten magazines to run past it, so the cap
        // shows.
        game->m_iSlotAmmo[1] = 950;
        game->m_iHealBoxes = 0;
        game->m_iGrenadeNum = 1;
        // Only the safe x is moved. The safe y is still the one set by Play, so the revived hero
        // must stand at 600 and kHeroY.
        game->m_fSafeX = 600.f;
        // This far below the map counts as a fall, which opens the choice even though health is
        // still full.
        game->m_fHeroY = -250.f;
        game->DeadCheck();
        ASSERT_TRUE(game->ChoiceOpen());
        if (c.supplies)
            game->OnReviveSupply(nullptr);
        else
            game->OnReviveMedal(nullptr);
        EXPECT_FALSE(game->ChoiceOpen());
        // The loop relies on the choice's nodes having consecutive tags from the shade to the
        // frame; all of them must be gone after a press.
        for (int tag = CGameControler::kChoiceShadeTag; tag <= CGameControler::kChoiceFrameTag;
             ++tag)
            EXPECT_EQ(game->getChildByTag(tag), nullptr) << tag;
        EXPECT_EQ(GameApp::s_Medal, c.medalsAfter);
        EXPECT_EQ(game->m_iHealth, 100);
        EXPECT_FLOAT_EQ(game->m_fHeroX, 600.f);
        EXPECT_FLOAT_EQ(game->m_fHeroY, damagetest::kHeroY);
        EXPECT_EQ(game->m_iKeySetUp, CGameControler::kKeyPlay);
        EXPECT_FALSE(game->m_bHeroDead);
        EXPECT_EQ(game->m_iHealBoxes, c.supplies ? 3 : 0);
        EXPECT_EQ(game->m_iGrenadeNum, c.supplies ? 10 : 1);
        EXPECT_EQ(game->m_iSlotAmmo[1], c.supplies ? 999 : 950);  // ten magazines, capped
        // A second press after the choice does nothing.
        game->OnReviveMedal(nullptr);
        // After the supplies revival with 150 medals, a late medal press would cost 100 if it
        // still worked, so the unchanged count proves it is ignored.
        EXPECT_EQ(GameApp::s_Medal, c.medalsAfter);
    }
}

TEST_F(HealthTest, TheSuppliesReviveTopsGrenadesUpAndNeverTakesAnyAway) {
    // The result is the larger of the old count and 10: 0 and 9 rise to 10, while 10 and 23 stay
    // as they are.
    const struct { int before, after; } cases[] = {{0, 10}, {9, 10}, {10, 10}, {23, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE("grenades before: " + std::to_string(c.before));
        CGameControler* game = Play(damagetest::kPlainLevel);
        game->m_iGrenadeNum = c.before;
        // The level and the record each keep a grenade count. Both start equal here, and the
        // revival must leave them equal.
        GameApp::s_GrenadeNum = c.before;
        game->m_iHealBoxes = 0;
        game->m_fHeroY = -250.f;
        game->DeadCheck();
        ASSERT_TRUE(game->ChoiceOpen());
        game->OnReviveSupply(nullptr);
        EXPECT_EQ(game->m_iGrenadeNum, c.after);
        EXPECT_EQ(GameApp::s_GrenadeNum, c.after);
    }
}

TEST_F(HealthTest, GivingUpDiesOnceAndLoses) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    game->m_iHealBoxes = 0;
    game->m_iHealth = -1;
    game->DeadCheck();
    game->OnReviveClose(nullptr);
    EXPECT_TRUE(game->m_bHeroDead);
    EXPECT_FALSE(game->ChoiceOpen());
    EXPECT_EQ(Played("MS/Sound/EfHeroDead.mp3"), 1);
    // The result screen is not there at once on giving up; it is put up by the frames that follow.
    Frames(2);
    EXPECT_NE(game->getChildByTag(CGameControler::kResultShadeTag), nullptr);
    EXPECT_FALSE(game->m_pGameoverMenu->IsWon());
    // Nothing more of the health check or the result check runs for a dead hero.
    game->OnReviveMedal(nullptr);
    EXPECT_TRUE(game->m_bHeroDead);
}

TEST_F(HealthTest, RevivalScreenPosition) {
    // The safe x as a share of the map's width W plus an offset.
    const struct {
        const char* what;
        float share;
        float offset;
        bool arena;
        float screenX;
    } cases[] = {
        {"near the map's start", 0.f, 250.f, false, 250.f},
        {"in the middle", 0.5f, 0.f, false, 400.f},
        {"near the map's end", 1.f, -150.f, false, 650.f},
        {"in the boss arena", 0.5f, 0.f, true, 123.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Play(damagetest::kPlainLevel);
        float width = float(game->m_iMapScreens) * 800.f;
        // With at least two screens the middle is 800 or more from either end, so the start,
        // middle and end cases really fall into different zones.
        ASSERT_GE(width, 1600.f);
        game->m_fSafeX = width * c.share + c.offset;
        game->m_bInBossArena = c.arena;
        // 123 matches none of the computed positions, so it shows whether Relife wrote the screen
        // x or kept it.
        game->m_fHeroScreenX = 123.f;
        game->Relife();
        EXPECT_FLOAT_EQ(game->m_fHeroScreenX, c.screenX);
        EXPECT_FLOAT_EQ(game->m_fFallSpeed, 0.f);
        EXPECT_EQ(game->m_iShakeFrames, 20);
    }
}

TEST_F(HealthTest, TheRevivalBlastsTheMonstersOnScreen) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    MonsterInfomation* near = AddMonster(0, damagetest::kHeroX + 100.f);
    // Four times the 100 health of the far monster, to show that the blast also kills a strong
    // one. The far monster must lose nothing.
    near->hp = 400;
    MonsterInfomation* far = AddMonster(0, damagetest::kFarX);
    game->Relife();
    EXPECT_FALSE(near->active);
    EXPECT_EQ(far->hp, 100);
}

TEST_F(HealthTest, TheEscortedPersonFalls) {
    CGameControler* game = Play(2);
    // The hero's own health is full, so it is the escorted person's death alone that ends the
    // level.
    game->m_iEscortHealth = 0;
    game->m_iHealth = 100;
    game->DeadCheck();
    EXPECT_TRUE(game->m_bHeroDead);
    EXPECT_TRUE(game->m_bStopped);
    EXPECT_EQ(game->m_iEscortHitFrames, -1);
    Frames(2);
    EXPECT_NE(game->getChildByTag(CGameControler::kResultShadeTag), nullptr);
}

TEST_F(HealthTest, TheCountersStartFromTheRecord) {
    // The stored number is held between 0 and 3: -1 becomes 0 and 7 becomes 3.
    const struct {
        int stored;
        int boxes;
    } cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        GameApp::s_Healbox = c.stored;
        GameApp::s_GrenadeNum = 7;
        GameApp::s_SkillEnergy[0] = 40;
        GameApp::m_Sell2 = 2;
        // Start without Play is enough, because the counters are already taken when the level is
        // built. The record therefore has to be filled before this call.
        CGameControler* game = Start(damagetest::kPlainLevel);
        EXPECT_EQ(game->m_iHealBoxes, c.boxes);
        EXPECT_EQ(game->m_iGrenadeNum, 7);
        EXPECT_EQ(game->m_iSkillEnergy, 40);
        EXPECT_EQ(game->m_iStoredRefills, 2);
    }
}

TEST_F(HealthTest, ALevelEndedAtOnceStoresTheRecordBackUnchanged) {
    GameApp::s_Healbox = 2;
    GameApp::s_GrenadeNum = 7;
    GameApp::s_SkillEnergy[0] = 40;
    GameApp::s_Money = 1234;
    // Slot 1 carries weapon 3, so s_BulletNum[3] is the count that goes into the level and is
    // written back at its end.
    GameApp::s_WeaponUse[1] = 3;
    GameApp::s_BulletNum[3] = 77;
    CGameControler* game = Play(damagetest::kPlainLevel);
    game->Lose(0.f);
    EXPECT_EQ(GameApp::s_Healbox, 2);
    EXPECT_EQ(GameApp::s_GrenadeNum, 7);
    EXPECT_EQ(GameApp::s_SkillEnergy[0], 40);
    EXPECT_EQ(GameApp::s_Money, 1234);
    EXPECT_EQ(GameApp::s_BulletNum[3], 77);
}

TEST_F(HealthTest, TheThrowSpendsBothGrenadeCounts) {
    GameApp::s_GrenadeNum = 2;
    CGameControler* game = Play(damagetest::kPlainLevel);
    // One throw lowers the level's count and the record's together, from 2 to 1 each.
    game->onTouchFighter(0);
    EXPECT_EQ(game->m_iGrenadeNum, 1);
    EXPECT_EQ(GameApp::s_GrenadeNum, 1);
    // With none left in the level nothing is thrown.
    game->m_iGrenadeNum = 0;
    // The first throw's state is cleared so that it cannot be what holds back the second press.
    // The record still has 1, so it is the level's own count of 0 that stops the throw.
    game->m_iGrenadeThrow = 0;
    game->onTouchFighter(0);
    EXPECT_EQ(GameApp::s_GrenadeNum, 1);
}

TEST_F(HealthTest, ReloadTakesTheRecordsCounters) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    // Bullets are stored by weapon, not by slot, so the index goes through the weapon that slot 1
    // holds.
    GameApp::s_BulletNum[game->m_iSlotWeapon[1]] = 55;
    GameApp::s_GrenadeNum = 9;
    GameApp::m_Sell2 = 1;
    game->reloadResCount();
    EXPECT_EQ(game->m_iSlotAmmo[1], 55);
    EXPECT_EQ(game->m_iGrenadeNum, 9);
    EXPECT_EQ(game->m_iStoredRefills, 1);
}

// Pictures of the hit, the heal and low health, to be looked at.
class HealthShotTest : public HealthTest {
protected:
    // Pictures go to test-shots/health under the working directory, and an older one of the same
    // name is replaced. A failed ASSERT_TRUE leaves only this function; the calling test goes on.
    void Shoot(const std::string& name) {
        std::filesystem::path folder = std::filesystem::current_path() / "test-shots" / "health";
        std::filesystem::create_directories(folder);
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((folder / (name + ".png")).string()));
    }
};

TEST_F(HealthShotTest, AHitAHealAndLowHealth) {
    CGameControler* game = Play(damagetest::kPlainLevel);
    Frames(140);  // the HUD has slid in and shows the health
    game->m_bHitEffectReady = true;
    game->BeAttack(30);
    // A few frames bring the hit onto the screen, while the red portrait is still up for the
    // picture.
    Frames(4);
    EXPECT_TRUE(game->m_bPortraitHit);
    Shoot("hit");
    game->m_iHealBoxes = 2;
    game->m_iHealth = 0;
    game->DeadCheck();
    Frames(30);
    EXPECT_EQ(game->m_iHealBoxes, 1);
    Shoot("heal");
    Frames(140);
    game->m_iHealth = 20;
    // Here the frames run the health check themselves, without a direct DeadCheck, and 20 lies in
    // band 3, so the portrait at offset 3 appears.
    Frames(4);
    EXPECT_TRUE(Shown(CGameControler::kPortraitTag + 3));
    Shoot("low_health");
}

}  // namespace
