// Boss 5 on its one-screen level with the whole content pack, drawn at 800 x 480: the troop
// show with its aircraft out, and the swipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBoss5Level = 59;

class Boss5ShotTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        fs::create_directories(m_shots);
        GameApp::s_HeroType = 0;
        m_game = eng::RefPtr<CGameControler>(
            CGameControler::NewGameControler(m_scene.get(), kBoss5Level, 0));
        m_game->GameLoadingSecond();
        m_game->GameStart();
        m_game->m_bAutoFight = false;
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        LevelAssetsTest::TearDown();
    }
    // Frames of the whole loop with the hero kept alive: the pictures are what is looked at.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game->m_iHealth = 100;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }
    MonsterInfomation* Boss() {
        for (MonsterInfomation* m : m_game->m_vecMonster)
            if (m->type == kBoss5) return m;
        return nullptr;
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }

    fs::path m_shots = fs::current_path() / "test-shots" / "boss5";
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;
};

TEST_F(Boss5ShotTest, TheTroopShowWithItsAircraftOut) {
    Frames(300);  // the drop-in lands and the boss is on the map
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->pArmature, nullptr);
    boss->bossTimer[2] = 1000000;  // no slam in the picture
    m_game->MonsterBeAttack(boss, 11001, 2);
    Frames(71 * 12 + 40);  // into step 13: troops, the heavy soldier and three aircraft out
    EXPECT_EQ(boss->bossTimer[0], 13);
    int aircraft = 0;
    for (const MonsterInfomation* m : m_game->m_vecMonster) aircraft += m->type == kAircraft;
    EXPECT_EQ(aircraft, 4);
    Shoot("troop_show");
}

TEST_F(Boss5ShotTest, TheSwipe) {
    Frames(300);
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[2] = 1000000;
    boss->bossTimer[1] = 1;
    m_game->m_fHeroX = boss->x - 260.f;
    Frames(33);  // the arm just through its sweep, the hero hit
    EXPECT_LT(boss->bossTimer[1], 0);
    Shoot("swipe");
}

}  // namespace
