/*
 * Reads the box and turns the timeline's "over" callback into a flag on the controller. Resolving
 * that name also sets m_bOverBound, which is how EndsItself knows the box can finish without
 * waiting for the callback to fire.
 */
#include "overlays/ccbBossBox.h"

#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"
#include "play/CGameControler.h"

namespace {

const char* const kFile = "26.ccbi";
const char* const kLoaderName = "ccbBossBox";
const char* const kOverCallback = "over";

}  // namespace

ccbBossBox* ccbBossBox::create() {
    return eng::makeAutoreleased<ccbBossBox>();
}

std::shared_ptr<const eng::NodeLoader> ccbBossBox::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbBossBox::create);
}

ccbBossBox* ccbBossBox::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbBossBox>(kFile, kLoaderName, loader(), player);
}

void ccbBossBox::setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
}

eng::TimelineCallback ccbBossBox::resolveTimelineCallback(const std::string& name) {
    if (name != kOverCallback) return nullptr;
    m_bOverBound = true;
    return [this](eng::Node* node) { Over(node); };
}

void ccbBossBox::Over(eng::Node* /*node*/) {
    // A callback that fires before setAnimationManager has passed a controller is dropped, and
    // nothing repeats it later.
    if (m_pControler) m_pControler->m_bBossBoxDone = true;
}
