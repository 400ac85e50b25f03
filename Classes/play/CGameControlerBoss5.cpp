// Boss 5, the fortress: it slams the ground and swipes at a hero who comes close, and once it
// has taken its damage budget it calls in eight troops, a heavy soldier and five aircraft, and
// waits behind them until they are all gone.
#include <stdlib.h>

#include <cmath>
#include <iterator>

#include "engine/armature/ArmatureAnimation.h"
#include "play/BossAnimation.h"
#include "play/CGameControler.h"
#include "play/CHero.h"
#include "play/MonsterTables.h"

namespace {

// The boss timer words of boss 5.
constexpr int kState = 0;      // -1 waiting, 0 fighting, 1-14 the troop show's step
constexpr int kSwipe = 1;      // the swipe: cooldown above 0, running below 0
constexpr int kSlamWait = 2;   // frames to the next slam
constexpr int kSlamsLeft = 3;  // slams left in the series
constexpr int kBudget = 4;     // damage it takes before it calls its troops (taken off by hits)
constexpr int kStepFrame = 5;  // the troop show's frame within its step
constexpr int kSlamFrame = 6;  // frames into the running slam; 0 when none runs

constexpr int kWaiting = -1;
constexpr int kFighting = 0;
constexpr int kBudgetFull = 11000;

// The troop show: eight troops, a heavy soldier, then five aircraft out of the hatches.
constexpr int kTroopSteps = 8;
constexpr int kHeavyStep = 9;
constexpr int kLastStep = 14;
constexpr int kStepFrames = 71;
constexpr int kStepAnimFrame = 70;
constexpr int kStepSummonFrame = 60;
constexpr int kDoorAnim = 2;
constexpr int kHatchAnimOffset = 7;  // step 10 opens hatch animation 3, step 14 animation 7
constexpr float kDoorX = -170.f;
constexpr int kTroopKinds[] = {2, 3, 7};
constexpr int kHeavySoldier = 15;
struct Spot {
    float dx, dy;
};
constexpr Spot kHatches[] = {
    {-48.f, 125.f}, {17.f, 113.f}, {-57.f, 97.f}, {20.f, 140.f}, {-12.f, 143.f}};
static_assert(std::size(kHatches) == kLastStep - kHeavyStep, "one hatch per aircraft step");

constexpr int kStandAnim = 0;
constexpr int kStandTween = 60;

// The slam series: each slam's shock wave runs along the boss's ground 30 frames in.
constexpr int kSeriesBase = 2;
constexpr int kSeriesSpread = 2;
constexpr int kSlamAnim = 10;
constexpr int kSlamTween = 60;
constexpr int kWaveFrame = 31;  // the slam starts on frame 1
constexpr int kSlamEnd = 151;
constexpr float kWaveLift = 40.f;
constexpr float kWaveReach = 42.f;
constexpr int kSlamDamage = 30;
constexpr int kNextSlam = 1;
constexpr int kSeriesRest = 300;

// The swipe.
constexpr float kSwipeStart = 320.f;
constexpr int kSwipeAnim = 1;
constexpr int kSwipeTween = 60;
constexpr int kSwipeHitFrame = -30;
constexpr int kSwipeEnd = -60;
constexpr float kSwipeReachX = 350.f;
constexpr float kSwipeReachY = 100.f;
constexpr int kSwipeDamage = 30;
constexpr int kSwipeCooldown = 200;

}  // namespace

void CGameControler::Boss5Run(MonsterInfomation* m) {
    FaceHero(m);
    int& state = m->bossTimer[kState];
    if (state == kWaiting) {
        if (Boss5OthersAlive(m)) {
            Boss5Stand(m);
            return;
        }
        state = kFighting;
        m->damageable = true;
    }
    if (state == kFighting) {
        Boss5Fight(m);
    } else {
        Boss5TroopShow(m);
    }
}

bool CGameControler::Boss5OthersAlive(const MonsterInfomation* m) const {
    // The hero's list holds the armatures of the monsters still on the map; the boss's own
    // is one of them unless it could not be made.
    return GetHero()->MonsterCount() > (m->pArmature ? 1 : 0);
}

