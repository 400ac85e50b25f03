/*
 * Writes printf-style messages to standard error, each with a fixed prefix and a newline, unless
 * the process-wide switch is off.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
bool g_logEnabled = true;
}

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

}  // namespace eng
