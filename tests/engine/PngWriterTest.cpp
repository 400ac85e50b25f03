/*
 * Checks the PNG encoder by a round trip: a generated RGBA picture is encoded in memory, decoded
 * again through SDL_image and compared byte for byte. The parameterised tests run this, and a
 * check that encoding is repeatable, for each size in one table. Single tests then bound the
 * compressed size of a flat picture and cover an empty picture and an unwritable path. The last
 * test saves a drawn frame to disk and compares it with the renderer's own read-back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/render/PngWriter.h"
#include "support/TempFolder.h"

namespace {

struct PictureSize {
    const char* name;
    int width, height;
};

// Fewer rows than strips, odd sizes, and a screen.
const PictureSize kSizes[] = {
    {"OnePixel", 1, 1},   {"TwoRows", 7, 2},    {"ThreeRows", 3, 3},
    {"OddSides", 37, 29}, {"Screen", 800, 480}, {"TallAndThin", 2, 301},
};

// RGBA bytes that flat areas and noise alike run through: stripes, a ramp, and a scattered
// pattern in every channel, alpha included.
std::vector<uint8_t> pattern(int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // Wraps at 256, so the ramp restarts: x = 85 gives 255 and x = 86 gives 2.
            p[0] = uint8_t(x * 3);
            p[1] = uint8_t((y / 8) % 2 ? 200 : 20);
            p[2] = uint8_t((x * 7919 + y * 104729) % 251);
            // The remainder is taken before the multiplication, so alpha cycles through 255, 195
            // and 135 along each diagonal step.
            p[3] = uint8_t(255 - (x + y) % 3 * 60);
        }
    }
    return rgba;
}

// The RGBA bytes a PNG decoder reads from the file bytes.
std::vector<uint8_t> decoded(const std::vector<uint8_t>& png, int* width, int* height) {
    // The final 1 makes SDL_image close the stream, which reads straight from `png`.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    // Leaves width and height untouched, so the callers' zeros fail their size checks too.
    if (!loaded) return {};
    // The decoder may pick another pixel layout; RGBA32 means bytes in R, G, B, A order on either
    // endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    *width = rgba->w;
    *height = rgba->h;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the pitch may be larger than four bytes per pixel
        // times the width.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

class PngWriterTest : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PngWriterTest, DecodesToTheSamePixels) {
    const PictureSize& size = GetParam();
    std::vector<uint8_t> rgba = pattern(size.width, size.height);
    std::vector<uint8_t> png = eng::encodePng(rgba.data(), size.width, size.height);
    ASSERT_FALSE(png.empty());
    int width = 0, height = 0;
    EXPECT_EQ(decoded(png, &width, &height), rgba);
    EXPECT_EQ(width, size.width);
    EXPECT_EQ(height, size.height);
}

TEST_P(PngWriterTest, TheSamePixelsGiveTheSameBytes) {
    const PictureSize& size = GetParam();
    std::vector<uint8_t> rgba = pattern(size.width, size.height);
    EXPECT_EQ(eng::encodePng(rgba.data(), size.width, size.height),
              eng::encodePng(rgba.data(), size.width, size.height));
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriterTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, AFlatScreenCompresses) {
    // 1,536,000 raw bytes, so the bound below asks for a reduction of more than 76 times.
    std::vector<uint8_t> rgba(800 * 480 * 4, 128);
    EXPECT_LT(eng::encodePng(rgba.data(), 800, 480).size(), 20000u);
}

TEST(PngWriter, NothingToWriteOrNowhereToWriteItFails) {
    std::vector<uint8_t> rgba = pattern(4, 4);
    EXPECT_TRUE(eng::encodePng(rgba.data(), 0, 4).empty());
    eng::setLogEnabled(false);
    EXPECT_FALSE(eng::writePng("/nonexistent-folder/shot.png", rgba.data(), 4, 4));
    eng::setLogEnabled(true);
}

class ScreenshotTest : public enginetest::DrawTest {};

TEST_F(ScreenshotTest, TheFileHoldsTheFramesPixels) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(10, 120, 200, 255)));
    auto* band = eng::LayerColor::create(eng::Color4B(250, 40, 0, 255), 100, 480);
    band->setPosition(350, 0);
    scene->addChild(band);
    draw();
    testsupport::TempFolder folder;
    const std::string path = folder / "shot.png";
    ASSERT_TRUE(renderer->savePNG(path));
    std::string file = testsupport::readFile(path);
    int width = 0, height = 0;
    EXPECT_EQ(decoded(std::vector<uint8_t>(file.begin(), file.end()), &width, &height),
              renderer->readPixels());
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 480);
}

}  // namespace
