// Strict number parsing and stable number printing for the file readers and writers. A reader
// must notice a damaged number instead of taking it as 0, and a writer must print the same
// value the same way every time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole text (surrounding blanks allowed) must be a decimal integer in range.
std::optional<int64_t> parseInteger(std::string_view text);
// The whole text (surrounding blanks allowed) must be a decimal number within the float range
// (so that it converts to a float safely).
std::optional<double> parseReal(std::string_view text);

// The shortest decimal text that reads back as the same float: "32", "0.1", "-2.5".
std::string formatFloat(float value);

}  // namespace eng
