// The hero's control: the on-screen buttons (which the remote's keys reach as touches through
// the key set-ups of CGameControlerKeys.cpp), the walk requests, jumps and the grenade throw,
// pause and the exit question.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelTables.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "overlays/ccbPauseMenu.h"
#include "play/CGameControler.h"
#include "play/ControlButtons.h"

namespace {

constexpr int kButtonZ = 10;
// The weapon-change drag starts left of the grenade button, near the icon of the slot in hand.
const eng::Vec2 kDragCentre(710.f, 50.f);
constexpr float kDragRadius = 119.f;
// Middle height and half height of the band where a drag may start: 10 to 190 with the knife in
// hand, -50 to 90 with the gun.
constexpr float kKnifeDragY = 100.f, kKnifeDragReach = 90.f;
constexpr float kGunDragY = 20.f, kGunDragReach = 70.f;
constexpr float kIconMaxTurn = 60.f;
constexpr float kIconChangeTurn = 10.f;
constexpr int kIconZ = 9;
const eng::Vec2 kOffScreen(10000.f, 10000.f);
constexpr float kGrenadeRadius = 49.f;

constexpr float kJumpSpeed = 32.f;
constexpr int kJumpHold = 20;
constexpr int kGrenadeHold = 20;
constexpr int kThrowFrames = 35;
constexpr int kGunThrowAnim = 15;
constexpr int kThrowAchievement = 8;
const char* const kJumpSound = "MS/Sound/EfJump.mp3";
constexpr int kShadeZ = 17;
constexpr int kExitShadeZ = 49;
constexpr int kExitZ = 50;
const eng::Color4B kShade(20, 20, 20, 230);

// The first button, in index order, whose area holds the point among those that count; -1 for
// none.
template <typename Counts>
int ButtonAt(const eng::Vec2& point, Counts counts) {
    for (int i = 0; i < kControlButtons; ++i) {
        if (!counts(i)) continue;
        eng::Vec2 centre = ButtonCentre(i);
        eng::Size half = ButtonHalfSize(i);
        if (std::fabs(point.x - centre.x) > half.width ||
            std::fabs(point.y - centre.y) > half.height)
            continue;
        // The grenade button is round, so the corners of its box do not count: a point 40 across
        // and 40 up is about 57 from the centre, beyond 49. The search then goes on, and a later
        // button may still claim the point.
        if (i == kButtonGrenade &&
            std::hypot(point.x - centre.x, point.y - centre.y) > kGrenadeRadius)
            continue;
        return i;
    }
    return -1;
}

// Touches come in window coordinates; the buttons are in design coordinates.
eng::Vec2 DesignPoint(eng::Touch* touch) {
    eng::Size win = eng::Director::instance().getWinSize();
    eng::Vec2 p = touch->getLocation();
    return eng::Vec2(p.x * eng::kDesignWidth / win.width, p.y * eng::kDesignHeight / win.height);
}

}  // namespace

// Each placed button gets two pictures on the same spot, with tags made from its index.
// ButtonPressCheck finds them again by those tags, so index, tag and m_iKeyState entry must stay
// in step.
void CGameControler::AddControlButtons() {
    for (int i = 0; i < kKeySlots; ++i) {
        if (!IsButtonPlaced(i)) continue;
        const ControlButtonLook& look = kControlButtonLook[i];
        eng::Sprite* normal = common::SpriteOrBlank(look.picture);
        eng::Sprite* pressed = common::SpriteOrBlank(look.pressed);
        normal->setPosition(ButtonCentre(i));
        pressed->setPosition(ButtonCentre(i));
        pressed->setVisible(false);
        // Hidden through opacity and not visibility, because ButtonPressCheck switches visibility
        // and would bring the pictures back.
        if (!look.shown) {
            normal->setOpacity(0);
            pressed->setOpacity(0);
        }
        addChild(normal, kButtonZ, kButtonTag + i);
        addChild(pressed, kButtonZ, kButtonPressedTag + i);
    }
    // The gauge hangs on the gauge button's normal picture, so this has to come after the loop,
    // and that button has to be a placed one.
    AddSkillGauge(getChildByTag(kButtonTag + kButtonGauge));
}

