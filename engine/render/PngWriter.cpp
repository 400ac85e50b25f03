#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;
constexpr uint8_t kNoFilter = 0;
constexpr size_t kChannels = 4;
// zlib's header for a 32 KB window at its fastest level (the check bits make it a multiple
// of 31).
constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};
constexpr int kRawDeflateWindowBits = -15;
constexpr int kMemoryLevel = 8;
// Strips compressed side by side: an 800 × 480 shot takes under a quarter of the time of one
// stream, and the file grows by a few hundred bytes.
constexpr int kStrips = 4;

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void appendChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    appendBigEndian(out, uint32_t(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    appendBigEndian(out, uint32_t(crc32(0, out.data() + typeAt, uInt(size + 4))));
}

// One strip of rows, raw-deflated on its own: all but the last end on a full byte (a sync
// flush) so that the next strip's blocks can follow; the last ends the stream.
struct Strip {
    const uint8_t* rows = nullptr;
    size_t rowBytes = 0;
    int count = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = 1;  // of the filter bytes and rows, for the stream's checksum
    bool ok = false;

    void compress() {
        z_stream z{};
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, kRawDeflateWindowBits, kMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            return;
        }
        deflated.resize(deflateBound(&z, uLong(count) * uLong(rowBytes + 1)) + 16);
        z.next_out = deflated.data();
        z.avail_out = uInt(deflated.size());
        uint8_t filter = kNoFilter;
        ok = true;
        for (int row = 0; ok && row < count; ++row) {
            const uint8_t* pixels = rows + size_t(row) * rowBytes;
            adler = adler32(adler, &filter, 1);
            adler = adler32(adler, pixels, uInt(rowBytes));
            z.next_in = &filter;
            z.avail_in = 1;
            ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
            z.next_in = const_cast<uint8_t*>(pixels);
            z.avail_in = uInt(rowBytes);
            ok = ok && deflate(&z, Z_NO_FLUSH) == Z_OK;
        }
        int end = ok ? deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
        ok = last ? end == Z_STREAM_END : end == Z_OK;
        deflated.resize(z.total_out);
        deflateEnd(&z);
    }
};

// The zlib stream of the filtered rows, or nothing when zlib fails.
std::vector<uint8_t> compressRows(const uint8_t* rgba, int width, int height) {
    const size_t rowBytes = size_t(width) * kChannels;
    const int strips = std::max(1, std::min(kStrips, height));
    std::vector<Strip> parts(static_cast<size_t>(strips));
    for (int i = 0; i < strips; ++i) {
        const int first = height * i / strips, end = height * (i + 1) / strips;
        Strip& part = parts[size_t(i)];
        part.rows = rgba + size_t(first) * rowBytes;
        part.rowBytes = rowBytes;
        part.count = end - first;
        part.last = i == strips - 1;
    }
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < parts.size(); ++i) helpers.emplace_back(&Strip::compress, &parts[i]);
    parts[0].compress();
    for (std::thread& helper : helpers) helper.join();

    std::vector<uint8_t> stream(kZlibHeader, kZlibHeader + sizeof kZlibHeader);
    uLong adler = 1;
    for (const Strip& part : parts) {
        if (!part.ok) return {};
        stream.insert(stream.end(), part.deflated.begin(), part.deflated.end());
        adler = adler32_combine(adler, part.adler, z_off_t(part.count) * z_off_t(rowBytes + 1));
    }
    appendBigEndian(stream, uint32_t(adler));
    return stream;
}

}  // namespace

std::vector<uint8_t> encodePng(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    std::vector<uint8_t> stream = compressRows(rgba, width, height);
    if (stream.empty()) return {};
    std::vector<uint8_t> header;
    appendBigEndian(header, uint32_t(width));
    appendBigEndian(header, uint32_t(height));
    // Then deflate compression, the standard row filters and no interlacing.
    header.insert(header.end(), {kBitDepth, kColourTypeRgba, 0, 0, 0});
    std::vector<uint8_t> png(kSignature, kSignature + sizeof kSignature);
    appendChunk(png, "IHDR", header.data(), header.size());
    appendChunk(png, "IDAT", stream.data(), stream.size());
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height) {
    std::vector<uint8_t> png = encodePng(rgba, width, height);
    if (png.empty()) {
        log("cannot encode %s", path.c_str());
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) log("cannot write %s", path.c_str());
    return ok;
}

}  // namespace eng
