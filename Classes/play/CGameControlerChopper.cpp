// Monster projectiles and flying body parts: the wait before a throw, straight shots, lobbed
// cleavers, bombs and their explosion, and heads and limbs bouncing to rest.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "play/CGameControler.h"
#include "play/MonsterRules.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kBoss2Shot = 8;
constexpr float kBombStartRise = 1.4f;
constexpr float kAimedShotSpeed = 10.f;
constexpr float kChestHeight = 44.f;
constexpr float kLobMinRise = 100.f;
constexpr float kLobAboveHero = 188.f;
constexpr int kShotLife = 160;
constexpr float kShotReachX = 900.f;
constexpr float kShotReachY = 480.f;
constexpr float kPartBoxX = 12.f;
constexpr float kPartBoxY = 18.f;
constexpr float kPartRestSpeed = 5.f;
// Counted below zero because ChopperRun takes a timer above zero as the wait before a throw; a
// part that comes to rest with its timer at 0 stays for 15 more frames and goes on the 16th.
constexpr int kPartRestFrames = -15;
constexpr float kThrownBoxX = 26.f;
constexpr float kThrownBoxY = 18.f;
constexpr float kCleaverSpin = 30.f;
constexpr int kBombFuse = 35;
constexpr int kBombFuseFirst = 2;
constexpr int kBombFuseLast = 4;
constexpr float kFrameDelay = 0.1f;

// These kinds keep the velocity they have and never feel gravity; any kind that ChopperRun does
// not single out falls through to ThrownRun.
bool IsStraightShot(int kind) {
    return kind == kRifleman || kind == kBoss3 || kind == kBoss5;
}

}  // namespace

Chopper* CGameControler::AddChopper(int kind, const char* picture, float x, float y, float width,
                                    float height, int damage) {
    // m_vecChopper owns the new object. The caller only borrows the pointer to fill in speed,
    // timer or gravity, and must not keep it, since MonsterAttackRun deletes the object when its
    // flight ends.
    auto* c = new Chopper();
    c->kind = kind;
    c->x = x;
    c->y = y;
    c->width = width;
    c->height = height;
    c->damage = damage;
    c->flying = true;
    c->node = eng::Sprite::create(picture);
    // Without a picture the chopper still flies and hits, so whoever uses node has to test it
    // first.
    if (c->node) {
        c->node->setPosition(x, y);
        m_pFront->GetTileMap()->addChild(c->node, kMonsterMapZ);
    }
    m_vecChopper.push_back(c);
    return c;
}

void CGameControler::MonsterAttackRun() {
    // The index moves on only when a chopper is kept. Erasing entry i shifts the next one into its
    // place, so stepping on there would skip a chopper for that frame.
    for (size_t i = 0; i < m_vecChopper.size();) {
        Chopper* c = m_vecChopper[i];
        if (ChopperRun(c)) {
            if (c->node) {
                c->node->setPosition(c->x, c->y);
                c->node->setRotation(c->rotation);
            }
            ++i;
            continue;
        }
        common::RemoveNode(c->node);
        delete c;
        m_vecChopper.erase(m_vecChopper.begin() + long(i));
    }
}

// Returns false when the chopper is finished and may be deleted. The order of the tests matters:
// an exploding bomb is caught first, so it neither moves nor hits again, and a waiting one does
// not move until its timer has run out.
bool CGameControler::ChopperRun(Chopper* c) {
    // ExplodeBomb sets the timer to -1 and the fuse to 35, so the count runs from -2 to -35 and
    // the bomb is removed on the 35th call.
    if (c->exploding) return --c->timer >= -c->fuse;
    if (c->timer > 0) {
        // The launch uses up this frame; the first movement comes on the next call.
        if (--c->timer == 0) StartChopper(c);
        return true;
    }
    if (c->kind == kFlyingPart) return BodyPartRun(c);
    if (c->kind == kEruptionChopper) return EruptionRun(c);
    if (IsStraightShot(c->kind)) return StraightShotRun(c);
    return ThrownRun(c);
}

