// Debug log: one line per call on standard error, printf-style.
#pragma once

#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Silences the log (tests and benchmarks that exercise failure paths on purpose).
void setLogEnabled(bool enabled);

// The text with each control byte (and DEL) written as \xNN, so that a line quoting what a file
// or a command line holds stays one readable line.
std::string printable(const std::string& text);

}  // namespace eng
