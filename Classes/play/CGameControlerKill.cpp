// A monster's death: the level's kill tasks, the death cry, the drop, ashes or a second life,
// the death movement with or without a burst body, the knife combo, the kill count with the
// section quota, and the explosion of boss 5's aircraft.
#include <stdlib.h>

#include <cmath>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MonsterSounds.h"
#include "play/MonsterTables.h"

namespace {

// A death runs through MonsterKilled in a fixed order: the kill tasks, the cry and the drop, then
// burning, a fall for a second life, or the death movement. The fall returns early, so it reaches
// neither the kill count and section quota nor the aircraft's explosion. How the body ends is left
// in the monster's own fields, such as anim, corpseTimer, burned and reviving, for later frames to
// act on.
constexpr int kAircraftCorpseFrames = 1;
constexpr int kBurstBody = -1;
constexpr int kSecondLifeChance = 50;
constexpr float kFallenBarPercent = 50.f;
constexpr int kFallDownAnim = 6;
constexpr int kLastDeathAnim = 12;
constexpr int kDeathFrames = 30;

constexpr int kAchieveKnifeKill = 1;
constexpr int kAchieveGunKill = 5;
constexpr int kAchieveCombo = 56;
constexpr int kComboFrames = 250;

constexpr int kQuotaTag = 348;
const char* const kSectionClearedPicture = "Tile/qingli.png";
constexpr float kClearedScale = 0.8f;
const eng::Vec2 kClearedPosition(400.f, 350.f);
constexpr int kClearedZ = 10;
constexpr int kClearedBlinks = 3;
constexpr float kClearedFade = 0.2f;

constexpr float kBlastReachX = 100.f;
constexpr float kBlastReachY = 70.f;
constexpr int kBlastDamage = 30;
const char* const kBlastFirst = "Animation/grenade/d1.png";
const char* const kBlastFrames = "Animation/grenade/d";
constexpr int kBlastFrameCount = 6;
const eng::Rect kBlastRect(0.f, 0.f, 81.f, 99.f);
constexpr float kBlastDelay = 0.1f;

// Monsters the flamethrower cannot turn to ashes.
bool Unburnable(int kind) {
    return kind == kBoss1 || kind == kBomber || kind == kBoss2 || kind == kBoss3;
}

}  // namespace

int CGameControler::MonsterKilled(MonsterInfomation* m, int how) {
    int kind = m->type;
    CountKillTasks(kind, how);
    if (IsMonsterKind(kind)) PlaySlotSound(kMonsterDeathSound[kind], kMonsterSoundSlot[kind]);
    DropFromMonster(m);
    m->active = false;
    // Burning takes the place of the death movement: no animation is played and corpseTimer is
    // left alone. The kill still goes on to CountKill below.
    if (IsFlameHit(how) && !Unburnable(kind)) {
        m->burned = true;
        if (m->pBarBack) m->pBarBack->removeFromParent(true);
        m->pBarBack = nullptr;
        m->pBar = nullptr;
        AchieveAdd::Add(kAchieveGunKill, 0, 0);
    } else {
        if (FallsForSecondLife(m)) return 1;
        ChooseDeathMovement(m, how);
        if (how == kHowKnife) CountKnifeKill();
        if (how == kHowShot) AchieveAdd::Add(kAchieveGunKill, 0, 0);
    }
    CountKill();
    if (kind == kAircraft) AircraftExplodes(m);
    // The reward phase deletes every monster, this one too: nothing may touch it after this.
    if (IsBossKind(kind) && !m_bBossBoxPhase) BossBoxStart(m->x, m->y);
    return 1;
}

// The roll is 0 to 99 and 0 to 49 passes, so half the flagged monsters fall; unflagged ones never
// roll. Clearing secondLife here limits it to one fall. The bar is kept, hidden and set to half,
// whereas a real death removes it.
bool CGameControler::FallsForSecondLife(MonsterInfomation* m) {
    if (!m->secondLife || lrand48() % 100 >= kSecondLifeChance) return false;
    if (m->pBar) m->pBar->setPercentage(kFallenBarPercent);
    if (m->pBarBack) m->pBarBack->setVisible(false);
    m->anim = kFallDownAnim;
    m->pArmature->getAnimation()->playByIndex(kFallDownAnim, 0, kDeathFrames, 0);
    m->turnDir = 0;
    m->reviving = true;
    m->secondLife = false;
    return true;
}

