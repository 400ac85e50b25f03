// Boss 1's attack program: a ground slam every 1000 frames that shakes the screen and brings
// down rocks, a walking phase with a melee swing, and a charge that grabs and throws the hero or
// dashes on past a hero who jumped over it. The boss never leaves the screen.
#include <algorithm>
#include <cmath>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "play/CGameControler.h"
#include "play/CHero.h"
#include "play/MonsterTables.h"

namespace {

// The boss's timer words.
constexpr int kWalkTimer = 0;   // walking phase, then the charge below 0
constexpr int kPauseTimer = 1;  // the walking phase's length; a fifth of the slam's pause
constexpr int kSlamTimer = 2;   // frames to the next slam, then the slam below 0

constexpr int kSlamPauseFactor = 5;
constexpr int kSlamStart = -1;
constexpr int kSlamHit = -10;
constexpr int kSlamRocks = -20;
constexpr int kSlamEnd = -45;
constexpr float kSlamReachX = 40.f;
constexpr float kSlamReachY = 88.f;
constexpr int kSlamShake = 40;
constexpr int kSummonRocks = 5;

constexpr float kCloseX = 40.f;
constexpr float kCloseY = 44.f;
constexpr float kStandReach = 10.f;
constexpr int kMeleeHit = -30;
constexpr int kMeleeDamage = 20;

constexpr int kChargeWindUp = -1;
constexpr int kChargeRun = -20;
constexpr int kPassFirst = -24;  // the frames that wait for the boss to pass the hero
constexpr int kPassLast = -21;
constexpr int kPassHold = -23;
constexpr int kPassed = -26;
constexpr int kChargeEnd = -85;
constexpr float kDashStep = 7.f;
constexpr int kGrabDamage = 20;
constexpr int kGrabStun = 50;
constexpr float kGrabThrow = 4.f;
constexpr int kHeroGrabbedKnife = 14;
constexpr int kHeroGrabbedGun = 13;
constexpr int kRecovery = -20;

constexpr float kScreenMargin = 50.f;

// Armature animations and their tweens.
constexpr int kStandAnim = 0;
constexpr int kSlamAnim = 1;
constexpr int kMeleeAnim = 2;
constexpr int kWindUpAnim = 3;
constexpr int kDashAnim = 4;
constexpr int kGrabAnim = 5;
constexpr int kTween = 30;
constexpr int kMeleeTween = 50;

const char* const kSlamEffect = "Animation/boss1skill2/1.png";
const char* const kSlamFrames = "Animation/boss1skill2/";
constexpr int kSlamEffectFrames = 6;
constexpr float kSlamEffectWidth = 220.f;
constexpr float kSlamEffectHeight = 181.f;
constexpr float kSlamEffectAnchorY = 0.2f;
constexpr float kFrameDelay = 0.1f;
constexpr int kEffectMapZ = 3;
const char* const kMeleeSound = "MS/Monster/boss1/attack.mp3";

}  // namespace

void CGameControler::Boss1Run(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kWalkTimer] > 0) --t[kWalkTimer];
    if (t[kSlamTimer] > 0) --t[kSlamTimer];
    if (t[kSlamTimer] > 0 || t[kWalkTimer] < 0) {
        Boss1Fight(m);
    } else {
        Boss1Slam(m);
    }
    Boss1HoldOnScreen(m);
}

// The slam sequence runs by the slam timer's value, the boss standing still.
void CGameControler::Boss1Slam(MonsterInfomation* m) {
    FaceHero(m);
    int step = --m->bossTimer[kSlamTimer];
    if (step == kSlamStart) {
        Boss1Play(m, kSlamAnim, kTween, false);
    } else if (step == kSlamHit) {
        // The slam hurts where its effect lands, in front of the boss.
        float slamX = Boss1SlamX(m);
        if (std::fabs(m_fHeroX - slamX) <= kSlamReachX && std::fabs(m_fHeroY - m->y) <= kSlamReachY)
            BeAttack(kMonsterDamage[m->type]);
        m_iShakeFrames = kSlamShake;
        eng::Sprite* effect = common::CreateAnimation(
            kSlamEffect, eng::Vec2(slamX, m->y), eng::Vec2(0.5f, kSlamEffectAnchorY), kSlamFrames,
            kSlamEffectFrames, eng::Rect(0.f, 0.f, kSlamEffectWidth, kSlamEffectHeight), false,
            false, kFrameDelay, nullptr);
        effect->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kSlamEffectFrames * kFrameDelay), eng::RemoveSelf::create()}));
        m_pFront->GetTileMap()->addChild(effect, kEffectMapZ);
    } else if (step == kSlamRocks) {
        m_iSummon = kSummonRocks;
    } else if (step <= kSlamEnd) {
        m->bossTimer[kSlamTimer] = kSlamPauseFactor * m->bossTimer[kPauseTimer];
    }
}

