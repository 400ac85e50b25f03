/*
 * Launches the game, changes scenes and plays sound under one switch. Launch sets up the display,
 * reads the tutorial stage, creates the key manager and gives it the click callback, then starts
 * the logo scene and registers the boss armatures. Both ChangeScene forms freeze the running scene
 * before the director gets the new one. The audio calls share s_VoiceOpen: playing and resuming
 * check it, while stopping and pausing go through regardless. The key click stays registered until
 * it is replaced or the application is destroyed.
 */
#include "app/GameApp.h"

#include "app/GameTables.h"
#include "app/logo.h"
#include "engine/actions/ActionManager.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "keynav/BKeyManage.h"
#include "keynav/GameManager.h"
#include "net/CHttpHandle.h"

namespace {

constexpr int kFullEffectsVolume = 100;
constexpr int kInitialRememberedVolume = 50;

const char* const kPreloadedTracks[] = {
    "MS/Music/mainmenu/mainmenu.mp3",
    "MS/Music/level1/1.mp3",
    "MS/Music/level1/2.mp3",
    "MS/Music/level2/1.mp3",
    "MS/Music/level2/2.mp3",
    "MS/Music/mainmenu/ShopAchieve.mp3",
    "MS/Music/mainmenu/LevelChose.mp3",
    "MS2/moreIndex.mp3",
};

eng::AudioEngine& audio() {
    return eng::AudioEngine::instance();
}

// Stops the running scene's own actions and pauses its timers and actions.
void freezeRunningScene() {
    if (eng::Scene* running = eng::Director::instance().getRunningScene()) {
        running->stopAllActions();
        running->pause();
    }
}

void showScene(eng::Scene* scene) {
    eng::Director& director = eng::Director::instance();
    // The director takes its first scene through runWithScene; replaceScene needs one already
    // running.
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

// A monster kind's files (picture, frame list and description) under a registration name.
void registerMonsterKind(const char* name, int kind) {
    // The kind indexes the file table directly, so it must lie within it. The registration name is
    // independent of it: kind 8 goes in as "Boss2".
    eng::ArmatureDataManager::instance().addArmatureFileInfo(
        name, "", MonsterSheetPicture(kind), MonsterSheetFrames(kind), kMonsterArmatureFile[kind]);
}

// An extra sprite sheet whose frames the bosses' armatures display.
void registerSheet(const char* frames, const char* picture) {
    eng::ArmatureDataManager::instance().addSpriteFrameFromFile(frames, picture);
}

// The bosses' armatures are registered once for the whole run, in this order.
void registerBossArmatures() {
    registerSheet("Monster/jsboss1dz1.plist", "Monster/jsboss1dz1.png");
    registerMonsterKind("5", 5);
    for (const char* part : {"1", "2", "3"}) {
        // Part "1" is registered as "Boss2_1" from Monster/jsboss2_1 with the endings .png, .plist
        // and .json.
        std::string base = std::string("Monster/jsboss2_") + part;
        eng::ArmatureDataManager::instance().addArmatureFileInfo(
            std::string("Boss2_") + part, "", base + ".png", base + ".plist", base + ".json");
    }
    registerMonsterKind("Boss2", 8);
    registerSheet("Monster/jsboss3_2.plist", "Monster/jsboss3_2.png");
    registerSheet("Monster/jsboss3_3.plist", "Monster/jsboss3_3.png");
    registerMonsterKind("12", 12);
    registerSheet("Monster/jsboss4_2.plist", "Monster/jsboss4_2.png");
    registerSheet("Monster/jsboss4_3.plist", "Monster/jsboss4_3.png");
    registerMonsterKind("13", 13);
    registerSheet("Monster/jsboss5_2.plist", "Monster/jsboss5_2.png");
    registerMonsterKind("14", 14);
    registerSheet("Monster/jsboss6_2.plist", "Monster/jsboss6_2.png");
    registerMonsterKind("17", 17);
}

}  // namespace

// This starting value is what AudioSetVoice applies if the sound is switched on before any
// switch-off has stored the engine's volume.
int GameApp::m_voice = kInitialRememberedVolume;

GameApp::~GameApp() {
    // The registered callback captures this object, so it has to be withdrawn before the object is
    // gone.
    RemoveKeyClick();
    CHttpHandle::DestroyInstance();
    // Requests still in flight go with the application: their completions are dropped now, and
    // the client with them, rather than with the program's statics.
    eng::HttpClient::instance().shutdown();
    audio().end();
}

bool GameApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    eng::View& view = director.getOpenGLView();
    director.setDisplayStats(false);
    director.setAnimationInterval(eng::kFrameInterval);
    view.setDesignResolutionSize(eng::kDesignWidth, eng::kDesignHeight,
                                 eng::ResolutionPolicy::ExactFit);
    LoadGuide();
    // The key manager must exist before the next line, which dereferences it.
    GameManager::create(nullptr);
    AddKeyClick(*GameManager::getKeyMgr());
    director.runWithScene(logo::Create());
    eng::log("%s", eng::FileUtils::instance().writablePath().c_str());
    eng::log("%s", eng::Settings::instance().filePath().c_str());
    registerBossArmatures();
    return true;
}

