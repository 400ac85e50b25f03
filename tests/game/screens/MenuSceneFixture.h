// Menu scene tests: an asset folder of their own, the menu's statics and screen loaders put back
// afterwards, and stand-in screens (registered under the real screens' loader names, built from
// small layout documents) that record every call the menu scene makes of them, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MenuStaticsSnapshot.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/MenuScreenLoaders.h"
#include "support/RecordSnapshot.h"
#include "support/TempFolder.h"

namespace menutest {

// Frame steps taken in the current test, and the calls made of the stand-ins, as "fN what".
inline int g_frame = 0;
inline std::vector<std::string> g_calls;

inline void Record(const std::string& what) {
    g_calls.push_back("f" + std::to_string(g_frame) + " " + what);
}

// The timelines a stand-in keeps, as the real screens keep them.
template <typename Interface>
class StandIn : public Interface {
public:
    void setAnimationManager(eng::TimelinePlayer* player) override { m_player = player; }
    eng::TimelinePlayer* getAnimationManager() const override { return m_player.get(); }

private:
    eng::RefPtr<eng::TimelinePlayer> m_player;
};

class StandInChapter : public StandIn<MenuChapterScreen> {
public:
    static StandInChapter* create() { return eng::makeAutoreleased<StandInChapter>(); }
    void SetSpriteDisable(bool disable) override {
        Record("main.SetSpriteDisable(" + std::to_string(disable) + ") chapter " +
               std::to_string(m_iChapter));
    }
    void AllMoveWithBottom() override { Record("main.AllMoveWithBottom"); }
    void AllBackWithBottom() override { Record("main.AllBackWithBottom"); }
    void BottomMove() override { Record("main.BottomMove"); }
    void Back() override { Record("main.Back"); }
    void AllBack() override { Record("main.AllBack"); }
    void ObjectShow() override { Record("main.ObjectShow"); }
    void BottomBack() override { Record("main.BottomBack"); }
    void initKey(int mode) override { Record("main.initKey(" + std::to_string(mode) + ")"); }
    void setKeyShow(bool show) override { Record("main.setKeyShow(" + std::to_string(show) + ")"); }
    void setKeyShow(bool show, int row, int column) override {
        Record("main.setKeyShow(" + std::to_string(show) + ", " + std::to_string(row) + ", " +
               std::to_string(column) + ")");
    }
    void leveMenuBack() override { Record("main.leveMenuBack"); }
    void HideChapterControls() override { Record("main.HideChapterControls"); }
    void ShowReturnControl() override { Record("main.ShowReturnControl"); }
    bool IsSharePanelOpen() const override { return sharePanelOpen; }
    void RemoveFocusMarker() override { Record("main.RemoveFocusMarker"); }

    bool sharePanelOpen = false;
};

class StandInLevel : public StandIn<MenuLevelScreen> {
public:
    static StandInLevel* create() { return eng::makeAutoreleased<StandInLevel>(); }
    void Appear() override { Record("level.Appear"); }
    void Return() override { Record("level.Return"); }
    void ShopReturn() override { Record("level.ShopReturn"); }
    void TakeKeys() override { Record("level.TakeKeys"); }
};

class StandInShop : public StandIn<MenuShopScreen> {
public:
    static StandInShop* create() { return eng::makeAutoreleased<StandInShop>(); }
    void Appear() override { Record("shop.Appear"); }
    // As the real shop's key set-up does, it tells the menu that the shop is up.
    void initKey(int state) override {
        Record("shop.initKey(" + std::to_string(state) + ")");
        MainMenu::m_bShop = true;
    }
    int ShownView() const override { return view; }
    void OnReturn(eng::Ref* sender) override {
        Record(std::string("shop.OnReturn") + (sender ? "" : "(null)"));
    }
    void OnShopBack(eng::Ref* sender) override {
        Record(std::string("shop.OnShopBack") + (sender ? "" : "(null)"));
    }

    int view = 0;
};

// A stand-in's layout: the root of the loader's class, with the timelines the menu plays.
inline std::string StandInLayout(const std::string& loader, const std::string& timeline) {
    return R"({"version": 1, "root": {"class": ")" + loader + R"("}, "timelines": [{"name": ")" +
           timeline + R"(", "duration": 10}]})";
}

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_assets.path().empty());
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        m_effectsVolume = eng::AudioEngine::instance().getEffectsVolume();
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(m_assets.path());
        m_loaders = MenuScreenLoaders();
        GameApp::s_VoiceOpen = 1;
        g_frame = 0;
        g_calls.clear();
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        eng::AudioEngine::instance().stopBackgroundMusic();
        eng::AudioEngine::instance().setEffectsVolume(m_effectsVolume);
        MenuScreenLoaders() = m_loaders;
    }

    // The three screens come as stand-ins from layouts in the asset folder.
    void UseStandIns() {
        eng::NodeLoaderLibrary& library = MenuScreenLoaders();
        library.registerLoader("ccbLayer", std::make_shared<eng::LayerLoader>(
                                               [] { return StandInChapter::create(); }));
        library.registerLoader("ccbLevelMenu", std::make_shared<eng::LayerLoader>(
                                                   [] { return StandInLevel::create(); }));
        library.registerLoader("ccbShopMenu", std::make_shared<eng::LayerLoader>(
                                                  [] { return StandInShop::create(); }));
        Write("1.ccbi", StandInLayout("ccbLayer", "Default Timeline"));
        Write("2.ccbi", StandInLayout("ccbLevelMenu", "Default Timeline copy"));
        Write("5.ccbi", StandInLayout("ccbShopMenu", "fanhui"));
        // The silent back end plays any file that exists.
        Write("MS/Music/mainmenu/LevelChose.mp3", "music");
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_assets / name).parent_path());
        std::ofstream(m_assets / name) << text;
    }

    // The menu scene of StartMenu, running.
    eng::Scene* Run(int page, int difficulty, bool shop) {
        eng::Scene* scene = MainMenu::StartMenu(page, difficulty, shop);
        eng::Director::instance().runWithScene(scene);
        return scene;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++g_frame;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }

private:
    testsupport::TempFolder m_assets;
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    float m_effectsVolume = 0.f;
    eng::NodeLoaderLibrary m_loaders;
    testsupport::MenuStaticsSnapshot m_menuStatics;
};

}  // namespace menutest
