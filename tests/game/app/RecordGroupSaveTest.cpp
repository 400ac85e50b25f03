/*
 * Checks that an operation storing several values changes the settings file in one step, and that
 * values survive a failed write. The main test stores a whole old record, changes every field in
 * memory, then runs one save operation while an observer compares the file with its old content at
 * each key. The remaining tests cover single saves, nested and empty groups, and a folder that
 * cannot be written. All of them build on RecordTest, since the record, the store and the observer
 * are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

using G = GameApp;
using Entries = std::map<std::string, std::string>;

// Silences the log while it lives.
struct QuietLog {
    QuietLog() { eng::setLogEnabled(false); }
    ~QuietLog() { eng::setLogEnabled(true); }
};

// Operations called with an argument, or with a default one left out, are wrapped in a lambda,
// because a bare function pointer carries neither.
struct GroupCase {
    const char* name;
    std::function<void()> save;
};

const GroupCase kGroupCases[] = {
    {"SaveStatus", G::SaveStatus},
    {"SaveBody", G::SaveBody},
    {"SaveLevel(5)", [] { G::SaveLevel(5); }},
    {"SaveLevel(35)", [] { G::SaveLevel(35); }},
    {"SaveAchievement()", [] { G::SaveAchievement(); }},
    {"SaveAchievement(7)", [] { G::SaveAchievement(7); }},
    {"SaveWeapon()", [] { G::SaveWeapon(); }},
    {"SaveWeapon(4)", [] { G::SaveWeapon(4); }},
    {"SaveBullet(9)", [] { G::SaveBullet(9); }},
    {"SaveEveryDayItem", G::SaveEveryDayItem},
    {"SaveOnSale", G::SaveOnSale},
    {"SaveInit", G::SaveInit},
    {"SaveAll", G::SaveAll},
    // With no installation identifier stored, the load writes a new one and its copy.
    {"LoadAll", G::LoadAll},
    {"DataInit",
     [] {
         // FillRecord leaves 5005 in this field, the sixth element counted from 5000, so it is put
         // back to 0 before the call.
         G::s_FirstLogin = 0;
         G::DataInit();
     }},
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest wants unique test names without punctuation: "SaveLevel(5)" becomes SaveLevel5, and
// "SaveWeapon()" stays distinct from "SaveWeapon(4)". The cast is needed because isalnum is
// undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<GroupCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    }
    return name;
}

class RecordGroupSave : public RecordTest {
protected:
    // Every element gets its own value from `first` on, so each save changes what it stores.
    // The equipped slots hold weapon ids.
    static void FillRecord(int first, const std::array<int, G::kWeaponSlots>& equipped) {
        // The numbers run on from field to field: from 1000, s_Money gets 1000 and s_Medal 1001.
        // The table has 480 elements, so fills from 1000 and from 5000 have no value in common.
        for (const RecordField& field : RecordFields()) {
            for (int i = 0; i < field.count; ++i) field.data[i] = first++;
        }
        // Must come after the loop, which has just put running numbers into these slots too.
        std::copy(equipped.begin(), equipped.end(), G::s_WeaponUse);
    }

    // The whole record on storage, each of its keys written by its own operation.
    static void StoreWholeRecord() {
        G::SaveAll();
        G::SaveGuide();
        G::SaveHelpMark();
        G::SaveShare();
        G::SaveOnSale();
    }

    // A map ignores the order of entries in the file, so comparisons are by key and value only.
    Entries FileEntries() const {
        const auto entries = ReadSettingsFile();
        return Entries(entries.begin(), entries.end());
    }
};

class GroupSave : public RecordGroupSave, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSave, TheFileChangesFromTheWholeOldRecordToTheWholeNewOneInOneStep) {
    FillRecord(1000, {6, 9, -1});
    StoreWholeRecord();
    const Entries before = FileEntries();
    ASSERT_FALSE(before.empty());
    // This changes memory only; the file still holds the old record until the tested operation
    // writes. The equipped ids differ from the first set in every slot.
    FillRecord(5000, {4, 11, 1});

    m_saved.clear();
    std::vector<std::string> seenHalfDone;
    // This replaces the fixture's observer, so it has to fill m_saved itself. It reads the file
    // afresh at each key: any difference from the old content means part of the group was written
    // early.
    common::SetSaveObserver([&](const std::string& key, const std::string& value) {
        if (FileEntries() != before) seenHalfDone.push_back(key);
        m_saved.emplace_back(key, value);
    });
    {
        QuietLog quiet;
        GetParam().save();
    }

    // With fewer than two values there would be no half-written state to detect.
    ASSERT_GE(m_saved.size(), 2u);
    // The message is evaluated only when the check fails, and then the vector has a first element.
    EXPECT_TRUE(seenHalfDone.empty()) << "the file changed by the time of " << seenHalfDone[0];
    Entries expected = before;
    for (const auto& [key, value] : m_saved) {
        auto old = before.find(key);
        if (old != before.end()) {
            // An unchanged value would hide an early write, as the file would look the same before
            // and after it. Keys absent from the old file, such as a newly created identifier,
            // skip this check.
            EXPECT_NE(old->second, value) << key << " did not change";
        }
        expected[key] = value;
    }
    // Comparing whole maps also shows that keys the operation did not save kept their old values.
    EXPECT_EQ(FileEntries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Record, GroupSave, ::testing::ValuesIn(kGroupCases), CaseName);

TEST_F(RecordGroupSave, ASingleValueSaveIsOnStorageWhenItReturns) {
    const GroupCase singles[] = {
        {"SaveMoney", G::SaveMoney},       {"SaveMedal", G::SaveMedal},
        {"SaveGuide", G::SaveGuide},       {"SaveGetPrize", G::SaveGetPrize},
        {"SavaHeroType", G::SavaHeroType}, {"SaveHelpMark", G::SaveHelpMark},
        {"SaveShare", G::SaveShare},
    };
    FillRecord(1000, {6, 9, -1});
    for (const GroupCase& single : singles) {
        SCOPED_TRACE(single.name);
        m_saved.clear();
        single.save();
        ASSERT_EQ(m_saved.size(), 1u);
        const auto& [key, value] = m_saved[0];
        // The file is read directly, with no further save or reset in between, so the value must
        // have been written by the call itself.
        EXPECT_EQ(FileEntries()[key], value);
    }
}

TEST_F(RecordGroupSave, NestedGroupsFlushOnlyAtTheOutermostEnd) {
    {
        common::SaveGroup outer;
        common::SaveData("a", 1);
        {
            common::SaveGroup inner;
            common::SaveData("b", 2);
        }
        // The inner group has ended but the outer one is open. SetUp emptied the folder, so the
        // file's absence proves nothing was flushed, while the store already returns the new
        // value.
        EXPECT_FALSE(std::filesystem::exists(eng::Settings::instance().filePath()));
        EXPECT_EQ(eng::Settings::instance().getString("b"), "2");
    }
    EXPECT_EQ(FileEntries(), (Entries{{"a", "1"}, {"b", "2"}}));

    // Once the group is over, a save is flushed on its own again.
    common::SaveData("c", 3);
    EXPECT_EQ(FileEntries(), (Entries{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    EXPECT_EQ(TakeSavedKeys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RecordGroupSave, AGroupThatSavesNothingWritesNoFile) {
    { common::SaveGroup group; }
    // Level 49 lies beyond the 36 entries of the per-level arrays, so the call has nothing to
    // save.
    G::SaveLevel(49);
    EXPECT_FALSE(std::filesystem::exists(eng::Settings::instance().filePath()));
}

TEST_F(RecordGroupSave, AFailedFlushIsLoggedOnceAndItsValuesReachTheNextFlush) {
    // The data folder's place is taken by a regular file, so nothing can be created there.
    const std::string blocked = m_folder.path() + "/blocked";
    // Creates an empty file named "blocked"; a path such as blocked/UserDefault.xml then cannot be
    // opened, because its parent is not a folder.
    std::ofstream(blocked) << "";
    struct FolderSwitch {
        FolderSwitch(const std::string& to, std::string back) : m_back(std::move(back)) {
            eng::FileUtils::instance().setWritablePath(to);
        }
        // Restoring in the destructor puts the usable folder back however the block is left.
        ~FolderSwitch() { eng::FileUtils::instance().setWritablePath(m_back); }
        std::string m_back;
    };
    G::s_Money = 4321;
    G::s_KillMonster = 77;
    {
        FolderSwitch toBlocked(blocked + "/", m_folder.path());
        eng::Settings::instance().reset();
        // Capture starts before the save, and the log stays enabled here because its text is what
        // is examined.
        testing::internal::CaptureStderr();
        G::SaveStatus();
        const std::string logged = testing::internal::GetCapturedStderr();
        size_t lines = 0;
        // Each search starts one character after the last match, so every message is counted once.
        // SaveStatus stores several values, so a single line shows one flush attempt for the group
        // and not one per value.
        for (size_t at = logged.find("settings: cannot"); at != std::string::npos;
             at = logged.find("settings: cannot", at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 1u) << logged;
        EXPECT_NE(logged.find("blocked/UserDefault.xml"), std::string::npos) << logged;
    }

    // Back in a usable folder, the values kept in the store go out with the next save.
    G::SaveMedal();
    // SaveMedal stores only its own value, so "a" and "z" can be in the file only because the
    // store kept them after the failure. A store reset after the failed save would have lost them.
    Entries stored = FileEntries();
    EXPECT_EQ(stored["a"], "4321");
    EXPECT_EQ(stored["z"], "77");
}

}  // namespace