void CGameControler::Boss5TroopShow(MonsterInfomation* m) {
    int& step = m->bossTimer[kState];
    int& frame = m->bossTimer[kStepFrame];
    --frame;
    if (frame == kStepAnimFrame) {
        int anim = step <= kHeavyStep ? kDoorAnim : step - kHatchAnimOffset;
        bossanim::Play(m, anim, kMonsterAnimFrames[kBoss5], bossanim::kRepeat);
    }
    if (frame == kStepSummonFrame) Boss5Summon(m, step);
    if (frame > 0) return;
    frame = kStepFrames;
    if (step < kLastStep) {
        ++step;
        return;
    }
    step = kWaiting;
    m->bossTimer[kBudget] = kBudgetFull;
}

void CGameControler::Boss5Summon(const MonsterInfomation* m, int step) {
    int kind = kAircraft;
    Spot spot{kDoorX, 0.f};
    if (step <= kTroopSteps) {
        kind = kTroopKinds[lrand48() % long(std::size(kTroopKinds))];
    } else if (step == kHeavyStep) {
        kind = kHeavySoldier;
    } else {
        spot = kHatches[step - kHeavyStep - 1];
    }
    m_iSummon = kind + 1;
    m_iSummonX = int(m->x + spot.dx);
    m_iSummonY = int(m->y + spot.dy);
}

void CGameControler::Boss5Fight(MonsterInfomation* m) {
    int* t = m->bossTimer;
    // A slam or a swipe under way is finished before the troops come.
    if (t[kBudget] < 0 && t[kSwipe] >= 0 && t[kSlamFrame] == 0) {
        t[kState] = 1;
        t[kStepFrame] = kStepFrames;
        m->damageable = false;
        Boss5TroopShow(m);
        return;
    }
    if (t[kSwipe] > 0) --t[kSwipe];
    if (t[kSlamFrame] > 0) {
        Boss5Slam(m);
    } else if (t[kSwipe] < 0) {
        Boss5Swipe(m);
    } else if (t[kSlamWait] <= 0) {
        if (t[kSlamsLeft] <= 0) t[kSlamsLeft] = kSeriesBase + int(lrand48() % kSeriesSpread);
        t[kSlamFrame] = 1;
        bossanim::Play(m, kSlamAnim, kSlamTween, bossanim::kOnce);
    } else if (t[kSwipe] == 0 && std::fabs(m_fHeroX - m->x) < kSwipeStart) {
        t[kSwipe] = -1;
        bossanim::Play(m, kSwipeAnim, kSwipeTween, bossanim::kOnce);
    } else {
        Boss5Stand(m);
        --t[kSlamWait];  // the slams wait only while it stands
    }
}

void CGameControler::Boss5Slam(MonsterInfomation* m) {
    int* t = m->bossTimer;
    ++t[kSlamFrame];
    if (t[kSlamFrame] == kWaveFrame && std::fabs(m_fHeroY - (m->y + kWaveLift)) <= kWaveReach)
        BeAttack(kSlamDamage);
    if (t[kSlamFrame] < kSlamEnd) return;
    t[kSlamFrame] = 0;
    --t[kSlamsLeft];
    t[kSlamWait] = t[kSlamsLeft] > 0 ? kNextSlam : kSeriesRest;
}

void CGameControler::Boss5Swipe(MonsterInfomation* m) {
    int& swipe = m->bossTimer[kSwipe];
    --swipe;
    if (swipe == kSwipeHitFrame && HeroWithin(m, kSwipeReachX, kSwipeReachY))
        BeAttack(kSwipeDamage);
    if (swipe < kSwipeEnd) swipe = kSwipeCooldown;
}

void CGameControler::Boss5Stand(MonsterInfomation* m) {
    if (m->anim != kStandAnim) bossanim::Play(m, kStandAnim, kStandTween, bossanim::kRepeat);
}
