// Boss 2's attack program: three standing parts, each with a basic attack (a blow at a hero
// close by, else a projectile dropped on the hero) and a beam that freezes or traps a hero in
// its reach. One attack runs at a time; the parts' markers on the boss bar show which stand.
#include <stdlib.h>

#include <cmath>

#include "app/CommonDraw.h"
#include "engine/base/Log.h"
#include "play/CGameControler.h"
#include "play/MonsterRules.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kParts = MonsterInfomation::kParts;
constexpr int kIdle = 0;
constexpr int kBusy = 1;    // a blow or a beam runs
constexpr int kRanged = 2;  // the projectile chosen, or a beam has caught the hero

// Where each part stands, as (offset along `dir`, lift); mirrored as the boss turns.
struct PartPlace {
    float back;
    float lift;
};
constexpr PartPlace kPartPlaces[kParts] = {{53.f, 62.f}, {10.f, 66.f}, {-20.f, 66.f}};

// The basic attack.
constexpr float kBlowReachX = 150.f;
constexpr float kBlowReachY = 120.f;
constexpr int kBlowDamage = 15;
constexpr int kAttackHit = -18;
constexpr int kAttackEnd = -40;
struct Pause {
    int base;
    int spread;
};
constexpr Pause kAttackPause[kParts] = {{70, 30}, {70, 50}, {80, 60}};
constexpr float kDropY = 500.f;
constexpr float kDropBox = 30.f;
constexpr int kDropDamage = 20;
const char* const kDropPicture = "Animation/boss2skill1/a1.png";
const char* const kDropFrames = "Animation/boss2skill1/a";
constexpr int kDropFrameCount = 4;
constexpr float kDropWidth = 68.f;
constexpr float kDropHeight = 61.f;

// The beam.
constexpr int kBeamShown = -20;
constexpr int kBeamEnd = -80;
constexpr float kBeamNear = 140.f;
constexpr float kBeamFar = 410.f;
constexpr int kFreezeFrames = 450;
constexpr int kTrapFrames = 250;
constexpr Pause kBeamPause[kParts] = {{300, 50}, {350, 50}, {400, 50}};
struct BeamPicture {
    const char* first;
    const char* frames;
    float width, height;
    float anchorX, anchorY;
    float dx, dy;
    float scaleX, scaleY;
};
constexpr BeamPicture kBeams[kParts] = {
    {"Animation/boss2skill1/1/1.png", "Animation/boss2skill1/1/", 500.f, 249.f, 0.06f, 0.21f,
     -470.f, 53.f, 1.f, 1.5f},
    {"Animation/boss2skill1/2/1.png", "Animation/boss2skill1/2/", 500.f, 249.f, 0.06f, 0.21f,
     -421.f, 60.f, 0.85f, 1.5f},
    {"Animation/fire/1.png", "Animation/fire/", 313.f, 133.f, 0.f, 0.14f, -485.f, 93.f, 1.2f, 2.f},
};
constexpr int kBeamFrameCount = 7;
constexpr int kFreezingPart = 0;
constexpr int kTrappingPart = 1;

// Part animations.
constexpr int kStandAnim = 0;
constexpr int kBlowAnim = 1;
constexpr int kBeamChargeAnim = 2;
constexpr int kBeamAnim = 3;
constexpr int kDropAnim = 4;
constexpr int kTween = 30;
constexpr int kLongTween = 60;

constexpr float kFrameDelay = 0.1f;
constexpr int kEffectMapZ = 3;

// The markers on the boss bar, one per part; the bar's frame carries them.
constexpr int kBarFrameTag = 19;
constexpr int kFirstMarkerTag = 370;
const char* const kMarkerPicture = "Monster/boss2part.png";
constexpr float kBarFrameX = 521.f;
constexpr float kBarFrameY = 400.f;
constexpr float kBarFrameWidth = 462.f;
constexpr float kBarFrameHeight = 40.f;
constexpr float kMarkerFirstX = 56.f;  // on the frame, right of its skull
constexpr float kMarkerGap = 26.f;
constexpr float kMarkerY = -10.f;  // just under the frame

int PauseOf(const Pause& p) {
    return p.base + int(lrand48() % p.spread);
}

}  // namespace

void CGameControler::Boss2Run(MonsterInfomation* m) {
    FaceHero(m);
    PlaceBoss2Parts(m);
    int* t = m->bossTimer;
    if (m->bossPhase == kIdle) {
        // A timer that is due waits at 0 for its turn, so that its program starts at its start.
        for (int i = 0; i < kParts; ++i) {
            if (!m->partAlive[i]) continue;
            if (t[i] > 0) --t[i];
            if (t[i + kParts] > 0) --t[i + kParts];
        }
    }
    for (int i = 0; i < 2 * kParts; ++i) {
        if (t[i] > 0) continue;
        if (i < kParts) {
            Boss2BasicAttack(m, i);
        } else {
            Boss2Beam(m, i - kParts);
        }
        return;
    }
}

void CGameControler::PlaceBoss2Parts(const MonsterInfomation* m) {
    float dir = float(m->dir);
    for (int i = 0; i < kParts; ++i) {
        eng::Armature* part = m->pPart[i];
        if (!m->partAlive[i] || !part) continue;
        part->setScaleX(dir);
        part->setPosition(m->x - kPartPlaces[i].back * dir, m->y + kPartPlaces[i].lift);
    }
}

