// JSON text for the pack's layout and armature files: object keys in byte order, two-space
// indentation, reals in fixed formatting (see formatReal), so the same value always gives the
// same bytes.
#pragma once

#include <json/value.h>

#include <string>

namespace content {

// The document with a final line break. Throws std::invalid_argument for a non-finite real.
std::string jsonText(const Json::Value& value);

}  // namespace content
