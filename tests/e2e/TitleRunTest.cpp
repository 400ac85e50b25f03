// The title screen opened by the runner (--title) and played by the remote alone: the first
// day's wheel, the achievements list with a claim and a scroll, the exit question answered no and
// then yes, the next two days in the same save folder with the third-day gift, and the
// tutorial's player, whose wheel leads on to the shop. State files, shots and the stored record
// are kept in the test's output folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// A player past the tutorial with one finished achievement (the first: 10 blade kills).
const char* const kPlayer =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
    "<entry key=\"n0\" value=\"10\"/>\n</settings>\n";
// Differs from kPlayer only in f, the stage that states show as s_FirstLogin: 2 here, and 3 once
// the wheel has paid.
const char* const kTutorialPlayer =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"2\"/>\n"
    "<entry key=\"n0\" value=\"10\"/>\n</settings>\n";

// Today counted already (so no wheel), one claimable row, two unfinished and the rest claimed:
// the list's first rows show all three buttons.
std::string MixedListPlayer() {
    // The day counted in this record is that of the list run's clock in SetUpTestSuite,
    // 2025-03-01. The two belong together: with a clock on another day the wheel could come up
    // over the list.
    std::string record =
        "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
        "<entry key=\"p\" value=\"483552\"/>\n<entry key=\"q\" value=\"3\"/>\n"
        "<entry key=\"r\" value=\"1\"/>\n<entry key=\"u\" value=\"1\"/>\n"
        "<entry key=\"n0\" value=\"10\"/>\n";
    // Marks achievements 3 to 58 as claimed. That leaves 0 claimable through its n0 of 10, and 1
    // and 2 unfinished, which makes 59 rows in all.
    for (int a = 3; a < 59; ++a)
        record += "<entry key=\"m" + std::to_string(a) + "\" value=\"1\"/>\n";
    return record + "</settings>\n";
}

// The value the settings file holds for a key, or "" when it holds none.
std::string Stored(const std::string& settings, const std::string& key) {
    // The quotes around the key make the match exact, so asking for "m1" can't find "m10". The
    // value then runs to the next quote: key="t" value="0" gives "0". A key stored with an empty
    // value looks the same as a missing one.
    const std::string entry = "key=\"" + key + "\" value=\"";
    const size_t at = settings.find(entry);
    if (at == std::string::npos) return "";
    const size_t value = at + entry.size();
    return settings.substr(value, settings.find('"', value) - value);
}

