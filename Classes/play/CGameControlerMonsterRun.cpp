// The per-frame monster update: the gun's aim, corpses (ashes, bursting bodies, the second
// life), the ambusher's falling rock, range culling, the health bar, the waits, the ambient
// sounds, the kind's behaviour and the common tail.
#include <stdlib.h>

#include <cmath>
#include <cstdio>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelTables.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MonsterRules.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kGuidePauseStage = 9;
constexpr float kAimReach = 500.f;
constexpr float kAimMaxAngle = 30.f * 0.0174532925f;
constexpr int kBodyParts = 5;
constexpr int kBodyPictures = 9;
constexpr float kPartSpin = 20.f;
constexpr int kPartWait = 5;
constexpr float kAshesDelay = 0.5f;
constexpr float kFrameDelay = 0.1f;
constexpr int kSoundPause = 500;
constexpr int kSoundSpread = 400;
constexpr float kRockHitReach = 50.f;
constexpr float kRockStartScale = 0.2f;
constexpr float kRockEndScale = 1.2f;
constexpr float kRockDrift = 0.5f;
constexpr float kRockBox = 10.f;

// Kinds listed here throw a head and body pictures when they burst; the others leave only the
// cloud. The kind number goes straight into the head picture's path, so a kind added here needs
// its own Monster/head picture.
bool Bursts(int kind) {
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 9:
        case 10:
        case 12:
            return true;
        default:
            return false;
    }
}

const char* AmbientSound(int kind) {
    switch (kind) {
        case 1:
        case 3:
        case 4:
        case 10:
        case 11:
            return "MS/Monster/male/standby.mp3";
        case 5:
            return "MS/Monster/boss1/standby.mp3";
        case 6:
            return "MS/Monster/dog/attack.mp3";
        case 7:
            return "MS/Monster/dog/standby.mp3";
        default:
            return nullptr;
    }
}

}  // namespace

// Each frame the aim is cleared and searched for afresh, so a target that died, turned out of
// reach or left the list is dropped without further bookkeeping. Each monster is offered as a
// target before its own update, while its pointer is still valid.
void CGameControler::MonsterRun() {
    if (m_iLevelKind == kKindTutorial && m_iGuideStage == kGuidePauseStage) return;
    SpawnPending();
    RunSummon();
    m_bAimTarget = false;
    float nearest = kAimReach;
    // The index advances only when the monster stays: erasing moves the next one into slot i, and
    // a plain increment would skip its update this frame.
    for (size_t i = 0; i < m_vecMonster.size();) {
        MonsterInfomation* m = m_vecMonster[i];
        AimAtMonster(m, nearest);
        if (UpdateMonster(m)) {
            ++i;
            continue;
        }
        DeleteMonster(m);
        m_vecMonster.erase(m_vecMonster.begin() + long(i));
    }
}

// Narrows the search through nearest, which starts at kAimReach and shrinks to the distance of
// each accepted monster, so the closest suitable one wins whatever the list order.
void CGameControler::AimAtMonster(const MonsterInfomation* m, float& nearest) {
    if (m_iWeaponSlot == 0 || !m->active || !m->pArmature) return;
    float dx = m->x - m_fHeroX;
    // The product is positive only when the monster lies on the side the hero faces; this also
    // rules out dx of 0 before the division below.
    if (dx * m_fFacing <= 0.f || std::fabs(dx) >= nearest) return;
    float angle = std::atan((m->y - m_fHeroY) / std::fabs(dx));
    // The angle is in radians, as is the limit of about 0.52. A monster 100 ahead and 50 higher
    // gives 0.46 and is taken; one 60 higher gives 0.54 and is passed over.
    if (angle >= kAimMaxAngle) return;
    nearest = std::fabs(dx);
    m_bAimTarget = true;
    m_fAimTargetAngle = angle;
}

// Returns false when the monster is finished, which makes MonsterRun delete it. The early returns
// are ordered gates: whatever stops a monster here also holds back its behaviour and its attack
// timer, since MonsterTail is not reached.
bool CGameControler::UpdateMonster(MonsterInfomation* m) {
    if (!m->active) return UpdateDeadMonster(m);
    // Comes before the range test so that a rock already on its way keeps falling when the hero
    // moves off.
    if (m->type == kRockAmbusher && m->hidden) return RunFallingRock(m);
    // SetVisible hides the armature at the screen's edge but still returns true in a wider margin,
    // so monsters just out of view go on acting. Beyond it they stand still with their timers
    // stopped.
    if (!m_bBossBoxPhase && !SetVisible(m->pArmature, m->x, m->y)) {
        if (m->pBarBack) m->pBarBack->setVisible(false);
        return true;
    }
    UpdateHealthBar(m);
    if (m->appearDelay > 0) {
        --m->appearDelay;
        return true;
    }
    if (m->frozen) {
        if (m->pArmature) m->pArmature->getAnimation()->pause();
        return true;
    }
    if (m->hitStun > 0) {
        --m->hitStun;
        return true;
    }
    PlayAmbientSound(m);
    RunKindBehaviour(m);
    MonsterTail(m);
    return true;
}

