#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/TempFolder.h"

namespace {

using eng::Texture;

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xff));
}

// The start of a PNG file whose header states width × height: a valid signature and IHDR
// chunk (8-bit RGBA, with its CRC), then the first bytes of a picture data chunk and no more.
std::string truncatedPng(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string chunk = "IHDR";
    appendBigEndian(chunk, width);
    appendBigEndian(chunk, height);
    chunk += std::string("\x08\x06\x00\x00\x00", 5);
    appendBigEndian(png, uint32_t(chunk.size() - 4));
    png += chunk;
    appendBigEndian(
        png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()))));
    appendBigEndian(png, 1u << 20);
    png += "IDAT";
    png += std::string("\x78\x9c\x00\x00", 4);
    return png;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A whole picture of width × height in the given format ("png" or "bmp").
void writePicture(const std::string& path, int width, int height, bool png) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    if (png) {
        IMG_SavePNG(s, path.c_str());
    } else {
        SDL_SaveBMP(s, path.c_str());
    }
    SDL_FreeSurface(s);
}

// Pictures are loaded from a temporary asset folder; the asset root, the list of unusable files,
// the texture cache's entries and the device limit are put back afterwards.
class TextureLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils& files = eng::FileUtils::instance();
        m_previousRoot = files.assetRoot();
        m_previousUnusable = files.unusableFiles();
        m_previousLimit = Texture::pictureLimit();
        files.setAssetRoot(m_folder.path());
    }
    void TearDown() override {
        eng::FileUtils& files = eng::FileUtils::instance();
        for (const std::string& name : m_loaded) {
            eng::TextureCache::instance().removeTextureForKey(name);
        }
        Texture::setDeviceLimit(int(m_previousLimit.width), int(m_previousLimit.height));
        files.setAssetRoot(m_previousRoot);
        files.clearUnusable();
        eng::setLogEnabled(false);
        const std::string damaged = "damaged: ";
        for (const auto& [file, reason] : m_previousUnusable) {
            if (reason.rfind(damaged, 0) == 0)
                files.reportDamaged(file, reason.substr(damaged.size()));
            else
                files.reportMissing(file);
        }
        eng::setLogEnabled(true);
    }
    // Loads an asset through the cache, as the game does, and answers what was logged.
    std::string load(const std::string& name, Texture** texture) {
        m_loaded.push_back(name);
        testing::internal::CaptureStderr();
        *texture = eng::TextureCache::instance().addImage(name);
        return testing::internal::GetCapturedStderr();
    }
    std::string path(const std::string& name) const { return m_folder / name; }

private:
    testsupport::TempFolder m_folder;
    std::string m_previousRoot;
    std::map<std::string, std::string> m_previousUnusable;
    eng::Size m_previousLimit;
    std::vector<std::string> m_loaded;
};

struct StatedSize {
    const char* name;
    uint32_t width, height;
};

const StatedSize kOversized[] = {
    {"FullSixteenBitSquare", 65535, 65535},
    {"OneColumnOverTheCap", Texture::kMaxPictureSide + 1, 1},
    {"OneRowOverTheCap", 1, Texture::kMaxPictureSide + 1},
    {"LargestStatableWidth", 0x7fffffff, 16},
};

class OversizedHeaderTest : public TextureLoadTest,
                            public ::testing::WithParamInterface<StatedSize> {};

