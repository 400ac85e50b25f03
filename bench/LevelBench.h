// A level of the content pack started for a benchmark: the controller in its own running
// scene, torn down (with the asset root and the progress record put back) when the benchmark
// ends.
#pragma once

#include <string>

#include "app/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"
#include "support/RecordSnapshot.h"

class LevelBench {
public:
    explicit LevelBench(int level) : m_previousRoot(eng::FileUtils::instance().assetRoot()) {
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        GameApp::s_HeroType = 0;
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
    }
    ~LevelBench() {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }
    LevelBench(const LevelBench&) = delete;
    LevelBench& operator=(const LevelBench&) = delete;

    CGameControler* game() const { return m_game.get(); }

private:
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;
};
