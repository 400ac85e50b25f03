// Opens the title screen directly (--title) on the loaded record, as the first-login scene
// does, and reports it in state files: "scene" is LoginMenu, and its figures go under "title".
#pragma once

namespace host {

// Loads the record (a fresh save folder gets the first-run one) and builds the title screen,
// with its daily check, into a new scene.
void startTitle();
void registerTitleState();
void registerTitleSceneNames();

}  // namespace host
