#include "app/WhiteScreen.h"

#include "engine/scene/Director.h"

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
