// Number formatting for the pack's text files, fixed so that the same values always give the
// same characters.
#pragma once

#include <string>

namespace content {

// Up to six decimals, trailing zeros dropped but at least one kept ("2.0", "0.25", "-1.5");
// negative zero prints as "0.0". Throws std::invalid_argument for NaN and infinities, which no
// file format here can hold.
std::string formatReal(double value);

}  // namespace content
