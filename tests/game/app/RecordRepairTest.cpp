// A damaged progress record at start-up: values outside their ranges are brought back into them,
// and neither an unreadable stage nor one bad entry throws the rest of the record away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "app/common.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "keynav/GameManager.h"
#include "support/TempFolder.h"

namespace {

using G = GameApp;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The extra line goes in unchecked after the last entry and before the closing tag, so a test can
// pass broken XML and still have sound entries ahead of it.
std::string SettingsText(const Entries& entries, const std::string& extraLine = "") {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
    for (const auto& [key, value] : entries) {
        text += "    <entry key=\"" + key + "\" value=\"" + value + "\"/>\n";
    }
    return text + extraLine + "</settings>\n";
}

// Looks the field up by its name in RecordFields and returns its first element, to which the
// caller adds an index. An unknown name is reported as a failure of the running test, but does not
// stop it.
int* FieldNamed(const std::string& name) {
    for (const RecordField& field : RecordFields()) {
        if (name == field.name) return field.data;
    }
    ADD_FAILURE() << "no record field " << name;
    static int none = 0;
    return &none;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A returning player's record: past the tutorial, with coins, levels and weapons.
const Entries kProgress = {
    {"f", "5"},  {"a", "12345"}, {"b", "77"},  {"g5", "2"},     {"h0", "3"},
    {"j3", "2"}, {"k17", "1"},   {"l1", "17"}, {"_id", "4242"}, {"name", "NP4242"},
};

// Launching the game leaves state in singletons as well as in the record, so this fixture clears
// both around each test. Tests then write a settings file, run a load or a whole start-up, and
// compare the fields, the storage or the log with what they expect.
class RecordRepair : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        eng::Director::instance().reset();
    }
    // Logging is switched on again here as well as in the tests, so a test that ends early cannot
    // leave it off for the next one. Tests that loop over cases also call this and SetUp between
    // cases.
    void TearDown() override {
        eng::Director::instance().reset();
        GameManager::destroy();
        eng::ArmatureDataManager::instance().clear();
        eng::setLogEnabled(true);
        RecordTest::TearDown();
    }

    // Launches the game, then does with the record what the screens after the logo do: a first
    // run writes the first-run record, any later stage loads the stored one.
    static void StartUp() {
        // The application object is gone when this function returns, but the record lives in
        // static fields and can still be checked afterwards.
        GameApp app;
        // A failed launch returns from StartUp alone; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The stage is looked at after the launch, and 0 is what selects the first run. This is
        // the branch that would replace a returning player's progress, so a damaged stage must not
        // arrive here as 0.
        if (G::s_FirstLogin == 0) {
            G::DataInit();
        } else {
            G::DataInit2();
        }
    }

    // The progress of kProgress is in the fields and on storage.
    void ExpectTheProgressKept() {
        EXPECT_EQ(G::s_Money, 12345);
        EXPECT_EQ(G::s_Medal, 77);
        EXPECT_EQ(G::s_LevelOpen[5], 2);
        EXPECT_EQ(G::s_LevelStar[0], 3);
        EXPECT_EQ(G::s_WeaponLevel[3], 2);
        EXPECT_EQ(G::s_WeaponOwn[17], 1);
        EXPECT_EQ(G::s_WeaponUse[1], 17);
        EXPECT_EQ(G::s_imei, 4242);
        // The exact stage is not compared, because callers store text that is no number or lose
        // the entry altogether. What matters is that it does not select the first run.
        EXPECT_NE(G::s_FirstLogin, 0);
        // Fields alone would not show a record overwritten on storage, so these keys are read back
        // too. The stage key is left out because callers damage it on purpose.
        for (const char* key : {"a", "b", "g5", "h0", "j3", "k17", "l1", "name"}) {
            for (const auto& [stored, value] : kProgress) {
                if (stored == key) {
                    EXPECT_EQ(StoredAfterRestart(key), value) << key;
                }
            }
        }
    }
};

