#include "host/MenuStart.h"

#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "host/LevelMenuState.h"
#include "host/SceneNames.h"
#include "host/StateProviders.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/ccbLayer.h"

namespace host {

namespace {

void fillMenu(Json::Value& m) {
    m["m_iStatus"] = MainMenu::m_iStatus;
    m["m_iDifficult"] = MainMenu::m_iDifficult;
    m["m_bShop"] = MainMenu::m_bShop;
    m["m_bIsShop"] = MenuLoading::m_bIsShop;
    // What the menu plays: the level menu's opening starts its own music.
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    m["music"] = audio.isBackgroundMusicPlaying() ? audio.backgroundMusicPath() : "";
}

// The chapter screen's figures; absent while there is none.
void fillChapter(Json::Value& c) {
    const ccbLayer* layer = ccbLayer::s_pccbLayer;
    if (!layer) return;
    c["m_iChapter"] = layer->m_iChapter;
    c["m_fOffset"] = layer->m_fOffset;
    c["m_iIntro"] = layer->m_iIntro;
    c["m_iShowModeCCB"] = layer->m_iShowModeCCB;
    c["m_iBoss"] = layer->m_iBoss;
    c["m_iStarSum"] = layer->m_iStarSum;
    c["m_bBusy"] = layer->m_bBusy;
    c["m_bReturning"] = layer->m_bReturning;
    // The chapter view's own button, which has no place over the level menu.
    c["bossButton"] = layer->BossButton() && layer->BossButton()->isVisible();
}

// The loading layer is not the scene's first child in drawing order (the menu's own layer is
// below it), so the scene itself is named while it holds one.
bool isLoadingMenuScene(eng::Node* node) {
    auto* scene = dynamic_cast<eng::Scene*>(node);
    return scene && dynamic_cast<MenuLoading*>(scene->getChildByTag(MenuLoading::kLoadingTag));
}

}  // namespace

void startMenu(int page, int difficulty, bool shop) {
    GameApp::DataInit2();
    GameApp::ChangeScene(MainMenu::StartMenu(page, difficulty, shop));
}

void registerMenuState() {
    StateProviders::instance().add("menu", fillMenu);
    StateProviders::instance().add("chapter", fillChapter);
    registerLevelMenuState();
}

void registerMenuSceneNames() {
    SceneNames& names = SceneNames::instance();
    names.add("MenuLoading", isLoadingMenuScene);
    names.addClass<MainMenu>("MainMenu");
}

}  // namespace host
