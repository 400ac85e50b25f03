/*
 * Checks how sprite sheet property lists become frame records, both from fixture files and from
 * maps built in memory. Good input must give exact rectangles, offsets and sizes, while bad input
 * must cost only the affected frame or field and leave its name in the log. The last test covers
 * the brace-text parsers for points, sizes and rectangles directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/formats/SpriteSheet.h"

namespace {

using eng::Rect;
using eng::SheetFrame;
using eng::Size;
using eng::SpriteSheet;
using eng::Value;
using eng::ValueMap;
using eng::Vec2;

// The build must define QB_TEST_DATA_DIR as a string literal, since it is converted to a
// std::string here.
const std::string kSheets = std::string(QB_TEST_DATA_DIR) + "/engine/fixtures/sheets/";

// Returns what the body wrote to stderr. Captures cannot be nested, so the body must not start one
// of its own.
std::string loggedBy(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

void expectHeroFrames(const SpriteSheet& sheet) {
    // Stops this helper before the indexing below if the count is wrong; a fatal assertion leaves
    // only the helper, not the calling test.
    ASSERT_EQ(sheet.frames.size(), 2u);
    const SheetFrame& first = sheet.frames[0];
    EXPECT_EQ(first.name, "hero_run_1.png");
    EXPECT_EQ(first.rect, Rect(2, 4, 30, 40));
    EXPECT_EQ(first.offset, Vec2(-1.5f, 2));
    EXPECT_TRUE(first.rotated);
    EXPECT_EQ(first.sourceSize, Size(34, 44));
    const SheetFrame& second = sheet.frames[1];
    EXPECT_EQ(second.name, "hero_run_2.png");
    EXPECT_EQ(second.rect, Rect(34, 4, 20, 10));
    EXPECT_EQ(second.offset, Vec2(0, 0));
    EXPECT_FALSE(second.rotated);
    EXPECT_EQ(second.sourceSize, Size(20, 10));
    EXPECT_EQ(sheet.textureFileName, "hero.png");
    // The sheet names its picture by bare file name, and the full path is formed from the sheet's
    // own folder.
    EXPECT_EQ(sheet.texturePath, kSheets + "hero.png");
    EXPECT_EQ(sheet.textureSize, Size(64, 64));
}

TEST(SheetFrames, BothKeyStylesGiveTheSameFrames) {
    SpriteSheet v2;
    std::string log = loggedBy([&] { v2 = eng::readSpriteSheetFile(kSheets + "frames_v2.plist"); });
    expectHeroFrames(v2);
    // The frame with a malformed rectangle is skipped, and said so.
    EXPECT_NE(log.find("broken.png"), std::string::npos) << log;
    expectHeroFrames(eng::readSpriteSheetFile(kSheets + "frames_v3.plist"));
}

TEST(SheetFrames, MissingKeysTakeDefaults) {
    // Only the rectangle is given, so the source size must fall back to the rectangle's size, 3 by
    // 4, and the offset to zero.
    ValueMap frame{{"frame", Value("{{1,2},{3,4}}")}};
    ValueMap plist{{"frames", Value(ValueMap{{"a.png", Value(frame)}})}};
    SpriteSheet sheet = eng::parseSpriteSheet(plist, "defaults");
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].offset, Vec2(0, 0));
    EXPECT_FALSE(sheet.frames[0].rotated);
    EXPECT_EQ(sheet.frames[0].sourceSize, Size(3, 4));
    EXPECT_EQ(sheet.textureFileName, "");
}

TEST(SheetFrames, DamagedFramesAreLoggedNotFatal) {
    // Nine entries in two groups. The first six have no usable rectangle and are dropped: negative
    // size, negative origin, far-off origin, 40000 wide, no rectangle, and not a dictionary. The
    // last three have a valid rectangle with a bad offset or source size, so they are kept and
    // only that field takes its default.
    ValueMap frames{
        {"negative.png", Value(ValueMap{{"frame", Value("{{0,0},{-4,4}}")}})},
        {"leftof.png", Value(ValueMap{{"frame", Value("{{-4,0},{4,4}}")}})},
        {"faroff.png", Value(ValueMap{{"frame", Value("{{0,1e30},{4,4}}")}})},
        {"huge.png", Value(ValueMap{{"frame", Value("{{0,0},{40000,4}}")}})},
        {"missing.png", Value(ValueMap{{"offset", Value("{1,1}")}})},
        {"notdict.png", Value("{{0,0},{4,4}}")},
        {"badoffset.png",
         Value(ValueMap{{"textureRect", Value("{{0,0},{4,4}}")}, {"spriteOffset", Value("{1}")}})},
        {"vastoffset.png",
         Value(ValueMap{{"frame", Value("{{0,0},{4,4}}")}, {"offset", Value("{1e30,0}")}})},
        {"vastsource.png",
         Value(ValueMap{{"frame", Value("{{0,0},{4,4}}")}, {"sourceSize", Value("{4,-1e30}")}})},
    };
    SpriteSheet sheet;
    std::string log = loggedBy([&] {
        sheet = eng::parseSpriteSheet({{"frames", Value(frames)}}, "damaged.plist");
    });
    ASSERT_EQ(sheet.frames.size(), 3u);
    EXPECT_EQ(sheet.frames[0].name, "badoffset.png");
    EXPECT_EQ(sheet.frames[0].offset, Vec2(0, 0));
    EXPECT_EQ(sheet.frames[1].name, "vastoffset.png");
    EXPECT_EQ(sheet.frames[1].offset, Vec2(0, 0));
    EXPECT_EQ(sheet.frames[2].name, "vastsource.png");
    // The unusable source size {4,-1e30} is replaced by the 4 by 4 size of the frame's rectangle.
    EXPECT_EQ(sheet.frames[2].sourceSize, Size(4, 4));
    for (const char* name : {"negative.png", "leftof.png", "faroff.png", "huge.png", "missing.png",
                             "notdict.png", "badoffset.png", "vastoffset.png", "vastsource.png"}) {
        // Kept frames must be logged too, since one of their fields was replaced.
        EXPECT_NE(log.find(name), std::string::npos) << name << ": " << log;
    }
    // A list without a "frames" entry gives an empty sheet, and the log identifies it by the name
    // passed in.
    log = loggedBy([&] { sheet = eng::parseSpriteSheet({}, "noframes.plist"); });
    EXPECT_TRUE(sheet.frames.empty());
    EXPECT_NE(log.find("noframes.plist"), std::string::npos);
}

TEST(SheetFrames, BraceTextParsers) {
    EXPECT_EQ(eng::parseVec2Text("{1,2}"), Vec2(1, 2));
    // Blanks are accepted around braces and numbers, and exponents are read, so 2e1 becomes 20.
    EXPECT_EQ(eng::parseVec2Text(" { -1.5 , 2e1 } "), Vec2(-1.5f, 20));
    EXPECT_EQ(eng::parseSizeText("{30,40}"), Size(30, 40));
    EXPECT_EQ(eng::parseRectText("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_EQ(eng::parseRectText("{ {1, 2} , {3, 4} }"), Rect(1, 2, 3, 4));
    // The whole text must match: missing or surplus numbers, an unclosed brace, trailing text and
    // nan all yield no value.
    for (const char* bad :
         {"", "{}", "{1}", "{1,2", "1,2", "{1,2}x", "{1,,2}", "{a,b}", "{nan,1}", "{1,2,3}"}) {
        EXPECT_FALSE(eng::parseVec2Text(bad)) << bad;
    }
    // Covers the nesting as well: a missing comma between the pairs, one closing brace too few or
    // too many, and a third pair.
    for (const char* bad : {"{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2}{3,4}}",
                            "{{1,2},{3,4}}}", "{{1,2},{3,4},{5,6}}"}) {
        EXPECT_FALSE(eng::parseRectText(bad)) << bad;
    }
}

}  // namespace
