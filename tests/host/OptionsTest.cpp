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

TEST(Options, TitleOpensTheTitleScreen) {
    EXPECT_FALSE(parseOptions({}).options.title);
    host::ParsedOptions p = parseOptions({"--title", "--clock", "2025-03-01 09:00"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.options.title);
}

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
        {{"--autoplay"}, "--autoplay needs --level"},
        {{"--headless", "--autoplay", "--menu", "0"}, "--autoplay needs --level"},
        {{"--player-record"}, "--player-record needs --level"},
        {{"--level", "0", "--hero", "3"}, "--hero needs a whole number from 0 to 2"},
        {{"--level", "36"}, "--level takes"},
        {{"--level", "-1"}, "--level takes"},
        {{"--level", "61"}, "--level needs a whole number"},
        {{"--out", ""}, "--out needs a folder"},
        {{"--heroes", "--menu", "-1"}, "--heroes cannot be used with --menu or --level"},
        {{"--level", "3", "--heroes"}, "--heroes cannot be used with --menu or --level"},
        {{"--title", "--menu", "0"}, "--title cannot be used with --menu, --level or --heroes"},
        {{"--title", "--level", "0"}, "--title cannot be used with --menu, --level or --heroes"},
        {{"--title", "--heroes"}, "--title cannot be used with --menu, --level or --heroes"},
        {{"--record-board", "2"}, "--record-board needs --title"},
        {{"--title", "--record-board", "9"}, "--record-board needs a whole number from 0 to 8"},
        {{"--title", "--record-board", "-1"}, "--record-board needs a whole number from 0 to 8"},
        {{"--title", "--record-board", "two"}, "--record-board needs a whole number"},
        {{"--title", "--record-board"}, "--record-board needs a value"},
        {{"--record-server", ""}, "--record-server needs a URL"},
    };
    for (const Case& c : cases) {
        host::ParsedOptions p = parseOptions(c.args);
        EXPECT_NE(p.error.find(c.what), std::string::npos) << c.args[0] << " -> " << p.error;
    }
}

TEST(Options, ClockTextsAreCheckedAsTheyAreRead) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"an ordinary time", "2024-05-01 08:30", true},
        {"the first minute of the first year", "1970-01-01 00:00", true},
        {"the last minute of the last year", "9999-12-31 23:59", true},
        {"a leap day", "2024-02-29 12:00", true},
        {"nothing", "", false},
        {"the largest int as a year", "2147483647-01-01 00:00", false},
        {"the smallest int as a year", "-2147483648-01-01 00:00", false},
        {"a year before 1970", "1969-12-31 23:59", false},
        {"a five-digit year", "10000-01-01 00:00", false},
        {"a one-digit month", "2024-5-01 08:30", false},
        {"a one-digit day", "2024-05-1 08:30", false},
        {"a one-digit hour", "2024-05-01 8:30", false},
        {"a one-digit minute", "2024-05-01 08:3", false},
        {"month 13", "2024-13-01 10:00", false},
        {"day 32", "2024-01-32 10:00", false},
        {"30 February", "2024-02-30 10:00", false},
        {"29 February of a common year", "2023-02-29 10:00", false},
        {"hour 24", "2024-01-01 24:00", false},
        {"minute 60", "2024-01-01 10:60", false},
        {"a date alone", "2024-01-01", false},
        {"trailing text", "2024-01-01 10:00x", false},
        {"a NUL inside", std::string("2024-01-01\0 10:00", 17), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ParsedOptions p = parseOptions({"--clock", c.text});
        EXPECT_EQ(p.error.empty(), c.accepted) << p.error;
        if (c.accepted) {
            EXPECT_EQ(p.options.clock, c.text);
        } else {
            EXPECT_NE(p.error.find("--clock needs a local time \"YYYY-MM-DD HH:MM\" of the years "
                                   "1970-9999"),
                      std::string::npos)
                << p.error;
            EXPECT_EQ(p.error.find('\0'), std::string::npos) << p.error;
        }
    }
}

TEST(Options, EmptyFileAndFolderNamesAreRefused) {
    for (const char* option : {"--script", "--save-dir", "--assets", "--out"}) {
        host::ParsedOptions p = parseOptions({"--headless", option, ""});
        EXPECT_NE(p.error.find(std::string(option) + " needs a f"), std::string::npos)
            << option << " -> " << p.error;
    }
}

// The accepted levels are not one continuous range: 35 and 49 pass although 36 is refused, and -2
// passes although -1 is refused.
TEST(Options, LevelsOfEveryKindAreAccepted) {
    for (const char* level : {"-2", "0", "35", "49", "60"}) {
        EXPECT_TRUE(parseOptions({"--level", level}).error.empty()) << level;
    }
}

TEST(Options, HeroSelectionOpensOnItsOwn) {
    host::ParsedOptions p = parseOptions({"--heroes"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.options.heroes);
    EXPECT_FALSE(parseOptions({}).options.heroes);
    EXPECT_NE(host::helpText().find("--heroes"), std::string::npos);
}

TEST(Options, TheTitleCanShowARecordBoardFromAGivenServer) {
    for (int board = 0; board <= 8; ++board) {
        SCOPED_TRACE(board);
        host::ParsedOptions p = parseOptions({"--title", "--record-board", std::to_string(board),
                                              "--record-server", "http://127.0.0.1:8080"});
        ASSERT_TRUE(p.error.empty()) << p.error;
        EXPECT_EQ(p.options.recordBoard, board);
        EXPECT_EQ(p.options.recordServer, "http://127.0.0.1:8080");
    }
    EXPECT_FALSE(parseOptions({"--title"}).options.recordBoard);
    // The address alone is checked when the run starts, by the client's own rule.
    EXPECT_TRUE(parseOptions({"--record-server", "ftp://x"}).error.empty());
    for (const char* text : {"--record-board", "--record-server", "QUILLBORN_RECORD_SERVER"})
        EXPECT_NE(host::helpText().find(text), std::string::npos) << text;
}

// A script without --headless is an error by itself, yet the later --help clears it. Checks
// between options therefore must not report anything before the whole line has been read.
TEST(Options, HelpWinsOverOtherMistakes) {
    host::ParsedOptions p = parseOptions({"--script", "s.txt", "--help"});
    EXPECT_TRUE(p.error.empty());
    EXPECT_TRUE(p.options.help);
}

}  // namespace
