/*
 * Checks which keys each save function writes, in what order and with which values. A table pairs
 * every function with its expected keys, and one parameterised test runs each row on a record
 * filled with distinct numbers. The keys recorded during the save are traced back to their fields
 * through a second table, then compared with the storage after a restart and with the settings
 * file. Two further tests cover an equipped weapon index outside the table and a mark that must
 * survive a restart.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"

namespace {

using G = GameApp;

// The storage key of every field: a plain key, or a base key for each element of an array.
struct FieldKey {
    const char* key;
    // Points at the live field, so a lookup gives the value the field holds at that moment.
    int* data;
    int count;  // 0 for a plain key
};
// A key written by a save case but absent from this table stops that case, so a new stored field
// needs a row here with its exact element count.
const FieldKey kFieldKeys[] = {
    {"a", &G::s_Money, 0},        {"b", &G::s_Medal, 0},       {"c", &G::s_GrenadeNum, 0},
    {"d", &G::s_VoiceOpen, 0},    {"e", &G::s_Healbox, 0},     {"f", &G::s_FirstLogin, 0},
    {"g", G::s_LevelOpen, 36},    {"h", G::s_LevelStar, 36},   {"i", G::s_BulletNum, 18},
    {"j", G::s_WeaponLevel, 18},  {"k", G::s_WeaponOwn, 18},   {"l", G::s_WeaponUse, 3},
    {"m", G::s_Achieve, 63},      {"n", G::s_AchieveNum, 63},  {"o", G::s_SkillEnergy, 2},
    {"p", &G::s_DateYear, 0},     {"q", &G::s_DateMonth, 0},   {"r", &G::s_DateDay, 0},
    {"s", G::s_PrizeSave, 10},    {"t", &G::s_PrizeFree, 0},   {"u", &G::s_PrizeDayNum, 0},
    {"v", G::s_LevelPerfect, 36}, {"w", G::s_LevelUnfire, 36}, {"x", G::s_LevelKey, 36},
    {"z", &G::s_KillMonster, 0},  {"aa", &G::s_imei, 0},       {"_f", &G::s_HelpMark, 0},
    {"_g", &G::s_HeroType, 0},    {"ba", &G::s_Hero2, 0},      {"bb", &G::s_Hero3, 0},
    {"bc", G::s_Hero3Array, 6},   {"bd", G::s_LevelHero2, 36}, {"be", G::s_LevelHero3, 36},
    {"_s2", &G::m_Sell2, 0},      {"_s3", &G::m_Share, 0},     {"_a", &G::s_OnSaleNum, 0},
    {"_b", &G::s_OnSaleTimes, 0}, {"_c", &G::s_OnSaleDay, 0},  {"_d", &G::s_OnSaleHour, 0},
    {"y", G::s_ShopOnSell, 4},
};

// The field element stored under `key`, or null for a key that is no field's.
const int* FieldOfKey(const std::string& key) {
    // The whole key has to match: "k17" is found as base "k" with index 17, while "bc2" cannot
    // match the plain key "b".
    for (const FieldKey& field : kFieldKeys) {
        if (field.count == 0 && key == field.key) return field.data;
        for (int i = 0; i < field.count; ++i) {
            if (key == field.key + std::to_string(i)) return field.data + i;
        }
    }
    return nullptr;
}

// The order counts, since it is compared as a sequence. The keys j6, k6, j9 and k9 follow from the
// weapons 6 and 9 that FillRecordWithDistinctValues equips. This list must stay defined above
// kSaveCases, which copies it during initialisation.
const std::vector<std::string> kStatusKeys =
    Keys({{"a", "b", "c", "d", "e", "o0", "l0", "l1", "j6", "k6", "j9", "k9"},
          KeyRange("i", 18),
          {"z", "ba", "bb"},
          KeyRange("bc", 6),
          {"_s2"}});
// Saving a level also writes the open state of the next one, hence g1 beside g0.
const std::vector<std::string> kLevelZeroKeys = {"g0", "g1", "h0", "v0", "w0", "x0", "bd0", "be0"};

struct SaveCase {
    const char* name;
    std::function<void()> save;
    std::vector<std::string> keys;
};

// Indexed saves are tried at and past their limits. Level 35 is the last, so it writes no g36, and
// levels 36 and -2 write nothing at all. The lambdas supply the arguments, since the save member
// takes none.
const SaveCase kSaveCases[] = {
    {"SaveMoney", G::SaveMoney, {"a"}},
    {"SaveMedal", G::SaveMedal, {"b"}},
    {"SaveGuide", G::SaveGuide, {"f"}},
    {"SaveGetPrize", G::SaveGetPrize, {"t"}},
    {"SavaHeroType", G::SavaHeroType, {"_g"}},
    {"SaveHelpMark", G::SaveHelpMark, {"_f"}},
    {"SaveShare", G::SaveShare, {"_s3"}},
    {"SaveStatus", G::SaveStatus, kStatusKeys},
    {"SaveBody", G::SaveBody, Keys({{"bb"}, KeyRange("bc", 6)})},
    {"SaveLevel(0)", [] { G::SaveLevel(0); }, kLevelZeroKeys},
    {"SaveLevel(5)", [] { G::SaveLevel(5); }, {"g5", "g6", "h5", "v5", "w5", "x5", "bd5", "be5"}},
    {"SaveLevel(35)",
     [] { G::SaveLevel(35); },
     {"g35", "h35", "v35", "w35", "x35", "bd35", "be35"}},
    {"SaveLevel(36)", [] { G::SaveLevel(36); }, {}},
    {"SaveLevel(49)", [] { G::SaveLevel(49); }, {}},
    {"SaveLevel(60)", [] { G::SaveLevel(60); }, {}},
    {"SaveLevel(-2)", [] { G::SaveLevel(-2); }, {}},
    {"SaveAchievement()", [] { G::SaveAchievement(); }, KeyRange("n", 63)},
    {"SaveAchievement(7)", [] { G::SaveAchievement(7); }, {"m7", "n7", "b"}},
    {"SaveAchievement(63)", [] { G::SaveAchievement(63); }, {}},
    {"SaveWeapon()", [] { G::SaveWeapon(); },
     Keys({KeyRange("i", 18), KeyRange("j", 18), KeyRange("k", 18)})},
    {"SaveWeapon(4)", [] { G::SaveWeapon(4); }, {"j4", "k4", "a"}},
    {"SaveWeapon(18)", [] { G::SaveWeapon(18); }, {}},
    {"SaveBullet(9)", [] { G::SaveBullet(9); }, {"i9", "a"}},
    {"SaveBullet(-1)", [] { G::SaveBullet(-1); }, {}},
    {"SaveEveryDayItem", G::SaveEveryDayItem,
     Keys({{"p", "q", "r"}, KeyRange("s", 10), {"t", "u"}})},
    {"SaveOnSale", G::SaveOnSale, Keys({{"_a", "_b", "_c", "_d"}, KeyRange("y", 4)})},
    {"SaveInit", G::SaveInit, Keys({{"l0", "l1"}, kStatusKeys, kLevelZeroKeys})},
    {"SaveAll", G::SaveAll, Keys({{"a", "b", "c", "d", "e"}, KeyRange("g", 36),
                                  KeyRange("h", 36),         KeyRange("i", 18),
                                  KeyRange("j", 18),         KeyRange("k", 18),
                                  KeyRange("l", 3),          KeyRange("m", 63),
                                  KeyRange("n", 63),         {"o0", "o1", "p", "q", "r"},
                                  KeyRange("s", 10),         {"t", "u"},
                                  KeyRange("v", 36),         KeyRange("w", 36),
                                  KeyRange("x", 36),         {"z", "aa", "_g", "ba", "bb"},
                                  KeyRange("bc", 6),         KeyRange("bd", 36),
                                  KeyRange("be", 36),        {"_s2"}})},
};

// GoogleTest finds this overload through the namespace of SaveCase and prints the case name in
// failure messages in place of raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveGroups : public RecordTest {
protected:
    // Every element of the record gets its own value, so a key holding the wrong field shows.
    void FillRecordWithDistinctValues() {
        int next = 1000;
        for (const RecordField& field : RecordFields()) {
            for (int i = 0; i < field.count; ++i) field.data[i] = next++;
        }
        // Set after the loop, which would leave indices above 1000 here. SaveStatus skips the
        // level keys of such weapons, so j6, k6, j9 and k9 would be missing.
        G::s_WeaponUse[0] = 6;
        G::s_WeaponUse[1] = 9;
        G::s_WeaponUse[2] = -1;
    }
};

// A separate class, because GoogleTest does not allow plain fixture tests and parameterised ones
// in the same suite.
class SaveGroup : public SaveGroups, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveGroup, WritesItsKeysInOrderWithItsFieldsValues) {
    const SaveCase& c = GetParam();
    FillRecordWithDistinctValues();
    eng::setLogEnabled(false);
    c.save();
    eng::setLogEnabled(true);
    // A copy, so the loop below does not depend on what TakeSavedKeys or the restarts do to the
    // recorded list.
    const auto saved = m_saved;
    EXPECT_EQ(TakeSavedKeys(), c.keys);

    for (const auto& [key, value] : saved) {
        const int* field = FieldOfKey(key);
        // Stops the test before the next line would dereference a null pointer.
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(value, std::to_string(*field)) << key;
        EXPECT_EQ(StoredAfterRestart(key), value) << key;
    }
    // The recorded list shows what was passed on for saving; this shows what reached the file.
    // Sets are compared because order is already checked above. A case that expects no keys needs
    // a file without entries.
    std::set<std::string> inFile;
    for (const auto& entry : ReadSettingsFile()) inFile.insert(entry.first);
    EXPECT_EQ(inFile, std::set<std::string>(c.keys.begin(), c.keys.end()));
}

// GoogleTest accepts letters, digits and underscores in these names and needs each to be unique.
// "SaveLevel(-2)" becomes SaveLevelMinus2; without the word for the sign it would read like level
// 2.
std::string CaseName(const ::testing::TestParamInfo<SaveCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        if (*p == '-') name += "Minus";
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Record, SaveGroup, ::testing::ValuesIn(kSaveCases), CaseName);

// Index 40 is still written under l0, but there is no j40 or k40 to write. The keys of the other
// weapon, j3 and k3, therefore follow l1 directly, as the ninth and tenth keys.
TEST_F(SaveGroups, StatusSkipsTheLevelKeysOfAnEquippedIdOutsideTheTable) {
    G::s_WeaponUse[0] = 40;
    G::s_WeaponUse[1] = 3;
    eng::setLogEnabled(false);
    G::SaveStatus();
    eng::setLogEnabled(true);
    const auto keys = TakeSavedKeys();
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 10),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "o0", "l0", "l1", "j3", "k3"}));
}

TEST_F(SaveGroups, APerfectMarkSavedWithItsLevelIsThereAfterARestart) {
    G::s_LevelPerfect[20] = 1;
    G::SaveLevel(20);
    // Cleared after the save, so the 1 expected at the end has to come from storage and not from
    // the field.
    G::s_LevelPerfect[20] = 0;
    Restart();
    G::LoadAll();
    EXPECT_EQ(G::s_LevelPerfect[20], 1);
}

}  // namespace
