/*
 * Keeps texts already logged for the life of the process; each inserts once.
 */
#include "engine/armature/ArmatureLog.h"

#include <set>

#include "engine/base/Log.h"

namespace eng {

void logArmatureProblemOnce(const std::string& message) {
    static std::set<std::string> said;
    if (said.insert(message).second) log("%s", message.c_str());
}

}  // namespace eng