void CGameControler::Boss2PartPlay(MonsterInfomation* m, int part, int anim, int tween) {
    if (eng::Armature* armature = m->pPart[part])
        armature->getAnimation()->playByIndex(anim, 0, tween, eng::ArmatureAnimation::kAsAuthored);
}

void CGameControler::Boss2BasicAttack(MonsterInfomation* m, int part) {
    int& t = m->bossTimer[part];
    if (t == 0) {
        bool near = std::fabs(m_fHeroX - m->x) <= kBlowReachX;
        m->bossPhase = near ? kBusy : kRanged;
        Boss2PartPlay(m, part, near ? kBlowAnim : kDropAnim, kTween);
    } else if (t == kAttackHit) {
        if (m->bossPhase == kBusy) {
            if (std::fabs(m_fHeroX - m->x) <= kBlowReachX &&
                std::fabs(m_fHeroY - m->y) <= kBlowReachY)
                BeAttack(kBlowDamage);
        } else if (m->bossPhase == kRanged) {
            DropOnHero();
        }
    }
    if (--t < kAttackEnd) {
        m->bossPhase = kIdle;
        Boss2PartPlay(m, part, kStandAnim, kLongTween);
        t = PauseOf(kAttackPause[part]);
    }
}

void CGameControler::DropOnHero() {
    Chopper* c =
        AddChopper(kBoss2, kDropPicture, m_fHeroX, kDropY, kDropBox, kDropBox, kDropDamage);
    c->gravity = kGravity;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(c->node)) {
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        common::RunNewAnimation(sprite, kDropFrames, kDropFrameCount,
                                eng::Rect(0.f, 0.f, kDropWidth, kDropHeight), true, false,
                                kFrameDelay, nullptr);
    }
}

void CGameControler::Boss2Beam(MonsterInfomation* m, int part) {
    int& t = m->bossTimer[part + kParts];
    if (t == 0) {
        m->bossPhase = kBusy;
        Boss2PartPlay(m, part, kBeamChargeAnim, kLongTween);
    } else if (t == kBeamShown) {
        Boss2PartPlay(m, part, kBeamAnim, kLongTween);
        ShowBoss2Beam(m, part);
    } else if (t < kBeamShown && m->bossPhase == kBusy && Boss2BeamCatches(m, part)) {
        m->bossPhase = kRanged;
        if (part == kFreezingPart) m_iFrozenFrames = kFreezeFrames;
        if (part == kTrappingPart) m_iTrappedFrames = kTrapFrames;
    }
    if (--t < kBeamEnd) {
        m->bossPhase = kIdle;
        common::RemoveNode(m_pBossBeam[part]);
        Boss2PartPlay(m, part, kStandAnim, kLongTween);
        t = PauseOf(kBeamPause[part]);
    }
}

// The beams reach from 140 to 410 px left of the boss; the flame catches no one.
bool CGameControler::Boss2BeamCatches(const MonsterInfomation* m, int part) const {
    if (part != kFreezingPart && part != kTrappingPart) return false;
    float reach = m->x - m_fHeroX;
    return reach > kBeamNear && reach < kBeamFar;
}

void CGameControler::ShowBoss2Beam(const MonsterInfomation* m, int part) {
    const BeamPicture& b = kBeams[part];
    common::RemoveNode(m_pBossBeam[part]);
    eng::Sprite* beam = common::CreateAnimation(
        b.first, eng::Vec2(m->x + b.dx, m->y + b.dy), eng::Vec2(b.anchorX, b.anchorY), b.frames,
        kBeamFrameCount, eng::Rect(0.f, 0.f, b.width, b.height), true, false, kFrameDelay, nullptr);
    beam->setFlipX(true);
    beam->setScale(b.scaleX, b.scaleY);
    m_pFront->GetTileMap()->addChild(beam, kEffectMapZ);
    m_pBossBeam[part] = beam;
}

void CGameControler::RemoveBoss2Beams() {
    for (eng::Node*& beam : m_pBossBeam) common::RemoveNode(beam);
}

void CGameControler::AddBoss2Markers() {
    eng::Node* frame = getChildByTag(kBarFrameTag);
    // Without the bar's frame yet, the markers stand where it will be drawn.
    eng::Vec2 origin =
        frame ? eng::Vec2(0.f, 0.f)
              : eng::Vec2(kBarFrameX - kBarFrameWidth / 2.f, kBarFrameY - kBarFrameHeight / 2.f);
    eng::Node* holder = frame ? frame : this;
    for (int i = 0; i < kParts; ++i) {
        common::RemoveNode(m_pBoss2Marker[i]);
        eng::Sprite* marker = eng::Sprite::create(kMarkerPicture);
        if (!marker) {
            eng::log("boss 2's bar marker %s is missing; the bar shows none", kMarkerPicture);
            return;
        }
        marker->setPosition(origin.x + kMarkerFirstX + kMarkerGap * float(i), origin.y + kMarkerY);
        holder->addChild(marker, 1, kFirstMarkerTag + i);
        m_pBoss2Marker[i] = marker;
    }
}
