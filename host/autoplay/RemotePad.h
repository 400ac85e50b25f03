// The autoplay bot's hand on the remote: one key down at a time, as the key manager takes one
// key at a time, and at most one change (a press or a release) per frame, through the same key
// entry points the host's keyboard uses.
#pragma once

namespace host {

class RemotePad {
public:
    static constexpr int kNoKey = 0;

    // What the bot wants this frame: `key` held (kNoKey: nothing held), or tapped (pressed for
    // one frame, then released) when `tap` is set.
    void want(int key, bool tap = false);
    // Sends this frame's change, if any.
    void deliver();
    // Lets the key go at once (the run ends).
    void letGo();

    int held() const { return m_held; }
    // A wanted tap has been pressed and released.
    bool idle() const { return m_held == kNoKey && m_tapKey == kNoKey; }

private:
    int m_held = kNoKey;
    int m_wanted = kNoKey;
    int m_tapKey = kNoKey;   // a tap waiting to be pressed
    bool m_tapDown = false;  // the held key is a tap, released on the next frame
};

}  // namespace host
