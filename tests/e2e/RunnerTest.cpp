// The headless runner end to end on the engine demonstration: the program run with a script,
// its shots and states read back.
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

using e2e::Picture;
using e2e::TempFolder;

// The demonstration's tap counter on screen, in view pixels (top-left origin): two digits of
// 40 × 56 centred on design (560, 250).
constexpr int kCounterLeft = 520, kCounterRight = 600;
// The view counts rows from the top and the design from the bottom, so the counter's bounds are
// flipped at height 480: 250 ± 28 gives design rows 222 to 278, which become view rows 202 to 258.
// The upper design edge, 278, yields the smaller view row, so it belongs to kCounterTop.
constexpr int kCounterTop = 480 - 278, kCounterBottom = 480 - 222;

// Each test gets a temporary folder of its own, which holds the script, the output and the saves.
// Runs within one test share that folder, so a second run leaves the first one's files in place
// unless it writes the same names or the test clears the folder.
class Runner : public ::testing::Test {
protected:
    // Runs the program headless with the script; the output folder is `out`.
    e2e::Result runScript(const std::string& script, std::vector<std::string> extra = {}) {
        // A later run in the same test overwrites this file, so a test has to finish with one
        // script before it starts the next.
        e2e::writeFile(folder / "script.txt", script);
        std::vector<std::string> args = {"--headless",          "--demo",       "--script",
                                         folder / "script.txt", "--out",        out(),
                                         "--save-dir",          folder / "save"};
        // The extras go last, so a test can repeat an option that is already in the list;
        // SaveFolderIsCreated passes a second --save-dir this way and expects that folder to be
        // the one made.
        args.insert(args.end(), extra.begin(), extra.end());
        return e2e::run(args, folder);
    }
    std::string out() const { return folder / "out"; }
    std::string outFile(const std::string& name) const { return out() + "/" + name; }

    TempFolder folder;
};

// Follows the two request kinds from script to disk: shots must decode at the view's size, and
// states must carry the frame they were asked for. The # remark inside the third line also shows
// that a comment may follow a command.
TEST_F(Runner, WritesTheShotsAndStatesTheScriptAsksFor) {
    e2e::Result r = runScript(
        "at 0 shot first\n"
        "at 0 state first\n"
        "at 70 shot second   # one second later\n"
        "at 70 state second\n",
        {"--frames", "140"});
    // Stops here on failure, with the program's error text, because the files read below may not
    // exist after a failed run.
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"first", "second"}) {
        Picture shot(outFile(std::string(name) + ".png"));
        ASSERT_TRUE(shot.valid()) << name;
        EXPECT_EQ(shot.width(), 800);
        EXPECT_EQ(shot.height(), 480);
    }
    Json::Value first = e2e::readJson(outFile("first.json"));
    Json::Value second = e2e::readJson(outFile("second.json"));
    EXPECT_EQ(first["frame"].asInt(), 0);
    EXPECT_EQ(second["frame"].asInt(), 70);
    EXPECT_EQ(first["scene"].asString(), "EngineDemo");
    EXPECT_FALSE(first.isMember("controller"));
    // The progress record, each field by its own name.
    EXPECT_TRUE(first["record"]["s_Money"].isInt());
    EXPECT_EQ(first["record"]["s_LevelOpen"].size(), 36u);
    EXPECT_EQ(first["record"]["s_WeaponUse"].size(), 3u);
    // The figure walks 500 units in 2 s: 250 in the first second.
    EXPECT_FLOAT_EQ(second["demo"]["hero"]["x"].asFloat() - first["demo"]["hero"]["x"].asFloat(),
                    250.f);
    // Only what the script names is written.
    int files = 0;
    // Two shots and two states make the four; a log or temporary file left in the output folder
    // would fail the count.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(out())) ++files;
    EXPECT_EQ(files, 4);
}

