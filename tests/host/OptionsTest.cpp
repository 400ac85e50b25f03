// The program's command line.
#include <gtest/gtest.h>

#include "host/Options.h"

namespace {

using host::parseOptions;

// Passes argument lists, without a program name, to parseOptions and inspects the two halves of
// its result: an error text, empty on success, and the filled options. The tests go from defaults
// through a full command line to rejected ones, including options that depend on each other.
// Rejections are matched by a fragment of the message, so the rest of its wording may change.
TEST(Options, DefaultsRepeatRuns) {
    host::ParsedOptions p = parseOptions({});
    EXPECT_TRUE(p.error.empty());
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.seed, host::Options::kDefaultSeed);
    EXPECT_EQ(p.options.out, ".");
    // The level is optional, so "not given" stays distinct from level 0, which is a valid choice.
    EXPECT_FALSE(p.options.level);
}

// The values -7 and -2 begin with a dash, so an argument that follows a value-taking option must
// be read as its value and not as another option.
TEST(Options, ReadsEveryOption) {
    host::ParsedOptions p = parseOptions({"--headless",
                                          "--frames",
                                          "140",
                                          "--script",
                                          "s.txt",
                                          "--out",
                                          "o",
                                          "--save-dir",
                                          "sv",
                                          "--assets",
                                          "a",
                                          "--seed",
                                          "-7",
                                          "--clock",
                                          "2024-05-01 08:30",
                                          "--strict-assets",
                                          "--level",
                                          "-2",
                                          "--hero",
                                          "2"});
    // The message is printed on failure, and the test stops, since the options of a failed parse
    // say nothing useful.
    ASSERT_TRUE(p.error.empty()) << p.error;
    const host::Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 140);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.out, "o");
    EXPECT_EQ(o.saveDir, "sv");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.clock, "2024-05-01 08:30");
    EXPECT_TRUE(o.strictAssets);
    EXPECT_EQ(o.level, -2);
    EXPECT_EQ(o.hero, 2);
}

// Levels fail in two ways. 61 lies outside the whole range and gets the general number message,
// while 36 and -1 lie between accepted values and get the message that lists what the option
// takes. An option that needs another one, such as --hero without --level, is an error even when
// its own value is good.
TEST(Options, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"extra"}, "unknown option \"extra\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--seed", "one"}, "--seed needs a whole number"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--hero", "1"}, "--hero needs --level"},
        {{"--level", "0", "--hero", "3"}, "--hero needs a whole number from 0 to 2"},
        {{"--level", "36"}, "--level takes"},
        {{"--level", "-1"}, "--level takes"},
        {{"--level", "61"}, "--level needs a whole number"},
        {{"--out", ""}, "--out needs a folder"},
    };
    for (const Case& c : cases) {
        host::ParsedOptions p = parseOptions(c.args);
        EXPECT_NE(p.error.find(c.what), std::string::npos) << c.args[0] << " -> " << p.error;
    }
}

// The accepted levels are not one continuous range: 35 and 49 pass although 36 is refused, and -2
// passes although -1 is refused.
TEST(Options, LevelsOfEveryKindAreAccepted) {
    for (const char* level : {"-2", "0", "35", "49", "60"}) {
        EXPECT_TRUE(parseOptions({"--level", level}).error.empty()) << level;
    }
}

// A script without --headless is an error by itself, yet the later --help clears it. Checks
// between options therefore must not report anything before the whole line has been read.
TEST(Options, HelpWinsOverOtherMistakes) {
    host::ParsedOptions p = parseOptions({"--script", "s.txt", "--help"});
    EXPECT_TRUE(p.error.empty());
    EXPECT_TRUE(p.options.help);
}

}  // namespace
