/*
 * Rasterises shapes, text and pictures into one row-by-row RGBA buffer and encodes that buffer as
 * PNG. Curved and slanted shapes give cover a box and an inside test; it counts sample hits and
 * passes their share to blendPixel, which mixes the colour with what pixel reads and stores it
 * through setPixel. Rectangles, gradients, blits and text skip the sampling and reach blendPixel
 * with a coverage of their own. Later calls blend over earlier ones, so call order decides the
 * result.
 */
#include "content/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <map>
#include <stdexcept>
#include <utility>

#include "content/Geometry.h"
#include "content/Palette.h"

namespace content {

using eng::Color4B;
using eng::Vec2;

namespace {

// A float, so that hits / kSampleCount keeps its fraction: 4 hits of 16 give 0.25, where integer
// division would give 0.
constexpr float kSampleCount = Canvas::kSamplesPerAxis * Canvas::kSamplesPerAxis;
constexpr int kChannels = 4;
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// DejaVu Sans capitals are 0.73 em tall; centring them (not the whole line box with its room for
// descenders) makes labels look centred in buttons.
constexpr float kCapHeightPerEm = 0.73f;
// Shrinking stops here, so text still too wide at this size spills out of its box.
constexpr int kMinFontSize = 6;
// zlib level and filter choice are fixed so the encoder makes the same bytes on every run.
constexpr int kPngCompressionLevel = 6;

int clampInt(int v, int lo, int hi) {
    return std::max(lo, std::min(hi, v));
}

// Opens each DejaVu face and size once for the whole run.
class FontCache {
public:
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }

    // The cache keeps ownership, so callers must not close the font. A failed open throws before
    // anything is stored, and the next call tries again.
    TTF_Font* font(FontFace face, int size) {
        auto key = std::make_pair(face, size);
        if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start the font renderer: ") +
                                     TTF_GetError());
        }
        const char* path = face == FontFace::Bold ? kBoldFont : kRegularFont;
        TTF_Font* font = TTF_OpenFont(path, size);
        if (!font) {
            throw std::runtime_error(std::string("cannot open font ") + path + ": " +
                                     TTF_GetError());
        }
        m_fonts[key] = font;
        return font;
    }

    ~FontCache() {
        // Fonts must be closed while the library still runs, so TTF_Quit comes last.
        for (auto& entry : m_fonts) TTF_CloseFont(entry.second);
        if (TTF_WasInit()) TTF_Quit();
    }

private:
    FontCache() = default;
    std::map<std::pair<FontFace, int>, TTF_Font*> m_fonts;
};

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // A failed measurement gives 0, which fittingFontSize takes as a fit and stops shrinking.
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// The largest size up to the wanted one at which the text fits the width.
int fittingFontSize(const std::string& text, const TextStyle& style, float boxWidth) {
    int size = std::max(kMinFontSize, static_cast<int>(std::lround(style.size)));
    while (size > kMinFontSize) {
        int w = textWidth(FontCache::instance().font(style.face, size), text);
        if (w == 0 || w <= boxWidth) break;
        // Scales in proportion, then measures again, since glyph widths don't scale exactly: at
        // size 40, text 200 wide in a box of 150 tries 30 next. The cap of size - 1 makes each
        // round shrink, so the loop ends.
        int scaled = static_cast<int>(size * boxWidth / w);
        size = std::max(kMinFontSize, std::min(size - 1, scaled));
    }
    return size;
}

bool insideRoundRect(float px, float py, float x, float y, float w, float h, float r) {
    // An empty shape contains nothing. strokeRoundRect relies on this: when the outline is so
    // thick that no hole remains, the whole shape is filled.
    if (w <= 0.f || h <= 0.f) return false;
    if (px < x || px > x + w || py < y || py > y + h) return false;
    // Capped at half the shorter side, or the clamps below would have their limits crossed.
    r = std::max(0.f, std::min(r, std::min(w, h) / 2.f));
    // (qx, qy) is the nearest point of the rectangle inset by r; the sample is inside when it lies
    // within r of it. For a 20 x 10 box at the origin with r = 4, (1, 1) clamps to (4, 4): 18 >
    // 16, so it is cut off, while (2, 2) gives 8 and stays.
    float qx = std::max(x + r, std::min(px, x + w - r));
    float qy = std::max(y + r, std::min(py, y + h - r));
    float dx = px - qx, dy = py - qy;
    return dx * dx + dy * dy <= r * r;
}

