// The loading layer of a game scene: over four frames, one step a frame, it builds the level's
// controller and overlays behind the (never shown) loading picture, then starts the level's
// intro and removes itself on the fifth.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}
class CGameControler;
class ccbGameLoadingMenu;

class GameLoading : public eng::Layer {
public:
    // Scene tags of the loading picture, this layer and the colour layer behind them.
    static constexpr int kLoadingMenuTag = 4;
    static constexpr int kLoadingLayerTag = 3;
    static constexpr int kColourLayerTag = 2;

    // The loading layer, already in `scene`, with its first step due on the next frame.
    static GameLoading* GetGameLoadingLayer(eng::Scene* scene, int level, int difficulty);

    void Movie1();
    void Loading1();
    void Loading2();
    void LoadingOver();
    void Start();

    ccbGameLoadingMenu* GetLoadingMenu() const { return m_pLoadingMenu; }
    // The level the scene loads, and its difficulty.
    int GetLevel() const { return m_iLevel; }
    int GetDifficult() const { return m_iDifficult; }

private:
    // Runs the step on the next frame, under its own timer name.
    void Next(void (GameLoading::*step)(), const char* name);
    void AddLoadingMenu();
    void AddColourLayer();

    int m_iLevel = 0;
    int m_iDifficult = 0;
    eng::Scene* m_pScene = nullptr;
    ccbGameLoadingMenu* m_pLoadingMenu = nullptr;
    CGameControler* m_pControler = nullptr;
};
