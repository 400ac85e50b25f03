// The controller's side of the pause menu: the menu made once with the level, play handed back
// when it closes, and the tutorial's supply refill behind its supply button.
#include <algorithm>

#include "app/GameTables.h"
#include "engine/base/Log.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbPauseMenu.h"
#include "play/CGameControler.h"

namespace {

constexpr int kSupplyHealBoxes = 3;
constexpr int kSupplyMagazines = 3;
constexpr int kSupplyGrenades = 10;

}  // namespace

void CGameControler::AddPauseMenu() {
    eng::TimelinePlayer* player = nullptr;
    ccbPauseMenu* menu = ccbPauseMenu::ReadFromFile(&player);
    if (!menu) {
        eng::log("level: no pause menu; the pause button does nothing");
        return;
    }
    menu->setPosition(0.f, 0.f);
    menu->setAnimationManager(player, this);
    addChild(menu, kPauseMenuZ, kPauseMenuTag);
    m_pPauseMenu = menu;
}

void CGameControler::ResumeFromPause() {
    m_bStopped = false;
    resumeSchedulerAndActions();
    GetHero()->ResumeHero();
    removeChildByTag(kPauseShadeTag);
    m_pPauseShade = nullptr;
    // Leaving the pause the guide asked for ends its pause step.
    if (m_iGuideNext == kGuidePauseStep) m_iGuideNext = kGuidePauseStep + 1;
}

void CGameControler::TutorialSupply() {
    m_iHealth = kFullHealth;
    m_iHealBoxes = kSupplyHealBoxes;
    m_iSlotAmmo[1] =
        std::min(m_iSlotAmmo[1] + kSupplyMagazines * kWeaponMagazine[GunId()], kMaxLevelAmmo);
    // The record's count moves with the level's, as every throw and pickup keeps them.
    m_iGrenadeNum = kSupplyGrenades;
    GameApp::s_GrenadeNum = kSupplyGrenades;
    ShowHealBox();
    ShowScore();
    if (m_pControlMenu) m_pControlMenu->ShowBlood(m_iHealth);
    ShowBandPortrait();
    if (!m_pPauseMenu) return;
    m_pPauseMenu->OnBack(nullptr);
    initKey(m_pPauseMenu->HasFocus() ? kKeyPause : kKeyPlay);
}
