// Starts a level directly (--level, --hero) the way the loading screen starts one: the
// controller is built on the first frame, its overlays and music are loaded on the next, and
// the level starts on the third (levels 0-29 first drop the hero in, as under the start
// banner, and start when the banner would have flown out).
#pragma once

namespace host {

// A negative hero type keeps the record's.
void startLevel(int level, int heroType);
// Reports the running level's controller in state files, under "controller".
void registerLevelState();

}  // namespace host
