// The level menu in state files, under "levelMenu" while the menu scene has one: the chapter it
// shows, its open count and pressed slot, and for each slot the background, stars and marks
// that are drawn.
#pragma once

namespace host {

void registerLevelMenuState();

}  // namespace host
