/*
 * Keeps each picture as an RGBA surface and makes a device copy from it when a renderer first
 * asks. A set of live textures lets a departing renderer, or a lost context, drop those copies
 * while the surfaces stay.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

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
}  // namespace

Texture::Texture() {
    liveTextures().insert(this);
}

void Texture::dropAllDeviceTextures(SDL_Renderer* renderer) {
    for (Texture* texture : liveTextures()) {
        if (!renderer || texture->m_deviceOwner == renderer) texture->dropDeviceTexture();
    }
}

// The surface is used up on every path: kept as it is, or freed after conversion, even when the
// conversion fails.
Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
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
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) return nullptr;
    return createWithSurface(surface, fullPath);
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropDeviceTexture();
    if (m_surface) SDL_FreeSurface(m_surface);
}

Color4B Texture::pixelAt(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // Rows are pitch bytes apart, which can be more than 4 * width. With a pitch of 64, pixel (3,
    // 2) starts at byte 2 * 64 + 3 * 4 = 140.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const uint8_t* p = row + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    // There is room for one device copy, so a different renderer replaces it. After a failure both
    // fields stay null and the next draw tries again.
    if (m_device && m_deviceOwner == renderer) return m_device;
    dropDeviceTexture();
    m_device = SDL_CreateTextureFromSurface(renderer, m_surface);
    if (!m_device) {
        log("cannot make a device texture for %s: %s", m_name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_device, SDL_BLENDMODE_BLEND);
    m_deviceOwner = renderer;
    return m_device;
}

void Texture::dropDeviceTexture() {
    if (m_device) SDL_DestroyTexture(m_device);
    m_device = nullptr;
    m_deviceOwner = nullptr;
}

}  // namespace eng
