// Shop tests on the progress record: an empty save folder and the first-run record (both put
// back afterwards, see RecordTest), the engine clock fixed when a test asks and free again after,
// the game's random generator seeded, and readers for what a save left on storage.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"
#include "game/app/RecordFixture.h"
#include "support/TempFolder.h"

class ShopRecordTest : public RecordTest {
public:
    static constexpr long kSeed = 18;

protected:
    void SetUp() override {
        RecordTest::SetUp();
        eng::seedRandom(kSeed);
    }
    void TearDown() override {
        eng::Clock::instance().unfix();
        RecordTest::TearDown();
    }

    void FixClock(const std::string& localTime) {
        ASSERT_TRUE(eng::Clock::instance().fixAt(localTime)) << localTime;
    }

    // The settings file as a fresh run reads it back.
    std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> stored;
        for (const auto& [key, value] : ReadSettingsFile()) stored[key] = value;
        return stored;
    }
    std::string FileBytes() const {
        return testsupport::readFile(eng::Settings::instance().filePath());
    }
    // Every record field's values, to compare a record before and after.
    static std::vector<std::vector<int>> RecordValues() {
        std::vector<std::vector<int>> values;
        for (const RecordField& field : RecordFields())
            values.emplace_back(field.data, field.data + field.count);
        return values;
    }
};
