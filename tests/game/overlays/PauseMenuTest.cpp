// The pause menu of the pack's "7.ccbi" over a small level: pausing and resuming (by keys and by
// touch, early and twice), the sound switch with its music and its stored setting, the
// tutorial's menu with its hint and supply refill, and the ways out of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../play/LevelFixture.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "keynav/ChosenBox.h"
#include "overlays/GameLoading.h"
#include "overlays/ccbPauseMenu.h"
#include "play/CGameControler.h"
#include "screens/MenuLoading.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"

namespace {

using C = CGameControler;

// One solid object runs along the bottom of a map of 100 x 32 = 3200 by 15 x 32 = 480 units, from
// 440 to 480 below the top edge. Start writes this map over whichever level a test plays, so the
// hero has an even floor and nothing in his way when the keys walk him.
const char* const kFlatMap =
    "<map orientation=\"orthogonal\" width=\"100\" height=\"15\" tilewidth=\"32\" "
    "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
    "width=\"3200\" height=\"40\"/></objectgroup></map>";

// Waits are counted in frames of eng::kFrameInterval, so times in seconds are multiplied by this:
// the slide-out of 0.6 s is int(0.6f * 70) = 42 frames.
constexpr int kSecond = 70;  // frames
// Where the menu's buttons rest once it has slid in, in design coordinates, since Tap hands them
// straight to handleDesignTouch. While the menu is still moving they do not match the buttons.
const eng::Vec2 kResume(287, 351);
const eng::Vec2 kReplay(405, 300);
const eng::Vec2 kSwitch(408, 159);
const eng::Vec2 kReturn(526, 96);
const eng::Vec2 kSupply(686, 374);
constexpr int kPlainLevel = 1;

// Drives a real level through the director, the touch dispatcher and a key manager of its own.
// Those singletons and the statics of GameApp outlive a test, so SetUp brings them to a known
// state and TearDown clears them again.
class PauseMenuTest : public leveltest::LevelAssetsTest {
protected:
    // The asserts end the set-up early when the settings folder is not ready; the test body is
    // then skipped, but TearDown still runs, so it must cope with members that were never filled.
    void SetUp() override {
        LevelAssetsTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        GameApp::s_HeroType = 0;
        // The setting is a static that the switch test changes, and the icons and the music depend
        // on it, so each test starts with the sound on.
        GameApp::s_VoiceOpen = 1;
        eng::AudioEngine::instance().useSilentBackend();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        // These must be in the folder before Start, because the menu is built while the level
        // loads and is left out when its layout is absent.
        for (const char* item :
             {"7.ccbi", "layout/7", "tu4/buji", "tu4/shengying.png", "tu4/shengying2.png",
              "guide/t8.png", "MS/Music/level1", "MS/Music/level2"})
            copyFromPack(item);
        // Has to be read before m_keys.init below, so that TearDown can bring back the manager
        // that was current before this test.
        m_previousManager = BKeyManage::getKeyManager();
        eng::TouchDispatcher::instance().reset();
        BKeyManage::removeAllBlocker();
        m_keys.init(nullptr);
    }
    // The level is released first, then its scene, and after that the blockers and touch handlers
    // are cleared, so nothing a dying node leaves registered reaches the next test.
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().stopBackgroundMusic();
        eng::AudioEngine::instance().stopAllEffects();
        GameApp::s_VoiceOpen = 1;
        LevelAssetsTest::TearDown();
        // Null when no manager was current before the test; there is nothing to bring back then.
        if (m_previousManager) m_previousManager->init();
    }
    // The level in play, its keys on the play grid, as after the start.
    CGameControler* Start(int level) {
        // The scene has to be running before the level is made in it: Frames reaches nodes through
        // the director's running scene.
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        // Levels below zero read the tutorial's map name, the others their number: level 1 gives
        // "Tile/1_0.tmx". The file must be written before NewGameControler below loads the level.
        writeAsset(level < 0 ? "Tile/yindao.tmx" : "Tile/" + std::to_string(level) + "_0.tmx",
                   kFlatMap);
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        // The second loading step and the start follow the creation in this order; the pause menu
        // exists before the first frame is run.
        m_game->GameLoadingSecond();
        m_game->GameStart();
        m_game->m_bNpcTalkStarted = true;
        // The floor's upper edge lies 480 - 440 = 40 above the bottom of the map, so the hero
        // begins just above it and has no long fall to finish before a test acts.
        m_game->m_fHeroY = 40.7f;
        Frames(1);  // on stage: touches reach it
        return m_game.get();
    }
    // Dereferences without a check, so it may be used only after a start with "7.ccbi" in place;
    // the test without the layout looks at the pointer itself.
    ccbPauseMenu& Menu() { return *m_game->m_pPauseMenu; }
    // Runs the whole main loop rather than single timers, so actions, schedules and scene changes
    // advance together as in play.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // Press and release share the touch id 7 and the point, which makes them one tap. No frame
    // runs in between, so an effect checked right after a Tap comes from the touch handlers
    // themselves.
    static void Tap(eng::Vec2 at) {
        auto& touches = eng::TouchDispatcher::instance();
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Began, 7, at);
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 7, at);
    }
    // Down and up without a frame between them: long enough for a button press, too short for
    // walking, where the test holds the key over several frames instead.
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
    }
    // Paused by the remote's Back, the menu in and its grid installed.
    void PauseByBack() {
        // 72 frames, two more than the second after which the pause grid is installed, so float
        // rounding in the timers cannot leave the play grid in place.
        Stroke(BKEY_BACK);
        Frames(kSecond + 2);
    }
    // False also when there is no chosen box or it is of another kind, since the cast then gives
    // null.
    bool HandShown() {
        auto* hand = dynamic_cast<ChosenBoxHand*>(m_game->getChosenBox());
        return hand && hand->isVisible();
    }
    // The two pictures are told apart by their order in the holder alone, the "on" picture first.
    // A change of that order in the menu would swap the meaning of every icon check here.
    eng::Node* Icon(bool on) {
        eng::Node* holder = Menu().getChildByTag(ccbPauseMenu::kSoundHolderTag);
        return holder ? holder->getChildren()[on ? 0 : 1] : nullptr;
    }
    // Reads the file from disk instead of asking the settings object, so a value that was changed
    // in memory but not yet written makes the test fail.
    std::string StoredFile() const { return testsupport::readFile(m_settings / "UserDefault.xml"); }

    // Declared first and so destroyed last, after the keys, the scene and the level that may still
    // use the settings.
    testsupport::SettingsFolder m_settings;
    BKeyManage m_keys;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    BKeyManage* m_previousManager = nullptr;
};