// Returns true while the body must stay or has revived, false once it can be deleted. Burning is
// tested first, so a burned monster turns to ashes and never reaches the second life.
bool CGameControler::UpdateDeadMonster(MonsterInfomation* m) {
    if (m->burned) {
        eng::Sprite* ashes = common::CreateAnimation(
            "Animation/FireDead/hui1.png", eng::Vec2(m->x, m->y), eng::Vec2(0.5f, 0.05f),
            "Animation/FireDead/hui", 7, eng::Rect(0.f, 0.f, 95.f, 132.f), false, false,
            kFrameDelay, nullptr);
        // The ashes belong to the tile map and outlive the monster, so they remove themselves:
        // seven frames of 0.1 s plus 0.5 s make 1.2 s.
        ashes->runAction(eng::Sequence::create(
            {eng::DelayTime::create(7 * kFrameDelay + kAshesDelay),
             eng::CallFuncN::create([](eng::Node* node) { node->removeFromParent(true); })}));
        m_pFront->GetTileMap()->addChild(ashes, kMonsterMapZ - 1);
        return false;
    }
    if (m->corpseTimer == -1 && !m_bBossBoxPhase) {
        BurstBody(m);
        return false;
    }
    if (m->type == kBomber) {
        m->vy -= kGravity;  // a dead bomber drops out of the sky
        m->y += m->vy;
        if (m->pArmature) m->pArmature->setPosition(m->x, m->y);
    }
    // A timer of 3 keeps the body for two more frames and falls through on the third. In the boss
    // box phase the wait is skipped, and the body revives or goes at once.
    if (!m_bBossBoxPhase && m->corpseTimer > 0 && --m->corpseTimer != 0) return true;
    if (!m->reviving) return false;
    // The second life: the body rises once more with half its health.
    m->corpseTimer = kCorpseFrames;
    m->active = true;
    m->enraged = true;
    // Cleared so that the next death is final.
    m->reviving = false;
    m->secondLife = false;
    m->hp = m->hpMax / 2;
    m->attackTimer = 0;
    m->anim = -1;
    PlayMonsterAnim(m, kEnragedWalkAnim, kMonsterAnimFrames[m->type], true);
    return true;
}

void CGameControler::BurstBody(const MonsterInfomation* m) {
    if (Bursts(m->type)) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "Monster/head/%d.png", m->type);
        AddFlyingPart(picture, m->x, m->y);
        bool used[kBodyPictures + 1] = {};
        // Counts only pictures not drawn before, giving five different ones out of nine.
        // kBodyParts must not exceed kBodyPictures, or the loop would never end.
        for (int n = 0; n < kBodyParts;) {
            int body = 1 + int(lrand48() % kBodyPictures);
            if (used[body]) continue;
            used[body] = true;
            std::snprintf(picture, sizeof picture, "Monster/body/%d.png", body);
            AddFlyingPart(picture, m->x, m->y);
            ++n;
        }
    }
    eng::Sprite* cloud = common::CreateAnimation(
        "Animation/MonsterDaed/1.png", eng::Vec2(m->x, m->y), eng::Vec2(0.44f, 0.2f),
        "Animation/MonsterDaed/", 6, eng::Rect(0.f, 0.f, 163.f, 188.f), false, false, kFrameDelay,
        nullptr);
    cloud->runAction(eng::Sequence::create(
        {eng::DelayTime::create(6 * kFrameDelay),
         eng::CallFuncN::create([](eng::Node* node) { node->removeFromParent(true); })}));
    m_pFront->GetTileMap()->addChild(cloud, kMonsterMapZ);
}

void CGameControler::AddFlyingPart(const std::string& picture, float x, float y) {
    Chopper* c = AddChopper(kFlyingPart, picture.c_str(), x, y, 0.f, 0.f, int(kPartSpin));
    // Sideways speed runs from -5 to 4 and upward speed from 10 to 14; gravity then bends the
    // path.
    c->vx = float(lrand48() % 10) - 5.f;
    c->vy = 10.f + float(lrand48() % 5);
    c->gravity = kGravity;
    c->dir = c->vx <= 0.f ? -1 : 1;
    c->timer = kPartWait;
}

// Waits out rockTimer, then falls with the monster's own position as the rock's. False means the
// rock struck the hero and the ambusher is spent; landing instead turns it into an ordinary
// monster.
bool CGameControler::RunFallingRock(MonsterInfomation* m) {
    if (m->rockTimer > 0) {
        if (--m->rockTimer == 0) StartRockFall(m);
        return true;
    }
    m->vy -= kGravity;
    m->y += m->vy;
    // The drift follows the fall speed: at vy -10 the rock moves 5 to the left in that frame.
    m->x += m->vy * kRockDrift;
    if (m->pFallRock) m->pFallRock->setPosition(m->x, m->y);
    bool overlaps = m->y <= m_fHeroY + kHeroHeight && m_fHeroY <= m->y + m->height;
    if (std::fabs(m->x - m_fHeroX) <= kRockHitReach && overlaps) {
        BeAttack(kMonsterDamage[m->type]);
        return false;
    }
    if (CheckInWall(m->x, m->y, kRockBox, kRockBox)) LandRock(m);
    return true;
}

