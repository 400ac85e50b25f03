/*
 * Loads a level as a chain of timer steps, so that the work is spread over several frames.
 * GetGameLoadingLayer puts the hidden layers into the scene and schedules Movie1; each step then
 * schedules its successor through Next: Loading1 builds the controller, Loading2 runs its second
 * stage, LoadingOver starts the intro or the game, and Start removes what is left. The order
 * matters, because m_pControler is set in Loading1 and used without a test afterwards.
 */
#include "overlays/GameLoading.h"

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "overlays/OverlayLayout.h"
#include "overlays/ccbGameLoadingMenu.h"
#include "play/CGameControler.h"

namespace {

const char* const kLoadingFile = "10.ccbi";
const char* const kLoadingLoaderName = "ccbLoadingMenu";
const char* const kLoadingPicture = "loading.png";
const eng::Vec2 kLoadingPicturePosition(400.f, 430.f);
// Drawing order in the scene: the shade at 19, this layer at 20 and the loading menu at 21 on top.
constexpr int kLoadingMenuZ = 21;
constexpr int kLoadingLayerZ = 20;
constexpr int kColourLayerZ = 19;
const eng::Color4B kShade(20, 20, 20, 230);

// The window's size over the design size, per axis.
eng::Vec2 DesignScale() {
    eng::Size win = eng::Director::instance().getWinSize();
    return eng::Vec2(win.width / eng::kDesignWidth, win.height / eng::kDesignHeight);
}

}  // namespace

GameLoading* GameLoading::GetGameLoadingLayer(eng::Scene* scene, int level, int difficulty) {
    GameApp::AudioStopBgm();
    GameLoading* loading = eng::makeAutoreleased<GameLoading>();
    // This only queues the step. The fields it relies on are filled in below, before the next
    // frame runs it.
    loading->Next(&GameLoading::Movie1, "Movie1");
    loading->m_iLevel = level;
    // Has to be set before AddLoadingMenu and AddColourLayer, which both add their nodes to
    // m_pScene.
    loading->m_pScene = scene;
    loading->m_iDifficult = difficulty;
    loading->AddLoadingMenu();
    scene->addChild(loading, kLoadingLayerZ, kLoadingLayerTag);
    loading->setVisible(false);
    loading->AddColourLayer();
    return loading;
}

void GameLoading::AddLoadingMenu() {
    eng::TimelinePlayer* player = nullptr;
    m_pLoadingMenu = ReadOverlayLayout<ccbGameLoadingMenu>(kLoadingFile, kLoadingLoaderName,
                                                           ccbGameLoadingMenu::loader(), &player);
    // Nothing of it is ever shown: the level loads the same without it.
    if (!m_pLoadingMenu) return;
    m_pLoadingMenu->setPosition(0.f, 0.f);
    m_pLoadingMenu->setAnimationManager(player);
    m_pLoadingMenu->Appear();
    m_pLoadingMenu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    eng::Vec2 scale = DesignScale();
    m_pLoadingMenu->setScale(scale.x, scale.y);
    m_pScene->addChild(m_pLoadingMenu, kLoadingMenuZ, kLoadingMenuTag);
    m_pLoadingMenu->setVisible(false);
    // As a child of the menu the picture shares its scale and visibility and is removed with it;
    // its position is therefore in design units. Without the image file the menu simply stays
    // bare.
    if (eng::Sprite* picture = eng::Sprite::create(kLoadingPicture)) {
        picture->setPosition(kLoadingPicturePosition);
        m_pLoadingMenu->addChild(picture);
    }
}

void GameLoading::AddColourLayer() {
    auto* shade = eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight);
    shade->setAnchorPoint(eng::Vec2(0.f, 0.f));
    eng::Vec2 scale = DesignScale();
    shade->setScale(scale.x, scale.y);
    m_pScene->addChild(shade, kColourLayerZ, kColourLayerTag);
    shade->setVisible(false);
}

void GameLoading::Next(void (GameLoading::*step)(), const char* name) {
    // `step` is a pointer to a member function, so it has to be called on this object; the delay
    // of 0 makes it due on the next frame.
    scheduleOnce([this, step](float) { (this->*step)(); }, 0.f, name);
}

void GameLoading::Movie1() {
    if (m_pLoadingMenu) m_pLoadingMenu->Loading();
    Next(&GameLoading::Loading1, "Loading1");
}

void GameLoading::Loading1() {
    m_pControler = CGameControler::NewGameControler(m_pScene, m_iLevel, m_iDifficult);
    Next(&GameLoading::Loading2, "Loading2");
}

void GameLoading::Loading2() {
    if (m_pLoadingMenu) m_pLoadingMenu->Loading();
    m_pControler->GameLoadingSecond();
    Next(&GameLoading::LoadingOver, "LoadingOver");
}

void GameLoading::LoadingOver() {
    if (m_pLoadingMenu) m_pLoadingMenu->Disappear();
    m_pScene->removeChildByTag(kColourLayerTag, true);
    // A level with a plane intro gets PlaneFly in place of GameStart, not both.
    if (HasPlaneIntro(m_iLevel))
        m_pControler->PlaneFly();
    else
        m_pControler->GameStart();
    Next(&GameLoading::Start, "Start");
}

void GameLoading::Start() {
    // The menu goes one step later than the shade, after the frame in which Disappear was called.
    m_pScene->removeChildByTag(kLoadingMenuTag, true);
    // This step is ours: the layer goes with the frame.
    retain();
    // Removing the layer drops the scene's reference, which may be the last. The retain, paired
    // with this delayed release, keeps the object alive until this function and the timer callback
    // around it have returned.
    autorelease();
    m_pScene->removeChildByTag(kLoadingLayerTag, true);
}
