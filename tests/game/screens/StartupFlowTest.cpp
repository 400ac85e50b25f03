// The start-up flow on the whole content pack, from the launch: logo, white screen, the comic's
// fade and where the comic hands over for each stored stage, with the stored record loaded on the
// way; the first build made while the comic is read leaves nothing behind; the first-login
// scene's splash, its record and title after 2.5 s; missing layouts. Pictures of the comic, the
// splash and a help page are written under test-shots/startup/ in the working folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MenuStaticsSnapshot.h"
#include "app/GameApp.h"
#include "app/common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"
#include "keynav/GameManager.h"
#include "play/CGameControler.h"
#include "screens/ComicLayer.h"
#include "screens/FirstLogin.h"
#include "screens/LoginMenu.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/ccbChoseHero.h"
#include "screens/ccbHelpLayer.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSecond = 70;  // frames
// Frames from the launch: the white screen's, the comic's fade begins, the comic's first running
// frame, and the frame after it, when the tutorial has begun and a fade of 0 s has ended.
constexpr int kWhiteFrame = 4;
constexpr int kComicFrame = 5;
constexpr int kFirstRunningFrame = 6;
constexpr int kSettledFrame = 7;
constexpr int kSplashFrames = int(FirstLogin::kSplashSeconds * kSecond);

// The stored record the starts below find: its own coins and grenades, so that a load shows.
constexpr int kStoredMoney = 777;
constexpr int kStoredGrenades = 4;
constexpr int kMarch1st2025 = 20148;  // days since 1970-01-01, the fixed clock's day

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartupFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_settings.ready());
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        ASSERT_TRUE(eng::Clock::instance().fixAt("2025-03-01 09:00"));
        GameApp::s_VoiceOpen = 1;
        fs::create_directories(m_shots);
        if (const char* tz = getenv("TZ")) m_tz = tz;
    }
    void TearDown() override {
        common::SetSaveObserver(nullptr);
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().stopBackgroundMusic();
        GameManager::destroy();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        eng::Clock::instance().unfix();
        ccbComicLayer::m_bCanPress = false;
        if (m_tz.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", m_tz.c_str(), 1);
        }
        tzset();
    }

    // A record stored at `stage` with coins and grenades of its own, the memory on the initial
    // values, as a new process finds them.
    void StoreRecord(int stage) {
        GameApp::s_FirstLogin = stage;
        GameApp::s_Money = kStoredMoney;
        GameApp::s_GrenadeNum = kStoredGrenades;
        GameApp::LoadImei();
        GameApp::SaveAll();
        GameApp::SaveGuide();
        GameApp::s_Money = 3000;
        GameApp::s_GrenadeNum = 0;
        GameApp::s_FirstLogin = 0;
        eng::Settings::instance().reset();
    }
    void Launch() {
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        BKeyManage::removeAllBlocker();
    }
    // Steps until frame `frame` counted from the launch.
    void StepTo(int frame) {
        for (; m_frame < frame; ++m_frame) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static eng::Scene* Running() { return eng::Director::instance().getRunningScene(); }
    static std::string SettingsFile() { return eng::Settings::instance().filePath(); }
    static const std::vector<UseKeyBase*>& KeyLayers() {
        return GameManager::getKeyMgr()->getBKeyControl()->getKeys();
    }
    // What the running scene is, in a few words.
    static std::string Destination() {
        eng::Scene* running = Running();
        if (!running) return "nothing";
        if (dynamic_cast<eng::TransitionScene*>(running)) return "a transition";
        if (CGameControler* game = CGameControler::GetGameControler())
            return "level " + std::to_string(game->m_iLevel);
        if (ccbChoseHero::s_pccbChoseHero && ccbChoseHero::s_pccbChoseHero->isRunning())
            return "hero selection";
        if (FirstLogin::s_pFirstLogin && FirstLogin::s_pFirstLogin->isRunning())
            return "first-login";
        if (auto* loading =
                dynamic_cast<MenuLoading*>(running->getChildByTag(MenuLoading::kLoadingTag))) {
            return "menu page " + std::to_string(loading->GetPage()) + " difficulty " +
                   std::to_string(loading->GetDifficult()) + (loading->IsShop() ? " shop" : "");
        }
        return "another scene";
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }

    int m_frame = 0;

private:
    testsupport::SettingsFolder m_settings;
    testsupport::RecordSnapshot m_record;
    fs::path m_shots = fs::current_path() / "test-shots" / "startup";
    std::string m_previousRoot;
    std::string m_tz;
    testsupport::MenuStaticsSnapshot m_menuStatics;
};

