/*
 * Lays out pictures on one sheet and describes the result as a property list. add collects
 * pictures by name; pack sorts them by height, picks a width, lets placeOnShelves set the
 * positions, and only then creates the image and copies each picture to its place. pack leaves the
 * packer unchanged, so more pictures can be added and packed later.
 */
#include "content/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace content {

namespace {

constexpr int kPlistFormat = 2;

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

// Places the frames (already in packing order) on shelves of the given width; returns the
// height used, or 0 when a frame is wider than the sheet.
int placeOnShelves(std::vector<SheetFrame>& frames, int sheetWidth, int padding) {
    int x = padding, y = padding, shelfHeight = 0;
    for (SheetFrame& f : frames) {
        if (f.width + 2 * padding > sheetWidth) return 0;
        // The row is full, so the next shelf starts below its tallest frame. With width 32 and
        // padding 2, two frames 10 wide go at x = 2 and 14; a third would need 26 + 10 + 2 = 38,
        // so it moves to x = 2 on a new shelf.
        if (x + f.width + padding > sheetWidth) {
            x = padding;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        f.x = x;
        f.y = y;
        x += f.width + padding;
        shelfHeight = std::max(shelfHeight, f.height);
    }
    return y + shelfHeight + padding;
}

std::string pointText(int x, int y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

}  // namespace

void SheetPacker::add(const std::string& name, Canvas picture) {
    if (picture.width() == 0 || picture.height() == 0) {
        throw std::invalid_argument("sheet frame " + name + " is empty");
    }
    if (m_pictures.count(name)) throw std::invalid_argument("sheet frame " + name + " added twice");
    m_pictures.emplace(name, std::move(picture));
}

PackedSheet SheetPacker::pack() const {
    if (m_pictures.empty()) throw std::invalid_argument("a sprite sheet needs at least one frame");
    std::vector<SheetFrame> frames;
    long long area = 0;
    int widest = 0;
    for (const auto& [name, picture] : m_pictures) {
        frames.push_back({name, 0, 0, picture.width(), picture.height()});
        area +=
            static_cast<long long>(picture.width() + m_padding) * (picture.height() + m_padding);
        widest = std::max(widest, picture.width() + 2 * m_padding);
    }
    // Similar heights side by side waste little of a shelf. Frames of equal size keep the map's
    // name order, so the layout does not depend on the order of the add calls.
    std::stable_sort(frames.begin(), frames.end(), [](const SheetFrame& a, const SheetFrame& b) {
        return a.height != b.height ? a.height > b.height : a.width > b.width;
    });
    // The side of a square with the frames' total area, gaps included, is the first guess for the
    // width. One frame of 10 x 100 with padding 2 has area 12 * 102 = 1224, so side is 35 and
    // width 64; its sheet height of 104 then makes the loop widen the sheet to 128.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
    int width = nextPowerOfTwo(std::max({1, widest, side}));
    int height = placeOnShelves(frames, width, m_padding);
    // Shelves waste room; widen until the sheet is no taller than it is wide.
    while (height > width && width < kMaxSide) {
        width *= 2;
        height = placeOnShelves(frames, width, m_padding);
    }
    if (width > kMaxSide || height > kMaxSide || height == 0) {
        throw std::length_error("sprite sheet frames do not fit a " + std::to_string(kMaxSide) +
                                " square");
    }

    PackedSheet sheet{Canvas(width, height), {}};
    for (const SheetFrame& f : frames) sheet.image.blit(m_pictures.at(f.name), f.x, f.y);
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    sheet.frames = std::move(frames);
    return sheet;
}

eng::ValueMap sheetPlist(const PackedSheet& sheet, const std::string& textureFileName) {
    eng::ValueMap frames;
    for (const SheetFrame& f : sheet.frames) {
        frames[f.name] = eng::ValueMap{
            {"frame", "{" + pointText(f.x, f.y) + "," + pointText(f.width, f.height) + "}"},
            {"offset", pointText(0, 0)},
            {"rotated", false},
            {"sourceSize", pointText(f.width, f.height)},
        };
    }
    eng::ValueMap metadata{
        {"format", kPlistFormat},
        {"textureFileName", textureFileName},
        {"size", pointText(sheet.image.width(), sheet.image.height())},
    };
    return {{"frames", frames}, {"metadata", metadata}};
}

}  // namespace content