// Needs no level, as the name is worked out from the number and its LevelKind alone. 13 and 14
// share a folder but not a track, while 50 and 56 are both even and still differ in track, so
// neither the folder nor odd and even decides by itself.
TEST(PauseMenuMusic, TheSwitchStartsTheMusicOfTheLevelNumber) {
    struct Case {
        int level;
        const char* music;
    };
    for (const Case& c : {Case{13, "MS/Music/level3/2.mp3"}, Case{14, "MS/Music/level3/1.mp3"},
                          Case{30, "MS/Music/level6/1.mp3"}, Case{50, "MS/Music/level2/1.mp3"},
                          Case{56, "MS/Music/level2/2.mp3"}, Case{60, "MS/Music/level6/2.mp3"},
                          Case{-2, "MS/Music/level2/1.mp3"}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ccbPauseMenu::MusicName(c.level, LevelKind(c.level)), c.music);
    }
}

// The pause has two stages: the game stops, the shade appears and the music halts inside the key
// press, while the keys move to the menu's grid a second later, when the menu is in place.
TEST_F(PauseMenuTest, BackPausesUnderTheShadeAndTheGridComesAfterOneSecond) {
    CGameControler* game = Start(kPlainLevel);
    ASSERT_NE(game->m_pPauseMenu, nullptr);
    // The menu is already a child of the level before any pause, at rest and inactive; pausing
    // wakes it and does not build it.
    EXPECT_EQ(game->getChildByTag(C::kPauseMenuTag), game->m_pPauseMenu);
    EXPECT_EQ(game->m_pPauseMenu->getZOrder(), C::kPauseMenuZ);
    EXPECT_FALSE(Menu().IsActive());
    Stroke(BKEY_BACK);
    EXPECT_TRUE(game->m_bStopped);
    eng::Node* shade = game->getChildByTag(C::kPauseShadeTag);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getZOrder(), 17);
    EXPECT_TRUE(Menu().IsActive());
    EXPECT_TRUE(Menu().HasFocus());
    EXPECT_TRUE(eng::AudioEngine::instance().isBackgroundMusicPaused());
    // The sound is on from SetUp, so the pause must show the "on" picture and hide the other.
    EXPECT_TRUE(Icon(true)->isVisible());
    EXPECT_FALSE(Icon(false)->isVisible());
    // 68 frames, then 72 in all: the change of grid is pinned to the 70th frame with two frames of
    // slack on each side.
    Frames(kSecond - 2);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
    Frames(4);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPause);
    EXPECT_TRUE(HandShown());
    // Resume, replay, the switch and return. The supply button is no focus point here, whereas in
    // the tutorial it is the single one.
    EXPECT_EQ(game->getItemNum(), 4);
}

