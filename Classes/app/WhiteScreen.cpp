/*
 * Shows a white layer of the design size, scaled on each axis to fill the window, then hands over
 * to the comic scene with a one-second fade. The handover is scheduled in onEnter, so its
 * 0.01-second delay starts when the layer enters, not when it is created.
 */
#include "app/WhiteScreen.h"

#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "screens/ComicLayer.h"

namespace {
constexpr float kWhiteSeconds = 0.01f;
constexpr float kComicFadeSeconds = 1.f;
}  // namespace

eng::Scene* WhiteScreen::CreateScene() {
    eng::Scene* scene = eng::Scene::create();
    auto* white = new WhiteScreen();
    white->autorelease();
    scene->addChild(white);
    return scene;
}

WhiteScreen::WhiteScreen()
    : eng::LayerColor(eng::Color4B(255, 255, 255, 255), eng::kDesignWidth, eng::kDesignHeight) {
    eng::Size window = eng::Director::instance().getWinSize();
    setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

void WhiteScreen::onEnter() {
    eng::LayerColor::onEnter();
    scheduleOnce(
        [](float) {
            GameApp::ChangeScene(ComicLayer::CreateScene(true), kTransitionFade, kComicFadeSeconds);
        },
        kWhiteSeconds, "comic");
}
