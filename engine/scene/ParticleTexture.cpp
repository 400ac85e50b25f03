/*
 * Finds or makes the picture of a particle effect. particleTexture tries the named file, first in
 * the effect's folder and then under its bare name, looking in the cache before the disk. Next
 * comes the picture embedded in the settings, decoded from base64 and, if needed, gzip, and last
 * the generated white dot. Whichever is used ends up in the shared texture cache.
 */
#include "engine/scene/ParticleTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Compression.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSettings.h"

namespace eng {

namespace {

constexpr const char* kWhiteDotKey = "particle: white dot";
constexpr int kWhiteDotSize = 16;
// Embedded pictures are small; a larger size in a gzip trailer means damaged data.
constexpr size_t kMaxEmbeddedBytes = 16u << 20;
// A gzip stream ends with a four-byte checksum and the four-byte size.
constexpr size_t kGzipTrailerSize = 8;
constexpr unsigned char kGzipMagic[2] = {0x1f, 0x8b};
constexpr unsigned char kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool startsWith(const std::string& bytes, const unsigned char* magic, size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

// The uncompressed size a gzip stream states in its last four bytes (little-endian).
size_t gzipStatedSize(const std::string& bytes) {
    // Needs at least four bytes, which embeddedPicture checks first. Final bytes 00 01 00 00 give
    // 256.
    const auto* end = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size());
    return size_t(end[-4]) | size_t(end[-3]) << 8 | size_t(end[-2]) << 16 | size_t(end[-1]) << 24;
}

// PNG bytes from the embedded text: base64 of gzip-compressed or of plain picture bytes.
std::optional<std::string> embeddedPicture(const std::string& base64) {
    std::optional<std::string> bytes = base64Decode(base64);
    if (!bytes) return std::nullopt;
    if (startsWith(*bytes, kPngMagic, sizeof kPngMagic)) return bytes;
    if (!startsWith(*bytes, kGzipMagic, sizeof kGzipMagic) || bytes->size() < kGzipTrailerSize) {
        return std::nullopt;
    }
    size_t size = gzipStatedSize(*bytes);
    // The size comes from the data itself, so it is bounded before inflateExact is asked for that
    // much output.
    if (size == 0 || size > kMaxEmbeddedBytes) return std::nullopt;
    return inflateExact(*bytes, CompressedFormat::Gzip, size);
}

Texture* decodeEmbedded(const std::string& base64, const std::string& key) {
    std::optional<std::string> picture = embeddedPicture(base64);
    if (!picture) return nullptr;
    Texture* texture = Texture::createFromBytes(*picture, key);
    // A picture that fails to decode is not cached, and the caller falls back to the dot.
    if (texture) TextureCache::instance().addTexture(key, texture);
    return texture;
}

}  // namespace

Texture* particleWhiteDot() {
    TextureCache& cache = TextureCache::instance();
    if (Texture* dot = cache.textureForKey(kWhiteDotKey)) return dot;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteDotSize, kWhiteDotSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Opaque out to half the radius, then fading to nothing at the rim.
    float radius = kWhiteDotSize / 2.f;
    for (int y = 0; y < kWhiteDotSize; ++y) {
        // Rows are pitch bytes apart, which may be more than the width times four.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kWhiteDotSize; ++x) {
            // Distance from the pixel's centre to the dot's centre, in radii. Pixel (14, 8) gives
            // about 0.81 and so an alpha of 94; the corner pixels lie beyond 1 and clamp to 0.
            float d = std::hypot(float(x) + 0.5f - radius, float(y) + 0.5f - radius) / radius;
            float alpha = std::max(0.f, std::min(1.f, 2 * (1 - d)));
            uint8_t* p = row + x * 4;
            // White even where transparent: alpha alone carries the shape, and the particle's
            // colour tints it.
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(alpha * 255));
        }
    }
    Texture* dot = Texture::createWithSurface(surface, kWhiteDotKey);
    cache.addTexture(kWhiteDotKey, dot);
    return dot;
}

Texture* particleTexture(const ParticleSettings& settings, const std::string& effectDir,
                         const std::string& effectName) {
    const std::string& name = settings.textureFileName;
    FileUtils& files = FileUtils::instance();
    TextureCache& cache = TextureCache::instance();
    std::string beside = name.empty() ? "" : joinPath(effectDir, name);
    for (const std::string& path : {beside, name}) {
        if (path.empty()) continue;
        if (Texture* cached = cache.textureForKey(path)) return cached;
        if (files.exists(path)) {
            // A file that exists but fails to load does not end the search; the next path and then
            // the embedded picture are tried.
            if (Texture* texture = cache.addImage(path)) return texture;
        }
    }
    if (!settings.textureImageData.empty()) {
        // A named picture is cached under the path its file would have, so the loop above finds it
        // next time without decoding it again.
        std::string key = beside.empty() ? effectName + ": embedded picture" : beside;
        if (Texture* texture = decodeEmbedded(settings.textureImageData, key)) return texture;
        log("particles %s: the embedded picture cannot be read", effectName.c_str());
        files.reportDamaged(effectName, "the embedded picture cannot be read");
    }
    // Report the missing file (strict runs fail on it), then show something.
    if (!beside.empty()) files.reportMissing(beside);
    // Logged only when the effect gives no picture at all; the other failures have been reported
    // above.
    if (name.empty() && settings.textureImageData.empty()) {
        log("particles %s: no picture named; drawing white dots", effectName.c_str());
    }
    return particleWhiteDot();
}

}  // namespace eng
