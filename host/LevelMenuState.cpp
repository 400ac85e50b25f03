/*
 * Reports the level menu by reading the nodes under each slot, so stars and marks describe what
 * was attached rather than what the record says. The registered callback adds nothing while no
 * menu exists.
 */
#include "host/LevelMenuState.h"

#include "engine/scene/Node.h"
#include "host/StateProviders.h"
#include "screens/ccbLevelMenu.h"

namespace host {

namespace {

Json::Value slotState(const ccbLevelMenu& menu, int slot) {
    Json::Value s(Json::objectValue);
    s["level"] = menu.SlotLevel(slot);
    s["background"] = menu.GetSlotBackground(slot);
    const eng::Node* node = menu.GetSlot(slot);
    int stars = 0;
    // Counts consecutive star tags and stops at the first gap: tags +0 and +1 give 2, while +0 and
    // +2 give 1. A null slot node gives 0.
    for (int j = 0; node && node->getChildByTag(ccbLevelMenu::kFirstStarTag + j); ++j) ++stars;
    s["stars"] = stars;
    s["perfect"] = node && node->getChildByTag(ccbLevelMenu::kPerfectTag) != nullptr;
    s["unfire"] = node && node->getChildByTag(ccbLevelMenu::kNoFireTag) != nullptr;
    // Every picture the slot holds, so that a second set of marks would show.
    s["children"] = node ? node->getChildrenCount() : 0;
    return s;
}

void fillLevelMenu(Json::Value& v) {
    const ccbLevelMenu* menu = ccbLevelMenu::s_pccbLevelMenu;
    if (!menu) return;
    v["chapter"] = menu->GetChapter();
    v["openCount"] = menu->GetOpenCount();
    v["pressedSlot"] = menu->GetPressedSlot();
    Json::Value& slots = v["slots"] = Json::Value(Json::arrayValue);
    for (int slot = 0; slot < ccbLevelMenu::kSlotCount; ++slot)
        slots.append(slotState(*menu, slot));
}

}  // namespace

void registerLevelMenuState() {
    StateProviders::instance().add("levelMenu", fillLevelMenu);
}

}  // namespace host
