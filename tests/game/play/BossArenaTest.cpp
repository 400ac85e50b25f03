// The boss arena on levels of the content pack: the warning and the end of the intro, the reward
// phase a boss's death starts (what it clears, the falling crates and where they land, the
// reward box and the win it brings), the tutorial's own reward, and the result's stars or stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DamageFixture.h"
#include "app/LevelRanges.h"
#include "engine/scene/Node.h"
#include "overlays/ccbBossBox.h"
#include "overlays/ccbGameBossMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "play/CHero.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kShot = 1;
// Engine frames covering `seconds`.
int FramesFor(float seconds) {
    // Adding a half rounds to the nearest frame, since the cast alone cuts off the fraction. With
    // a frame of 1/60 s, 2.95 s is 177 frames, and a float result just under that would otherwise
    // give 176.
    return int(seconds / eng::kFrameInterval + 0.5f);
}

class BossArenaTest : public damagetest::DamageTest {
protected:
    // A started level with the hero at the start of its last section.
    CGameControler* Play(int level) {
        CGameControler* game = Start(level);
        game->GameLoadingSecond();
        game->GameStart();
        // The last section with no quota left is the state in which WinCheck opens the arena once
        // EnterArena has moved the hero. Loading and starting come first, so these values are set
        // on a level already running.
        game->m_iSectionIndex = game->m_iSectionCount - 1;
        game->m_iSectionQuota = 0;
        game->m_fHeroY = damagetest::kHeroY;
        return game;
    }
    float Width() const { return float(m_game->m_iMapScreens) * eng::kDesignWidth; }
    // The hero where the arena's trigger takes him, with the camera following.
    void EnterArena() {
        // World and screen position must agree: 500 px before the end of the map and 300 px into
        // the screen put the camera's left edge 800 px before the end, on the last screen.
        m_game->m_fHeroX = Width() - 500.f;
        m_game->m_fHeroScreenX = 300.f;
        m_game->WinCheck();
        ASSERT_TRUE(m_game->m_bInBossArena);
    }
    // A boss as the spawn sets it up: its bar is built.
    MonsterInfomation* AddBoss(int kind, float x) {
        MonsterInfomation* boss = AddMonster(kind, x);
        // The bar is built by a separate call after the monster is added; tests that read
        // m_pBossBar after a death depend on it.
        m_game->AddBossBar();
        return boss;
    }
    int ChildrenAtZ(int z) const {
        int n = 0;
        // Only direct children of the game layer are counted, not nodes further down the tree.
        for (eng::Node* child : m_game->getChildren()) n += child->getZOrder() == z ? 1 : 0;
        return n;
    }
    // The reward phase's frames as the frame loop runs them (BossBox, then the countdown).
    void RewardFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // BossBox runs before the countdown drops, so it sees the value left by the frame
            // before. Starting from 450, n frames show it 450 down to 451 - n. Nothing else of the
            // game is advanced, which keeps the reward phase apart from the rest of the frame
            // loop.
            m_game->BossBox();
            --m_game->m_iWinCountdown;
        }
    }

    testsupport::SettingsFolder m_settings;
};

TEST_F(BossArenaTest, TheIntroEndsThreeSecondsAfterTheTriggerKeepingOnlyTheBoss) {
    CGameControler* game = Play(5);
    MonsterInfomation* boss = AddBoss(5, Width() - 200.f);
    // The references keep both armatures alive after the game lets go of them, so their parent can
    // still be asked for at the end.
    eng::RefPtr<eng::Node> soldier(AddMonster(0, Width() - 600.f)->pArmature);
    eng::RefPtr<eng::Node> heavy(AddMonster(3, Width() - 300.f)->pArmature);
    // Counted with all three monsters present; the two ordinary ones must be gone from it after
    // the intro.
    int armatures = game->GetHero()->MonsterCount();
    EnterArena();
    eng::Node* warning = game->getChildByTag(CGameControler::kBossMenuTag);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning, static_cast<eng::Node*>(game->m_pBossMenu));
    EXPECT_EQ(warning->getZOrder(), CGameControler::kBossMenuZ);
    EXPECT_FALSE(game->getControl());  // keys are dropped during the pan and the intro
    // BossMovie comes 3 s after the trigger.
    Frames(FramesFor(2.95f));
    EXPECT_TRUE(game->m_bCameraToArena);
    EXPECT_EQ(game->m_vecMonster.size(), 3u);
    // Stops on the very frame the pan ends, so the checks below see the state right after it.
    // Together with the wait before, the end must fall between 2.95 s and 3.05 s.
    for (int i = 0; i < FramesFor(0.1f) && game->m_bCameraToArena; ++i) Frames(1);
    EXPECT_FALSE(game->m_bCameraToArena);
    EXPECT_EQ(game->getChildByTag(CGameControler::kBossMenuTag), nullptr);
    EXPECT_EQ(game->m_pBossMenu, nullptr);
    // The boss spawned before the trigger stays; the others go with their armatures.
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_EQ(game->m_vecMonster[0], boss);
    EXPECT_EQ(game->GetHero()->MonsterCount(), armatures - 2);
    EXPECT_EQ(soldier->getParent(), nullptr);
    EXPECT_EQ(heavy->getParent(), nullptr);
    EXPECT_NE(boss->pArmature->getParent(), nullptr);
    // Key control is back, on the play keys.
    EXPECT_TRUE(game->getControl());
    EXPECT_EQ(game->m_iKeySetUp, CGameControler::kKeyPlay);
}

