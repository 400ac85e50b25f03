// The autoplay bot: plays the running game through the remote's keys alone, one level after
// another. Before each frame it looks at the running level (a new controller starts a new entry
// of its report), lets the level's pilot choose a key and hands it to the remote pad. A single
// level is left through its result row's Menu button, and the bot is done; a run of many
// (`keepPlaying`) takes Next, or Replay where Next leads nowhere, until its frames are used up.
#pragma once

#include <memory>

#include "host/autoplay/AutoplayReport.h"
#include "host/autoplay/LevelPilot.h"
#include "host/autoplay/RemotePad.h"

class CGameControler;

namespace host {

class AutoplayBot {
public:
    // A level the bot has not won in this many frames is one it cannot finish.
    static constexpr int kLevelFrameCap = 30 * 60 * 70;

    explicit AutoplayBot(bool keepPlaying) : m_keepPlaying(keepPlaying) {}

    // Called before each frame's step; false once the bot is done (or has given up).
    bool beforeFrame();
    // The run ends (its frames are used up, or the game ended itself).
    void finish();
    const AutoplayReport& report() const { return m_report; }

private:
    void startLevel(const CGameControler& g);
    void watch(const CGameControler& g);
    void leaveLevel(bool left, const char* why);
    ResultChoice choiceFor(int level) const;

    bool m_keepPlaying;
    RemotePad m_pad;
    std::unique_ptr<LevelPilot> m_pilot;
    const CGameControler* m_controller = nullptr;
    LevelPlay m_play;
    int m_levelFrames = 0;
    bool m_done = false;
    AutoplayReport m_report;
};

}  // namespace host
