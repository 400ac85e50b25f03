// Starts a level directly (--level, --hero, --difficulty) on the loaded record, the way the
// game's level start does: through the loading scene of MainMenu::StartGame (levels 0-29 then
// fly the hero in on the start plane); the tutorial as the comic starts it, in one frame.
#pragma once

namespace host {

// A negative hero type keeps the record's; playerRecord gives the record a player who came that
// far would hold (host/autoplay/PlayerRecord.h).
void startLevel(int level, int heroType, int difficulty, bool playerRecord);
// Reports the running level's controller in state files, under "controller".
void registerLevelState();

}  // namespace host
