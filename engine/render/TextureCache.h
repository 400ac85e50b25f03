// Pictures loaded once by asset path and shared.
#pragma once

#include <map>
#include <string>

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();

    // The picture at an asset path, loaded on first use; nullptr if it is missing or cannot be
    // decoded (reported once to FileUtils).
    Texture* addImage(const std::string& path);
    // Registers a texture made in memory under a key.
    void addTexture(const std::string& key, Texture* texture);
    Texture* textureForKey(const std::string& key) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops textures no one else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // After a graphics context loss: every device copy is made again on its next draw.
    void reloadAllTextures();

private:
    std::map<std::string, Texture*> m_textures;  // retained
};

}  // namespace eng