void CGameControler::AddSkillGauge(eng::Node* button) {
    // The gauge and rope are filled and run by the skill rules; the gauge shows the energy the
    // level starts with from the first frame.
    auto* gauge = eng::ProgressTimer::create(common::SpriteOrBlank("tu4/skill1.png"));
    gauge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    gauge->setPosition(kSkillGaugeAt);
    gauge->setMidpoint(eng::Vec2(0.5f, 0.f));
    gauge->setBarChangeRate(eng::Vec2(0.f, 1.f));
    // The energy is used directly as a percentage, so 40 energy shows a gauge 40 percent full.
    gauge->setPercentage(float(m_iSkillEnergy));
    button->addChild(gauge, 0, kSkillGaugeTag);
    m_pSkillBar = gauge;
    eng::Sprite* rope = common::SpriteOrBlank("Animation/skill/rope1/1.png");
    rope->setPosition(77.f, -2.f);
    button->addChild(rope, 1);
    m_pSkillRope = rope;
    eng::Sprite* prompt = common::SpriteOrBlank("KeyPrompt/shouleiOnly.png");
    prompt->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    prompt->setPosition(button->getContentSize().width / 2 + 50.f, 60.f);
    prompt->setScale(0.6f);
    button->addChild(prompt);
}

void CGameControler::ButtonPressCheck() {
    if (!m_bStanding) return;
    for (int i = 0; i < kKeySlots; ++i) {
        eng::Node* normal = getChildByTag(kButtonTag + i);
        eng::Node* pressed = getChildByTag(kButtonPressedTag + i);
        if (!normal || !pressed || !GuideButtonShown(i)) continue;
        // Any nonzero state counts as pressed, so the 20 that a jump writes lights its button just
        // as the 1 of a walk request does.
        normal->setVisible(m_iKeyState[i] == 0);
        pressed->setVisible(m_iKeyState[i] != 0);
    }
}

void CGameControler::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    ccTouchesBegan(touches);
}
void CGameControler::onTouchesMoved(const std::vector<eng::Touch*>& touches) {
    ccTouchesMoved(touches);
}
void CGameControler::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    ccTouchesEnded(touches);
}
// A cancelled touch is handled as a release, otherwise its button would stay held.
void CGameControler::onTouchesCancelled(const std::vector<eng::Touch*>& touches) {
    ccTouchesEnded(touches);
}

// Asked when touches begin and move but not when they end: a finger lifted during a pause must
// still release its button.
bool CGameControler::TouchesIgnored() const {
    return m_bStopped || m_bSkillRunning || m_bWon || m_bHeroDead || m_bExitAsked || m_bChoiceOpen;
}

void CGameControler::ccTouchesBegan(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        // Recorded before the touch can be ignored, so that m_TouchIds holds every finger on the
        // screen; ccTouchesEnded clears all keys once it is empty. For the same reason an ignored
        // touch skips to the next one and does not leave the loop.
        m_TouchIds.insert(touch->getID());
        if (TouchesIgnored()) continue;
        // Page 8's hint takes any touch as its answer, and the touch does nothing else.
        if (GuideAnswerTouch()) continue;
        eng::Vec2 point = DesignPoint(touch);
        int button = ButtonAt(point, [this](int b) { return GuideButtonShown(b); });
        if (GuideTouchRefused(button)) continue;
        // Remembers where the touch began, -1 for no button, so that its end releases that button
        // even if the finger has slid away.
        m_TouchButton[touch->getID()] = button;
        if (button < 0)
            StartWeaponDrag(touch->getID(), point);
        else
            PressButton(button);
    }
}

void CGameControler::AddWeaponIcons() {
    m_pKnifeIcon = common::SpriteOrBlank("tu4/change1.png");
    m_pGunIcon = common::SpriteOrBlank("tu4/change2.png");
    for (eng::Node* icon : {m_pKnifeIcon, m_pGunIcon}) {
        icon->setPosition(kOffScreen);
        addChild(icon, kIconZ);
    }
    // The slot picks the icon: slot 0 shows the knife, any other the gun, except in the tutorial,
    // where the gun icon starts hidden.
    m_pKnifeIcon->setVisible(m_iWeaponSlot == 0);
    m_pGunIcon->setVisible(m_iWeaponSlot != 0 && m_iLevelKind != kKindTutorial);
}

void CGameControler::StartWeaponDrag(int id, const eng::Vec2& point) {
    // m_iDragTouch is the id of the one finger that drags, -1 when there is none; a second finger
    // cannot take the drag over.
    if (m_bBossBoxPhase || m_iDragTouch >= 0) return;
    if (m_iLevelKind == kKindTutorial && !guide::DragAllowed(m_iGuideButtons)) return;
    float dx = point.x - kDragCentre.x, dy = point.y - kDragCentre.y;
    // Only the left half of the circle counts. The point (650, 120) is about 92 from the centre
    // and so inside; with the knife it is 20 from the band's middle and starts a drag, with the
    // gun it is 100 away, beyond 70, and does not.
    if (std::hypot(dx, dy) > kDragRadius || point.x >= kDragCentre.x) return;
    bool knife = m_iWeaponSlot == 0;
    float reach = knife ? kKnifeDragReach : kGunDragReach;
    if (std::fabs(point.y - (knife ? kKnifeDragY : kGunDragY)) > reach) return;
    m_iDragTouch = id;
    m_DragPoint = point;
}

