/*
 * Runs the sprite frame cache end to end: a picture and its property list are written to a
 * temporary asset folder, loaded through the cache, and the resulting frames are looked up by name
 * and turned into sprites. The asset root and the cache are shared by the process, so the fixture
 * replaces the root and empties the cache around each test.
 */
#include <SDL_image.h>

#include <fstream>

#include "EngineTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

class SpriteFrameCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = ::testing::TempDir() + "/sheet_assets";
        eng::makeDirs(dir + "/pack");
        // Must be saved before the next line replaces it, because TearDown restores it.
        previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(dir);
        eng::SpriteFrameCache::instance().removeSpriteFrames();
    }
    void TearDown() override {
        eng::FileUtils::instance().setAssetRoot(previousRoot);
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        EngineTest::TearDown();
    }
    std::string dir, previousRoot;
};

TEST_F(SpriteFrameCacheTest, SheetFramesBecomeNamedFramesOfTheSheetPicture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir + "/pack/sheet.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the cache reads it.
    std::ofstream(dir + "/pack/sheet.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>a.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>
    <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
    <key>sourceSize</key><string>{32,32}</string></dict>
  <key>b.png</key><dict><key>frame</key><string>{{32,0},{16,32}}</string>
    <key>offset</key><string>{2,0}</string><key>rotated</key><false/>
    <key>sourceSize</key><string>{20,32}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string><key>size</key><string>{64,32}</string></dict>
</dict></plist>)";
    auto& cache = eng::SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("pack/sheet.plist"));
    eng::SpriteFrame* b = cache.getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), eng::Rect(32, 0, 16, 32));
    // Frame b.png covers 16 by 32 pixels of the sheet but states a source size of 20 by 32; the
    // sprite's content size must follow the latter.
    EXPECT_EQ(b->getOriginalSize(), eng::Size(20, 32));
    auto* sprite = eng::Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 32));
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, MissingSheetIsReportedAndAddsNothing) {
    // Silences the expected complaint; logging is switched back on right after the call so that
    // later tests can still log.
    eng::setLogEnabled(false);
    EXPECT_FALSE(eng::SpriteFrameCache::instance().addSpriteFramesWithFile("pack/none.plist"));
    eng::setLogEnabled(true);
    // The missing sheet is recorded under the name it was requested by, not under its full path.
    EXPECT_TRUE(eng::FileUtils::instance().unusableFiles().count("pack/none.plist"));
}

}  // namespace
