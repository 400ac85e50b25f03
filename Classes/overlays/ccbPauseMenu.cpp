/*
 * Runs a level's pause by turning the menu's buttons into calls on the controller. Appear opens
 * the menu and schedules the focus grid; OnBack closes it and schedules BackTime, which returns
 * control to play after the slide out. Replay and return leave the level instead and set
 * m_bLeaving, after which resume, a second exit and the sound switch are refused. An exit already
 * asked of the controller blocks the buttons and the switch too. The controller must be set before
 * the menu opens, since the handlers work through it.
 */
#include "overlays/ccbPauseMenu.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Director.h"
#include "overlays/OverlayLayout.h"
#include "play/CGameControler.h"
#include "screens/MainMenu.h"

namespace {

const char* const kFile = "7.ccbi";
const char* const kLoaderName = "ccbPauseMenu";
const char* const kInTimeline = "Untitled Timeline";
const char* const kOutTimeline = "Untitled Timeline2";
const char* const kGridKey = "ReturnCallBack";
const char* const kResumeKey = "BackTime";
const char* const kTutorialMusic = "MS/Music/level2/1.mp3";
const char* const kHintPicture = "guide/t8.png";
const eng::Vec2 kSwitchCentre(408.f, 159.f);

// The supply button's three looping animations, one per holder.
struct SupplyGlow {
    const char* firstFrame;
    const char* prefix;
    int frames;
    float width;
    float height;
};
constexpr SupplyGlow kSupplyGlows[] = {
    {"tu4/buji/1.png", "tu4/buji/", 6, 181.f, 159.f},
    {"tu4/buji/guang1.png", "tu4/buji/guang", 3, 142.f, 118.f},
    {"tu4/buji/gu1.png", "tu4/buji/gu", 3, 70.f, 130.f},
};
// onNodeLoaded walks both arrays with one index, so a glow without a tag would read past the end
// of the tags.
static_assert(std::size(kSupplyGlows) == std::size(ccbPauseMenu::kSupplyGlowTags),
              "one animation per supply holder");
constexpr float kGlowFrameTime = 0.1f;
constexpr size_t kSupplyAnimationIndex = 2;  // the one kept as the supply animation

std::string LevelMusicName(int folder, int track) {
    char path[64];
    std::snprintf(path, sizeof path, "MS/Music/level%d/%d.mp3", folder, track);
    return path;
}

}  // namespace

ccbPauseMenu* ccbPauseMenu::create() {
    return eng::makeAutoreleased<ccbPauseMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbPauseMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbPauseMenu::create);
}

ccbPauseMenu* ccbPauseMenu::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbPauseMenu>(kFile, kLoaderName, loader(), player);
}

// The ranges are tested from the top down. The first level past kLastSpecial1Level gives
// level1/2.mp3, and the first past kLastOrdinaryLevel, if a descent level, level1/1.mp3. Other
// levels use their chapter's folder, where the remainder alternates the track: 4 gives track 1, 5
// gives track 2.
std::string ccbPauseMenu::MusicName(int level, int levelKind) {
    if (levelKind == kKindTutorial) return kTutorialMusic;
    if (level > kLastSpecial1Level) return LevelMusicName(level - kLastSpecial1Level, 2);
    if (IsDescentLevel(level)) return LevelMusicName(level - kLastOrdinaryLevel, 1);
    return LevelMusicName(LevelChapter(level) + 1, (level % kLevelsPerChapter) % 2 + 1);
}

void ccbPauseMenu::setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
}

void ccbPauseMenu::onNodeLoaded(eng::Node* /*node*/) {
    m_bHasFocus = false;
    m_bActive = false;
    m_pSoundOn = common::SpriteOrBlank("tu4/shengying.png");
    m_pSoundOff = common::SpriteOrBlank("tu4/shengying2.png");
    if (eng::Node* holder = getChildByTag(kSoundHolderTag)) {
        // Both icons share one spot and start hidden; MusicShow later picks the one to show.
        for (eng::Sprite* icon : {m_pSoundOn, m_pSoundOff}) {
            icon->setPosition(0.f, 0.f);
            icon->setVisible(false);
            holder->addChild(icon);
        }
    } else {
        eng::log("%s: no sound holder (tag %d); the switch works without its icons", kFile,
                 kSoundHolderTag);
        // No holder keeps the sprites here, so the pointers are dropped, and MusicShow tests each
        // for null.
        m_pSoundOn = m_pSoundOff = nullptr;
    }
    for (size_t i = 0; i < std::size(kSupplyGlows); ++i) {
        eng::Node* holder = getChildByTag(kSupplyGlowTags[i]);
        if (!holder) continue;
        const SupplyGlow& glow = kSupplyGlows[i];
        eng::Sprite* sprite = common::CreateAnimation(
            glow.firstFrame, eng::Vec2(), eng::Vec2(0.5f, 0.5f), glow.prefix, glow.frames,
            eng::Rect(0.f, 0.f, glow.width, glow.height), true, false, kGlowFrameTime, nullptr);
        holder->addChild(sprite);
        if (i == kSupplyAnimationIndex) m_pSupplyAnimation = sprite;
    }
}

eng::MenuItem::Callback ccbPauseMenu::resolveMenuCallback(const std::string& name) {
    if (name == "On1") return [this](eng::Ref* sender) { OnBack(sender); };
    if (name == "On2") return [this](eng::Ref* sender) { OnReplay(sender); };
    if (name == "On4") return [this](eng::Ref* sender) { OnReturn(sender); };
    if (name == "On5") return [this](eng::Ref* sender) { OnFull(sender); };
    return nullptr;
}

