/*
 * Turns a playable level into a new scene that starts with the game loading layer; any other level
 * gives nullptr, which callers must check.
 */
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "overlays/GameLoading.h"
#include "screens/MainMenu.h"

eng::Scene* MainMenu::StartGame(int level, int difficulty) {
    if (!IsPlayableLevel(level)) {
        eng::log("MainMenu::StartGame: level %d cannot be played; the scene stays", level);
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    GameLoading::GetGameLoadingLayer(scene, level, difficulty);
    return scene;
}
