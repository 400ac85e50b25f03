// The hero's health in the level: the hits it takes with their effects and blood, the health
// check each frame with the automatic heal, the band portraits and the escorted person's fall,
// and the level's counters taken from the progress record.
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "app/LevelRanges.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "overlays/ccbControlMenu.h"
#include "play/CGameControler.h"

namespace {

// Turns hits into lost health and settles the outcome in DeadCheck. BeAttack only subtracts and
// starts the sounds, the portrait shake and the blood; it may leave the health below zero, and
// DeadCheck then picks between a heal, death, the escort's fall and a plain portrait update. The
// shake and the band portraits share m_bPortraitHit: while it is set the band portraits stay
// hidden, until HeadShakeOver clears it. AutoHeal starts two pictures that remove themselves
// through callbacks, and the front one's callback starts the particle.
const char* const kStrongHitSound = "MS/Sound/EfBeAttacked2.mp3";
const char* const kHitSound = "MS/Sound/EfBeAttacked.mp3";
const char* const kLowHealthSound = "MS/Sound/EfBloodLess.mp3";
const char* const kHealSound = "MS2/heal.mp3";
const char* const kHealParticle = "Animation/heal/jiaxue.plist";
constexpr int kHitSoundCooldown = 300;
constexpr float kOverlayBlink = 0.1f;
constexpr float kRedFrameTime = 0.05f;
constexpr unsigned kRedRounds = 2;
constexpr int kRedFrames = 4;
const eng::Vec2 kPortraitPosition(71.f, 415.f);
constexpr int kRedPortraitZ = 6;  // over the band portraits
// Blood: a splash at random near the hero's chest, fading out over 2 s.
constexpr int kBloodPictures = 2;
constexpr int kBloodSpread = 50;
constexpr int kBloodZ = 5;
constexpr float kBloodFade = 2.f;
constexpr int kLowHealthPause = 70;  // plus the health left, frames
// Health-band bounds: full at 100, high from 79, middle from 35.
constexpr int kHighBand = 79;
constexpr int kMiddleBand = 35;
// The heal pictures: behind and in front of the hero, then the particle over him.
constexpr int kHealBackFrames = 9;
constexpr int kHealFrontFrames = 11;
const eng::Rect kHealFrame(0.f, 0.f, 226.f, 235.f);
constexpr float kHealFrameTime = 0.1f;
constexpr int kHealBackZ = 3;
constexpr int kHealFrontZ = 4;
constexpr int kHealParticleZ = 6;
constexpr float kHealParticleLife = 1.5f;
constexpr float kHealLift = 20.f;
constexpr int kEscortFallAnim = 2;
constexpr int kEscortFallTween = 30;

bool IsTutorialKind(int kind) {
    return kind == kKindTutorial;
}

}  // namespace

// Band 0 is full health and 3 the lowest: 100 gives 0, 99 gives 1, 78 gives 2 and 34 gives 3. The
// tests run from the top down, so each needs only its lower bound, and a health below zero also
// lands in 3.
int CGameControler::HealthBand(int health) {
    if (health >= kFullHealth) return 0;
    if (health >= kHighBand) return 1;
    if (health >= kMiddleBand) return 2;
    return 3;
}

int CGameControler::PlaySeconds() const {
    constexpr int kFramesPerSecond = 60;
    constexpr int kSecondsPerBlock = 60;
    // Whole seconds only: 2 blocks and 150 frames give 2 * 60 + 150 / 60 = 122.
    return m_iTimeBlocks * kSecondsPerBlock + m_iTimeFrames / kFramesPerSecond;
}

void CGameControler::TakeCountersFromRecord() {
    int boxes = std::clamp(GameApp::s_Healbox, 0, kHealBoxSlots);
    if (boxes != GameApp::s_Healbox)
        eng::log("heal boxes: the record holds %d, taken as %d", GameApp::s_Healbox, boxes);
    m_iHealBoxes = boxes;
    m_iGrenadeNum = GameApp::s_GrenadeNum;
    m_iSkillEnergy = GameApp::s_SkillEnergy[0];
    m_iStoredRefills = GameApp::m_Sell2;
}

// Overwrites the level's rounds, grenades and refills with the record's, then redraws the two
// numbers. The record must be up to date first, or what the level has counted since is lost. Heal
// boxes and skill energy are left alone.
void CGameControler::reloadResCount() {
    m_iSlotAmmo[1] = GameApp::s_BulletNum[GunId()];
    m_iGrenadeNum = GameApp::s_GrenadeNum;
    m_iStoredRefills = GameApp::m_Sell2;
    common::ShowNumberUpdate(this, m_iSlotAmmo[1], kAmmoNumberTag, 0.f, false);
    common::ShowNumberUpdate(this, m_iGrenadeNum, kGrenadeNumberTag, 0.f, false);
}

