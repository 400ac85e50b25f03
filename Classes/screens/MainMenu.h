// The menu scene: the chapter screen, the level menu and the shop share one backdrop and hand the
// player to each other. Every way into the menus goes through StartMenu, which returns a scene
// that first shows the menu loading and then opens the page asked for; every way into a level
// goes through StartGame. The scene's state lives in class statics, read by the screens.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/MenuScreens.h"

namespace eng {
class Scene;
}

class MainMenu : public eng::Layer {
public:
    static eng::Scene* m_pScene;
    static MenuChapterScreen* m_pNodeMain;
    static MenuLevelScreen* m_pNodeLevel;
    static MenuShopScreen* m_pNodeShop;
    // -1 while the menu scene loads, 0 the chapter view, 2 a chapter's level menu.
    static int m_iStatus;
    // Passed to the level menu and to StartGame; -1 marks a shop visit from the title screen.
    static int m_iDifficult;
    static bool m_bShop;

    // A new menu scene opening on `page` (a chapter 0-5, or -1 for the chapter view; anything
    // else is taken as -1); the caller shows it with GameApp::ChangeScene.
    static eng::Scene* StartMenu(int page, int difficulty, bool shop);
    // A new game scene loading the level, or nullptr for a level no one can play.
    static eng::Scene* StartGame(int level, int difficulty);

    static MenuChapterScreen* GetMenuMain() { return m_pNodeMain; }
    static MenuLevelScreen* GetMenuLevel() { return m_pNodeLevel; }
    static MenuShopScreen* GetMenuShop() { return m_pNodeShop; }
    static void SetStatus(int status) { m_iStatus = status; }
    static int GetStatus() { return m_iStatus; }
    static void SetDifficult(int difficulty) { m_iDifficult = difficulty; }
    static int GetDifficult() { return m_iDifficult; }

    // Each reads its screen's layout while the menu scene has none yet; null, with one log line,
    // while the file or its loader is missing.
    static MenuChapterScreen* CreateMenuMain();
    static MenuLevelScreen* CreateMenuLevel();
    static MenuShopScreen* CreateMenuShop();
    // Builds the three screens into the menu scene.
    static void AllAdd(eng::Scene* scene);

    // With the shop up: back to its list from a detail view, or out of it from the list.
    void keyBackClicked() override;
    ~MainMenu() override;

private:
    MainMenu() = default;
    // The scene's defaults: difficulty 0, no shop, no screens; the back key heard.
    bool init();
    // Builds the three screens into the scene, above this layer.
    void init(eng::Scene* scene);
    // The shop comes in hidden while its "fanhui" timeline puts it away.
    void visibleShopPanel(float dt);

    eng::Scene* m_pOwnScene = nullptr;  // the scene whose screens the statics point to
};
