/*
 * Connects the start-up screens to state files in two independent ways: a provider that reads the
 * first-login scene through its static pointer, and class names that SceneNames matches by
 * dynamic_cast.
 */
#include "host/StartupState.h"

#include "host/SceneNames.h"
#include "host/StateProviders.h"
#include "screens/ComicLayer.h"
#include "screens/FirstLogin.h"

namespace host {

namespace {

void fillFirstLogin(Json::Value& f) {
    const FirstLogin* scene = FirstLogin::s_pFirstLogin;
    // Leaves the value null, so "firstLogin" is absent while there is no such scene.
    if (!scene) return;
    f["dataLoaded"] = scene->DataLoaded();
    f["titleBuilt"] = scene->TitleBuilt();
}

}  // namespace

void registerStartupState() {
    StateProviders::instance().add("firstLogin", fillFirstLogin);
}

void registerStartupSceneNames() {
    SceneNames& names = SceneNames::instance();
    names.addClass<ComicLayer>("ComicLayer");
    names.addClass<FirstLogin>("FirstLogin");
}

}  // namespace host