// All runs are played once for the suite and their output is shared through the static members.
// The tests only read it, so they can run in any order or alone.
class TitleRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder();
        std::filesystem::create_directories(*s_folder / "save");
        std::filesystem::create_directories(*s_folder / "tutorial");
        std::filesystem::create_directories(*s_folder / "mixed");
        e2e::writeFile(*s_folder / "mixed/UserDefault.xml", MixedListPlayer());
        e2e::writeFile(*s_folder / "save/UserDefault.xml", kPlayer);
        e2e::writeFile(*s_folder / "tutorial/UserDefault.xml", kTutorialPlayer);
        // The order matters for the first four runs: they share the "save" folder, and each starts
        // from the record the one before it left. The tutorial and list runs have folders of their
        // own and depend on no other run.
        const Run runs[] = {
            {"day1", "title_day1.txt", "2025-03-01 09:00", "save"},
            {"day2", "title_visit.txt", "2025-03-02 09:00", "save"},
            {"day3", "title_visit.txt", "2025-03-03 09:00", "save"},
            {"day3_again", "title_visit.txt", "2025-03-03 15:00", "save"},
            {"tutorial", "title_tutorial.txt", "2025-03-01 09:00", "tutorial"},
            {"list", "title_list.txt", "2025-03-01 09:00", "mixed"},
        };
        // The fixed seed and clock make every run repeatable, including the prize the wheel draws.
        for (const Run& run : runs) {
            e2e::Result r =
                e2e::run({"--headless", "--title", "--seed", "20240501", "--clock", run.clock,
                          "--script", std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + run.script,
                          "--out", *s_folder / run.name, "--save-dir", *s_folder / run.save,
                          "--assets", QB_ASSETS_DIR},
                         *s_folder);
            // A failed run is noted and the loop goes on, so that one report names every run that
            // failed. SetUp turns the collected text into a failure.
            if (r.status != 0) s_failures += std::string(run.name) + ": " + r.err + "\n";
            // Read right after day1, because the day2 run works in the same save folder and may
            // change the file.
            if (std::string(run.name) == "day1")
                s_day1Settings = e2e::readFile(*s_folder / "save/UserDefault.xml");
        }
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    // Repeated before each test, so after a failed run no test goes on to read states that may not
    // exist.
    void SetUp() override { ASSERT_TRUE(s_failures.empty()) << s_failures; }
    // Unlike the fixtures that check the scene here, this leaves it to the tests, because the
    // tutorial run ends on another scene than the title.
    static Json::Value state(const std::string& run, const std::string& name) {
        return e2e::readJson(*s_folder / (run + "/" + name + ".json"));
    }
    static bool hasState(const std::string& run, const std::string& name) {
        return e2e::fileExists(*s_folder / (run + "/" + name + ".json"));
    }

    // The name is both the run's output folder and the first argument of state() and hasState().
    // The save field is a folder below s_folder that several runs may share.
    struct Run {
        const char* name;
        const char* script;
        const char* clock;
        const char* save;
    };
    static TempFolder* s_folder;
    static std::string s_failures;
    static std::string s_day1Settings;
};
TempFolder* TitleRun::s_folder = nullptr;
std::string TitleRun::s_failures;
std::string TitleRun::s_day1Settings;

TEST_F(TitleRun, TheFirstDaysWheelSpinsOnOkAndPaysItsPrize) {
    Json::Value up = state("day1", "wheel_up");
    EXPECT_EQ(up["scene"].asString(), "LoginMenu");
    EXPECT_TRUE(up["wheel"]["visible"].asBool());
    EXPECT_TRUE(up["title"]["m_bPrizeUp"].asBool());
    EXPECT_EQ(up["record"]["s_PrizeFree"].asInt(), 1);  // the cost label shows "free"
    EXPECT_EQ(up["record"]["s_PrizeDayNum"].asInt(), 1);
    EXPECT_TRUE(state("day1", "spinning")["wheel"]["m_bSpinning"].asBool());

    // Taken after the prize was paid and before anything is claimed from the list, so the
    // difference from wheel_up is the prize alone.
    Json::Value back = state("day1", "keys_back");
    const Json::Value& wheel = back["wheel"];
    const Json::Value& prize = wheel["slots"][wheel["m_iChosen"].asInt()];
    // What each kind of prize raises: coins, medals, grenades, heal packs.
    const char* const kFields[] = {"", "s_Money", "s_Medal", "s_GrenadeNum", "s_Healbox"};
    // The kind indexes kFields, so its range is asserted first; index 0 is only a filler. For
    // example, kind 2 with an amount of 50 must raise s_Medal by exactly 50.
    const int kind = prize["kind"].asInt();
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 4) << "the seeded draw picks a prize of a kind this test can check";
    const std::string field = kFields[kind];
    EXPECT_EQ(back["record"][field].asInt(), up["record"][field].asInt() + prize["amount"].asInt())
        << field;
    // The free spin is used up in the running record and, as key t, in the stored one.
    EXPECT_EQ(back["record"]["s_PrizeFree"].asInt(), 0);
    EXPECT_EQ(Stored(s_day1Settings, "t"), "0");
}