bool insideEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // Prevents a division by zero, and lets strokeEllipse fill solid when half its thickness
    // reaches a radius.
    if (rx <= 0.f || ry <= 0.f) return false;
    float nx = (px - cx) / rx, ny = (py - cy) / ry;
    return nx * nx + ny * ny <= 1.f;
}

// libpng calls this for each piece of output; the io pointer is the vector handed to
// png_set_write_fn.
void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flush, but a null callback would select libpng's default, which treats the io
// pointer as a FILE*.
void flushNothing(png_structp) {}

// Runs the libpng calls; libpng reports errors by longjmp, so this function owns no C++ objects.
bool writePngRows(png_structp png, png_infop info, int width, int height, png_bytepp rows,
                  std::vector<uint8_t>* out) {
    // Must come before the other libpng calls: an error in one of them jumps back here with a
    // non-zero value, and the function returns false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendPngBytes, flushNothing);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

Canvas::Canvas(int width, int height, Color4B fillColor)
    : m_width(std::max(0, width)), m_height(std::max(0, height)) {
    // Negative sizes have become 0 by now, leaving an empty buffer. The cast makes the product
    // size_t rather than int.
    m_rgba.resize(static_cast<size_t>(m_width) * m_height * kChannels);
    fill(fillColor);
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // On a canvas 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * kChannels];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * kChannels];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::fill(Color4B c) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) setPixel(x, y, c);
    }
}

void Canvas::blendPixel(int x, int y, Color4B c, float coverage) {
    float sa = c.a / 255.f * coverage;
    // Also keeps outA above zero for the division below.
    if (sa <= 0.f) return;
    Color4B d = pixel(x, y);
    float da = d.a / 255.f;
    float outA = sa + da * (1.f - sa);
    auto channel = [&](uint8_t s, uint8_t dst) {
        // Dividing by outA keeps colours straight. Red 200 at half coverage over an empty pixel
        // stays 200 with alpha 128; over opaque red 100 it becomes 150.
        return static_cast<uint8_t>(std::lround((s * sa + dst * da * (1.f - sa)) / outA));
    };
    setPixel(x, y,
             {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
              static_cast<uint8_t>(std::lround(outA * 255.f))});
}

void Canvas::cover(float x0, float y0, float x1, float y1, const Inside& inside, Color4B c) {
    // Rounds outwards so that partly covered edge pixels are sampled too: 2.3 to 5.1 visits pixels
    // 2 to 5.
    int px0 = clampInt(static_cast<int>(std::floor(x0)), 0, m_width);
    int py0 = clampInt(static_cast<int>(std::floor(y0)), 0, m_height);
    int px1 = clampInt(static_cast<int>(std::ceil(x1)), 0, m_width);
    int py1 = clampInt(static_cast<int>(std::ceil(y1)), 0, m_height);
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                // Samples sit at the centres of the grid's cells: 0.125, 0.375, 0.625 and 0.875 of
                // the pixel.
                float fy = py + (sy + 0.5f) / kSamplesPerAxis;
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    if (inside(px + (sx + 0.5f) / kSamplesPerAxis, fy)) ++hits;
                }
            }
            if (hits > 0) blendPixel(px, py, c, hits / kSampleCount);
        }
    }
}

