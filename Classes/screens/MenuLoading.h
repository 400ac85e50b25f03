// The menu scene's loading: a dark screen for four frames while the screens are built, then the
// page asked for opens. The loading picture is kept hidden; only the dark colour layer shows.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "overlays/ccbGameLoadingMenu.h"

class MenuLoading : public eng::Layer {
public:
    // The menu scene was asked to open on the shop (the shop's keys depend on it).
    static bool m_bIsShop;

    // The scene's children while it loads.
    static constexpr int kColourTag = 2;
    static constexpr int kColourZ = 19;
    static constexpr int kLoadingTag = 3;
    static constexpr int kLoadingZ = 20;
    static constexpr int kLayoutTag = 4;
    static constexpr int kLayoutZ = 21;

    // Puts the loading into the menu scene; the first step runs on the scene's first frame.
    static MenuLoading* GetMenuLoadingLayer(eng::Scene* scene, int page, int difficulty, bool shop);

    // What the scene was asked to open.
    int GetPage() const { return m_iPage; }
    int GetDifficult() const { return m_iDifficult; }
    bool IsShop() const { return m_bShop; }

private:
    MenuLoading(eng::Scene* scene, int page, int difficulty, bool shop);

    // One step a frame, each scheduling the next.
    void Loading(float dt);
    void Loading1(float dt);
    void LoadingOver(float dt);
    void Start(float dt);
    void Next(void (MenuLoading::*step)(float), const char* key);

    eng::Scene* m_pScene;
    int m_iPage;
    int m_iDifficult;
    bool m_bShop;
    eng::RefPtr<ccbGameLoadingMenu> m_pLoadingMenu;
};
