/*
 * Builds the menu scene in two stages. StartMenu returns a scene holding only the loading layer;
 * that layer later calls AllAdd, which puts a MainMenu layer and the chapter, level and shop
 * screens into the same scene. The screens are reached through class statics, which belong to one
 * scene at a time, so they are cleared before building and again when their scene's layer is
 * destroyed. A screen that cannot be read stays null, and the code here checks for that before
 * using it.
 */
#include "screens/MainMenu.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "screens/MenuLoading.h"
#include "screens/MenuPages.h"
#include "screens/MenuScreenLoaders.h"

eng::Scene* MainMenu::m_pScene = nullptr;
MenuChapterScreen* MainMenu::m_pNodeMain = nullptr;
MenuLevelScreen* MainMenu::m_pNodeLevel = nullptr;
MenuShopScreen* MainMenu::m_pNodeShop = nullptr;
int MainMenu::m_iStatus = 0;
int MainMenu::m_iDifficult = 0;
bool MainMenu::m_bShop = false;

namespace {

struct ScreenLayout {
    const char* what;
    const char* file;
    // Used only in the log line; the reader gets its loaders from MenuScreenLoaders().
    const char* loader;
};
const ScreenLayout kChapterLayout{"chapter screen", "1.ccbi", "ccbLayer"};
const ScreenLayout kLevelLayout{"level menu", "2.ccbi", "ccbLevelMenu"};
const ScreenLayout kShopLayout{"shop", "5.ccbi", "ccbShopMenu"};

constexpr float kShopShowDelay = 1.5f;
const char* const kShopShowKey = "visibleShopPanel";

// The screen built from its layout, at (0, 0) with the layout's timelines; nullptr, logged, while
// the file or its loader is missing.
template <typename Screen>
Screen* ReadScreen(const ScreenLayout& layout) {
    eng::LayoutReader reader(MenuScreenLoaders());
    auto* screen = dynamic_cast<Screen*>(reader.readNodeGraphFromFile(layout.file));
    // The cast also gives null when the file's root node is of another type, so that case ends in
    // the same log line.
    if (!screen) {
        eng::log("MainMenu: no %s (\"%s\" with the loader \"%s\"); the menu goes on without it",
                 layout.what, layout.file, layout.loader);
        return nullptr;
    }
    screen->setAnimationManager(reader.getTimelinePlayer());
    screen->setPosition(0.f, 0.f);
    return screen;
}

// Anchored at its corner and stretched from the design size to the window.
void FitToWindow(eng::Node* node) {
    const eng::Size window = eng::Director::instance().getWinSize();
    node->setAnchorPoint(eng::Vec2(0.f, 0.f));
    // The two axes scale separately, so a window of other proportions stretches the screen instead
    // of leaving borders.
    node->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

// Puts a screen into the scene and plays one of its timelines.
template <typename Screen>
void AddScreen(eng::Scene* scene, Screen* screen, const char* timeline) {
    scene->addChild(screen, 0);
    if (eng::TimelinePlayer* player = screen->getAnimationManager()) player->runTimeline(timeline);
}

}  // namespace

eng::Scene* MainMenu::StartMenu(int page, int difficulty, bool shop) {
    // A bad page is replaced, not refused, so the caller gets a scene in every case.
    if (!IsMenuPage(page)) {
        eng::log("MainMenu::StartMenu: page %d is none of %d-%d; the chapter view opens", page,
                 kMenuChapterView, kLastMenuPage);
        page = kMenuChapterView;
    }
    m_iStatus = kMenuStatusLoading;
    eng::Scene* scene = eng::Scene::create();
    MenuLoading::GetMenuLoadingLayer(scene, page, difficulty, shop);
    return scene;
}

// Reads the layout once and hands out the same screen afterwards. A failed read leaves the static
// null, so the next call tries again.
MenuChapterScreen* MainMenu::CreateMenuMain() {
    if (!m_pNodeMain) m_pNodeMain = ReadScreen<MenuChapterScreen>(kChapterLayout);
    return m_pNodeMain;
}

MenuLevelScreen* MainMenu::CreateMenuLevel() {
    if (!m_pNodeLevel) m_pNodeLevel = ReadScreen<MenuLevelScreen>(kLevelLayout);
    return m_pNodeLevel;
}

MenuShopScreen* MainMenu::CreateMenuShop() {
    if (!m_pNodeShop) m_pNodeShop = ReadScreen<MenuShopScreen>(kShopLayout);
    return m_pNodeShop;
}

void MainMenu::AllAdd(eng::Scene* scene) {
    m_pScene = scene;
    auto* layer = new MainMenu();
    layer->autorelease();
    // The two init calls must keep this order: the first resets the statics, the second fills
    // them. The layer joins the scene between them, ahead of the screens.
    layer->init();
    scene->addChild(layer);
    layer->init(scene);
}

bool MainMenu::init() {
    // The status stays -1 until the loading opens a page: the screens read -1 as "not yet".
    m_iDifficult = 0;
    m_bShop = false;
    m_pNodeMain = nullptr;
    m_pNodeLevel = nullptr;
    m_pNodeShop = nullptr;
    setKeypadEnabled(true);
    return true;
}

void MainMenu::init(eng::Scene* scene) {
    m_pOwnScene = scene;
    // A pointer left from an earlier scene would make the Create calls return that old screen
    // instead of reading a new one.
    m_pNodeMain = nullptr;
    m_pNodeLevel = nullptr;
    m_pNodeShop = nullptr;
    if (MenuChapterScreen* main = CreateMenuMain()) {
        FitToWindow(main);
        AddScreen(scene, main, "Default Timeline");
    }
    if (MenuLevelScreen* level = CreateMenuLevel()) {
        FitToWindow(level);
        AddScreen(scene, level, "Default Timeline copy");
    }
    if (MenuShopScreen* shop = CreateMenuShop()) {
        FitToWindow(shop);
        shop->setVisible(false);
        AddScreen(scene, shop, "fanhui");
        // The timeline starts while the shop is hidden, and the panel is shown 1.5 seconds later.
        scheduleOnce([this](float dt) { visibleShopPanel(dt); }, kShopShowDelay, kShopShowKey);
    }
}

void MainMenu::visibleShopPanel(float /*dt*/) {
    if (m_pNodeShop) m_pNodeShop->setVisible(true);
}

// Acts only while the shop is up: view 0 leaves the shop, any other view goes one step back inside
// it. Otherwise Back is just logged, with -1 standing for a missing chapter screen.
void MainMenu::keyBackClicked() {
    if (m_bShop && m_pNodeShop) {
        if (m_pNodeShop->ShownView() == 0) {
            m_pNodeShop->OnReturn(nullptr);
        } else {
            m_pNodeShop->OnShopBack(nullptr);
        }
        return;
    }
    eng::log("MainMenu::keyBackClicked: %d", m_pNodeMain ? m_pNodeMain->m_iShowModeCCB : -1);
    eng::log("I AM BACK");
}

MainMenu::~MainMenu() {
    // The screens go with this layer's scene; the statics must not outlive them. A newer menu
    // scene (one that replaced this one through a transition) keeps its own.
    if (!m_pOwnScene || m_pScene != m_pOwnScene) return;
    m_pScene = nullptr;
    m_pNodeMain = nullptr;
    m_pNodeLevel = nullptr;
    m_pNodeShop = nullptr;
}