TEST_F(TitleRun, TheKeysComeBackOnStartAndTheListClaimsScrollsAndCloses) {
    Json::Value back = state("day1", "keys_back");
    EXPECT_FALSE(back["title"]["m_bWheelActive"].asBool());
    EXPECT_FALSE(back["title"]["m_bEntering"].asBool());
    // The last entry of the key layers is the one looked at, and it must belong to the title again
    // now that the wheel is gone.
    const Json::Value& keys = back["keys"][back["keys"].size() - 1];
    EXPECT_EQ(keys["class"].asString(), "LoginMenu");
    EXPECT_EQ(keys["highlight"]["position"][0].asFloat(), 261.f);
    EXPECT_TRUE(keys["highlight"]["visible"].asBool());

    Json::Value list = state("day1", "list");
    EXPECT_TRUE(list["title"]["m_bAchieveShown"].asBool());
    // The key mode tells which part of the title the keys work on: 4 with the list open, 3 with
    // the exit question, and 0 when neither is up.
    EXPECT_EQ(list["title"]["keyMode"].asInt(), 4);
    EXPECT_EQ(list["title"]["rows"][0]["achieve"].asInt(), 0);
    EXPECT_EQ(list["title"]["rows"][0]["button"].asString(), "claimable");

    Json::Value claimed = state("day1", "claimed");
    EXPECT_EQ(claimed["title"]["rows"][0]["button"].asString(), "claimed");
    EXPECT_EQ(claimed["record"]["s_Achieve"][0].asInt(), 1);
    // Measured from the state just before the claim, since the wheel may already have paid medals
    // in this run.
    EXPECT_EQ(claimed["record"]["s_Medal"].asInt(), list["record"]["s_Medal"].asInt() + 5);
    EXPECT_EQ(Stored(s_day1Settings, "m0"), "1");

    Json::Value scrolled = state("day1", "scrolled");
    EXPECT_EQ(scrolled["title"]["m_iFirstRow"].asInt(), 1);
    EXPECT_EQ(scrolled["title"]["m_iListPos"].asInt(), 156 + 103);

    Json::Value closed = state("day1", "closed");
    EXPECT_FALSE(closed["title"]["m_bAchieveShown"].asBool());
    EXPECT_EQ(closed["title"]["keyMode"].asInt(), 0);
}

TEST_F(TitleRun, ExitAsksNoClosesAndYesEndsTheRunAfterSavingEverything) {
    Json::Value exit = state("day1", "exit");
    EXPECT_TRUE(exit["title"]["m_bExitOpen"].asBool());
    EXPECT_EQ(exit["title"]["keyMode"].asInt(), 3);
    EXPECT_FALSE(state("day1", "answered_no")["title"]["m_bExitOpen"].asBool());
    EXPECT_TRUE(state("day1", "exit_again")["title"]["m_bExitOpen"].asBool());
    // The script asks for this state after the yes, so the missing file shows that the run had
    // ended by then.
    EXPECT_FALSE(hasState("day1", "after_exit"));
    // Only the full save writes every field; these are kept by no other save of this run.
    for (const char* key : {"v35", "w35", "x35", "j17"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Stored(s_day1Settings, key).empty());
    }
}

// The count grows only because day2 and day3 continue in day1's save folder with the clock moved
// on one day each time.
TEST_F(TitleRun, TheNextDaysCountAndTheThirdBringsTheGiftKeptInStorage) {
    Json::Value day2 = state("day2", "visit");
    EXPECT_EQ(day2["record"]["s_PrizeDayNum"].asInt(), 2);
    EXPECT_TRUE(day2["wheel"]["visible"].asBool());
    Json::Value day3 = state("day3", "visit");
    EXPECT_EQ(day3["record"]["s_PrizeDayNum"].asInt(), 3);
    EXPECT_EQ(day3["record"]["s_WeaponOwn"][7].asInt(), 1);
    EXPECT_EQ(day3["record"]["s_BulletNum"][7].asInt(), 150);

    // The same day again: no wheel, and the gift came from storage.
    Json::Value again = state("day3_again", "visit");
    // The clock is six hours later on the same date, so the count stays at 3. The bullets still
    // being 150 shows that the gift was not added a second time.
    EXPECT_FALSE(again["title"]["m_bPrizeUp"].asBool());
    EXPECT_FALSE(again["title"]["m_bWheelActive"].asBool());
    EXPECT_EQ(again["record"]["s_PrizeDayNum"].asInt(), 3);
    EXPECT_EQ(again["record"]["s_WeaponOwn"][7].asInt(), 1);
    EXPECT_EQ(again["record"]["s_BulletNum"][7].asInt(), 150);
}

