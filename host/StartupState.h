// The start-up flow's screens in state files: "scene" names the comic (ComicLayer) and the
// first-login scene (FirstLogin, also while the title screen is built into it), and
// "firstLogin" tells whether that scene has loaded the record and built the title.
#pragma once

namespace host {

void registerStartupState();
void registerStartupSceneNames();

}  // namespace host
