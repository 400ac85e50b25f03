// The title screen's layout and buttons as generated: the root children the code finds by place
// and tag, the three timelines with their callbacks at their ends, and the four buttons whose
// transparent margins put each plate on its focus box when the slide leaves them.
#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>
#include <string>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"

namespace {

class TitleLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content::ContentPack pack;
        pack.add("menu pictures", content::writeMenuPictures);
        pack.add("title layout", content::writeTitleLayout);
        s_folder = new qbtest::GeneratedFolder(pack);
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    static Json::Value Document(const std::string& file) {
        Json::Value doc;
        std::istringstream in(s_folder->bytes(file));
        std::string errors;
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &doc, &errors)) << errors;
        return doc;
    }
    static qbtest::GeneratedFolder* s_folder;
};
qbtest::GeneratedFolder* TitleLayout::s_folder = nullptr;

TEST_F(TitleLayout, RootChildrenStandWhereTheCodeLooks) {
    ASSERT_TRUE(s_folder->ok());
    Json::Value doc = Document("11.ccbi");
    EXPECT_EQ(doc["root"]["class"].asString(), "MainMenu");
    const Json::Value& children = doc["root"]["children"];
    ASSERT_GE(children.size(), 16u);
    struct Tagged {
        int at, tag;
    };
    for (Tagged t : {Tagged{4, 4}, Tagged{5, 2}, Tagged{6, 3}, Tagged{11, 98}}) {
        SCOPED_TRACE("child " + std::to_string(t.at));
        EXPECT_EQ(children[t.at]["tag"].asInt(), t.tag);
    }
    // Children are found by place in drawing order: every root child keeps the same z.
    for (const Json::Value& child : children) EXPECT_FALSE(child.isMember("z"));
}

TEST_F(TitleLayout, TimelinesCallBackAtTheirEnds) {
    Json::Value doc = Document("11.ccbi");
    struct Expected {
        const char* name;
        double duration;
        const char* callback;  // at the end, or "" for none
    };
    const Expected expected[] = {{"Default Timeline", 1.0, "appear"},
                                 {"Default Timeline copy", 0.8, ""},
                                 {"Default Timeline copy copy", 0.6, "appear1"}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const Json::Value* found = nullptr;
        for (const Json::Value& t : doc["timelines"]) {
            if (t["name"].asString() == e.name) found = &t;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_DOUBLE_EQ((*found)["duration"].asDouble(), e.duration);
        const Json::Value& callbacks = (*found)["callbacks"];
        if (*e.callback == '\0') {
            EXPECT_EQ(callbacks.size(), 0u);
            continue;
        }
        ASSERT_EQ(callbacks.size(), 1u);
        EXPECT_EQ(callbacks[0]["name"].asString(), e.callback);
        EXPECT_DOUBLE_EQ(callbacks[0]["time"].asDouble(), e.duration);
    }
}

TEST_F(TitleLayout, ButtonPlatesFillTheTopLeftOfTransparentMargins) {
    struct Button {
        const char* file;
        int width, height, plateW, plateH;
    };
    const Button buttons[] = {
        {"tuUI/kaishiyouxi.png", 168, 91, 157, 82}, {"tuUI/kaishiyouxi2.png", 168, 91, 157, 82},
        {"tuUI/shangdian.png", 143, 76, 139, 58},   {"tuUI/bangzhu2.png", 143, 76, 139, 58},
        {"tuUI/guanyu.png", 143, 76, 139, 58},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.file);
        qbtest::Picture picture = qbtest::decodePicture(s_folder->path(b.file));
        ASSERT_EQ(picture.width, b.width);
        ASSERT_EQ(picture.height, b.height);
        // The plate's middle is drawn; the margins right of it and below it are clear.
        EXPECT_GT(picture.alphaAt(b.plateW / 2, b.plateH / 2), 200);
        for (int y = 0; y < b.height; ++y) {
            for (int x = b.plateW; x < b.width; ++x)
                ASSERT_EQ(picture.alphaAt(x, y), 0) << x << "," << y;
        }
        for (int y = b.plateH; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) ASSERT_EQ(picture.alphaAt(x, y), 0) << x << "," << y;
        }
    }
}

}  // namespace
