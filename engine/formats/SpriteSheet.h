// Sprite-sheet frame lists: a property list with a "frames" dictionary (frame name → frame
// dictionary) and a "metadata" dictionary. Two key styles are read, chosen per frame:
//   "frame" {{x,y},{w,h}}, "offset" {x,y}, "rotated", "sourceSize" {w,h}
//   "textureRect" {{x,y},{w,h}}, "spriteOffset" {x,y}, "textureRotated", "spriteSourceSize" {w,h}
// Metadata: "realTextureFileName" (preferred) or "textureFileName", and "size" {w,h}.
// Rectangles are in texture pixels with y downward, as the sheet tools write them; the size of
// a rotated frame is its upright size (it covers h × w pixels of the texture).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace eng {

struct SheetFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    bool rotated = false;
    Size sourceSize;  // the untrimmed size; the rectangle's size when the sheet gives none
};

struct SpriteSheet {
    std::string textureFileName;  // as the metadata names it, relative to the sheet's folder
    std::string texturePath;      // asset path of the texture (set by readSpriteSheetFile)
    Size textureSize;
    std::vector<SheetFrame> frames;  // in name order
};

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", blanks allowed; nothing if the text is malformed.
std::optional<Vec2> parseVec2Text(const std::string& text);
std::optional<Size> parseSizeText(const std::string& text);
std::optional<Rect> parseRectText(const std::string& text);

// A frame whose rectangle is missing, malformed, negative or larger than any picture (2^15 px) is
// skipped with a log line naming the sheet and the frame; a bad offset or source size (one beyond
// that size too) is logged and read as the default.
SpriteSheet parseSpriteSheet(const ValueMap& plist, const std::string& sourceName);
// Reads the property list (a missing or malformed file gives a sheet without frames).
SpriteSheet readSpriteSheetFile(const std::string& assetPath);

}  // namespace eng