// Gives the velocity at the moment of launch, so the aim follows where the hero is now and not
// where he was when the wait began. Kinds without a branch here keep the speed their creator gave
// them.
void CGameControler::StartChopper(Chopper* c) {
    if (c->node) c->node->setVisible(true);
    if (c->kind == kBomber) {
        c->vx = 0.f;
        c->vy = kBombStartRise;
        c->gravity = kGravity;
    } else if (c->kind == kBoss3) {
        float dx = m_fHeroX - c->x, dy = m_fHeroY + kChestHeight - c->y;
        float length = std::sqrt(dx * dx + dy * dy);
        // With dx 30 and dy 40 the length is 50 and the speed becomes 6 and 8, which is 10 along
        // the line. At length 0 there is no direction to divide by, so the old velocity stays.
        if (length > 0.f) {
            c->vx = dx / length * kAimedShotSpeed;
            c->vy = dy / length * kAimedShotSpeed;
        }
    } else if (c->kind == kCleaverThrower) {
        GameApp::AudioPlayEffect("MS/Monster/male/chopper.mp3");
        // A lob that rises h and comes down on the hero's head.
        float rise = std::max(kLobMinRise, m_fHeroY + kLobAboveHero - c->y);
        // Time to climb is sqrt(2 * rise / gravity), and the fall from the top to the hero's head
        // is timed the same way. Level with the hero, the rise is 188; from 150 above him it would
        // be only 38, so the minimum of 100 applies. That minimum also keeps time above zero for
        // the division below.
        float up = std::sqrt(2.f * rise / kGravity);
        float drop = std::max(0.f, rise + c->y - m_fHeroY - kHeroHeight);
        float time = up + std::sqrt(2.f * drop / kGravity);
        c->vy = up * kGravity;
        c->vx = (m_fHeroX - c->x) / time;
        c->gravity = kGravity;
    }
}

bool CGameControler::ChopperHitsHero(const Chopper* c) const {
    // For both boxes x is the middle and y the bottom edge, and touching edges count as a hit: a
    // shot 10 wide at x 100 covers 95 to 105.
    return c->x - c->width / 2 <= m_fHeroX + kHeroHalfWidth &&
           m_fHeroX - kHeroHalfWidth <= c->x + c->width / 2 && c->y <= m_fHeroY + kHeroHeight &&
           m_fHeroY <= c->y + c->height;
}

bool CGameControler::StraightShotRun(Chopper* c) {
    c->x += c->vx;
    c->y += c->vy;
    // The shot flies for 160 frames and is dropped on the 161st, even if it has met nothing.
    if (++c->age > kShotLife) return false;
    if (std::fabs(c->x - m_fHeroX) > kShotReachX || std::fabs(c->y - m_fHeroY) > kShotReachY)
        return false;
    // The wall is tested before the hero, so a shot that reaches both in one frame is stopped
    // without hurting him.
    if (CheckInWall(c->x, c->y, c->width, c->height)) return false;
    if (!ChopperHitsHero(c)) return true;
    BeAttack(c->damage);
    return false;
}

bool CGameControler::EruptionRun(Chopper* c) {
    // Disarming on the first hit makes an eruption hurt once, although it stays in place and
    // overlaps the hero for many frames.
    if (c->armed && ChopperHitsHero(c)) {
        c->armed = false;
        BeAttack(c->damage);
    }
    return ++c->age < kEruptionFrames;
}

bool CGameControler::BodyPartRun(Chopper* c) {
    // Zero gravity is the mark of a part at rest, so a flying part must be created with gravity
    // above zero or it never moves. A part below the map's bottom edge counts down in the same
    // way.
    bool resting = c->gravity == 0.f;
    if (resting || c->y < 0.f) return --c->timer >= kPartRestFrames;
    // A body part does no damage; its damage field holds the degrees it turns each frame, with dir
    // giving the sense.
    c->rotation += float(c->dir * c->damage);
    c->x += c->vx;
    c->y += c->vy;
    c->vy = std::max(c->vy - c->gravity, kMaxFallSpeed);
    if (CheckInWall(c->x, c->y, kPartBoxX, kPartBoxY)) {
        // Each bounce keeps a third of the speed: a fall at -18 comes back at 6 and bounces on,
        // while -12 comes back at 4, under the limit of 5, and the part stops.
        c->vy = -c->vy / 3.f;
        if (c->vy < kPartRestSpeed) {
            c->vx = c->vy = c->gravity = 0.f;
            c->damage = 0;
        }
    }
    return true;
}

