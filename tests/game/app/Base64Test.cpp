/*
 * Checks the Base64 encoder and decoder in common against fixed pairs of bytes and text, and then
 * against each other. The decoder is lenient: it reports no error but returns what it could read
 * before the data ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common.h"

namespace {

// The length is passed explicitly, so zero bytes inside the data are encoded like any others.
std::string Encode(const std::string& bytes) {
    return common::vaspSaveData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<unsigned int>(bytes.size()));
}

struct Case {
    std::string bytes;
    std::string text;
};

TEST(Base64, EncodesInGroupsOfThreeWithPadding) {
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0", 1), "AA=="},
        {std::string("\0\xff", 2), "AP8="},
        {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.bytes), c.text) << c.text;
}

TEST(Base64, LongInputHasNoLineBreaks) {
    std::string expected;
    // Three x characters encode to "eHh4", so 300 bytes give 400 characters in one unbroken line.
    for (int i = 0; i < 100; ++i) expected += "eHh4";
    EXPECT_EQ(Encode(std::string(300, 'x')), expected);
}

TEST(Base64, DecodesUpToTheEndThePaddingOrAForeignCharacter) {
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"foobar", "Zm9vYmFy"},
        {"fooba", "Zm9vYmE="},
        {"foob", "Zm9vYg"},     // no padding: a group of two gives one byte
        {"foo", "Zm9vY"},       // a single left-over character gives nothing
        {"f", "Zm 9v"},         // a blank after the second character
        {"", "=Zm9v"},          // padding first: nothing
        {"f", "Zg==Zm9v"},      // nothing after the padding counts
        {"foo", "Zm9v\nYmFy"},  // a line break ends the data
        {"foo", "Zm9v*YmFy"},
        {std::string("\0\xff", 2), "AP8="},
        {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) EXPECT_EQ(common::vaspParseData(c.text), c.bytes) << c.text;
}

TEST(Base64, EveryByteValueSurvivesTheRoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // Lengths 0 to 5 meet each remainder of three twice. The parts are cut from the end, so they
    // hold the highest byte values: length 2 gives 254 and 255.
    for (size_t length = 0; length <= 5; ++length) {
        const std::string part = bytes.substr(256 - length);
        EXPECT_EQ(common::vaspParseData(Encode(part)), part);
    }
    // 256 bytes are 85 full groups and one byte over, so this also decodes a long text that ends
    // in padding.
    EXPECT_EQ(common::vaspParseData(Encode(bytes)), bytes);
}

}  // namespace