// The bars go before the kind is tested, so even a monster outside the tables loses them; the test
// then guards the table lookups by kind. An enraged boss can burst, since only the other two
// branches rule bosses out.
void CGameControler::ChooseDeathMovement(MonsterInfomation* m, int how) {
    int kind = m->type;
    if (m->pBarBack) m->pBarBack->removeFromParent(true);
    m->pBarBack = nullptr;
    m->pBar = nullptr;
    if (!IsMonsterKind(kind)) return;
    bool boss = IsBossKind(kind);
    int anim;
    bool burst;
    if (m->enraged) {
        anim = kEnragedDeathAnim;
        burst = !IsKnife2Hit(how);
    } else if (how != kHowKnife) {
        anim = kMonsterGunDeathAnim[kind];
        burst = !boss;
    } else {
        anim = kMonsterKnifeDeathAnim[kind];
        burst = !boss && !IsKnife2Hit(how);
    }
    if (burst) m->corpseTimer = kBurstBody;
    // Must follow the burst line: the aircraft's one frame replaces the burst mark.
    if (kind == kAircraft) m->corpseTimer = kAircraftCorpseFrames;
    // A table entry above 12 means no death movement: the monster keeps its current animation, but
    // the corpseTimer set above still holds.
    if (anim > kLastDeathAnim) return;
    m->anim = anim;
    m->pArmature->getAnimation()->playByIndex(anim, 0, kDeathFrames, 0);
}

// The combo achievement is told only of a new best. With a best of 7, the eighth kill in a row
// reports 8, while a later run reports nothing until it reaches 9. Each knife kill restarts the
// 250 frames.
void CGameControler::CountKnifeKill() {
    ++m_iCombo;
    if (m_iCombo > m_iBestCombo) {
        m_iBestCombo = m_iCombo;
        AchieveAdd::Add(kAchieveCombo, m_iCombo, 0);
    }
    m_iComboTimer = kComboFrames;
    m_bComboShown = false;
    AchieveAdd::Add(kAchieveKnifeKill, 0, 0);
}

void CGameControler::CountKill() {
    ++m_iKillCount;
    // Zero means no quota or one already filled, so the banner comes up once, on the step from 1
    // to 0.
    if (m_iSectionQuota <= 0) return;
    if (--m_iSectionQuota == 0) ShowSectionCleared();
}

void CGameControler::ShowSectionCleared() {
    // The banner takes over the tag of the node removed here, so the old one has to go first.
    removeChildByTag(kQuotaTag);
    eng::Sprite* banner = eng::Sprite::create(kSectionClearedPicture);
    if (!banner) return;
    banner->setScale(kClearedScale);
    banner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    banner->setPosition(kClearedPosition);
    auto* blink = eng::Sequence::create(
        {eng::FadeIn::create(kClearedFade), eng::FadeOut::create(kClearedFade)});
    // Three blinks of 0.2 s in and 0.2 s out last 2.4 s, then the banner removes itself.
    banner->runAction(eng::Sequence::create(
        {eng::Repeat::create(blink, kClearedBlinks), eng::RemoveSelf::create()}));
    addChild(banner, kClearedZ, kQuotaTag);
}

void CGameControler::AircraftExplodes(MonsterInfomation* m) {
    // Both distances must be under the limits: a hero 99 away and 69 up is hit, one exactly 100
    // away is not.
    if (std::abs(m->x - m_fHeroX) < kBlastReachX && std::abs(m->y - m_fHeroY) < kBlastReachY)
        BeAttack(kBlastDamage);
    eng::Node* parent = m->pArmature->getParent();
    m->pArmature->setVisible(false);
    // Without a parent there is nowhere to show the blast, but the damage above has already been
    // dealt.
    if (!parent) return;
    eng::Sprite* blast = common::SpriteOrBlank(kBlastFirst);
    blast->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    blast->setPosition(m->x, m->y);
    common::RunNewAnimation(blast, kBlastFrames, kBlastFrameCount, kBlastRect, false, false,
                            kBlastDelay, [blast] { blast->removeFromParent(true); });
    parent->addChild(blast, m->pArmature->getZOrder());
}
