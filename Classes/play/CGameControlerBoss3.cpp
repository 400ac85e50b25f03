// Boss 3's attack program: a fire-breathing giant behind a damage shield. On the ground it
// breathes fireballs at the hero and sets the ground erupting under the hero's feet; once the
// shield is spent it leaps off the screen and comes back in its leaping form, which stomps down
// on the hero twice and leaps again.
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "app/CommonDraw.h"
#include "engine/scene/Sprite.h"
#include "play/BossAnimation.h"
#include "play/CGameControler.h"
#include "play/Chopper.h"
#include "play/MonsterTables.h"

namespace {

using namespace bossanim;

// The boss's timer words.
constexpr int kShield = 0;    // damage the shield still takes before the leap
constexpr int kAction = 1;    // counts down every frame; the next move comes at 0
constexpr int kMode = 2;      // fire, eruptions or the leap
constexpr int kCount = 3;     // shots, eruptions or stomps left
constexpr int kStompHit = 4;  // the current stomp has hurt the hero
constexpr int kGround = 5;    // the ground height it stands on

constexpr int kFireMode = 0;
constexpr int kEruptionMode = 1;
constexpr int kLeapMode = 2;
constexpr int kStompMode = 0;     // in the leaping form
constexpr int kFormLeapMode = 1;  // in the leaping form
constexpr int kSeriesBase = 3;    // shots or eruptions: 3 + random mod 3
constexpr int kSeriesSpread = 3;

// Fire.
constexpr int kFireShot = -20;
constexpr int kFireEnd = -70;
constexpr int kFireRest = 100;
const char* const kFireballPicture = "Animation/boss3skill1/1.png";
const char* const kFireballFrames = "Animation/boss3skill1/";
constexpr int kFireballFrameCount = 4;
const eng::Rect kFireballRect(0.f, 0.f, 91.f, 102.f);
constexpr float kFireballAhead = 40.f;
constexpr float kFireballLift = 146.f;
constexpr float kFireballBox = 40.f;
constexpr int kFireballWait = 5;

// Eruptions.
constexpr int kEruptionStart = -20;
constexpr int kEruptionEvery = 40;
const char* const kEruptionPicture = "Animation/boss3skill2/1.png";
const char* const kEruptionPrefix = "Animation/boss3skill2/";
constexpr int kEruptionFrameCount = 13;
const eng::Rect kEruptionRect(0.f, 0.f, 161.f, 150.f);
constexpr float kEruptionAnchorY = 0.2f;
constexpr float kEruptionWidth = 90.f;
constexpr float kEruptionHeight = 100.f;
constexpr int kEruptionDamage = 20;

// The leap.
constexpr int kLeapTakeOff = -25;
constexpr int kLeapComeDown = -99;
constexpr float kLeapHeight = 480.f;
constexpr float kFlightStep = 10.f;
constexpr int kLandedPause = 100;
constexpr int kStompsPerLeap = 2;

// The stomp.
constexpr int kStompLiftOff = -20;
constexpr int kStompOverHero = -70;
constexpr float kStompHeight = 600.f;
constexpr int kStompPause = 50;
constexpr float kStompLow = 100.f;  // below this height over the ground the stomp lands
constexpr float kStompReachX = 100.f;
constexpr float kStompReachExtraY = 44.f;
constexpr int kStompDamage = 20;

// Armature animations.
constexpr int kStompStartAnim = 1;
constexpr int kRiseAnim = 2;
constexpr int kLandAnim = 3;
constexpr int kRestAnim = 4;
constexpr int kFireAnim = 5;
constexpr int kEruptionModeAnim = 6;
constexpr int kEruptionAnim = 7;
constexpr int kLeapAnim = 10;
constexpr int kFormLeapAnim = 11;
constexpr int kLeapReadyAnim = 12;
constexpr int kTween = 30;
constexpr float kFrameDelay = 0.1f;

int NewSeries() {
    return kSeriesBase + int(lrand48() % kSeriesSpread);
}

float Ground(const MonsterInfomation* m) {
    return float(m->bossTimer[kGround]);
}

}  // namespace

void CGameControler::Boss3Run(MonsterInfomation* m) {
    FaceHero(m);
    if (--m->bossTimer[kAction] > 0) return;
    if (m->secondForm) {
        Boss3LeapingForm(m);
    } else {
        Boss3GroundForm(m);
    }
}

void CGameControler::Boss3GroundForm(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kAction] == 0) {
        Boss3Ready(m);
    } else if (t[kMode] == kFireMode) {
        Boss3Fire(m);
    } else if (t[kMode] == kEruptionMode) {
        Boss3Erupt(m);
    } else {
        Boss3Leap(m);
    }
}

// The ground form's next move: the leap once the shield is spent, else the next shot, or the
// eruptions once the shots are used up.
void CGameControler::Boss3Ready(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kShield] < 0) {
        t[kMode] = kLeapMode;
        m->damageable = false;
        Play(m, kLeapReadyAnim, kTween, kAsAuthored);
    } else if (t[kMode] == kFireMode && t[kCount] >= 1) {
        m->damageable = true;
        --t[kCount];
        Play(m, kFireAnim, kTween, kAsAuthored);
    } else if (t[kMode] == kFireMode) {
        t[kMode] = kEruptionMode;
        m->damageable = true;
        Play(m, kEruptionModeAnim, kTween, kAsAuthored);
    } else {
        t[kAction] = 1;
        t[kMode] = kFireMode;
    }
}

