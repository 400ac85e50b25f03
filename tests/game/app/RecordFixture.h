// A fixture for tests of the progress record: an empty save folder of its own, the record back at
// its program-start values (and as it was again afterwards), and every stored key recorded in
// order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

// One field of the progress record: its name, its storage and its element count.
struct RecordField {
    const char* name;
    int* data;
    int count;
};
const std::vector<RecordField>& RecordFields();
// Every field's values as they were when the program started.
const std::vector<std::vector<int>>& ProgramStartRecord();

// "g" + 0-35 and the like, as the save tables write them.
std::vector<std::string> KeyRange(const std::string& base, int count);
// Concatenates key lists.
std::vector<std::string> Keys(std::initializer_list<std::vector<std::string>> parts);

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Keys stored since the last call (or since set-up), in order.
    std::vector<std::string> TakeSavedKeys();
    // Forgets what the store read, as a new run would.
    void Restart();
    // Replaces the settings file by the given text and forgets what the store read.
    void WriteSettingsFile(const std::string& text);
    // The entries of the settings file on storage, read with an XML parser.
    std::vector<std::pair<std::string, std::string>> ReadSettingsFile() const;
    // The value stored under `key` as the store reads it after a restart ("" if absent).
    std::string StoredAfterRestart(const std::string& key);

    testsupport::RecordSnapshot m_record;
    testsupport::SettingsFolder m_folder;
    std::vector<std::pair<std::string, std::string>> m_saved;
};
