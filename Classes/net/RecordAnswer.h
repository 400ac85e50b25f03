// The checks on a record board's answer: the bytes as given (never read as a zero-terminated
// string), a strict JSON read with a nesting limit, then each of the six slots taken only when its
// members have the expected types and ranges. Names are cleaned for drawing.
#pragma once

#include <cstddef>
#include <string>

#include "net/RankSlot.h"

namespace RecordAnswer {

// A bigger answer is not parsed: the real ones are a few hundred bytes.
constexpr size_t kMaxBytes = 64 * 1024;
constexpr int kMaxNesting = 64;
constexpr int kMaxOrder = 999999;
constexpr int kMaxNameCharacters = 16;

struct Reading {
    // False when the document as a whole was refused: no slot was read.
    bool taken = false;
    // Slots that failed their checks are left empty.
    RankSlots slots;
    // What was wrong, "" when nothing was.
    std::string problems;
};

Reading Read(const char* data, size_t length);

// Invalid UTF-8 replaced by U+FFFD, control and bidirectional-control characters removed, blanks
// trimmed at both ends, at most kMaxNameCharacters characters kept.
std::string CleanName(const std::string& raw);

}  // namespace RecordAnswer
