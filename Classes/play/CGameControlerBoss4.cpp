// Boss 4's attack program: a gunner that jumps to crush the hero, fires bursts and punches. Above
// 15000 health it is in its normal mood and walks up to the hero; at 15000 or below it is
// enraged: it no longer jumps or walks, and its bursts fly level.
#include <stdlib.h>

#include <cmath>
#include <iterator>

#include "engine/scene/Sprite.h"
#include "play/BossAnimation.h"
#include "play/CGameControler.h"
#include "play/Chopper.h"
#include "play/MonsterTables.h"

namespace {

// The boss's timer words.
constexpr int kJump = 0;
constexpr int kBurst = 1;
constexpr int kStanding = 2;  // the fight's first frames, stood still
constexpr int kPunch = 3;
constexpr int kJumpReach = 4;   // the height over its feet that the landing hits
constexpr int kBurstsLeft = 5;  // also the landing's hit flag: -1 until it has hit

constexpr int kMoodLine = 15000;  // enraged at or below

// The jump: two variants, each landing on a hero at its own height.
struct JumpVariant {
    int anim;
    int tween;
    int reach;
};
constexpr JumpVariant kJumps[] = {{4, 30, 100}, {5, 60, 40}};
constexpr int kJumpVariants = int(std::size(kJumps));
static_assert(kJumpVariants == 2);
constexpr int kLandingFirst = -36;
constexpr int kLandingLast = -44;
constexpr int kJumpEnd = -80;
constexpr int kJumpPause = 200;
constexpr float kLandingReachY = 80.f;
constexpr int kLandingDamage = 50;
constexpr int kLandingPending = -1;

// Bursts of two bullets, by mood.
struct Muzzle {
    float ahead, lift;
};
struct BurstShape {
    int anim;
    Muzzle muzzles[2];
    float speedX, speedY;
};
constexpr BurstShape kNormalBurst = {6, {{129.f, 113.f}, {148.f, 124.f}}, 7.3f, -2.3f};
constexpr BurstShape kEnragedBurst = {10, {{138.f, 90.f}, {107.f, 80.f}}, 8.f, 0.f};
constexpr int kBurstBase = 2;  // bursts after the first: 2 + random mod 3
constexpr int kBurstSpread = 3;
constexpr int kBurstShot = -10;
constexpr int kBurstEnd = -30;
constexpr int kBurstPause = 250;
const char* const kBulletPicture = "bullet/10/1.png";
constexpr float kBulletBox = 10.f;
constexpr int kBulletDamage = 10;

// The punch.
constexpr float kPunchReachX = 140.f;
constexpr int kPunchHit = -20;
constexpr int kPunchEnd = -40;
constexpr int kPunchPause = 200;
constexpr int kPunchDamage = 30;
constexpr int kNormalPunchAnim = 3;
constexpr int kEnragedPunchAnim = 11;

constexpr int kNormalStandAnim = 1;
constexpr int kEnragedStandAnim = 9;
constexpr int kWalkAnim = 2;
constexpr float kWalkUpTo = 50.f;
constexpr int kTween = 30;

bool Normal(const MonsterInfomation* m) {
    return m->hp > kMoodLine;
}

// A jump, a burst or a punch under way; the other timers wait for it.
bool Busy(const MonsterInfomation* m) {
    return m->bossTimer[kJump] < 0 || m->bossTimer[kBurst] < 0 || m->bossTimer[kPunch] < 0;
}

void CountDown(int& timer) {
    if (timer > 0) --timer;
}

}  // namespace

void CGameControler::Boss4Run(MonsterInfomation* m) {
    FaceHero(m);
    int* t = m->bossTimer;
    if (!Busy(m)) {
        if (Normal(m)) CountDown(t[kJump]);
        CountDown(t[kBurst]);
        CountDown(t[kPunch]);
        if (Normal(m)) CountDown(t[kStanding]);
    }
    // A burst series runs to its end before a jump or a punch may start.
    if (Boss4Burst(m) || Boss4Jump(m) || Boss4Punch(m)) return;
    Boss4StandOrWalk(m);
}

