/*
 * Parses and prints numbers so that damage is detected and values survive a round trip. The
 * parsers trim blanks, let the C library convert, and accept the result only if it consumed every
 * remaining character.
 */
#include "engine/formats/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {

namespace {

constexpr int kMaxFloatDigits = 9;  // enough for any float to read back exactly
constexpr float kLargestPlainInteger = 1e9f;

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a string_view does not
    // promise.
    std::string digits(trimmed(text));
    if (digits.empty()) return std::nullopt;
    // strtoll sets errno on failure but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(digits.c_str(), &end, 10);
    if (errno == ERANGE || end != digits.c_str() + digits.size()) return std::nullopt;
    return static_cast<int64_t>(value);
}

std::optional<double> parseReal(std::string_view text) {
    std::string number(trimmed(text));
    if (number.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    // strtod also accepts "inf" and "nan" and returns infinity on overflow; the finite test
    // rejects all three.
    if (end != number.c_str() + number.size() || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return value;
}

std::string formatFloat(float value) {
    char buf[64];
    // Whole numbers avoid %g, which would print 100000000 as "1e+08". Infinity fails the size
    // bound and falls through to the loop.
    if (value == std::floor(value) && std::fabs(value) < kLargestPlainInteger) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    // Precision grows until the text reads back as the same float: 0.1f already matches at one
    // digit.
    for (int digits = 1; digits <= kMaxFloatDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

}  // namespace eng
