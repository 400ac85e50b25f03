// Level pictures on the whole content pack: a level built, loaded and started as the game does,
// run through the real frame loop and drawn at 800 x 480, each picture written under
// test-shots/<folder>/ in the working folder, to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "play/CGameControler.h"

namespace leveltest {

class PackShotTest : public LevelAssetsTest {
protected:
    explicit PackShotTest(const char* folder)
        : m_shots(std::filesystem::current_path() / "test-shots" / folder) {}

    void SetUp() override {
        LevelAssetsTest::SetUp();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        std::filesystem::create_directories(m_shots);
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        LevelAssetsTest::TearDown();
    }
    // Builds, loads and starts the level with the hero type.
    CGameControler* StartLevel(int level, int hero) {
        GameApp::s_HeroType = hero;
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        m_game->GameLoadingSecond();
        m_game->GameStart();
        return m_game.get();
    }
    // Frames of the whole loop with the hero kept alive: the pictures are what is looked at.
    void FramesAlive(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game->m_iHealth = 100;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }

    std::filesystem::path m_shots;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;
};

}  // namespace leveltest