// Closing also has two stages. The menu loses its focus, the hand goes and the music returns at
// the press, but the level stands still until the slide-out ends.
TEST_F(PauseMenuTest, ResumeRestoresPlayAndThePlayGridAndRemovesTheShade) {
    CGameControler* game = Start(kPlainLevel);
    PauseByBack();
    // Kept to prove later that the keys move the hero again, since the key set-up number alone
    // would not show that they take effect.
    float heroX = game->m_fHeroX;
    Stroke(BKEY_OK);  // the focus starts on resume
    EXPECT_FALSE(Menu().IsActive());
    EXPECT_FALSE(Menu().HasFocus());
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(eng::AudioEngine::instance().isBackgroundMusicPaused());
    // Checks at 40 and at 44 frames, on both sides of the 42 that make 0.6 s.
    Frames(int(0.6f * kSecond) - 2);
    EXPECT_TRUE(game->m_bStopped) << "still sliding out";
    Frames(4);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->getChildByTag(C::kPauseShadeTag), nullptr);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
    // The switch's pictures are hidden one by one on closing, whatever the setting is, so neither
    // may stay over the level.
    EXPECT_FALSE(Icon(true)->isVisible());
    EXPECT_FALSE(Icon(false)->isVisible());
    // The keys walk the hero again, and Back pauses again.
    m_keys.KeyToTouth(BKEY_RIGHT, true);
    Frames(10);
    m_keys.KeyToTouth(BKEY_RIGHT, false);
    EXPECT_GT(game->m_fHeroX, heroX);
    // A second pause on the same menu object shows that closing left it ready for use again.
    PauseByBack();
    EXPECT_TRUE(game->m_bStopped);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPause);
}

TEST_F(PauseMenuTest, ASecondResumeWithinTheSlideOutIsIgnored) {
    CGameControler* game = Start(kPlainLevel);
    PauseByBack();
    Tap(kResume);
    // 14 frames into the 42 of the slide-out, so the menu still moves when the second tap comes.
    Frames(kSecond / 5);
    Tap(kResume);
    // Play comes back 0.6 s after the first press, not after the second.
    Frames(int(0.6f * kSecond) - kSecond / 5 + 2);
    // This is 44 frames after the first press and 30 after the second. Had the second tap
    // restarted the slide-out, play would come back at 14 + 42 = 56 frames and this check would
    // fail.
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
    // Long enough for a leftover callback of the second tap to arrive and stop play or change the
    // grid, if one had been scheduled.
    Frames(kSecond);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
}