TEST_F(TitleRun, TheTutorialsPlayerSpinsWithBackAndGoesOnToTheShop) {
    Json::Value up = state("tutorial", "wheel_up");
    EXPECT_TRUE(up["wheel"]["visible"].asBool());
    Json::Value spinning = state("tutorial", "spinning");
    EXPECT_TRUE(spinning["wheel"]["m_bSpinning"].asBool());
    // The prize panel stays up while the wheel turns.
    EXPECT_TRUE(spinning["title"]["m_bPrizeUp"].asBool());
    Json::Value after = state("tutorial", "after_prize");
    // The stage moves from the stored 2 to 3, the stage at which the shop's own tutorial starts.
    EXPECT_EQ(after["record"]["s_FirstLogin"].asInt(), 3);
    EXPECT_TRUE(after["menu"]["m_bIsShop"].asBool());
    // The title's part of the state is gone, so the menu has replaced the title and not just
    // covered it.
    EXPECT_FALSE(after.isMember("title"));
}

TEST_F(TitleRun, TheListShowsClaimableThenUnfinishedThenClaimedRows) {
    Json::Value list = state("list", "list");
    EXPECT_FALSE(list["title"]["m_bPrizeUp"].asBool());
    const Json::Value& rows = list["title"]["rows"];
    // Fatal, because the loop below indexes the rows: 1 claimable, 2 unfinished and 56 claimed.
    ASSERT_EQ(rows.size(), 59u);
    const char* const firstButtons[] = {"claimable", "unfinished", "unfinished", "claimed"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The expected order equals the achievement numbers only because MixedListPlayer gives the
        // lowest numbers to the rows that sort first.
        EXPECT_EQ(rows[i]["achieve"].asInt(), i);
        EXPECT_EQ(rows[i]["button"].asString(), firstButtons[i]);
    }
}

// Without "11.ccbi" there is no title; a strict run fails and names the file.
TEST(TitleRunWithoutLayout, AStrictRunFailsOnTheMissingTitle) {
    namespace fs = std::filesystem;
    // A plain TEST with its own folder, as it needs a changed pack and none of the suite's shared
    // runs.
    TempFolder folder;
    const fs::path source = QB_ASSETS_DIR, pack = fs::path(std::string(folder / "pack"));
    // Links every file of the pack except the layout, keeping the folder tree. The links save
    // copying the assets, and the source pack itself stays untouched.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path copy = pack / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else if (entry.path().filename() != "11.ccbi") {
            fs::create_directories(copy.parent_path());
            fs::create_symlink(entry.path(), copy);
        }
    }
    e2e::writeFile(folder / "script.txt", "at 60 state visit\n");
    e2e::Result r =
        e2e::run({"--headless", "--strict-assets", "--title", "--assets", pack.string(), "--script",
                  folder / "script.txt", "--out", folder / "out", "--save-dir", folder / "save"},
                 folder);
    EXPECT_EQ(r.status, 1) << r.err;
    // Exactly one file may be listed; a higher count would mean that the linked pack lacks
    // something besides the layout.
    EXPECT_NE(r.err.find("--strict-assets: 1 file(s)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("11.ccbi"), std::string::npos) << r.err;
    // The state is written although the run ends with status 1: a strict run plays its script and
    // reports the missing file through the status and the error text.
    Json::Value visit = e2e::readJson(folder / "out/visit.json");
    EXPECT_NE(visit["scene"].asString(), "LoginMenu");
    EXPECT_FALSE(visit.isMember("title"));
}

}  // namespace
