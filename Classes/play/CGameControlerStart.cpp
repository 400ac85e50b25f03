// The level intro: the start plane that brings the hero in, the drop-in without it, the
// tutorial's supply box, and the wave banner the escort levels announce their waves with.
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "overlays/ccbGameStart.h"
#include "overlays/ccbStartGame.h"
#include "play/CGameControler.h"

namespace {

// The plane flies in 200 points above the map's lift (0 but on the high-floored maps).
constexpr float kPlaneRise = 200.f;
const eng::Vec2 kPlaneTarget(400.f, 400.f);
// The tutorial's box comes down near the end of its map.
const eng::Vec2 kBoxPlanePosition(4910.f, 70.f);
const eng::Vec2 kBoxPlaneTarget(400.f, 300.f);
const char* const kPlayAfterLanding = "playAfterLanding";

}  // namespace

ccbStartGame* CGameControler::AddStartPlane() {
    eng::TimelinePlayer* player = nullptr;
    ccbStartGame* plane = ccbStartGame::ReadFromFile(&player);
    if (!plane) return nullptr;
    m_pFront->addChild(plane, kStartPlaneZ, kStartPlaneTag);
    plane->setAnimationManager(player, this);
    if (plane->CanFly()) return plane;
    plane->removeFromParent(true);
    return nullptr;
}

void CGameControler::PlaneFly() {
    ccbStartGame* plane = AddStartPlane();
    if (!plane) {
        eng::log("level %d starts without the start plane", m_iLevel);
        StartWithoutPlane();
        return;
    }
    if (IsTutorialLevel(m_iLevel)) GetHero()->RunAction(m_iKnifeAnim[0], 0);
    // m_iFloorY is the lift of the high-floored maps and 0 elsewhere.
    plane->Appear(eng::Vec2(0.f, float(m_iFloorY) + kPlaneRise), kPlaneTarget,
                  ccbStartGame::kPlaneMode);
}

void CGameControler::StartWithoutPlane() {
    m_bStartOnLanding = true;
    HeroStart();
}

void CGameControler::SupplyBoxFall() {
    ccbStartGame* plane = AddStartPlane();
    if (!plane) {
        eng::log("the supply box opens without the start plane");
        SupplyBoxOpened();
        return;
    }
    plane->Appear(kBoxPlanePosition, kBoxPlaneTarget, ccbStartGame::kBoxMode);
}

// Called by the drop-in on its first frame on the ground.
void CGameControler::DropLanded() {
    if (!m_bStartOnLanding) return;
    m_bStartOnLanding = false;
    scheduleOnce([this](float) { GameStart(); }, 0.f, kPlayAfterLanding);
}

void CGameControler::AddWaveBanner() {
    eng::TimelinePlayer* player = nullptr;
    ccbGameStart* banner = ccbGameStart::ReadFromFile(&player);
    if (!banner) return;
    banner->setPosition(0.f, 0.f);
    banner->setVisible(false);
    banner->setAnimationManager(player, this);
    addChild(banner, kWaveBannerZ, kWaveBannerTag);
}

void CGameControler::ShowWave(int wave) {
    if (auto* banner = dynamic_cast<ccbGameStart*>(getChildByTag(kWaveBannerTag))) {
        banner->Wave(wave);
        return;
    }
    eng::log("escort wave %d begins (no wave banner to show it)", wave);
}
