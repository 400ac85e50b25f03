// A picture in memory. The pixels stay on the CPU side (an RGBA surface) so that sizes and
// pixels can be read without a renderer; each renderer makes its own device texture on first
// draw, and a context loss only drops those device copies.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture : public Ref {
public:
    // No picture wider or taller than this is loaded, whatever the renderer could take: a
    // damaged or hostile header must not make the game allocate gigabytes.
    static constexpr int kMaxPictureSide = 8192;

    // Takes ownership of the surface (converted to RGBA8888 if needed); nullptr if none.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& name = "");
    // Loads a picture file (full path); nullptr if it cannot be read or is larger than the
    // picture limit (logged, and refused before its pixels are read when it is a PNG).
    static Texture* createFromFile(const std::string& fullPath);
    // The same for a picture file's bytes in memory, named `name` in the log.
    static Texture* createFromBytes(const std::string& bytes, const std::string& name);
    ~Texture() override;

    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    Size contentSize() const { return Size(float(m_width), float(m_height)); }
    const std::string& name() const { return m_name; }
    SDL_Surface* surface() const { return m_surface; }
    // Pixel at (x, y) with the origin at the top-left of the picture.
    Color4B pixelAt(int x, int y) const;
    // Whether every pixel of the rectangle (top-left origin, inside the picture) is fully
    // opaque; worked out once per rectangle, since pictures do not change.
    bool isOpaque(int x, int y, int w, int h);

    // The device copy for the given renderer, made on first use.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    // A device copy of one rectangle of the picture alone (top-left origin, inside the
    // picture), mirrored as asked, made on first use; nullptr outside the picture. A software
    // renderer turns and mirrors such a texture as it stands, where a rectangle of a larger one
    // is first copied out, pixel format and all.
    SDL_Texture* regionTexture(SDL_Renderer* renderer, int x, int y, int w, int h, bool flipX,
                               bool flipY);
    // Forgets the device copy (context lost, or the renderer went away).
    void dropDeviceTexture();
    // Forgets every live texture's device copy made by the given renderer (nullptr: any).
    static void dropAllDeviceTextures(SDL_Renderer* renderer);
    // The largest texture the window's renderer takes (0: no limit of its own); pictures it
    // could not show are refused on loading like those over kMaxPictureSide.
    static void setDeviceLimit(int maxWidth, int maxHeight);
    // The largest picture loaded now, in pixels.
    static Size pictureLimit();
    // Why the last picture loaded from a file or bytes was refused for its size (logged then),
    // or "" when it was not.
    static const std::string& lastSizeRefusal();

private:
    Texture();
    bool contains(int x, int y, int w, int h) const;
    // Device copies are made for one renderer at a time: another one's drops them all.
    void serve(SDL_Renderer* renderer);
    SDL_Surface* m_surface = nullptr;
    SDL_Texture* m_device = nullptr;
    SDL_Renderer* m_deviceOwner = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    std::unordered_map<uint64_t, bool> m_opaque;           // by rectangle
    std::unordered_map<uint64_t, SDL_Texture*> m_regions;  // by rectangle and mirroring
};

}  // namespace eng
