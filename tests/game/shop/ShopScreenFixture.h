// The shop screen read from the pack's "5.ccbi" into a running scene and opened as the menu
// scene opens it on the shop flag, on the first-run record in an empty save folder, with a key
// manager of its own and the clock fixed. Taps and drags go through the engine's touch entry in
// design points; steps are the frame loop's. Every global touched is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "ShopRecordFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/BKeyManage.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/MenuScreenLoaders.h"
#include "shop/ccbShopMenu.h"

namespace shoptest {

class ShopScreenTest : public ShopRecordTest {
protected:
    void SetUp() override {
        ShopRecordTest::SetUp();
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        m_manager.init(nullptr);
        FixClock("2024-05-15 10:00");
        GameApp::DataInit();
        GameApp::s_FirstLogin = ccbShopMenu::kShopTutorialOverStage;
        GameApp::s_HeroType = kFirstHero;
        GameApp::s_ShopOnSell[0] = 11;
        GameApp::s_OnSaleDay = 15;
        GameApp::s_OnSaleHour = 10;
        GameApp::s_OnSaleTimes = 1;
        GameApp::s_OnSaleNum = 150;
    }
    void TearDown() override {
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        MenuLoading::m_bIsShop = m_bIsShop;
        MainMenu::m_bShop = m_bShop;
        ShopRecordTest::TearDown();
    }

    // The shop as the menus open it on their shop flag, past its settle ticks.
    ccbShopMenu* Open() {
        MenuLoading::m_bIsShop = true;
        eng::LayoutReader reader(MenuScreenLoaders());
        shop = dynamic_cast<ccbShopMenu*>(reader.readNodeGraphFromFile("5.ccbi"));
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        shop->setAnimationManager(reader.getTimelinePlayer());
        m_scene = eng::Scene::create();
        m_scene->addChild(shop);
        eng::Director::instance().runWithScene(m_scene.get());
        shop->Appear();
        shop->initKey(0);
        Step(70);
        return shop;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // A finger down at `from`, up at `to` on the next frame.
    static void Drag(eng::Vec2 from, eng::Vec2 to) {
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Began, 1,
                                                           from);
        Step(1);
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 1,
                                                           to);
        Step(1);
    }
    static void Tap(eng::Vec2 at) { Drag(at, at); }
    // Pages right until `page`, letting each page change settle.
    void PageTo(int page) {
        while (shop->GetPage() < page) {
            shop->onRightSlither(nullptr);
            Step(60);
        }
    }
    bool SlotShown(int entry) const {
        eng::Node* picture = shop->GetSlotBar()->getChildByTag(725 + entry);
        return picture && picture->isVisible();
    }

    ccbShopMenu* shop = nullptr;

private:
    BKeyManage m_manager;
    eng::RefPtr<eng::Scene> m_scene;
    std::string m_previousRoot;
    bool m_bIsShop = MenuLoading::m_bIsShop;
    bool m_bShop = MainMenu::m_bShop;
};

}  // namespace shoptest
