/*
 * Turns host keys and pointer positions into the calls the game listens to. Keys go to the native
 * entry points, and a Back press also goes to the keypad dispatcher. Touches given in design
 * points are converted and then take the same path as touches in view pixels, each as a one-finger
 * event.
 */
#include "host/HostInput.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "jni/KeyManagerNative.h"
#include "keynav/BKeyJNI.h"

namespace host {

bool isBackKey(int hostKeyCode) {
    return BKeyJNI::getKeyCode(hostKeyCode) == BKEY_BACK;
}

void sendKey(int hostKeyCode, bool pressed) {
    // The platform handles are not used by the game.
    if (!pressed) {
        // A release stops here: only a press raises the back-key notification.
        Java_JGameManager_Manager_KeyManager_onKeyReleased(nullptr, nullptr, hostKeyCode, 0);
        return;
    }
    Java_JGameManager_Manager_KeyManager_onKeyPressed(nullptr, nullptr, hostKeyCode, 0);
    // As on the device, a Back press reaches the remote-key path first, then the engine's
    // back-key notification.
    if (isBackKey(hostKeyCode)) eng::KeypadDispatcher::instance().dispatchBack();
}

void sendTouch(TouchPhase phase, float viewX, float viewY) {
    eng::View& view = eng::Director::instance().getOpenGLView();
    const int ids[] = {kHostTouchId};
    const float xs[] = {viewX};
    const float ys[] = {viewY};
    switch (phase) {
        case TouchPhase::Began:
            view.handleTouchesBegin(1, ids, xs, ys);
            break;
        case TouchPhase::Moved:
            view.handleTouchesMove(1, ids, xs, ys);
            break;
        case TouchPhase::Ended:
            view.handleTouchesEnd(1, ids, xs, ys);
            break;
    }
}

void sendDesignTouch(TouchPhase phase, const eng::Vec2& designPoint) {
    eng::View& view = eng::Director::instance().getOpenGLView();
    eng::Size frame = view.getFrameSize();
    eng::Size design = view.getDesignResolutionSize();
    // Scales each axis and flips y, since design points count from the bottom. In an 800 × 480
    // design shown at 1600 × 960, (100, 80) becomes (200, 800).
    sendTouch(phase, designPoint.x * frame.width / design.width,
              (design.height - designPoint.y) * frame.height / design.height);
}

}  // namespace host