// A resume pressed while the menu slides in (its buttons take touches on the way) must not leave
// the pause grid over play.
TEST_F(PauseMenuTest, AResumeInTheFirstSecondLeavesThePlayGrid) {
    // 1, 17 and 63 frames, each before the 70 at which the pause grid is due, so the resume
    // overtakes a grid change that is still pending.
    for (int frames : {1, kSecond / 4, kSecond * 9 / 10}) {
        SCOPED_TRACE(frames);
        CGameControler* game = Start(kPlainLevel);
        Stroke(BKEY_BACK);
        Frames(frames);
        // Called directly because the button is not at kResume yet.
        Menu().OnBack(game);  // as the resume button, wherever it is on its way in
        // 140 frames pass both the end of the slide-out and the moment the pause grid was due. A
        // grid change not cancelled by the resume would show in the checks below.
        Frames(2 * kSecond);
        EXPECT_FALSE(game->m_bStopped);
        EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
        EXPECT_FALSE(HandShown());
        Stroke(BKEY_BACK);
        EXPECT_TRUE(game->m_bStopped) << "Back still reaches the pause button";
    }
}

// Covers the switch by key and by touch, the edge of its touch area, and the two states in which
// it must not answer. After each change the static, the stored file, the music and the icons have
// to agree.
TEST_F(PauseMenuTest, TheSwitchTurnsSoundAndMusicOffAndOnAndKeepsTheSetting) {
    CGameControler* game = Start(kPlainLevel);
    auto& audio = eng::AudioEngine::instance();
    PauseByBack();
    // Two steps down from resume, where the focus starts, past replay to the switch.
    Stroke(BKEY_DOWN);
    Stroke(BKEY_DOWN);
    Stroke(BKEY_OK);  // the switch is the third left point
    EXPECT_EQ(GameApp::s_VoiceOpen, 0);
    EXPECT_NE(StoredFile().find("key=\"d\" value=\"0\""), std::string::npos) << StoredFile();
    // An empty path means the music was stopped and dropped, not just held as by the pause;
    // switching on again therefore has to start a track by name.
    EXPECT_EQ(audio.backgroundMusicPath(), "");
    EXPECT_FALSE(Icon(true)->isVisible());
    EXPECT_TRUE(Icon(false)->isVisible());
    // The point is about 67 from the centre on the diagonal, yet it counts, while 61 straight to
    // the side below does not. The area is a box around the switch, not a circle.
    Tap(kSwitch + eng::Vec2(45, 50));  // still on it
    EXPECT_EQ(GameApp::s_VoiceOpen, 1);
    EXPECT_NE(StoredFile().find("key=\"d\" value=\"1\""), std::string::npos);
    // The track MusicName gives for level 1. The switch picks it anew, as there is no paused track
    // left to go on with.
    EXPECT_EQ(audio.backgroundMusicPath(), "MS/Music/level1/2.mp3");
    EXPECT_TRUE(audio.backgroundMusicLoops());
    EXPECT_TRUE(Icon(true)->isVisible());
    // 61 to the right and 61 below, each just past the edge on one axis, so both the width and the
    // height are checked.
    for (eng::Vec2 off : {kSwitch + eng::Vec2(61, 0), kSwitch + eng::Vec2(0, -61)}) {
        Tap(off);
        EXPECT_EQ(GameApp::s_VoiceOpen, 1) << off.x << ", " << off.y;
    }
    // Not while the exit question is open.
    game->m_bExitAsked = true;
    Tap(kSwitch);
    EXPECT_EQ(GameApp::s_VoiceOpen, 1);
    // Cleared again so that the resume below is judged with the question closed.
    game->m_bExitAsked = false;
    // Closed: the switch is gone with the menu.
    Tap(kResume);
    // 70 frames are more than the 42 of the slide-out, so the menu has fully closed before the
    // switch's place is tapped.
    Frames(kSecond);
    Tap(kSwitch);
    EXPECT_EQ(GameApp::s_VoiceOpen, 1);
}

