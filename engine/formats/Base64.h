// Base64 (the standard alphabet with '=' padding) for layer data and property-list data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string base64Encode(std::string_view bytes);
// Blanks and line breaks are ignored; any other character outside the alphabet, or bad
// padding, gives nothing.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace eng
