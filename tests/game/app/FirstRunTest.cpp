/*
 * Pins down how the player's record begins and how it survives a restart: the first-run values,
 * what DataInit writes into an empty store, when DataInit2 loads instead, and how the installation
 * identifier is made and kept. The record lives in static GameApp members, so a test that needs
 * several beginnings runs TearDown and SetUp in between. s_FirstLogin chooses the path: zero leads
 * to first-run values, a started stage to loading. It therefore has to hold the stored stage
 * before DataInit2 is called.
 */
#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

using G = GameApp;
using FirstRun = RecordTest;

std::vector<int> Repeated(int count, int value) {
    // Parentheses matter: with braces this would be a list of two elements, count and value.
    return std::vector<int>(count, value);
}

// Works on its own copy of the values and does not check indexes, so they must lie inside the
// list. Repeated(36, 0) with {{0, 1}} gives a 1 followed by 35 zeros.
std::vector<int> WithAt(std::vector<int> values, std::initializer_list<std::pair<int, int>> at) {
    for (const auto& [index, value] : at) values[index] = value;
    return values;
}

TEST_F(FirstRun, TheRecordStartsWithItsFirstRunValues) {
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"s_Money", {3000}},
        {"s_Medal", {0}},
        {"s_GrenadeNum", {0}},
        {"s_VoiceOpen", {1}},
        {"s_Healbox", {3}},
        {"s_FirstLogin", {0}},
        {"s_LevelOpen", WithAt(Repeated(36, 0), {{0, 1}})},
        {"s_LevelStar", Repeated(36, 0)},
        {"s_BulletNum", WithAt(Repeated(18, 0), {{2, 100}, {3, 100}})},
        {"s_WeaponLevel", Repeated(18, 0)},
        {"s_WeaponOwn", WithAt(Repeated(18, 0), {{2, 1}, {3, 1}})},
        {"s_WeaponUse", {2, 3, -1}},
        {"s_Achieve", Repeated(63, 0)},
        {"s_AchieveNum", Repeated(63, 0)},
        {"s_SkillEnergy", {0, 0}},
        {"s_DateYear", {0}},
        {"s_DateMonth", {0}},
        {"s_DateDay", {0}},
        {"s_PrizeSave", Repeated(10, 0)},
        {"s_PrizeFree", {0}},
        {"s_PrizeDayNum", {0}},
        {"s_LevelPerfect", Repeated(36, 0)},
        {"s_LevelUnfire", Repeated(36, 0)},
        {"s_LevelKey", Repeated(36, 0)},
        {"s_KillMonster", {0}},
        {"s_imei", {0}},
        {"s_HelpMark", {0}},
        {"s_HeroType", {0}},
        {"s_Hero2", {3}},
        {"s_Hero3", {6}},
        {"s_Hero3Array", Repeated(6, 0)},
        {"s_LevelHero2", Repeated(36, 0)},
        {"s_LevelHero3", Repeated(36, 0)},
        {"m_Sell2", {0}},
        {"m_Share", {0}},
        {"s_OnSaleNum", {0}},
        {"s_OnSaleTimes", {0}},
        {"s_OnSaleDay", {0}},
        {"s_OnSaleHour", {0}},
        {"s_ShopOnSell", Repeated(4, 0)},
    };
    // The loop reads the three lists by the same position, so the sizes must agree before it
    // starts. A new record field needs its row at the same place in the expected list.
    ASSERT_EQ(RecordFields().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(RecordFields()[i].name, expected[i].first);
        EXPECT_EQ(ProgramStartRecord()[i], expected[i].second) << expected[i].first;
    }
    EXPECT_FALSE(G::m_bHasShopLayer);
}

TEST_F(FirstRun, DataInitOnAnEmptyFolderWritesTheFirstRunRecord) {
    G::DataInit();
    const auto keys = TakeSavedKeys();
    // Guards the index below: size() - 2 is unsigned and would wrap to a huge number with fewer
    // than two keys. The identifier is saved before the name, which is built from it.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[keys.size() - 2], "_id");
    EXPECT_EQ(keys.back(), "name");

    const std::pair<const char*, const char*> stored[] = {
        {"a", "3000"}, {"e", "3"},  {"l0", "2"}, {"l1", "3"},  {"i2", "100"}, {"i3", "100"},
        {"k2", "1"},   {"k3", "1"}, {"g0", "1"}, {"g1", "0"},  {"ba", "3"},   {"bb", "6"},
        {"c", "0"},    {"d", "1"},  {"h0", "0"}, {"bc5", "0"}, {"_s2", "0"},  {"i17", "0"},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(StoredAfterRestart(key), value) << key;
    // The list under "l" has two stored entries, 2 and 3; the third slot, -1 in the first-run
    // record, leaves no key behind.
    EXPECT_EQ(StoredAfterRestart("l2"), "");

    char name[16];
    // The remainder drops the higher digits and %.4d pads with zeros: 123456 gives NP3456 and 7
    // gives NP0007.
    std::snprintf(name, sizeof name, "NP%.4d", G::s_imei % 10000);
    EXPECT_EQ(StoredAfterRestart("name"), name);
    EXPECT_EQ(StoredAfterRestart("_id"), std::to_string(G::s_imei));
}

TEST_F(FirstRun, DefaultNameCarriesTheLastFourDigitsOfTheIdentifier) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "NP0000"},     {"7", "NP0007"},          {"123456", "NP3456"},
        {"10000", "NP0000"}, {"2147483647", "NP3647"}, {"98765", "NP8765"},
    };
    for (const auto& [id, name] : cases) {
        // Run by hand so that a case does not meet the identifier and record of the one before.
        // The loop ends on a SetUp, which the framework's own TearDown then matches.
        TearDown();
        SetUp();
        eng::Settings::instance().setString("_id", id);
        G::DataInit();
        EXPECT_EQ(std::to_string(G::s_imei), id);
        EXPECT_EQ(StoredAfterRestart("name"), name) << id;
    }
}

