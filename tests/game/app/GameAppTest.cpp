/*
 * Runs GameApp through launch, scene changes, key clicks and the sound switch, with a silent audio
 * backend and a director stepped by hand. Launching reads the stored stage, then shows the logo,
 * the white screen and a fade to the comic, each driven by passing frames. Director, audio engine,
 * key manager and GameApp's static members are shared by the whole process, so the fixture sets
 * them up and resets them around each test. Tests that change the asset root put it back
 * themselves.
 */
#include <fstream>
#include <memory>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "app/WhiteScreen.h"
#include "app/logo.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "keynav/BKeyManage.h"
#include "keynav/GameManager.h"
#include "screens/ComicLayer.h"

namespace {

class GameAppTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        eng::Director::instance().reset();
        eng::AudioEngine::instance().useSilentBackend();
        eng::AudioEngine::instance().setEffectsVolume(1.f);
        eng::AudioEngine::instance().clearPlayedEffects();
        GameApp::s_VoiceOpen = 1;
        // Differs from the 1 and 0 that the sound switch test expects, so a volume that is not
        // remembered shows up.
        GameApp::m_voice = 50;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: scenes and the key manager go before the base
        // fixture takes the record down.
        eng::Director::instance().reset();
        GameManager::destroy();
        RecordTest::TearDown();
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
};

// Switching off has to store the volume in m_voice before it sets the engine to 0; the other way
// round, 0 would be remembered and switching on would stay silent.
TEST_F(GameAppTest, SoundSwitchRemembersAndRestoresTheEffectsVolume) {
    GameApp::s_VoiceOpen = 0;
    GameApp::AudioSetVoice();  // off: remembers full volume as 1
    EXPECT_EQ(GameApp::m_voice, 1);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.f);
    GameApp::AudioSwitch();  // on again: the remembered volume comes back
    EXPECT_EQ(GameApp::s_VoiceOpen, 1);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.f);
    audio().setEffectsVolume(0.5f);
    GameApp::AudioSwitch();  // off: 0.5 truncates to 0
    EXPECT_EQ(GameApp::m_voice, 0);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.f);
}

TEST_F(GameAppTest, SoundOffPlaysNothingAndLeavesTheVolume) {
    GameApp::s_VoiceOpen = 0;
    // A quarter is neither the full nor the silent volume, so finding it unchanged shows that
    // playing music while the sound is off does not touch it.
    audio().setEffectsVolume(0.25f);
    GameApp::AudioPlayBgm("MS/Music/level1/1.mp3", true);
    EXPECT_EQ(audio().backgroundMusicPath(), "");
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.25f);
    // With the sound off no effect is started, and -1 comes back in place of a sound's number.
    EXPECT_EQ(GameApp::AudioPlayEffect("SoundEffect/anjian.mp3"), -1);
    EXPECT_TRUE(audio().playedEffects().empty());
}

TEST_F(GameAppTest, OnlyDirectionKeysClick) {
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(m_folder.path());
    eng::makeDirs(m_folder / "SoundEffect");
    // A few letters take the place of the sound: the test looks at which paths were played, not at
    // what is heard.
    std::ofstream(m_folder / "SoundEffect/anjian.mp3") << "click";
    GameApp app;
    // Seven key values go in and four clicks come out; the values outside the direction keys must
    // be ignored.
    for (int key = -1; key <= 5; ++key) app.onDirKeyReleased(key);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    EXPECT_EQ(audio().playedEffects(), std::vector<std::string>(4, "SoundEffect/anjian.mp3"));
}

// The key click goes with the application that registered it: a later focus move must not call
// into a destroyed application, and launching again keeps one click per move.
TEST_F(GameAppTest, TheKeyClickIsRegisteredOnceAndGoesWithTheApplication) {
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(m_folder.path());
    eng::makeDirs(m_folder / "SoundEffect");
    std::ofstream(m_folder / "SoundEffect/anjian.mp3") << "click";
    auto clicksOnAMove = [] {
        // Cleared first, so the count covers this one move. The move goes through the key manager
        // and not through an application, so the lambda also works when none exists.
        audio().clearPlayedEffects();
        GameManager::getKeyMgr()->DirKeyUpCallBack(BKEY_RIGHT);
        return audio().playedEffects().size();
    };
    // On the heap, so that the sanitizers see a call into it once it is gone.
    auto app = std::make_unique<GameApp>();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // The second launch is deliberate: registering again must replace or skip the first click, not
    // add another.
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(clicksOnAMove(), 1u) << "launched twice";
    // Destroying the application must take its callback out of the key manager, which lives on.
    app.reset();
    EXPECT_EQ(clicksOnAMove(), 0u) << "after the application is destroyed";
    GameApp next;
    ASSERT_TRUE(next.applicationDidFinishLaunching());
    EXPECT_EQ(clicksOnAMove(), 1u) << "a second application";
    eng::FileUtils::instance().setAssetRoot(previousRoot);
}

