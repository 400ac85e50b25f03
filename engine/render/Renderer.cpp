#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

class WindowRenderer : public Renderer {
public:
    bool open(const std::string& title, int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log("no display: %s", SDL_GetError());
            return false;
        }
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_RESIZABLE);
        if (!m_window) {
            log("cannot open a window: %s", SDL_GetError());
            return false;
        }
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_renderer) {
            log("cannot create a renderer: %s", SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
            Texture::setDeviceLimit(info.max_texture_width, info.max_texture_height);
        }
        return true;
    }
    void endFrame() override { SDL_RenderPresent(m_renderer); }
    Size pixelSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        return Size(float(w), float(h));
    }
};

class OffscreenRenderer : public Renderer {
public:
    bool open(int width, int height) {
        m_target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!m_target) return false;
        m_renderer = SDL_CreateSoftwareRenderer(m_target);
        return m_renderer != nullptr;
    }
};

bool isAxisAligned(const Quad& q) {
    return q.bl.y == q.br.y && q.tl.y == q.tr.y && q.bl.x == q.tl.x && q.br.x == q.tr.x;
}

// Corners that make an axis-aligned rectangle on screen, upright or turned a quarter.
bool coversScreenRect(const Quad& q) {
    return isAxisAligned(q) ||
           (q.bl.x == q.br.x && q.tl.x == q.tr.x && q.bl.y == q.tl.y && q.br.y == q.tr.y);
}

// Design coordinates to the pixels of a target of size `px`, top-left origin.
SDL_FPoint toPixels(const Size& px, const Vec2& design) {
    return SDL_FPoint{design.x * px.width / kDesignWidth,
                      (kDesignHeight - design.y) * px.height / kDesignHeight};
}

SDL_Vertex vertexAt(const Size& px, const Vec2& design, Color4B color, float u, float v) {
    SDL_Vertex vertex;
    vertex.position = toPixels(px, design);
    vertex.color = SDL_Color{color.r, color.g, color.b, color.a};
    vertex.tex_coord = SDL_FPoint{u, v};
    return vertex;
}

