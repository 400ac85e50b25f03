#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BossProgramFixture.h"

namespace {

using namespace bosstest;

using Events = std::vector<std::pair<int, std::string>>;

constexpr float kBossX = 500.f;
constexpr float kHeroX = 300.f;

class Boss3Test : public BossProgramTest {
protected:
    void SetUp() override {
        BossProgramTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder : {"Animation/boss3skill1", "Animation/boss3skill2"}) {
            fs::create_directories(fs::path(m_folder) / folder);
            fs::copy(fs::path(QB_ASSETS_DIR) / folder, fs::path(m_folder) / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    // The boss at kBossX and the hero at kHeroX, with health enough for every hit.
    MonsterInfomation* Boss() {
        MonsterInfomation* boss = StartBoss(kBoss3, kBossX, kHeroX);
        m_game->m_iHealth = 10000;
        return boss;
    }
    // Steps `frames` frames, the hero held at `heroY`, and notes what the boss did.
    Events Record(MonsterInfomation* boss, int frames, float heroY) {
        Events events;
        size_t choppers = m_game->m_vecChopper.size();
        int anim = boss->anim, damage = m_game->m_iDamageTaken, shots = boss->bossTimer[3];
        bool damageable = boss->damageable;
        for (int frame = 1; frame <= frames; ++frame) {
            HoldHeroInAir(kHeroX, heroY);
            Step(1);
            auto note = [&](std::string what) { events.emplace_back(frame, std::move(what)); };
            if (m_game->m_vecChopper.size() > choppers) {
                const Chopper* c = m_game->m_vecChopper.back();
                note(c->kind == 12 ? "fireball" : c->kind == 13 ? "eruption" : "other");
            }
            if (boss->anim != anim) note("anim " + std::to_string(boss->anim));
            if (boss->bossTimer[3] < shots && boss->bossTimer[2] == 0) note("shot");
            if (boss->damageable != damageable) note(boss->damageable ? "open" : "shut");
            if (m_game->m_iDamageTaken != damage)
                note("hurt " + std::to_string(m_game->m_iDamageTaken - damage));
            choppers = m_game->m_vecChopper.size();
            anim = boss->anim;
            shots = boss->bossTimer[3];
            damage = m_game->m_iDamageTaken;
            damageable = boss->damageable;
        }
        return events;
    }
    static int FrameOf(const Events& events, const std::string& what, int nth = 1) {
        for (const auto& e : events)
            if (e.second == what && --nth == 0) return e.first;
        return -1;
    }
    static int Count(const Events& events, const std::string& what) {
        int n = 0;
        for (const auto& e : events) n += e.second == what;
        return n;
    }
};

TEST_F(Boss3Test, FiresItsShotsThenSetsTheGroundEruptingUnderTheHero) {
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->damageable);
    EXPECT_EQ(boss->bossTimer[0], 5000);
    EXPECT_EQ(boss->bossTimer[5], int(kFeetY));
    boss->bossTimer[3] = 2;  // two shots in this series
    // The hero hovers out of the eruptions' reach; only the fireballs can find it.
    Events events = Record(boss, 460, 300.f);
    struct Case {
        int frame;
        const char* event;
        int nth;
    };
    // The spawn frame has counted the action timer from 200 to 199.
    const Case cases[] = {{199, "anim 5", 1},   {199, "shot", 1},   {199, "open", 1},
                          {219, "fireball", 1}, {270, "shot", 2},   {290, "fireball", 2},
                          {340, "shut", 1},     {340, "anim 4", 1}, {440, "open", 2},
                          {440, "anim 6", 1},   {460, "anim 7", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + c.event);
        EXPECT_EQ(FrameOf(events, c.event, c.nth), c.frame);
    }
    EXPECT_EQ(Count(events, "fireball"), 2);
    int eruptions = boss->bossTimer[3];
    ASSERT_GE(eruptions, 3);
    ASSERT_LE(eruptions, 5);
    events = Record(boss, 40 * eruptions + 43, 300.f);
    for (int i = 1; i <= eruptions; ++i) {
        SCOPED_TRACE("eruption " + std::to_string(i));
        EXPECT_EQ(FrameOf(events, "eruption", i), 40 * i);
    }
    EXPECT_EQ(Count(events, "eruption"), eruptions);
    EXPECT_EQ(Count(events, "hurt 20"), 0);  // no eruption reaches up into the air
    // Used up: back to the fire with a new series of shots.
    EXPECT_EQ(FrameOf(events, "anim 5"), 40 * eruptions + 40 + 2);
    EXPECT_EQ(boss->bossTimer[2], 0);
    EXPECT_GE(boss->bossTimer[3], 3 - 1);
    EXPECT_LE(boss->bossTimer[3], 5 - 1);
}

TEST_F(Boss3Test, FireballsFlyAtTheHerosChestAndEruptionsBreakOutAtTheHerosFeet) {
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[1] = -19;  // a shot's fireball comes on the next frame
    Step(1);
    ASSERT_EQ(m_game->m_vecChopper.size(), 1u);
    Chopper* fireball = m_game->m_vecChopper[0];
    EXPECT_EQ(fireball->kind, 12);
    EXPECT_FLOAT_EQ(fireball->x, kBossX - 40.f);
    EXPECT_FLOAT_EQ(fireball->y, kFeetY + 146.f);
    EXPECT_EQ(fireball->damage, 20);
    Step(5);  // it waits, then takes aim
    float dx = kHeroX - fireball->x, dy = kFeetY + 44.f - fireball->y;
    EXPECT_NEAR(std::hypot(fireball->vx, fireball->vy), 10.f, 1e-3);
    EXPECT_NEAR(fireball->vx * dy - fireball->vy * dx, 0.f, 1e-2);  // along the line to the chest
    int hurt = StepUntilHurt(40);
    EXPECT_GT(hurt, 0);
    EXPECT_EQ(m_game->m_iDamageTaken, 20);

    // The eruptions: one 40 frames after the mode's first 20, where the hero stands.
    ASSERT_TRUE(m_game->m_vecChopper.empty());  // the fireball is spent
    boss->bossTimer[1] = -19;
    boss->bossTimer[2] = 1;
    m_game->m_iDamageTaken = 0;
    PutHero(250.f, 0.f);
    Step(1 + 40);
    ASSERT_EQ(m_game->m_vecChopper.size(), 1u);
    const Chopper* eruption = m_game->m_vecChopper[0];
    EXPECT_EQ(eruption->kind, 13);
    EXPECT_FLOAT_EQ(eruption->x, 250.f);
    EXPECT_FLOAT_EQ(eruption->y, float(boss->bossTimer[5]));
    EXPECT_EQ(m_game->m_iDamageTaken, 20);
    boss->bossTimer[1] = 1000;  // no more for now
    Step(30);
    EXPECT_EQ(m_game->m_iDamageTaken, 20);  // it burns once
    EXPECT_EQ(m_game->m_vecChopper.size(), 1u);
    Step(91 - 30);
    EXPECT_TRUE(m_game->m_vecChopper.empty());  // gone with its picture
}

TEST_F(Boss3Test, TheSpentShieldLeadsToTheLeapAndItLandsInItsLeapingForm) {
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[1] = 1;
    Step(1);
    ASSERT_TRUE(boss->damageable);
    EXPECT_EQ(m_game->MonsterBeAttack(boss, 4999, 1), 0);
    EXPECT_EQ(boss->bossTimer[0], 1);  // the shield holds
    EXPECT_EQ(m_game->MonsterBeAttack(boss, 2, 1), 0);
    EXPECT_EQ(boss->bossTimer[0], -1);
    boss->bossTimer[1] = 1;  // its next move
    const float ground = float(boss->bossTimer[5]);
    Events events = Record(boss, 200, 300.f);
    EXPECT_EQ(FrameOf(events, "shut"), 1);
    EXPECT_EQ(FrameOf(events, "anim 12"), 1);
    EXPECT_EQ(FrameOf(events, "anim 10"), 26);
    EXPECT_EQ(boss->secondForm, 1);
    EXPECT_FLOAT_EQ(boss->y, ground);
    // It rose 480 px, came down from its 99th frame and, landed, can be hurt again.
    int landed = FrameOf(events, "open");
    EXPECT_EQ(landed, 99 + 48);
    EXPECT_EQ(boss->bossTimer[1], 100 - (200 - landed));
    EXPECT_EQ(boss->bossTimer[3], 2);
    EXPECT_EQ(Count(events, "fireball"), 0);
}

TEST_F(Boss3Test, TheLeapingFormStompsTwiceHurtingOncePerStompThenLeaps) {
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->secondForm = 1;
    boss->bossTimer[1] = 1;
    boss->bossTimer[3] = 2;
    // The hero stands its ground: each stomp comes down on it.
    Events events;
    for (int frame = 1; frame <= 400; ++frame) {
        int damage = m_game->m_iDamageTaken, anim = boss->anim;
        m_game->m_fHeroX = kHeroX;
        Step(1);
        if (m_game->m_iDamageTaken != damage)
            events.emplace_back(frame, "hurt " + std::to_string(m_game->m_iDamageTaken - damage));
        if (boss->anim != anim) events.emplace_back(frame, "anim " + std::to_string(boss->anim));
    }
    // Stomp: lift-off 20 frames in, over the hero at 70, down 10 px a frame from 500 px up.
    const int second = 1 + 70 + 51 + 50;  // down to its ground, 0.7 below its feet
    EXPECT_EQ(FrameOf(events, "anim 1"), 1);
    EXPECT_EQ(FrameOf(events, "anim 2"), 21);
    EXPECT_EQ(FrameOf(events, "anim 3"), 1 + 70 + 41);
    EXPECT_EQ(FrameOf(events, "hurt 20"), 1 + 70 + 41);
    EXPECT_EQ(FrameOf(events, "anim 1", 2), second);
    EXPECT_EQ(FrameOf(events, "hurt 20", 2), second + 70 + 41);
    EXPECT_EQ(Count(events, "hurt 20"), 2);
    EXPECT_FALSE(boss->hidden);  // the stomp's hit leaves it open to the hero's weapons
    EXPECT_EQ(FrameOf(events, "anim 11"), second + 170);  // from its ground this time
    EXPECT_EQ(FrameOf(events, "anim 10"), second + 170 + 25);
    EXPECT_FLOAT_EQ(boss->x, kHeroX);
    EXPECT_TRUE(boss->damageable);
}

}  // namespace
