/*
 * Gives each level test a temporary asset folder and points the engine's shared file lookup at it.
 * SetUp fills the folder with the fixture maps and remembers the old asset root; TearDown puts
 * that root back before deleting the folder. The helpers write below m_folder, so they work only
 * between the two.
 */
#include "LevelFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace leveltest {

void LevelAssetsTest::SetUp() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/qb-level-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    std::filesystem::copy(std::string(QB_TEST_DATA_DIR) + "/game/fixtures/level", m_folder,
                          std::filesystem::copy_options::recursive);
    m_previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(m_folder);
    eng::Director::instance().reset();
}

void LevelAssetsTest::TearDown() {
    eng::Director::instance().reset();
    // The cache is a singleton that outlives the test, so pictures loaded from this folder are
    // dropped before it goes.
    eng::TextureCache::instance().removeAllTextures();
    eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    std::filesystem::remove_all(m_folder);
}

void LevelAssetsTest::writePicture(const std::string& path, int width, int height) {
    std::string full = m_folder + "/" + path;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, full.c_str());
    SDL_FreeSurface(s);
}

void LevelAssetsTest::copyAsset(const std::string& from, const std::string& to) {
    // copy_file makes no folders: the target's folder must already exist.
    std::filesystem::copy_file(m_folder + "/" + from, m_folder + "/" + to,
                               std::filesystem::copy_options::overwrite_existing);
}

void LevelAssetsTest::copyFromPack(const std::string& item) {
    namespace fs = std::filesystem;
    const fs::path to = fs::path(m_folder) / item;
    fs::create_directories(to.parent_path());
    fs::copy(fs::path(QB_ASSETS_DIR) / item, to,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void LevelAssetsTest::writeAsset(const std::string& path, const std::string& text) {
    std::string full = m_folder + "/" + path;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full) << text;
}

}  // namespace leveltest
