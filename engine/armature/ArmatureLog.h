// Log lines of the armature runtime that a game may trigger every frame (a missing animation,
// a display the content lacks) are written once per distinct message.
#pragma once

#include <string>

namespace eng {

void logArmatureProblemOnce(const std::string& message);

}  // namespace eng
