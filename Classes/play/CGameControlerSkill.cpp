// The hero skill's gauge and release: the energy-full pulses and ready state, the release with
// the gauge flying off the HUD into its burst, the cut-in, the targets and their damage, the rope
// reset and the common end with the stored refill. The skills' own stages are in
// CGameControlerSkillStages.cpp.
#include <algorithm>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "overlays/ccbSkillLayer.h"
#include "play/CGameControler.h"
#include "play/ControlButtons.h"
#include "play/MonsterTables.h"
#include "play/SkillFigures.h"

namespace {

constexpr float kFrameDelay = 0.1f;

// The flash over the gauge when the energy is full, and its place in the HUD.
const char* const kFullFlashFirst = "Animation/skill/3/1.png";
const char* const kFullFlashFrames = "Animation/skill/3/";
constexpr int kFullFlashFrameCount = 4;
const eng::Rect kFullFlashRect(0.f, 0.f, 76.f, 93.f);
const eng::Vec2 kFullFlashAt(383.f, 440.f);
constexpr int kPulseFlashZ = 9;
constexpr int kFullFlashZ = 11;

// Every 200 frames the full gauge and the grenade-or-skill button pulse three times.
constexpr int kPulseFrames = 200;
constexpr float kGaugePulseScale = 1.1f;
constexpr float kBombPulseScale = 1.3f;
constexpr float kPulseTime = 0.1f;
constexpr unsigned kPulseRepeats = 3;

// The skill-ready animation (kept off screen, as button 5 is).
const char* const kReadyFirst = "tu4/skill/1.png";
const char* const kReadyFrames = "tu4/skill/";
constexpr int kReadyFrameCount = 6;
const eng::Rect kReadyRect(0.f, 0.f, 89.f, 74.f);
const eng::Vec2 kReadyAt(10000.f, 10000.f);
constexpr int kReadyZ = 9;

// The gauge, its flying copy and the burst it ends in.
const char* const kGaugePicture = "tu4/skill1.png";
constexpr int kFlyerZ = 10;
constexpr float kFlyerTime = 0.5f;
const eng::Vec2 kFlyerDrop(0.f, -240.f);
const char* const kBurstFrames = "Animation/skill/3/bao";
constexpr int kBurstFrameCount = 3;
const eng::Rect kBurstRect(0.f, 0.f, 380.f, 283.f);

// The rope on the gauge button: pulled at the release, put back at the end.
const char* const kRopeFirst = "Animation/skill/rope1/1.png";
const char* const kRopeFrames = "Animation/skill/rope1/";
constexpr int kRopeFrameCount = 5;
const eng::Rect kRopeRect(0.f, 0.f, 52.f, 43.f);
constexpr int kRopeZ = 1;

int SkillHero() {
    return std::clamp(GameApp::s_HeroType, 0, kHeroTypes - 1);
}

void Pulse(eng::Node* node, float scale) {
    if (!node) return;
    auto* once = eng::Sequence::create(
        {eng::ScaleTo::create(kPulseTime, scale), eng::ScaleTo::create(kPulseTime, 1.f)});
    node->runAction(eng::Repeat::create(once, kPulseRepeats));
}

template <typename T>
void RemoveSkillNode(T*& node) {
    eng::Node* removed = node;
    common::RemoveNode(removed);
    node = nullptr;
}

}  // namespace

int CGameControler::SkillCheck() {
    if (m_iSkillEnergy == kFullSkillEnergy && ++m_iSkillPulse > kPulseFrames) {
        m_iSkillPulse = 0;
        PulseSkillButtons();
        PlaySkillFlash(kPulseFlashZ);
    }
    if (++m_iBombPulse > kPulseFrames) {
        m_iBombPulse = 0;
        Pulse(getChildByTag(kButtonTag + kButtonBombOrSkill), kBombPulseScale);
    }
    if (m_pSkillBar) m_pSkillBar->setPercentage(float(m_iSkillEnergy));
    if (!m_bSkillReleased) return 0;
    m_bSkillRunning = true;
    switch (SkillHero()) {
        case kFirstHero:
            StartThunder();
            break;
        case kSecondHero:
            StartPlant();
            break;
        default:
            StartBot();
            break;
    }
    return 1;
}

void CGameControler::PulseSkillButtons() {
    eng::Node* button = getChildByTag(kButtonTag + kButtonGauge);
    eng::Node* bar = button ? button->getChildByTag(kSkillGaugeTag) : nullptr;
    if (!bar) return;
    Pulse(bar, kGaugePulseScale);
    Pulse(button, kGaugePulseScale);
}

void CGameControler::PlaySkillFlash(int zOrder) {
    eng::Sprite* flash = common::SpriteOrBlank(kFullFlashFirst);
    flash->setPosition(kFullFlashAt);
    common::RunNewAnimation(flash, kFullFlashFrames, kFullFlashFrameCount, kFullFlashRect, false,
                            false, kFrameDelay, [flash] { flash->removeFromParent(true); });
    addChild(flash, zOrder);
}

void CGameControler::SkillFullCheck() {
    if (m_iSkillEnergy < kFullSkillEnergy) return;
    m_iSkillPulse = 0;
    m_iSkillEnergy = kFullSkillEnergy;
    PlaySkillFlash(kFullFlashZ);
    if (!getChildByTag(kSkillReadyTag)) {
        eng::Sprite* ready = common::CreateAnimation(kReadyFirst, kReadyAt, eng::Vec2(0.5f, 0.5f),
                                                     kReadyFrames, kReadyFrameCount, kReadyRect,
                                                     true, false, kFrameDelay, nullptr);
        addChild(ready, kReadyZ, kSkillReadyTag);
    }
    if (eng::Node* release = getChildByTag(kButtonTag + kButtonSkill)) release->setVisible(true);
}

