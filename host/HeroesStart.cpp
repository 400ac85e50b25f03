/*
 * Enters hero selection directly and lets state files describe it. The start function loads the
 * record before it builds the scene; the two registrations hand callbacks to shared registries.
 * Those callbacks find the screen by its static pointer or by the node's type, and hold no state
 * of their own.
 */
#include "host/HeroesStart.h"

#include "app/GameApp.h"
#include "engine/scene/Layer.h"
#include "host/SceneNames.h"
#include "host/StateProviders.h"
#include "screens/ccbChoseHero.h"

namespace host {

namespace {

const char* buttonName(ccbChoseHero::HeroButton button) {
    switch (button) {
        case ccbChoseHero::HeroButton::Select:
            return "select";
        case ccbChoseHero::HeroButton::Unlock:
            return "unlock";
        case ccbChoseHero::HeroButton::None:
            break;
    }
    return "none";
}

void fillHeroes(Json::Value& h) {
    const ccbChoseHero* screen = ccbChoseHero::s_pccbChoseHero;
    if (!screen) return;
    h["m_bChosen"] = screen->m_bChosen;
    h["m_bGuide"] = screen->m_bGuide;
    h["m_bBodyShown"] = screen->m_bBodyShown;
    Json::Value buttons(Json::arrayValue);
    for (int hero = 0; hero < kHeroTypes; ++hero)
        buttons.append(buttonName(screen->ButtonOf(hero)));
    h["buttons"] = buttons;
    const eng::TimelinePlayer* player = screen->getAnimationManager();
    // Without an animation manager the timeline reads as an empty string, so the key is present
    // whenever the screen is.
    h["timeline"] = player ? player->runningTimeline() : "";
}

// The screen sits in the plain layer that its scene holds.
bool holdsHeroSelection(eng::Node* node) {
    if (dynamic_cast<ccbChoseHero*>(node)) return true;
    // Only a layer's direct children are searched; a screen nested deeper does not count.
    if (!dynamic_cast<eng::Layer*>(node)) return false;
    for (eng::Node* child : node->getChildren())
        if (dynamic_cast<ccbChoseHero*>(child)) return true;
    return false;
}

}  // namespace

void startHeroes() {
    GameApp::DataInit2();
    GameApp::ChangeScene(ccbChoseHero::CreateScene());
}

void registerHeroesState() {
    StateProviders::instance().add("heroes", fillHeroes);
}

void registerHeroesSceneNames() {
    SceneNames::instance().add("ccbChoseHero", holdsHeroSelection);
}

}  // namespace host