void Canvas::fillRect(float x, float y, float w, float h, Color4B c) {
    // Gives the first pixel whose centre is at or past the edge; the far edge is exclusive. From
    // 2.5 to 5.5 fills pixels 2 to 4, and a neighbour starting at 5.5 begins at 5, so touching
    // rectangles share no pixel.
    int px0 = clampInt(static_cast<int>(std::ceil(x - 0.5f)), 0, m_width);
    int py0 = clampInt(static_cast<int>(std::ceil(y - 0.5f)), 0, m_height);
    int px1 = clampInt(static_cast<int>(std::ceil(x + w - 0.5f)), 0, m_width);
    int py1 = clampInt(static_cast<int>(std::ceil(y + h - 0.5f)), 0, m_height);
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) blendPixel(px, py, c, 1.f);
    }
}

void Canvas::strokeRect(float x, float y, float w, float h, float thickness, Color4B c) {
    // Half the shorter side at most, so opposite bands cannot overlap.
    float t = std::min(thickness, std::min(w, h) / 2.f);
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    // The side bands leave out the corners already drawn, which a translucent colour would
    // otherwise darken by blending twice.
    fillRect(x, y + t, t, h - 2.f * t, c);
    fillRect(x + w - t, y + t, t, h - 2.f * t, c);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, Color4B c) {
    cover(
        x, y, x + w, y + h,
        [=](float px, float py) { return insideRoundRect(px, py, x, y, w, h, radius); }, c);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float radius, float thickness,
                             Color4B c) {
    float t = thickness;
    cover(
        x, y, x + w, y + h,
        [=](float px, float py) {
            // Insetting by t and taking t off the radius keeps both curves concentric; a negative
            // inner radius is clamped to 0, giving square inner corners.
            return insideRoundRect(px, py, x, y, w, h, radius) &&
                   !insideRoundRect(px, py, x + t, y + t, w - 2.f * t, h - 2.f * t, radius - t);
        },
        c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Color4B c) {
    cover(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float px, float py) { return insideEllipse(px, py, cx, cy, rx, ry); }, c);
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Color4B c) {
    float half = thickness / 2.f;
    cover(
        cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half,
        [=](float px, float py) {
            // The band straddles the edge: radius 10 with thickness 4 covers 8 to 12, which is why
            // the box grows by half as well.
            return insideEllipse(px, py, cx, cy, rx + half, ry + half) &&
                   !insideEllipse(px, py, cx, cy, rx - half, ry - half);
        },
        c);
}

void Canvas::line(Vec2 from, Vec2 to, float thickness, Color4B c) {
    polyline({from, to}, thickness, c);
}

void Canvas::polyline(const std::vector<Vec2>& points, float thickness, Color4B c) {
    // boundsOf reads the first point, so an empty list must stop here.
    if (points.empty()) return;
    float half = thickness / 2.f;
    Bounds box = boundsOf(points);
    float half2 = half * half;
    cover(
        box.x0 - half, box.y0 - half, box.x1 + half, box.y1 + half,
        [&points, half2](float px, float py) {
            // A single point has no segment for the loop to test; a zero-length one draws a round
            // dot.
            if (points.size() == 1)
                return segmentDistanceSquared(px, py, points[0], points[0]) <= half2;
            for (size_t i = 1; i < points.size(); ++i) {
                if (segmentDistanceSquared(px, py, points[i - 1], points[i]) <= half2) return true;
            }
            return false;
        },
        c);
}

void Canvas::fillPolygon(const std::vector<Vec2>& points, Color4B c) {
    if (points.size() < 3) return;
    Bounds box = boundsOf(points);
    cover(
        box.x0, box.y0, box.x1, box.y1,
        [&points](float px, float py) {
            bool in = false;
            // j trails i and starts at the last point, which adds the closing edge.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2& a = points[i];
                const Vec2& b = points[j];
                // Each edge crossed to the right of the sample flips the answer. The uneven
                // comparison counts a vertex level with the sample consistently and skips
                // horizontal edges, so b.y - a.y is never zero here.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                    in = !in;
                }
            }
            return in;
        },
        c);
}

