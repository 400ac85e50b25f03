// zlib and gzip streams of tile-layer data.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class CompressedFormat { Zlib, Gzip };

// Inflates a stream that must hold exactly expectedSize bytes; nothing if the stream is damaged,
// truncated or of another size. Never inflates more than expectedSize + 1 bytes, so a hostile
// stream cannot make it allocate without bound.
std::optional<std::string> inflateExact(std::string_view data, CompressedFormat format,
                                        size_t expectedSize);

// A zlib stream at the best compression; the same input always gives the same bytes. Nothing
// only if zlib runs out of memory.
std::optional<std::string> deflateZlib(std::string_view data);

}  // namespace eng
