// Shared set-up of the fuzz targets: a quiet engine that reads no assets from the working folder,
// the input as text, pictures under any name an input asks for, a clean engine after every
// input, and a private scratch folder.
#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace fuzzsupport {

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of its own under the temporary folder, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qbfuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

inline const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

// Every damaged input logs a line: silence makes the run many times faster. Relative asset paths
// in an input resolve into the empty scratch folder, not into whatever the working folder holds.
inline void quietEngine() {
    eng::setLogEnabled(false);
    eng::FileUtils::instance().setAssetRoot(scratchFolder() + "/assets");
}

constexpr int kPictureSize = 8;

// One small picture for the whole run.
inline eng::Texture* picture() {
    static eng::Texture* const texture = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32,
                                                              SDL_PIXELFORMAT_RGBA32);
        eng::Texture* made = eng::Texture::createWithSurface(surface, "fuzz.png");
        made->retain();
        return made;
    }();
    return texture;
}

// Makes a name found as a picture file and as a sprite-sheet frame, so that the code showing it
// runs.
inline void providePicture(const std::string& name) {
    eng::TextureCache::instance().addTexture(name, picture());
    eng::SpriteFrameCache::instance().addSpriteFrame(
        eng::SpriteFrame::create(picture(), eng::Rect(0, 0, kPictureSize, kPictureSize)), name);
}

inline void drainPool() {
    // Objects released while draining can autorelease others: they wait for the next drain.
    eng::AutoreleasePool::instance().drain();
    eng::AutoreleasePool::instance().drain();
}

// Leaves nothing of one input for the next: scenes, actions, caches, remembered unusable files.
inline void resetEngine() {
    drainPool();
    eng::Director::instance().reset();
    eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth, eng::kDesignHeight);
    drainPool();
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::FileUtils::instance().clearUnusable();
}

inline void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
}

}  // namespace fuzzsupport