TEST_F(BossArenaTest, TheTutorialsIntroEndLeavesTheKeysToTheGuide) {
    CGameControler* game = Play(kTutorialLevel);
    game->m_iGuideStage = 11;
    // Control is taken away first, so finding it still off at the end shows that BossMovie did not
    // give it back, as it does on other levels.
    game->setControl(false);
    for (int tag : {21, 22, 23, 27, 47}) ASSERT_NE(game->getChildByTag(tag), nullptr) << tag;
    game->BossMovie(0.f);
    EXPECT_EQ(game->m_iGuideStage, 12);
    // The guide's nodes are hidden, not removed: they must still be found by tag.
    for (int tag : {21, 22, 23, 27, 47}) EXPECT_FALSE(game->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_FALSE(game->getControl());
}

TEST_F(BossArenaTest, ABossDeathClearsTheArenaAndStartsTheRewardPhase) {
    CGameControler* game = Play(29);
    MonsterInfomation* boss = AddBoss(14, Width() - 300.f);
    AddMonster(0, Width() - 600.f);
    int armatures = game->GetHero()->MonsterCount();
    game->m_fLimitX = boss->x - 195.f;  // boss 5 holds the hero back
    auto* shot = new AttackingObject();
    shot->node = eng::Sprite::create("bullet/5/1.png");
    game->GetFront()->GetTileMap()->addChild(shot->node);
    game->m_vecAttack.push_back(shot);
    eng::RefPtr<eng::Node> shotPicture(shot->node);
    // The flame shot is the same object as the one in m_vecAttack, so when the vector is cleared
    // this pointer must be cleared too, or it would be left pointing at a shot that is no longer
    // in play.
    game->m_pFlameShot = shot;
    auto* projectile = new Chopper();
    projectile->node = eng::Sprite::create("bullet/5/1.png");
    game->GetFront()->GetTileMap()->addChild(projectile->node);
    eng::RefPtr<eng::Node> projectilePicture(projectile->node);
    game->m_vecChopper.push_back(projectile);
    game->m_iWeaponSlot = 1;
    game->m_bFlameOn = true;
    game->m_iFireCooldown = 7;
    // Copied before the kill because the boss leaves m_vecMonster during it, and the particle must
    // appear where the boss stood.
    float x = boss->x, y = boss->y;

    EXPECT_EQ(Kill(boss, kShot), 1);
    EXPECT_TRUE(game->m_vecMonster.empty());
    // Two fewer: the death takes the ordinary monster along with the boss.
    EXPECT_EQ(game->GetHero()->MonsterCount(), armatures - 2);
    EXPECT_TRUE(game->m_vecAttack.empty());
    EXPECT_TRUE(game->m_vecChopper.empty());
    EXPECT_EQ(shotPicture->getParent(), nullptr);
    EXPECT_EQ(projectilePicture->getParent(), nullptr);
    EXPECT_EQ(game->m_pFlameShot, nullptr);
    EXPECT_EQ(game->m_pFlameSprite, nullptr);
    EXPECT_FALSE(game->m_bFlameOn);
    EXPECT_EQ(game->m_iWeaponSlot, 0);
    EXPECT_EQ(game->m_iFireCooldown, 0);
    EXPECT_TRUE(game->m_bBossBoxPhase);
    EXPECT_FALSE(game->m_bBossBoxDone);
    EXPECT_EQ(game->m_iWinCountdown, 450);
    // The map's objects are emptied so that the crates landing later are counted from zero.
    EXPECT_EQ(game->GetFront()->GetObjectNum(), 0);
    EXPECT_EQ(game->GetFront()->GetObjectRoom(), 255);
    EXPECT_EQ(game->m_iBoxObjects, 0);
    eng::Node* particle = game->GetFront()->GetTileMap()->getChildByTag(932);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getPosition(), eng::Vec2(x, y));
    EXPECT_EQ(particle->getZOrder(), 2);
    EXPECT_EQ(game->m_iBossBarPercent, 0);
    EXPECT_FLOAT_EQ(game->m_pBossBar->getPercentage(), 0.f);
    // -1 stands for no limit, so the hero can walk freely once the boss is gone.
    EXPECT_FLOAT_EQ(game->m_fLimitX, -1.f);
}

