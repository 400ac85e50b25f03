// Title screen tests: the pack's own layouts and pictures, a settings folder and record of their
// own, the clock fixed in UTC (so day stamps are known numbers), a key manager, and a running
// scene that the title is built into as the first-login scene builds it. Everything global the
// title touches is put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

#include "MenuStaticsSnapshot.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "screens/LoginMenu.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"

namespace titletest {

constexpr int kSecond = 70;        // frames
constexpr int kSlideFrames = 45;   // the buttons are placed within this many frames
constexpr int kSameDayStage = 5;   // a player past the tutorial
constexpr int kAfterTutorial = 2;  // between the tutorial and the menus
constexpr int kGiftWeapon = 7;

// Day stamps in UTC: hours since the epoch at midnight.
constexpr int DayStamp(int daysSinceEpoch) {
    return daysSinceEpoch * 24;
}
constexpr int kMarch1st2025 = 20148;  // days since 1970-01-01

class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_settings.ready());
        const char* tz = getenv("TZ");
        if (tz) m_tz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        m_previousManager = BKeyManage::getKeyManager();
        BKeyManage::removeAllBlocker();
        m_keys.init();
        // A player past the tutorial whose login on the default day is counted already, so
        // that no wheel opens unless a test asks for one.
        GameApp::s_FirstLogin = kSameDayStage;
        GameApp::s_DateYear = DayStamp(kMarch1st2025);
        GameApp::s_DateMonth = 3;
        GameApp::s_DateDay = 1;
        GameApp::s_PrizeDayNum = 1;
        GameApp::s_Money = 1000;
        GameApp::s_WeaponOwn[kGiftWeapon] = 0;
        GameApp::s_BulletNum[kGiftWeapon] = 0;
        for (int& claimed : GameApp::s_Achieve) claimed = 0;
        for (int& count : GameApp::s_AchieveNum) count = 0;
        GameApp::s_VoiceOpen = 1;
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().stopBackgroundMusic();
        eng::AudioEngine::instance().stopAllEffects();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        eng::Clock::instance().unfix();
        BKeyManage::removeAllBlocker();
        if (m_previousManager) m_previousManager->init();
        if (m_tz) {
            setenv("TZ", m_tz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // The title built on the clock's day into a running scene; nullptr when it is missing.
    LoginMenu* Build(const std::string& day = "2025-03-01 09:00") {
        EXPECT_TRUE(eng::Clock::instance().fixAt(day));
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        LoginMenu::LoginScene(scene);
        Frames(1);
        return LoginMenu::s_pLogin;
    }
    // The title at rest: the slide over and the title's keys on.
    LoginMenu* BuildAtRest(const std::string& day = "2025-03-01 09:00") {
        LoginMenu* title = Build(day);
        Frames(kSecond * 2);
        return title;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
    }
    static void Tap(eng::Vec2 at) {
        auto& touches = eng::TouchDispatcher::instance();
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Began, 7, at);
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 7, at);
    }
    // The list opened by its button and in place with its keys.
    void OpenList(LoginMenu& title) {
        title.OnAchieve(nullptr);
        Frames(int(LoginMenu::kListDelay * kSecond) + 3);
    }

    BKeyManage m_keys;

private:
    testsupport::SettingsFolder m_settings;
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    BKeyManage* m_previousManager = nullptr;
    std::optional<std::string> m_tz;
    testsupport::MenuStaticsSnapshot m_menuStatics;
};

}  // namespace titletest