float CGameControler::Boss1SlamX(const MonsterInfomation* m) const {
    return m->x + float(m->dir) * m->halfWidth / 2.f;
}

bool CGameControler::Boss1Close(const MonsterInfomation* m) const {
    return std::fabs(m->x - m_fHeroX) < kCloseX && std::fabs(m->y - m_fHeroY) < kCloseY;
}

void CGameControler::Boss1Fight(MonsterInfomation* m) {
    if (m->bossTimer[kWalkTimer] > 0) {
        Boss1Walk(m);
    } else {
        Boss1Charge(m);
    }
}

// The walking phase: a swing at a hero close by, else a walk up to the hero.
void CGameControler::Boss1Walk(MonsterInfomation* m) {
    if (m->anim == kMeleeAnim && m->attackTimer == kMeleeHit &&
        std::fabs(m_fHeroY - m->y) <= kCloseY &&
        std::fabs(m_fHeroX - m->x) <= kCloseX + m->halfWidth)
        BeAttack(kMeleeDamage);
    if (m->attackTimer < 0) return;  // the swing or the charge's recovery plays on
    if (Boss1Close(m)) {
        if (m->attackTimer != 0) return;
        if (m->soundId >= 0) GameApp::AudioStopEffect(m->soundId);
        m->soundId = GameApp::AudioPlayEffect(kMeleeSound);
        m->attackTimer = -1;
        Boss1Play(m, kMeleeAnim, kMeleeTween, false);
        return;
    }
    if (std::fabs(m->x - m_fHeroX) <= kStandReach) return;
    FaceHero(m);
    m->reacts = true;
    MonsterMove(m, kStandAnim, false);
}

// The charge keeps the heading it started with, so that a hero who jumps over the boss is left
// behind it.
void CGameControler::Boss1Charge(MonsterInfomation* m) {
    int step = --m->bossTimer[kWalkTimer];
    m->reacts = false;
    if (step == kChargeWindUp) {
        FaceHero(m);
        Boss1Play(m, kWindUpAnim, kTween, false);
    } else if (step == kChargeRun) {
        Boss1Play(m, kDashAnim, kTween, true);
    }
    if (std::fabs(m->x - m_fHeroX) > kStandReach) MonsterMoveCommon(m, false, kDashStep);
    if (step >= kPassFirst && step <= kPassLast) {
        bool passed = (m_fHeroX - m->x) * float(m->dir) < 0.f;
        m->bossTimer[kWalkTimer] = passed ? kPassed : kPassHold;
    }
    if (Boss1Close(m)) {
        Boss1Grab(m);
    } else if (m->bossTimer[kWalkTimer] <= kChargeEnd) {
        m->bossTimer[kWalkTimer] = m->bossTimer[kPauseTimer];
        m->attackTimer = kRecovery;
        Boss1Play(m, kStandAnim, kTween, true);
    }
}

// The grab hurts, stuns and throws the hero up, facing the boss.
void CGameControler::Boss1Grab(MonsterInfomation* m) {
    BeAttack(kGrabDamage);
    m_iStunFrames = kGrabStun;
    GetHero()->RunAction(GunInHand() ? kHeroGrabbedGun : kHeroGrabbedKnife, kTween);
    m_fFacing = m->x > m_fHeroX ? 1.f : -1.f;
    m_fFallSpeed = kGrabThrow;
    m->bossTimer[kWalkTimer] = m->bossTimer[kPauseTimer];
    m->attackTimer = kRecovery;
    Boss1Play(m, kGrabAnim, kTween, false);
}

void CGameControler::Boss1HoldOnScreen(MonsterInfomation* m) {
    float left = m_fHeroX - m_fHeroScreenX;
    m->x = std::clamp(m->x, left + kScreenMargin, left + eng::kDesignWidth - kScreenMargin);
}

void CGameControler::Boss1Play(MonsterInfomation* m, int anim, int tween, bool loop) {
    m->anim = anim;
    if (!m->pArmature) return;
    m->pArmature->getAnimation()->playByIndex(anim, 0, tween, loop ? 1 : 0);
}
