/*
 * Checks how single values are saved under text keys and read back through common::SaveData and
 * common::LoadData. Tests look at a save from several sides: the keys reported to the save
 * observer, the value found after a restart, and the entries in the settings file itself.
 * Restarting between save and load makes the value come from storage and not from memory.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RecordFixture.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

using CommonSettings = RecordTest;

TEST_F(CommonSettings, IndexedKeysAreTheBaseKeyFollowedByTheIndex) {
    int array[13] = {};
    array[12] = 77;
    array[1] = 5;
    array[0] = -3;
    // For an array the index picks the element and also ends the key, so array[12] = 77 goes to
    // "g12". For a single value it just ends the key: 9 with index 4 goes to "h4".
    common::SaveData("g", array, 12);
    common::SaveData("bc", array, 0);
    common::SaveData("g", array, 1);
    common::SaveData("h", 9, 4);
    common::SaveData("name", "Kai", 2);
    EXPECT_EQ(TakeSavedKeys(), (std::vector<std::string>{"g12", "bc0", "g1", "h4", "name2"}));
    EXPECT_EQ(StoredAfterRestart("g12"), "77");
    EXPECT_EQ(StoredAfterRestart("bc0"), "-3");
    EXPECT_EQ(StoredAfterRestart("h4"), "9");
    EXPECT_EQ(StoredAfterRestart("name2"), "Kai");

    // "g" + 1 and "g1" are one key.
    common::SaveData("g1", 8);
    int value = 0;
    common::LoadData("g", value, 1);
    EXPECT_EQ(value, 8);
}

TEST_F(CommonSettings, EverySaveIsOnStorageWhenItReturns) {
    // The observer reads the file while the save is still under way, so an entry that is written
    // later would be missed here. It also fills m_saved, from which TakeSavedKeys takes its list
    // below.
    common::SetSaveObserver([this](const std::string& key, const std::string& value) {
        const auto entries = ReadSettingsFile();
        EXPECT_NE(std::find(entries.begin(), entries.end(), std::make_pair(key, value)),
                  entries.end())
            << key << " was not flushed";
        m_saved.emplace_back(key, value);
    });
    common::SaveData("a", 3000);
    common::SaveData("name", "NP0042");
    int array[3] = {1, 2, 3};
    common::SaveData("l", array, 2);
    EXPECT_EQ(TakeSavedKeys().size(), 3u);
}

TEST_F(CommonSettings, IntegersAreDecimalTextAndReadBack) {
    const int values[] = {0, -1, 42, INT_MAX, INT_MIN};
    for (int stored : values) {
        common::SaveData("k", stored);
        Restart();
        // A start value that is not in the list, so a load that leaves the variable untouched
        // fails.
        int read = 12345;
        common::LoadData("k", read);
        EXPECT_EQ(read, stored);
        EXPECT_EQ(eng::Settings::instance().getString("k"), std::to_string(stored));
    }
}

// Leading spaces and a sign are accepted and reading stops at the first other character, so "0x1F"
// gives 0 and "3.9" gives 3. Numbers beyond int, where atoi itself is undefined, must give 0:
// neither wrapped nor clamped.
TEST_F(CommonSettings, IntegerTextIsReadByAtoiRulesWithoutOverflow) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"17", 17},
        {"-1", -1},
        {"  7", 7},
        {"+5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {"3.9", 3},
        {"0x1F", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
    };
    eng::setLogEnabled(false);
    for (const Case& c : cases) {
        eng::Settings::instance().setString("x", c.text);
        int read = 12345;
        common::LoadData("x", read);
        EXPECT_EQ(read, c.expected) << '"' << c.text << '"';
    }
    eng::setLogEnabled(true);
}

// The stale start values show that loading an absent key overwrites the variable, with and without
// an index.
TEST_F(CommonSettings, AbsentKeysReadAsZeroAndEmpty) {
    int number = 99;
    std::string text = "stale";
    common::LoadData("never", number);
    common::LoadData("never", text);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "");
    number = 99;
    text = "stale";
    common::LoadData("never", number, 3);
    common::LoadData("never", text, 3);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "");
}

// Just zero, stored or absent, counts as the first time; -1 does not, so the check is for zero and
// not for the sign.
TEST_F(CommonSettings, FirstTimeFollowsTheFirstLoginStage) {
    EXPECT_TRUE(common::IsFirstTime());
    common::SaveData("f", 5);
    EXPECT_FALSE(common::IsFirstTime());
    common::SaveData("f", -1);
    EXPECT_FALSE(common::IsFirstTime());
    common::SaveData("f", 0);
    EXPECT_TRUE(common::IsFirstTime());
}

// The settings file is XML, so these characters must be escaped when written and restored when
// parsed. The restart forces that round trip.
TEST_F(CommonSettings, TextValuesKeepMarkupAndNonAsciiLetters) {
    const std::string name = "Zoë <&> \"Ł\"";
    common::SaveData("name", name.c_str());
    std::string read;
    Restart();
    common::LoadData("name", read);
    EXPECT_EQ(read, name);
}

}  // namespace
