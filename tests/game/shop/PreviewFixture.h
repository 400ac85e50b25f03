// The shop's weapon preview on the content pack, on a stage in a running scene, stepped the way
// the shop's timer steps it: shots first, then the shop's tick count, then fire and poses.
// The progress record, the armature registry's entries the preview makes and the asset root are
// put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "shop/ShopPreview.h"
#include "support/RecordSnapshot.h"

namespace previewtest {

// Where the shop's layout puts its stage: the hero then stands in the right third.
constexpr float kStageX = 440.f;
constexpr float kStageY = 150.f;
constexpr int kShopTickCap = 280;

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        GameApp::s_VoiceOpen = 1;
        std::fill(std::begin(GameApp::s_WeaponLevel), std::end(GameApp::s_WeaponLevel), 0);
        srand48(18);
        m_scene = eng::Scene::create();
        m_stage = eng::Node::create();
        m_stage->setPosition(kStageX, kStageY);
        m_scene->addChild(m_stage.get());
        eng::Director::instance().runWithScene(m_scene.get());
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    void TearDown() override {
        if (m_preview) m_preview->removeFromParent(true);
        m_preview = eng::RefPtr<ShopPreview>();
        m_stage = eng::RefPtr<eng::Node>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }

    // The preview of `hero` carrying `knife` and `gun`, on the stage.
    ShopPreview* Build(int hero, int knife, int gun) {
        GameApp::s_HeroType = hero;
        GameApp::s_WeaponUse[0] = knife;
        GameApp::s_WeaponUse[1] = gun;
        m_preview = ShopPreview::create();
        m_stage->addChild(m_preview.get());
        eng::AudioEngine::instance().clearPlayedEffects();
        return m_preview.get();
    }
    // The shop opens a detail on `entry`.
    void Open(int entry) {
        m_ticks = ShopPreview::kDetailTicks;
        m_preview->ShowEntry(entry);
    }
    // One shop tick with the frame it runs in.
    void Tick(bool detailOpen = true) {
        m_preview->UpdateShots();
        if (m_ticks <= kShopTickCap) ++m_ticks;
        m_preview->Animate(m_ticks, detailOpen);
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static int Played(const std::string& path) {
        const auto& played = eng::AudioEngine::instance().playedEffects();
        return int(std::count(played.begin(), played.end(), path));
    }
    int HeroAnimation() const {
        return m_preview->GetHero()->getAnimation()->getCurrentMovementIndex();
    }

    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<eng::Node> m_stage;
    eng::RefPtr<ShopPreview> m_preview;
    int m_ticks = 0;
};

}  // namespace previewtest