// Runs one script twice with the same seed and compares the bytes of pictures and states. The
// first run's files are kept in memory because the second run uses the same names.
TEST_F(Runner, SameSeedGivesByteIdenticalFiles) {
    const std::string script =
        "at 5 tap 400 250\n"
        "at 9 press RIGHT\n"
        "at 10 release RIGHT\n"
        "at 30 shot a\n"
        "at 30 state a\n"
        "at 139 shot b\n"
        "at 139 state b\n";
    ASSERT_EQ(runScript(script, {"--seed", "99", "--frames", "140"}).status, 0);
    std::string shotA = e2e::readFile(outFile("a.png")), shotB = e2e::readFile(outFile("b.png"));
    std::string stateA = e2e::readFile(outFile("a.json"));
    std::string stateB = e2e::readFile(outFile("b.json"));
    // Without this, files left from the first run could pass for output of the second and the
    // comparison would prove nothing.
    std::filesystem::remove_all(out());
    ASSERT_EQ(runScript(script, {"--seed", "99", "--frames", "140"}).status, 0);
    // Two empty strings would also compare equal, so the first picture must hold some bytes.
    EXPECT_FALSE(shotA.empty());
    EXPECT_EQ(e2e::readFile(outFile("a.png")), shotA);
    EXPECT_EQ(e2e::readFile(outFile("b.png")), shotB);
    EXPECT_EQ(e2e::readFile(outFile("a.json")), stateA);
    EXPECT_EQ(e2e::readFile(outFile("b.json")), stateB);
    // Frames 30 and 139 must look different; otherwise the equalities above could hold for a
    // picture that never changes.
    EXPECT_NE(shotA, shotB);
}

// Compares a run without a tap to one with a tap and requires that the differing pixels lie inside
// the counter's rectangle. Both runs write to the same folder under different names, so the
// pictures can be opened side by side.
TEST_F(Runner, TappingTheButtonChangesTheCounterAndNothingElse) {
    ASSERT_EQ(runScript("at 40 shot untouched\nat 40 state untouched\n").status, 0);
    // The shot is taken at frame 40 as in the first run, so the moving figure stands at the same
    // place in both. By then the tap of frame 20 is long released and the button no longer looks
    // pressed.
    ASSERT_EQ(runScript("at 20 tap 400 250\nat 25 state after\nat 40 shot tapped\n").status, 0);
    EXPECT_EQ(e2e::readJson(outFile("untouched.json"))["demo"]["taps"].asInt(), 0);
    EXPECT_EQ(e2e::readJson(outFile("after.json"))["demo"]["taps"].asInt(), 1);

    Picture untouched(outFile("untouched.png")), tapped(outFile("tapped.png"));
    ASSERT_TRUE(untouched.valid() && tapped.valid());
    e2e::Box changed = e2e::differences(untouched, tapped);
    // Checked before the bounds, so that a tap without effect is reported as such and not as odd
    // coordinates.
    ASSERT_FALSE(changed.empty()) << "the tap changed nothing on screen";
    EXPECT_GE(changed.minX, kCounterLeft);
    EXPECT_LE(changed.maxX, kCounterRight);
    EXPECT_GE(changed.minY, kCounterTop);
    EXPECT_LE(changed.maxY, kCounterBottom);
}

// A scripted tap spans two frames: the finger goes down in the named frame and up in the next. The
// state of frame 10 therefore shows the button held, and the state of frame 11 shows it released
// with the tap counted.
TEST_F(Runner, ButtonShowsPressedWhileTheFingerIsDown) {
    ASSERT_EQ(runScript("at 10 tap 400 250\nat 10 state down\nat 11 state up\n").status, 0);
    EXPECT_TRUE(e2e::readJson(outFile("down.json"))["demo"]["buttonPressed"].asBool());
    Json::Value up = e2e::readJson(outFile("up.json"));
    EXPECT_FALSE(up["demo"]["buttonPressed"].asBool());
    EXPECT_EQ(up["demo"]["taps"].asInt(), 1);
}

// The point lies 100 pixels left of the one the other tests tap, at the same height, and misses
// the button.
TEST_F(Runner, TapOffTheButtonDoesNothing) {
    ASSERT_EQ(runScript("at 10 tap 300 250\nat 12 state s\n").status, 0);
    EXPECT_EQ(e2e::readJson(outFile("s.json"))["demo"]["taps"].asInt(), 0);
}

