// The hero skills on a plain level of the pack, for each hero type: the stages on their timers,
// the targets in reach and the damage, the world standing still, the refill, the refusals and the
// crystals that fill the gauge.
#include <gtest/gtest.h>

#include "DamageFixture.h"
#include "app/AchieveAdd.h"
#include "play/MonsterTables.h"
#include "play/SkillFigures.h"

namespace {

using damagetest::DamageTest;
using damagetest::kHeroY;

constexpr int kFrames = 70;  // frames per second
// The screen's centre with the hero standing at x 400, screen x 400.
constexpr float kCentreX = 400.f;
constexpr int kPlainKind = 0;
constexpr int kBossKind = 13;

class SkillTest : public DamageTest {
protected:
    // Sets the hero type before Start, which builds the hero from it, and drops the old game and
    // the scene's children first so that one test can run several heroes in turn. GameStart is not
    // called here, so m_bStopped is cleared by hand.
    void Hero(int type) {
        GameApp::s_HeroType = type;
        m_game = eng::RefPtr<CGameControler>();
        m_scene->removeAllChildren(true);
        Start(damagetest::kPlainLevel);
        m_game->m_bStopped = false;
    }
    // One frame of the engine (callbacks, actions) and of the controller's frame loop.
    void Frame() {
        // The engine goes first, since its callbacks can end a skill. The loops below that must
        // stop at that point run the two halves separately.
        Frames(1);
        m_game->Timer(eng::kFrameInterval);
    }
    void Release() {
        m_game->m_iSkillEnergy = 100;
        m_game->onTouchSkillRelease();
    }
    // Frames until the skill's stages own the level (the cut-in is over); -1 if never.
    int FramesToRunning() {
        // Gives up after 700 frames, ten seconds of play, so a skill that never starts fails the
        // test instead of hanging it.
        for (int i = 0; i < 10 * kFrames; ++i) {
            Frame();
            if (m_game->m_bSkillRunning) return i;
        }
        return -1;
    }
    // Tests the condition before each frame, so it returns 0 if it is false at once. A condition
    // that never ends returns 700, far above the expected counts.
    int FramesWhile(const std::function<bool()>& holds) {
        int n = 0;
        while (holds() && n < 10 * kFrames) {
            Frame();
            ++n;
        }
        return n;
    }
    // Releases and runs the skill up to its end, before any frame of play after it.
    void RunSkill() {
        Release();
        ASSERT_GE(FramesToRunning(), 0);
        for (int i = 0; i < 10 * kFrames && m_game->m_bSkillRunning; ++i) {
            // The skill may end inside Frames(1). Timer is then left out, because it would run a
            // frame of ordinary play and change the monsters before the test reads them.
            Frames(1);
            if (m_game->m_bSkillRunning) m_game->Timer(eng::kFrameInterval);
        }
        ASSERT_FALSE(m_game->m_bSkillRunning);
    }
    bool Dead(const MonsterInfomation* m) const { return !m->active || m->hp <= 0; }
};

TEST_F(SkillTest, EachSkillRunsItsStagesOnTheirTimesAndCountsItsAchievement) {
    struct Case {
        int hero;
        int achievement;
        int damageHow;
        float secondStage;  // seconds from the start of the skill to its second stage
        float end;
    };
    const Case cases[] = {
        {kFirstHero, 41, kHowShot, 0.3f, 0.3f + 0.4f + 2.f},
        {kSecondHero, 45, kHowShot, 0.5f, 0.5f + 1.2f},
        {kBotHero, 49, kHowBlast, 0.5f, 0.5f + 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero type " + std::to_string(c.hero));
        EXPECT_EQ(kSkillFigures[c.hero].achievement, c.achievement);
        EXPECT_EQ(kSkillFigures[c.hero].damageHow, c.damageHow);
        Hero(c.hero);
        int before = AchieveAdd::GetNumNow(c.achievement);
        Release();
        EXPECT_EQ(AchieveAdd::GetNumNow(c.achievement), before + 1);
        ASSERT_GE(FramesToRunning(), 0);
        // The second stage: the thunder's lightning list, the plant's vines, the bot's strike.
        int second = FramesWhile([&] {
            // Each skill's second stage creates an object of its own, so its pointer turning
            // non-null marks the moment.
            if (c.hero == kFirstHero) return m_game->m_pLightnings == nullptr;
            if (c.hero == kSecondHero) return m_game->m_pSkillEffect == nullptr;
            return m_game->m_pSkillGround == nullptr;
        });
        // In frames this is 0.3 * 70 = 21 for the first hero and 35 for the other two, with two
        // frames of slack.
        EXPECT_NEAR(second, c.secondStage * kFrames, 2);
        // Counting goes on where the second stage began, so the sum runs from the skill's start:
        // 2.7 s is 189 frames, 1.7 s is 119 and 1.6 s is 112.
        int end = second + FramesWhile([this] { return m_game->m_bSkillRunning; });
        EXPECT_NEAR(end, c.end * kFrames, 2);
        EXPECT_FALSE(m_game->m_bSkillReleased);
        EXPECT_EQ(m_game->m_pLightnings, nullptr);
    }
}

TEST_F(SkillTest, AFullGaugeHitsEveryMonsterInReachForEachHero) {
    for (int hero = 0; hero < kHeroTypes; ++hero) {
        for (bool escort : {false, true}) {
            SCOPED_TRACE("hero type " + std::to_string(hero) + (escort ? ", escort" : ""));
            Hero(hero);
            if (escort) m_game->m_iLevelKind = kKindEscort;
            // The screen reaches 400 px to each side of its centre, so the monster at 700 is out
            // of sight but within reach. The one at 900 is beyond it, except on an escort level.
            MonsterInfomation* near = AddMonster(kPlainKind, kCentreX + 100.f, kHeroY);
            MonsterInfomation* hidden = AddMonster(kPlainKind, kCentreX - 100.f, kHeroY);
            MonsterInfomation* unseen = AddMonster(kPlainKind, kCentreX + 700.f, kHeroY);
            MonsterInfomation* far = AddMonster(kPlainKind, kCentreX + 900.f, kHeroY);
            MonsterInfomation* boss = AddMonster(kBossKind, kCentreX + 200.f, kHeroY);
            // Added as a plain monster and turned into a hidden ambusher by hand; its 100 hp must
            // come through untouched though it stands only 100 px away.
            hidden->type = kRockAmbusher;
            hidden->hidden = true;
            boss->hp = boss->hpMax = 5000;
            RunSkill();
            EXPECT_TRUE(Dead(near));
            EXPECT_TRUE(Dead(unseen)) << "700 px from the centre";
            EXPECT_EQ(Dead(far), escort) << "900 px from the centre";
            EXPECT_EQ(hidden->hp, 100) << "hidden in its rock";
            EXPECT_EQ(boss->hp, 5000 - kSkillDamage);
            // The near and the unseen monster make two; on an escort level the far one adds a
            // third.
            EXPECT_GE(m_game->m_iKillCount, 2);
            // Survivors move again (the plant and the bot leave no armature paused).
            EXPECT_FALSE(boss->pArmature->getAnimation()->isPause());
            EXPECT_FALSE(m_game->GetHero()->GetArmature()->getAnimation()->isPause());
        }
    }
}

TEST_F(SkillTest, NoMonsterMovesOrSpawnsFromReleaseToEnd) {
    for (int hero = 0; hero < kHeroTypes; ++hero) {
        SCOPED_TRACE("hero type " + std::to_string(hero));
        Hero(hero);
        MonsterInfomation* walker = AddMonster(kPlainKind, kCentreX + 300.f, kHeroY);
        walker->hp = walker->hpMax = 100000;  // survives, and would walk to the hero
        int cooldown = walker->attackTimer;
        Release();
        size_t monsters = m_game->m_vecMonster.size();
        int frames = 0;
        // The loop covers the cut-in as well as the stages, since m_bSkillReleased stays set from
        // the release to the very end.
        while (m_game->m_bSkillReleased && frames < 10 * kFrames) {
            Frames(1);
            if (!m_game->m_bSkillReleased) break;  // the end came: play goes on from here
            m_game->Timer(eng::kFrameInterval);
            ++frames;
            ASSERT_EQ(walker->x, kCentreX + 300.f) << "frame " << frames;
            ASSERT_EQ(walker->attackTimer, cooldown) << "frame " << frames;
            ASSERT_EQ(m_game->m_vecMonster.size(), monsters) << "frame " << frames;
            ASSERT_TRUE(m_game->m_vecChopper.empty()) << "frame " << frames;
        }
        EXPECT_FALSE(m_game->m_bSkillReleased);
        // One hit in the whole skill: a second would take kSkillDamage twice.
        EXPECT_EQ(walker->hp, 100000 - kSkillDamage);
    }
}

TEST_F(SkillTest, AStoredRefillFillsTheGaugeAgainAtTheEnd) {
    for (int refills : {0, 1}) {
        SCOPED_TRACE(std::to_string(refills) + " refills");
        Hero(kFirstHero);
        m_game->m_iStoredRefills = refills;
        // The stored refill is counted in the level and in GameApp, so both are set alike and both
        // must drop to 0 when it is used.
        GameApp::m_Sell2 = refills;
        RunSkill();
        EXPECT_EQ(m_game->m_iSkillEnergy, refills ? 100 : 0);
        EXPECT_EQ(m_game->m_iStoredRefills, 0);
        EXPECT_EQ(GameApp::m_Sell2, 0);
        EXPECT_EQ(m_game->getChildByTag(CGameControler::kSkillReadyTag) != nullptr, refills == 1);
        // A full gauge releases again at once.
        m_game->onTouchBombOrSkill();
        EXPECT_EQ(m_game->m_bSkillReleased, refills == 1);
    }
}

TEST_F(SkillTest, ARefusedReleaseDoesNothingAndPlaysNoSound) {
    struct Case {
        const char* name;
        std::function<void(CGameControler&)> set;
    };
    const Case cases[] = {
        {"energy 99", [](CGameControler& g) { g.m_iSkillEnergy = 99; }},
        {"stunned", [](CGameControler& g) { g.m_iStunFrames = 10; }},
        {"boss reward phase", [](CGameControler& g) { g.m_bBossBoxPhase = true; }},
        {"lightning list held",
         [](CGameControler& g) { g.m_pLightnings = std::make_unique<std::vector<eng::Node*>>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero(kFirstHero);
        m_game->m_iSkillEnergy = 100;
        // Applied after the gauge is filled, so each case breaks one condition of a release that
        // would otherwise go through, and the energy case can lower it to 99.
        c.set(*m_game.get());
        int energy = m_game->m_iSkillEnergy;
        int count = AchieveAdd::GetNumNow(41);
        eng::AudioEngine::instance().clearPlayedEffects();
        // Tries the direct release and then the shared button, as both must refuse.
        m_game->onTouchSkillRelease();
        m_game->onTouchBombOrSkill();
        EXPECT_FALSE(m_game->m_bSkillReleased);
        EXPECT_FALSE(m_game->m_bStopped);
        EXPECT_EQ(m_game->m_iSkillEnergy, energy);
        EXPECT_EQ(AchieveAdd::GetNumNow(41), count);
        Frames(5);
        EXPECT_TRUE(eng::AudioEngine::instance().playedEffects().empty());
        m_game->m_pLightnings.reset();
    }
}

TEST_F(SkillTest, ACrystalToAFullGaugeClampsAndShowsTheReadyState) {
    struct Case {
        int energy;
        int expected;
    };
    // A crystal adds 10: 85 gives 95, 90 gives exactly 100, and 95 would give 105 but is held at
    // 100.
    for (Case c : {Case{85, 95}, Case{90, 100}, Case{95, 100}}) {
        SCOPED_TRACE("from " + std::to_string(c.energy));
        Hero(kFirstHero);
        m_game->m_iSkillEnergy = c.energy;
        eng::Sprite* particle = eng::Sprite::create();
        m_game->addChild(particle);
        m_game->CallBackRemoveSelfP(particle, particle);
        EXPECT_EQ(m_game->m_iSkillEnergy, c.expected);
        bool full = c.expected == 100;
        EXPECT_EQ(m_game->getChildByTag(CGameControler::kSkillReadyTag) != nullptr, full);
    }
}

TEST_F(SkillTest, TheBotStrikesWithItsArmatureRunning) {
    Hero(kBotHero);
    Release();
    EXPECT_TRUE(m_game->GetHero()->GetArmature()->getAnimation()->isPause());
    ASSERT_GE(FramesToRunning(), 0);
    eng::ArmatureAnimation* body = m_game->GetHero()->GetArmature()->getAnimation();
    // Choosing the movement is not enough: the release paused this animation, so it must also be
    // running again for the strike to be seen.
    EXPECT_EQ(body->getCurrentMovementIndex(), 20);
    EXPECT_FALSE(body->isPause());
    EXPECT_TRUE(body->isPlaying());
}

}  // namespace
