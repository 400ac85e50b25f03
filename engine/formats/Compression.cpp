/*
 * Packs and unpacks whole in-memory buffers, each with a single zlib call and no streaming loop.
 * Inflating relies on the caller knowing the result's size, which fixes the output buffer
 * beforehand; deflating asks zlib for the worst case and trims afterwards.
 */
#include "engine/formats/Compression.h"

#include <zlib.h>

#include <limits>

namespace eng {

namespace {

constexpr int kZlibWindowBits = 15;
constexpr int kGzipWindowBits = 15 + 16;  // zlib's convention for a gzip wrapper

}  // namespace

std::optional<std::string> inflateExact(std::string_view data, CompressedFormat format,
                                        size_t expectedSize) {
    // zlib counts the buffers in uInt, so a larger size would be cut by the casts below. The
    // second test uses >= because expectedSize + 1 has to fit too.
    if (data.size() > std::numeric_limits<uInt>::max() ||
        expectedSize >= std::numeric_limits<uInt>::max()) {
        return std::nullopt;
    }
    // Zeroing leaves the allocator hooks null, which makes zlib use its default ones.
    z_stream stream{};
    int bits = format == CompressedFormat::Gzip ? kGzipWindowBits : kZlibWindowBits;
    if (inflateInit2(&stream, bits) != Z_OK) return std::nullopt;
    // One byte more than expected, so that a longer stream is noticed.
    std::string out(expectedSize + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int status = inflate(&stream, Z_FINISH);
    size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Z_STREAM_END means the stream finished and its checksum matched; a truncated or overlong one
    // ends with another status. The size test then catches a valid stream that is too short.
    if (status != Z_STREAM_END || produced != expectedSize) return std::nullopt;
    out.resize(expectedSize);
    return out;
}

std::optional<std::string> deflateZlib(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    // size is the buffer's capacity on entry and the compressed length on return, hence the resize
    // below.
    int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                           reinterpret_cast<const Bytef*>(data.data()),
                           static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace eng