// A jump that has started lands whatever the mood; only the normal mood starts one.
bool CGameControler::Boss4Jump(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kJump];
    if (step > 0 || (step == 0 && !Normal(m))) return false;
    if (step == 0) {
        const JumpVariant& jump = kJumps[lrand48() % kJumpVariants];
        t[kJumpReach] = jump.reach;
        t[kBurstsLeft] = kLandingPending;
        Boss4Play(m, jump.anim, jump.tween);
    } else if (step <= kLandingFirst && step >= kLandingLast && t[kBurstsLeft] == kLandingPending &&
               std::fabs(m_fHeroY - (m->y + float(t[kJumpReach]))) <= kLandingReachY) {
        t[kBurstsLeft] = 0;
        BeAttack(kLandingDamage);
    } else if (step < kJumpEnd) {
        step = kJumpPause;
        return true;
    }
    --step;
    return true;
}

bool CGameControler::Boss4Burst(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int& step = t[kBurst];
    if (step > 0) return false;
    const BurstShape& shape = Normal(m) ? kNormalBurst : kEnragedBurst;
    if (step == 0) {
        if (t[kBurstsLeft] <= 0) {
            t[kBurstsLeft] = kBurstBase + int(lrand48() % kBurstSpread);
        } else {
            --t[kBurstsLeft];
        }
        Boss4Play(m, shape.anim, kTween);
    } else if (step == kBurstShot) {
        float dir = float(m->dir);
        for (const Muzzle& muzzle : shape.muzzles)
            FireBossBullet(m->x + muzzle.ahead * dir, m->y + muzzle.lift, shape.speedX * dir,
                           shape.speedY);
    } else if (step == kBurstEnd) {
        step = t[kBurstsLeft] > 0 ? 0 : kBurstPause;  // the next burst follows at once
        return true;
    }
    --step;
    return true;
}

bool CGameControler::Boss4Punch(MonsterInfomation* m) {
    int& step = m->bossTimer[kPunch];
    bool inReach = std::fabs(m_fHeroX - m->x) <= kPunchReachX;
    if (step > 0 || (step == 0 && !inReach)) return false;  // at 0 it waits for the hero
    if (step == 0) {
        step = -1;
        Boss4Play(m, Normal(m) ? kNormalPunchAnim : kEnragedPunchAnim, kTween);
        return true;
    }
    if (step == kPunchHit && inReach) BeAttack(kPunchDamage);
    if (step < kPunchEnd) {
        step = kPunchPause;
        return true;
    }
    --step;
    return true;
}

void CGameControler::Boss4StandOrWalk(MonsterInfomation* m) {
    bool walks =
        Normal(m) && m->bossTimer[kStanding] <= 0 && std::fabs(m_fHeroX - m->x) > kWalkUpTo;
    if (!walks) {
        int stand = Normal(m) ? kNormalStandAnim : kEnragedStandAnim;
        if (m->anim != stand) Boss4Play(m, stand, kTween);
        return;
    }
    if (m->anim != kWalkAnim) Boss4Play(m, kWalkAnim, kTween);
    MonsterMoveCommon(m, false, 0.f);
}

// Boss 4's animations are counted from 1.
void CGameControler::Boss4Play(MonsterInfomation* m, int anim, int tween) {
    bossanim::Play(m, anim - 1, tween, bossanim::kAsAuthored);
    m->anim = anim;
}

void CGameControler::FireBossBullet(float x, float y, float vx, float vy) {
    Chopper* c =
        AddChopper(kBossBulletChopper, kBulletPicture, x, y, kBulletBox, kBulletBox, kBulletDamage);
    c->vx = vx;
    c->vy = vy;
    if (c->node) c->node->setScaleX(vx < 0.f ? -1.f : 1.f);
}