void CGameControler::MoveWeaponDrag(int id, const eng::Vec2& point) {
    if (id != m_iDragTouch) return;
    bool knife = m_iWeaponSlot == 0;
    eng::Node* icon = knife ? m_pKnifeIcon : m_pGunIcon;
    // Half a degree for each unit of height since the last move. The knife icon turns only from 0
    // to -60 and the gun icon only from 0 to 60, so each weapon is changed by dragging in its own
    // direction.
    float turn = icon->getRotation() + (point.y - m_DragPoint.y) / 2.f;
    icon->setRotation(knife ? std::clamp(turn, -kIconMaxTurn, 0.f)
                            : std::clamp(turn, 0.f, kIconMaxTurn));
    // The start point follows the finger, so each move adds only its own step, and a drag that has
    // run into the limit turns back as soon as the finger does.
    m_DragPoint = point;
}

void CGameControler::EndWeaponDrag(int id) {
    if (id != m_iDragTouch) return;
    m_iDragTouch = -1;
    bool knife = m_iWeaponSlot == 0;
    eng::Node* held = knife ? m_pKnifeIcon : m_pGunIcon;
    eng::Node* other = knife ? m_pGunIcon : m_pKnifeIcon;
    // The turn must pass 10 degrees: moving the knife by -30 units gives -15 and changes the
    // weapon, while -20 gives exactly -10 and does not.
    bool turned =
        knife ? held->getRotation() < -kIconChangeTurn : held->getRotation() > kIconChangeTurn;
    // The icon springs back whatever the outcome, so the next drag starts from 0. A stunned hero
    // keeps his weapon, even after a full turn.
    held->setRotation(0.f);
    if (!turned || m_iStunFrames != 0) return;
    // Both icons were picked by the slot in hand at the start of the drag's end, so they are
    // switched before ChangeSlot is called.
    held->setVisible(false);
    other->setVisible(true);
    ChangeSlot();
}

void CGameControler::PressButton(int button) {
    switch (button) {
        case kButtonLeft:
            onTouchMoveLeft();
            break;
        case kButtonRight:
            onTouchMoveRight();
            break;
        case kButtonGrenade:
            onTouchFighter(1);
            break;
        case kButtonJump:
            onTouchJump();
            break;
        case kButtonChange:
            onTouchChangeFigher();
            break;
        case kButtonSkill:
            onTouchSkillRelease();
            break;
        case kButtonBombOrSkill:
            onTouchBombOrSkill();
            break;
        case kButtonPause:
            PauseGame(0);
            break;
        default:
            // The gauge takes no touch.
            break;
    }
}

void CGameControler::ccTouchesMoved(const std::vector<eng::Touch*>& touches) {
    if (TouchesIgnored()) return;
    for (eng::Touch* touch : touches) {
        eng::Vec2 point = DesignPoint(touch);
        MoveWeaponDrag(touch->getID(), point);
        int button = ButtonAt(point, [this](int b) { return GuideButtonShown(b); });
        int& held = m_TouchButton[touch->getID()];
        // Only the direction buttons can be pressed by sliding onto them. A finger that slides off
        // a direction onto empty ground keeps it as its held button, so the hero walks on until
        // the finger lifts.
        if (button == held || (button != kKeyLeft && button != kKeyRight)) continue;
        // A drag from one direction button to the other turns the hero round.
        if (held == kKeyLeft || held == kKeyRight) ReleaseDirections();
        held = button;
        PressButton(button);
    }
}

void CGameControler::ccTouchesEnded(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        m_TouchIds.erase(touch->getID());
        EndWeaponDrag(touch->getID());
        auto it = m_TouchButton.find(touch->getID());
        // The button where the touch began is the one released. A touch without an entry, such as
        // one that began while touches were ignored, is judged by where it ends, and there all
        // buttons count, shown or not.
        int button = it == m_TouchButton.end()
                         ? ButtonAt(DesignPoint(touch), [](int) { return true; })
                         : it->second;
        if (it != m_TouchButton.end()) m_TouchButton.erase(it);
        // A touch that began on no button has no key state to clear, and -1 must not be used as an
        // index.
        if (button < 0) continue;
        m_iKeyState[button] = 0;
        if (button == kKeyLeft || button == kKeyRight) {
            ReleaseDirections();
            m_fMoveSpeedX = 0.f;
        }
    }
    if (m_TouchIds.empty()) {
        // The whole key-state record: the grenade throw sets an entry (the skill button's) that
        // no release of its own clears, and its pressed picture would stay on for good.
        std::fill(std::begin(m_iKeyState), std::end(m_iKeyState), 0);
        m_fMoveSpeedX = 0.f;
        m_bAttackHeld = false;
    }
    bool bothHeld = m_iKeyState[kKeyLeft] && m_iKeyState[kKeyRight];
    if (!bothHeld && m_iFireCooldown > 0) m_iMotionState = 3;
}

