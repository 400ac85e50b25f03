// Reports the level's pause menu in state files, under "pause", its post-battle or supply panel
// under "itemPanel", and the prize announcement of whichever screen shows one, under
// "prizePanel"; each is left out where there is none.
#pragma once

namespace host {

void registerOverlayState();

}  // namespace host
