/*
 * Decodes pictures into RGBA surfaces and makes SDL textures from them on demand. Files and byte
 * strings pass through one loader that checks the size limit, and the resulting surface becomes an
 * autoreleased Texture that owns it. Drawing code then asks for a device copy of the whole picture
 * or of one mirrored rectangle; both kinds are kept until another renderer asks or the copies are
 * dropped. File-level state holds the set of live textures, the device limit and the text of the
 * last size refusal, so the device limit has to be set before the pictures it should govern are
 * loaded.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

#include "engine/base/Log.h"

namespace eng {

namespace {
// Every live texture, so that a renderer going away can drop the device copies it made.
// Never destroyed: textures held by other statics may outlive any ordinary static.
std::set<Texture*>& liveTextures() {
    static auto* textures = new std::set<Texture*>();
    return *textures;
}

// The window renderer's largest texture; 0 where it states none.
int s_deviceWidth = 0;
int s_deviceHeight = 0;

// A PNG file opens with its signature and then the IHDR chunk: length, type, width, height.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature takes 8 bytes and the chunk length 4, so the type starts at 12; the type takes 4
// more, which puts the width at 16, the height at 20 and the end at 24.
constexpr size_t kPngChunkTypeAt = 12;
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngSizeEnd = 24;

// One number for a rectangle of a picture (sides up to kMaxPictureSide fit 14 bits) and how it
// is mirrored.
uint64_t regionKey(int x, int y, int w, int h, bool flipX, bool flipY) {
    // Four numbers of 14 bits take 56 bits and the two mirror flags bring the key to 58, within
    // the 64 available. Each field holds up to 16383, so different rectangles inside a picture
    // cannot share a key.
    constexpr int kBits = 14;
    static_assert(Texture::kMaxPictureSide < (1 << kBits), "a side must fit the key");
    return ((((uint64_t(x) << kBits | uint64_t(y)) << kBits | uint64_t(w)) << kBits | uint64_t(h))
            << 2) |
           uint64_t(flipX) << 1 | uint64_t(flipY);
}

// The most significant byte comes first, whatever the processor's own order: the bytes 00 00 03 20
// give 800.
uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The width and height a PNG header states, read without decoding anything; nothing when the
// stream is not a PNG. The stream is left where it was.
std::optional<std::pair<uint32_t, uint32_t>> pngStatedSize(SDL_RWops* stream) {
    Sint64 start = SDL_RWtell(stream);
    unsigned char head[kPngSizeEnd];
    size_t read = SDL_RWread(stream, head, 1, sizeof head);
    // Rewound even after a short read, because the decoder that gets the stream next has to see
    // the signature again.
    SDL_RWseek(stream, start, RW_SEEK_SET);
    if (read != sizeof head || std::memcmp(head, kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(head + kPngChunkTypeAt, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return std::make_pair(bigEndian32(head + kPngWidthAt), bigEndian32(head + kPngWidthAt + 4));
}

std::string& sizeRefusal() {
    static std::string refusal;
    return refusal;
}

bool withinLimit(uint64_t width, uint64_t height, const std::string& name) {
    const Size limit = Texture::pictureLimit();
    // The limit itself is allowed: with 8192, a side of 8192 passes and 8193 is refused. The
    // comparison is in 64 bits, so a stated size above the int range is not cut down to a small
    // one first.
    if (width <= uint64_t(limit.width) && height <= uint64_t(limit.height)) return true;
    sizeRefusal() = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
                    std::to_string(int(limit.width)) + " x " + std::to_string(int(limit.height));
    log("picture %s is %llu x %llu pixels, more than the %d x %d that can be shown: not loaded",
        name.c_str(), static_cast<unsigned long long>(width),
        static_cast<unsigned long long>(height), int(limit.width), int(limit.height));
    return false;
}

// Decodes the picture in `stream` (closed here), refusing one over the limit before decoding
// it when its header tells the size.
SDL_Surface* loadWithinLimit(SDL_RWops* stream, const std::string& name) {
    // Cleared on each load, even one without a stream, because TextureCache::addImage takes a
    // non-empty text to mean that this load failed for its size.
    sizeRefusal().clear();
    if (!stream) return nullptr;
    if (auto stated = pngStatedSize(stream);
        stated && !withinLimit(stated->first, stated->second, name)) {
        SDL_RWclose(stream);
        return nullptr;
    }
    // The 1 hands the stream over to SDL_image, which closes it whether or not decoding succeeds.
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    // Other formats reach this point with no size checked, so the decoded surface is measured as
    // well.
    if (surface && !withinLimit(uint64_t(surface->w), uint64_t(surface->h), name)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

void Texture::setDeviceLimit(int maxWidth, int maxHeight) {
    s_deviceWidth = std::max(0, maxWidth);
    s_deviceHeight = std::max(0, maxHeight);
}

const std::string& Texture::lastSizeRefusal() {
    return sizeRefusal();
}

Size Texture::pictureLimit() {
    auto side = [](int device) {
        // A device side of 4096 gives 4096, while 16384 and 0 both give 8192.
        return device > 0 ? std::min(device, kMaxPictureSide) : kMaxPictureSide;
    };
    return Size(float(side(s_deviceWidth)), float(side(s_deviceHeight)));
}

Texture::Texture() {
    liveTextures().insert(this);
}

void Texture::dropAllDeviceTextures(SDL_Renderer* renderer) {
    for (Texture* texture : liveTextures()) {
        if (!renderer || texture->m_deviceOwner == renderer) texture->dropDeviceTexture();
    }
}

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    // The pixel readers below count on four bytes per pixel in the order R, G, B, A, which is what
    // RGBA32 means on either byte order.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked: the surface was handed over to this function, so a
        // failed conversion must not leave it behind.
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    auto* texture = new Texture();
    texture->m_surface = rgba;
    texture->m_width = rgba->w;
    texture->m_height = rgba->h;
    texture->m_name = name;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromFile(const std::string& fullPath) {
    return createWithSurface(loadWithinLimit(SDL_RWFromFile(fullPath.c_str(), "rb"), fullPath),
                             fullPath);
}

Texture* Texture::createFromBytes(const std::string& bytes, const std::string& name) {
    // SDL reads the caller's bytes in place without copying them. They need to live only during
    // this call, since the stream is closed before it returns.
    return createWithSurface(
        loadWithinLimit(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), name), name);
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropDeviceTexture();
    if (m_surface) SDL_FreeSurface(m_surface);
}

Color4B Texture::pixelAt(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width times 4.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const uint8_t* p = row + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool Texture::contains(int x, int y, int w, int h) const {
    // The far edges may touch the picture's border: in a picture 100 wide, x = 90 with w = 10 fits
    // and w = 11 does not.
    return m_surface && x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= m_width && y + h <= m_height;
}

bool Texture::isOpaque(int x, int y, int w, int h) {
    if (!contains(x, y, w, h)) return false;
    // Mirroring moves pixels without changing their alpha, so one key without flips answers for
    // all four variants.
    const uint64_t key = regionKey(x, y, w, h, false, false);
    auto found = m_opaque.find(key);
    if (found != m_opaque.end()) return found->second;
    // The scan stops at the first alpha below 255, so only an opaque rectangle is read in full.
    bool opaque = true;
    for (int row = y; opaque && row < y + h; ++row) {
        const auto* p = static_cast<const uint8_t*>(m_surface->pixels) + row * m_surface->pitch;
        for (int column = x; opaque && column < x + w; ++column) opaque = p[column * 4 + 3] == 255;
    }
    m_opaque.emplace(key, opaque);
    return opaque;
}

void Texture::serve(SDL_Renderer* renderer) {
    if (m_deviceOwner != renderer) dropDeviceTexture();
    m_deviceOwner = renderer;
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    serve(renderer);
    if (m_device) return m_device;
    m_device = SDL_CreateTextureFromSurface(renderer, m_surface);
    if (!m_device) {
        log("cannot make a device texture for %s: %s", m_name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_device, SDL_BLENDMODE_BLEND);
    return m_device;
}

SDL_Texture* Texture::regionTexture(SDL_Renderer* renderer, int x, int y, int w, int h, bool flipX,
                                    bool flipY) {
    if (!contains(x, y, w, h)) return nullptr;
    // This has to come before the lookup: a change of renderer empties m_regions, and a copy found
    // earlier would belong to the previous renderer.
    serve(renderer);
    // The first request adds a null entry, so the reference both tells whether a copy exists and
    // is the place where the new one is stored.
    SDL_Texture*& region = m_regions[regionKey(x, y, w, h, flipX, flipY)];
    if (region) return region;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) return nullptr;
    for (int row = 0; row < h; ++row) {
        // With y = 10 and h = 4, a vertical flip fills row 0 from picture row 13 and row 3 from
        // row 10; unflipped, row 0 reads row 10.
        const int from = flipY ? y + h - 1 - row : y + row;
        const auto* in =
            static_cast<const uint32_t*>(m_surface->pixels) + from * m_surface->pitch / 4;
        // The pitch is in bytes and the pointer steps by whole four-byte pixels, hence the
        // division by 4.
        auto* out = static_cast<uint32_t*>(pixels->pixels) + row * pixels->pitch / 4;
        for (int column = 0; column < w; ++column) {
            out[column] = in[flipX ? x + w - 1 - column : x + column];
        }
    }
    region = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (!region) {
        log("cannot make a device texture for part of %s: %s", m_name.c_str(), SDL_GetError());
        m_regions.erase(regionKey(x, y, w, h, flipX, flipY));
    }
    return region;
}

// Leaves the CPU pixels and the opacity results alone, so the next draw can rebuild the copies
// without reading the picture file again.
void Texture::dropDeviceTexture() {
    if (m_device) SDL_DestroyTexture(m_device);
    for (auto& [key, region] : m_regions) SDL_DestroyTexture(region);
    m_regions.clear();
    m_device = nullptr;
    m_deviceOwner = nullptr;
}

}  // namespace eng