bool CGameControler::SkillReleaseRefused() const {
    // The tutorial keeps its full gauge for the skill hint: released earlier, the hint would
    // freeze the game waiting for a skill that cannot come.
    bool beforeSkillHint =
        m_iLevelKind == kKindTutorial && !guide::ButtonShown(kButtonSkill, m_iGuideButtons);
    return m_iStunFrames > 0 || m_iSkillEnergy < kFullSkillEnergy || m_pLightnings ||
           m_bSkillReleased || m_bBossBoxPhase || beforeSkillHint;
}

void CGameControler::onTouchBombOrSkill() {
    if (m_iSkillEnergy >= kFullSkillEnergy) onTouchSkillRelease();
}

void CGameControler::onTouchSkillRelease() {
    if (SkillReleaseRefused()) return;
    GuideAnswerSkill();
    removeChildByTag(kSkillReadyTag);
    if (eng::Node* release = getChildByTag(kButtonTag + kButtonSkill)) release->setVisible(false);
    AchieveAdd::Add(kSkillFigures[SkillHero()].achievement, 0, 0);
    // The frame timer stands still from here to the end of the cut-in.
    m_bSkillReleased = true;
    m_bStopped = true;
    GetHero()->PauseAction();
    m_iSkillEnergy = 0;
    if (m_pSkillRope) {
        m_pSkillRope->stopAllActions();
        common::RunNewAnimation(m_pSkillRope, kRopeFrames, kRopeFrameCount, kRopeRect, false, false,
                                kFrameDelay, nullptr);
    }
    m_pSkillFlyer = common::SpriteOrBlank(kGaugePicture);
    m_pSkillFlyer->setPosition(ButtonCentre(kButtonGauge));
    addChild(m_pSkillFlyer, kFlyerZ);
    RemoveSkillNode(m_pSkillBar);
    eng::Sprite* flyer = m_pSkillFlyer;
    flyer->runAction(eng::Sequence::create(
        {eng::MoveBy::create(kFlyerTime, kFlyerDrop), eng::CallFunc::create([this, flyer] {
             common::RunNewAnimation(flyer, kBurstFrames, kBurstFrameCount, kBurstRect, false,
                                     false, kFrameDelay, [this] { SkillStart(); });
         })}));
}

void CGameControler::SkillStart() {
    RemoveSkillNode(m_pSkillFlyer);
    if (m_pFlameSprite) m_pFlameSprite->pause();
    if (!m_pSkillLayer) {
        // Without the cut-in the skill starts on the next frame.
        m_bStopped = false;
        return;
    }
    switch (SkillHero()) {
        case kFirstHero:
            m_pSkillLayer->Appear();
            break;
        case kSecondHero:
            m_pSkillLayer->Appear2();
            break;
        default:
            m_pSkillLayer->Appear3();
            break;
    }
    m_pSkillLayer->setVisible(true);
}

bool CGameControler::IsSkillTarget(MonsterInfomation* m) {
    if (!m->active || !m->pArmature) return false;
    if (m->type == kRockAmbusher && m->hidden) return false;
    return SetVisible(m->pArmature, m->x, m->y);
}

void CGameControler::SkillTargetsTakeDamage(int how) {
    // By index: a kill may change the list.
    for (size_t i = 0; i < m_vecMonster.size(); ++i) {
        MonsterInfomation* m = m_vecMonster[i];
        if (!IsSkillTarget(m)) continue;
        MonsterBeAttack(m, kSkillDamage, how);
        if (m_vecMonster.empty()) break;
    }
}

void CGameControler::SkillRopeReset() {
    if (!m_pSkillRope) return;
    eng::Sprite* old = m_pSkillRope;
    old->stopAllActions();
    eng::Sprite* rope = common::SpriteOrBlank(kRopeFirst);
    rope->setPosition(old->getPosition());
    if (eng::Node* parent = old->getParent()) parent->addChild(rope, kRopeZ);
    old->removeFromParent(true);
    m_pSkillRope = rope;
}

void CGameControler::SkillEnd() {
    m_bSkillReleased = false;
    if (m_iStoredRefills >= 1) {
        --m_iStoredRefills;
        --GameApp::m_Sell2;
        m_iSkillEnergy = kFullSkillEnergy;
    } else {
        m_iSkillEnergy = 0;
    }
    m_bSkillRunning = false;
    // The monsters' armatures too: the plant's seized and the bot's struck survivors would
    // otherwise stay frozen in one pose.
    GetHero()->ResumeAction();
    if (m_pFlameSprite) m_pFlameSprite->resume();
    if (eng::Node* button = getChildByTag(kButtonTag + kButtonGauge)) {
        auto* gauge = eng::ProgressTimer::create(common::SpriteOrBlank(kGaugePicture));
        gauge->setMidpoint(eng::Vec2(0.5f, 0.f));
        gauge->setBarChangeRate(eng::Vec2(0.f, 1.f));
        // Where and as the first gauge was, so that it sits in its ring and the full gauge and
        // the crystals still pulse it.
        gauge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        gauge->setPosition(kSkillGaugeAt);
        gauge->setPercentage(float(m_iSkillEnergy));
        button->addChild(gauge, 0, kSkillGaugeTag);
        m_pSkillBar = gauge;
    }
    SkillFullCheck();
}