// The header alone decides: a decoder that trusted it would allocate width × height × 4 bytes
// before finding the data cut short.
TEST_P(OversizedHeaderTest, IsRefusedAsAMissingPictureWithOneLineNamingIt) {
    const StatedSize& size = GetParam();
    const std::string name = std::string(size.name) + ".png";
    writeFile(path(name), truncatedPng(size.width, size.height));
    Texture* texture = nullptr;
    std::string logged = load(name, &texture);
    EXPECT_EQ(texture, nullptr);
    EXPECT_NE(logged.find("picture " + path(name) + " is " + std::to_string(size.width) + " x " +
                          std::to_string(size.height) + " pixels"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("not loaded"), std::string::npos) << logged;
    // One line, and the file is listed as unusable (a strict run fails on it).
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    const auto& unusable = eng::FileUtils::instance().unusableFiles();
    ASSERT_EQ(unusable.count(name), 1u);
    EXPECT_NE(unusable.at(name).find("pixels, more than"), std::string::npos) << unusable.at(name);
}

INSTANTIATE_TEST_SUITE_P(Texture, OversizedHeaderTest, ::testing::ValuesIn(kOversized),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureLoadTest, EmbeddedPictureBytesObeyTheSameLimit) {
    testing::internal::CaptureStderr();
    Texture* texture = Texture::createFromBytes(truncatedPng(65535, 65535), "effect: embedded");
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(texture, nullptr);
    EXPECT_NE(logged.find("picture effect: embedded is 65535 x 65535 pixels"), std::string::npos)
        << logged;
}

TEST_F(TextureLoadTest, PicturesUpToTheLimitLoad) {
    writePicture(path("small.png"), 24, 12, true);
    Texture* texture = nullptr;
    std::string logged = load("small.png", &texture);
    ASSERT_NE(texture, nullptr) << logged;
    EXPECT_EQ(texture->pixelsWide(), 24);
    EXPECT_EQ(texture->pixelsHigh(), 12);
}

struct DeviceCase {
    const char* name;
    int width, height;
    bool png;
    bool loads;
};

const DeviceCase kDeviceCases[] = {
    {"PngAtTheLimit", 32, 16, true, true},  {"PngOneColumnOver", 33, 16, true, false},
    {"PngOneRowOver", 32, 17, true, false}, {"BmpOneColumnOver", 33, 8, false, false},
    {"BmpWithin", 20, 10, false, true},
};

class DeviceLimitTest : public TextureLoadTest, public ::testing::WithParamInterface<DeviceCase> {};

// A renderer that cannot hold a texture larger than 32 × 16 makes larger pictures missing ones,
// whether their size comes from a PNG header or only from decoding (other formats).
TEST_P(DeviceLimitTest, PicturesOverTheRenderersLimitAreRefused) {
    const DeviceCase& c = GetParam();
    Texture::setDeviceLimit(32, 16);
    const std::string name = std::string(c.name) + (c.png ? ".png" : ".bmp");
    writePicture(path(name), c.width, c.height, c.png);
    Texture* texture = nullptr;
    std::string logged = load(name, &texture);
    EXPECT_EQ(texture != nullptr, c.loads) << logged;
    EXPECT_EQ(logged.find("more than the 32 x 16 that can be shown") != std::string::npos, !c.loads)
        << logged;
}

INSTANTIATE_TEST_SUITE_P(Texture, DeviceLimitTest, ::testing::ValuesIn(kDeviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpaqueCase {
    const char* name;
    int x, y, w, h;
    bool opaque;
};

// A 16 × 8 picture, opaque but for one see-through pixel at (12, 5).
const OpaqueCase kOpaqueCases[] = {
    {"LeftHalf", 0, 0, 8, 8, true},      {"RightHalfHoldsTheHole", 8, 0, 8, 8, false},
    {"JustTheHole", 12, 5, 1, 1, false}, {"BesideTheHole", 13, 5, 3, 3, true},
    {"Whole", 0, 0, 16, 8, false},       {"PastTheRightEdge", 10, 0, 8, 4, false},
    {"Empty", 2, 2, 0, 3, false},
};

class TextureOpacityTest : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(TextureOpacityTest, RectanglesWithoutSeeThroughPixelsAreOpaque) {
    const OpaqueCase& c = GetParam();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    SDL_Rect hole{12, 5, 1, 1};
    SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, 10, 20, 30, 254));
    eng::RefPtr<Texture> texture(Texture::createWithSurface(s, "holed"));
    EXPECT_EQ(texture->isOpaque(c.x, c.y, c.w, c.h), c.opaque);
    EXPECT_EQ(texture->isOpaque(c.x, c.y, c.w, c.h), c.opaque);  // and again, remembered
}

INSTANTIATE_TEST_SUITE_P(Texture, TextureOpacityTest, ::testing::ValuesIn(kOpaqueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
