// The pictures of one sprite sheet, by frame name, each with its pivot: the pixel a bone holds
// it by (a shoulder, a hip, a grip). Bones take their display anchors from the pivots, so a part
// drawn with its joint anywhere in the picture still turns about that joint.
#pragma once

#include <map>
#include <string>

#include "content/Canvas.h"
#include "content/ContentPack.h"
#include "content/armature/Tint.h"
#include "engine/base/Types.h"

namespace content {
namespace armature {

struct FramePicture {
    Canvas picture{0, 0};
    eng::Vec2 pivot;  // image pixels, origin top left
};

class FrameSet {
public:
    // Throws std::invalid_argument for a name already in the set or an empty picture.
    void add(const std::string& name, Canvas picture, eng::Vec2 pivot);
    void add(const std::string& name, FramePicture frame) {
        add(name, std::move(frame.picture), frame.pivot);
    }
    bool has(const std::string& name) const { return m_frames.count(name) != 0; }
    // Throws std::out_of_range for a name not in the set.
    const FramePicture& get(const std::string& name) const;
    // The pivot as a display anchor: 0-1 across the picture, y up.
    eng::Vec2 anchor(const std::string& name) const;
    // The name of the frame recoloured with `tint` ("a.png" -> "a_hurt.png"), added on first use.
    std::string tinted(const std::string& name, Tint tint);

    // Packs the pictures and writes basePath + ".png" and ".plist".
    void write(ContentWriter& writer, const std::string& basePath) const;

private:
    std::map<std::string, FramePicture> m_frames;
};

}  // namespace armature
}  // namespace content
