// Death and revival: the hero's fall or last hit opens the revival choice (medals, supplies or
// giving up); a revival puts him back at the last safe position with a blast around him.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "play/CGameControler.h"

namespace {

const char* const kDeathSound = "MS/Sound/EfHeroDead.mp3";
const eng::Color4B kShade(20, 20, 20, 230);
constexpr int kShadeZ = 29;
constexpr int kPanelZ = 31;
constexpr int kReviveMenuZ = 32;
const eng::Vec2 kPanelCentre(400.f, 240.f);
const eng::Vec2 kCloseButton(680.f, 411.f);
constexpr float kCloseScale = 0.8f;
const eng::Vec2 kMedalButton(250.f, 94.f);
const eng::Vec2 kSupplyButton(560.f, 94.f);
constexpr float kHintScale = 0.7f;
constexpr int kDeadHeroZ = 10;
constexpr int kGunDeathAnim = 13;
constexpr int kKnifeDeathPose = 5;  // the sixth knife pose
constexpr int kReviveShake = 20;
constexpr float kRelifeMovieDelay = 0.1f;
constexpr int kBlastDamage = 500;
constexpr int kBlastHow = 2;
// Monsters with more health than this are left out of the revival blast; one with exactly 200000
// is still hit.
constexpr int kBlastHealthCap = 200000;
constexpr float kBlastReachY = 300.f;
// A monster of this type is spared by the blast only while its hidden flag is set; once out, it is
// hit like the others.
constexpr int kHiddenRockKind = 4;
constexpr float kScreenHalf = 400.f;
const eng::Rect kRelifeFrame(0.f, 0.f, 325.f, 480.f);
constexpr int kRelifeFrames = 13;
const eng::Rect kFlashFrame(0.f, 0.f, 800.f, 480.f);
constexpr int kFlashFrames = 10;
constexpr float kMovieFrameTime = 0.1f;
constexpr int kFlashZ = 4;

// The anchor decides which point of the picture lands on the given place: (0, 0) is its lower left
// corner, (0.5, 0) the middle of its lower edge. Hints are children of the shade, so they leave
// with it and need no entry in m_ChoiceNodes.
void AddHint(eng::Node* shade, const char* picture, const eng::Vec2& anchor, const eng::Vec2& at,
             float scale) {
    eng::Sprite* hint = common::SpriteOrBlank(picture);
    hint->setAnchorPoint(anchor);
    hint->setPosition(at);
    hint->setScale(scale);
    shade->addChild(hint);
}

}  // namespace

// Held directions and the running speed are dropped before the choice opens, so a revived hero
// does not carry on with the movement he died in. m_bHeroDead is not set here: that waits until
// the player gives up in OnReviveClose.
void CGameControler::HeroDies() {
    ReleaseDirections();
    m_fMoveSpeedX = 0.f;
    m_fWalkSpeed = 4.3f;
    OpenRevivalChoice();
}

// Everything the choice puts directly on the controller goes through here, because
// CloseRevivalChoice takes down just what m_ChoiceNodes lists. A node added with a plain addChild
// would stay on screen after the choice closes.
void CGameControler::AddChoiceNode(eng::Node* node, int zOrder, int tag) {
    addChild(node, zOrder, tag);
    m_ChoiceNodes.emplace_back(node);
}