// With a stage other than zero DataInit must leave storage alone, or it would replace the player's
// progress with first-run values.
TEST_F(FirstRun, DataInitDoesNothingOncePlayHasStarted) {
    G::s_FirstLogin = 2;
    G::DataInit();
    EXPECT_TRUE(TakeSavedKeys().empty());
    EXPECT_TRUE(ReadSettingsFile().empty());
}

TEST_F(FirstRun, DataInit2LoadsAStartedRecordOrSetsUpAFirstOne) {
    eng::Settings::instance().setString("a", "55");
    eng::Settings::instance().setString("_id", "31");
    G::s_FirstLogin = 5;
    G::DataInit2();
    EXPECT_EQ(G::s_Money, 55);
    // The key is absent from the store, so loading gives 0 and not the first-run value 3. This
    // shows that the record was loaded and not set up anew.
    EXPECT_EQ(G::s_Healbox, 0);
    EXPECT_EQ(TakeSavedKeys(), std::vector<std::string>{"aa"});

    TearDown();
    SetUp();
    eng::Settings::instance().setString("_id", "31");
    // After the fresh SetUp the stage is zero again, so the same call takes the other path: money
    // starts at 3000, and the stored identifier 31 gives the name NP0031.
    G::DataInit2();
    EXPECT_EQ(G::s_Money, 3000);
    EXPECT_EQ(StoredAfterRestart("a"), "3000");
    EXPECT_EQ(StoredAfterRestart("name"), "NP0031");
}

// A run that starts between the tutorial's steps loads the stored record before anything saves,
// so the first save writes back what was stored, not the first-run values.
TEST_F(FirstRun, AStartedRecordIsLoadedBeforeItIsSavedAgain) {
    WriteSettingsFile(
        "<?xml version=\"1.0\"?>\n<settings>\n"
        "    <entry key=\"f\" value=\"3\"/>\n    <entry key=\"a\" value=\"4321\"/>\n"
        "    <entry key=\"c\" value=\"10\"/>\n    <entry key=\"i3\" value=\"55\"/>\n"
        "    <entry key=\"l0\" value=\"2\"/>\n    <entry key=\"l1\" value=\"3\"/>\n"
        "    <entry key=\"bb\" value=\"5\"/>\n    <entry key=\"bc0\" value=\"1\"/>\n"
        "    <entry key=\"_id\" value=\"8\"/>\n"
        "</settings>\n");
    // The stage is read on its own first because DataInit2 decides by it. Left at zero, the call
    // would set up a first-run record over the stored one.
    common::LoadData("f", G::s_FirstLogin);
    ASSERT_EQ(G::s_FirstLogin, 3);
    G::DataInit2();
    G::SaveStatus();
    // Several values differ from their first-run ones, such as 4321 against 3000 for "a" and 55
    // against 100 for "i3", so a save made without loading first shows up here.
    const std::pair<const char*, const char*> kept[] = {{"a", "4321"}, {"c", "10"},  {"i3", "55"},
                                                        {"bb", "5"},   {"bc0", "1"}, {"f", "3"}};
    for (const auto& [key, value] : kept) EXPECT_EQ(StoredAfterRestart(key), value) << key;
}

TEST_F(FirstRun, TheInstallationIdentifierIsMadeOnceAndKept) {
    G::LoadImei();
    const int id = G::s_imei;
    EXPECT_GE(id, 0);
    EXPECT_EQ(TakeSavedKeys(), std::vector<std::string>{"_id"});
    Restart();
    // Overwritten so that the identifier compared below can come from storage alone.
    G::s_imei = -1;
    G::LoadImei();
    EXPECT_EQ(G::s_imei, id);
    EXPECT_TRUE(TakeSavedKeys().empty());
}

// Stricter than LoadData, which would read "12x" as 12 and " 4" as 4. The whole text must be a
// number from 0 up that fits an int; otherwise a new identifier is made and stored in its place.
TEST_F(FirstRun, AnUnusableStoredIdentifierIsReplaced) {
    eng::setLogEnabled(false);
    for (const char* stored : {"-5", "abc", "12x", "99999999999", " 4"}) {
        eng::Settings::instance().setString("_id", stored);
        G::LoadImei();
        EXPECT_GE(G::s_imei, 0) << stored;
        EXPECT_EQ(StoredAfterRestart("_id"), std::to_string(G::s_imei)) << stored;
    }
    eng::setLogEnabled(true);
}

}  // namespace
