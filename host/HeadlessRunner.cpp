/*
 * Plays a script against the game without a window, stepping the director by a fixed interval
 * instead of real time. In each frame run() first delivers that frame's input, then advances the
 * game, then takes the shots and state files asked for, so these show the effect of the input. The
 * run stops at the last frame, when the driver says so or when the game ends.
 */
#include "host/HeadlessRunner.h"

#include <algorithm>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/HostInput.h"
#include "host/StateFile.h"
#include "net/CHttpHandle.h"

namespace host {

namespace {
// Ends the wait of an "await" line whose answer never comes; no run comes near it.
constexpr long kAwaitMillis = 10000;
}  // namespace

// The last frame is read from m_script because the parameter has been moved from by then. This
// needs m_script declared before m_lastFrame, as members are initialised in declaration order.
HeadlessRunner::HeadlessRunner(Script script, int frames, std::string outDir)
    : m_script(std::move(script)),
      m_lastFrame(std::max(frames, m_script.lastFrame())),
      m_outDir(std::move(outDir)) {}

HeadlessRunner::~HeadlessRunner() = default;

// With no length given by frames or script, the driver decides the end and kMaxFrame is only the
// upper bound; a length already set still applies.
void HeadlessRunner::setDriver(Driver driver) {
    m_driver = std::move(driver);
    if (m_lastFrame == 0) m_lastFrame = Script::kMaxFrame;
}

bool HeadlessRunner::run() {
    eng::Director& director = eng::Director::instance();
    const auto& events = m_script.events();
    bool ok = true;
    size_t next = 0;
    for (m_frame = 0; m_frame <= m_lastFrame; ++m_frame) {
        size_t first = next;
        // The driver is asked before the frame's events go out. When it returns false, this frame
        // is still played and recorded in full before the loop ends.
        bool driving = !m_driver || m_driver();
        for (; next < events.size() && events[next].frame == m_frame; ++next) deliver(events[next]);
        // Frame 0 delivers and records without advancing, so it shows the starting state. A last
        // frame of 3 gives four passes but three steps.
        if (m_frame > 0) director.mainLoop(eng::kFrameInterval);
        // record() stands first so that one failed file does not keep the later ones from being
        // written.
        for (size_t i = first; i < next; ++i) ok = record(events[i]) && ok;
        m_lastRun = m_frame;
        if (!driving) break;
        if (director.isEnding()) {
            reportSkipped(next);
            break;
        }
    }
    return ok;
}

void HeadlessRunner::deliver(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::Kind::Press:
            sendKey(event.keyCode, true);
            break;
        case ScriptEvent::Kind::Release:
            sendKey(event.keyCode, false);
            break;
        case ScriptEvent::Kind::TouchBegan:
            sendDesignTouch(TouchPhase::Began, event.point);
            break;
        case ScriptEvent::Kind::TouchEnded:
            sendDesignTouch(TouchPhase::Ended, event.point);
            break;
        case ScriptEvent::Kind::Await:
            awaitAnswer();
            break;
        // Nothing to send: record() handles these once the frame has advanced.
        case ScriptEvent::Kind::Shot:
        case ScriptEvent::Kind::State:
            break;
    }
}

// The game itself never waits: this holds the run's frames, not the game's loop, so that a
// script sees the answer at a known frame however fast the run goes. Nothing is awaited when
// every answer has been delivered already.
void HeadlessRunner::awaitAnswer() const {
    const CHttpHandle* records = CHttpHandle::g_pInstance;
    if (!records || records->PendingRequests() == 0) {
        eng::log("await: no record request is in flight before frame %d", m_frame);
        return;
    }
    if (!eng::HttpClient::instance().waitForCompletions(kAwaitMillis))
        eng::log("await: no answer had arrived before frame %d", m_frame);
}

bool HeadlessRunner::record(const ScriptEvent& event) {
    if (event.kind == ScriptEvent::Kind::Shot)
        return shoot(eng::joinPath(m_outDir, event.name + ".png"));
    if (event.kind == ScriptEvent::Kind::State)
        return writeTextFile(eng::joinPath(m_outDir, event.name + ".json"),
                             stateText(buildState(unsigned(m_frame))));
    return true;
}

bool HeadlessRunner::shoot(const std::string& path) {
    // The renderer is made at the first shot and reused, so a run without shots needs none.
    if (!m_renderer) m_renderer = eng::Renderer::createOffscreen();
    if (!m_renderer) return false;
    eng::Director::instance().drawScene(*m_renderer);
    return m_renderer->savePNG(path);
}

// Reports only lost output, not undelivered input, and leaves the run's result unchanged. If the
// game ends at frame 10, a shot set for frame 12 is logged here.
void HeadlessRunner::reportSkipped(size_t next) const {
    const auto& events = m_script.events();
    for (size_t i = next; i < events.size(); ++i) {
        const ScriptEvent& e = events[i];
        if (e.kind == ScriptEvent::Kind::Shot || e.kind == ScriptEvent::Kind::State)
            eng::log("the game ended at frame %d: %s \"%s\" (frame %d) was not taken", m_frame,
                     e.kind == ScriptEvent::Kind::Shot ? "shot" : "state", e.name.c_str(), e.frame);
    }
}

}  // namespace host
