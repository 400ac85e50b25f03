// The commander's short talk at the start of the first escort, survival and distance levels,
// and the tutorial's trial weapons behind its supply box.
#include <algorithm>
#include <iterator>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "play/CGameControler.h"
#include "play/CHero.h"
#include "play/WeaponFigures.h"

namespace {

// The levels with a talk, and the talk's text pages by level kind.
struct LevelTalk {
    // Level and kind must both match; TalkOf ignores a level of the same number but another kind.
    int level;
    int kind;
    const char* folder;  // the page pictures "<folder>1.png" ...
    // Used twice, as the frame count of the text animation and as the number of timer ticks, so
    // both end together.
    int pages;
};
constexpr int kTalkLevels = 3;
constexpr LevelTalk kLevelTalks[kTalkLevels] = {
    {2, kKindEscort, "Tile/tishi/2/", 3},
    {7, kKindSurvival, "Tile/tishi/1/", 2},
    {9, kKindDistance, "Tile/tishi/3/", 2},
};
static_assert(std::size(kLevelTalks) == kTalkLevels);

// Null means the level has no talk, and NPCTalkStart then shows nothing.
const LevelTalk* TalkOf(int level, int kind) {
    for (const LevelTalk& talk : kLevelTalks)
        if (talk.level == level && talk.kind == kind) return &talk;
    return nullptr;
}

constexpr int kDialogZ = 10;
constexpr int kCommanderZ = 11;
// Serves as frame time of the text, interval of NPCTalk and wait before TipOver. Using one value
// keeps sound and commander in step with the page changes.
constexpr float kPageSeconds = 3.f;
const char* const kTalkKey = "NPCTalk";
const char* const kTipOverKey = "TipOver";
const char* const kTalkSound = "MS3/NPCTalk.mp3";
const eng::Vec2 kDialogAt(400.f, 240.f);
const eng::Vec2 kCommanderAt(660.f, 250.f);
// Measured from the dialog's lower left corner, since the blink is its child: (50, 67) lands at
// (450, 307) on the screen.
const eng::Vec2 kBlinkInDialog(50.f, 67.f);
const eng::Vec2 kTextInDialog(17.f, 11.f);
const eng::Rect kCommanderFrame(0.f, 0.f, 138.f, 158.f);
const eng::Rect kBlinkFrame(0.f, 0.f, 32.f, 32.f);
const eng::Rect kTextFrame(0.f, 0.f, 209.f, 70.f);
constexpr int kCommanderFrames = 4;
constexpr int kBlinkFrames = 4;
constexpr float kFrameDelay = 0.1f;

// The trial-weapon title.
const eng::Color4B kTitleShade(20, 20, 20, 230);
constexpr int kTitleShadeZ = 29;
// Above the shade at 29, so the button is not darkened by it.
constexpr int kTitleMenuZ = 31;
const eng::Vec2 kTitleButtonAt(400.f, 300.f);
const char* const kTitleButton = "guide/box/shiyong.png";

// The trial weapons and their slot values.
constexpr int kTrialKnife = 6;
constexpr int kTrialGun = 9;
constexpr int kTrialKnifeDamage = 500;
constexpr int kTrialGunDamage = 200;
const char* const kTrialSwingSound = "MS4/5Cut.mp3";
constexpr int kTrialFlashKind = 1;
constexpr int kTrialMuzzleX = 50;
constexpr int kTrialMuzzleY = 41;
constexpr int kTrialGunPoses[2] = {19, 21};
constexpr int kTrialKnifePoses[7] = {22, 23, 24, 25, 26, 27, 28};
const char* const kTrialBullet = "bullet/9/3.png";

// Returns null when the first picture is missing; PlaceGuideNode accepts that and leaves the
// commander out.
eng::Sprite* CommanderAt(const eng::Vec2& at) {
    if (!eng::Sprite::create("guide/zhihui1.png")) return nullptr;
    return common::CreateAnimation("guide/zhihui1.png", at, eng::Vec2(0.f, 0.f), "guide/zhihui",
                                   kCommanderFrames, kCommanderFrame, false, false, kFrameDelay,
                                   nullptr);
}

}  // namespace

void CGameControler::NPCTalkStart() {
    // Set before the lookup, so a level without a talk also counts as started.
    m_bNpcTalkStarted = true;
    const LevelTalk* talk = TalkOf(m_iLevel, m_iLevelKind);
    if (!talk) return;
    eng::Node* dialog = eng::Sprite::create("guide/dikuang.png");
    if (!dialog) dialog = eng::Node::create();  // the talk still runs its pages and ends
    dialog->setAnchorPoint(eng::Vec2(0.f, 0.f));
    dialog->setPosition(kDialogAt);
    PlaceGuideNode(dialog, kDialogZ, kGuideDialogTag);
    if (eng::Sprite::create("Tile/tishi/1.png"))
        dialog->addChild(common::CreateAnimation("Tile/tishi/1.png", kBlinkInDialog,
                                                 eng::Vec2(0.5f, 0.5f), "Tile/tishi/", kBlinkFrames,
                                                 kBlinkFrame, true, false, kFrameDelay, nullptr));
    // The folder string ends in a slash and doubles as the prefix of the animation frames.
    std::string first = std::string(talk->folder) + "1.png";
    if (eng::Sprite::create(first)) {
        // One page every 3 s: the frames hold for the whole page.
        dialog->addChild(common::CreateAnimation(first.c_str(), kTextInDialog, eng::Vec2(0.f, 0.f),
                                                 talk->folder, talk->pages, kTextFrame, false,
                                                 false, kPageSeconds, nullptr));
    }
    // The commander is a child of the controller, not of the dialog, and so needs its own removal
    // in TipOver.
    PlaceGuideNode(CommanderAt(kCommanderAt), kCommanderZ, kGuideCommanderTag);
    m_iNpcPages = talk->pages;
    schedule([this](float dt) { NPCTalk(dt); }, kTalkKey, kPageSeconds);
}

