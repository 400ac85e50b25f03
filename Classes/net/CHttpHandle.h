// The record-server client: fetches a record board and uploads the player's record, each as one
// form POST on the engine's HTTP client, whose completions arrive on the main thread. Fetch
// answers go to the title screen while it exists; the client is a layer only so that it can be
// the target of those completions. Every request keeps the client alive until its completion has
// run, and a client that has been destroyed drops the answers still on their way.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace eng {
struct HttpResponse;
}

class CHttpHandle : public eng::Layer {
public:
    static constexpr long kConnectTimeoutMillis = 3000;
    static constexpr long kTotalTimeoutMillis = 8000;

    // The singleton, created on first use (again after DestroyInstance).
    static CHttpHandle* GetInstance();
    // Lets go of the singleton: it goes once its requests in flight have answered, and those
    // answers are dropped.
    static void DestroyInstance();

    // Fetches board 0-8 (4 and 8 the five around the player); another board sends nothing.
    void GetData(int board);
    // Uploads the player's record on behalf of `node` (the screen asking).
    void UpdateData(eng::Node* node);
    // A request's completion: failures call the title's NetError(), fetch answers its
    // ShowRank(board, bytes); nothing when the title or this client is gone.
    void CallbackFunction(eng::Node* node, const eng::HttpResponse& response);

    int PendingRequests() const { return m_iPending; }
    void SetTimeouts(long connectMillis, long totalMillis);

    // Set while an upload is on its way.
    bool m_bUpdating = false;
    static CHttpHandle* g_pInstance;

private:
    CHttpHandle() = default;
    void Post(const std::string& path, const std::string& body, const std::string& tag);

    int m_iPending = 0;
    bool m_bClosed = false;
    long m_connectMillis = kConnectTimeoutMillis;
    long m_totalMillis = kTotalTimeoutMillis;
};
