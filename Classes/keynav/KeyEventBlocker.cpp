/*
 * Creates blockers that the autorelease pool frees unless somebody retains them.
 */
#include "keynav/KeyEventBlocker.h"

KeyEventBlocker* KeyEventBlocker::create() {
    auto* blocker = new KeyEventBlocker();
    blocker->autorelease();
    return blocker;
}
