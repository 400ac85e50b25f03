/*
 * Writes prefixed printf-style lines to standard error behind one global switch; log() prints its
 * arguments unescaped, so callers quoting outside text pass it through printable() first.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {

bool g_logEnabled = true;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

bool isControl(unsigned char c) {
    return c < kFirstPrintable || c == kDelete;
}

}  // namespace

void setLogEnabled(bool enabled) {
    g_logEnabled = enabled;
}

void log(const char* format, ...) {
    if (!g_logEnabled) return;
    va_list args;
    va_start(args, format);
    std::fputs("[quillborn] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

std::string printable(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    // Unsigned, so bytes from 0x80 up, such as UTF-8 sequences, pass through instead of comparing
    // below 0x20.
    for (unsigned char c : text) {
        if (!isControl(c)) {
            result += char(c);
            continue;
        }
        // Four characters plus the terminating zero.
        char escape[sizeof "\\xff"];
        std::snprintf(escape, sizeof escape, "\\x%02x", c);
        result += escape;
    }
    return result;
}

}  // namespace eng