// Raises m_bChoiceOpen, without which the three button handlers return at once, then builds the
// screen from back to front: shade at 29, frame, picture and close button at 31, revival buttons
// at 32.
void CGameControler::OpenRevivalChoice() {
    m_bChoiceOpen = true;
    auto* shade = eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight);
    AddHint(shade, "KeyPrompt/direction.png", eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 10.f), 1.f);
    AddHint(shade, "KeyPrompt/continue.png", eng::Vec2(0.5f, 0.f), eng::Vec2(330.f, 10.f),
            kHintScale);
    AddHint(shade, "KeyPrompt/back.png", eng::Vec2(0.5f, 0.f), eng::Vec2(500.f, 10.f), kHintScale);
    AddChoiceNode(shade, kShadeZ, kChoiceShadeTag);
    for (auto [picture, tag] : {std::pair{"sell/di2.png", kChoiceFrameTag},
                                std::pair{"sell/8/tu.png", kChoicePictureTag}}) {
        eng::Sprite* sprite = common::SpriteOrBlank(picture);
        sprite->setPosition(kPanelCentre);
        AddChoiceNode(sprite, kPanelZ, tag);
    }
    auto* close = eng::MenuItemImage::create("sell/guan.png", "sell/guan.png",
                                             [this](eng::Ref* sender) { OnReviveClose(sender); });
    close->setPosition(kCloseButton);
    close->setScale(kCloseScale);
    eng::Menu* closeMenu = eng::Menu::create({close});
    closeMenu->setPosition(0.f, 0.f);
    AddChoiceNode(closeMenu, kPanelZ, kChoiceCloseTag);
    auto* medal = eng::MenuItemImage::create("sell/8/chongsheng.png", "sell/8/chongsheng2.png",
                                             [this](eng::Ref* sender) { OnReviveMedal(sender); });
    auto* supply = eng::MenuItemImage::create("sell/8/fuhuo.png", "sell/8/fuhuo2.png",
                                              [this](eng::Ref* sender) { OnReviveSupply(sender); });
    medal->setPosition(kMedalButton);
    supply->setPosition(kSupplyButton);
    eng::Menu* reviveMenu = eng::Menu::create({medal, supply});
    reviveMenu->setPosition(0.f, 0.f);
    AddChoiceNode(reviveMenu, kReviveMenuZ, kChoiceReviveTag);
    initKey(kKeyRevival);
}

// The list holds counted references, so each node lives through its own removal and is let go by
// the clear. The flag falls last, and a further press on one of the buttons then does nothing.
void CGameControler::CloseRevivalChoice() {
    for (const eng::RefPtr<eng::Node>& node : m_ChoiceNodes) node->removeFromParent(true);
    m_ChoiceNodes.clear();
    m_bChoiceOpen = false;
}

void CGameControler::OnReviveMedal(eng::Ref* /*sender*/) {
    if (!m_bChoiceOpen) return;
    // Without the medals the revival is free.
    if (GameApp::s_Medal >= kReviveMedals) {
        // The price is also taken when the count just equals it, leaving zero medals. The count is
        // saved only when it has changed.
        GameApp::s_Medal -= kReviveMedals;
        GameApp::SaveMedal();
    }
    ReviveSteps();
}

void CGameControler::OnReviveSupply(eng::Ref* /*sender*/) {
    if (!m_bChoiceOpen) return;
    m_iHealBoxes = kHealBoxSlots;
    // The refill is counted in magazines of the gun GunId() names, and the sum is cut at
    // kMaxLevelAmmo.
    m_iSlotAmmo[1] =
        std::min(m_iSlotAmmo[1] + kReviveMagazines * kWeaponMagazine[GunId()], kMaxLevelAmmo);
    // A refill: it tops the grenades up and never takes bought ones away. The record's count
    // moves with the level's, as every throw and pickup keeps them.
    m_iGrenadeNum = std::max(m_iGrenadeNum, kReviveGrenades);
    GameApp::s_GrenadeNum = m_iGrenadeNum;
    // ReviveSteps redraws the score but not the heal boxes, so they are shown here, after the
    // count is set.
    ShowHealBox();
    ReviveSteps();
}

// Giving up: the choice closes first, so no revival can follow, and the keys are cleared before
// the death is played.
void CGameControler::OnReviveClose(eng::Ref* /*sender*/) {
    if (!m_bChoiceOpen) return;
    CloseRevivalChoice();
    clearAllKey();
    GameApp::AudioPlayEffect(kDeathSound);
    m_bHeroDead = true;
    eng::Armature* body = GetHero()->GetArmature();
    if (eng::Node* parent = body->getParent()) parent->reorderChild(body, kDeadHeroZ);
    // The gun has one fixed death animation, 13; the knife's is looked up in m_iKnifeAnim, whose
    // entries are set elsewhere.
    GetHero()->RunAction(GunInHand() ? kGunDeathAnim : m_iKnifeAnim[kKnifeDeathPose], 0);
    GetHero()->PauseMonster();
    // Lose goes through the scheduler instead of being called from inside the button's own
    // callback.
    scheduleOnce([this](float dt) { Lose(dt); }, 0.f, "heroLost");
}

// The common end of both revival buttons. Relife comes first, so that ShowScore and DeadCheck run
// with full health and the hero already moved; the choice closes and the play keys return once all
// that is done.
void CGameControler::ReviveSteps() {
    Relife();
    ShowScore();
    DeadCheck();
    CloseRevivalChoice();
    initKey(kKeyPlay);
}