void CGameControler::ReleaseDirections() {
    m_iKeyState[kKeyLeft] = 0;
    m_iKeyState[kKeyRight] = 0;
}

void CGameControler::onTouchMoveLeft() {
    // Noted before the request is checked, so it tells the last direction asked for even when
    // MoveCheck turns the request down.
    m_bLastDirRight = false;
    if (m_iJumpCount == 0)
        MoveCheck(kKeyLeft, 1);
    else
        MoveCheckInJump(kKeyLeft, 1);
}

void CGameControler::onTouchMoveRight() {
    m_bLastDirRight = true;
    if (m_iJumpCount == 0)
        MoveCheck(kKeyRight, 1);
    else
        MoveCheckInJump(kKeyRight, 1);
}

// On the ground the first direction wins: with right held, a press on left changes nothing until
// the directions are released. The guide is told of the attempt either way.
void CGameControler::MoveCheck(int dir, int value) {
    if (!m_iKeyState[kKeyLeft] && !m_iKeyState[kKeyRight]) m_iKeyState[dir] = value;
    GuideAnswerWalk();
}

// In the air the latest direction wins: with right held, a press on left clears right and sets
// left, so the hero can turn in mid-jump.
void CGameControler::MoveCheckInJump(int dir, int value) {
    int other = dir == kKeyLeft ? kKeyRight : kKeyLeft;
    if (m_iKeyState[dir]) return;
    m_iKeyState[other] = 0;
    m_iKeyState[dir] = value;
}

void CGameControler::onTouchJump() {
    // No jump during a grenade throw or while stunned; the press is dropped before the guide or
    // the key state sees it.
    if (m_iGrenadeThrow > 0 || m_iStunFrames > 0) return;
    GuideAnswerJump();
    float speed = 0.f;
    // The first two jumps, at counts 0 and 1, leave at 32. A third, at count 2, needs m_iMaxJumps
    // above 2 and takes its own speed. Otherwise the speed stays 0 and nothing happens to the
    // hero.
    if (m_iJumpCount < 2)
        speed = kJumpSpeed;
    else if (m_iJumpCount == 2 && m_iMaxJumps > 2)
        speed = m_fThirdJumpSpeed;
    if (speed > 0.f) {
        GameApp::AudioPlayEffect(kJumpSound);
        // Replaces the fall speed and does not add to it, so a second jump rises just as fast
        // however quickly the hero was falling.
        m_fFallSpeed = speed;
        ++m_iJumpCount;
        m_iMotionState = 2;
    }
    // Set even when no jump was left, so the button still shows the press.
    m_iKeyState[kKeyJump] = kJumpHold;
}

void CGameControler::onTouchFighter(int /*unused*/) {
    // Tested before the stun and throw checks, so an empty stock opens the layer even when a throw
    // would be refused anyway.
    if (m_iGrenadeNum <= 0) {
        showBuJiLayer();
        return;
    }
    // Every refusal comes before the count goes down, so a refused throw costs no grenade.
    if (m_iStunFrames > 0 || m_iGrenadeThrow > 0 || GrenadeOut()) return;
    GuideAnswerGrenade();
    --m_iGrenadeNum;
    // The stock is kept twice, in the level and in GameApp, and both must go down together; the
    // second is held at 0 or above.
    GameApp::s_GrenadeNum = std::max(GameApp::s_GrenadeNum - 1, 0);
    AchieveAdd::Add(kThrowAchievement, 0, 0);
    // Attacking stops here so that it does not run on into the throw.
    m_bAttackHeld = false;
    m_iKeyState[kKeyAttack] = 0;
    m_iKeyState[kKeyGrenade] = kGrenadeHold;
    if (m_fFallSpeed == 0.f && m_iJumpCount == 0) {
        // While this is above zero, onTouchJump and a further throw are refused.
        m_iGrenadeThrow = kThrowFrames;
        GetHero()->ResetAction();
        GetHero()->RunAction(m_iWeaponSlot == 0 ? m_iKnifeAnim[6] : kGunThrowAnim, 0);
    } else {
        GrenadeCreate();  // in the air it leaves the hand at once
    }
}

