// The native entry points through which the host application delivers remote-key events. The
// first two parameters are the platform's environment and object handles, which the game does
// not use.
#pragma once

extern "C" {
void Java_JGameManager_Manager_KeyManager_onKeyPressed(void* env, void* obj, int keyCode,
                                                       int extra);
void Java_JGameManager_Manager_KeyManager_onKeyReleased(void* env, void* obj, int keyCode,
                                                        int extra);
}
