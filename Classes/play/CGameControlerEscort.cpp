// Escort levels: the escorted person in the middle of the map with its health bar, the arrows
// pointing at monsters far off on either side, and the warnings when the person is hit.
#include <algorithm>
#include <cmath>

#include "app/LevelTables.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MonsterRules.h"

namespace {

// Keeps the escort scene in step with the fight through two entry points that share counters and a
// health value. SetUpEscort builds the person, the bar, the arrows and the warnings once, with the
// bar, arrows and warnings hidden. EscortHit only lowers the health, starts the hurt animation and
// loads two frame counters. VIPCheck then does the rest a step at a time: it runs the counters
// down, ends the hurt animation and warnings, shows the health and aims the arrows. Missing
// pictures leave null pointers, which are tested before use.
constexpr int kTipZ = 10;
constexpr float kTipInset = 50.f;
constexpr float kTipLowY = 140.f;
constexpr float kTipHighY = 300.f;
constexpr float kTipReach = 400.f;  // monsters nearer than this get no arrow
// A quarter pixel of height for each pixel of distance beyond kTipReach.
constexpr float kTipRise = 300.f / 1200.f;
constexpr float kWarnY = 300.f;
constexpr float kWarnX[2] = {200.f, 600.f};
constexpr float kWarnPulse = 0.25f;
constexpr uint8_t kWarnDim = 60;
constexpr float kEscortBarLift = 150.f;
constexpr int kEscortHitFrames = 50;
constexpr int kEscortWarnFrames = 50;
constexpr int kEscortTween = 30;

eng::Node* AddTip(eng::Node* parent, const char* picture, float x, float y) {
    eng::Sprite* tip = eng::Sprite::create(picture);
    if (!tip) return nullptr;
    tip->setPosition(x, y);
    tip->setVisible(false);
    parent->addChild(tip, kTipZ);
    return tip;
}

}  // namespace

void CGameControler::SetUpEscort() {
    // The first wave follows the start countdown.
    m_iWave = 1;
    eng::Armature* vip = GetHero()->GetVIP();
    float centre = float(m_iMapScreens) * eng::kDesignWidth / 2;
    float ground = GroundTopAt(centre);
    if (vip) {
        vip->setPosition(centre, ground);
        // The person and the bar hang on the tile map and use its coordinates, while the arrows
        // and warnings are children of the controller itself.
        m_pFront->GetTileMap()->addChild(vip, kMonsterMapZ);
        vip->getAnimation()->playByIndex(0, eng::ArmatureAnimation::kAsAuthored, kEscortTween, 1);
    }
    if (eng::Sprite* back = eng::Sprite::create("Monster/xue1.png")) {
        back->setPosition(centre, ground + kEscortBarLift);
        back->setVisible(false);
        m_pFront->GetTileMap()->addChild(back, kMonsterMapZ);
        m_pEscortBarBack = back;
        m_pEscortBar = eng::ProgressTimer::create(eng::Sprite::create("Monster/xue2.png"));
        if (m_pEscortBar) {
            m_pEscortBar->setAnchorPoint(eng::Vec2(0.f, 0.f));
            m_pEscortBar->setMidpoint(eng::Vec2(0.f, 0.5f));
            // With the midpoint at the left edge and change in x only, the bar shortens towards
            // its left end.
            m_pEscortBar->setBarChangeRate(eng::Vec2(1.f, 0.f));
            m_pEscortBar->setPercentage(eng::ProgressTimer::kMaxPercentage);
            back->addChild(m_pEscortBar);
        }
    }
    m_pEnemyTip[0] = AddTip(this, "Role/enemytip.png", kTipInset, kTipLowY);
    m_pEnemyTip[1] = AddTip(this, "Role/enemytip.png", eng::kDesignWidth - kTipInset, kTipLowY);
    if (m_pEnemyTip[1]) m_pEnemyTip[1]->setScaleX(-1.f);  // the right one points right
    const char* warnings[2] = {"Role/viptip1.png", "Role/viptip2.png"};
    for (int i = 0; i < 2; ++i) {
        m_pEscortWarn[i] = AddTip(this, warnings[i], kWarnX[i], kWarnY);
        if (!m_pEscortWarn[i]) continue;
        // The blink runs from the start, even while hidden, so showing a warning later needs no
        // more than setVisible. One cycle takes 0.5 s.
        m_pEscortWarn[i]->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::FadeTo::create(kWarnPulse, kWarnDim), eng::FadeTo::create(kWarnPulse, 255)})));
    }
}

void CGameControler::VIPCheck() {
    if (m_iEscortHitFrames > 0) --m_iEscortHitFrames;
    // The flag makes the return to animation 0 happen once, not on each call while the counter
    // rests at 0. Another hit reloads the counter and prolongs the hurt state.
    if (m_iEscortHitFrames == 0 && m_bEscortHit) {
        m_bEscortHit = false;
        if (eng::Armature* vip = GetHero()->GetVIP())
            vip->getAnimation()->playByIndex(0, eng::ArmatureAnimation::kAsAuthored, kEscortTween,
                                             1);
    }
    // A counter already at 0 is not decremented, so the warnings are hidden only on the step from
    // 1 to 0.
    if (m_iEscortWarnFrames > 0 && --m_iEscortWarnFrames == 0)
        for (eng::Node* warning : m_pEscortWarn)
            if (warning) warning->setVisible(false);
    if (m_iEscortHealth != kFullHealth) {
        // EscortHit subtracts without a floor, so 10 health less 30 damage arrives here as -20 and
        // becomes 0.
        m_iEscortHealth = std::max(m_iEscortHealth, 0);
        if (m_pEscortBarBack) m_pEscortBarBack->setVisible(true);
        if (m_pEscortBar) m_pEscortBar->setPercentage(float(m_iEscortHealth));
    }
    // The nearest living monster on each side of the hero; far ones get an arrow.
    float nearest[2] = {-1.f, -1.f};
    for (const MonsterInfomation* m : m_vecMonster) {
        if (!m->active) continue;
        // A monster exactly at the hero's x counts as being on the right.
        int side = m->x < m_fHeroX ? 0 : 1;
        float d = std::fabs(m->x - m_fHeroX);
        if (nearest[side] < 0.f || d < nearest[side]) nearest[side] = d;
    }
    for (int side = 0; side < 2; ++side) {
        eng::Node* tip = m_pEnemyTip[side];
        if (!tip) continue;
        float d = nearest[side];
        // A side without monsters still holds -1, which fails this test and hides its arrow. For a
        // monster 800 px away the arrow stands at 140 + 400 * 0.25 = 240; from 1040 px on it stays
        // at 300.
        tip->setVisible(d > kTipReach);
        if (d > kTipReach)
            tip->setPositionY(std::min(kTipLowY + (d - kTipReach) * kTipRise, kTipHighY));
    }
}

// Leaves the clamping and the bar to the next VIPCheck. The counters are set, not added to, so
// hits in quick succession do not pile up time.
void CGameControler::EscortHit(int damage) {
    m_iEscortHealth -= damage;
    if (eng::Armature* vip = GetHero()->GetVIP())
        vip->getAnimation()->playByIndex(1, eng::ArmatureAnimation::kAsAuthored, kEscortTween);
    m_iEscortHitFrames = kEscortHitFrames;
    m_bEscortHit = true;
    for (eng::Node* warning : m_pEscortWarn)
        if (warning) warning->setVisible(true);
    m_iEscortWarnFrames = kEscortWarnFrames;
}
