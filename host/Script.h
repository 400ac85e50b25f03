// The headless runner's script: timed lines of input and of pictures and states to take.
//
//   at FRAME press KEY      a remote key goes down
//   at FRAME release KEY    ... and comes up
//   at FRAME tap X Y        a finger goes down at design point (X, Y) and lifts one frame later
//   at FRAME shot NAME      the picture of the frame, written as NAME.png
//   at FRAME state NAME     the state of the game, written as NAME.json
//   at FRAME await          before the frame steps, wait for an HTTP answer (runs against a
//                           server: the frame that delivers it no longer depends on speed)
//
// '#' starts a comment; blank lines are ignored; words are separated by blanks; a UTF-8
// byte-order mark at the start is skipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace host {

struct ScriptEvent {
    enum class Kind { Press, Release, TouchBegan, TouchEnded, Shot, State, Await };
    int frame = 0;
    Kind kind = Kind::Press;
    int keyCode = 0;   // Press, Release: the host key code
    eng::Vec2 point;   // TouchBegan, TouchEnded: design coordinates
    std::string name;  // Shot, State: the file name without its extension
    int line = 0;      // where it was written
};

class Script {
public:
    static constexpr int kMaxFrame = 100000000;

    // Reads a script; on the first bad line gives nothing and sets `error` to
    // "FILE:LINE: what is wrong", with control bytes written as \xNN.
    static std::optional<Script> parse(const std::string& text, const std::string& fileName,
                                       std::string& error);
    // Only a regular file is read as a script.
    static std::optional<Script> load(const std::string& path, std::string& error);

    // Every event by frame; the events of one frame in the order of their lines (a tap's lift
    // counts as written on the tap's line).
    const std::vector<ScriptEvent>& events() const { return m_events; }
    // The frame of the last event (a tap counts until its lift); 0 for an empty script.
    int lastFrame() const;

private:
    std::vector<ScriptEvent> m_events;
};

}  // namespace host
