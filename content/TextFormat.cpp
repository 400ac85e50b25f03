/*
 * Prints a double in two snprintf passes, the first to measure and the second to write, then cuts
 * the text back to its shortest form with one decimal.
 */
#include "content/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace content {

namespace {
constexpr int kRealDecimals = 6;
}  // namespace

std::string formatReal(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a real number must be finite");
    int length = std::snprintf(nullptr, 0, "%.*f", kRealDecimals, value);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.*f", kRealDecimals, value);
    text.pop_back();
    // 2.500000 is cut to 2.5; in 2.000000 the search stops at the point, so one zero is kept.
    size_t last = text.find_last_not_of('0');
    if (text[last] == '.') ++last;
    text.erase(last + 1);
    // Reached by small negatives too: -0.0000001 prints as -0.000000.
    if (text == "-0.0") text = "0.0";
    return text;
}

}  // namespace content
