/*
 * Copies the getters of three overlay objects into JSON when its fillers are called. Two objects
 * are reached through the CGameControler singleton, the third by searching the running scene's
 * tree. A filler returns before it touches its JSON value when its object is absent, so the
 * fillers can be registered before a scene exists.
 */
#include "host/OverlayState.h"

#include "engine/scene/Director.h"
#include "host/StateProviders.h"
#include "overlays/ccbGetItemLayer.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "overlays/ccbPauseMenu.h"
#include "play/CGameControler.h"

namespace host {

namespace {

void fillPause(Json::Value& pause) {
    CGameControler* g = CGameControler::GetGameControler();
    if (!g || !g->m_pPauseMenu) return;
    pause["active"] = g->m_pPauseMenu->IsActive();
    pause["hasFocus"] = g->m_pPauseMenu->HasFocus();
}

void fillItemPanel(Json::Value& panel) {
    CGameControler* g = CGameControler::GetGameControler();
    // A missing controller and a controller without the panel both end as null here, so one test
    // covers them.
    const ccbGetItemLayer* p = g ? g->m_pItemLayer : nullptr;
    if (!p) return;
    panel["form"] = p->InSupplyForm() ? "supply" : "postBattle";
    panel["offer"] = p->GetOffer();
    panel["drawReady"] = p->IsDrawReady();
    panel["drawnPrize"] = p->GetDrawnPrize();
    panel["active"] = p->IsActive();
    panel["leaving"] = p->IsLeaving();
    panel["rewardShown"] = p->IsRewardShown();
}

// The first prize panel under the node, depth first.
ccbGetPrizeLayer* findPrizePanel(eng::Node* node) {
    // The node itself is tested before its children, so a panel at the root is found as well. The
    // node must not be null, which is why fillPrizePanel checks the scene first.
    if (auto* panel = dynamic_cast<ccbGetPrizeLayer*>(node)) return panel;
    for (eng::Node* child : node->getChildren()) {
        if (ccbGetPrizeLayer* panel = findPrizePanel(child)) return panel;
    }
    return nullptr;
}

void fillPrizePanel(Json::Value& prize) {
    eng::Node* scene = eng::Director::instance().getRunningScene();
    const ccbGetPrizeLayer* panel = scene ? findPrizePanel(scene) : nullptr;
    if (!panel) return;
    prize["finished"] = panel->IsFinished();
    prize["prize"] = panel->GetPrize();
}

}  // namespace

void registerOverlayState() {
    StateProviders::instance().add("pause", fillPause);
    StateProviders::instance().add("prizePanel", fillPrizePanel);
    StateProviders::instance().add("itemPanel", fillItemPanel);
}

}  // namespace host
