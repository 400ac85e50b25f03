// The tutorial's hint overlays: each caption lies clear of the talk dialog that shows with it
// (the game places the dialog at (400, 240) bottom-left anchored, the boss's talk 100 px lower).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GeneratedFolder.h"
#include "content/Palette.h"
#include "content/generators/Generators.h"

namespace {

using qbtest::decodePicture;
using qbtest::GeneratedFolder;
using qbtest::Picture;

const GeneratedFolder& guidePictures() {
    static GeneratedFolder folder([] {
        content::ContentPack pack;
        pack.add("guide pictures", content::writeGuidePictures);
        return pack;
    }());
    return folder;
}

// A rectangle of the picture, top-left origin.
struct Area {
    int x, y, w, h;
};

// Pixels of the caption plate's colour inside the area.
int CaptionPixels(const Picture& p, const Area& a) {
    const eng::Color4B blue = content::palette::kHeroBlue;
    int n = 0;
    for (int y = a.y; y < a.y + a.h && y < p.height; ++y) {
        for (int x = a.x; x < a.x + a.w && x < p.width; ++x) {
            const char* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            n += uint8_t(px[0]) == blue.r && uint8_t(px[1]) == blue.g && uint8_t(px[2]) == blue.b &&
                 uint8_t(px[3]) == blue.a;
        }
    }
    return n;
}

TEST(GuideHints, EachCaptionIsClearOfItsTalksDialog) {
    ASSERT_TRUE(guidePictures().ok());
    const Area kDialog{400, 40, 396, 200};
    const Area kLoweredDialog{400, 140, 396, 200};
    const Area kWholeScreen{0, 0, 800, 480};
    struct Row {
        int hint;
        Area dialog;
    };
    for (const Row& r : {Row{1, kDialog}, Row{2, kDialog}, Row{3, kDialog}, Row{4, kDialog},
                         Row{5, kDialog}, Row{6, kDialog}, Row{7, kLoweredDialog}}) {
        std::string name = "guide/t" + std::to_string(r.hint) + ".png";
        SCOPED_TRACE(name);
        Picture p = decodePicture(guidePictures().path(name));
        ASSERT_EQ(p.width, 800);
        EXPECT_GT(CaptionPixels(p, kWholeScreen), 1000);
        EXPECT_EQ(CaptionPixels(p, r.dialog), 0);
    }
}

}  // namespace
