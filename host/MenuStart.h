// Opens the menus directly (--menu, --difficulty, --shop) as the game's own ways into them do,
// and reports the menu scene in state files: its figures under "menu", and "scene" as
// "MenuLoading" while the menu scene loads, "MainMenu" once it has.
#pragma once

namespace host {

// Loads the record (a fresh save folder gets the first-run one) and enters the menu scene.
void startMenu(int page, int difficulty, bool shop);
void registerMenuState();
// The menu scene's names for "scene"; MenuLoading first, since it is tried on the scene itself.
void registerMenuSceneNames();

}  // namespace host
