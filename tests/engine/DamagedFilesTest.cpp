// Every reader that refuses a file, or loses part of it, reports it to FileUtils as damaged with
// what it found, the way a missing file is reported, so that a strict run fails on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/formats/PlistReader.h"
#include "engine/formats/TmxReader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "support/TempFolder.h"

namespace {

using Read = std::function<void(const std::string& path)>;

// Like the other read functions here, this drops the result: the table test judges a read by what
// FileUtils has recorded afterwards.
void readMap(const std::string& path) {
    eng::readTmxFile(path);
}
void readArmature(const std::string& path) {
    eng::ArmatureDataManager::instance().addArmatureFileInfo("damaged", "", "", "", path);
}
void readLayout(const std::string& path) {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    eng::LayoutReader(library).readNodeGraphFromFile(path);
}
void readPlist(const std::string& path) {
    eng::readPlistFile(path);
}
void readSheet(const std::string& path) {
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(path, "sheet.png");
}
void readEffect(const std::string& path) {
    eng::ParticleSystem::create(path);
}
void readPicture(const std::string& path) {
    eng::TextureCache::instance().addImage(path);
}

// The map element is left open, so a case can append layers and then close it, or stop in the
// middle to make a truncated file.
const std::string kMapStart =
    "<map width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">"
    "<tileset firstgid=\"1\" name=\"t\"><image source=\"t.png\" width=\"32\" height=\"32\"/>"
    "</tileset>";
// Four tile numbers fill the 2 × 2 layer exactly, so the layer itself gives no cause for a report.
const std::string kSoundLayer =
    "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,2,3,4</data></layer>";

// One damaged document and the reader that must report it. The file name is relative to the asset
// root and is also the key under which the report is looked up.
struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    Read read;
    const char* reason;  // part of the reason kept; nullptr: the file is not reported
};

// The names repeat from case to case, so each case relies on the file being rewritten and the
// caches emptied before it. The two size cases reach the limit differently: one by a tile width of
// 1e30, the other by 4000000 columns of 16 pixels, 64000000 in all. In the armature garbage the
// literal is split after \x7f because E is a hexadecimal digit and would otherwise be taken into
// the escape.
const Case kCases[] = {
    {"a sound map", "a.tmx", kMapStart + kSoundLayer + "</map>", readMap, nullptr},
    {"a truncated map", "a.tmx", kMapStart + "<layer name=", readMap, "not well-formed XML"},
    {"a map of zero tile width", "a.tmx",
     "<map width=\"2\" height=\"2\" tilewidth=\"0\" tileheight=\"16\"/>", readMap,
     "tilewidth is missing or not positive"},
    {"a map of huge tiles", "a.tmx",
     "<map width=\"2\" height=\"2\" tilewidth=\"1e30\" tileheight=\"16\"/>", readMap,
     "the map is too large"},
    {"a map too wide in pixels", "a.tmx",
     "<map width=\"4000000\" height=\"1\" tilewidth=\"16\" tileheight=\"16\"/>", readMap,
     "the map is too large"},
    {"a map layer of bad base64", "a.tmx",
     kMapStart + "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\">@@</data>" +
         "</layer></map>",
     readMap, "layer \"l\" is not valid base64"},
    {"a map tileset of zero tile width", "a.tmx",
     "<map width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\"><tileset firstgid=\"1\" "
     "name=\"t\" tilewidth=\"0\"><image source=\"t.png\"/></tileset>" +
         kSoundLayer + "</map>",
     readMap, "tileset \"t\" has a bad tile size"},
    {"a map object without coordinates", "a.tmx",
     kMapStart + "<objectgroup name=\"g\"><object x=\"left\" y=\"0\"/></objectgroup></map>",
     readMap, "an object with unreadable coordinates is dropped"},
    {"an armature file of garbage", "a.json",
     "\x7f"
     "ELF",
     readArmature, "is not valid JSON"},
    {"an armature file without armatures", "a.json", "{\"bones\": []}", readArmature,
     "has no \"armatures\" list"},
    {"an empty layout", "a.ccbi", "", readLayout, "is not valid JSON"},
    {"a layout without a root", "a.ccbi", "{\"version\": 1}", readLayout,
     "has no \"root\" node object"},
    {"a layout of another version", "a.ccbi", "{\"version\": 7, \"root\": {\"class\": \"Node\"}}",
     readLayout, "has version 7"},
    {"a truncated property list", "a.plist", "<plist><dict><key>a</key>", readPlist,
     "not well-formed XML"},
    {"a property list with a bad number", "a.plist",
     "<plist><dict><key>a</key><integer>1x</integer></dict></plist>", readPlist, "bad integer"},
    {"a sprite sheet without frames", "a.plist", "<plist><dict/></plist>", readSheet,
     "a sprite sheet without frames"},
    {"a particle effect without values", "a.plist", "<plist><dict/></plist>", readEffect,
     "no emitter values"},
    {"a particle effect whose picture is not one", "a.plist",
     "<plist><dict><key>maxParticles</key><integer>1</integer><key>textureImageData</key>"
     "<string>bm90IGEgcGljdHVyZQ==</string></dict></plist>",
     readEffect, "the embedded picture cannot be read"},
    {"a picture that is not one", "a.png", "\x89PNG\r\n\x1a\n but no more", readPicture,
     "not a picture that can be decoded"},
};

