// Screenshots of the boss arena on the content pack, drawn at 800 x 480 through the whole frame
// loop: the warning after the trigger, the fight with the boss bar, the crates falling after the
// boss's death, the reward box, and the result with the boss stamp. They go to
// test-shots/boss/ in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DamageFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "overlays/ccbGameoverMenu.h"
#include "support/SettingsFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBoss1 = 5;
constexpr int kShot = 1;
constexpr int kSecond = 60;

class BossArenaShotTest : public damagetest::DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        fs::create_directories(m_shots);
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }
    // Frames until `done` holds, at most `limit`; whether it came.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    fs::path m_shots = fs::current_path() / "test-shots" / "boss";
    testsupport::SettingsFolder m_settings;
};

TEST_F(BossArenaShotTest, WarningBarCratesRewardBoxAndStampOfLevel5) {
    CGameControler* game = Start(5);
    game->GameLoadingSecond();
    game->GameStart();
    game->m_iSectionIndex = game->m_iSectionCount - 1;
    game->m_iSectionQuota = 0;
    const float width = float(game->m_iMapScreens) * eng::kDesignWidth;
    game->m_fHeroX = width - 500.f;
    game->m_fHeroScreenX = 300.f;
    game->m_fHeroY = damagetest::kHeroY;
    game->WinCheck();
    ASSERT_TRUE(game->m_bInBossArena);
    Frames(kSecond / 2);
    ASSERT_NE(game->m_pBossMenu, nullptr);
    Shoot("warning");

    MonsterInfomation* boss = AddMonster(kBoss1, width - 250.f);
    game->AddBossBar();
    ASSERT_TRUE(FramesUntil([&] { return game->getControl(); }, 4 * kSecond));
    Frames(kSecond / 2);
    ASSERT_FALSE(game->m_vecMonster.empty());
    boss->hp = boss->hpMax / 2;
    Frames(2);
    Shoot("bar");

    EXPECT_EQ(Kill(boss, kShot), 1);
    Frames(kSecond / 2);
    EXPECT_FALSE(game->m_vecBoxDown.empty());
    Shoot("crates");
    ASSERT_TRUE(FramesUntil([&] { return game->m_vecBoxDown.empty(); }, 4 * kSecond));
    Frames(10);
    Shoot("crates_landed");

    ASSERT_TRUE(FramesUntil([&] { return game->m_pBossBox != nullptr; }, 8 * kSecond));
    Frames(kSecond / 2);
    Shoot("reward_box");

    ASSERT_TRUE(FramesUntil([&] { return game->m_bWon; }, 12 * kSecond));
    Frames(4 * kSecond);
    EXPECT_TRUE(game->m_pGameoverMenu->IsWon());
    Shoot("result_stamp");
}

}  // namespace
