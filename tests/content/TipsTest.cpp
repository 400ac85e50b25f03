// The loading tips: a property list the engine's reader takes, with a short English text under
// each of the keys "0" to "17" (the game draws random mod 18), each fitting the narrow column
// the loading screen sets it in.
#include <gtest/gtest.h>

#include <string>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"
#include "engine/formats/PlistReader.h"
#include "engine/scene/LabelTTF.h"

namespace {

constexpr int kTips = 18;
constexpr size_t kLongestTip = 80;
// The loading screen's text box: Arial 22 in 26 x 306.
constexpr float kColumnWidth = 26, kColumnHeight = 306;

TEST(Tips, EighteenShortTipsUnderTheKeysZeroToSeventeen) {
    content::ContentPack pack;
    pack.add("tips", content::writeTips);
    qbtest::GeneratedFolder folder(pack);
    ASSERT_TRUE(folder.ok());
    eng::ValueMap tips = eng::readPlistText(folder.bytes("tips.xml"), "tips.xml");
    EXPECT_EQ(tips.size(), static_cast<size_t>(kTips));
    for (int key = 0; key < kTips; ++key) {
        SCOPED_TRACE(key);
        const eng::Value& value = eng::valueAt(tips, std::to_string(key));
        EXPECT_EQ(value.type(), eng::Value::Type::String);
        std::string tip = value.asString();
        EXPECT_FALSE(tip.empty());
        EXPECT_LE(tip.size(), kLongestTip);
        // Set with no height of its own, the label is as tall as its wrapped text.
        eng::RefPtr<eng::LabelTTF> label =
            eng::LabelTTF::create(tip, "Arial", 22, eng::Size(kColumnWidth, 0),
                                  eng::TextHAlignment::Center, eng::TextVAlignment::Center);
        EXPECT_LE(label->getContentSize().height, kColumnHeight)
            << "\"" << tip << "\" is cut off in " << label->getLines().size() << " lines";
    }
    // No frame loop runs here to release the labels.
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
