// An asset folder of its own for level tests: the hand-made maps of fixtures/level copied in,
// plus plain pictures of chosen sizes written on demand. The progress record the level changes
// is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/RecordSnapshot.h"

namespace leveltest {

class LevelAssetsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void writePicture(const std::string& path, int width, int height);
    void copyAsset(const std::string& from, const std::string& to);
    void writeAsset(const std::string& path, const std::string& text);
    // A file or folder of the built content pack, copied in at the same path.
    void copyFromPack(const std::string& item);

    std::string m_folder;

private:
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
};

}  // namespace leveltest
