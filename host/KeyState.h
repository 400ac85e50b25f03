// Reports the key stack in state files, under "keys": one entry per key-navigable layer, bottom
// to top, with its flags, its focus grid and focus, and its highlight.
#pragma once

#include <json/json.h>

namespace host {

// The key stack's layers, bottom to top; null without a key manager.
Json::Value keyStackState();
void registerKeyState();

}  // namespace host
