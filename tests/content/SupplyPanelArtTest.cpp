// The supply panel's pictures against the places its code draws on them: every number the code
// writes into a box lands wholly on that box's dark slot, the offer card's owned stamp stays
// under the card's buy button until that is hidden, and the offer's tab is drawn over the card.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <sstream>
#include <string>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"
#include "content/generators/OverlayLayouts.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba pixelAt(const qbtest::Picture& p, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
    auto at = [&](size_t k) { return int(static_cast<uint8_t>(p.rgba[i + k])); };
    return {at(0), at(1), at(2), at(3)};
}

bool same(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) <
           12;
}

class SupplyPanelArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content::ContentPack pack;
        pack.add("menu pictures", content::writeMenuPictures);
        pack.add("supply layout", content::writeSupplyLayout);
        s_folder = new qbtest::GeneratedFolder(pack);
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    static qbtest::Picture picture(const std::string& file) {
        return qbtest::decodePicture(s_folder->path(file));
    }
    static qbtest::GeneratedFolder* s_folder;
};
qbtest::GeneratedFolder* SupplyPanelArt::s_folder = nullptr;

// The panel's numbers: 19 x 24 digit cells at the scale, growing right and up from the point
// (from the box's bottom-left corner), as wide as the largest number each shows.
TEST_F(SupplyPanelArt, EveryNumberTheCodeDrawsSitsInsideItsSlot) {
    ASSERT_TRUE(s_folder->ok());
    struct Number {
        const char* box;
        const char* what;
        float x, y, scale;
        int digits;
    };
    for (const Number& n :
         {Number{"heal", "stock", 94, 59, 0.8f, 1}, Number{"ammo", "stock", 78, 57, 0.7f, 3},
          Number{"grenade", "stock", 83, 57, 0.8f, 2}, Number{"heal", "price", 70, 24, 0.8f, 3},
          Number{"ammo", "price", 70, 24, 0.8f, 3}, Number{"grenade", "price", 70, 24, 0.8f, 3}}) {
        SCOPED_TRACE(std::string(n.box) + " " + n.what);
        const qbtest::Picture box = picture(std::string("layout/25/") + n.box + ".png");
        ASSERT_GT(box.width, 0);
        // The digits' rectangle in picture pixels, rows from the top.
        const int left = int(std::floor(n.x)),
                  right = int(std::ceil(n.x + n.digits * 19 * n.scale));
        const int top = int(std::floor(box.height - n.y - 24 * n.scale));
        const int bottom = int(std::ceil(box.height - n.y));
        ASSERT_GE(left, 0);
        ASSERT_LE(right, box.width);
        ASSERT_GE(top, 0);
        const Rgba fill = pixelAt(box, (left + right) / 2, (top + bottom) / 2);
        EXPECT_LT(0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b, 90.f) << "a dark slot";
        EXPECT_EQ(fill.a, 255);
        int off = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) off += !same(pixelAt(box, x, y), fill);
        }
        EXPECT_EQ(off, 0) << "pixels under the digits that are not the slot";
        // The slot reaches past the digits on each side.
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        EXPECT_TRUE(same(pixelAt(box, left - 2, midY), fill));
        EXPECT_TRUE(same(pixelAt(box, right + 1, midY), fill));
        EXPECT_TRUE(same(pixelAt(box, midX, top - 1), fill));
        EXPECT_TRUE(same(pixelAt(box, midX, bottom), fill));
    }
}

// The card is centred on the offer holder (383, 327) and carries the stamp's centre at (388, 42)
// from its bottom-left corner; the buy button is centred at (538, 274).
TEST_F(SupplyPanelArt, TheOwnedStampLiesUnderTheOffersBuyButton) {
    const qbtest::Picture card = picture("tu18/shang.png");
    const qbtest::Picture stamp = picture("tu18/yongyou1.png");
    const qbtest::Picture button = picture("layout/25/buy.png");
    ASSERT_GT(card.width * stamp.width * button.width, 0);
    const float stampX = 383 - card.width / 2.f + 388, stampY = 327 - card.height / 2.f + 42;
    const float buttonLeft = 538 - button.width / 2.f, buttonRight = 538 + button.width / 2.f;
    const float buttonBottom = 274 - button.height / 2.f, buttonTop = 274 + button.height / 2.f;
    int shown = 0, outside = 0;
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            if (stamp.alphaAt(x, y) == 0) continue;
            ++shown;
            const float sx = stampX - stamp.width / 2.f + x + 0.5f;
            const float sy = stampY + stamp.height / 2.f - y - 0.5f;
            outside += sx < buttonLeft || sx > buttonRight || sy < buttonBottom || sy > buttonTop;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(SupplyPanelArt, TheOfferTabIsDrawnOverTheCard) {
    Json::Value doc;
    std::istringstream in(s_folder->bytes("25.ccbi"));
    std::string errors;
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &doc, &errors)) << errors;
    const Json::Value& children = doc["root"]["children"];
    int holder = -1, tab = -1;
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        if (children[i]["tag"].asInt() == 1) holder = int(i);
        if (children[i]["properties"]["file"].asString() == "layout/25/offer_tab.png") tab = int(i);
    }
    ASSERT_GE(holder, 0);
    EXPECT_GT(tab, holder);
}

}  // namespace
