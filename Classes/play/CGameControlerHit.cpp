// Damage to monsters: boss 2's parts, the hit itself, the knife slash, the hit reactions of the
// survivors, the boss bar and the flamethrower's burn.
#include <algorithm>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MonsterSounds.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kFlamethrower = 12;
constexpr int kKnife2 = 2;
constexpr int kBoss3MoveTimer = 0;
constexpr int kBoss5MoveTimer = 4;

// Boss 2: the parts in the order they take damage, their bar markers and their death movement.
constexpr int kBoss2HitOrder[MonsterInfomation::kParts] = {2, 1, 0};
constexpr int kBoss2LastPart = 0;
constexpr int kBoss2PartDeathAnim = 5;
constexpr int kBoss2ParkedTimer = 1000;
constexpr int kBoss2BarShare = 95;
constexpr int kBossBarShare = 92;
const char* const kBoss2PartDead = "MS3/BOSS2dead.mp3";

constexpr int kBarFrames = 75;
constexpr int kPerCent = 100;
constexpr int kReactionFrames = 30;

const char* const kSlashPicture = "AttackEffect.png";
constexpr float kSlashScale = 0.8f;
constexpr float kSlashLead = 30.f;
constexpr float kSlashTravel = 50.f;
constexpr float kSlashMove = 0.2f;
constexpr float kSlashHold = 0.5f;
constexpr int kSlashZ = 4;

constexpr float kFlashTime = 0.2f;
const eng::Color3B kFlashRed(240, 10, 10);
constexpr int kFlashActionTag = 0x5ed;

const char* const kBurnFirst = "Animation/beFire/1.png";
const char* const kBurnFrames = "Animation/beFire/";
constexpr int kBurnFrameCount = 5;
const eng::Rect kBurnRect(0.f, 0.f, 145.f, 168.f);
constexpr float kBurnDelay = 0.1f;

// Kinds that take the boss bar and no hit reaction (boss 2 has its own rules).
bool IsBarBoss(int kind) {
    return IsBossKind(kind) && kind != kBoss2;
}

// The red flash of a hit boss or boss part; a new hit restarts it.
void FlashRed(eng::Node* node) {
    if (!node) return;
    node->stopActionByTag(kFlashActionTag);
    eng::Action* flash = eng::Sequence::create(
        {eng::TintTo::create(kFlashTime, kFlashRed.r, kFlashRed.g, kFlashRed.b),
         eng::TintTo::create(kFlashTime, 255, 255, 255)});
    flash->setTag(kFlashActionTag);
    node->runAction(flash);
}

}  // namespace

int CGameControler::MonsterBeAttack(MonsterInfomation* m, int damage, int how) {
    // A corpse takes no more damage: it must not die (and count) a second time.
    if (!m->active) return 0;
    if (m->type == kBoss2) return Boss2BeAttack(m, damage);
    m->hp -= damage;
    GameApp::AudioStopEffect(m->soundId);
    if (how == kHowKnife && !m_bSlashShown) {
        m_bSlashShown = true;
        ShowKnifeSlash(m);
    }
    if (!m->pArmature) return 0;
    if (m->hp < 1) return MonsterKilled(m, how);
    if (IsBarBoss(m->type)) {
        BossBeAttack(m, damage);
    } else if (m->reacts) {
        MonsterHitReaction(m);
    }
    if (IsFlameHit(how)) ShowBurn(m);
    return 0;
}

bool CGameControler::IsFlameHit(int how) const {
    return how == kHowShot && m_iSlotWeapon[1] == kFlamethrower;
}

bool CGameControler::IsKnife2Hit(int how) const {
    return how == kHowKnife && m_iSlotWeapon[0] == kKnife2;
}

int CGameControler::Boss2BeAttack(MonsterInfomation* m, int damage) {
    int part = -1;
    for (int p : kBoss2HitOrder) {
        if (m->partAlive[p]) {
            part = p;
            break;
        }
    }
    if (part < 0) return 0;
    m->partHp[part] -= damage;
    FlashRed(m->pPart[part]);
    if (m->partHp[part] <= 0) {
        Boss2PartFalls(m, part);
        if (part == kBoss2LastPart) {
            m->active = false;
            m_fLimitX = -1.f;
            // The reward phase deletes the boss: nothing may touch it after this.
            if (!m_bBossBoxPhase) BossBoxStart(m->x, m->y);
            return 1;
        }
    }
    // The bar shows the part that takes the next hit.
    int next = part;
    for (int p : kBoss2HitOrder) {
        if (m->partAlive[p]) {
            next = p;
            break;
        }
    }
    int remaining = std::max(m->partHp[next], 0);
    m_iBossBarPercent = remaining * kBoss2BarShare / std::max(m->hpMax, 1) + 1;
    return 0;
}