SDL_Rect toSdl(const Renderer::PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

// The target's pixels as an RGBA surface (caller frees), or nullptr.
SDL_Surface* readSurface(SDL_Renderer* renderer, const Size& px) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(px.width), int(px.height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

Renderer::~Renderer() {
    if (m_renderer) {
        Texture::dropAllDeviceTextures(m_renderer);
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_target) SDL_FreeSurface(m_target);
    if (m_window) SDL_DestroyWindow(m_window);
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int width, int height) {
    auto renderer = std::make_unique<WindowRenderer>();
    if (!renderer->open(title, width, height)) return nullptr;
    return renderer;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    auto renderer = std::make_unique<OffscreenRenderer>();
    if (!renderer->open(width, height)) {
        log("cannot create an offscreen target: %s", SDL_GetError());
        return nullptr;
    }
    return renderer;
}

Size Renderer::pixelSize() const {
    return m_target ? Size(float(m_target->w), float(m_target->h)) : Size();
}

void Renderer::beginFrame(Color4B clear) {
    m_scissors.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
    m_copies = 0;
    m_geometries = 0;
}

void Renderer::drawTexture(Texture* texture, const Rect& source, bool rotated, const Quad& quad,
                           Color4B color, BlendMode blend) {
    if (!texture || color.a == 0) return;
    SDL_Texture* device = texture->deviceTexture(m_renderer);
    if (!device) return;
    SDL_SetTextureBlendMode(device,
                            blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const Size px = pixelSize();
    if (!rotated && isAxisAligned(quad)) {
        SDL_FPoint a = toPixels(px, quad.bl), b = toPixels(px, quad.tr);
        SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                      std::fabs(b.y - a.y)};
        SDL_Rect src{int(source.origin.x), int(source.origin.y), int(source.size.width),
                     int(source.size.height)};
        int flip = SDL_FLIP_NONE;
        if (quad.br.x < quad.bl.x) flip |= SDL_FLIP_HORIZONTAL;
        if (quad.tl.y < quad.bl.y) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(device, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(device, color.a);
        SDL_RenderCopyExF(m_renderer, device, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
        ++m_copies;
        return;
    }
    float w = float(texture->pixelsWide()), h = float(texture->pixelsHigh());
    float sw = rotated ? source.size.height : source.size.width;
    float sh = rotated ? source.size.width : source.size.height;
    float u0 = source.origin.x / w, v0 = source.origin.y / h;
    float u1 = (source.origin.x + sw) / w, v1 = (source.origin.y + sh) / h;
    SDL_Vertex v[4];
    if (rotated) {
        // Stored turned 90° clockwise: the picture's top edge is the stored region's right edge.
        v[0] = vertexAt(px, quad.bl, color, u0, v0);
        v[1] = vertexAt(px, quad.br, color, u0, v1);
        v[2] = vertexAt(px, quad.tl, color, u1, v0);
        v[3] = vertexAt(px, quad.tr, color, u1, v1);
    } else {
        v[0] = vertexAt(px, quad.bl, color, u0, v1);
        v[1] = vertexAt(px, quad.br, color, u1, v1);
        v[2] = vertexAt(px, quad.tl, color, u0, v0);
        v[3] = vertexAt(px, quad.tr, color, u1, v0);
    }
    SDL_SetTextureColorMod(device, 255, 255, 255);
    SDL_SetTextureAlphaMod(device, 255);
    if (coversScreenRect(quad)) {
        // The software renderer copies two triangles that cover a screen rectangle as a plain
        // rectangle and so loses a picture that runs across it (a rotated sheet frame drawn
        // upright, a tile flipped on its diagonal); four triangles around the centre keep it.
        SDL_Vertex fan[5] = {v[0], v[1], v[2], v[3], v[0]};
        fan[4].position = SDL_FPoint{(v[0].position.x + v[3].position.x) / 2,
                                     (v[0].position.y + v[3].position.y) / 2};
        fan[4].tex_coord = SDL_FPoint{(v[0].tex_coord.x + v[3].tex_coord.x) / 2,
                                      (v[0].tex_coord.y + v[3].tex_coord.y) / 2};
        const int fanIndices[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
        SDL_RenderGeometry(m_renderer, device, fan, 5, fanIndices, 12);
    } else {
        const int indices[6] = {0, 1, 2, 1, 3, 2};
        SDL_RenderGeometry(m_renderer, device, v, 4, indices, 6);
    }
    ++m_geometries;
}

void Renderer::drawSolid(const Quad& quad, Color4B color) {
    if (color.a == 0) return;
    const Size px = pixelSize();
    if (isAxisAligned(quad)) {
        SDL_FPoint a = toPixels(px, quad.bl), b = toPixels(px, quad.tr);
        SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                    std::fabs(b.y - a.y)};
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &r);
        return;
    }
    SDL_Vertex v[4] = {vertexAt(px, quad.bl, color, 0, 0), vertexAt(px, quad.br, color, 0, 0),
                       vertexAt(px, quad.tl, color, 0, 0), vertexAt(px, quad.tr, color, 0, 0)};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(m_renderer, nullptr, v, 4, indices, 6);
}

void Renderer::pushScissor(const Rect& designRect) {
    const Size px = pixelSize();
    SDL_FPoint a = toPixels(px, Vec2(designRect.minX(), designRect.maxY()));
    SDL_FPoint b = toPixels(px, Vec2(designRect.maxX(), designRect.minY()));
    SDL_Rect r{int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x - a.x)),
               int(std::lround(b.y - a.y))};
    if (!m_scissors.empty()) {
        const SDL_Rect enclosing = toSdl(m_scissors.back());
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&enclosing, &r, &clipped)) clipped = SDL_Rect{0, 0, 0, 0};
        r = clipped;
    }
    m_scissors.push_back(PixelRect{r.x, r.y, r.w, r.h});
    applyScissor();
}

void Renderer::popScissor() {
    if (!m_scissors.empty()) m_scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    if (m_scissors.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect r = toSdl(m_scissors.back());
    // An empty clip rectangle means "no clipping" to SDL; clip to an off-target pixel instead.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

Color4B Renderer::readPixel(int x, int y) {
    Size px = pixelSize();
    if (x < 0 || y < 0 || x >= int(px.width) || y >= int(px.height)) return Color4B(0, 0, 0, 0);
    SDL_Rect r{x, y, 1, 1};
    uint8_t p[4] = {0, 0, 0, 0};
    SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool Renderer::savePNG(const std::string& path) {
    SDL_Surface* surface = readSurface(m_renderer, pixelSize());
    if (!surface) {
        log("cannot read the frame for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
