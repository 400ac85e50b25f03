/*
 * Connects the record board on the LoginMenu singleton with the command line and the state files.
 * The address is set while the engine is being configured, before the title exists; the board's
 * selection and its report both look the title up when called and do nothing to it if it is
 * absent.
 */
#include "host/RanksState.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "host/StateProviders.h"
#include "net/CHttpHandle.h"
#include "net/RankSlot.h"
#include "net/RecordServer.h"
#include "screens/LoginMenu.h"

namespace host {

namespace {

constexpr const char* kServerVariable = "QUILLBORN_RECORD_SERVER";

void fillRanks(Json::Value& ranks) {
    const LoginMenu* title = LoginMenu::s_pLogin;
    if (!title) return;
    ranks["selected"] = title->SelectedRank();
    // The client exists only once a request was made.
    const CHttpHandle* client = CHttpHandle::g_pInstance;
    ranks["pending"] = client ? client->PendingRequests() : 0;
    // Created as an array so that a board without slots is reported as an empty list, not as null.
    Json::Value slots(Json::arrayValue);
    for (const RankSlot& slot : title->RankSlotsShown()) {
        Json::Value s;
        s["order"] = slot.order;
        s["name"] = slot.name;
        s["score"] = slot.score;
        slots.append(s);
    }
    ranks["slots"] = slots;
}

}  // namespace

std::optional<std::string> configureRecordServer(const std::string& optionUrl) {
    // A given option decides alone: if it is refused, the environment is not tried.
    if (!optionUrl.empty()) {
        if (RecordServer::SetAddress(optionUrl)) return std::nullopt;
        return "--record-server: \"" + eng::printable(optionUrl) +
               "\" is not an http:// or https:// address of a host (with at most a port)";
    }
    // An unset and an empty variable are treated alike. The result of SetAddress is ignored, so a
    // bad value here does not stop the program.
    if (const char* env = std::getenv(kServerVariable); env && *env) RecordServer::SetAddress(env);
    return std::nullopt;
}

bool showRecordBoard(int board) {
    LoginMenu* title = LoginMenu::s_pLogin;
    if (!title) {
        eng::log("--record-board %d: there is no title screen to show it on", board);
        return false;
    }
    title->ShowRank(board);
    return true;
}

void registerRanksState() {
    StateProviders::instance().add("ranks", fillRanks);
}

}  // namespace host
