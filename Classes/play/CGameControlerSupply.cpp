// The controller's side of the post-battle and supply panel: a fresh panel for each supply form
// and for the level's end, play halted while the supply form is open, and the post-battle form
// opened over the result screens.
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "overlays/ccbGetItemLayer.h"
#include "play/CGameControler.h"

namespace {

void EnableMenus(eng::Node* node, bool enabled) {
    if (!node) return;
    if (auto* menu = dynamic_cast<eng::Menu*>(node)) menu->setEnabled(enabled);
    for (eng::Node* child : node->getChildren()) EnableMenus(child, enabled);
}

}  // namespace

bool CGameControler::AddItemPanel() {
    if (m_pItemLayer) {
        removeChild(m_pItemLayer);
        m_pItemLayer = nullptr;
    }
    eng::TimelinePlayer* player = nullptr;
    ccbGetItemLayer* panel = ccbGetItemLayer::ReadFromFile(&player);
    if (!panel) {
        eng::log("level: no post-battle and supply panel; play and the result screens go without");
        return false;
    }
    panel->setVisible(false);
    panel->setPosition(0.f, 0.f);
    panel->setAnimationManager(player, this);
    addChild(panel, kItemPanelZ, kItemPanelTag);
    m_pItemLayer = panel;
    return true;
}

void CGameControler::showBuJiLayer() {
    // Once the level has ended its own panel follows; a second supply form never stacks.
    if (m_iLevelKind == kKindTutorial || m_iSupplyPanel != 0 || m_bWon || m_bHeroDead) return;
    if (!AddItemPanel()) return;
    m_bStopped = true;
    m_iSupplyPanel = 1;
    m_pItemLayer->Appear2(1);
    m_pItemLayer->appearInFigher();
}

bool CGameControler::OpenPostBattlePanel(bool won) {
    if (!m_pItemLayer) return false;
    if (m_pItemLayer->IsActive()) return true;
    // The panel's own grid follows 1.5 s after it opens; until then no key reaches behind it.
    clearAllKey();
    ResultMenusTakeTouches(false);
    if (won)
        m_pItemLayer->Appear1(1);
    else
        m_pItemLayer->Appear2(0);
    return true;
}

void CGameControler::ResultMenusTakeTouches(bool take) {
    EnableMenus(m_pGameoverMenu, take);
    EnableMenus(m_pGameoverBtnMenu, take);
}