void CGameControler::ShowHealBox() {
    for (int i = 0; i < kHealBoxSlots; ++i) {
        // With 1 box, slot 0 shows its full icon and the later slots their empty ones.
        if (eng::Node* full = getChildByTag(kFullIconTag + i)) full->setVisible(i < m_iHealBoxes);
        if (eng::Node* empty = getChildByTag(kEmptyIconTag + i))
            empty->setVisible(i >= m_iHealBoxes);
    }
}

void CGameControler::BeAttack(int damage) {
    // The strong sound does not wait for m_bHitEffectReady. Until the cooldown is back at zero,
    // other hits show effects only when that flag is set, but the damage below counts either way.
    if (m_iHitSoundCooldown == 0) {
        GameApp::AudioPlayEffect(kStrongHitSound);
        m_iHitSoundCooldown = kHitSoundCooldown;
        ShowHitEffects();
    } else if (m_bHitEffectReady) {
        GameApp::AudioPlayEffect(kHitSound);
        ShowHitEffects();
    }
    m_bPerfect = false;
    m_iHealth -= damage;
    m_iDamageTaken += damage;
    m_bComboShown = false;
    m_iCombo = 0;
    AddBlood();
}

void CGameControler::ShowHitEffects() {
    m_bHitEffectReady = false;
    // Set before ShowBandPortrait, which reads it to hide the band portraits under the red one.
    m_bPortraitHit = true;
    ShowBandPortrait();
    if (m_pHitOverlay) {
        m_pHitOverlay->stopAllActions();
        m_pHitOverlay->runAction(eng::Sequence::create(
            {eng::FadeIn::create(kOverlayBlink), eng::FadeOut::create(kOverlayBlink),
             eng::FadeIn::create(kOverlayBlink), eng::FadeOut::create(kOverlayBlink)}));
    }
    if (!m_pRedPortrait) {
        m_pRedPortrait = m_pHeadRed[0] ? eng::Sprite::createWithTexture(m_pHeadRed[0])
                                       : common::SpriteOrBlank("");
        m_pRedPortrait->setPosition(kPortraitPosition);
        addChild(m_pRedPortrait, kRedPortraitZ);
    }
    // Drops a shake still running together with its callback, which would otherwise end the new
    // shake early. A full shake lasts 2 * 4 * 0.05 = 0.4 s.
    m_pRedPortrait->stopAllActions();
    m_pRedPortrait->setVisible(true);
    eng::Animation* shake =
        common::CreateAnimationFrame(m_pHeadRed, kRedFrames, kRedFrameTime, false);
    m_pRedPortrait->runAction(
        eng::Sequence::create({eng::Repeat::create(eng::Animate::create(shake), kRedRounds),
                               eng::CallFunc::create([this] { HeadShakeOver(); })}));
}

void CGameControler::HeadShakeOver() {
    if (m_pRedPortrait) m_pRedPortrait->setVisible(false);
    m_bPortraitHit = false;
    ShowBandPortrait();
}

void CGameControler::AddBlood() {
    std::string picture = "tu4/blood" + std::to_string(lrand48() % kBloodPictures + 1) + ".png";
    float rotation = float(lrand48() % 360);
    float scale = float(lrand48() % kBloodSpread) / 100.f + 0.5f;
    // The offset runs from -25 to 24 across and, below, from 0 to 49 above the hero's height.
    float x = m_fHeroX + float(lrand48() % kBloodSpread) - kBloodSpread / 2;
    float y = m_fHeroY + kHeroHeight + float(lrand48() % kBloodSpread);
    eng::Sprite* blood = common::SpriteOrBlank(picture);
    blood->setRotation(rotation);
    blood->setScale(scale);
    blood->setPosition(x, y);
    m_pFront->GetTileMap()->addChild(blood, kBloodZ);
    m_vecBlood.push_back(blood);
    blood->runAction(eng::Sequence::create(
        {eng::FadeOut::create(kBloodFade), eng::CallFunc::create([this] { BloodRemove(); })}));
}

// All splashes fade for the same time, so they finish in the order they were added and the front
// of the list is the one that has just faded. A different fade time for each splash would break
// this match.
void CGameControler::BloodRemove() {
    if (m_vecBlood.empty()) return;
    eng::Node* oldest = m_vecBlood.front();
    m_vecBlood.erase(m_vecBlood.begin());
    common::RemoveNode(oldest);
}

