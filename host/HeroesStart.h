// Opens hero selection directly (--heroes) as the game's own ways into it do, and reports it in
// state files: its figures under "heroes", and "scene" as "ccbChoseHero" while it runs.
#pragma once

namespace host {

// Loads the record (a fresh save folder gets the first-run one) and enters hero selection.
void startHeroes();
void registerHeroesState();
void registerHeroesSceneNames();

}  // namespace host
