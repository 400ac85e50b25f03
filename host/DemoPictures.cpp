/*
 * Supplies the demonstration's textures and coin frames, trying the content pack first for all but
 * the cursor. When the pack lacks a picture, a draw function paints rectangles on a Picture and
 * turns its surface into a texture. inMemory() keeps that texture in the shared TextureCache, so
 * later requests find it there instead of drawing again. Keys of drawn pictures start with
 * "memory:", which keeps them apart from the pack paths that addImage() is asked for.
 */
#include "host/DemoPictures.h"

#include <SDL.h>

#include <array>
#include <functional>
#include <map>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace host {

namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

constexpr Rgba kInk{24, 22, 30, 255};
constexpr Rgba kBlue{60, 110, 200, 255};
constexpr Rgba kGold{236, 184, 52, 255};
constexpr Rgba kGoldPressed{188, 140, 30, 255};
constexpr Rgba kSkin{240, 196, 160, 255};
constexpr Rgba kRed{210, 60, 50, 255};
constexpr Rgba kWhite{250, 250, 250, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr int kBorder = 3;

// A canvas of rectangles that owns its surface until texture() gives it up. If SDL could not
// create the surface, every fill does nothing and texture() passes null on.
class Picture {
public:
    Picture(int w, int h)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        fill(0, 0, w, h, kClear);
    }
    // SDL_FillRect overwrites pixels, alpha included, without blending. Later fills therefore
    // cover earlier ones, and filling with kClear cuts a transparent hole.
    void fill(int x, int y, int w, int h, Rgba c) {
        if (!m_surface) return;
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(m_surface, &r, SDL_MapRGBA(m_surface->format, c.r, c.g, c.b, c.a));
    }
    // A filled box with a border of `kBorder` pixels.
    void box(int x, int y, int w, int h, Rgba face, Rgba border) {
        // The whole box is painted in the border colour first and the face laid over it, so the
        // order matters. A 160 by 48 button gets a 154 by 42 face starting at (3, 3).
        fill(x, y, w, h, border);
        fill(x + kBorder, y + kBorder, w - 2 * kBorder, h - 2 * kBorder, face);
    }
    eng::Texture* texture(const std::string& name) {
        // The member is cleared before the hand-over so that the destructor does not free a
        // surface this object no longer owns. The canvas is spent afterwards: further fills do
        // nothing.
        SDL_Surface* surface = m_surface;
        m_surface = nullptr;
        return eng::Texture::createWithSurface(surface, name);
    }
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }

private:
    SDL_Surface* m_surface;
};

eng::Texture* drawLogo(const std::string& name) {
    Picture p(256, 96);
    p.box(0, 0, 256, 96, kBlue, kInk);
    // Three gold bars stand in for the title's letters.
    for (int i = 0; i < 3; ++i) p.box(28 + i * 70, 30, 60, 36, kGold, kInk);
    return p.texture(name);
}

// Parts overlap on purpose, so their order counts: the headband and the eye must come after the
// head, whose box would otherwise cover them.
eng::Texture* drawHero(const std::string& name) {
    Picture p(64, 64);
    p.box(20, 26, 24, 26, kBlue, kInk);  // body
    p.fill(24, 52, 6, 12, kInk);         // legs
    p.fill(34, 52, 6, 12, kInk);
    p.box(22, 4, 20, 22, kSkin, kInk);  // head
    p.fill(22, 2, 20, 6, kRed);         // headband
    p.fill(34, 12, 4, 4, kInk);         // eye: the hero faces right
    p.fill(44, 32, 18, 6, kInk);        // gun
    return p.texture(name);
}

eng::Texture* drawButton(const std::string& name, bool pressed) {
    Picture p(160, 48);
    p.box(0, 0, 160, 48, pressed ? kGoldPressed : kGold, kInk);
    p.fill(60, 18, 40, 12, kInk);  // a bar for the label
    return p.texture(name);
}

// Seven segments per digit: top, top right, bottom right, bottom, bottom left, top left,
// middle.
eng::Texture* drawDigits(const std::string& name) {
    // Bit s of a digit's entry switches on the rectangle kPlaces[s], so both tables must keep the
    // same segment order.
    constexpr std::array<Uint8, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    struct Segment {
        int x, y, w, h;
    };
    constexpr std::array<Segment, 7> kPlaces = {{{4, 2, 12, 3},
                                                 {15, 4, 3, 10},
                                                 {15, 14, 3, 10},
                                                 {4, 23, 12, 3},
                                                 {2, 14, 3, 10},
                                                 {2, 4, 3, 10},
                                                 {4, 12, 12, 3}}};
    Picture p(demo::kDigitWidth * 10, demo::kDigitHeight);
    for (int d = 0; d < 10; ++d) {
        for (size_t s = 0; s < kPlaces.size(); ++s) {
            if (!(kSegments[size_t(d)] & (1u << s))) continue;
            const Segment& seg = kPlaces[s];
            // Segment places are relative to the digit's own cell. For digit 3, the top right
            // segment starts at x = 3 * 20 + 15 = 75.
            p.fill(d * demo::kDigitWidth + seg.x, seg.y, seg.w, seg.h, kWhite);
        }
    }
    return p.texture(name);
}

