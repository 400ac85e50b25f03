// Helpers for the key stack and focus highlight tests: a key-navigable layer that counts its
// direction hooks, and a fixture with a key manager of its own on the real key stack, which
// counts the direction-key callbacks and puts back every global the tests touch.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KeyTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/BKeyManage.h"
#include "keynav/UseKeyBase.h"

namespace keytest {

class KeyLayer : public eng::Layer, public UseKeyBase {
public:
    static KeyLayer* create() {
        auto* layer = new KeyLayer();
        layer->autorelease();
        return layer;
    }
    void onDirKeyReleased(BkeyCode /*code*/) override { ++pressHooks; }
    void onDirKeyPressed(BkeyCode /*code*/) override { ++releaseHooks; }

    // The hooks a direction key handled by the grid calls on its press and on its release.
    int pressHooks = 0;
    int releaseHooks = 0;

private:
    KeyLayer() = default;
};

// A fixed focus point of the size every grid of these tests uses.
inline BKeyPoint* point(float x, float y) {
    return new BKeyPoint(eng::Vec2(x, y), eng::Size(40, 20));
}

class KeyLayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousManager = BKeyManage::getKeyManager();
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        eng::TouchDispatcher::instance().reset();
        BKeyManage::removeAllBlocker();
        manager.init(nullptr);
        manager.addDirKeyUpCallBack([this](int) { ++upCallBacks; });
        manager.addDirKeyDownCallBack([this](int) { ++downCallBacks; });
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AutoreleasePool::instance().drain();
        BKeyManage::removeAllBlocker();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        if (m_previousManager) m_previousManager->init();
    }

    // A new layer, on top of the key stack, held by the test.
    static eng::RefPtr<KeyLayer> newLayer() { return eng::RefPtr<KeyLayer>(KeyLayer::create()); }

    // One key stroke: press, then release.
    void stroke(BkeyCode code) {
        manager.KeyToTouth(code, true);
        manager.KeyToTouth(code, false);
    }

    // A running scene to hang layers on, so that their timers run.
    static eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        return scene;
    }
    // One frame of per-frame updates.
    static void frame() { eng::Scheduler::instance().update(eng::kFrameInterval); }

    BKeyManage manager;
    int upCallBacks = 0;
    int downCallBacks = 0;

private:
    BKeyManage* m_previousManager = nullptr;
    std::string m_previousRoot;
};

}  // namespace keytest