TEST_F(RecordRepair, EveryLoadedValueOutsideItsRangeIsBroughtBackIntoIt) {
    struct Case {
        const char* key;
        const char* stored;
        const char* field;
        int index;
        // What the field must hold after the load: the nearer end of its range.
        int expected;
    };
    const int most = G::kCountLimit;
    // Stored values lie just outside a range, such as month 13 becoming 12, or far outside it,
    // such as star count 1000000000 becoming 3. Where a field has rows for both directions, both
    // ends are checked: weapon level 3 goes to 3 from above and to 0 from below.
    const Case cases[] = {
        {"a", "-5", "s_Money", 0, 0},
        {"a", "2147483647", "s_Money", 0, most},
        {"b", "-1", "s_Medal", 0, 0},
        {"b", "2000000000", "s_Medal", 0, most},
        {"c", "-3", "s_GrenadeNum", 0, 0},
        {"d", "7", "s_VoiceOpen", 0, 1},
        {"d", "-1", "s_VoiceOpen", 0, 0},
        {"e", "9", "s_Healbox", 0, 3},
        {"g4", "5", "s_LevelOpen", 4, 2},
        {"g4", "-2", "s_LevelOpen", 4, 0},
        {"h2", "1000000000", "s_LevelStar", 2, 3},
        {"h2", "-9", "s_LevelStar", 2, 0},
        {"i5", "100000", "s_BulletNum", 5, 999},
        {"i5", "-100", "s_BulletNum", 5, 0},
        {"j3", "214748365", "s_WeaponLevel", 3, 3},
        {"j3", "-2147483648", "s_WeaponLevel", 3, 0},
        {"k7", "2", "s_WeaponOwn", 7, 1},
        {"m3", "5", "s_Achieve", 3, 1},
        {"n3", "-1", "s_AchieveNum", 3, 0},
        {"n3", "2147483647", "s_AchieveNum", 3, most},
        {"o0", "250", "s_SkillEnergy", 0, 100},
        {"p", "-1", "s_DateYear", 0, 0},
        {"q", "13", "s_DateMonth", 0, 12},
        {"r", "40", "s_DateDay", 0, 31},
        {"t", "2", "s_PrizeFree", 0, 1},
        {"u", "-2", "s_PrizeDayNum", 0, 0},
        {"u", "2147483647", "s_PrizeDayNum", 0, most},
        {"v1", "9", "s_LevelPerfect", 1, 1},
        {"w1", "9", "s_LevelUnfire", 1, 1},
        {"x1", "9", "s_LevelKey", 1, 1},
        {"z", "-1", "s_KillMonster", 0, 0},
        {"z", "2147483647", "s_KillMonster", 0, most},
        {"_f", "3", "s_HelpMark", 0, 1},
        {"bb", "-1", "s_Hero3", 0, 0},
        {"bb", "9", "s_Hero3", 0, 6},
        {"bc2", "4", "s_Hero3Array", 2, 1},
        {"bd1", "2", "s_LevelHero2", 1, 1},
        {"be1", "2", "s_LevelHero3", 1, 1},
        {"_s2", "-3", "m_Sell2", 0, 0},
        {"_s2", "2147483647", "m_Sell2", 0, most},
    };
    eng::setLogEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Each case writes a file with a single entry, so the value under test cannot be mixed up
        // with another repair.
        WriteSettingsFile(SettingsText({{c.key, c.stored}}));
        G::LoadAll();
        EXPECT_EQ(FieldNamed(c.field)[c.index], c.expected);
    }
}

TEST_F(RecordRepair, TheSaleValuesAreBroughtBackIntoTheirRanges) {
    struct Case {
        const char* key;
        const char* stored;
        // Points straight at the static field, so no lookup by name is needed here.
        int* field;
        int expected;
    };
    // The ends are inclusive: hour 24 comes back as 23, and day 99 as 31.
    const Case cases[] = {
        {"_a", "-5", &G::s_OnSaleNum, 0},  {"_a", "2147483647", &G::s_OnSaleNum, G::kCountLimit},
        {"_b", "3", &G::s_OnSaleTimes, 1}, {"_c", "99", &G::s_OnSaleDay, 31},
        {"_c", "-1", &G::s_OnSaleDay, 0},  {"_d", "24", &G::s_OnSaleHour, 23},
    };
    eng::setLogEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        WriteSettingsFile(SettingsText({{c.key, c.stored}}));
        // LoadAll does not read these keys, so their ranges have to be enforced by the sale load.
        G::LoadOnSale();
        EXPECT_EQ(*c.field, c.expected);
    }
}