// Both buttons hand a new scene to the director at once. From then on the menu must be deaf,
// because the level is still on stage until the next frame swaps the scenes.
TEST_F(PauseMenuTest, ReplayAndReturnLeaveOnceForTheirScenes) {
    struct Case {
        const char* name;
        eng::Vec2 tap;
        bool replay;
    };
    for (const Case& c : {Case{"replay", kReplay, true}, Case{"return", kReturn, false}}) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(kPlainLevel);
        PauseByBack();
        Tap(c.tap);
        // No frame has run since the tap, so the new scene is still waiting as the next one and
        // can be looked at before it replaces the level.
        eng::Scene* next = eng::Director::instance().getNextScene();
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(Menu().HasFocus());
        if (c.replay) {
            // The loading layer sits in its scene under tag 3; the cast fails if the button led to
            // the other kind of loading.
            auto* loading = dynamic_cast<GameLoading*>(next->getChildByTag(3));
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetLevel(), kPlainLevel);
        } else {
            auto* loading = dynamic_cast<MenuLoading*>(next->getChildByTag(3));
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetPage(), 0);
        }
        // The next scene's start hands the sound back, though the pause had paused it.
        auto& audio = eng::AudioEngine::instance();
        EXPECT_FALSE(audio.isBackgroundMusicPaused());
        EXPECT_FALSE(audio.areEffectsPaused());
        // Nothing acts after leaving.
        for (eng::Vec2 tap : {kResume, kReplay, kReturn, kSwitch}) Tap(tap);
        // The same pointer as before the four taps: a second choice would have put another scene
        // in its place.
        EXPECT_EQ(eng::Director::instance().getNextScene(), next);
        EXPECT_TRUE(game->m_bStopped);
        EXPECT_EQ(GameApp::s_VoiceOpen, 1);
        // Drops the waiting scene, so the next case cannot pass on what this one left behind.
        eng::Director::instance().reset();
    }
}

TEST_F(PauseMenuTest, WithoutItsLayoutNothingPauses) {
    // Must come before Start, since the menu is read once while the level loads.
    std::filesystem::remove(m_folder + "/7.ccbi");
    CGameControler* game = Start(kPlainLevel);
    EXPECT_EQ(game->m_pPauseMenu, nullptr);
    // Back has to be harmless without a menu: a level stopped here would have no button to start
    // it again.
    Stroke(BKEY_BACK);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->getChildByTag(C::kPauseShadeTag), nullptr);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
}

