// Contact sheets of a content pack, for looking at the whole pack at once: every armature with
// one cell per animation (the pose at the middle of the animation, drawn by the engine's
// offscreen renderer as the game would draw it), and every picture as a named thumbnail,
// folder by folder.
#pragma once

#include <string>
#include <vector>

#include "content/Canvas.h"

namespace content {
namespace contactsheet {

// One pose of an armature of a pack, for artwork that shows the figure.
struct PoseRequest {
    std::string assets;               // the pack's root
    std::string file;                 // the armature description, relative to the root
    std::string armature;             // the armature's name in it
    std::vector<std::string> sheets;  // base names of the sheets its displays come from
    int animation = -1;               // its middle frame is drawn; -1: the rest pose
    int width = 0, height = 0;        // the picture's size in pixels
    int margin = 0;                   // left free on every side; the feet stand on the bottom one
    eng::Color4B background;
    bool mirrored = false;  // facing left instead of right
};

// The pose drawn by the engine's offscreen renderer as the game would draw it, fitted and
// centred over the background. The sprite-frame and texture caches are emptied before and after.
// Throws std::runtime_error when the armature is not in its file or nothing can be rendered.
Canvas renderPose(const PoseRequest& request);

// Registers every armature description of the pack (with the sheet of the same name when there
// is one, after every other sprite sheet in the description folders), and renders one row per
// armature into PNG pages: outPath, then outPath with "-2", "-3" … before the extension.
// Returns the pages written; throws std::runtime_error when a page cannot be written.
std::vector<std::string> writeArmatureSheets(const std::string& assets, const std::string& outPath);

// One page (or more for big folders) of thumbnails per folder holding pictures, named after
// outPath with "-pictures-<folder>" before the extension.
std::vector<std::string> writePictureSheets(const std::string& assets, const std::string& outPath);

}  // namespace contactsheet
}  // namespace content