TEST_F(GameAppTest, ChangeSceneIgnoresNullAndPausesTheOldScene) {
    eng::Scene* first = eng::Scene::create();
    eng::Director::instance().runWithScene(first);
    GameApp::ChangeScene(nullptr);
    step(1);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), first);
    // Holds the scene across both calls below. A newly created scene belongs to the autorelease
    // pool and would be freed at the next drain if nobody else kept it.
    eng::RefPtr<eng::Scene> kept(eng::Scene::create());
    eng::Scene* second = kept.get();
    GameApp::ChangeScene(second, kTransitionNone, 1.f);
    step(1);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), first);
    // Even a change that leaves the first scene running has already paused its timers.
    EXPECT_TRUE(eng::Scheduler::instance().isTargetPaused(first));
    // With a length of zero the fade is over within two frames, so the second scene itself is
    // running and not a transition around it.
    GameApp::ChangeScene(second, kTransitionFade, 0.f);
    step(2);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), second);
}

TEST_F(GameAppTest, TransitionKindsMapToTheirWipes) {
    using Kind = eng::TransitionScene::Kind;
    struct Case {
        eTransition kind;
        Kind expected;
    };
    for (Case c : {Case{kTransitionWipeHorizontal, Kind::ProgressHorizontal},
                   Case{kTransitionWipeVertical, Kind::ProgressVertical},
                   Case{kTransitionWipeInsideOut, Kind::ProgressInOut},
                   Case{kTransitionFade, Kind::FadeBlack}}) {
        // Starts afresh for each kind, so a transition still under way from the case before plays
        // no part.
        eng::Director::instance().reset();
        eng::Director::instance().runWithScene(eng::Scene::create());
        GameApp::ChangeScene(eng::Scene::create(), c.kind, 1.f);
        // One frame into a transition of a second, the running scene is still the transition
        // itself, which can then be asked for its kind.
        step(1);
        auto* t = dynamic_cast<eng::TransitionScene*>(eng::Director::instance().getRunningScene());
        ASSERT_NE(t, nullptr) << c.kind;
        EXPECT_EQ(t->kind(), c.expected);
    }
}

TEST_F(GameAppTest, LaunchReadsTheStageAndShowsTheLogoThenTheWhiteScreenThenFadesToTheComic) {
    WriteSettingsFile(
        "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"3\"/>\n</settings>\n");
    // Set to a value other than the stored 3, so the 3 found after launch can come from the file
    // alone.
    GameApp::s_FirstLogin = 0;
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(GameApp::s_FirstLogin, 3);
    eng::Scene* logoScene = eng::Director::instance().getRunningScene();
    ASSERT_NE(logoScene, nullptr);
    EXPECT_NE(dynamic_cast<logo*>(logoScene->getChildren().front()), nullptr);
    // The logo must stay for three frames and go on the fourth; checking both sides pins down its
    // time.
    step(3);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), logoScene);
    step(1);  // 0.05 s have passed: the white scene takes over
    eng::Scene* white = eng::Director::instance().getRunningScene();
    ASSERT_NE(white, logoScene);
    ASSERT_FALSE(white->getChildren().empty());
    auto* layer = dynamic_cast<WhiteScreen*>(white->getChildren().front());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(layer->getOpacity(), 255);
    step(1);  // 0.01 s later the comic fades in over a second
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::instance().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), eng::TransitionScene::Kind::FadeBlack);
    // While the fade runs both scenes hang in the transition: the white one going out and the
    // comic's coming in. That is why the comic is looked for in inScene and not in the running
    // scene.
    EXPECT_EQ(fade->outScene(), white);
    ASSERT_FALSE(fade->inScene()->getChildren().empty());
    EXPECT_NE(dynamic_cast<ComicLayer*>(fade->inScene()->getChildren().front()), nullptr);
}

TEST_F(GameAppTest, LaunchRegistersEveryBossArmature) {
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    // The game's real assets are needed here, since armatures are built from their data and not
    // just looked up by name. The root must stay in place until the last create call is done.
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    auto& armatures = eng::ArmatureDataManager::instance();
    for (const char* name : {"5", "Boss2_1", "Boss2_2", "Boss2_3", "Boss2", "12", "13", "14", "17"})
        EXPECT_TRUE(armatures.isRegistered(name)) << name;
    // These are the names armatures are built by, and they differ from the registered names
    // checked above.
    for (const char* boss : {"jsboss1dz", "jsboss2_shenti", "jsboss2_du", "jsboss3", "jsboss4",
                             "jsboss5", "jsboss6"}) {
        EXPECT_NE(eng::Armature::create(boss), nullptr) << boss;
    }
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    // The manager is a singleton, so the registered data would otherwise stay for later tests.
    armatures.clear();
}

}  // namespace