// Checks one held key at a time, the mapping of host codes and the touch made by OK. A state asked
// for in the same frame as a key, after it in the script, already shows that key's effect.
TEST_F(Runner, RemoteKeysGoThroughTheKeyManager) {
    e2e::Result r = runScript(
        "at 0 state start\n"
        "at 5 press OK\n"  // a synthesised touch on the button ...
        "at 5 state okDown\n"
        "at 6 release OK\n"  // ... tapped on the release
        "at 6 state okUp\n"
        "at 10 press RIGHT\n"
        "at 11 press UP\n"  // ignored: RIGHT is still held
        "at 12 release UP\n"
        "at 13 release RIGHT\n"
        "at 14 press 29\n"  // the host's A key: left
        "at 15 release 29\n"
        "at 16 press 29\n"
        "at 17 release 29\n"
        "at 18 press 0\n"  // a digit: the demonstration ignores it
        "at 19 release 0\n"
        "at 20 press 05\n"  // the host's code 5 is no key at all
        "at 20 press UP\n"  // ... so this press passes
        "at 21 release UP\n"
        "at 22 state keys\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Json::Value start = e2e::readJson(outFile("start.json"))["demo"];
    Json::Value okDown = e2e::readJson(outFile("okDown.json"))["demo"];
    Json::Value okUp = e2e::readJson(outFile("okUp.json"))["demo"];
    Json::Value keys = e2e::readJson(outFile("keys.json"))["demo"];
    // OK works like a finger: the press holds the button down with no tap counted, and the release
    // counts it.
    EXPECT_TRUE(okDown["buttonPressed"].asBool());
    EXPECT_EQ(okDown["taps"].asInt(), 0);
    EXPECT_EQ(okUp["taps"].asInt(), 1);
    EXPECT_FALSE(okUp["buttonPressed"].asBool());
    // Right once, left twice, up once, in steps of 20.
    EXPECT_EQ(keys["cursor"]["x"].asFloat(), start["cursor"]["x"].asFloat() - 20.f);
    // Only the UP of frame 20 counts. The one at frame 11 came while RIGHT was held; had it
    // counted too, y would have risen by 40.
    EXPECT_EQ(keys["cursor"]["y"].asFloat(), start["cursor"]["y"].asFloat() + 20.f);
}

// The run ends on the release at frame 4, with status 0. A state asked for in that same frame is
// still written, while the one for frame 50 is not and is named in the error output.
TEST_F(Runner, BackKeyEndsTheRunEarly) {
    e2e::Result r = runScript(
        "at 3 press BACK\n"
        "at 4 release BACK\n"
        "at 4 state last\n"
        "at 50 state never\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(e2e::fileExists(outFile("last.json")));
    EXPECT_FALSE(e2e::fileExists(outFile("never.json")));
    EXPECT_NE(r.err.find("\"never\""), std::string::npos) << r.err;
}

TEST_F(Runner, BadScriptLineStopsTheProgramWithItsLineNumber) {
    e2e::Result r = runScript("at 1 shot a\n# fine\nat 2 press JUMP\nat 3 shot b\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script.txt:3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("JUMP"), std::string::npos) << r.err;
    EXPECT_FALSE(e2e::fileExists(outFile("a.png")));
}

// Calls the runner directly, since runScript writes a script file first.
TEST_F(Runner, MissingScriptIsAnError) {
    e2e::Result r = e2e::run({"--headless", "--script", folder / "none.txt"}, folder);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("none.txt"), std::string::npos) << r.err;
}

TEST_F(Runner, AFolderGivenAsTheScriptIsAnError) {
    std::filesystem::create_directories(folder / "scripts.d");
    e2e::Result r = e2e::run({"--headless", "--script", folder / "scripts.d"}, folder);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("scripts.d: is not a regular file"), std::string::npos) << r.err;
}

TEST_F(Runner, AClockOutsideItsYearsOrItsFormIsAnError) {
    for (const char* clock : {"2147483647-01-01 00:00", "-2147483648-01-01 00:00", "",
                              "2024-5-01 08:30", "2024-13-01 10:00"}) {
        e2e::Result r = runScript("at 1 state s\n", {"--clock", clock});
        EXPECT_EQ(r.status, 2) << clock << ": " << r.err;
        EXPECT_NE(r.err.find("--clock needs a local time"), std::string::npos) << r.err;
        EXPECT_FALSE(e2e::fileExists(outFile("s.json"))) << clock;
    }
}

TEST_F(Runner, HelpListsEveryOption) {
    e2e::Result r = e2e::run({"--help"}, folder);
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--help", "--headless", "--frames", "--script", "--out", "--save-dir", "--assets",
          "--seed", "--clock", "--strict-assets", "--level", "--hero", "--demo"}) {
        // The leading newline and two spaces demand that the option opens a help line of its own;
        // a mention in another option's text does not count.
        EXPECT_NE(r.out.find(std::string("\n  ") + option), std::string::npos) << option;
    }
    for (const char* word : {"at FRAME press KEY", "at FRAME release KEY", "at FRAME tap X Y",
                             "at FRAME shot NAME", "at FRAME state NAME"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// Each case holds a command line, its exit status and a piece of the error text that must name the
// cause. The first clock value is well formed but names a day that does not exist, while the
// second has the wrong form and must be answered with the expected one.
TEST_F(Runner, BadCommandLinesFailWithAReason) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* what;
    };
    const Case cases[] = {
        {{"--headless", "--clock", "2024-02-30 10:00"}, 2, "--clock"},
        {{"--headless", "--clock", "noon"}, 2, "YYYY-MM-DD HH:MM"},
        {{"--headless", "--frames", "ten"}, 2, "--frames"},
        {{"--headless", "--assets", "/nonexistent/pack"}, 2, "--assets"},
        {{"--headless", "--level", "40"}, 2, "--level"},
        {{"--headless", "--hero", "1"}, 2, "--hero needs --level"},
        {{"--nonsense"}, 2, "--nonsense"},
    };
    for (const Case& c : cases) {
        e2e::Result r = e2e::run(c.args, folder);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.what), std::string::npos) << r.err;
    }
}

