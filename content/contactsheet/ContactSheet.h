// Contact sheets of a content pack, for looking at the whole pack at once: every armature with
// one cell per animation (the pose at the middle of the animation, drawn by the engine's
// offscreen renderer as the game would draw it), and every picture as a named thumbnail,
// folder by folder.
#pragma once

#include <string>
#include <vector>

namespace content {
namespace contactsheet {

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
