// Boss 5's aircraft: it rises out of the fortress, hovers and closes in on the hero, shoots at
// the hero's chest and, badly hurt, dives at the spot where the hero stood and crashes there.
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/armature/ArmatureAnimation.h"
#include "play/BossAnimation.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

// The boss timer words of the aircraft.
constexpr int kRise = 0;    // height still to climb after leaving the fortress
constexpr int kHover = 1;   // the hover height it heads for
constexpr int kAttack = 2;  // the attack cycle
constexpr int kDiveX = 3;   // the point the dive aims at (the hero's feet when it began)
constexpr int kDiveY = 4;
constexpr int kDive = 5;        // countdown to the dive; below 0 while diving
constexpr int kReachExtra = 6;  // its own share of the distance it keeps from the hero

constexpr int kDamagedHp = 160;
constexpr float kKeepAway = 200.f;
constexpr float kFlySpeed = 1.f;
constexpr int kRiseStep = 2;
constexpr float kHoverStep = 1.f;
constexpr int kHoverBase = 250;
constexpr int kHoverSpread = 50;

constexpr int kAimFrame = 0;
constexpr int kShotFrame = -10;
constexpr int kRearmFrame = -30;
constexpr int kRearmBase = 180;
constexpr int kRearmSpread = 200;
const char* const kShotPicture = "bullet/5/1.png";
constexpr float kShotSpeed = 6.f;
constexpr float kShotBox = 10.f;
constexpr int kShotDamage = 5;
constexpr float kChestLift = 40.f;  // the shot and the dive head for the hero's chest

constexpr int kHoverAnim = 0;
constexpr int kFlyAnim = 1;
constexpr int kAimAnim = 2;
constexpr int kHurtAnim = 3;
constexpr int kDiveAnim = 4;
constexpr int kHoverTween = 30;
constexpr int kFlyTween = 40;
constexpr int kHurtTween = 30;

constexpr int kHurtFrame = 49;
constexpr int kDiving = -1;
constexpr float kDiveSpeed = 10.f;
constexpr float kCrashHeroX = 70.f;
constexpr float kCrashHeroY = 50.f;
constexpr float kCrashPointX = 40.f;
constexpr float kCrashPointY = 30.f;
constexpr int kCrashDamage = 200;
constexpr int kCrashHow = 1;  // counted as a shot down

constexpr float kMinAim = 0.5f;  // closer than this there is no direction to aim in

}  // namespace

eng::Vec2 CGameControler::AimAt(float x, float y, float toX, float toY, float speed) {
    float dx = toX - x, dy = toY - y;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length < kMinAim) return eng::Vec2(0.f, -speed);
    return eng::Vec2(dx / length * speed, dy / length * speed);
}

void CGameControler::BossAircraftRun(MonsterInfomation* m) {
    FaceHero(m);
    if (m->hp > kDamagedHp) {
        AircraftHealthyRun(m);
    } else {
        AircraftDamagedRun(m);
    }
}

void CGameControler::AircraftHealthyRun(MonsterInfomation* m) {
    int* t = m->bossTimer;
    bool closing = std::fabs(m->x - m_fHeroX) > kKeepAway + float(t[kReachExtra]) && t[kAttack] > 0;
    if (closing) {
        m->x += float(m->dir) * kFlySpeed;
        if (m->anim != kFlyAnim) bossanim::Play(m, kFlyAnim, kFlyTween, bossanim::kAsAuthored);
    }
    if (t[kRise] > 0) {
        m->y += float(kRiseStep);
        t[kRise] = std::max(0, t[kRise] - kRiseStep);
        return;
    }
    float hover = float(t[kHover]);
    if (std::fabs(m->y - hover) <= kHoverStep) {
        m->y = hover;
        t[kHover] = kHoverBase + int(lrand48() % kHoverSpread);
    } else {
        m->y += m->y < hover ? kHoverStep : -kHoverStep;
    }
    int& attack = t[kAttack];
    --attack;
    if (attack == kAimFrame) {
        bossanim::Play(m, kAimAnim, kFlyTween, bossanim::kAsAuthored);
    } else if (attack == kShotFrame) {
        AircraftShoot(m);
    } else if (attack == kRearmFrame) {
        attack = kRearmBase + int(lrand48() % kRearmSpread);
    }
    if (!closing && attack > 0 && m->anim != kHoverAnim)
        bossanim::Play(m, kHoverAnim, kHoverTween, bossanim::kAsAuthored);
}

void CGameControler::AircraftShoot(const MonsterInfomation* m) {
    Chopper* shot = AddChopper(kBoss5, kShotPicture, m->x, m->y, kShotBox, kShotBox, kShotDamage);
    eng::Vec2 v = AimAt(m->x, m->y, m_fHeroX, m_fHeroY + kChestLift, kShotSpeed);
    shot->vx = v.x;
    shot->vy = v.y;
    shot->dir = m->dir;
    if (shot->node) shot->node->setScaleX(float(m->dir));
}

void CGameControler::AircraftDamagedRun(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kDive] > 0) {
        --t[kDive];
        if (t[kDive] == kHurtFrame) bossanim::Play(m, kHurtAnim, kHurtTween, bossanim::kAsAuthored);
        if (t[kDive] != 0) return;
        bossanim::Play(m, kDiveAnim, kHurtTween, bossanim::kAsAuthored);
        t[kDiveX] = int(m_fHeroX);
        t[kDiveY] = int(m_fHeroY);
        eng::Vec2 v = AimAt(m->x, m->y, m_fHeroX, m_fHeroY + kChestLift, kDiveSpeed);
        m->vx = v.x;
        m->vy = v.y;
        t[kDive] = kDiving;
        return;
    }
    m->x += m->vx;
    m->y += m->vy;
    if (!AircraftCrashes(m)) return;
    MonsterBeAttack(m, kCrashDamage, kCrashHow);
    // Without a body there is nothing to blow up: the aircraft is simply gone.
    if (!m->pArmature) {
        m->active = false;
        m->corpseTimer = 1;
    }
}

bool CGameControler::AircraftCrashes(const MonsterInfomation* m) {
    bool atHero =
        std::fabs(m->x - m_fHeroX) < kCrashHeroX && std::fabs(m->y - m_fHeroY) < kCrashHeroY;
    const int* t = m->bossTimer;
    bool atPoint = std::fabs(m->x - float(t[kDiveX])) < kCrashPointX &&
                   std::fabs(m->y - float(t[kDiveY])) < kCrashPointY;
    return atHero || atPoint || !SetVisible(m->pArmature, m->x, m->y);
}
