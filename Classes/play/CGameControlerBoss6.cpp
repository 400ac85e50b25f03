// Boss 6's attack program: a walker that heals itself, calls two shadows that shoot from the
// arena's edges, sends shock waves along the floor, slams and punches. One of its moves runs at
// a time; the shadows shoot on their own count beside them.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/CommonDraw.h"
#include "play/BossAnimation.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

using namespace bossanim;

// The boss's timer words.
constexpr int kWaves = 0;
constexpr int kPunch = 1;
constexpr int kSlam = 2;
constexpr int kHeal = 3;
constexpr int kWaveCount = 4;  // waves in the running series
constexpr int kShadows = 5;    // the shadows' count; 0 while they are away
constexpr int kHitDone = 6;    // the running move has hurt the hero

// The shadows.
constexpr int kShadowsCome = 1000;
constexpr int kShadowsGo = 1;
constexpr int kShadowCycle = 100;
constexpr int kShadowAimAt = 60;
constexpr int kShadowShootAt = 0;
constexpr int kShadowShots[] = {85, 80};
struct ShadowGun {
    float fromHome;  // its muzzle's x from the boss's home
    float speedX;
};
constexpr ShadowGun kShadowGuns[] = {{-658.f, 7.8f}, {-42.f, -7.8f}};
constexpr float kShadowGunLift = 255.f;
constexpr float kShadowBulletFall = -2.3f;
constexpr int kShadowCount = 2;
constexpr int kShadowComeAnim = 9;
constexpr int kShadowAimAnim = 10;
constexpr int kShadowShootAnim = 11;
constexpr int kShadowTween = 50;

// The shock waves: one wave for each round of its wave animation.
constexpr int kWavesBegin = -60;
constexpr int kWaveFrames = 40;
constexpr int kWaveBase = 3;
constexpr int kWaveSpread = 5;
constexpr int kWavePause = 800;
constexpr float kWaveReachY = 20.f;
constexpr int kWaveDamage = 10;
const char* const kWavePicture = "Animation/boss6skill/1.png";
const char* const kWaveFramesPrefix = "Animation/boss6skill/";
constexpr int kWavePictureFrames = 2;
const eng::Rect kWaveRect(0.f, 0.f, 800.f, 108.f);
constexpr float kFrameDelay = 0.1f;
constexpr int kEffectMapZ = 3;

// The slam.
constexpr int kSlamFirst = -21;
constexpr int kSlamLast = -49;
constexpr int kSlamEnd = -50;
constexpr int kSlamPause = 600;
constexpr float kSlamReachX = 240.f;
constexpr float kSlamReachY = 150.f;
constexpr int kSlamDamage = 50;

// The heal.
constexpr int kHealAmount = 5000;
constexpr int kHealCallsShadows = -30;
constexpr int kHealEnd = -45;
constexpr int kHealPause = 2400;
constexpr int kBossBarShare = 92;

// The punch.
constexpr float kPunchStartX = 120.f;
constexpr int kPunchFirst = -31;
constexpr int kPunchLast = -39;
constexpr int kPunchEnd = -40;
constexpr int kPunchPause = 200;
constexpr float kPunchReachX = 130.f;
constexpr float kPunchReachY = 100.f;
constexpr int kPunchDamage = 30;

// The walk.
constexpr float kWalkUpTo = 70.f;

// Armature animations and their tweens.
constexpr int kStandAnim = 0;
constexpr int kWalkAnim = 1;
constexpr int kWaveChargeAnim = 2;
constexpr int kWaveAnim = 3;
constexpr int kPunchAnim = 4;
constexpr int kSlamAnim = 5;
constexpr int kHealAnim = 8;
constexpr int kTween = 30;
constexpr int kWaveTween = 50;
constexpr int kMoveTween = 40;
constexpr int kPunchTween = 60;

void PlayShadows(MonsterInfomation* m, int index) {
    for (int i = 0; i < kShadowCount; ++i)
        if (eng::Armature* shadow = m->pPart[i])
            shadow->getAnimation()->playByIndex(index, 0, kShadowTween, kAsAuthored);
}

void ShowShadows(MonsterInfomation* m, bool shown) {
    for (int i = 0; i < kShadowCount; ++i)
        if (eng::Armature* shadow = m->pPart[i]) shadow->setVisible(shown);
}

}  // namespace

void CGameControler::Boss6Run(MonsterInfomation* m) {
    FaceHero(m);
    Boss6Shadows(m);
    if (Boss6Waves(m) || Boss6Slam(m) || Boss6Heal(m) || Boss6Punch(m)) return;
    Boss6Walk(m);
}