void CGameControler::Relife() {
    m_iShakeFrames = kReviveShake;
    m_iHealth = kFullHealth;
    m_iStunFrames = 0;
    m_fHeroX = m_fSafeX;
    m_fHeroY = m_fSafeY;
    // Works out where the hero stands on the screen from his place on the map. Within half a
    // screen of either end the view stops scrolling and he moves off centre. With a design width
    // of 800 and three map screens (2400), a safe x of 250 gives 250, 1200 gives 400, and 2200
    // gives 2200 + 800 - 2400 = 600. In the boss arena the screen position is left as it is.
    if (!m_bInBossArena) {
        float width = float(m_iMapScreens) * eng::kDesignWidth;
        if (m_fSafeX < kScreenHalf)
            m_fHeroScreenX = m_fSafeX;
        else if (m_fSafeX > width - kScreenHalf)
            m_fHeroScreenX = m_fSafeX + eng::kDesignWidth - width;
        else
            m_fHeroScreenX = kScreenHalf;
    }
    // Without this he would arrive at the safe position still falling at his old speed.
    m_fFallSpeed = 0.f;
    scheduleOnce([this](float dt) { RelifeMovie(dt); }, kRelifeMovieDelay, "relifeMovie");
    // Must follow the placing above, since the blast finds the visible part of the map from
    // m_fHeroX and m_fHeroScreenX. The damage falls now, the pictures 0.1 s later.
    BlastMonstersOnScreen();
}

void CGameControler::BlastMonstersOnScreen() {
    // The map x of the screen's left edge: a hero at 2200 who stands at 600 on the screen gives
    // 1600, so with a width of 800 the blast covers 1600 to 2400.
    float left = m_fHeroX - m_fHeroScreenX;
    // A copy: a blast can end the level's list (a boss's death clears it).
    std::vector<MonsterInfomation*> monsters = m_vecMonster;
    for (MonsterInfomation* m : monsters) {
        // The live list is asked before each step: once it has been cleared, the pointers left in
        // the copy must not be used.
        if (m_vecMonster.empty()) break;
        bool hiddenRock = m->type == kHiddenRockKind && m->hidden;
        bool onScreen = m->x >= left && m->x <= left + eng::kDesignWidth &&
                        std::fabs(m->y - m_fHeroY) <= kBlastReachY;
        if (!m->active || hiddenRock || !m->pArmature || !onScreen) continue;
        if (m->hp < 0 || m->hp > kBlastHealthCap) continue;
        MonsterBeAttack(m, kBlastDamage, kBlastHow);
    }
}

void CGameControler::RelifeMovie(float /*dt*/) {
    // A picture still playing from an earlier revival goes before the new one takes its place in
    // the member.
    common::RemoveNode(m_pRelifePicture);
    eng::Armature* body = GetHero()->GetArmature();
    eng::Node* parent = body->getParent();
    if (!parent) return;
    eng::Sprite* revival = common::CreateAnimation(
        "Animation/relife/1.png", eng::Vec2(m_fHeroX, m_fHeroY), eng::Vec2(0.5f, 0.13f),
        "Animation/relife/", kRelifeFrames, kRelifeFrame, false, false, kMovieFrameTime,
        [this] { CallBackRemoveSelfRelife(); });
    // One level below the body, so the picture plays behind the hero.
    parent->addChild(revival, body->getZOrder() - 1);
    m_pRelifePicture = revival;
    // The x is the middle of the visible map, not the hero: at 2200 with screen x 600 it is 2200 +
    // 400 - 600 = 2000, halfway between 1600 and 2400.
    eng::Sprite* flash = common::CreateAnimation(
        "Animation/skill/4/1.png", eng::Vec2(m_fHeroX + kScreenHalf - m_fHeroScreenX, m_fHeroY),
        eng::Vec2(0.5f, 0.2f), "Animation/skill/4/", kFlashFrames, kFlashFrame, false, false,
        kMovieFrameTime, nullptr);
    // The flash is held by no member and removes itself after its 10 frames of 0.1 s, one second
    // in all.
    flash->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kFlashFrames * kMovieFrameTime), eng::RemoveSelf::create()}));
    parent->addChild(flash, kFlashZ);
}

void CGameControler::CallBackRemoveSelfRelife() {
    common::RemoveNode(m_pRelifePicture);
}