bool ccbPauseMenu::IsTutorial() const {
    return m_pControler && m_pControler->m_iLevelKind == kKindTutorial;
}

bool ccbPauseMenu::ExitAsked() const {
    return m_pControler && m_pControler->m_bExitAsked;
}

// The controller is tested first, so OnReplay and OnReturn can use it without a test of their own.
// The two helpers answer false without a controller and cannot stand in for that test.
bool ccbPauseMenu::MayLeave() const {
    return m_pControler && !m_bLeaving && !IsTutorial() && !ExitAsked();
}

void ccbPauseMenu::Appear(int /*unused*/) {
    m_bHasFocus = true;
    m_bActive = true;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kInTimeline);
    setTouchEnabled(true);
    // Must follow the setting of m_bActive, because MusicShow hides both icons while the menu is
    // inactive.
    MusicShow();
    GameApp::AudioPause();
    // The tag test keeps a second opening from stacking another hint on the first.
    if (IsTutorial() && !getChildByTag(kHintTag)) {
        eng::Sprite* hint = common::SpriteOrBlank(kHintPicture);
        hint->setAnchorPoint(eng::Vec2(0.f, 0.f));
        hint->setPosition(0.f, 0.f);
        addChild(hint, kHintZ, kHintTag);
    }
    // Drops a grid timer still pending, so the full delay counts from this opening.
    unschedule(kGridKey);
    scheduleOnce([this](float dt) { ReturnCallBack(dt); }, kGridDelay, kGridKey);
}

void ccbPauseMenu::ReturnCallBack(float /*dt*/) {
    // A resume within the first second has already handed the keys back to play.
    if (!m_bActive || !m_pControler) return;
    m_pControler->initKey(CGameControler::kKeyPause);
}

void ccbPauseMenu::OnBack(eng::Ref* sender) {
    // In the tutorial a call with a sender is refused; the refill passes null and gets through.
    if (sender && IsTutorial()) return;
    if (!m_bActive || ExitAsked() || m_bLeaving) return;
    // Cleared at once, so a second press during the slide finds the menu inactive and cannot
    // restart the resume delay.
    m_bActive = false;
    m_bHasFocus = false;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kOutTimeline);
    if (m_pControler) m_pControler->setShowChosenBox(false);
    setTouchEnabled(false);
    unschedule(kGridKey);
    scheduleOnce([this](float dt) { BackTime(dt); }, kResumeDelay, kResumeKey);
    GameApp::AudioResume();
}

void ccbPauseMenu::BackTime(float /*dt*/) {
    if (!m_pControler) return;
    m_pControler->ResumeFromPause();
    // With m_bActive cleared by OnBack, this hides both sound icons, which stayed visible during
    // the slide.
    MusicShow();
    m_pControler->initKey(CGameControler::kKeyPlay);
}

void ccbPauseMenu::OnReplay(eng::Ref* /*sender*/) {
    if (!MayLeave()) return;
    m_bHasFocus = false;
    // Set before the scene change is asked for, so a further press is stopped by MayLeave.
    m_bLeaving = true;
    GameApp::ChangeScene(MainMenu::StartGame(m_pControler->m_iLevel, m_pControler->m_iDifficult));
}

void ccbPauseMenu::OnReturn(eng::Ref* /*sender*/) {
    if (!MayLeave()) return;
    m_bHasFocus = false;
    m_bLeaving = true;
    // Unlike replay, return changes no scene here but ends the level through the controller.
    m_pControler->GameOver(0.f);
}

void ccbPauseMenu::OnFull(eng::Ref* /*sender*/) {
    // IsTutorial is true only with a controller set, so the call below needs no null test.
    // m_bActive is left set because OnBack, which the refill calls, returns early on an inactive
    // menu.
    if (!m_bActive || ExitAsked() || !IsTutorial()) return;
    m_bHasFocus = true;
    m_pControler->TutorialSupply();
    removeChildByTag(kHintTag);
}

void ccbPauseMenu::MusicShow() {
    bool soundOn = GameApp::s_VoiceOpen != 0;
    if (m_pSoundOn) m_pSoundOn->setVisible(m_bActive && soundOn);
    if (m_pSoundOff) m_pSoundOff->setVisible(m_bActive && !soundOn);
}

void ccbPauseMenu::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty() || !m_pControler || ExitAsked() || m_bLeaving) return;
    eng::Size win = eng::Director::instance().getWinSize();
    float sx = win.width / eng::kDesignWidth, sy = win.height / eng::kDesignHeight;
    eng::Vec2 at = touches.front()->getLocation();
    // Centre and reach scale with the window, each axis by itself. At design size the switch
    // answers x between 348 and 468, edges excluded; in a window 1.5 times as wide, between 522
    // and 702. Only the first touch counts.
    if (std::fabs(at.x - kSwitchCentre.x * sx) >= kSwitchReach * sx ||
        std::fabs(at.y - kSwitchCentre.y * sy) >= kSwitchReach * sy)
        return;
    SwitchSound();
}

// Relies on onTouchesBegan having checked the controller. AudioSwitch goes first, since the save,
// the choice of music and the icons all read s_VoiceOpen after it.
void ccbPauseMenu::SwitchSound() {
    GameApp::AudioSwitch();
    // The setting is kept at once: a game ended from the pause must not lose it.
    common::SaveData("d", GameApp::s_VoiceOpen);
    if (GameApp::s_VoiceOpen) {
        std::string music = MusicName(m_pControler->m_iLevel, m_pControler->m_iLevelKind);
        GameApp::AudioPlayBgm(music.c_str(), true);
    } else {
        GameApp::AudioStopB();
    }
    MusicShow();
}