// The weapon figures multiply the level by a step from a table. Multiplying 214748365 by just 10
// gives 2147483650, above the largest 32-bit int, 2147483647, so the level must be cut to 3 before
// any figure is worked out.
TEST_F(RecordRepair, AHugeUpgradeLevelCannotOverflowTheWeaponFigures) {
    eng::setLogEnabled(false);
    WriteSettingsFile(SettingsText({{"j3", "214748365"}, {"j6", "214748365"}}));
    G::LoadAll();
    EXPECT_EQ(G::WeaponDamage(3), kWeaponDamageBase[3] + 3 * kWeaponDamageStep[3]);
    EXPECT_EQ(G::WeaponDamage(6), kWeaponDamageBase[6] + 3 * kWeaponDamageStep[6]);
    // The interval shrinks with each level, so here a huge level would push the result down and
    // not up.
    EXPECT_EQ(G::WeaponSpeed(3), kWeaponIntervalBase[3] - 3 * kWeaponIntervalStep[3]);
}

TEST_F(RecordRepair, ValuesAtTheEndsOfTheirRangesAreKept) {
    const int most = G::kCountLimit;
    // Each value sits on or inside the limit of its field, so a range check that is off by one
    // would change it or log it.
    WriteSettingsFile(SettingsText({{"a", std::to_string(most)},
                                    {"c", "150"},
                                    {"e", "0"},
                                    {"g0", "2"},
                                    {"h0", "3"},
                                    {"i2", "999"},
                                    {"j2", "3"},
                                    {"o0", "100"},
                                    {"q", "12"},
                                    {"r", "31"},
                                    {"u", "4"},
                                    {"bb", "6"},
                                    {"ba", "-7"}}));
    testing::internal::CaptureStderr();
    G::LoadAll();
    // Comparing fields is not enough: a load that reported a repair for a valid value would pass
    // those checks. Logging must stay on in this test for the count to mean anything.
    EXPECT_EQ(Count(testing::internal::GetCapturedStderr(), "record:"), 0u);
    EXPECT_EQ(G::s_Money, most);
    EXPECT_EQ(G::s_GrenadeNum, 150);  // the third hero's unlock may carry grenades past 99
    EXPECT_EQ(G::s_Healbox, 0);
    EXPECT_EQ(G::s_LevelOpen[0], 2);
    EXPECT_EQ(G::s_LevelStar[0], 3);
    EXPECT_EQ(G::s_BulletNum[2], 999);
    EXPECT_EQ(G::s_WeaponLevel[2], 3);
    EXPECT_EQ(G::s_SkillEnergy[0], 100);
    EXPECT_EQ(G::s_DateMonth, 12);
    EXPECT_EQ(G::s_DateDay, 31);
    EXPECT_EQ(G::s_PrizeDayNum, 4);
    EXPECT_EQ(G::s_Hero3, 6);
    EXPECT_EQ(G::s_Hero2, -7);  // locked while non-zero: every value means something
}

// Three weapon levels are out of range, yet they share one line, which names the first bad key,
// j3. The negative coins give the second line, and h1 with 3 is in range and gives none, hence 2
// in all.
TEST_F(RecordRepair, EachRepairedFieldIsLoggedOnceWithItsKey) {
    WriteSettingsFile(
        SettingsText({{"j3", "214748365"}, {"j5", "-4"}, {"j9", "7"}, {"a", "-5"}, {"h1", "3"}}));
    testing::internal::CaptureStderr();
    G::LoadAll();
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(logged, "record:"), 2u) << logged;
    EXPECT_EQ(Count(logged, "\"j3\""), 1u) << logged;
    EXPECT_EQ(Count(logged, "\"a\""), 1u) << logged;
}

