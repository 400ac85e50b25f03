// The loading tips: a property list the engine's reader takes, with a short English line under
// each of the keys "0" to "17" (the game draws random mod 18).
#include <gtest/gtest.h>

#include <string>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"
#include "engine/formats/PlistReader.h"

namespace {

constexpr int kTips = 18;
constexpr size_t kLongestTip = 80;

TEST(Tips, EighteenShortTipsUnderTheKeysZeroToSeventeen) {
    content::ContentPack pack;
    pack.add("tips", content::writeTips);
    qbtest::GeneratedFolder folder(pack);
    ASSERT_TRUE(folder.ok());
    eng::ValueMap tips = eng::readPlistText(folder.bytes("tips.xml"), "tips.xml");
    EXPECT_EQ(tips.size(), static_cast<size_t>(kTips));
    for (int key = 0; key < kTips; ++key) {
        std::string tip = eng::valueAt(tips, std::to_string(key)).asString();
        EXPECT_FALSE(tip.empty()) << key;
        EXPECT_LE(tip.size(), kLongestTip) << key;
    }
}

}  // namespace
