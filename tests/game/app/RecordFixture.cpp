/*
 * Puts the progress record, the settings store and the save folder into a known state before each
 * test and notes every save made during it. One table of fields drives both the copy taken at
 * program start and the copying back in SetUp, which match by position. Saves reach m_saved
 * through an observer, while the file helpers read the settings file itself or reset the store
 * first, so they show what is on storage and not what is held in memory.
 */
#include "RecordFixture.h"

#include <tinyxml2.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/storage/Settings.h"

using G = GameApp;

// The table is built on the first call, so CopyRecord can use it during static initialisation. It
// holds pointers to the live fields, and the counts are written by hand: one larger than its array
// would make the fixture read and write past the end.
const std::vector<RecordField>& RecordFields() {
    static const std::vector<RecordField> fields = {
        {"s_Money", &G::s_Money, 1},
        {"s_Medal", &G::s_Medal, 1},
        {"s_GrenadeNum", &G::s_GrenadeNum, 1},
        {"s_VoiceOpen", &G::s_VoiceOpen, 1},
        {"s_Healbox", &G::s_Healbox, 1},
        {"s_FirstLogin", &G::s_FirstLogin, 1},
        {"s_LevelOpen", G::s_LevelOpen, 36},
        {"s_LevelStar", G::s_LevelStar, 36},
        {"s_BulletNum", G::s_BulletNum, 18},
        {"s_WeaponLevel", G::s_WeaponLevel, 18},
        {"s_WeaponOwn", G::s_WeaponOwn, 18},
        {"s_WeaponUse", G::s_WeaponUse, 3},
        {"s_Achieve", G::s_Achieve, 63},
        {"s_AchieveNum", G::s_AchieveNum, 63},
        {"s_SkillEnergy", G::s_SkillEnergy, 2},
        {"s_DateYear", &G::s_DateYear, 1},
        {"s_DateMonth", &G::s_DateMonth, 1},
        {"s_DateDay", &G::s_DateDay, 1},
        {"s_PrizeSave", G::s_PrizeSave, 10},
        {"s_PrizeFree", &G::s_PrizeFree, 1},
        {"s_PrizeDayNum", &G::s_PrizeDayNum, 1},
        {"s_LevelPerfect", G::s_LevelPerfect, 36},
        {"s_LevelUnfire", G::s_LevelUnfire, 36},
        {"s_LevelKey", G::s_LevelKey, 36},
        {"s_KillMonster", &G::s_KillMonster, 1},
        {"s_imei", &G::s_imei, 1},
        {"s_HelpMark", &G::s_HelpMark, 1},
        {"s_HeroType", &G::s_HeroType, 1},
        {"s_Hero2", &G::s_Hero2, 1},
        {"s_Hero3", &G::s_Hero3, 1},
        {"s_Hero3Array", G::s_Hero3Array, 6},
        {"s_LevelHero2", G::s_LevelHero2, 36},
        {"s_LevelHero3", G::s_LevelHero3, 36},
        {"m_Sell2", &G::m_Sell2, 1},
        {"m_Share", &G::m_Share, 1},
        {"s_OnSaleNum", &G::s_OnSaleNum, 1},
        {"s_OnSaleTimes", &G::s_OnSaleTimes, 1},
        {"s_OnSaleDay", &G::s_OnSaleDay, 1},
        {"s_OnSaleHour", &G::s_OnSaleHour, 1},
        {"s_ShopOnSell", G::s_ShopOnSell, 4},
    };
    return fields;
}

namespace {
// Entry i belongs to RecordFields()[i], a pairing SetUp relies on.
std::vector<std::vector<int>> CopyRecord() {
    std::vector<std::vector<int>> copy;
    for (const RecordField& field : RecordFields()) {
        copy.emplace_back(field.data, field.data + field.count);
    }
    return copy;
}

// Taken during static initialisation, before any test runs: the record's fields are constant-
// initialised, so this sees exactly the values the program starts with.
const std::vector<std::vector<int>> g_programStart = CopyRecord();
}  // namespace

const std::vector<std::vector<int>>& ProgramStartRecord() {
    return g_programStart;
}

// KeyRange("g", 3) gives g0, g1, g2; a count of 0 gives an empty list.
std::vector<std::string> KeyRange(const std::string& base, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(base + std::to_string(i));
    return keys;
}

// Order and duplicates are kept, so the result can be compared with a sequence of saved keys.
std::vector<std::string> Keys(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> keys;
    for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

void RecordTest::SetUp() {
    // Stops here if the folder is not ready, because the next step deletes everything found in it.
    ASSERT_TRUE(m_folder.ready());
    // A test may set up again for each of its cases: each starts on an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        std::filesystem::remove_all(entry.path());
    // Without this the store could still answer with values read from files that have just been
    // deleted.
    eng::Settings::instance().reset();
    const auto& start = ProgramStartRecord();
    for (size_t i = 0; i < RecordFields().size(); ++i) {
        std::copy(start[i].begin(), start[i].end(), RecordFields()[i].data);
    }
    // The observer holds a pointer to this fixture, so TearDown has to remove it before the
    // fixture is destroyed.
    common::SetSaveObserver([this](const std::string& key, const std::string& value) {
        m_saved.emplace_back(key, value);
    });
}

void RecordTest::TearDown() {
    common::SetSaveObserver(nullptr);
}

// Clearing drops the saved values along with the keys, so read m_saved first if a test needs them.
std::vector<std::string> RecordTest::TakeSavedKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : m_saved) keys.push_back(entry.first);
    m_saved.clear();
    return keys;
}

void RecordTest::Restart() {
    // Only the store forgets; the GameApp fields keep their values until something loads them
    // again.
    eng::Settings::instance().reset();
}

void RecordTest::WriteSettingsFile(const std::string& text) {
    // The temporary stream replaces the old content and closes at the end of this statement, so
    // the text is in the file before the store is reset.
    std::ofstream(eng::Settings::instance().filePath(), std::ios::binary) << text;
    Restart();
}

std::vector<std::pair<std::string, std::string>> RecordTest::ReadSettingsFile() const {
    std::vector<std::pair<std::string, std::string>> entries;
    tinyxml2::XMLDocument doc;
    // A missing or unreadable file gives an empty list and no test failure.
    if (doc.LoadFile(eng::Settings::instance().filePath().c_str()) != tinyxml2::XML_SUCCESS) {
        return entries;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    for (auto* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        // Elements without a key are skipped, and a key without a value counts as empty. File
        // order and repeated keys are preserved.
        if (const char* key = e->Attribute("key")) {
            const char* value = e->Attribute("value");
            entries.emplace_back(key, value ? value : "");
        }
    }
    return entries;
}

std::string RecordTest::StoredAfterRestart(const std::string& key) {
    Restart();
    return eng::Settings::instance().getString(key);
}