// The shadows stand at the arena's two edges and shoot across it every 100 frames.
void CGameControler::Boss6Shadows(MonsterInfomation* m) {
    int& count = m->bossTimer[kShadows];
    if (count <= 0) return;
    int phase = count % kShadowCycle;
    if (count == kShadowsCome) {
        ShowShadows(m, true);
        PlayShadows(m, kShadowComeAnim);
    } else if (count == kShadowsGo) {
        ShowShadows(m, false);
    } else if (phase == kShadowAimAt) {
        PlayShadows(m, kShadowAimAnim);
    } else if (phase == kShadowShootAt) {
        PlayShadows(m, kShadowShootAnim);
    } else if (std::find(std::begin(kShadowShots), std::end(kShadowShots), phase) !=
               std::end(kShadowShots)) {
        for (const ShadowGun& gun : kShadowGuns)
            FireBossBullet(m->homeX + gun.fromHome, m->y + kShadowGunLift, gun.speedX,
                           kShadowBulletFall);
    }
    --count;
}

// A series of waves along the floor; each hurts a hero on the floor once.
bool CGameControler::Boss6Waves(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kWaves];
    if (step > 0) return false;
    if (step == 0) Play(m, kWaveChargeAnim, kWaveTween, kAsAuthored);
    if (step == kWavesBegin) {
        t[kWaveCount] = kWaveBase + int(lrand48() % kWaveSpread);
        t[kHitDone] = 0;
        Play(m, kWaveAnim, kWaveTween, kRepeat);
        Boss6ShowWave(m);
    } else if (step < kWavesBegin && (kWavesBegin - step) % kWaveFrames == 0) {
        if ((kWavesBegin - step) / kWaveFrames >= t[kWaveCount]) {
            common::RemoveNode(m->pExtra);
            step = kWavePause;
            return true;
        }
        t[kHitDone] = 0;  // the next wave
    }
    if (step <= kWavesBegin && t[kHitDone] == 0 && std::fabs(m_fHeroY - m->y) <= kWaveReachY) {
        t[kHitDone] = 1;
        BeAttack(kWaveDamage);
    }
    --step;
    return true;
}

// The wave runs across the whole arena screen, standing on the boss's floor.
void CGameControler::Boss6ShowWave(MonsterInfomation* m) {
    common::RemoveNode(m->pExtra);
    float screenCentre = m_fHeroX - m_fHeroScreenX + eng::kDesignWidth / 2.f;
    eng::Sprite* wave = common::CreateAnimation(
        kWavePicture, eng::Vec2(screenCentre, m->y), eng::Vec2(0.5f, 0.f), kWaveFramesPrefix,
        kWavePictureFrames, kWaveRect, true, false, kFrameDelay, nullptr);
    m_pFront->GetTileMap()->addChild(wave, kEffectMapZ);
    m->pExtra = wave;
}

bool CGameControler::Boss6Slam(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kSlam];
    if (step > 0) return false;
    if (step == 0) {
        t[kHitDone] = 0;
        Play(m, kSlamAnim, kMoveTween, kAsAuthored);
    } else if (step <= kSlamFirst && step >= kSlamLast && t[kHitDone] == 0 &&
               HeroWithin(m, kSlamReachX, kSlamReachY)) {
        t[kHitDone] = 1;
        BeAttack(kSlamDamage);
    } else if (step < kSlamEnd) {
        step = kSlamPause;
        return true;
    }
    --step;
    return true;
}

// The heal never takes the boss above its full health; then it calls its shadows.
bool CGameControler::Boss6Heal(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kHeal];
    if (step > 0) return false;
    if (step == 0) {
        Play(m, kHealAnim, kMoveTween, kAsAuthored);
        m->hp = std::min(m->hp + kHealAmount, m->hpMax);
        m_iBossBarPercent = m->hp * kBossBarShare / std::max(m->hpMax, 1) + 1;
    } else if (step == kHealCallsShadows) {
        t[kShadows] = kShadowsCome;
    } else if (step < kHealEnd) {
        step = kHealPause;
        return true;
    }
    --step;
    return true;
}

bool CGameControler::Boss6Punch(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kPunch];
    if (step > 0) return false;
    if (step == 0) {
        if (std::fabs(m_fHeroX - m->x) > kPunchStartX) return false;  // it waits for the hero
        step = -1;
        t[kHitDone] = 0;
        Play(m, kPunchAnim, kPunchTween, kAsAuthored);
        return true;
    }
    if (step <= kPunchFirst && step >= kPunchLast && t[kHitDone] == 0 &&
        HeroWithin(m, kPunchReachX, kPunchReachY)) {
        t[kHitDone] = 1;
        BeAttack(kPunchDamage);
    }
    if (step < kPunchEnd) {
        step = kPunchPause;
        return true;
    }
    --step;
    return true;
}

// No move runs: the moves' timers count down and the boss walks up to the hero.
void CGameControler::Boss6Walk(MonsterInfomation* m) {
    int* t = m->bossTimer;
    for (int timer : {kWaves, kSlam, kHeal}) --t[timer];
    if (t[kPunch] != 0) --t[kPunch];
    if (std::fabs(m_fHeroX - m->x) <= kWalkUpTo) {
        if (m->anim != kStandAnim) Play(m, kStandAnim, kTween, kAsAuthored);
        return;
    }
    if (m->anim != kWalkAnim) Play(m, kWalkAnim, kTween, kAsAuthored);
    MonsterMoveCommon(m, false, 0.f);
}