// Ticks once per page. With 3 pages, the ticks at 3 s and 6 s replay the commander, the one at 9 s
// stops the timer, and TipOver follows at 12 s.
void CGameControler::NPCTalk(float /*dt*/) {
    GameApp::AudioPlayEffect(kTalkSound);
    // Compares the old value and then decrements: 3 and 2 go on, 1 ends the ticking.
    if (m_iNpcPages-- <= 1) {
        unschedule(kTalkKey);
        scheduleOnce([this](float) { TipOver(); }, kPageSeconds, kTipOverKey);
        return;
    }
    // The cast holds because only sprites are stored under this tag. The pointer is null if the
    // commander could not be created.
    if (auto* commander = static_cast<eng::Sprite*>(GuideNode(kGuideCommanderTag))) {
        // Stops the former run first, so that two animations do not compete for the same sprite.
        commander->stopAllActions();
        common::RunNewAnimation(commander, "guide/zhihui", kCommanderFrames, kCommanderFrame, false,
                                false, kFrameDelay, nullptr);
    }
}

// Removing the dialog also takes its children, the blink and the text, off the screen.
void CGameControler::TipOver() {
    RemoveGuideNode(kGuideDialogTag);
    RemoveGuideNode(kGuideCommanderTag);
}

// The flag is set in any kind of level; only the tutorial goes on to offer the trial weapons.
void CGameControler::SupplyBoxOpened() {
    m_bSupplyBoxOpened = true;
    if (m_iLevelKind == kKindTutorial) GuideVIPTitle();
}

// Opens the title that offers the trial weapons. Unlike GuideShield it sets the pause flag without
// stopping the scheduler, which is why GuideVIPTitleBack only clears flags and resumes nothing.
void CGameControler::GuideVIPTitle() {
    RemoveTalk();
    m_bGuidePaused = true;
    m_bChoiceOpen = true;
    auto* shade = eng::LayerColor::create(kTitleShade, eng::kDesignWidth, eng::kDesignHeight);
    // Shade and menu are added directly, outside m_GuideNodes, and must be removed by their tags.
    addChild(shade, kTitleShadeZ, kGuideTitleTag);
    auto* button = eng::MenuItemImage::create(
        kTitleButton, kTitleButton, [this](eng::Ref* sender) { GuideVIPTitleBack(sender); });
    button->setPosition(kTitleButtonAt);
    eng::Menu* menu = eng::Menu::create({button});
    menu->setPosition(0.f, 0.f);
    addChild(menu, kTitleMenuZ, kGuideTitleMenuTag);
    initKey(kKeyTitle);
}

void CGameControler::GuideVIPTitleBack(eng::Ref* /*sender*/) {
    // A second press after the title has closed ends here, so the weapons are not handed out
    // again.
    if (!m_bChoiceOpen || !getChildByTag(kGuideTitleTag)) return;
    GiveTrialWeapons();
    m_bGuidePaused = false;
    m_bChoiceOpen = false;
    removeChildByTag(kGuideTitleTag);
    removeChildByTag(kGuideTitleMenuTag);
    // Counterpart of initKey(kKeyTitle) in GuideVIPTitle.
    initKey(kKeyPlay);
}

// Overwrites the controller's own weapon values, slot 0 for the knife and slot 1 for the gun.
// GameApp supplies just the gun's interval; its weapon data is not written here.
void CGameControler::GiveTrialWeapons() {
    m_bTrialWeapons = true;
    m_iSlotWeapon[0] = kTrialKnife;
    m_iSlotWeapon[1] = kTrialGun;
    m_iSlotDamage[0] = kTrialKnifeDamage;
    m_iSlotDamage[1] = kTrialGunDamage;
    m_iSlotInterval[1] = GameApp::WeaponSpeed(kTrialGun);
    m_strKnifeSound = kTrialSwingSound;
    m_iGunFlashKind = kTrialFlashKind;
    m_iMuzzleX = kTrialMuzzleX;
    m_iMuzzleY = kTrialMuzzleY;
    // std::copy does no bounds check: the targets must hold at least 2 gun poses and 7 knife
    // poses.
    std::copy(std::begin(kTrialGunPoses), std::end(kTrialGunPoses), m_iGunPoseAnim);
    std::copy(std::begin(kTrialKnifePoses), std::end(kTrialKnifePoses), m_iKnifeAnim);
    m_strBulletPicture = kTrialBullet;
    m_bFlameOn = false;
    // Both traits are looked up from the weapon number, so a different kTrialGun brings its own.
    m_bGunPierces = weapon::Pierces(kTrialGun);
    m_bGunNoShells = weapon::NoShells(kTrialGun);
    if (!GunInHand()) return;
    // The gun comes last because it is the weapon in hand; the reverse order would finish on the
    // knife.
    GetHero()->ChangeWeapon(kTrialKnife);
    GetHero()->ChangeWeapon(kTrialGun);
}
