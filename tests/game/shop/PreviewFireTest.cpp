// The preview firing and swinging: automatic fire of a gun, the flame, the fan and the triple
// shot, the rocket's burst, the beat of a blade, and the bot's displays.
#include <cmath>
#include <map>
#include <vector>

#include "PreviewFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"

namespace previewtest {
namespace {

// Length of one run of automatic fire, counted in Tick() calls after Open(). The sound counts
// below derive from it, and loops that must see the stage empty run on past it so that the last
// shots can go.
constexpr int kFireEnd = ShopPreview::kAutoFireTicks;

TEST_F(PreviewTest, PiercingGunFiresThirtyShotsThatAllLeaveOnTheLeft) {
    Build(0, 2, 11);
    Open(11);
    // Addresses serve as keys only. A shot that has gone is never read through them, so its last x
    // is kept beside the key.
    std::map<const AttackingObject*, float> lastX;  // shots seen on the previous tick
    int leftOnTheLeft = 0;
    for (int tick = 0; tick < kFireEnd + 20; ++tick) {
        Tick();
        std::map<const AttackingObject*, float> seen;
        for (const auto& shot : m_preview->Shots()) seen[shot.get()] = shot->x;
        for (const auto& [shot, x] : lastX) {
            if (seen.count(shot)) continue;
            // A shot vanishes inside UpdateShots, so its last seen x is one step old. Taking off a
            // step of 10 gives where it was heading: last seen at -15 it passes with -25, last
            // seen at 100 it fails with 90.
            EXPECT_LT(x - 10.f, -20.f) << "a shot went before it left the stage";
            ++leftOnTheLeft;
        }
        lastX = seen;
    }
    EXPECT_EQ(Played("MS/Weapon/11.mp3"), 30);
    EXPECT_EQ(leftOnTheLeft, 30);
    EXPECT_EQ(m_preview->ShotCount(), 0);
    EXPECT_EQ(m_preview->AutoFireTicks(), 0);
}

// The flame counts as a single shot whose life is set back to 10 by each fire, so there must never
// be two of them, and it must not go out between fires.
TEST_F(PreviewTest, FlameIsRenewedByEveryFireAndGoesTenTicksAfterTheLast) {
    Build(2, 15, 12);
    Open(12);
    int lastRenewal = -1;
    for (int tick = 1; tick <= kFireEnd + 20; ++tick) {
        Tick();
        ASSERT_LE(m_preview->ShotCount(), 1) << "tick " << tick;
        if (m_preview->HasFlame() && m_preview->Shots()[0]->life == 10) lastRenewal = tick;
        if (tick <= kFireEnd) {
            EXPECT_TRUE(m_preview->HasFlame()) << "tick " << tick;
        }
        // A renewal on tick 100 keeps the flame through tick 109 and has it gone on tick 110. The
        // test for > 0 matters before the first renewal, where -1 + 10 would otherwise make ticks
        // 1 to 8 count as burning.
        bool burning = lastRenewal > 0 && tick < lastRenewal + 10;
        EXPECT_EQ(m_preview->HasFlame(), burning) << "tick " << tick;
    }
    EXPECT_GT(lastRenewal, kFireEnd - ShopPreview::FireInterval(12));
    EXPECT_EQ(m_preview->ShotCount(), 0);
    // Rounds kFireEnd / 4 up, as a sound on the first tick and on every fourth one after it needs:
    // 10 ticks would give 13 / 4 = 3, on ticks 1, 5 and 9.
    EXPECT_EQ(Played("MS2/firegun.mp3"), (kFireEnd + 3) / 4);
}

TEST_F(PreviewTest, BladeAttacksAtOnceAndThenEveryThirtySixCalls) {
    Build(0, 2, 3);
    Open(2);
    // Build() clears the list of played effects, so this one swing comes from Open() itself,
    // before any tick.
    EXPECT_EQ(Played("MS/Sound/EfCut.mp3"), 1);
    EXPECT_EQ(m_preview->CurrentAnimation(), -1);
    // Movement indexes count from 0, so animation 12 is index 11.
    EXPECT_EQ(HeroAnimation(), 12 - 1);
    // The mood stays 2 until the shop's tick count reaches 130.
    std::vector<int> attacks;
    for (int call = 1; m_ticks < 129; ++call) {
        int before = Played("MS/Sound/EfCut.mp3");
        Tick();
        ASSERT_EQ(m_preview->Mood(), 2);
        if (Played("MS/Sound/EfCut.mp3") > before) attacks.push_back(call);
    }
    EXPECT_EQ(attacks, (std::vector<int>{36, 72}));
    EXPECT_EQ(HeroAnimation(), 12 - 1);
}

// The fixture's Tick() only counts m_ticks up, so the drop back to kDetailTicks happens inside
// Animate(), which changes the caller's counter.
TEST_F(PreviewTest, MoodIsRedrawnEveryTimeTheTicksReach130) {
    Build(0, 6, 3);
    Open(6);
    int redraws = 0;
    for (int tick = 0; tick < 400; ++tick) {
        Tick();
        ASSERT_GE(m_ticks, ShopPreview::kDetailTicks);
        ASSERT_LT(m_ticks, 130);
        if (m_ticks == ShopPreview::kDetailTicks) ++redraws;
        // Moods 0 and 1 loop animations 22 and 23 and hold the beat at 0. Mood 2 is the attacking
        // one and has no entry here, so it must be kept out before the array is indexed.
        int looping[] = {22, 23};
        if (m_preview->Mood() != 2) {
            EXPECT_EQ(m_preview->CurrentAnimation(), looping[m_preview->Mood()]);
            EXPECT_EQ(m_preview->Beat(), 0);
        }
    }
    // One cycle lasts 130 - kDetailTicks ticks, and the whole-number division drops the unfinished
    // one: a cycle of 90 would give 400 / 90 = 4 redraws.
    EXPECT_EQ(redraws, 400 / (130 - ShopPreview::kDetailTicks));
}

// Level 0 gives animation 12, and levels 1 and 3 give 16 + level. Levels 9 and -4 are out of range
// and play 19, as level 3 does.
TEST_F(PreviewTest, LightBladeAttackFollowsTheBotBladesLevelCountingABadOneAsThree) {
    struct Case {
        int level;
        int animation;
    };
    for (Case c : {Case{0, 12}, Case{1, 17}, Case{3, 19}, Case{9, 19}, Case{-4, 19}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The level is set on entry 15 although entry 14 is the blade carried and opened, which is
        // the point of the test.
        GameApp::s_WeaponLevel[15] = c.level;
        // Build() overwrites m_preview without detaching the old preview, which would otherwise
        // stay on the stage beside the new one.
        if (m_preview) m_preview->removeFromParent(true);
        Build(1, 14, 16);
        Open(14);
        EXPECT_EQ(HeroAnimation(), c.animation - 1);
    }
}

TEST_F(PreviewTest, FanGunFiresThreeBulletsTwentyDegreesApart) {
    Build(2, 15, 5);
    Open(5);
    Tick();
    // Stops the test here on a wrong count, since the loop below indexes the shots without
    // checking.
    ASSERT_EQ(m_preview->ShotCount(), 3);
    const auto& shots = m_preview->Shots();
    // 20 degrees is 0.349066 radians. Shots fly towards negative x at speed 10, so the second
    // bullet moves by about (-9.40, 3.42) a tick and the third by (-9.40, -3.42).
    const float angles[] = {0.f, 0.349066f, -0.349066f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("bullet " + std::to_string(i));
        EXPECT_FLOAT_EQ(shots[i]->angle, angles[i]);
        EXPECT_NEAR(shots[i]->vx, -10.f * std::cos(angles[i]), 1e-4);
        EXPECT_NEAR(shots[i]->vy, 10.f * std::sin(angles[i]), 1e-4);
        ASSERT_NE(shots[i]->node, nullptr);
    }
}

TEST_F(PreviewTest, TripleGunFiresThreeParallelBullets) {
    Build(1, 14, 16);
    Open(16);
    Tick();
    ASSERT_EQ(m_preview->ShotCount(), 3);
    const auto& shots = m_preview->Shots();
    // Tick() moves shots before it fires new ones, so after a single tick the bullets still stand
    // where they were fired.
    eng::Vec2 origin = ShopPreview::ShotOrigin(1, 16);
    const float dy[] = {0.f, -10.f, 10.f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("bullet " + std::to_string(i));
        EXPECT_FLOAT_EQ(shots[i]->y, origin.y + dy[i]);
        EXPECT_FLOAT_EQ(shots[i]->vx, -10.f);
    }
}

TEST_F(PreviewTest, RocketFragmentsAreGoneOnceTheyPassTheRightEdge) {
    Build(0, 2, 9);
    Open(9);
    int bullets = 0;
    for (int tick = 0; tick < kFireEnd; ++tick) Tick();
    // The fragments are thrown back for up to 0.6 s, then fly right across the screen.
    for (int tick = 0; tick < 42 + 90; ++tick) {
        Tick();
        // The peak count proves that fragments did fly; without it the empty stage checked at the
        // end would also pass if no rocket had burst.
        bullets = std::max(bullets, m_preview->ShotCount());
    }
    // One rocket every 15 ticks, and each one launched must also burst exactly once.
    EXPECT_EQ(Played("MS/Weapon/9.mp3"), kFireEnd / 15);
    EXPECT_EQ(Played("MS/Weapon/grenade.mp3"), kFireEnd / 15);
    EXPECT_GT(bullets, 0);
    EXPECT_EQ(m_preview->ShotCount(), 0);
    // Nothing but the hero and the flash is left on the stage.
    EXPECT_EQ(m_preview->getChildrenCount(), 2);
}

TEST_F(PreviewTest, LeavingRemovesShotsAndFragmentsInFlight) {
    Build(0, 2, 9);
    Open(9);
    while (Played("MS/Weapon/grenade.mp3") == 0) Tick();
    // The loop above ends on the tick of the first burst, so the fragments have only just been
    // thrown when everything is stopped.
    m_preview->StopAll();
    // The detail counts as closed here, yet shots and frames go on being stepped, so anything that
    // outlived StopAll() or started firing again would show in the counts.
    for (int tick = 0; tick < 60; ++tick) Tick(false);
    EXPECT_EQ(m_preview->ShotCount(), 0);
    EXPECT_EQ(m_preview->AutoFireTicks(), 0);
    EXPECT_EQ(m_preview->getChildrenCount(), 2);
}

TEST_F(PreviewTest, LeavingDuringTheFlameAndOpeningItAgainStartsANewFlame) {
    Build(2, 15, 12);
    Open(12);
    for (int tick = 0; tick < 20; ++tick) Tick();
    ASSERT_TRUE(m_preview->HasFlame());
    m_preview->StopAll();
    // Checked with no tick in between: StopAll() has to put the flame out itself, not leave it to
    // burn down.
    EXPECT_FALSE(m_preview->HasFlame());
    EXPECT_EQ(m_preview->ShotCount(), 0);
    Open(12);
    for (int tick = 0; tick < kFireEnd + 20; ++tick) {
        Tick();
        ASSERT_LE(m_preview->ShotCount(), 1);
    }
    EXPECT_FALSE(m_preview->HasFlame());
    // The shop goes with a flame burning.
    Open(12);
    Tick();
    ASSERT_TRUE(m_preview->HasFlame());
    m_preview->removeFromParent(true);
    // The stage and this pointer both hold the preview, so both must let go before the next frame
    // can destroy it with its flame. TearDown() skips the empty pointer.
    m_preview = eng::RefPtr<ShopPreview>();
    eng::Director::instance().mainLoop(eng::kFrameInterval);
}

TEST_F(PreviewTest, BotNeverChangesADisplay) {
    Build(2, 15, 5);
    // With no bones, both lists would be empty and the comparison would pass without testing
    // anything.
    ASSERT_FALSE(m_preview->GetHero()->getBones().empty());
    std::vector<int> displays;
    for (eng::Bone* bone : m_preview->GetHero()->getBones())
        displays.push_back(bone->getDisplayIndex());
    for (int entry = 0; entry < GameApp::kWeaponCount; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        m_preview->SpriteWeaponChange(entry);
        Open(entry);
        // 40 ticks are longer than the 36-call beat of a blade, leaving time for a repeated swing
        // as well as the first.
        for (int tick = 0; tick < 40; ++tick) Tick();
        std::vector<int> now;
        for (eng::Bone* bone : m_preview->GetHero()->getBones())
            now.push_back(bone->getDisplayIndex());
        EXPECT_EQ(now, displays);
    }
}

TEST_F(PreviewTest, GunInHandKeepsTheEquippedBladeOnItsBone) {
    Build(0, 6, 3);
    eng::Bone* hand = m_preview->GetHero()->getBone("shou1");
    eng::Bone* blade = m_preview->GetHero()->getBone("dao");
    ASSERT_TRUE(hand && blade);
    // The display numbers are not weapon entries: gun 3 shows as 0 and gun 11 as 7 on the hand,
    // blade 2 as 0 and blade 6 as 1 on the blade's bone.
    EXPECT_EQ(hand->getDisplayIndex(), 0);
    EXPECT_EQ(blade->getDisplayIndex(), 1);
    Open(2);
    EXPECT_EQ(blade->getDisplayIndex(), 0) << "the blade looked at is in hand";
    Open(11);
    EXPECT_EQ(hand->getDisplayIndex(), 7);
    EXPECT_EQ(blade->getDisplayIndex(), 1) << "the equipped blade is back";
}

TEST_F(PreviewTest, GunInTheBladeSlotOfABadRecordIsNotShownAsABlade) {
    // Entry 3, carried as a gun in other tests, sits in the blade slot here. Opening gun 7 must
    // still put that gun's own display, 3, on the hand.
    Build(0, 3, 4);
    Open(7);
    EXPECT_EQ(m_preview->GetHero()->getBone("shou1")->getDisplayIndex(), 3);
}

TEST_F(PreviewTest, ReleasesTheArmatureFilesItRegisteredAndKeepsOthers) {
    auto& manager = eng::ArmatureDataManager::instance();
    // The registry is shared by the whole process. An entry left from earlier would not be the
    // preview's own registration, and the check that it is released would mean nothing.
    manager.removeArmatureFileInfo("chuanqi1");
    // The level registers the flash before the shop does.
    ASSERT_TRUE(manager.addArmatureFileInfo("qianghuohua1", "", "qianghuo.png", "qianghuo.plist",
                                            "qianghuo.json"));
    Build(1, 14, 16);
    EXPECT_TRUE(manager.isRegistered("chuanqi1"));
    EXPECT_NE(manager.getArmatureData("dongzuo"), nullptr);
    m_preview->removeFromParent(true);
    m_preview = eng::RefPtr<ShopPreview>();
    eng::Director::instance().mainLoop(eng::kFrameInterval);  // the frame's pool lets it go
    EXPECT_FALSE(manager.isRegistered("chuanqi1"));
    EXPECT_TRUE(manager.isRegistered("qianghuohua1"));
    // The registration and the data loaded from it are checked separately, since the level's flash
    // needs both to survive the preview.
    EXPECT_NE(manager.getArmatureData("qianghuohua"), nullptr);
}

}  // namespace
}  // namespace previewtest