void CGameControler::PauseGame(int /*unused*/) {
    // A running skill's stages are the controller's callbacks: pausing would freeze them.
    if (!m_bNpcTalkStarted || m_bBossBoxPhase || m_bStopped || m_bSkillRunning || m_bExitAsked ||
        m_bChoiceOpen)
        return;
    bool tutorial = m_iLevelKind == kKindTutorial;
    // The level's talk holds the pause until it is over.
    if (!tutorial && GuideNode(kGuideDialogTag)) return;
    // Early in the tutorial the pause button does not pause, so that Back asks to leave; page
    // 12's hint is answered by it and the pause goes on.
    if (tutorial && !GuideAnswerPause() && m_iGuideNext <= kGuidePauseStep) {
        GameApp::AudioResume();
        return;
    }
    // Without its menu nothing could lift a pause.
    if (!m_pPauseMenu) return;
    // All refusals lie above this line; from here on the scheduler, the hero and m_bStopped change
    // together, so a new condition belongs before it.
    pauseSchedulerAndActions();
    GetHero()->PauseHero();
    m_bStopped = true;
    // Touches that begin or move are ignored during the pause, so a direction left set here could
    // carry the hero on after it.
    ReleaseDirections();
    // Created once and kept for later pauses. Its depth of 17 puts it above the buttons at 10,
    // which are dimmed with the rest.
    if (!m_pPauseShade) {
        m_pPauseShade = eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight);
        addChild(m_pPauseShade, kShadeZ, kPauseShadeTag);
    }
    m_pPauseMenu->Appear(0);
}

void CGameControler::keyBackClicked() {
    if (m_bStopped || m_bSkillRunning || m_bWon || m_bHeroDead || m_bExitAsked || m_bChoiceOpen ||
        m_bLimitIntro || GuideNode(kGuideDialogTag))
        return;
    // Outside the tutorial Back does nothing here.
    if (m_iLevelKind == kKindTutorial) OnExitGame(nullptr);
}

void CGameControler::OnExitGame(eng::Ref* /*sender*/) {
    // A second request would stack another shade and panel and lose the pointers that ExitNo needs
    // to remove the first.
    if (m_bExitAsked) return;
    m_bExitAsked = true;
    pauseSchedulerAndActions();
    GetHero()->PauseHero();
    auto* shade = eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight);
    addChild(shade, kExitShadeZ);
    eng::Sprite* question = eng::Sprite::create("tu7/exit/tuichu.png");
    // If the question's picture cannot be made, a plain node carries the menu, so the paused game
    // can still be answered.
    eng::Node* panel = question ? static_cast<eng::Node*>(question) : eng::Node::create();
    panel->setPosition(eng::kDesignWidth / 2, eng::kDesignHeight / 2);
    addChild(panel, kExitZ);
    auto* yes = eng::MenuItemImage::create("tu7/exit/shi.png", "tu7/exit/shi2.png",
                                           [this](eng::Ref* sender) { ExitYes(sender); });
    auto* no = eng::MenuItemImage::create("tu7/exit/fou.png", "tu7/exit/fou2.png",
                                          [this](eng::Ref* sender) { ExitNo(sender); });
    yes->setPosition(127.f, 54.f);
    no->setPosition(301.f, 54.f);
    eng::Menu* menu = eng::Menu::create({yes, no});
    // With the menu at the panel's origin, the positions of the two items are counted from the
    // panel's corner.
    menu->setPosition(0.f, 0.f);
    panel->addChild(menu);
    m_pExitShade = shade;
    m_pExitPanel = panel;
    // The remote's keys now serve the question; ExitNo hands them back to play.
    initKey(kKeyExit);
}

void CGameControler::ExitYes(eng::Ref* /*sender*/) {
    // Saving comes first, because end() shuts the game down.
    GameApp::SaveAll();
    eng::Director::instance().end();
}

// Undoes OnExitGame step by step: the shade and panel go, touches count again, the scheduler and
// the hero resume, and the keys return to play. Leaving one out would keep the game partly frozen.
void CGameControler::ExitNo(eng::Ref* /*sender*/) {
    if (m_pExitShade) m_pExitShade->removeFromParent(true);
    if (m_pExitPanel) m_pExitPanel->removeFromParent(true);
    // Removal may free the nodes, so the pointers are cleared and cannot be used again.
    m_pExitShade = nullptr;
    m_pExitPanel = nullptr;
    m_bExitAsked = false;
    resumeSchedulerAndActions();
    GetHero()->ResumeHero();
    initKey(kKeyPlay);
}
