// Reading the headless runner's scripts.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostTestSupport.h"
#include "host/HostKeys.h"
#include "host/Script.h"

namespace {

using host::Script;
using Kind = host::ScriptEvent::Kind;

// Parses text under the file name "s.txt". A refusal is recorded with EXPECT because gtest's
// ASSERT cannot be used in a function that returns a value. The test then goes on with an empty
// Script, so callers that index the events check their number with ASSERT first.
Script parseOk(const std::string& text) {
    std::string error;
    std::optional<Script> script = Script::parse(text, "s.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? *script : Script();
}

TEST(Script, ReadsEveryKindOfLineInFrameOrder) {
    // The lines are deliberately out of order and in mixed case: the shot at frame 5 is written
    // first but must come out last, and "AT", "Press" and "UP" must read like their lower-case
    // forms.
    Script script = parseOk(
        "# a comment line\n"
        "\n"
        "at 5 shot later   # trailing comment\n"
        "AT 2 Press up\n"
        "at 2 tap 400.5 -3\n"
        "at 3 release UP\n"
        "at 3 state mid\n");
    const auto& e = script.events();
    // Five commands give six events, since the tap becomes a touch and a lift.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].kind, Kind::Press);
    EXPECT_EQ(e[0].frame, 2);
    EXPECT_EQ(e[0].keyCode, host::android::kDpadUp);
    // Line numbers start at 1 and count comments and blank lines: comment 1, blank 2, shot 3,
    // press 4.
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(e[1].kind, Kind::TouchBegan);
    // Negative and fractional coordinates are accepted. Both values are exact in a float, so no
    // tolerance is needed.
    EXPECT_EQ(e[1].point, eng::Vec2(400.5f, -3.f));
    // The tap's lift comes one frame later, before the lines written after the tap.
    EXPECT_EQ(e[2].kind, Kind::TouchEnded);
    EXPECT_EQ(e[2].frame, 3);
    EXPECT_EQ(e[2].point, eng::Vec2(400.5f, -3.f));
    // Release and state share frame 3, and events of one frame keep the order they were written
    // in.
    EXPECT_EQ(e[3].kind, Kind::Release);
    EXPECT_EQ(e[4].kind, Kind::State);
    EXPECT_EQ(e[4].name, "mid");
    EXPECT_EQ(e[5].kind, Kind::Shot);
    EXPECT_EQ(e[5].frame, 5);
    EXPECT_EQ(script.lastFrame(), 5);
}

TEST(Script, TapLiftCountsTowardsTheLastFrame) {
    // The tap at frame 9 lifts at frame 10, which outlasts the shot at frame 3 although the shot
    // is written later.
    EXPECT_EQ(parseOk("at 9 tap 1 1\nat 3 shot a\n").lastFrame(), 10);
    // A script without events is valid and ends at frame 0.
    EXPECT_EQ(parseOk("").lastFrame(), 0);
    EXPECT_EQ(parseOk("# only a comment\n").lastFrame(), 0);
}

TEST(Script, AnAwaitLineHoldsItsFrame) {
    Script script = parseOk("at 7 state before\nAT 7 Await\n");
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[1].kind, Kind::Await);
    EXPECT_EQ(script.events()[1].frame, 7);
    EXPECT_EQ(script.lastFrame(), 7);
}

TEST(Script, KeysByNameDigitOrHostCode) {
    struct Case {
        const char* key;
        int code;
    };
    // A single digit names a remote key, so "0" is 7 and "9" is 16. A longer number is the code
    // itself: "04" is 4, the same as BACK, and "00" is 0 where "0" is 7. A minus sign is allowed
    // too.
    const Case cases[] = {{"UP", 19},  {"down", 20}, {"Left", 21}, {"RIGHT", 22},
                          {"OK", 23},  {"BACK", 4},  {"L1", 102},  {"L2", 104},
                          {"R1", 103}, {"R2", 105},  {"0", 7},     {"9", 16},
                          {"04", 4},   {"111", 111}, {"-1", -1},   {"00", 0}};
    for (const Case& c : cases) {
        Script script = parseOk(std::string("at 1 press ") + c.key + "\n");
        ASSERT_EQ(script.events().size(), 1u) << c.key;
        EXPECT_EQ(script.events()[0].keyCode, c.code) << c.key;
    }
}

TEST(Script, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* where;
        const char* what;
    };
    // Each row holds a script, the start its message must have and a fragment that shows which
    // check refused it. The frame 999999999999 does not fit a 32-bit int, and "nan" is refused
    // although C's number parsing would take it. A repeated name is reported at its second use.
    const Case cases[] = {
        {"at 1 shot a\nat 2 jump\n", "s.txt:2:", "unknown command"},
        {"at -1 shot a\n", "s.txt:1:", "frame"},
        {"at 1.5 shot a\n", "s.txt:1:", "frame"},
        {"at 999999999999 shot a\n", "s.txt:1:", "frame"},
        {"\n\nat 1 press SPACE\n", "s.txt:3:", "unknown key"},
        {"at 1 press 5x\n", "s.txt:1:", "unknown key"},
        {"at 1 press\n", "s.txt:1:", "at FRAME press KEY"},
        {"at 1 release UP DOWN\n", "s.txt:1:", "at FRAME release KEY"},
        {"at 1 tap 10\n", "s.txt:1:", "at FRAME tap X Y"},
        {"at 1 tap 10 y\n", "s.txt:1:", "numbers"},
        {"at 1 tap nan 3\n", "s.txt:1:", "numbers"},
        {"at 1 shot ../escape\n", "s.txt:1:", "name"},
        {"at 1 shot .hidden\n", "s.txt:1:", "name"},
        {"at 1 state a/b\n", "s.txt:1:", "name"},
        {"at 1 shot a\nat 2 shot a\n", "s.txt:2:", "used twice"},
        {"shot a\n", "s.txt:1:", "a line reads"},
        {"at 1\n", "s.txt:1:", "a line reads"},
        {"at 1 await 5\n", "s.txt:1:", "at FRAME await"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error)) << c.text;
        // rfind with position 0 can match only at the very start, so the message has to open with
        // the file and line.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Script, SameNameMayBeAShotAndAState) {
    // Names have to be unique only within a kind: two shots called "a" are refused, a shot and a
    // state called "x" are not.
    EXPECT_EQ(parseOk("at 1 shot x\nat 1 state x\n").events().size(), 2u);
}

