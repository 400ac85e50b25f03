// The loading picture's tip: a narrow black column of text from "tips.xml" in the layout's tip
// holder, or no tip and one log line when the file gives none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "../play/LevelFixture.h"
#include "engine/scene/LabelTTF.h"
#include "overlays/OverlayLayout.h"
#include "overlays/ccbGameLoadingMenu.h"

namespace {

// The smallest layout the menu needs here: a root with one child, tag 1, which is the holder
// ReadTip looks into.
const char* const kLayout =
    R"({"version": 1, "root": {"class": "ccbLoadingMenu", "children": [{"class": "Node", "tag": 1}]}})";

// Writes a dictionary with the keys "0" to `keys` - 1, so 18 gives "Tip 0" to "Tip 17".
std::string TipsFile(int keys) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (int i = 0; i < keys; ++i) out << "<key>" << i << "</key><string>Tip " << i << "</string>";
    out << "</dict></plist>\n";
    return out.str();
}

class LoadingTipTest : public leveltest::LevelAssetsTest {
protected:
    // The tip label in the holder (nullptr for none); `log` receives what was logged.
    eng::LabelTTF* ReadTip(std::string& log) {
        // A fixed seed makes numbers drawn from this generator the same on each run.
        srand48(7);
        eng::TimelinePlayer* player = nullptr;
        ::testing::internal::CaptureStderr();
        // Stderr is captured around this read alone, and the capture ends before the early
        // returns, so `log` is filled even when there is no menu.
        ccbGameLoadingMenu* menu = ReadOverlayLayout<ccbGameLoadingMenu>(
            "10.ccbi", "ccbLoadingMenu", ccbGameLoadingMenu::loader(), &player);
        log = ::testing::internal::GetCapturedStderr();
        if (!menu) return nullptr;
        eng::Node* holder = menu->getChildByTag(1);
        if (!holder || holder->getChildren().empty()) return nullptr;
        // A first child of another class also comes back as nullptr, the same as no tip.
        return dynamic_cast<eng::LabelTTF*>(holder->getChildren()[0]);
    }
};

TEST_F(LoadingTipTest, TheTipStandsInItsColumn) {
    writeAsset("10.ccbi", kLayout);
    writeAsset("tips.xml", TipsFile(18));
    std::string log;
    eng::LabelTTF* tip = ReadTip(log);
    ASSERT_NE(tip, nullptr) << log;
    // Searching backwards from position 0 tests the start of the string. Which tip was picked is
    // left open.
    EXPECT_EQ(tip->getString().rfind("Tip ", 0), 0u);
    EXPECT_EQ(tip->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(tip->getFontSize(), 22.f);
    // 26 wide at font size 22 leaves room for little more than one character a line, which is what
    // makes the text a column.
    EXPECT_FLOAT_EQ(tip->getDimensions().width, 26.f);
    EXPECT_FLOAT_EQ(tip->getDimensions().height, 306.f);
    // The sum is 0 when red, green and blue are each 0, so one check covers black.
    EXPECT_EQ(tip->getColor().r + tip->getColor().g + tip->getColor().b, 0);
    // With the anchor at 0, 0 the position checked below is the label's lower left corner.
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, 0.f);
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().y, 0.f);
    EXPECT_FLOAT_EQ(tip->getPositionX(), 403.f);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 89.f);
}

TEST_F(LoadingTipTest, NoTipAndOneLogLineWhenTheFileGivesNone) {
    struct Case {
        const char* name;
        const char* tips;  // nullptr: no file
    };
    // A valid dictionary whose key is not a number, unlike those TipsFile writes.
    const char* const otherKeys =
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>tip</key><string>a</string>"
        "</dict></plist>\n";
    const Case cases[] = {
        {"no file", nullptr},
        {"no key", otherKeys},
        {"not a dictionary",
         "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><array><string>a</string></array>"
         "</plist>\n"},
    };
    writeAsset("10.ccbi", kLayout);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file. For the first case there is nothing to remove, and the
        // failed call is ignored.
        std::remove((m_folder + "/tips.xml").c_str());
        if (c.tips) writeAsset("tips.xml", c.tips);
        std::string log;
        EXPECT_EQ(ReadTip(log), nullptr);
        EXPECT_NE(log.find("tips.xml"), std::string::npos) << log;  // names the file
        // Counting line ends catches a second message as well as a missing one.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

}  // namespace
