// Packs named pictures into one sprite sheet: a picture holding them all, apart by a transparent
// gap so that filtering never bleeds one frame into the next, and the frame list the engine
// reads back as a property list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/Canvas.h"
#include "engine/base/Value.h"

namespace content {

struct SheetFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackedSheet {
    Canvas image{0, 0};
    std::vector<SheetFrame> frames;  // in name order
};

class SheetPacker {
public:
    static constexpr int kDefaultPadding = 2;
    static constexpr int kMaxSide = 4096;

    explicit SheetPacker(int padding = kDefaultPadding) : m_padding(padding) {}

    // Throws std::invalid_argument for a name already added or an empty picture.
    void add(const std::string& name, Canvas picture);
    bool empty() const { return m_pictures.empty(); }

    // Shelf packing, tallest pictures first, into a sheet whose width is a power of two and
    // whose height is what the shelves use. The same pictures always give the same sheet.
    // Throws std::invalid_argument when nothing was added and std::length_error when the pictures
    // do not fit a kMaxSide square.
    PackedSheet pack() const;

private:
    int m_padding;
    std::map<std::string, Canvas> m_pictures;
};

// The sheet's property list: "frames" maps each name to its "frame" "{{x,y},{w,h}}", "offset"
// "{0,0}", "rotated" false and "sourceSize" "{w,h}"; "metadata" holds "format" 2, the
// "textureFileName" and the sheet's "size" "{W,H}".
eng::ValueMap sheetPlist(const PackedSheet& sheet, const std::string& textureFileName);

}  // namespace content
