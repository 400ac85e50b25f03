// Sprite-sheet frames by name, shared by sprites, frame animations and armature displays.
#pragma once

#include <map>
#include <string>

namespace eng {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    std::map<std::string, SpriteFrame*> m_frames;  // retained
};

}  // namespace eng
