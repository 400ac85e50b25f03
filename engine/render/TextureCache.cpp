/*
 * Maps asset paths and caller-chosen keys to textures, holding one reference for each entry. A
 * first request resolves the path, has Texture decode the file and stores the result; failures are
 * reported to FileUtils and not stored, so a later request tries again. Pointers are handed out
 * without an added reference, so a caller that keeps one across a removal has to retain it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

TextureCache& TextureCache::instance() {
    // Never destroyed: what it holds stays reachable to the end of the program, and no
    // object is released after the statics it needs on its way out are gone.
    static auto* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second;
    FileUtils& files = FileUtils::instance();
    if (!files.exists(path)) {
        files.reportMissing(path);
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(files.fullPath(path));
    // The size refusal is looked at first because it has its own text; any other failure is
    // described by SDL's last error.
    if (!texture && !Texture::lastSizeRefusal().empty()) {
        files.reportDamaged(path, Texture::lastSizeRefusal());  // the refusal is logged already
        return nullptr;
    }
    if (!texture) {
        std::string problem =
            std::string("not a picture that can be decoded (") + SDL_GetError() + ")";
        log("picture %s is %s", files.fullPath(path).c_str(), problem.c_str());
        files.reportDamaged(path, problem);
        return nullptr;
    }
    // The new texture is autoreleased, so without this reference the next drain of the pool could
    // destroy it while the map still points to it.
    texture->retain();
    m_textures[path] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture) return;
    // Retained before the old entry goes, since this very texture may already be stored under the
    // key with no other holder.
    texture->retain();
    removeTextureForKey(key);
    m_textures[key] = texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    Texture* texture = it->second;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. A sprite frame retains its texture, so a
        // texture with a live frame counts at least 2 and stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
            // steps forward only when an entry is kept.
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : m_textures) texture->release();
    m_textures.clear();
}

void TextureCache::reloadAllTextures() {
    // Passing nullptr matches any owner. The CPU pixels stay, so texture pointers held elsewhere
    // remain valid.
    Texture::dropAllDeviceTextures(nullptr);
}

}  // namespace eng