// A temporary asset root; every global the readers touch is put back afterwards.
class DamagedFiles : public enginetest::EngineTest {
protected:
    // The old root has to be read before the temporary one replaces it. Forgetting comes last, so
    // the test starts with no reports and no cached assets from earlier tests.
    void SetUp() override {
        EngineTest::SetUp();
        m_savedRoot = files().assetRoot();
        files().setAssetRoot(m_folder.path());
        forgetAll();
    }
    // This undoes SetUp in reverse: what was loaded from the temporary folder is dropped first,
    // then the old root returns, then the base class resets the director.
    void TearDown() override {
        forgetAll();
        files().setAssetRoot(m_savedRoot);
        EngineTest::TearDown();
    }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }
    // Reports have to go because a file keeps its first reason. The caches have to go because
    // several cases share a name such as "a.plist", and an entry kept from one case could stand in
    // for the next case's read.
    static void forgetAll() {
        files().clearUnusable();
        eng::ArmatureDataManager::instance().clear();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
    }
    // Binary mode keeps bytes such as \r\n as given, and truncation lets a case replace a longer
    // file of the same name. The stream is a temporary, so it is closed when the statement ends
    // and a reader then finds the whole content on disk.
    void write(const std::string& file, const std::string& bytes) {
        std::ofstream(m_folder / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string path(const std::string& file) const { return m_folder / file; }

private:
    // As a member, the folder exists before SetUp takes its path and is destroyed after TearDown
    // has put the old root back.
    testsupport::TempFolder m_folder;
    std::string m_savedRoot;
};

TEST_F(DamagedFiles, AreReportedWithWhatIsWrong) {
    // Nearly every case provokes a report, so the log is silenced to keep the expected lines out
    // of the test output.
    eng::setLogEnabled(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        forgetAll();
        write(c.file, c.bytes);
        // The reader gets the bare name and finds the file through the asset root, which is the
        // folder write() has just used.
        c.read(c.file);
        // The test runs no frames, so it empties the pool by hand; autoreleased objects from this
        // read do not linger into the next case.
        eng::AutoreleasePool::instance().drain();
        const auto& unusable = files().unusableFiles();
        // The sound map guards against false alarms: a valid document must leave the record empty.
        if (!c.reason) {
            EXPECT_TRUE(unusable.empty()) << unusable.begin()->first;
            continue;
        }
        auto found = unusable.find(c.file);
        ASSERT_NE(found, unusable.end());
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // reason itself may stand anywhere in the rest, since readers may add details around it.
        EXPECT_EQ(found->second.rfind("damaged: ", 0), 0u) << found->second;
        EXPECT_NE(found->second.find(c.reason), std::string::npos) << found->second;
    }
    eng::setLogEnabled(true);
}

// The fault lies in the file the map refers to. The map must still be returned, and the report
// must be filed under "t.tsx", so that whoever reads it looks in the right file.
TEST_F(DamagedFiles, ADamagedTilesetFileIsReportedRatherThanItsMap) {
    write("a.tmx",
          "<map width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">"
          "<tileset firstgid=\"1\" source=\"t.tsx\"/>" +
              kSoundLayer + "</map>");
    write("t.tsx", "<tileset name=\"t\"><image");
    eng::setLogEnabled(false);
    EXPECT_TRUE(eng::readTmxFile("a.tmx"));
    eng::setLogEnabled(true);
    const auto& unusable = files().unusableFiles();
    EXPECT_EQ(unusable.count("a.tmx"), 0u);
    ASSERT_EQ(unusable.count("t.tsx"), 1u);
    EXPECT_NE(unusable.at("t.tsx").find("not well-formed XML"), std::string::npos);
}

TEST_F(DamagedFiles, TextIsReadOnlyFromARegularFileOfADocumentsSize) {
    std::filesystem::create_directory(path("folder.tmx"));
    write("big.plist", "");
    // Resizing extends the empty file to one byte over the limit, the smallest size that must be
    // refused, without the test having to write the content.
    std::filesystem::resize_file(path("big.plist"), eng::FileUtils::kMaxTextBytes + 1);
    eng::setLogEnabled(false);
    EXPECT_FALSE(files().readText("folder.tmx"));
    EXPECT_FALSE(files().readText("big.plist"));
    EXPECT_FALSE(files().readText("none.tmx"));
    eng::setLogEnabled(true);
    const auto& unusable = files().unusableFiles();
    // A directory exists, so it counts as damaged and not as missing; the absent file below gets
    // the other verdict.
    EXPECT_EQ(unusable.at("folder.tmx"), "damaged: not a regular file");
    EXPECT_EQ(unusable.at("big.plist"), "damaged: larger than 64 MB");
    EXPECT_EQ(unusable.at("none.tmx"), "missing");
}

TEST_F(DamagedFiles, AFileIsLoggedAndKeptOnceWithItsFirstReason) {
    // Logging stays enabled in this test, because the captured text is part of what is checked.
    testing::internal::CaptureStderr();
    files().reportMissing("a.tmx");
    files().reportDamaged("a.tmx", "later news");
    files().reportMissing("a.tmx");
    files().reportDamaged("b.tmx", "line 1: bad\x01\n");
    std::string log = testing::internal::GetCapturedStderr();
    // The first and last occurrence coincide when the line is not repeated, so the second
    // reportMissing must not log again.
    EXPECT_EQ(log.find("missing file"), log.rfind("missing file")) << log;
    EXPECT_EQ(log.find("b.tmx"), std::string::npos) << log;  // its reader has said why
    const auto& unusable = files().unusableFiles();
    // Four reports leave two entries. The later "damaged" and the second "missing" for a.tmx do
    // not replace its first reason.
    EXPECT_EQ(unusable.size(), 2u);
    EXPECT_EQ(unusable.at("a.tmx"), "missing");
    // Control characters are kept as visible escapes: byte 1 becomes the four characters \x01 and
    // the newline becomes \x0a, so a reason stays on one line.
    EXPECT_EQ(unusable.at("b.tmx"), "damaged: line 1: bad\\x01\\x0a");
}

}  // namespace
