#include "host/autoplay/RemotePad.h"

#include "host/HostInput.h"

namespace host {

void RemotePad::want(int key, bool tap) {
    if (tap) {
        if (m_tapKey == kNoKey && !m_tapDown) m_tapKey = key;
        m_wanted = kNoKey;
        return;
    }
    m_wanted = key;
}

void RemotePad::deliver() {
    // A tap's key comes up on the frame after its press.
    if (m_tapDown) {
        sendKey(m_held, false);
        m_held = kNoKey;
        m_tapDown = false;
        return;
    }
    // A tap is a fresh stroke, also of the key already held.
    int next = m_tapKey != kNoKey ? m_tapKey : m_wanted;
    if (m_held == next && m_tapKey == kNoKey) return;
    if (m_held != kNoKey) {
        sendKey(m_held, false);
        m_held = kNoKey;
        return;
    }
    sendKey(next, true);
    m_held = next;
    if (next == m_tapKey) {
        m_tapKey = kNoKey;
        m_tapDown = true;
    }
}

void RemotePad::letGo() {
    if (m_held != kNoKey) sendKey(m_held, false);
    m_held = kNoKey;
    m_tapKey = kNoKey;
    m_tapDown = false;
}

}  // namespace host
