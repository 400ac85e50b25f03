/*
 * Creates the boss warning and reads it from its layout file; the class keeps no state, and the
 * timeline player goes straight to the caller through the out parameter.
 */
#include "overlays/ccbGameBossMenu.h"

#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"

namespace {

const char* const kFile = "12.ccbi";
const char* const kLoaderName = "ccbGameBossMenu";

}  // namespace

ccbGameBossMenu* ccbGameBossMenu::create() {
    return eng::makeAutoreleased<ccbGameBossMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbGameBossMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGameBossMenu::create);
}

ccbGameBossMenu* ccbGameBossMenu::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbGameBossMenu>(kFile, kLoaderName, loader(), player);
}