eng::Texture* drawCursor(const std::string& name) {
    Picture p(28, 28);
    p.fill(0, 0, 28, 28, kWhite);
    // Clearing the middle leaves a white frame 4 pixels thick, through which the marked item stays
    // visible.
    p.fill(4, 4, 20, 20, kClear);
    return p.texture(name);
}

constexpr int kCoinSide = 32;
// The coin's width in each frame as it turns: full face, narrowing, edge on, widening.
constexpr int kCoinWidths[demo::kCoinFrames] = {28, 18, 4, 18};

eng::Texture* drawCoins(const std::string& name) {
    Picture p(kCoinSide * demo::kCoinFrames, kCoinSide);
    for (int i = 0; i < demo::kCoinFrames; ++i) {
        int w = kCoinWidths[i];
        // Centres the coin in its 32-pixel cell, so that it turns about a fixed axis. Frame 1, 18
        // wide, starts at 32 + (32 - 18) / 2 = 39; frame 2, 4 wide, at 64 + 14 = 78.
        int x = i * kCoinSide + (kCoinSide - w) / 2;
        p.fill(x, 2, w, kCoinSide - 4, kInk);
        // The edge-on coin, 4 wide, stays plain ink: taking 2 pixels off each side would leave no
        // width for the gold.
        if (w > 2 * kBorder) p.fill(x + 2, 4, w - 4, kCoinSide - 8, kGold);
    }
    return p.texture(name);
}

std::string coinFrameName(int i) {
    return "coin_" + std::to_string(i) + ".png";
}

using Drawer = std::function<eng::Texture*(const std::string&)>;

const std::map<std::string, Drawer>& drawers() {
    static const std::map<std::string, Drawer> table = {
        {demo::kLogo, drawLogo},
        {demo::kHero, drawHero},
        {demo::kButton, [](const std::string& n) { return drawButton(n, false); }},
        {demo::kButtonPressed, [](const std::string& n) { return drawButton(n, true); }},
        {demo::kDigits, drawDigits},
    };
    return table;
}

// Draws only when the cache has no texture under the key, so a picture is made again once the
// cache has been emptied. The key also becomes the texture's name.
eng::Texture* inMemory(const std::string& key, const Drawer& draw) {
    eng::TextureCache& cache = eng::TextureCache::instance();
    if (eng::Texture* texture = cache.textureForKey(key)) return texture;
    eng::Texture* texture = draw(key);
    cache.addTexture(key, texture);
    return texture;
}

}  // namespace

eng::Texture* demoTexture(const std::string& path) {
    if (eng::Texture* texture = eng::TextureCache::instance().addImage(path)) return texture;
    auto it = drawers().find(path);
    // The table is searched by the plain path, while the drawn texture is cached under the
    // prefixed one. A path that is neither loadable nor in the table gives nullptr.
    return it == drawers().end() ? nullptr : inMemory("memory:" + path, it->second);
}

std::vector<eng::SpriteFrame*> demoCoinFrames() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    std::vector<eng::SpriteFrame*> result;
    if (frames.addSpriteFramesWithFile(demo::kSheet)) {
        for (int i = 0; i < demo::kCoinFrames; ++i) {
            if (eng::SpriteFrame* frame = frames.getSpriteFrameByName(coinFrameName(i)))
                result.push_back(frame);
        }
        // The sheet counts only when it has all four frames. With three found, the list is emptied
        // and all four are drawn, so pack and drawn frames never mix in one animation.
        if (int(result.size()) == demo::kCoinFrames) return result;
        result.clear();
    }
    eng::Texture* strip = inMemory("memory:demo/coins", drawCoins);
    if (!strip) return result;
    for (int i = 0; i < demo::kCoinFrames; ++i) {
        // Cuts the strip into the same 32-pixel cells that drawCoins() filled, at x = 0, 32, 64
        // and 96.
        result.push_back(eng::SpriteFrame::create(
            strip, eng::Rect(float(i * kCoinSide), 0, kCoinSide, kCoinSide)));
    }
    return result;
}

eng::Texture* demoCursorTexture() {
    return inMemory("memory:demo/cursor", drawCursor);
}

}  // namespace host
