#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// The name of the GL driver behind an SDL renderer of the GL family; empty for another.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's software renderer for a window. On X11 it presents through the window's own shared
// frame buffer, not through one more GL texture (on another video driver, such as Wayland, SDL
// has no frame buffer of its own and needs that texture).
SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::strcmp(video, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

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
        // A driver asked for by name is kept, whatever it is.
        const std::string gl = m_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)
                                   ? glRendererName(m_renderer)
                                   : std::string();
        if (drawsOnProcessor(gl)) {
            log("the GL driver %s draws on the processor; drawing with the software renderer",
                gl.c_str());
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
        if (!m_renderer) m_renderer = createSoftwareRenderer(m_window);
        if (!m_renderer) {
            log("cannot create a renderer: %s", SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
            Texture::setDeviceLimit(info.max_texture_width, info.max_texture_height);
            m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
        m_software = true;
        return m_renderer != nullptr;
    }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kQuarterTurn = 90.0, kHalfTurn = 180.0;  // degrees
// A parallelogram whose corner lies less than this off a rectangle's is drawn as that
// rectangle: floating-point error, not a skew anyone can see.
constexpr float kMaxSkewPixels = 0.25f;
// Turns this close to a multiple of a quarter are taken as that multiple (0.01° moves the
// corner of a picture as wide as the screen by less than a tenth of a pixel).
constexpr double kSnapDegrees = 0.01;

// The comparison is exact, so even a tiny turn sends a quad down the triangle path. Mirrored quads
// still pass, because only the alignment of the edges is tested, not their direction.
bool isAxisAligned(const Quad& q) {
    return q.bl.y == q.br.y && q.tl.y == q.tr.y && q.bl.x == q.tl.x && q.br.x == q.tr.x;
}

// Corners that make an axis-aligned rectangle on screen, upright or turned a quarter.
bool coversScreenRect(const Quad& q) {
    return isAxisAligned(q) ||
           (q.bl.x == q.br.x && q.tl.x == q.tr.x && q.bl.y == q.tl.y && q.br.y == q.tr.y);
}

// Design coordinates to the pixels of a target of size `px`, top-left origin.
Vec2 toPixels(const Size& px, const Vec2& design) {
    return Vec2(design.x * px.width / kDesignWidth,
                (kDesignHeight - design.y) * px.height / kDesignHeight);
}

Quad toPixels(const Size& px, const Quad& design) {
    return Quad{toPixels(px, design.bl), toPixels(px, design.br), toPixels(px, design.tl),
                toPixels(px, design.tr)};
}

// A sheet frame's picture is stored turned 90° clockwise: the stored region's bottom-left
// corner lands on the picture's bottom-right, its top edge on the picture's left edge.
Quad storedCorners(const Quad& picture) {
    return Quad{picture.br, picture.tr, picture.bl, picture.tl};
}

// The texture's pixels a picture comes from, as stored.
Renderer::PixelRect storedRect(const Rect& source, bool rotated) {
    float w = rotated ? source.size.height : source.size.width;
    float h = rotated ? source.size.width : source.size.height;
    return Renderer::PixelRect{int(source.origin.x), int(source.origin.y), int(w), int(h)};
}

float dot(const Vec2& a, const Vec2& b) {
    return a.x * b.x + a.y * b.y;
}

// A turn in degrees, snapped to a multiple of a quarter when it lies that close to one.
double snapped(double degrees) {
    double quarters = std::round(degrees / kQuarterTurn);
    return std::fabs(degrees - quarters * kQuarterTurn) < kSnapDegrees ? quarters * kQuarterTurn
                                                                       : degrees;
}

// The edges [from, to] moved to the whole pixels at or before them: pictures that share an edge
// then meet on the same pixel, whatever their fractional positions (the back end would cut the
// origin and the size down separately, and open a seam). Moving both edges down keeps every
// picture where the back end put it before, but for the seams.
void wholePixelEdges(float from, float to, float& start, float& extent) {
    start = std::floor(from);
    extent = std::floor(to) - start;
}

// Where the copy lands before its turn, in whole pixels. Unturned and quarter-turned pictures
// cover an upright rectangle on screen: its edges on whole pixels are where their neighbours'
// are.
Rect copyDestination(const Quad& c, double angle, float width, float height) {
    Rect dest;
    if (std::fmod(angle, kQuarterTurn) != 0) {
        const Vec2 centre = (c.bl + c.tr) * 0.5f;
        wholePixelEdges(centre.x - width / 2, centre.x + width / 2, dest.origin.x, dest.size.width);
        wholePixelEdges(centre.y - height / 2, centre.y + height / 2, dest.origin.y,
                        dest.size.height);
        return dest;
    }
    const float x0 = std::min({c.bl.x, c.br.x, c.tl.x, c.tr.x});
    const float x1 = std::max({c.bl.x, c.br.x, c.tl.x, c.tr.x});
    const float y0 = std::min({c.bl.y, c.br.y, c.tl.y, c.tr.y});
    const float y1 = std::max({c.bl.y, c.br.y, c.tl.y, c.tr.y});
    wholePixelEdges(x0, x1, dest.origin.x, dest.size.width);
    wholePixelEdges(y0, y1, dest.origin.y, dest.size.height);
    if (angle == 0) return dest;
    // A quarter turn about the centre lands on whole pixels only when the sides differ by an
    // even number of them; otherwise the picture grows a pixel to the right, overlapping its
    // neighbour rather than leaving a seam.
    if (int(dest.size.width - dest.size.height) % 2 != 0) dest.size.width += 1;
    const float shift = (dest.size.width - dest.size.height) / 2;
    dest.origin += Vec2(shift, -shift);
    std::swap(dest.size.width, dest.size.height);
    return dest;
}

// The copy that draws an upright picture onto corners in target pixels: its rectangle before
// the turn, centred where the corners are, the turn and the mirrorings; nothing when the
// corners are skewed. Of the two equal ways to draw a mirrored or half-turned picture, the one
// with the smaller turn is taken, so that an unturned picture is never turned at all.
std::optional<Renderer::DrawCall> placeCopy(Renderer::DrawCall call, const Quad& c) {
    const Vec2 right = c.br - c.bl, up = c.tl - c.bl;
    const float width = right.length(), height = up.length();
    if (std::fabs(dot(right, up)) > kMaxSkewPixels * std::min(width, height)) return std::nullopt;
    // Turned clockwise by the angle, an unmirrored picture's up points along (sin, -cos): the
    // right edge turned a quarter counter-clockwise on a y-down screen.
    double angle = right.y == 0 ? (right.x < 0 ? kHalfTurn : 0)
                                : std::atan2(double(right.y), double(right.x)) * kHalfTurn / kPi;
    call.flipY = right.y * up.x - right.x * up.y < 0;
    if (std::fabs(angle) > kQuarterTurn) {
        angle += angle > 0 ? -kHalfTurn : kHalfTurn;
        call.flipX = true;
        call.flipY = !call.flipY;
    }
    call.angle = snapped(angle);
    call.dest = copyDestination(c, call.angle, width, height);
    return call;
}

// The textured quad that draws a picture's `source` rectangle onto corners in target pixels.
Renderer::DrawCall placeQuad(Renderer::DrawCall call, const Rect& source, bool rotated,
                             const Quad& corners) {
    const float w = float(call.texture->pixelsWide()), h = float(call.texture->pixelsHigh());
    const float sw = rotated ? source.size.height : source.size.width;
    const float sh = rotated ? source.size.width : source.size.height;
    const float u0 = source.origin.x / w, v0 = source.origin.y / h;
    const float u1 = (source.origin.x + sw) / w, v1 = (source.origin.y + sh) / h;
    call.kind = Renderer::DrawCall::Kind::Quad;
    call.corners = corners;
    // Stored turned 90° clockwise: the picture's top edge is the stored region's right edge.
    call.texCoords = rotated ? Quad{Vec2(u0, v0), Vec2(u0, v1), Vec2(u1, v0), Vec2(u1, v1)}
                             : Quad{Vec2(u0, v1), Vec2(u1, v1), Vec2(u0, v0), Vec2(u1, v0)};
    return call;
}

// Blending an opaque picture gives what copying it gives, at a quarter of the cost; but the
// back end mirrors and turns unblended pictures through a mask, far slower still.
bool copiesWithoutBlending(const Renderer::DrawCall& call) {
    const Renderer::PixelRect& r = call.source;
    return call.angle == 0 && !call.flipX && !call.flipY && call.color.a == 255 &&
           call.blend == BlendMode::Normal && call.texture->isOpaque(r.x, r.y, r.w, r.h);
}

SDL_FPoint toSdl(const Vec2& p) {
    return SDL_FPoint{p.x, p.y};
}

SDL_FRect toSdl(const Rect& r) {
    return SDL_FRect{r.origin.x, r.origin.y, r.size.width, r.size.height};
}

SDL_Vertex vertexAt(const Vec2& position, const Vec2& texCoord, Color4B color) {
    SDL_Vertex vertex;
    vertex.position = toSdl(position);
    vertex.color = SDL_Color{color.r, color.g, color.b, color.a};
    vertex.tex_coord = toSdl(texCoord);
    return vertex;
}

SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdl(const Renderer::PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

}  // namespace

Renderer::~Renderer() {
    if (m_renderer) {
        // Device textures die with their SDL renderer, so the textures must let go of them first
        // or they would keep dangling pointers. The null check around this matters too: a null
        // argument would drop the copies of every renderer.
        Texture::dropAllDeviceTextures(m_renderer);
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_target) SDL_FreeSurface(m_target);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool Renderer::drawsOnProcessor(const std::string& glRenderer) {
    for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (glRenderer.find(rasteriser) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int width, int height) {
    auto renderer = std::make_unique<WindowRenderer>();
    if (!renderer->open(title, width, height)) return nullptr;
    return renderer;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    auto renderer = std::make_unique<OffscreenRenderer>();
    // Unlike the window's open(), this one logs nothing itself, so the message is written here.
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
    // Both the stack and SDL's own clip are reset, so a scissor left unpopped in one frame cannot
    // clip the next.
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
    DrawCall picture;
    picture.texture = texture;
    picture.source = storedRect(source, rotated);
    picture.color = color;
    picture.blend = blend;
    const Quad corners = toPixels(pixelSize(), quad);
    std::optional<DrawCall> copy = placeCopy(picture, rotated ? storedCorners(corners) : corners);
    const bool upright = copy && !rotated && copy->angle == 0 && !copy->flipX && !copy->flipY;
    if (copy && (upright || !m_turnedAsQuads)) {
        copy->opaque = copiesWithoutBlending(*copy);
        record(*copy);
        drawCopy(*copy);
        return;
    }
    DrawCall textured = placeQuad(picture, source, rotated, corners);
    record(copy ? *copy : textured);
    drawQuad(textured);
}

void Renderer::drawCopy(const DrawCall& call) {
    // A software back end turns or mirrors a picture from a texture of its own at a fraction of
    // the cost of one cut from a sheet; mirrored beforehand, an unturned one is a plain copy.
    const bool alone = m_software && (call.angle != 0 || call.flipX || call.flipY) &&
                       call.dest.size.width == float(call.source.w) &&
                       call.dest.size.height == float(call.source.h);
    const PixelRect& r = call.source;
    SDL_Texture* device =
        alone ? call.texture->regionTexture(m_renderer, r.x, r.y, r.w, r.h, call.flipX, call.flipY)
              : call.texture->deviceTexture(m_renderer);
    if (!device) return;
    const SDL_Rect src = alone ? SDL_Rect{0, 0, r.w, r.h} : toSdl(r);
    const SDL_FRect dst = toSdl(call.dest);
    const SDL_FPoint centre{dst.w / 2, dst.h / 2};
    int flip = SDL_FLIP_NONE;
    if (call.flipX && !alone) flip |= SDL_FLIP_HORIZONTAL;
    if (call.flipY && !alone) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureBlendMode(device, call.opaque ? SDL_BLENDMODE_NONE : toSdl(call.blend));
    SDL_SetTextureColorMod(device, call.color.r, call.color.g, call.color.b);
    SDL_SetTextureAlphaMod(device, call.color.a);
    SDL_RenderCopyExF(m_renderer, device, &src, &dst, call.angle, &centre, SDL_RendererFlip(flip));
    ++m_copies;
}

void Renderer::drawQuad(const DrawCall& call) {
    SDL_Texture* device = nullptr;
    if (call.texture) {
        device = call.texture->deviceTexture(m_renderer);
        if (!device) return;
        SDL_SetTextureBlendMode(device, toSdl(call.blend));
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
    }
    const Quad& p = call.corners;
    const Quad& t = call.texCoords;
    SDL_Vertex v[5] = {vertexAt(p.bl, t.bl, call.color), vertexAt(p.br, t.br, call.color),
                       vertexAt(p.tl, t.tl, call.color), vertexAt(p.tr, t.tr, call.color),
                       vertexAt((p.bl + p.tr) * 0.5f, (t.bl + t.tr) * 0.5f, call.color)};
    if (device && coversScreenRect(p)) {
        // The software renderer copies two triangles that cover a screen rectangle as a plain
        // rectangle and so loses a picture that runs across it (a rotated sheet frame drawn
        // upright, a tile flipped on its diagonal); four triangles around the centre keep it.
        SDL_Vertex fan[5] = {v[0], v[1], v[2], v[3], v[4]};
        const int fanIndices[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
        SDL_RenderGeometry(m_renderer, device, fan, 5, fanIndices, 12);
    } else {
        const int indices[6] = {0, 1, 2, 1, 3, 2};
        SDL_RenderGeometry(m_renderer, device, v, 4, indices, 6);
    }
    if (device) ++m_geometries;
}

void Renderer::drawSolid(const Quad& quad, Color4B color) {
    if (color.a == 0) return;
    DrawCall call;
    call.color = color;
    call.corners = toPixels(pixelSize(), quad);
    if (!isAxisAligned(quad)) {
        call.kind = DrawCall::Kind::Quad;
        record(call);
        drawQuad(call);
        return;
    }
    const Vec2 &a = call.corners.bl, &b = call.corners.tr;
    call.kind = DrawCall::Kind::Fill;
    call.dest =
        Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    record(call);
    const SDL_FRect r = toSdl(call.dest);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(m_renderer, &r);
}

void Renderer::record(const DrawCall& call) {
    if (!m_record) return;
    m_record->push_back(call);
    m_record->back().clipped = !m_scissors.empty();
    if (m_record->back().clipped) m_record->back().clip = m_clip;
}

void Renderer::pushScissor(const Rect& designRect) {
    const Size px = pixelSize();
    Vec2 a = toPixels(px, Vec2(designRect.minX(), designRect.maxY()));
    Vec2 b = toPixels(px, Vec2(designRect.maxX(), designRect.minY()));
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

// Popping an empty stack does nothing but leave clipping off.
void Renderer::popScissor() {
    if (!m_scissors.empty()) m_scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    if (m_scissors.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    m_clip = m_scissors.back();
    // An empty clip rectangle means "no clipping" to SDL; clip to an off-target pixel instead.
    if (m_clip.w <= 0 || m_clip.h <= 0) m_clip = PixelRect{-2, -2, 1, 1};
    const SDL_Rect r = toSdl(m_clip);
    SDL_RenderSetClipRect(m_renderer, &r);
}

Color4B Renderer::readPixel(int x, int y) {
    Size px = pixelSize();
    // Outside the target the answer is transparent black, which is also what p holds if the read
    // writes nothing.
    if (x < 0 || y < 0 || x >= int(px.width) || y >= int(px.height)) return Color4B(0, 0, 0, 0);
    SDL_Rect r{x, y, 1, 1};
    uint8_t p[4] = {0, 0, 0, 0};
    SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return Color4B(p[0], p[1], p[2], p[3]);
}

std::vector<uint8_t> Renderer::readPixels() {
    const Size px = pixelSize();
    const int width = int(px.width), height = int(px.height);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    if (pixels.empty() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                               pixels.data(), width * 4) != 0) {
        return {};
    }
    return pixels;
}

bool Renderer::savePNG(const std::string& path) {
    const Size px = pixelSize();
    const int width = int(px.width), height = int(px.height);
    std::vector<uint8_t> pixels = readPixels();
    // (A window resized in between gives a frame of another size.)
    if (pixels.empty() || pixels.size() != size_t(width) * size_t(height) * 4) {
        log("cannot read the frame for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    return writePng(path, pixels.data(), width, height);
}

}  // namespace eng
