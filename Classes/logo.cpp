/*
 * Builds a scene with a single layer that, once entered, waits 0.05 seconds and then switches the
 * game to a plain white scene.
 */
#include "logo.h"

#include "GameApp.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kLogoSeconds = 0.05f;
}

eng::Scene* logo::Create() {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new logo();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

void logo::onEnter() {
    eng::Layer::onEnter();
    scheduleOnce([](float) { GameApp::ChangeScene(CreateWhiteScene()); }, kLogoSeconds, "white");
}

eng::Scene* logo::CreateWhiteScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Size window = eng::Director::instance().getWinSize();
    auto* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), eng::kDesignWidth,
                                          eng::kDesignHeight);
    // The layer is made at design size, so each axis is scaled separately to fill the window even
    // when its proportions differ.
    white->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
    scene->addChild(white);
    return scene;
}