TEST_F(BossArenaTest, Boss2sLastPartStartsTheRewardPhase) {
    CGameControler* game = Play(11);
    MonsterInfomation* boss = AddBoss(8, Width() - 300.f);
    boss->hp = 1;
    boss->partHp[0] = 10;
    // With the other two parts marked dead, a hit of 10 on a part with 10 left takes the last one,
    // and the call returns 1 as for any kill.
    boss->partAlive[1] = boss->partAlive[2] = false;
    EXPECT_EQ(game->MonsterBeAttack(boss, 10, kShot), 1);
    EXPECT_TRUE(game->m_bBossBoxPhase);
    EXPECT_TRUE(game->m_vecMonster.empty());
}

TEST_F(BossArenaTest, CratesFallAndLandByLevel) {
    struct Case {
        int level;
        float land, top, lift;
    };
    // Level 30 has its own heights, with the top at 3840 where the others use 480; the landing
    // line and the lift vary separately from level to level.
    const Case cases[] = {{5, 120, 480, 0},    {11, 120, 480, -20}, {23, 120, 480, 50},
                          {30, 3460, 3840, 0}, {54, 100, 480, 0},   {55, 120, 480, 0},
                          {56, 110, 480, -20}, {58, 110, 480, 50},  {60, 110, 480, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(CGameControler::BoxLandY(c.level), c.land);
        EXPECT_FLOAT_EQ(CGameControler::BoxTopY(c.level), c.top);
        EXPECT_FLOAT_EQ(CGameControler::BoxLandLift(c.level), c.lift);
    }
    for (int level : {30, 23}) {
        SCOPED_TRACE(level);
        CGameControler* game = Play(level);
        // The reward phase is started directly, without a boss or a kill, so only the crates are
        // tested.
        game->BossBoxStart(Width() - 300.f, 100.f);
        RewardFrames(1);
        ASSERT_EQ(game->m_vecBoxDown.size(), 1u);
        BoxDown* first = game->m_vecBoxDown[0];
        EXPECT_FLOAT_EQ(first->y, CGameControler::BoxTopY(level));
        EXPECT_GE(first->x, Width() - 800.f);
        EXPECT_LT(first->x, Width());
        // The first crate comes on frame 1 and the sixteenth on frame 151, so 201 frames in all
        // leave the last one 50 frames to fall.
        RewardFrames(200);
        // Sixteen crates, one every ten frames, each landed at the first height below its line.
        EXPECT_TRUE(game->m_vecBoxDown.empty());
        ASSERT_EQ(game->m_iBoxObjects, 16);
        // Checked before the crates are read by index, since the loop below goes up to 15.
        ASSERT_EQ(game->GetFront()->GetObjectNum(), 16);
        const MapObject& crate = game->GetFront()->GetMapObjects()[0];
        // On level 23 the line is 120 and the crate stops at 110; the lift of 50 then stores it at
        // 160. Level 30 has no lift, so 3450 is kept as it is.
        float landed = level == 30 ? 3450.f : 110.f;
        EXPECT_FLOAT_EQ(crate.y, landed + CGameControler::BoxLandLift(level));
        EXPECT_EQ(crate.type, kObjectCrate);
        EXPECT_FLOAT_EQ(crate.width, 68.f);
        EXPECT_FLOAT_EQ(crate.height, 50.f);
        EXPECT_EQ(crate.strPicture, "Tile/xiangzi.png");
        for (int i = 0; i < 16; ++i) {
            float x = game->GetFront()->GetMapObjects()[i].x;
            EXPECT_GE(x, Width() - 800.f);
            EXPECT_LT(x, Width());
        }
    }
}

TEST_F(BossArenaTest, TheRewardBoxComesAtCountdown330AndItsEndWinsTheLevel) {
    CGameControler* game = Play(5);
    game->BossBoxStart(Width() - 300.f, 100.f);
    // These 120 frames end with BossBox having seen 331, so there is no box yet; the next call
    // sees 330, brings the box and removes the particle.
    RewardFrames(450 - 330);  // the countdown now stands at 330
    EXPECT_EQ(game->m_pBossBox, nullptr);
    EXPECT_NE(game->GetFront()->GetTileMap()->getChildByTag(932), nullptr);
    RewardFrames(1);
    ASSERT_NE(game->m_pBossBox, nullptr);
    EXPECT_EQ(game->m_pBossBox->getParent(), game);
    EXPECT_EQ(game->m_pBossBox->getZOrder(), CGameControler::kBossBoxZ);
    EXPECT_EQ(game->m_pBossBox->getTag(), 50);
    EXPECT_FLOAT_EQ(game->m_pBossBox->getScale(), 0.9f);
    EXPECT_EQ(game->m_pBossBox->getPosition(), eng::Vec2(-60.f, 80.f));
    EXPECT_EQ(game->GetFront()->GetTileMap()->getChildByTag(932), nullptr);
    EXPECT_NE(game->m_pControlMenu, nullptr);  // the HUD under the same tag is untouched
    // The box's own timeline ends it; the next frame wins the level.
    for (int i = 0; i < 600 && !game->m_bBossBoxDone; ++i) Frames(1);
    ASSERT_TRUE(game->m_bBossBoxDone);
    Frames(2);
    EXPECT_TRUE(game->m_bWon);
    EXPECT_TRUE(game->m_pGameoverMenu->IsWon());
}

TEST_F(BossArenaTest, NoWinAfterTheHeroHasDied) {
    CGameControler* game = Play(5);
    game->BossBoxStart(Width() - 300.f, 100.f);
    game->m_bBossBoxDone = true;
    // The finished box would win the level on the next tick, as the test above shows, but the
    // hero's death takes precedence.
    game->m_bHeroDead = true;
    game->Timer(eng::kFrameInterval);
    EXPECT_FALSE(game->m_bWon);
}

TEST_F(BossArenaTest, TheTutorialsRewardHasNoBoxAndGivesTheThirdHerosPart) {
    CGameControler* game = Play(kTutorialLevel);
    // These are static and outlast a single test, so both are set here and do not depend on what
    // ran before.
    GameApp::s_Hero3Array[0] = 0;
    GameApp::s_Hero3 = 6;
    MonsterInfomation* boss = AddBoss(5, 4900.f);
    EXPECT_EQ(Kill(boss, kShot), 1);
    EXPECT_EQ(GameApp::s_Hero3Array[0], 1);
    EXPECT_EQ(GameApp::s_Hero3, 5);
    EXPECT_EQ(game->m_iGuideStage, 14);
    EXPECT_TRUE(game->m_bBossBoxPhase);
    EXPECT_EQ(game->m_iWinCountdown, 450);
    eng::Node* particle = game->GetFront()->GetTileMap()->getChildByTag(932);
    ASSERT_NE(particle, nullptr);
    // A fixed place on the tutorial map, not the spot at x 4900 where the boss was put.
    EXPECT_EQ(particle->getPosition(), eng::Vec2(5018.f, 119.f));
    // 200 frames take the countdown from 450 to 250, well past 330, where other levels bring the
    // box.
    RewardFrames(200);
    EXPECT_EQ(game->m_pBossBox, nullptr);
    EXPECT_EQ(game->GetFront()->GetTileMap()->getChildByTag(932), nullptr);
    EXPECT_FALSE(game->m_bBossBoxDone);
}

TEST_F(BossArenaTest, PauseIsRefusedInTheRewardPhase) {
    CGameControler* game = Play(5);
    game->m_bNpcTalkStarted = true;
    game->BossBoxStart(Width() - 300.f, 100.f);
    game->PauseGame(0);
    EXPECT_FALSE(game->m_bStopped);
}

TEST_F(BossArenaTest, TheResultFliesStarsOrTheBossStamp) {
    struct Case {
        int level;
        int stars;
        bool stamp;
    };
    const Case cases[] = {{0, 0, false}, {0, 1, false},  {0, 2, false}, {0, 3, false},
                          {5, 3, true},  {30, 2, false}, {49, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.stars));
        CGameControler* game = Start(c.level);
        game->m_iStars = c.stars;
        // Other nodes may already lie at this height, so only the increase counts as the stamp.
        int stampsBefore = ChildrenAtZ(25);
        game->ShowStar();
        // One star every 0.7 s from 0.3 s on.
        float now = 0.f;
        auto until = [&](float t) {
            // Runs only the frames between the last time asked for and this one, so the times
            // given must rise.
            Frames(FramesFor(t - now));
            now = t;
        };
        for (int star = 1; star <= 3; ++star) {
            // The stars are due at 0.3, 1.0 and 1.7 s, and each is checked 0.05 s before and
            // after. With two stars, the third check finds 2 both times.
            float due = 0.3f + 0.7f * float(star - 1);
            until(due - 0.05f);
            EXPECT_EQ(game->m_iStarsShown, c.stamp ? 0 : std::min(star - 1, c.stars)) << star;
            until(due + 0.05f);
            EXPECT_EQ(game->m_iStarsShown, c.stamp ? 0 : std::min(star, c.stars)) << star;
        }
        EXPECT_EQ(ChildrenAtZ(25) - stampsBefore, c.stamp ? 1 : 0);
    }
}

}  // namespace
