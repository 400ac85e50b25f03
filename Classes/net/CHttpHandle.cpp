/*
 * Turns board fetches and record uploads into tagged form POSTs and sorts the answers by that tag.
 * GetData and UpdateData choose path, body and tag; Post sends them and counts the request as
 * pending; its completion uncounts it and CallbackFunction hands the bytes, or a network error, to
 * the title screen. The tag alone links an answer to its request: a board number such as "3" for a
 * fetch, kUploadTag for an upload.
 */
#include "net/CHttpHandle.h"

#include <cerrno>
#include <cstdlib>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "net/RecordAnswer.h"
#include "net/RecordForm.h"
#include "net/RecordServer.h"
#include "screens/LoginMenu.h"

CHttpHandle* CHttpHandle::g_pInstance = nullptr;

namespace {

constexpr const char* kPlayerNameKey = "name";
// The levels whose stars count towards the star record.
constexpr int kStarLevels = 30;
static_assert(kStarLevels <= GameApp::kLevelCount, "the star levels are in the record");

// The board a fetch was tagged with; nullopt-like -1 for a tag that is not a whole number.
int BoardOfTag(const std::string& tag) {
    // On an empty tag strtol would return 0 with `end` at the terminator, which would pass for
    // board 0.
    if (tag.empty()) return -1;
    // strtol sets errno on overflow but does not reset it, so an old error would spoil a good tag.
    // "7" gives 7; "7x" stops at the x and gives -1.
    errno = 0;
    char* end = nullptr;
    long board = std::strtol(tag.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || board < 0 || board > RecordForm::kLastBoard) return -1;
    return int(board);
}

RecordForm::UploadRecord PlayersRecord() {
    RecordForm::UploadRecord record;
    record.imei = GameApp::s_imei;
    record.money = GameApp::s_Money;
    record.achievement = RecordForm::ClampedSum(GameApp::s_Achieve, GameApp::kAchieveSlots);
    record.corpse = GameApp::s_KillMonster;
    record.star = RecordForm::ClampedSum(GameApp::s_LevelStar, kStarLevels);
    common::LoadData(kPlayerNameKey, record.playerName);
    return record;
}

}  // namespace

CHttpHandle* CHttpHandle::GetInstance() {
    if (!g_pInstance) g_pInstance = new CHttpHandle();
    return g_pInstance;
}

void CHttpHandle::DestroyInstance() {
    if (!g_pInstance) return;
    CHttpHandle* client = g_pInstance;
    // Cleared first, so that GetInstance makes a fresh client while this one waits for its last
    // completions.
    g_pInstance = nullptr;
    // Requests in flight hold the client until their completions have run; those find it closed.
    client->m_bClosed = true;
    client->release();
}

void CHttpHandle::SetTimeouts(long connectMillis, long totalMillis) {
    m_connectMillis = connectMillis;
    m_totalMillis = totalMillis;
}

void CHttpHandle::GetData(int board) {
    if (!RecordForm::IsBoard(board)) {
        eng::log("records: no board %d (boards are %d-%d); nothing is fetched", board,
                 RecordForm::kFirstBoard, RecordForm::kLastBoard);
        return;
    }
    Post(RecordForm::FetchPath(board), RecordForm::FetchBody(board, GameApp::s_imei),
         std::to_string(board));
}

void CHttpHandle::UpdateData(eng::Node* /*node*/) {
    m_bUpdating = true;
    Post(RecordForm::kUploadPath, RecordForm::UploadBody(PlayersRecord()), RecordForm::kUploadTag);
}

void CHttpHandle::Post(const std::string& path, const std::string& body, const std::string& tag) {
    eng::HttpClient& http = eng::HttpClient::instance();
    // The timeouts are set on the shared HTTP client before each post, so a SetTimeouts call takes
    // effect from the next request on.
    http.setTimeouts(m_connectMillis, m_totalMillis);
    ++m_iPending;
    // The completion captures this counted reference; a bare `this` could dangle once
    // DestroyInstance has released the client.
    eng::RefPtr<CHttpHandle> self(this);
    http.post(RecordServer::Address() + path, body, tag, [self](const eng::HttpResponse& response) {
        --self->m_iPending;
        self->CallbackFunction(self.get(), response);
    });
}

void CHttpHandle::CallbackFunction(eng::Node* /*node*/, const eng::HttpResponse& response) {
    // Done before the early returns, so the flag does not stay set when the upload failed or
    // nobody is left to tell.
    if (response.tag == RecordForm::kUploadTag) m_bUpdating = false;
    if (m_bClosed) {
        eng::log("records: answer \"%s\" dropped: the client is closed", response.tag.c_str());
        return;
    }
    LoginMenu* title = LoginMenu::s_pLogin;
    if (!title) {
        eng::log("records: answer \"%s\" dropped: the title screen is gone", response.tag.c_str());
        return;
    }
    if (!response.succeeded) {
        title->NetError();
        return;
    }
    if (response.body.size() > RecordAnswer::kMaxBytes) {
        eng::log("records: answer \"%s\" of %zu bytes refused (more than %zu)",
                 response.tag.c_str(), response.body.size(), RecordAnswer::kMaxBytes);
        title->NetError();
        return;
    }
    // A successful upload has nothing to show, and its tag, 100, would be refused below as no
    // board.
    if (response.tag == RecordForm::kUploadTag) return;
    int board = BoardOfTag(response.tag);
    if (board < 0) {
        eng::log("records: answer dropped: its tag \"%s\" is no board",
                 eng::printable(response.tag).c_str());
        return;
    }
    title->ShowRank(board, response.body.data(), response.body.size());
}
