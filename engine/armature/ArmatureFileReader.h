// Reads armature description files (JSON, see ArmatureFormat.md). Damaged input never stops
// the reading: each problem is logged with the file name and where it is, and the reader keeps
// what it can (a bone without display, a bone on the root, an unplayable animation slot).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace eng {

// The armatures described by the text; nothing when it is not an armature file (not JSON, or
// without an "armatures" list).
std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text,
                                                           const std::string& sourceName);
// The same; when it gives nothing, `problem` says why.
std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text,
                                                           const std::string& sourceName,
                                                           std::string& problem);

}  // namespace eng
