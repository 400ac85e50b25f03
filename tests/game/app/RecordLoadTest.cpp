/*
 * Checks what the game reads back into the static fields of GameApp from its settings file. Some
 * tests write that file as text, others let the game's own save functions write it; then LoadAll
 * or LoadOnSale runs and the fields are compared with expected numbers. The fields are static and
 * keep their values between calls, so a marker is planted first where a field left alone must be
 * told from one read as 0. Where a save comes first, Restart stands between it and the load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"

namespace {

using G = GameApp;
using RecordLoad = RecordTest;

// The whole file is returned as one string. A file that cannot be opened gives an empty string and
// no error here, so a wrong name shows up later as failed field checks.
std::string ReadTestFile(const std::string& name) {
    std::ifstream in(std::string(QB_TEST_DATA_DIR) + "/game/data/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys and values go into the XML as they are, without escaping, so callers must not pass quotes
// or markup characters in them.
std::string SettingsText(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
    for (const auto& [key, value] : entries) {
        text += "    <entry key=\"" + key + "\" value=\"" + value + "\"/>\n";
    }
    return text + "</settings>\n";
}

TEST_F(RecordLoad, ReadsAStoredSaveAndAbsentKeysAsZero) {
    WriteSettingsFile(ReadTestFile("returning_player.xml"));
    // Markers for two fields the full load must leave alone: an absent key would turn them into 0,
    // so 7 and 5 can survive only if LoadAll does not touch them.
    G::s_SkillEnergy[1] = 7;
    G::s_FirstLogin = 5;
    G::LoadAll();

    EXPECT_EQ(G::s_Money, 12345);
    EXPECT_EQ(G::s_Medal, 77);
    EXPECT_EQ(G::s_GrenadeNum, 12);
    EXPECT_EQ(G::s_VoiceOpen, 0);
    EXPECT_EQ(G::s_LevelOpen[5], 2);
    EXPECT_EQ(G::s_LevelOpen[6], 1);
    EXPECT_EQ(G::s_LevelStar[0], 3);
    EXPECT_EQ(G::s_BulletNum[3], 250);
    EXPECT_EQ(G::s_BulletNum[17], 35);
    EXPECT_EQ(G::s_WeaponLevel[3], 2);
    EXPECT_EQ(G::s_WeaponOwn[17], 1);
    EXPECT_EQ(G::s_WeaponUse[0], 2);
    EXPECT_EQ(G::s_WeaponUse[1], 17);
    EXPECT_EQ(G::s_WeaponUse[2], -1);
    EXPECT_EQ(G::s_Achieve[0], 1);
    EXPECT_EQ(G::s_AchieveNum[1], 55);
    EXPECT_EQ(G::s_AchieveNum[62], 4);
    EXPECT_EQ(G::s_SkillEnergy[0], 60);
    EXPECT_EQ(G::s_DateYear, 475000);
    EXPECT_EQ(G::s_DateMonth, 3);
    EXPECT_EQ(G::s_DateDay, 14);
    EXPECT_EQ(G::s_PrizeSave[0], 12);
    EXPECT_EQ(G::s_PrizeSave[9], 35);
    EXPECT_EQ(G::s_PrizeFree, 1);
    EXPECT_EQ(G::s_PrizeDayNum, 4);
    EXPECT_EQ(G::s_LevelPerfect[3], 1);
    EXPECT_EQ(G::s_LevelUnfire[4], 1);
    EXPECT_EQ(G::s_LevelKey[35], 1);
    EXPECT_EQ(G::s_KillMonster, 321);
    EXPECT_EQ(G::s_imei, 4242);
    EXPECT_EQ(G::s_HelpMark, 1);
    EXPECT_EQ(G::s_HeroType, 1);
    EXPECT_EQ(G::s_Hero2, 0);
    EXPECT_EQ(G::s_Hero3Array[0], 1);
    EXPECT_EQ(G::s_Hero3Array[5], 1);
    EXPECT_EQ(G::s_LevelHero2[3], 1);
    EXPECT_EQ(G::s_LevelHero3[35], 1);
    EXPECT_EQ(G::m_Sell2, 2);
    EXPECT_EQ(G::m_Share, 1);

    // Absent keys give 0, not the first-run value.
    EXPECT_EQ(G::s_Healbox, 0);
    EXPECT_EQ(G::s_Hero3, 0);
    EXPECT_EQ(G::s_BulletNum[2], 0);
    // "o1", "f" and the sale keys are not part of the full load.
    EXPECT_EQ(G::s_SkillEnergy[1], 7);
    EXPECT_EQ(G::s_FirstLogin, 5);
    EXPECT_EQ(G::s_OnSaleNum, 0);

    // The only value it writes is the identifier copy.
    EXPECT_EQ(TakeSavedKeys(), std::vector<std::string>{"aa"});
    EXPECT_EQ(StoredAfterRestart("aa"), "4242");
}

// SaveInit writes l0 and l1 but no l2. The 5 planted in the third slot must therefore be
// overwritten with 0, the value of an absent key, and not with the -1 that marks a bad index.
TEST_F(RecordLoad, ARecordWrittenOnlyByTheFirstRunLeavesTheThirdSlotAtZero) {
    G::SaveInit();
    G::s_WeaponUse[2] = 5;
    Restart();
    G::LoadAll();
    EXPECT_EQ(G::s_WeaponUse[0], 2);
    EXPECT_EQ(G::s_WeaponUse[1], 3);
    EXPECT_EQ(G::s_WeaponUse[2], 0);
}

// The sale keys have a load of their own, because LoadAll does not read them.
TEST_F(RecordLoad, SaleStateIsReadBySaleLoad) {
    WriteSettingsFile(SettingsText(
        {{"_a", "80"}, {"_b", "1"}, {"_c", "21"}, {"_d", "9"}, {"y0", "9"}, {"y3", "4"}}));
    G::LoadOnSale();
    EXPECT_EQ(G::s_OnSaleNum, 80);
    EXPECT_EQ(G::s_OnSaleTimes, 1);
    EXPECT_EQ(G::s_OnSaleDay, 21);
    EXPECT_EQ(G::s_OnSaleHour, 9);
    EXPECT_EQ(G::s_ShopOnSell[0], 9);
    EXPECT_EQ(G::s_ShopOnSell[3], 4);
}

TEST_F(RecordLoad, DamagedIndexValuesFallBackToSafeOnes) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        // The three slots fall back differently: an index outside the table becomes 2 in the first
        // slot, 3 in the second and -1 in the third.
        std::vector<int> weaponUse;
        int heroType;
        int firstPrize;
    };
    // In the first case 99 becomes 2, -4 becomes 3, and 18, one past the last weapon index 17,
    // becomes -1. In the second, text that reads as 0 is a valid index, so the slots hold 0 and
    // not their fallbacks.
    const Case cases[] = {
        {{{"l0", "99"}, {"l1", "-4"}, {"l2", "18"}, {"_g", "7"}, {"s3", "40"}, {"s0", "4"}},
         {2, 3, -1},
         0,
         -1},
        // Numbers beyond the int range and text without digits read as 0.
        {{{"l0", "99999999999"}, {"l1", "junk"}, {"l2", "-2"}, {"_g", "-1"}, {"s0", "-7"}},
         {0, 0, -1},
         0,
         -1},
        // In range: kept as stored.
        {{{"l0", "15"}, {"l1", "16"}, {"l2", "1"}, {"_g", "2"}, {"s0", "-1"}, {"s5", "99"}},
         {15, 16, 1},
         2,
         -1},
        {{{"l0", "6"}, {"l1", "9"}, {"l2", "0"}, {"_g", "1"}, {"s0", "35"}}, {6, 9, 0}, 1, 35},
    };
    eng::setLogEnabled(false);
    for (const Case& c : cases) {
        WriteSettingsFile(SettingsText(c.entries));
        G::LoadAll();
        EXPECT_EQ(std::vector<int>(G::s_WeaponUse, G::s_WeaponUse + 3), c.weaponUse);
        EXPECT_EQ(G::s_HeroType, c.heroType);
        EXPECT_EQ(G::s_PrizeSave[0], c.firstPrize);
    }
    // The accepted range depends on the slot: the same 31 is refused in slot 0, which becomes 0,
    // and kept in slot 1.
    WriteSettingsFile(SettingsText({{"y0", "31"}, {"y1", "31"}}));
    G::LoadOnSale();
    EXPECT_EQ(G::s_ShopOnSell[0], 0);
    EXPECT_EQ(G::s_ShopOnSell[1], 31);
    eng::setLogEnabled(true);
}

TEST_F(RecordLoad, EveryFieldOfTheFullSaveComesBack) {
    // Loaded values are kept inside their fields' ranges and tables, and 0 and 1 lie in all of
    // them. In pass b element number n (counted over all fields) holds bit b of n, so any two
    // elements differ in some pass and a value read back into the wrong one shows.
    constexpr int kPasses = 11;
    int elements = 0;
    for (const RecordField& field : RecordFields()) elements += field.count;
    // Numbers run from 1 up to the element count, so the count must stay below 2048 for 11 bits to
    // tell all elements apart.
    ASSERT_LT(elements, 1 << kPasses);
    for (int pass = 0; pass < kPasses; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        int next = 1;
        for (const RecordField& field : RecordFields()) {
            // Element number 5, binary 101, holds 1 in passes 0 and 2 and 0 in the others.
            // Counting from 1 means that no element is 0 in every pass.
            for (int i = 0; i < field.count; ++i) field.data[i] = (next++ >> pass) & 1;
        }
        G::LoadImei();
        // SaveAll leaves out the sale keys, the share key and the help mark, so each needs its own
        // save before the load can find it.
        G::SaveAll();
        G::SaveOnSale();
        G::SaveShare();
        G::SaveHelpMark();

        std::vector<std::vector<int>> saved;
        for (const RecordField& field : RecordFields()) {
            saved.emplace_back(field.data, field.data + field.count);
            // The snapshot is taken after the saves, so it includes any change those calls made to
            // the fields. Then -99, which no pass stores, marks each element that the loads do not
            // reach.
            std::fill(field.data, field.data + field.count, -99);
        }
        Restart();
        G::LoadAll();
        G::LoadOnSale();

        for (size_t f = 0; f < RecordFields().size(); ++f) {
            const RecordField& field = RecordFields()[f];
            for (int i = 0; i < field.count; ++i) {
                const std::string name = std::string(field.name) + "[" + std::to_string(i) + "]";
                // These two elements must still hold the marker, even though SaveAll does write
                // the key of the second one.
                if (name == "s_FirstLogin[0]" || name == "s_SkillEnergy[1]") {
                    EXPECT_EQ(field.data[i], -99) << name << " is not part of the full load";
                } else {
                    EXPECT_EQ(field.data[i], saved[f][i]) << name;
                }
            }
        }
    }
}

}  // namespace
