// Sprite-sheet frames by name, shared by sprites, frame animations and armature displays.
#pragma once

#include <map>
#include <set>
#include <string>

namespace eng {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds every frame of a sheet's frame list; the picture is the one the list names, or
    // `texturePath` when given. False (logged) when the list or the picture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath = "");
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    std::map<std::string, SpriteFrame*> m_frames;  // retained
    std::set<std::string> m_loadedSheets;
};

}  // namespace eng
