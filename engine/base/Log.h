// Debug log: one line per call on standard error, printf-style.
#pragma once

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Silences the log (tests and benchmarks that exercise failure paths on purpose).
void setLogEnabled(bool enabled);

}  // namespace eng
