/*
 * Passes key presses and releases from the host on to BKeyJNI, with the key code and the extra
 * value unchanged and the two handles dropped.
 */
#include "jni/KeyManagerNative.h"

#include "keynav/BKeyJNI.h"

extern "C" {

void Java_JGameManager_Manager_KeyManager_onKeyPressed(void* /*env*/, void* /*obj*/, int keyCode,
                                                       int extra) {
    BKeyJNI::onNativeKeyPressed(keyCode, extra);
}

void Java_JGameManager_Manager_KeyManager_onKeyReleased(void* /*env*/, void* /*obj*/, int keyCode,
                                                        int extra) {
    BKeyJNI::onNativeKeyReleased(keyCode, extra);
}
}
