/*
 * Checks that pictures packed into one sheet keep their size, stay apart and keep their pixels,
 * that bad input is refused with an exception, and that the sheet's property list describes the
 * same frames. Test sheets come from packAll, which gives the picture at index i the name "f" plus
 * 100 + i and a colour derived from i. The packer may return frames in another order, so the
 * layout test takes the index back out of the name to find the expected size and colour. The
 * property list is written to text and parsed again with tinyxml2, so escaping is covered too.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/SheetPacker.h"
#include "engine/formats/PlistWriter.h"

namespace {

using content::Canvas;
using content::PackedSheet;
using content::SheetFrame;
using content::SheetPacker;

struct Sizes {
    const char* label;
    std::vector<std::pair<int, int>> sizes;
};

// A colour no other frame of the test uses, so the sheet shows where each picture landed.
eng::Color4B frameColour(size_t i) {
    // The largest set has 60 pictures, so red ends at 40 + 59 * 3 = 217 and green at 200 - 59 =
    // 141. From index 72 on, red would pass 255 and wrap.
    return {static_cast<uint8_t>(40 + i * 3), static_cast<uint8_t>(200 - i), 90, 255};
}

// True unless at least gap free pixels separate the frames on x or on y. With a gap of 2, a frame
// at x 0 of width 32 is clear of one at x 34, since 34 < 0 + 32 + 2 is false, but not of one at x
// 33.
bool overlapWithGap(const SheetFrame& a, const SheetFrame& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

PackedSheet packAll(const Sizes& set) {
    SheetPacker packer;
    for (size_t i = 0; i < set.sizes.size(); ++i) {
        packer.add("f" + std::to_string(100 + i) + ".png",
                   Canvas(set.sizes[i].first, set.sizes[i].second, frameColour(i)));
    }
    return packer.pack();
}

TEST(SheetPacker, FramesFitApartAndHoldTheirPictures) {
    std::vector<Sizes> sets = {
        {"one", {{32, 32}}},
        {"equal", {{32, 32}, {32, 32}, {32, 32}, {32, 32}}},
        {"mixed", {{100, 20}, {8, 90}, {33, 33}, {1, 1}, {64, 10}, {17, 45}, {250, 3}}},
        {"wide", {{600, 10}, {10, 10}}},
        {"many", std::vector<std::pair<int, int>>(60, {24, 30})},
    };
    for (const Sizes& set : sets) {
        PackedSheet sheet = packAll(set);
        ASSERT_EQ(sheet.frames.size(), set.sizes.size()) << set.label;
        const int w = sheet.image.width(), h = sheet.image.height();
        // A power of two has a single bit set, so 256 & 255 is 0 while 96 & 95 is 64. The height
        // is under no such rule here.
        EXPECT_EQ(w & (w - 1), 0) << set.label << ": width " << w << " is not a power of two";
        for (size_t i = 0; i < sheet.frames.size(); ++i) {
            const SheetFrame& f = sheet.frames[i];
            // stoul stops at the dot, so "f103.png" gives 103 and index 3.
            size_t source = std::stoul(f.name.substr(1)) - 100;
            EXPECT_EQ(f.width, set.sizes[source].first) << set.label << " " << f.name;
            EXPECT_EQ(f.height, set.sizes[source].second) << set.label << " " << f.name;
            EXPECT_GE(f.x, 0);
            EXPECT_GE(f.y, 0);
            EXPECT_LE(f.x + f.width, w) << set.label << " " << f.name;
            EXPECT_LE(f.y + f.height, h) << set.label << " " << f.name;
            // The overlap check is symmetric, so starting at i + 1 covers each pair once.
            for (size_t j = i + 1; j < sheet.frames.size(); ++j) {
                EXPECT_FALSE(overlapWithGap(f, sheet.frames[j], SheetPacker::kDefaultPadding))
                    << set.label << ": " << f.name << " touches " << sheet.frames[j].name;
            }
            // Each picture is one solid colour, so its two opposite corners reveal a copy that was
            // shifted or cut short.
            EXPECT_TRUE(sheet.image.pixel(f.x, f.y) == frameColour(source)) << f.name;
            EXPECT_TRUE(sheet.image.pixel(f.x + f.width - 1, f.y + f.height - 1) ==
                        frameColour(source))
                << f.name;
        }
    }
}

TEST(SheetPacker, RejectsDuplicatesEmptyPicturesAndOversizedSheets) {
    SheetPacker packer;
    packer.add("a.png", Canvas(4, 4));
    EXPECT_THROW(packer.add("a.png", Canvas(4, 4)), std::invalid_argument);
    EXPECT_THROW(packer.add("empty.png", Canvas(0, 5)), std::invalid_argument);
    EXPECT_THROW(SheetPacker().pack(), std::invalid_argument);
    SheetPacker huge;
    // One pixel over the limit. The picture itself is accepted by add, and the size is refused
    // only when the sheet is packed.
    huge.add("big.png", Canvas(SheetPacker::kMaxSide + 1, 2));
    EXPECT_THROW(huge.pack(), std::length_error);
}

TEST(SheetPacker, PlistListsEveryFrameInTheEngineFormat) {
    PackedSheet sheet = packAll({"pair", {{10, 12}, {30, 8}}});
    // The ampersand must be escaped in the XML; the parser turns it back, so the name is compared
    // unescaped below.
    std::string xml = eng::writePlist(content::sheetPlist(sheet, "odd & name.png"));
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist")->FirstChildElement("dict");
    ASSERT_NE(root, nullptr);

    // Reads the <dict> that follows <key>name</key> inside dict.
    auto dictAt = [](const tinyxml2::XMLElement* dict, const char* name) {
        // Keys and values are siblings in a property list dict, so the value is the element right
        // after its key.
        for (auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
            if (std::string(k->GetText()) == name) return k->NextSiblingElement();
        }
        return static_cast<const tinyxml2::XMLElement*>(nullptr);
    };
    const auto* frames = dictAt(root, "frames");
    const auto* metadata = dictAt(root, "metadata");
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(metadata, nullptr);
    EXPECT_STREQ(dictAt(metadata, "format")->GetText(), "2");
    EXPECT_STREQ(dictAt(metadata, "textureFileName")->GetText(), "odd & name.png");
    std::string size = "{" + std::to_string(sheet.image.width()) + "," +
                       std::to_string(sheet.image.height()) + "}";
    EXPECT_EQ(dictAt(metadata, "size")->GetText(), size);
    for (const SheetFrame& f : sheet.frames) {
        const auto* frame = dictAt(frames, f.name.c_str());
        ASSERT_NE(frame, nullptr) << f.name;
        char rect[64];
        std::snprintf(rect, sizeof rect, "{{%d,%d},{%d,%d}}", f.x, f.y, f.width, f.height);
        EXPECT_STREQ(dictAt(frame, "frame")->GetText(), rect);
        EXPECT_STREQ(dictAt(frame, "offset")->GetText(), "{0,0}");
        // A property list boolean is an empty element, so the value is the element's name and not
        // its text.
        EXPECT_STREQ(dictAt(frame, "rotated")->Name(), "false");
        std::string source = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        EXPECT_EQ(dictAt(frame, "sourceSize")->GetText(), source);
    }
}

}  // namespace
