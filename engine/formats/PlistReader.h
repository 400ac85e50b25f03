// Reader of XML property lists: a <plist> whose one child is a <dict> (a bare <dict> root is
// accepted too). Element types map onto Value as follows:
//   dict → ValueMap, array → ValueVector, string → String, real → Float, true/false → Bool,
//   integer → Int (one outside the int range is kept as its exact decimal String),
//   date → String as written, data → String of its base64 text with the line breaks removed.
// Malformed input (bad XML, another root, a key without a value, an unknown element, a number
// that does not parse, bad base64) is logged with the source name and line and gives an empty
// map: a half-read dictionary would hide the damage.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace eng {

// Reads an asset through FileUtils, so a missing file is logged once; empty map on failure, and
// a malformed file is reported to FileUtils as damaged.
ValueMap readPlistFile(const std::string& assetPath);
// sourceName names the text in log lines.
ValueMap readPlistText(const std::string& text, const std::string& sourceName = "(text)");

}  // namespace eng