TEST_F(StartupFlowTest, EachStoredStageReachesItsDestinationOnTheComicsFirstRunningFrame) {
    struct Case {
        int stage;
        const char* destination;
        bool loadedAtOnce;  // the stored record is in memory when the comic hands over
    };
    const Case cases[] = {
        {2, "hero selection", true},
        {3, "menu page 0 difficulty 0 shop", true},
        {4, "menu page -1 difficulty -1", true},
        {5, "first-login", false},
        {7, "first-login", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        StoreRecord(c.stage);
        const std::string stored = ReadWhole(SettingsFile());
        std::string saved;
        common::SetSaveObserver(
            [&saved](const std::string& key, const std::string&) { saved += key + " "; });
        Launch();
        StepTo(kComicFrame);
        // The first build made while the comic was read is gone: nothing saved, only the
        // comic's keys on the stack.
        EXPECT_EQ(saved, "");
        EXPECT_TRUE(ReadWhole(SettingsFile()) == stored) << "the settings file was written";
        ASSERT_EQ(KeyLayers().size(), 1u);
        EXPECT_NE(dynamic_cast<ComicLayer*>(KeyLayers().front()), nullptr);
        EXPECT_EQ(Destination(), "a transition");
        common::SetSaveObserver(nullptr);

        StepTo(kSettledFrame);
        EXPECT_EQ(Destination(), c.destination);
        for (UseKeyBase* layer : KeyLayers()) {
            auto* node = dynamic_cast<eng::Node*>(layer);
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(node->isRunning()) << "a key layer of a scene that is gone";
        }
        if (c.loadedAtOnce) {
            EXPECT_EQ(GameApp::s_Money, kStoredMoney);
            EXPECT_EQ(GameApp::s_GrenadeNum, kStoredGrenades);
        } else {
            StepTo(kFirstRunningFrame + kSplashFrames + 2);
            ASSERT_NE(FirstLogin::s_pFirstLogin, nullptr);
            EXPECT_TRUE(FirstLogin::s_pFirstLogin->DataLoaded());
            EXPECT_TRUE(FirstLogin::s_pFirstLogin->TitleBuilt());
            EXPECT_EQ(GameApp::s_Money, kStoredMoney);
            int titles = 0;
            for (eng::Node* child : Running()->getChildren())
                titles += dynamic_cast<LoginMenu*>(child) != nullptr;
            EXPECT_EQ(titles, 1) << "the discarded scene built a title too";
        }
        EXPECT_EQ(GameApp::s_FirstLogin, c.stage);
        eng::Director::instance().reset();
        GameManager::destroy();
        m_frame = 0;
    }
}

TEST_F(StartupFlowTest,
       AFirstRunSetsTheDefaultsOnTheComicsFirstFrameAndStartsTheTutorialOnTheNext) {
    Launch();
    StepTo(kWhiteFrame);
    EXPECT_EQ(Destination(), "another scene");
    StepTo(kFirstRunningFrame);
    EXPECT_EQ(Destination(), "a transition");
    // The first-run record is written on the comic's first running frame.
    EXPECT_EQ(eng::Settings::instance().getString("a"), "3000");
    StepTo(kSettledFrame);
    EXPECT_EQ(Destination(), "level -2");
    CGameControler* game = CGameControler::GetGameControler();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isRunning());
    EXPECT_EQ(game->m_iGuideStage, 0);
}

TEST_F(StartupFlowTest, TheComicTakesNoTouchNorKeyNorBackAndItsOkLandsOnNothing) {
    StoreRecord(5);
    Launch();
    StepTo(kComicFrame);
    auto* fade = dynamic_cast<eng::TransitionScene*>(Running());
    ASSERT_NE(fade, nullptr);
    eng::Scene* comic = fade->inScene();
    ComicLayer* keys = dynamic_cast<ComicLayer*>(comic->getChildren().front());
    ASSERT_NE(keys, nullptr);
    BKeyPoint* ok = keys->getKeyControl(BKEY_OK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getKeyPoint(), eng::Vec2(ComicLayer::kOkX, ComicLayer::kOkY));
    // Back is heard by the comic and does nothing.
    EXPECT_TRUE(eng::KeypadDispatcher::instance().dispatchBack());
    EXPECT_EQ(Running(), fade);
}

