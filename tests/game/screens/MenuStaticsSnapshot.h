// The menu scene's statics as a test found them, put back when the snapshot goes, so that a
// test building menus, the title or the first-login scene leaves the next test its globals.
#pragma once

#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"

namespace testsupport {

class MenuStaticsSnapshot {
public:
    MenuStaticsSnapshot() = default;
    MenuStaticsSnapshot(const MenuStaticsSnapshot&) = delete;
    MenuStaticsSnapshot& operator=(const MenuStaticsSnapshot&) = delete;
    ~MenuStaticsSnapshot() {
        MainMenu::m_pScene = m_scene;
        MainMenu::m_pNodeMain = m_main;
        MainMenu::m_pNodeLevel = m_level;
        MainMenu::m_pNodeShop = m_shop;
        MainMenu::m_iStatus = m_status;
        MainMenu::m_iDifficult = m_difficult;
        MainMenu::m_bShop = m_shopFlag;
        MenuLoading::m_bIsShop = m_isShop;
    }

private:
    eng::Scene* m_scene = MainMenu::m_pScene;
    MenuChapterScreen* m_main = MainMenu::m_pNodeMain;
    MenuLevelScreen* m_level = MainMenu::m_pNodeLevel;
    MenuShopScreen* m_shop = MainMenu::m_pNodeShop;
    int m_status = MainMenu::m_iStatus;
    int m_difficult = MainMenu::m_iDifficult;
    bool m_shopFlag = MainMenu::m_bShop;
    bool m_isShop = MenuLoading::m_bIsShop;
};

}  // namespace testsupport
