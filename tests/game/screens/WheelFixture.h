// Daily login wheel tests: the wheel of the pack's "22.ccbi" (with its prize panel) in a running
// scene over a stand-in title screen that records the key calls the wheel makes of it, on an
// asset folder of their own, a settings folder of their own and a seeded random source; the
// record, the menu scene's statics and the random generator's state are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../play/LevelFixture.h"
#include "MenuStaticsSnapshot.h"
#include "app/common.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "screens/LoginWheelOwner.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/ccbLoginEDLayer.h"
#include "support/SettingsFolder.h"

namespace wheeltest {

constexpr int kFramesPerSecond = 70;

// The title screen as the wheel sees it: its flags and its key calls, in order.
class StandInTitle : public eng::Layer, public LoginWheelOwner {
public:
    static StandInTitle* create() { return eng::makeAutoreleased<StandInTitle>(); }
    void initKey(int mode) override { calls.push_back("initKey(" + std::to_string(mode) + ")"); }
    void clearAllKey() override { calls.push_back("clearAllKey"); }
    void backCallBack(bool show) override {
        calls.push_back(std::string("backCallBack(") + (show ? "true" : "false") + ")");
    }
    std::vector<std::string> calls;
};

class WheelTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        for (const char* item :
             {"22.ccbi", "layout/22", "23.ccbi", "layout/23", "tu16", "tu17", "Animation/prize4"}) {
            copyFromPack(item);
        }
        unsigned short seed[3] = {20, 0, 0};
        const unsigned short* previous = seed48(seed);
        std::copy(previous, previous + 3, m_seed);
        GameApp::s_PrizeFree = 1;
        GameApp::s_PrizeSave[0] = -1;
        GameApp::s_FirstLogin = 5;
        GameApp::s_Money = 1000;
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        m_title = StandInTitle::create();
        m_scene->addChild(m_title);
    }
    void TearDown() override {
        m_scene = eng::RefPtr<eng::Scene>();
        eng::TouchDispatcher::instance().reset();
        eng::Director::instance().reset();
        seed48(m_seed);
        LevelAssetsTest::TearDown();
    }
    void RemoveFromFolder(const std::string& item) {
        std::filesystem::remove_all(std::filesystem::path(m_folder) / item);
    }

    // The wheel as the title puts it: over the title at (0, 0), z 11.
    ccbLoginEDLayer* Wheel() {
        ccbLoginEDLayer* wheel = ccbLoginEDLayer::ReadFromFile(m_title);
        if (wheel) m_title->addChild(wheel, 11);
        return wheel;
    }
    // Opened as the title's daily check opens it, then shown for a second so its keys are taken.
    ccbLoginEDLayer* OpenWheel() {
        ccbLoginEDLayer* wheel = Wheel();
        if (!wheel) return nullptr;
        m_title->m_bEntering = true;
        m_title->m_bPrizeUp = true;
        wheel->initPrize();
        wheel->Appear();
        Step(kFramesPerSecond + 1);
        return wheel;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // Frames until the condition holds (at most `limit`), or -1.
    template <typename Condition>
    static int StepUntil(Condition done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1);
            if (done()) return frame;
        }
        return -1;
    }
    static void Tap(eng::Vec2 at) {
        auto& touches = eng::TouchDispatcher::instance();
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Began, 1, at);
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 1, at);
        Step(1);
    }
    // The picture file a sprite shows, as the pack names it.
    static bool Shows(const eng::Node* node, const std::string& file) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        if (!sprite || !sprite->getTexture()) return false;
        const std::string& name = sprite->getTexture()->name();
        return name.size() >= file.size() &&
               name.compare(name.size() - file.size(), file.size(), file) == 0;
    }
    static int StoredInt(const char* key) {
        int value = 0;
        common::LoadData(key, value);
        return value;
    }
    // Puts the wheel's slots to given prize rows, as a saved day would.
    static void SaveSlots(const std::vector<int>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) GameApp::s_PrizeSave[i] = rows[i];
    }

    testsupport::SettingsFolder m_settings;
    eng::RefPtr<eng::Scene> m_scene;
    StandInTitle* m_title = nullptr;

private:
    unsigned short m_seed[3] = {};
    // The menu scene's statics, which the tutorial player's way on to the shop sets.
    testsupport::MenuStaticsSnapshot m_menuStatics;
};

}  // namespace wheeltest
