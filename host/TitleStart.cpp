/*
 * Opens the title screen without the screens before it and describes it for state files.
 * startTitle builds and shows the scene; the two register functions are separate from it, and
 * fillTitle looks the menu up through its static pointer on each call.
 */
#include "host/TitleStart.h"

#include "app/GameApp.h"
#include "engine/scene/Layer.h"
#include "host/SceneNames.h"
#include "host/StateProviders.h"
#include "screens/LoginMenu.h"

namespace host {

namespace {

const char* KindName(LoginMenu::RowKind kind) {
    switch (kind) {
        case LoginMenu::RowKind::Claimable:
            return "claimable";
        case LoginMenu::RowKind::Unfinished:
            return "unfinished";
        case LoginMenu::RowKind::Claimed:
            return "claimed";
    }
    // Reached only by a value outside the cases above; a new RowKind needs its own case or it is
    // reported as "".
    return "";
}

void fillTitle(Json::Value& t) {
    const LoginMenu* title = LoginMenu::s_pLogin;
    if (!title) return;
    t["m_bEntering"] = title->m_bEntering;
    t["m_bPrizeUp"] = title->m_bPrizeUp;
    t["m_bWheelActive"] = title->m_bWheelActive;
    t["m_bExitOpen"] = title->m_bExitOpen;
    t["m_bAchieveShown"] = title->m_bAchieveShown;
    t["m_iFirstRow"] = title->m_iFirstRow;
    t["m_iListPos"] = title->m_iListPos;
    t["keyMode"] = title->KeyMode();
    // Typed as an array so that an empty list is written as [] and not null.
    Json::Value rows(Json::arrayValue);
    for (const LoginMenu::Row& row : title->Rows()) {
        Json::Value r;
        r["achieve"] = row.achieve;
        r["button"] = KindName(row.kind);
        rows.append(r);
    }
    t["rows"] = rows;
}

}  // namespace

void startTitle() {
    // The title is built on the loaded record, so this has to come before LoginScene.
    GameApp::DataInit2();
    eng::Scene* scene = eng::Scene::create();
    LoginMenu::LoginScene(scene);
    GameApp::ChangeScene(scene);
}

void registerTitleState() {
    StateProviders::instance().add("title", fillTitle);
}

void registerTitleSceneNames() {
    SceneNames::instance().addClass<LoginMenu>("LoginMenu");
}

}  // namespace host
