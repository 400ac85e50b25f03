/*
 * Keeps sprite frames in a map by name, holding one reference on each, and remembers which sheet
 * lists were loaded so that a repeated request does no work. Loading a sheet reads its list, gets
 * the picture through the texture cache and passes each frame to the routine that also registers
 * single frames. Lookups hand out the stored pointer without adding a reference.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed: what it holds stays reachable to the end of the program, and no
    // object is released after the statics it needs on its way out are gone.
    static auto* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath,
                                               const std::string& texturePath) {
    if (m_loadedSheets.count(plistPath)) return true;
    SpriteSheet sheet = readSpriteSheetFile(plistPath);
    if (sheet.frames.empty()) {
        log("sprite sheet %s has no frames", plistPath.c_str());
        FileUtils::instance().reportDamaged(plistPath, "a sprite sheet without frames");
        return false;
    }
    std::string picture = texturePath.empty() ? sheet.texturePath : texturePath;
    Texture* texture = TextureCache::instance().addImage(picture);
    if (!texture) return false;
    for (const SheetFrame& frame : sheet.frames) {
        addSpriteFrame(
            SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize),
            frame.name);
    }
    // Recorded only once the picture has loaded, so a failed load is tried again on the next call.
    m_loadedSheets.insert(plistPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->retain();
    // The retain comes first because the same frame may already be stored under this name: the
    // removal gives up the old reference, which could be the last one.
    removeSpriteFrameByName(name);
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : m_frames) frame->release();
    m_frames.clear();
    // Were the paths kept, the early return in addSpriteFramesWithFile would report success while
    // the map holds no frames.
    m_loadedSheets.clear();
}

}  // namespace eng