void Canvas::verticalGradient(float x, float y, float w, float h, Color4B top, Color4B bottom) {
    if (h <= 0.f) return;
    int py0 = clampInt(static_cast<int>(std::ceil(y - 0.5f)), 0, m_height);
    int py1 = clampInt(static_cast<int>(std::ceil(y + h - 0.5f)), 0, m_height);
    for (int py = py0; py < py1; ++py) {
        // Taken at the row's centre: over a height of 4 the rows get 0.125, 0.375, 0.625 and
        // 0.875, so neither end colour appears pure.
        float t = std::max(0.f, std::min(1.f, (py + 0.5f - y) / h));
        // A whole-number y and height 1 select exactly this row; fillRect clips the sides.
        fillRect(x, static_cast<float>(py), w, 1.f, palette::mix(top, bottom, t));
    }
}

void Canvas::horizontalGradient(float x, float y, float w, float h, Color4B left, Color4B right) {
    if (w <= 0.f) return;
    int px0 = clampInt(static_cast<int>(std::ceil(x - 0.5f)), 0, m_width);
    int px1 = clampInt(static_cast<int>(std::ceil(x + w - 0.5f)), 0, m_width);
    for (int px = px0; px < px1; ++px) {
        float t = std::max(0.f, std::min(1.f, (px + 0.5f - x) / w));
        fillRect(static_cast<float>(px), y, 1.f, h, palette::mix(left, right, t));
    }
}

void Canvas::blit(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        // Pixels falling outside are dropped by setPixel, and fully transparent ones leave the
        // target alone.
        for (int sx = 0; sx < src.width(); ++sx) blendPixel(x + sx, y + sy, src.pixel(sx, sy), 1.f);
    }
}

void Canvas::drawText(const std::string& text, float x, float y, float w, float h,
                      const TextStyle& style) {
    if (text.empty()) return;
    int size = fittingFontSize(text, style, w);
    TTF_Font* font = FontCache::instance().font(style.face, size);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!rendered) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
    // RGBA32 fixes the byte order on every platform, so alpha is byte 3 below. Only that byte is
    // used, as coverage; the colour comes from the style.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());

    float left = x;
    if (style.align == TextAlign::Centre) left = x + (w - surface->w) / 2.f;
    if (style.align == TextAlign::Right) left = x + w - surface->w;
    float capHeight = size * kCapHeightPerEm;
    // Centres the capitals, then moves up by the room the font keeps above them. With size 20 and
    // h = 40 the capitals start at y + 12.7; an ascent of 19 would put the surface at y + 8.3.
    float top = y + (h - capHeight) / 2.f - (TTF_FontAscent(font) - capHeight);
    int ox = static_cast<int>(std::lround(left));
    int oy = static_cast<int>(std::lround(top));
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    for (int sy = 0; sy < surface->h; ++sy) {
        // Rows are pitch bytes apart, which can be more than the width times four.
        const uint8_t* row = bytes + static_cast<size_t>(sy) * surface->pitch;
        for (int sx = 0; sx < surface->w; ++sx) {
            float coverage = row[sx * kChannels + 3] / 255.f;
            if (coverage > 0.f) blendPixel(ox + sx, oy + sy, style.color, coverage);
        }
    }
    SDL_FreeSurface(surface);
}

std::vector<uint8_t> Canvas::encodePng() const {
    if (m_width == 0 || m_height == 0) throw std::runtime_error("cannot encode an empty picture");
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows(static_cast<size_t>(m_height));
    for (int y = 0; y < m_height; ++y) {
        // libpng's row type is not const, though writing only reads the pixels.
        rows[y] = const_cast<png_bytep>(&m_rgba[static_cast<size_t>(y) * m_width * kChannels]);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && writePngRows(png, info, m_width, m_height, rows.data(), &out);
    // Comes before the throw so that both structs are freed on failure too; null pointers are
    // accepted.
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("PNG encoding failed");
    return out;
}

std::optional<Canvas> Canvas::readPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Canvas canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + 4 * x;
            // Stored without blending, so even the colour of a fully transparent pixel survives.
            canvas.setPixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return canvas;
}

}  // namespace content