void CGameControler::DeadCheck() {
    if (m_bHeroDead) return;
    m_iHealth = std::min(m_iHealth, kFullHealth);
    if (m_pControlMenu) m_pControlMenu->ShowBlood(std::max(m_iHealth, 0));
    if (m_iLowHealthCooldown > 0) --m_iLowHealthCooldown;
    // Tested before death, so a spare box saves a hero whose health has run out. A fall with
    // health left skips this branch and kills him whatever boxes he holds.
    if (m_iHealth <= 0 && m_iHealBoxes > 0) {
        AutoHeal();
    } else if (m_fHeroY < float(kFallDeathY) || m_iHealth < 0) {
        HeroDies();
    } else if (m_iEscortHealth > 0) {
        if (HealthBand(m_iHealth) == 3 && m_iLowHealthCooldown == 0) {
            GameApp::AudioPlayEffect(kLowHealthSound);
            // The pause shrinks with the health, so the warning comes faster as he weakens: 104
            // frames at 34 health, 75 at 5.
            m_iLowHealthCooldown = m_iHealth + kLowHealthPause;
        }
        ShowBandPortrait();
    } else {
        // Reached whenever m_iEscortHealth is zero or less, so it must stay above zero in levels
        // with nobody to escort.
        EscortFalls();
    }
}

void CGameControler::ShowBandPortrait() {
    int band = HealthBand(m_iHealth);
    for (int b = 0; b < kPortraitBands; ++b) {
        if (eng::Node* portrait = getChildByTag(kPortraitTag + b))
            portrait->setVisible(b == band && !m_bPortraitHit);
    }
}

void CGameControler::EscortFalls() {
    m_bStopped = true;
    // Makes DeadCheck return at once from now on, so the fall is not started again.
    m_bHeroDead = true;
    GetHero()->PauseMonster();
    scheduleOnce([this](float dt) { Lose(dt); }, 0.f, "escortLost");
    if (eng::Armature* vip = GetHero()->GetVIP())
        vip->getAnimation()->playByIndex(kEscortFallAnim, eng::ArmatureAnimation::kAsAuthored,
                                         kEscortFallTween, 0);
    // Parked: the reaction timer never runs out, so the person stays down.
    m_iEscortHitFrames = -1;
}

void CGameControler::AutoHeal() {
    constexpr int kTaskFewHeals = 2;
    GameApp::AudioPlayEffect(kHealSound);
    // A heal may start while the last one's pictures still play; they must go before the pointers
    // are replaced below.
    RemoveHealPictures();
    ++m_iHeals;
    if (m_bTaskOn[kTaskFewHeals]) --m_iTaskValue[kTaskFewHeals];
    eng::Node* map = m_pFront->GetTileMap();
    eng::Sprite* back = common::CreateAnimation(
        "Animation/heal/hou/1.png", eng::Vec2(m_fHeroX, m_fHeroY + kHealLift),
        eng::Vec2(0.59f, 0.18f), "Animation/heal/hou/", kHealBackFrames, kHealFrame, false, false,
        kHealFrameTime, [this] { HealEffectOver1(); });
    eng::Sprite* front = common::CreateAnimation(
        "Animation/heal/qian/1.png", eng::Vec2(m_fHeroX, m_fHeroY + kHealLift),
        eng::Vec2(0.59f, 0.18f), "Animation/heal/qian/", kHealFrontFrames, kHealFrame, false, false,
        kHealFrameTime, [this] { HealEffectOver2(); });
    back->setScaleX(m_fFacing);
    front->setScaleX(m_fFacing);
    map->addChild(back, kHealBackZ);
    map->addChild(front, kHealFrontZ);
    m_pHealBack = back;
    m_pHealFront = front;
    // The tutorial never uses up its last box.
    if (!(IsTutorialKind(m_iLevelKind) && m_iHealBoxes == 1)) --m_iHealBoxes;
    // DeadCheck has already passed the old health to the bar, so the refill shows there at the
    // next check.
    m_iHealth = kFullHealth;
    m_iTrappedFrames = 0;
    ShowHealBox();
}

void CGameControler::RemoveHealPictures() {
    common::RemoveNode(m_pHealBack);
    common::RemoveNode(m_pHealFront);
    common::RemoveNode(m_pHealParticle);
}

// The pictures are children of the map and not of the hero, so they have to be moved and turned to
// stay with him. The particle is not among them and stays where it started.
void CGameControler::FollowHealPictures() {
    for (eng::Node* picture : {m_pHealBack, m_pHealFront}) {
        if (!picture) continue;
        picture->setPosition(m_fHeroX, m_fHeroY + kHealLift);
        picture->setScaleX(m_fFacing);
    }
}

void CGameControler::HealEffectOver1() {
    common::RemoveNode(m_pHealBack);
}

void CGameControler::HealEffectOver2() {
    common::RemoveNode(m_pHealFront);
    common::RemoveNode(m_pHealParticle);
    eng::Node* particle = eng::ParticleSystem::create(kHealParticle);
    if (!particle) return;
    particle->setPosition(m_fHeroX, m_fHeroY + kHeroHeight);
    m_pFront->GetTileMap()->addChild(particle, kHealParticleZ);
    m_pHealParticle = particle;
    particle->runAction(
        eng::Sequence::create({eng::DelayTime::create(kHealParticleLife),
                               eng::CallFunc::create([this] { HealParticleOver(); })}));
}

void CGameControler::HealParticleOver() {
    common::RemoveNode(m_pHealParticle);
}