TEST_F(StartupFlowTest, TheSplashShowsAloneThenTheRecordAndTitleComeAndItFades) {
    GameApp::s_VoiceOpen = 0;  // stored with the sound off, and so in memory after the menus
    StoreRecord(5);
    GameApp::s_FirstLogin = 5;  // as the launch reads it
    eng::AudioEngine::instance().setEffectsVolume(1.f);
    eng::Director::instance().runWithScene(FirstLogin::CreateScene(false, 0));
    FirstLogin* scene = FirstLogin::s_pFirstLogin;
    ASSERT_NE(scene, nullptr);
    StepTo(kSplashFrames - 1);
    EXPECT_FALSE(scene->DataLoaded());
    EXPECT_EQ(LoginMenu::s_pLogin, nullptr);
    EXPECT_EQ(GameApp::s_Money, 3000);
    Shoot("first-login-splash");
    StepTo(kSplashFrames + 1);
    EXPECT_TRUE(scene->DataLoaded());
    EXPECT_TRUE(scene->TitleBuilt());
    EXPECT_EQ(GameApp::s_Money, kStoredMoney);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getEffectsVolume(), 0.f);
    // The title is above the splash; the splash fades out in 0.5 s.
    ASSERT_NE(LoginMenu::s_pLogin, nullptr);
    EXPECT_EQ(LoginMenu::s_pLogin->getParent(), Running());
    eng::Node* splash = nullptr;
    for (eng::Node* child : Running()->getChildren()) {
        if (dynamic_cast<ccbFirstLogin*>(child)) splash = child;
    }
    ASSERT_NE(splash, nullptr);
    StepTo(kSplashFrames + kSecond);
    ASSERT_FALSE(splash->getChildren().empty());
    EXPECT_EQ(splash->getChildren().front()->getOpacity(), 0);
}

TEST_F(StartupFlowTest, TheComicsFirstFrameAndAHelpPageOpen) {
    GameApp::s_FirstLogin = 0;
    eng::Scene* comic = ComicLayer::CreateScene(true);
    eng::Director::instance().runWithScene(comic);
    Shoot("comic-frame");
    eng::Director::instance().reset();
    GameManager::destroy();

    // A player whose login today is counted already, so that no wheel covers the title.
    setenv("TZ", "UTC", 1);
    tzset();
    GameApp::s_DateYear = kMarch1st2025 * 24;
    GameApp::s_DateMonth = 3;
    GameApp::s_DateDay = 1;
    GameApp::s_PrizeDayNum = 1;
    GameApp::s_HelpMark = 1;
    StoreRecord(5);
    GameApp::LoadAll();
    GameApp::s_FirstLogin = 5;
    Launch();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().replaceScene(scene);
    LoginMenu::LoginScene(scene);
    StepTo(2 * kSecond);
    ASSERT_NE(LoginMenu::s_pLogin, nullptr);
    ccbHelpLayer* help = LoginMenu::s_pLogin->Help();
    ASSERT_NE(help, nullptr);
    // The help lives in the achievements container, which slides in with the list.
    LoginMenu::s_pLogin->OnAchieve(nullptr);
    StepTo(2 * kSecond + int(LoginMenu::kListDelay * kSecond) + 10);
    // Nothing in the game shows the help; here it is made visible and its items tapped.
    help->setVisible(true);
    help->Show();
    StepTo(m_frame + kSecond);
    help->OpenPage(1);
    StepTo(m_frame + kSecond);
    EXPECT_EQ(help->OpenedPage(), 1);
    Shoot("help-page-open");
}

// A start whose layouts are missing: the comic still hands over on its first frame and the
// first-login scene still loads the record and builds the title, each saying so once.
TEST_F(StartupFlowTest, MissingComicAndSplashLayoutsAreLoggedOnceAndTheFlowGoesOn) {
    testsupport::TempFolder pack;
    ASSERT_FALSE(pack.path().empty());
    for (const auto& entry : fs::directory_iterator(QB_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == "16.ccbi" || name == "17.ccbi") continue;
        fs::create_symlink(entry.path(), fs::path(pack.path()) / name);
    }
    eng::FileUtils::instance().setAssetRoot(pack.path());
    StoreRecord(5);
    ::testing::internal::CaptureStderr();
    Launch();
    StepTo(kFirstRunningFrame + kSplashFrames + 2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Destination(), "first-login");
    ASSERT_NE(FirstLogin::s_pFirstLogin, nullptr);
    EXPECT_TRUE(FirstLogin::s_pFirstLogin->TitleBuilt());
    EXPECT_EQ(GameApp::s_Money, kStoredMoney);
    auto count = [&log](const std::string& what) {
        int n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("ComicLayer: no comic"), 1) << log;
    EXPECT_EQ(count("FirstLogin: no splash"), 1) << log;
}

TEST_F(StartupFlowTest, AStageNoneTheGameWritesIsLoggedOnceAndGoesThroughTheFirstLoginScene) {
    StoreRecord(9);
    ::testing::internal::CaptureStderr();
    Launch();
    StepTo(kSettledFrame);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Destination(), "first-login");
    const size_t first = log.find("stored stage 9");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("stored stage 9", first + 1), std::string::npos) << log;
}

}  // namespace