void GameApp::ChangeScene(eng::Scene* scene) {
    if (!scene) return;
    eng::log("GameApp::ChangeScene");
    // The freeze must come before showScene, since afterwards the director may already report the
    // new scene as the running one.
    freezeRunningScene();
    showScene(scene);
}

void GameApp::ChangeScene(eng::Scene* scene, eTransition kind, float seconds) {
    using Kind = eng::TransitionScene::Kind;
    // Freezing comes before the null check here, so a null scene also leaves the running one
    // paused; the form without a transition returns first and leaves it untouched.
    freezeRunningScene();
    if (!scene) return;
    Kind transition;
    switch (kind) {
        case kTransitionWipeHorizontal:
            transition = Kind::ProgressHorizontal;
            break;
        case kTransitionWipeVertical:
            transition = Kind::ProgressVertical;
            break;
        case kTransitionWipeInsideOut:
            transition = Kind::ProgressInOut;
            break;
        case kTransitionFade:
            transition = Kind::FadeBlack;
            break;
        default:
            return;  // no transition: the running scene stays, paused
    }
    // The director is given the transition, which wraps the new scene and hands over to it after
    // the given seconds.
    showScene(eng::TransitionScene::create(transition, seconds, scene));
}

void GameApp::AudioInit1() {
    for (const char* track : kPreloadedTracks) audio().preloadBackgroundMusic(track);
}

void GameApp::AudioInit2() {
    audio().preloadBackgroundMusic("MS/Music/level2/1.mp3");
}

void GameApp::AudioPlayBgm(const char* path, bool loop) {
    // A track asked for while the sound is off is dropped, not remembered: AudioSwitch later
    // restores the effects volume but starts no music.
    if (!s_VoiceOpen) return;
    // AudioStopBgm leaves the effects volume at 0, so starting a track has to raise it again or
    // effects would stay silent.
    audio().setEffectsVolume(float(kFullEffectsVolume));
    audio().playBackgroundMusic(path, loop);
}

void GameApp::AudioStopBgm() {
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
    audio().setEffectsVolume(0.f);
}

void GameApp::AudioStopB() {
    // Running effects and their volume are left alone, unlike in AudioStopBgm.
    audio().stopBackgroundMusic();
}

void GameApp::AudioPause() {
    audio().pauseAllEffects();
    audio().pauseBackgroundMusic();
}

void GameApp::AudioResume() {
    // Pausing is unconditional but resuming is not: if the sound was switched off in between,
    // everything stays paused.
    if (!s_VoiceOpen) return;
    audio().resumeAllEffects();
    audio().resumeBackgroundMusic();
}

int GameApp::AudioPlayEffect(const char* path) {
    if (!s_VoiceOpen) return -1;
    return int(audio().playEffect(path));
}

void GameApp::AudioSetVoice() {
    if (s_VoiceOpen) {
        audio().setEffectsVolume(float(m_voice));
    } else {
        // The volume is read before it is zeroed, so the next switch-on can restore it. Call this
        // once per switch-off: a second call with the sound still off would remember the 0 set
        // here.
        m_voice = int(audio().getEffectsVolume());
        audio().setEffectsVolume(0.f);
    }
}

void GameApp::AudioSwitch() {
    // Turns 1 into 0 and 0 into 1, which holds only while the field keeps to those two values. The
    // flip comes first because AudioSetVoice acts on the new state.
    s_VoiceOpen = 1 - s_VoiceOpen;
    AudioSetVoice();
}

int GameApp::AddKeyClick(BKeyManage& keys) {
    RemoveKeyClick();
    m_pKeyClickManager = &keys;
    // The callback holds a bare pointer to this object, so the id is kept for RemoveKeyClick to
    // withdraw it.
    m_iKeyClickId = keys.addDirKeyUpCallBack([this](int key) { onDirKeyReleased(key); });
    return m_iKeyClickId;
}

void GameApp::RemoveKeyClick() {
    // The registry may have deleted its key manager before the application goes: only a manager
    // still live is asked.
    if (m_iKeyClickId && m_pKeyClickManager == BKeyManage::getKeyManager())
        m_pKeyClickManager->removeDirKeyUpCallBack(m_iKeyClickId);
    // Both fields are cleared even when the manager is already gone, so a repeated call finds id 0
    // and asks nobody.
    m_pKeyClickManager = nullptr;
    m_iKeyClickId = 0;
}

void GameApp::onDirKeyReleased(int key) {
    // Other keys make no sound, and with the sound off AudioPlayEffect returns without playing.
    if (isDirectionKey(key)) AudioPlayEffect("SoundEffect/anjian.mp3");
}
