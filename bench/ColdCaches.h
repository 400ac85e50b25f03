// Empties the picture caches for a benchmark that times a cold build: the pictures, the sheets'
// frames and the armature file sets, whose frames went with the sheets (a set left registered
// would not add them again, and every armature drawn afterwards would show nothing).
#pragma once

#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

inline void EmptyPictureCaches() {
    eng::ArmatureDataManager::instance().clear();
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
}