void CGameControler::StartRockFall(MonsterInfomation* m) {
    GameApp::AudioPlayEffect("MS/Sound/EfRock.mp3");
    eng::Sprite* rock = common::CreateAnimation(
        "Animation/rock/1.png", eng::Vec2(m->x, m->y), eng::Vec2(0.5f, 0.5f), "Animation/rock/", 4,
        eng::Rect(0.f, 0.f, 117.f, 98.f), true, false, kFrameDelay, nullptr);
    rock->setScale(kRockStartScale);
    rock->runAction(eng::ScaleTo::create(1.f, kRockEndScale));
    m_pFront->GetTileMap()->addChild(rock, kRockMapZ);
    m->pFallRock = rock;
    if (auto* cover = dynamic_cast<eng::Sprite*>(m->pRockCover))
        common::RunNewAnimation(cover, "Animation/rock/b", 3, eng::Rect(0.f, 0.f, 121.f, 56.f),
                                false, false, 0.2f, nullptr);
}

// Ends the fall: clearing hidden sends later updates down the normal path. Home moves to the
// landing spot because the patrol in MonsterMove measures its reach from homeX.
void CGameControler::LandRock(MonsterInfomation* m) {
    float ground = m->y;
    if (MonsterMoveCheck1(m->x, ground)) m->y = ground;
    if (auto* cover = dynamic_cast<eng::Sprite*>(m->pRockCover)) {
        cover->setAnchorPoint(eng::Vec2(0.5f, 0.3f));
        common::RunNewAnimation(cover, "Animation/rock/a", 4, eng::Rect(0.f, 0.f, 151.f, 470.f),
                                false, false, kFrameDelay, nullptr);
    }
    common::RemoveNode(m->pFallRock);
    m->hidden = false;
    m->homeX = m->x;
    m->homeY = m->y;
    ShowMonster(m, true);
}

// Frees the monster and the nodes it holds, but leaves its entry in m_vecMonster, which the caller
// must erase.
void CGameControler::DeleteMonster(MonsterInfomation* m) {
    for (eng::Node** node : {&m->pFallRock, &m->pRockCover, &m->pBarBack, &m->pBurn, &m->pExtra})
        common::RemoveNode(*node);
    for (eng::Armature*& part : m->pPart) {
        if (part) GetHero()->RemoveMonster(part);
        part = nullptr;
    }
    if (m->pArmature) GetHero()->RemoveMonster(m->pArmature);
    if (m->type == kBoss2) RemoveBoss2Beams();
    // The auto target is a bare pointer and would dangle after the delete.
    if (m_pAutoTarget == m) m_pAutoTarget = nullptr;
    delete m;
}

void CGameControler::UpdateHealthBar(MonsterInfomation* m) {
    if (m->barTimer > 0) --m->barTimer;
    if (!m->pBarBack) return;
    // The bar shows only on a wounded monster, and only until barTimer runs out.
    m->pBarBack->setVisible(m->hp < m->hpMax && m->barTimer > 0);
    if (m->pBar && m->hpMax > 0)
        m->pBar->setPercentage(float(m->hp) * eng::ProgressTimer::kMaxPercentage / float(m->hpMax));
}

void CGameControler::PlayAmbientSound(MonsterInfomation* m) {
    if (m->soundTimer > 0) {
        --m->soundTimer;
        return;
    }
    // Reloaded with 500 to 899 frames before the lookup, so kinds without a sound wait as well.
    m->soundTimer = kSoundPause + int(lrand48() % kSoundSpread);
    const char* sound = AmbientSound(m->type);
    if (!sound) return;
    if (m->soundId >= 0) GameApp::AudioStopEffect(m->soundId);
    m->soundId = GameApp::AudioPlayEffect(sound);
}

void CGameControler::MonsterTail(MonsterInfomation* m) {
    // A positive timer stops at 0 and rests there. A negative one runs on down, and the step from
    // -30 to -31 reloads it with the kind's cooldown.
    if (m->attackTimer != 0 && --m->attackTimer < -30) m->attackTimer = kMonsterCooldown[m->type];
    if (m->pArmature) {
        m->pArmature->setPosition(m->x, m->y);
        m->pArmature->setScaleX(float(m->dir));
    }
    if (m->pBarBack) m->pBarBack->setPosition(m->x, m->y + m->height + kBarLift);
    if (m->pBurn) m->pBurn->setPosition(m->x, m->y);
}

void CGameControler::PlayMonsterAnim(MonsterInfomation* m, int anim, int frames, bool loop) {
    // Recorded even without an armature, since MonsterMove compares it to avoid restarting the
    // walk each frame.
    m->anim = anim;
    if (!m->pArmature) return;
    m->pArmature->getAnimation()->playByIndex(anim, eng::ArmatureAnimation::kAsAuthored, frames,
                                              loop ? 1 : 0);
}
