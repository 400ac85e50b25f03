#include "screens/MenuLoading.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"

bool MenuLoading::m_bIsShop = false;

namespace {

const char* const kLayoutFile = "10.ccbi";
const char* const kLayoutLoader = "ccbLoadingMenu";
const char* const kLoadingPicture = "loading.png";
const eng::Vec2 kLoadingPicturePosition(400.f, 430.f);
const eng::Color4B kDarkColour(20, 20, 20, 255);
const char* const kLevelMenuMusic = "MS/Music/mainmenu/LevelChose.mp3";

// Anchored at its corner and stretched from the design size to the window.
void FitToWindow(eng::Node* node) {
    const eng::Size window = eng::Director::instance().getWinSize();
    node->setAnchorPoint(eng::Vec2(0.f, 0.f));
    node->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

// The loading picture from its layout, or a bare one (logged) that plays nothing when the
// layout cannot be read: the loading goes on either way.
ccbGameLoadingMenu* ReadLoadingMenu() {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    library.registerLoader(kLayoutLoader, ccbGameLoadingMenu::loader());
    eng::LayoutReader reader(library);
    auto* menu = dynamic_cast<ccbGameLoadingMenu*>(reader.readNodeGraphFromFile(kLayoutFile));
    if (!menu) {
        eng::log(
            "MenuLoading: no loading picture (\"%s\" with the loader \"%s\"); a bare one "
            "stands in",
            kLayoutFile, kLayoutLoader);
        return ccbGameLoadingMenu::create();
    }
    menu->setPosition(0.f, 0.f);
    menu->setAnimationManager(reader.getTimelinePlayer());
    return menu;
}

// The menu status says the level menu is in front only when there is one: the chapter view
// reads any other status as "not mine" and would ignore every tap and Back.
bool LevelMenuToShow(int page) {
    if (MainMenu::GetMenuLevel()) return true;
    eng::log("MenuLoading: no level menu for page %d; the chapter view stays in front", page);
    return false;
}

// The shop opened from the title screen, or for a page past the chapters, returns to the
// chapter view on chapter 0; otherwise to the level menu it was opened over.
bool ShopReturnsToChapterView(int page, int difficulty) {
    return difficulty < 0 || !IsChapterPage(page);
}

}  // namespace

MenuLoading* MenuLoading::GetMenuLoadingLayer(eng::Scene* scene, int page, int difficulty,
                                              bool shop) {
    GameApp::AudioStopBgm();
    auto* loading = new MenuLoading(scene, page, difficulty, shop);
    loading->autorelease();
    m_bIsShop = shop;
    MainMenu::SetStatus(kMenuStatusLoading);

    ccbGameLoadingMenu* menu = ReadLoadingMenu();
    menu->Appear();
    FitToWindow(menu);
    scene->addChild(menu, kLayoutZ, kLayoutTag);
    loading->m_pLoadingMenu = menu;

    scene->addChild(loading, kLoadingZ, kLoadingTag);

    eng::LayerColor* dark =
        eng::LayerColor::create(kDarkColour, eng::kDesignWidth, eng::kDesignHeight);
    FitToWindow(dark);
    scene->addChild(dark, kColourZ, kColourTag);

    if (eng::Sprite* picture = eng::Sprite::create(kLoadingPicture)) {
        picture->setPosition(kLoadingPicturePosition);
        menu->addChild(picture);
    }
    menu->setVisible(false);
    return loading;
}

MenuLoading::MenuLoading(eng::Scene* scene, int page, int difficulty, bool shop)
    : m_pScene(scene), m_iPage(page), m_iDifficult(difficulty), m_bShop(shop) {
    Next(&MenuLoading::Loading, "Loading");
}

void MenuLoading::Next(void (MenuLoading::*step)(float), const char* key) {
    scheduleOnce([this, step](float dt) { (this->*step)(dt); }, 0.f, key);
}

void MenuLoading::Loading(float /*dt*/) {
    m_pLoadingMenu->Loading();
    MainMenu::AllAdd(m_pScene);
    Next(&MenuLoading::Loading1, "Loading1");
}

void MenuLoading::Loading1(float /*dt*/) {
    if (MenuChapterScreen* main = MainMenu::GetMenuMain()) {
        if (m_iPage >= 0) {
            main->m_iChapter = PageChapter(m_iPage);
            main->SetSpriteDisable(false);
        }
        main->AllMoveWithBottom();
    }
    Next(&MenuLoading::LoadingOver, "LoadingOver");
}

void MenuLoading::LoadingOver(float /*dt*/) {
    m_pLoadingMenu->Disappear();
    m_pScene->removeChildByTag(kColourTag);
    Next(&MenuLoading::Start, "Start");
}

void MenuLoading::Start(float /*dt*/) {
    // Removing this layer from the scene frees it: everything it needs is copied first, and the
    // removal is the last thing done.
    eng::Scene* scene = m_pScene;
    const int page = m_iPage;
    const int difficulty = m_iDifficult;
    const bool shop = m_bShop;
    scene->removeChildByTag(kLayoutTag);
    m_pLoadingMenu.reset();

    MenuChapterScreen* main = MainMenu::GetMenuMain();
    MainMenu::SetDifficult(difficulty);
    if (page < 0) {
        MainMenu::SetStatus(kMenuStatusChapterView);
        if (main) main->AllBackWithBottom();
    } else if (shop) {
        const bool toChapterView = ShopReturnsToChapterView(page, difficulty);
        if (toChapterView && main) main->m_iChapter = 0;
        MainMenu::SetStatus(toChapterView || !LevelMenuToShow(page) ? kMenuStatusChapterView
                                                                    : kMenuStatusLevelMenu);
        if (MenuShopScreen* shopScreen = MainMenu::GetMenuShop()) {
            shopScreen->Appear();
            shopScreen->initKey(0);
        }
    } else if (!LevelMenuToShow(page)) {
        MainMenu::SetStatus(kMenuStatusChapterView);
        if (main) main->AllBackWithBottom();
    } else {
        MainMenu::SetStatus(kMenuStatusLevelMenu);
        GameApp::AudioPlayBgm(kLevelMenuMusic, true);
        if (main) {
            main->BottomMove();
            main->Back();
        }
        if (MenuLevelScreen* level = MainMenu::GetMenuLevel()) level->Appear();
    }
    scene->removeChildByTag(kLoadingTag);
}
