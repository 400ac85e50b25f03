// Writes RGBA pictures as PNG files fast enough for a headless run that shoots every second:
// unfiltered rows through zlib's fastest level, in horizontal strips compressed side by side
// (each strip ends on a flush, so the strips join into one stream). The same pixels always give
// the same bytes, whatever the machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The PNG file of a width × height RGBA picture (rows from the top, without padding).
std::vector<uint8_t> encodePng(const uint8_t* rgba, int width, int height);

// Writes that file to `path`; false (logged) when it cannot be written.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height);

}  // namespace eng
