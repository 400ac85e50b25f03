// Shrinking a screenshot: each pixel is the rounded mean of its block, colour and alpha alike,
// and blocks cut off by the picture's edge are left out rather than read past it.
#include <gtest/gtest.h>

#include "content/thumbnail/Thumbnail.h"

namespace {

using eng::Color4B;

TEST(ThumbnailTest, EachPixelIsTheMeanOfItsBlock) {
    content::Canvas picture(5, 3);  // the fifth column and third row make partial blocks
    picture.fill({255, 255, 255, 255});
    picture.setPixel(0, 0, {0, 0, 0, 255});
    picture.setPixel(1, 1, {0, 0, 0, 0});
    picture.setPixel(2, 0, {1, 2, 3, 4});
    picture.setPixel(3, 0, {1, 2, 3, 4});
    picture.setPixel(2, 1, {2, 3, 4, 5});
    picture.setPixel(3, 1, {2, 3, 4, 5});
    content::Canvas small = content::thumbnail::shrunk(picture, 2);
    ASSERT_EQ(small.width(), 2);
    ASSERT_EQ(small.height(), 1);
    struct Case {
        int x;
        Color4B expected;
    };
    const Case cases[] = {
        {0, {128, 128, 128, 191}},  // two white, one black, one clear: 510 / 4, 765 / 4
        {1, {2, 3, 4, 5}},          // 1.5, 2.5, 3.5, 4.5 rounded up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.x));
        Color4B got = small.pixel(c.x, 0);
        EXPECT_EQ(got.r, c.expected.r);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_EQ(got.b, c.expected.b);
        EXPECT_EQ(got.a, c.expected.a);
    }
}

TEST(ThumbnailTest, FactorOneKeepsThePicture) {
    content::Canvas picture(3, 2, {10, 20, 30, 40});
    picture.setPixel(2, 1, {200, 100, 50, 255});
    content::Canvas same = content::thumbnail::shrunk(picture, 1);
    EXPECT_EQ(same.rgba(), picture.rgba());
}

TEST(ThumbnailTest, AFileThatIsNoPictureLoadsAsNothing) {
    EXPECT_FALSE(content::Canvas::readPicture(QB_TEST_DATA_DIR "/content/no-such-file.png"));
    EXPECT_FALSE(content::Canvas::readPicture(QB_TEST_DATA_DIR "/CMakeLists.txt"));
}

}  // namespace
