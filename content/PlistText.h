// Property-list XML text for the pack's sprite sheets (and, later, particle emitters): a value
// map written with dictionary keys in sorted order and numbers in fixed formatting, so the same
// map always gives the same bytes.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace content {

// The whole document: XML declaration, doctype and a <plist version="1.0"> holding the map as its
// root dictionary. Throws std::invalid_argument for a null value, which a property list cannot
// hold.
std::string plistXml(const eng::ValueMap& root);

}  // namespace content
