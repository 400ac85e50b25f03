#include "app/logo.h"

#include "app/GameApp.h"
#include "app/WhiteScreen.h"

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
    scheduleOnce([](float) { GameApp::ChangeScene(WhiteScreen::CreateScene()); }, kLogoSeconds,
                 "white");
}
