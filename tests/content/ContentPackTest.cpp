/*
 * Checks that running the standard pack is repeatable and that the writer guards its output
 * folder. A test makes a temporary folder, hands it to a ContentWriter, and then either runs a
 * pack through that writer or calls writeText on it directly. What landed on disk is read back and
 * compared with the writer's own record of paths, files and bytes. The folder is declared before
 * the writer, so it is removed after the writer is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "content/ContentPack.h"
#include "content/generators/Generators.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "qbcontent-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every file under root by relative path, with its bytes.
std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
        }
    }
    return files;
}

TEST(ContentPack, TwoRunsWriteIdenticalFiles) {
    TempDir a, b;
    content::ContentWriter first(a.path()), second(b.path());
    ASSERT_TRUE(content::standardPack().run(first));
    ASSERT_TRUE(content::standardPack().run(second));
    auto one = snapshot(a.path());
    auto two = snapshot(b.path());
    // A file that reached the folder without being recorded by the writer would make these counts
    // differ.
    ASSERT_EQ(one.size(), first.fileCount());
    EXPECT_EQ(one, two);

    // The pack the build made, in another process, holds the same bytes.
    for (const auto& [path, bytes] : one) {
        // readFile gives an empty string for a file it cannot open, so an asset missing from the
        // built pack shows up as a mismatch with non-empty bytes.
        EXPECT_EQ(readFile(fs::path(QB_ASSETS_DIR) / path), bytes) << path;
    }
}

TEST(ContentPack, DemoSceneFilesAreThere) {
    TempDir dir;
    content::ContentWriter writer(dir.path());
    ASSERT_TRUE(content::standardPack().run(writer));
    for (const char* path :
         {"demo/logo.png", "demo/hero.png", "demo/button.png", "demo/button_pressed.png",
          "demo/digits.png", "demo/sheet.png", "demo/sheet.plist"}) {
        EXPECT_TRUE(writer.writtenPaths().count(path)) << path;
        EXPECT_GT(fs::file_size(fs::path(dir.path()) / path), 0u) << path;
    }
}

TEST(ContentWriter, RefusesPathsOutsideTheRootAndDoubleWrites) {
    TempDir dir;
    content::ContentWriter writer(dir.path());
    for (const char* bad : {"", "/etc/passwd", "../up.txt", "a/../../b", "a//b", "a/./b", "dir/"}) {
        EXPECT_THROW(writer.writeText(bad, "x"), std::invalid_argument) << bad;
    }
    writer.writeText("a/b/c.txt", "hello");
    EXPECT_THROW(writer.writeText("a/b/c.txt", "again"), std::invalid_argument);
    EXPECT_EQ(readFile(fs::path(dir.path()) / "a/b/c.txt"), "hello");
    // The refused paths and the refused second write add nothing to the totals: one file, and five
    // bytes for "hello".
    EXPECT_EQ(writer.fileCount(), 1u);
    EXPECT_EQ(writer.byteCount(), 5u);
}

TEST(ContentWriter, ReportsAFileThatCannotBeWritten) {
    TempDir dir;
    content::ContentWriter writer(dir.path());
    writer.writeText("taken", "a file where a folder is wanted");
    // The path itself is well formed, so the error is a runtime_error and not the invalid_argument
    // of a refused path.
    EXPECT_THROW(writer.writeText("taken/inner.txt", "x"), std::runtime_error);
}

TEST(ContentPack, AFailingGeneratorFailsTheRunButTheOthersStillWrite) {
    TempDir dir;
    content::ContentWriter writer(dir.path());
    content::ContentPack pack;
    // With the broken generator added first, a run in that order that stopped at the throw would
    // leave no ok.txt.
    pack.add("broken", [](content::ContentWriter&) { throw std::runtime_error("no font"); });
    pack.add("fine", [](content::ContentWriter& w) { w.writeText("ok.txt", "ok"); });
    eng::setLogEnabled(false);
    bool ok = pack.run(writer);
    eng::setLogEnabled(true);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(writer.writtenPaths().count("ok.txt"));
}

}  // namespace