TEST_F(Runner, FixedClockIsAccepted) {
    EXPECT_EQ(runScript("at 1 state s\n", {"--clock", "2024-05-01 08:30"}).status, 0);
}

// None of the three nested folders exists beforehand, so the program has to create the parents as
// well.
TEST_F(Runner, SaveFolderIsCreated) {
    ASSERT_EQ(runScript("at 1 state s\n", {"--save-dir", folder / "deep/save/dir"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "deep/save/dir"));
}

// The pack folder is made but left empty: a folder that does not exist would be refused with
// status 2 before the run. Missing files instead give status 1 after a run that went to its end.
TEST_F(Runner, StrictAssetsFailsAndListsMissingFiles) {
    std::filesystem::create_directories(folder / "emptypack");
    e2e::Result r =
        runScript("at 2 shot s\n", {"--strict-assets", "--assets", folder / "emptypack"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--strict-assets"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("  demo/logo.png"), std::string::npos) << r.err;
    // The run itself went through, with pictures drawn in memory.
    EXPECT_TRUE(e2e::fileExists(outFile("s.png")));
}

// The same empty pack as above without the strict option: the files are still reported, but the
// status stays 0.
TEST_F(Runner, WithoutStrictAssetsMissingFilesAreOnlyLogged) {
    std::filesystem::create_directories(folder / "emptypack");
    e2e::Result r = runScript("at 2 shot s\n", {"--assets", folder / "emptypack"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("missing file"), std::string::npos) << r.err;
}

// The status alone would pass even if a miss were logged, so the log is searched as well, for the
// wording the previous test expects to find.
TEST_F(Runner, StrictAssetsPassesWithTheGeneratedPack) {
    e2e::Result r = runScript("at 2 shot s\n", {"--strict-assets", "--assets", QB_ASSETS_DIR});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("missing file"), std::string::npos) << r.err;
}

}  // namespace