// In the tutorial the supply button is the sole way on. It fills up the hero, removes the hint,
// moves the guide forward and closes the menu, all in one press.
TEST_F(PauseMenuTest, TheTutorialMenuRefusesTheWayOutAndRefillsOnSupply) {
    struct Case {
        const char* name;
        int ammo;
    };
    // The first case shows the plain sum, the second the cap: 990 plus three magazines has to end
    // at 999.
    for (const Case& c : {Case{"low", 10}, Case{"near the cap", 990}}) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(kTutorialLevel);
        // Three magazines of the gun in the slot more, at most 999.
        ASSERT_GT(kWeaponMagazine[game->m_iSlotWeapon[1]], 3);
        int expected = std::min(c.ammo + 3 * kWeaponMagazine[game->m_iSlotWeapon[1]], 999);
        // The guide stands one step past the pause step when the pause begins; it is this state in
        // which the menu adds its hint.
        game->m_iGuideNext = C::kGuidePauseStep + 1;
        // By then the guide shows every button, the pause button with them.
        game->m_iGuideButtons = 7;
        // Setting the number above changes nothing on screen by itself; this applies it, and
        // without the pause button Back could not pause.
        game->RefreshGuideButtons();
        Stroke(BKEY_BACK);
        ASSERT_TRUE(game->m_bStopped);
        // As the answer to the guide's pause hint leaves it.
        game->m_iGuideNext = C::kGuidePauseStep;
        eng::Node* hint = Menu().getChildByTag(ccbPauseMenu::kHintTag);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getZOrder(), ccbPauseMenu::kHintZ);
        Frames(kSecond + 2);
        EXPECT_EQ(game->getItemNum(), 1) << "the supply button alone";
        // Three taps on the usual exits, with the menu fully in place, must neither close it nor
        // queue a scene.
        for (eng::Vec2 tap : {kResume, kReplay, kReturn}) Tap(tap);
        EXPECT_TRUE(Menu().IsActive());
        EXPECT_EQ(eng::Director::instance().getNextScene(), nullptr);

        // Each value is set away from its refilled one, so every check below proves a change.
        game->m_iHealth = 35;
        game->m_iHealBoxes = 0;
        game->m_iSlotAmmo[1] = c.ammo;
        game->m_iGrenadeNum = 1;
        Stroke(BKEY_OK);
        EXPECT_EQ(game->m_iHealth, 100);
        EXPECT_EQ(game->m_iHealBoxes, 3);
        EXPECT_EQ(game->m_iSlotAmmo[1], expected);
        EXPECT_EQ(game->m_iGrenadeNum, 10);
        EXPECT_EQ(Menu().getChildByTag(ccbPauseMenu::kHintTag), nullptr);
        EXPECT_FALSE(Menu().IsActive());
        // The play grid is back at the press, while the level itself starts to move only after the
        // slide-out.
        EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
        Frames(kSecond);
        EXPECT_FALSE(game->m_bStopped);
        // The supply moved the guide on from the pause step, which the test had set by hand
        // before.
        EXPECT_EQ(game->m_iGuideNext, C::kGuidePauseStep + 1);
        Tap(kSupply);  // closed: the supply button does nothing more
        EXPECT_EQ(game->m_iGrenadeNum, 10);
    }
}

TEST_F(PauseMenuTest, TheTutorialHintIsAddedOnceOverTwoPauses) {
    CGameControler* game = Start(kTutorialLevel);
    game->m_iGuideNext = C::kGuidePauseStep + 1;
    // Counts the menu's own children by tag; a true comparison adds 1. Looking the tag up would
    // find the first hint and miss a second one.
    auto hints = [this] {
        int n = 0;
        for (eng::Node* child : Menu().getChildren())
            n += child->getTag() == ccbPauseMenu::kHintTag;
        return n;
    };
    // Called directly, so the test does not depend on which buttons the guide shows at this step.
    game->PauseGame(0);
    // Resumed without the supply button (the refill's own resume), so the hint stays.
    Menu().OnBack(nullptr);
    Frames(kSecond);
    // Without this the second PauseGame could be ignored as a repeat, and the count of one would
    // prove nothing.
    ASSERT_FALSE(game->m_bStopped);
    game->PauseGame(0);
    EXPECT_EQ(hints(), 1);
}

TEST_F(PauseMenuTest, OtherLevelsShowNoHintAndTheirSupplyButtonDoesNothing) {
    CGameControler* game = Start(kPlainLevel);
    PauseByBack();
    EXPECT_EQ(Menu().getChildByTag(ccbPauseMenu::kHintTag), nullptr);
    // Low health makes a wrong refill visible, as the supply would lift it to 100.
    game->m_iHealth = 35;
    Tap(kSupply);
    EXPECT_EQ(game->m_iHealth, 35);
    EXPECT_TRUE(Menu().IsActive());
}

}  // namespace
