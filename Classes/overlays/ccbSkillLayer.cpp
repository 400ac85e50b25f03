/*
 * Plays one of three cut-in timelines over a dimmed screen and gives play back to the controller
 * at its end. The three Appear methods differ only in the timeline they pass to Play, which dims,
 * blocks the keys and starts it. The end names in the timeline resolve to over, which undoes all
 * of that and clears the controller's stop flag. Call setAnimationManager first: without a player
 * no cut-in can run.
 */
#include "overlays/ccbSkillLayer.h"

#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "keynav/BKeyManage.h"
#include "keynav/KeyEventBlocker.h"
#include "overlays/OverlayLayout.h"
#include "play/CGameControler.h"

namespace {

const char* const kFile = "19.ccbi";
const char* const kLoaderName = "ccbSkillLayer";
const char* const kThunderTimeline = "Default Timeline";
const char* const kPlantTimeline = "Untitled Timeline";
const char* const kBotTimeline = "Untitled Timeline2";
const char* const kEndCallbacks[] = {"over", "over2", "over3"};
const char* const kNoCutInKey = "overWithoutCutIn";
const eng::Color4B kDimColour(20, 20, 20, 200);

}  // namespace

ccbSkillLayer* ccbSkillLayer::create() {
    return eng::makeAutoreleased<ccbSkillLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbSkillLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbSkillLayer::create);
}

ccbSkillLayer* ccbSkillLayer::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbSkillLayer>(kFile, kLoaderName, loader(), player);
}

ccbSkillLayer::~ccbSkillLayer() {
    // Leaving the level mid cut-in must not leave the remote dead on the next screen.
    if (m_pKeyBlocker) BKeyManage::removeBlocker(m_pKeyBlocker.get());
}

void ccbSkillLayer::setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
}

void ccbSkillLayer::Appear() {
    Play(kThunderTimeline);
}

void ccbSkillLayer::Appear2() {
    Play(kPlantTimeline);
}

void ccbSkillLayer::Appear3() {
    Play(kBotTimeline);
}

void ccbSkillLayer::Play(const char* timeline) {
    // One dimming at a time, even if a cut-in is started over a running one.
    removeChildByTag(kDimTag);
    auto* dim = eng::LayerColor::create(kDimColour, eng::kDesignWidth, eng::kDesignHeight);
    dim->setPosition(0.f, 0.f);
    addChild(dim, kDimZ, kDimTag);
    m_bPlaying = true;
    // A cut-in started over a running one keeps the blocker already in place, so the single
    // removal in over is enough.
    if (!m_pKeyBlocker) {
        m_pKeyBlocker = KeyEventBlocker::create();
        BKeyManage::putBlocker(m_pKeyBlocker.get());
    }
    if (m_pAnimationManager && m_pAnimationManager->runTimeline(timeline)) return;
    // Without the cut-in its end never comes: hand play back on the next frame instead.
    eng::log("%s: no cut-in \"%s\"; the skill goes on without it", kFile, timeline);
    // The delay matters: calling over right here would hide the layer before the controller, still
    // inside its call to Appear, makes it visible.
    scheduleOnce([this](float) { over(this); }, 0.f, kNoCutInKey);
}

eng::TimelineCallback ccbSkillLayer::resolveTimelineCallback(const std::string& name) {
    for (const char* end : kEndCallbacks) {
        // All three names lead to the same end, so it does not matter which timeline calls which
        // name.
        if (name == end) return [this](eng::Node* node) { over(node); };
    }
    return nullptr;
}

void ccbSkillLayer::over(eng::Node* /*node*/) {
    removeChildByTag(kDimTag);
    setVisible(false);
    m_bPlaying = false;
    if (m_pKeyBlocker) {
        BKeyManage::removeBlocker(m_pKeyBlocker.get());
        m_pKeyBlocker.reset();
    }
    if (m_pControler) m_pControler->m_bStopped = false;
}