TEST(Script, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(Script::load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(Script, OnlyARegularFileIsAScript) {
    hosttest::TempFolder folder;
    std::filesystem::create_directory(folder / "scripts.d");
    // Both paths exist, so a check for existence would let them through. Reading /dev/null gives
    // empty text, which parses as a valid script without events, so the file type has to be
    // checked before the content.
    for (const std::string& path : {folder / "scripts.d", std::string("/dev/null")}) {
        std::string error;
        EXPECT_FALSE(Script::load(path, error)) << path;
        EXPECT_NE(error.find(path + ": is not a regular file"), std::string::npos) << error;
    }
}

TEST(Script, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "a" of "at" is one.
    Script script = parseOk(
        "\xEF\xBB\xBF"
        "at 3 shot first\n");
    ASSERT_EQ(script.events().size(), 1u);
    EXPECT_EQ(script.events()[0].frame, 3);
    EXPECT_EQ(script.events()[0].name, "first");
}

TEST(Script, ControlBytesOfABadLineAreWrittenAsEscapes) {
    struct Case {
        const char* what;
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"a NUL in a key", std::string("at 1 press U\0P\n", 15), "\"U\\x00P\""},
        {"an escape in a command", "at 1 sh\x1bot a\n", "\"sh\\x1bot\""},
        {"a DEL in a name", "at 1 shot a\x7f\n", "\"a\\x7f\""},
        {"a byte-order mark after the start",
         "at 1 shot a\n\xEF\xBB\xBF"
         "at 2 shot b\n",
         "s.txt:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error));
        EXPECT_NE(error.find(c.shown), std::string::npos) << error;
        // The bytes are read as unsigned because with a signed char those from 0x80 up would be
        // negative and fail the comparison with 0x20.
        for (unsigned char byte : error) EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << error;
    }
}

}  // namespace
