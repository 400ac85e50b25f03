// Translation of the host's key codes (Android key-event codes) into the game's key codes, and
// the hand-over of key events to the key manager.
#pragma once

#include "keynav/BkeyCode.h"

class BKeyJNI {
public:
    // The game's code for a host code; BKEY_NONE for every code the game does not use.
    static int getKeyCode(int hostCode);
    // A host key went down / came up. Unmapped keys are dropped; `extra` carries nothing the
    // game reads.
    static void onNativeKeyPressed(int hostCode, int extra);
    static void onNativeKeyReleased(int hostCode, int extra);

private:
    static void deliver(int hostCode, bool pressed);
};