bool CGameControler::ThrownRun(Chopper* c) {
    c->x += c->vx;
    c->y += c->vy;
    // Upward speed is positive, so gravity is subtracted and kMaxFallSpeed is the lower bound of
    // vy.
    c->vy = std::max(c->vy - c->gravity, kMaxFallSpeed);
    if (c->kind == kCleaverThrower) c->rotation += kCleaverSpin * float(c->dir);
    // The hero is tested before the ground. A bomb that hits him returns true, because it has to
    // stay in the list while its explosion plays; other kinds end at once.
    if (ChopperHitsHero(c)) {
        BeAttack(c->damage);
        if (c->kind != kBomber) return false;
        ExplodeBomb(c);
        return true;
    }
    if (CheckInWall(c->x, c->y, kThrownBoxX, kThrownBoxY)) {
        if (c->kind == kBoss2Shot) {
            eng::Sprite* splash = common::CreateAnimation(
                "Animation/boss2skill1/b1.png", eng::Vec2(c->x, c->y), eng::Vec2(0.5f, 0.5f),
                "Animation/boss2skill1/b", 6, eng::Rect(), false, false, kFrameDelay, nullptr);
            // The splash is not in m_vecChopper, so it has to remove itself, after 6 frames of 0.1
            // seconds.
            splash->runAction(eng::Sequence::create(
                {eng::DelayTime::create(6 * kFrameDelay),
                 eng::CallFuncN::create([](eng::Node* node) { node->removeFromParent(true); })}));
            m_pFront->GetTileMap()->addChild(splash, kMonsterMapZ);
        }
        // A bomb that reaches the ground goes off there instead of sinking through the map.
        if (c->kind != kBomber) return false;
        ExplodeBomb(c);
        return true;
    }
    // Whatever falls far below the hero is gone for good.
    return c->y > m_fHeroY - kShotReachY;
}

void CGameControler::ExplodeBomb(Chopper* c) {
    c->exploding = true;
    c->flying = false;
    c->vx = c->vy = c->gravity = 0.f;
    // A negative timer keeps the count clear of the waiting branch; ChopperRun counts it on down
    // to -fuse.
    c->timer = -1;
    c->fuse = kBombFuse;
    auto* sprite = dynamic_cast<eng::Sprite*>(c->node);
    // Only the animation needs a sprite. The state set above already makes ChopperRun remove the
    // bomb in time.
    if (!sprite) return;
    // The bomb's own picture is frame 1; the fuse burns through frames 2-4.
    std::vector<eng::SpriteFrame*> frames;
    for (int i = kBombFuseFirst; i <= kBombFuseLast; ++i) {
        std::string path = "Animation/grenade/dan" + std::to_string(i) + ".png";
        eng::Texture* texture = eng::TextureCache::instance().addImage(path);
        if (eng::SpriteFrame* frame =
                eng::SpriteFrame::create(texture, eng::Rect(0.f, 0.f, 29.f, 35.f)))
            frames.push_back(frame);
    }
    eng::Animation* fuse = eng::Animation::create(frames, kFrameDelay);
    eng::Animation* blast = common::CreateAnimationFrame(
        "Animation/grenade/d", 6, eng::Rect(0.f, 0.f, 81.f, 99.f), kFrameDelay, false);
    // Whatever the sprite was still running would compete with the two animations for its picture.
    sprite->stopAllActions();
    sprite->runAction(
        eng::Sequence::create({eng::Animate::create(fuse), eng::Animate::create(blast)}));
}