void CGameControler::Boss2PartFalls(MonsterInfomation* m, int part) {
    GameApp::AudioPlayEffect(kBoss2PartDead);
    if (eng::Armature* armature = m->pPart[part])
        armature->getAnimation()->playByIndex(kBoss2PartDeathAnim, 0, -1, 0);
    m->partAlive[part] = false;
    common::RemoveNode(m_pBoss2Marker[part]);
    // Its basic attack and its beam never come again.
    m->bossTimer[part] = kBoss2ParkedTimer;
    m->bossTimer[part + MonsterInfomation::kParts] = kBoss2ParkedTimer;
}

void CGameControler::ShowKnifeSlash(const MonsterInfomation* m) {
    eng::Sprite* slash = eng::Sprite::create(kSlashPicture);
    if (!slash) return;
    float dir = float(m->dir);
    slash->setScale(-kSlashScale * dir, kSlashScale);
    slash->setPosition(m->x - dir * kSlashLead, m->y + m->height / 2.f);
    slash->runAction(
        eng::Sequence::create({eng::MoveBy::create(kSlashMove, eng::Vec2(-kSlashTravel * dir, 0.f)),
                               eng::DelayTime::create(kSlashHold), eng::RemoveSelf::create()}));
    m_pFront->GetTileMap()->addChild(slash, kSlashZ);
}

void CGameControler::MonsterHitReaction(MonsterInfomation* m) {
    int kind = m->type;
    if (!IsMonsterKind(kind)) return;
    PlaySlotSound(kMonsterHitSound[kind], kMonsterSoundSlot[kind]);
    m->barTimer = kBarFrames;
    if (m->pBar) m->pBar->setPercentage(float(m->hp * kPerCent / kMonsterHp[kind]));
    if (m->pBarBack) m->pBarBack->setVisible(true);
    m->hitStun = kMonsterHitStun[kind];
    int anim = m->enraged ? kEnragedHitAnim : kMonsterHitAnim[kind];
    if (kMonsterHitAnim[kind] < 0) return;
    m->anim = anim;
    if (!m->frozen) m->pArmature->getAnimation()->playByIndex(anim, 0, kReactionFrames, 0);
}

void CGameControler::BossBeAttack(MonsterInfomation* m, int damage) {
    m_iBossBarPercent = std::max(m->hp, 0) * kBossBarShare / std::max(m->hpMax, 1) + 1;
    // Boss 3's and boss 5's moves are paced by the damage they take.
    if (m->type == kBoss3) m->bossTimer[kBoss3MoveTimer] -= damage;
    if (m->type == kBoss5) m->bossTimer[kBoss5MoveTimer] -= damage;
    FlashRed(m->pArmature);
}

void CGameControler::ShowBurn(MonsterInfomation* m) {
    if (!m->pBurn) {
        eng::Node* parent = m->pArmature->getParent();
        if (!parent) return;
        eng::Sprite* burn = common::SpriteOrBlank(kBurnFirst);
        burn->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        burn->setPosition(m->pArmature->getPosition());
        parent->addChild(burn, m->pArmature->getZOrder());
        m->pBurn = burn;
    }
    auto* burn = static_cast<eng::Sprite*>(m->pBurn);
    burn->stopAllActions();
    burn->setVisible(true);
    common::RunNewAnimation(burn, kBurnFrames, kBurnFrameCount, kBurnRect, false, false, kBurnDelay,
                            [this, burn] { MonsterBeFire(burn); });
}

void CGameControler::MonsterBeFire(eng::Node* node) {
    node->setVisible(false);
}

void CGameControler::PlaySlotSound(const char* path, int slot) {
    if (!path) return;
    if (slot != kSlotAlways) {
        if (m_bSoundSlot[slot]) return;
        m_bSoundSlot[slot] = true;
    }
    GameApp::AudioPlayEffect(path);
}
