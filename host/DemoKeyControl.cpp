/*
 * Passes a key to the demonstration on stage, or drops it without one.
 */
#include "host/DemoKeyControl.h"

#include "host/EngineDemo.h"

namespace host {

void DemoKeyControl::dispatchKey(BkeyCode code, bool pressed) {
    if (EngineDemo* demo = EngineDemo::current()) demo->onKey(code, pressed);
}

}  // namespace host