void CGameControler::Boss3Fire(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kAction] == kFireShot) {
        Chopper* c =
            AddChopper(kBoss3, kFireballPicture, m->x + kFireballAhead * float(m->dir),
                       m->y + kFireballLift, kFireballBox, kFireballBox, kMonsterDamage[kBoss3]);
        c->timer = kFireballWait;
        if (auto* sprite = dynamic_cast<eng::Sprite*>(c->node)) {
            sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            common::RunNewAnimation(sprite, kFireballFrames, kFireballFrameCount, kFireballRect,
                                    true, false, kFrameDelay, nullptr);
        }
    } else if (t[kAction] == kFireEnd) {
        if (t[kCount] >= 1) {
            t[kAction] = 1;
            return;
        }
        t[kAction] = kFireRest;
        m->damageable = false;
        Play(m, kRestAnim, kTween, kRepeat);
    }
}

// The ground erupts under the hero every 40 frames; once the eruptions are used up the boss
// goes back to its fire with a new series of shots.
void CGameControler::Boss3Erupt(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kAction] == kEruptionStart) {
        t[kCount] = NewSeries();
        Play(m, kEruptionAnim, kTween, kRepeat);
        return;
    }
    if (t[kAction] > kEruptionStart || (kEruptionStart - t[kAction]) % kEruptionEvery != 0) return;
    if (t[kCount] < 1) {
        t[kCount] = NewSeries();
        t[kAction] = 1;
        return;
    }
    --t[kCount];
    Chopper* c = AddChopper(kEruptionChopper, kEruptionPicture, m_fHeroX, Ground(m), kEruptionWidth,
                            kEruptionHeight, kEruptionDamage);
    c->armed = true;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(c->node)) {
        sprite->setAnchorPoint(eng::Vec2(0.5f, kEruptionAnchorY));
        common::RunNewAnimation(sprite, kEruptionPrefix, kEruptionFrameCount, kEruptionRect, false,
                                false, kFrameDelay, nullptr);
    }
}

// Up off the screen and back down where it took off, in its leaping form.
void CGameControler::Boss3Leap(MonsterInfomation* m) {
    int step = m->bossTimer[kAction];
    if (step == kLeapTakeOff) Play(m, kLeapAnim, kTween, kRepeat);
    if (step < kLeapTakeOff && step > kLeapComeDown) {
        m->y = std::min(m->y + kFlightStep, Ground(m) + kLeapHeight);
    } else if (step <= kLeapComeDown) {
        m->y -= kFlightStep;
        if (m->y > Ground(m)) return;
        m->secondForm = 1;
        m->bossTimer[kAction] = kLandedPause;
        m->bossTimer[kCount] = kStompsPerLeap;
        Boss3Lands(m);
    }
}

// Two stomps, then a leap, over and over.
void CGameControler::Boss3LeapingForm(MonsterInfomation* m) {
    int* t = m->bossTimer;
    if (t[kAction] == 0) {
        if (t[kCount] >= 1) {
            --t[kCount];
            t[kMode] = kStompMode;
            Play(m, kStompStartAnim, kTween, kAsAuthored);
        } else {
            t[kMode] = kFormLeapMode;
            Play(m, kFormLeapAnim, kTween, kAsAuthored);
        }
    } else if (t[kMode] == kStompMode) {
        Boss3Stomp(m);
    } else {
        Boss3Leap(m);
    }
}

// Up high, over the hero, and down on the hero's head: one hit per stomp.
void CGameControler::Boss3Stomp(MonsterInfomation* m) {
    int* t = m->bossTimer;
    int step = t[kAction];
    if (step == kStompLiftOff) {
        m->y += kFlightStep;
        t[kStompHit] = 0;
        Play(m, kRiseAnim, kTween, kRepeat);
    } else if (step < kStompLiftOff && step > kStompOverHero) {
        m->y = std::min(m->y + kFlightStep, Ground(m) + kStompHeight);
    } else if (step == kStompOverHero) {
        m->x = m_fHeroX;
    } else if (step < kStompOverHero) {
        m->y -= kFlightStep;
        if (m->y <= Ground(m)) {
            t[kAction] = kStompPause;
            Boss3Lands(m);
        }
        if (m->y - Ground(m) >= kStompLow) return;
        if (m->anim != kLandAnim) Play(m, kLandAnim, kTween, kOnce);
        bool reached = std::fabs(m_fHeroX - m->x) <= kStompReachX &&
                       std::fabs(m_fHeroY - m->y) <= m->height / 2.f + kStompReachExtraY;
        if (t[kStompHit] == 0 && reached) {
            t[kStompHit] = 1;
            BeAttack(kStompDamage);
        }
    }
}

// Back on the ground in its leaping form, the boss can be hurt again, as in its fire.
void CGameControler::Boss3Lands(MonsterInfomation* m) {
    m->y = Ground(m);
    m->damageable = true;
}
