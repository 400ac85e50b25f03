// Reports the key stack in state files, under "keys": one entry per key-navigable layer, bottom
// to top, with its flags, its focus grid and focus, and its highlight; and the key manager's
// gates under "keyGates".
#pragma once

#include <json/json.h>

namespace host {

// The key stack's layers, bottom to top; null without a key manager.
Json::Value keyStackState();
// The key manager's gates, under "keyGates": its switch ("control"), the one-key latch
// ("keyHeld") and the number of blockers held; null without a key manager.
Json::Value keyGatesState();
void registerKeyState();

}  // namespace host