// Each stage text is not a whole number that fits an int, even "0abc", which starts with a zero.
// Reading any of them as 0 would start the first run over the stored progress.
TEST_F(RecordRepair, AStageThatIsNotANumberKeepsTheStoredProgress) {
    for (const char* stage : {"x", "0abc", "-", "99999999999", "2.5"}) {
        SCOPED_TRACE(stage);
        // A fresh fixture for each stage, so that nothing from the previous start-up can make the
        // next one pass.
        TearDown();
        SetUp();
        Entries entries = kProgress;
        // The stage must stay the first entry of kProgress, because it is replaced here by
        // position.
        entries[0].second = stage;
        WriteSettingsFile(SettingsText(entries));
        EXPECT_FALSE(common::IsFirstTime());

        testing::internal::CaptureStderr();
        StartUp();
        const std::string logged = testing::internal::GetCapturedStderr();
        // The log has to quote the rejected text, so that the reason for ignoring the stage can be
        // found.
        EXPECT_NE(logged.find(std::string("\"") + stage + "\""), std::string::npos) << logged;
        ExpectTheProgressKept();
    }
}

TEST_F(RecordRepair, OneBadEntryElsewhereKeepsEveryOtherField) {
    struct Case {
        const char* name;
        std::string line;
        // True where the file cannot be read whole as settings, so a copy of it must be kept. Text
        // that is merely no number leaves the file readable and needs no copy.
        bool keptAside;
    };
    // The damaged entries use key c, which is absent from kProgress, so the loss of that one value
    // does not disturb the progress checks.
    const Case cases[] = {
        {"a value without its closing quote", "    <entry key=\"c\" value=\"5/>\n", true},
        {"a foreign element", "    <note>hand edited</note>\n", true},
        {"an entry without its value", "    <entry key=\"c\"/>\n", true},
        // The reader lets a bare ampersand through: the file is read whole.
        {"an unescaped ampersand", "    <entry key=\"c\" value=\"1 & 2\"/>\n", false},
        {"a value that is not a number", "    <entry key=\"c\" value=\"many\"/>\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string text = SettingsText(kProgress, c.line);
        WriteSettingsFile(text);
        eng::setLogEnabled(false);
        StartUp();
        eng::setLogEnabled(true);
        ExpectTheProgressKept();
        // The copy carries number 1 because the fixture is set up anew for each case.
        const std::string aside = m_folder.path() + "/UserDefault.xml.damaged-1";
        EXPECT_EQ(std::filesystem::exists(aside), c.keptAside);
        if (c.keptAside) {
            // The copy must match the written text exactly, including the bad line, or what the
            // reader dropped would be lost.
            EXPECT_EQ(testsupport::readFile(aside), text);
        }
    }
}

TEST_F(RecordRepair, AStageLostInADamagedFileStillKeepsTheProgress) {
    Entries entries = kProgress;
    // Drops the sound stage entry, so the broken line added below is the one trace of a stage. The
    // progress in the other entries must then be enough to keep the first run from starting.
    entries.erase(entries.begin());
    WriteSettingsFile(SettingsText(entries, "    <entry key=\"f\" value=\"5\n"));
    eng::setLogEnabled(false);
    StartUp();
    eng::setLogEnabled(true);
    ExpectTheProgressKept();
}

// The counterpart of the damaged stages: a stage that does read as 0, a leading space included,
// still means a new player.
TEST_F(RecordRepair, AnAbsentOrZeroStageStillStartsTheFirstRun) {
    for (const char* stage : {"", "0", " 0"}) {
        SCOPED_TRACE(stage);
        TearDown();
        SetUp();
        WriteSettingsFile(SettingsText({{"f", stage}, {"a", "55"}, {"_id", "31"}}));
        EXPECT_TRUE(common::IsFirstTime());
        eng::setLogEnabled(false);
        StartUp();
        eng::setLogEnabled(true);
        EXPECT_EQ(G::s_FirstLogin, 0);
        // The stored 55 is replaced by the 3000 coins of the first-run record, which shows that
        // DataInit wrote over the old one.
        EXPECT_EQ(StoredAfterRestart("a"), "3000");
    }
}

}  // namespace
