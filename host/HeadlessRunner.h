// The headless run: exactly 1/70 s per frame, the script's input delivered at its frames, and
// only the frames the script shoots drawn (offscreen, 800 × 480).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/Script.h"

namespace eng {
class Renderer;
}

namespace host {

class HeadlessRunner {
public:
    // Runs until frame `frames` or the script's last frame, whichever is later; shots and
    // states go to `outDir`.
    HeadlessRunner(Script script, int frames, std::string outDir);
    ~HeadlessRunner();

    // Called before each frame's input; when it answers false the run ends after that frame.
    // A run with a driver and no frame count of its own lasts until the driver ends it.
    using Driver = std::function<bool()>;
    void setDriver(Driver driver);

    // Runs the whole script; false if a shot or state could not be written.
    bool run();
    // The last frame that ran.
    int lastFrameRun() const { return m_lastRun; }

private:
    void deliver(const ScriptEvent& event);
    void awaitAnswer() const;
    bool record(const ScriptEvent& event);
    bool shoot(const std::string& path);
    void reportSkipped(size_t next) const;

    Script m_script;
    int m_lastFrame;
    std::string m_outDir;
    int m_frame = 0;
    int m_lastRun = 0;
    std::unique_ptr<eng::Renderer> m_renderer;
    Driver m_driver;
};

}  // namespace host
