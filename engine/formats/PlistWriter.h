// Writer of XML property lists, the counterpart of PlistReader. The map becomes the root
// dictionary with its keys in the map's (sorted) order and floats in their shortest exact
// form, so the same map always gives the same bytes. A null Value is written as an empty
// string, which reads back as "" and 0 just as the null did.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace eng {

std::string writePlist(const ValueMap& root);

}  // namespace eng
