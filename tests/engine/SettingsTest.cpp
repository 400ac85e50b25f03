/*
 * Exercises the shared settings store against real files in a folder that belongs to the running
 * test. Most tests store values with setString, persist them with flush and then call reset, which
 * makes the next read come from disk instead of memory. The rest plant a file by hand and check
 * how the first read or flush treats it: parsed, moved aside under a numbered name, or left alone
 * when moving is impossible. The store is a singleton, so the order of reset, file writes and
 * reads decides what each check really sees.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/storage/Settings.h"
#include "support/SettingsFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::Settings;

// Binary mode keeps the bytes exact, which the comparisons with damaged files rely on. A file that
// cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> folderListing(const std::string& dir) {
    std::vector<std::string> names;
    // Directory iteration has no specified order, so the names are sorted before they are
    // compared.
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets or clears the immutable attribute, which even root cannot rename or write past; false
// where the file system or the process does not allow it.
bool setImmutable(const std::string& path, bool immutable) {
    // Read-only access is enough for the attribute calls, and O_NONBLOCK keeps the open from
    // waiting on special files.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // FS_IOC_SETFLAGS replaces the whole set of attributes, so the current ones are read first
        // and only the immutable bit changes.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

class SettingsTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs without a usable
    // folder.
    void SetUp() override { ASSERT_TRUE(m_folder.ready()); }

    Settings& settings() { return Settings::instance(); }
    std::string path() const { return m_folder / "UserDefault.xml"; }

    // Googletest builds a new fixture object for each test, so this folder is constructed and
    // destroyed once per test.
    testsupport::SettingsFolder m_folder;
};

TEST_F(SettingsTest, AwkwardKeysAndValuesSurviveAFlushAndReload) {
    // The pairs aim at what XML attributes handle badly. Parsers turn literal tabs and line breaks
    // into spaces, so those must be written as character references, and text that already looks
    // like an escape must not be decoded twice. XML 1.0 does not permit \x01 even as a reference,
    // so that pair needs a form the store's own reader accepts.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"_s2", "12"},
        {"name", "NP0000"},
        {"g0", "-1"},
        {"", "value under the empty key"},
        {"empty value", ""},
        {"a<b&c\"d'e>", "x<y>&z\"w'v"},
        {"&amp;", "&lt;&#65;"},
        {"<entry key=\"k\" value=\"v\"/>", "</settings>"},
        {"caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac \xf0\x9f\x8e\xae"},
        {"line breaks", "a\nb\r\nc\rd\te"},
        {"  padded  ", "  two  spaces  "},
        {"control", "\x01\x1f"},
        {"]]>", "<!-- not a comment --><![CDATA[x]]>"},
    };
    // All pairs are stored before the single flush, so they also have to coexist in one file.
    for (const auto& [key, value] : cases) settings().setString(key, value);
    ASSERT_TRUE(settings().flush());

    settings().reset();
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(settings().getString(key, "absent"), value) << "key \"" << key << "\"";
    }
}

TEST_F(SettingsTest, TextStopsAtANulByteInMemoryAndOnDisk) {
    // The explicit length of 9 carries the NUL and the seven letters after it into the string;
    // building it from a plain literal would stop at the NUL.
    settings().setString(std::string("k\0ignored", 9), std::string("v\0ignored", 9));
    EXPECT_EQ(settings().getString("k"), "v");
    ASSERT_TRUE(settings().flush());
    settings().reset();
    EXPECT_EQ(settings().getString("k"), "v");
}

TEST_F(SettingsTest, ReloadSeesTheLastFlushOnly) {
    settings().setString("a", "1");
    ASSERT_TRUE(settings().flush());
    settings().setString("a", "2");
    settings().setString("b", "3");
    ASSERT_TRUE(settings().flush());
    // Stays in memory only, so the reset below must discard it and bring back the 2 of the second
    // flush.
    settings().setString("a", "not flushed");

    settings().reset();
    EXPECT_EQ(settings().getString("a"), "2");
    EXPECT_EQ(settings().getString("b"), "3");
    EXPECT_EQ(settings().getString("never written"), "");
    EXPECT_EQ(settings().getString("never written", "fallback"), "fallback");
}

TEST_F(SettingsTest, FlushBeforeAnyReadKeepsWhatTheFileHeld) {
    settings().setString("kept", "yes");
    ASSERT_TRUE(settings().flush());
    settings().reset();

    // Nothing has been read or set since the reset. A flush that wrote out the still unloaded
    // store would erase the entry, so it has to take the file's content into account.
    ASSERT_TRUE(settings().flush());
    settings().reset();
    EXPECT_EQ(settings().getString("kept"), "yes");
}

TEST_F(SettingsTest, ReadsAFileWrittenByHand) {
    // Differs from a uniform layout on purpose: the second entry has its attributes in reverse
    // order, a hexadecimal line break reference and a separate end tag.
    writeFile(path(),
              "<?xml version=\"1.0\"?>\n<settings>\n"
              "  <entry key=\"a\" value=\"3000\"/>\n"
              "  <entry value=\"two&#xA;lines\" key=\"multi\"></entry>\n"
              "</settings>\n");
    EXPECT_EQ(settings().getString("a"), "3000");
    EXPECT_EQ(settings().getString("multi"), "two\nlines");
    EXPECT_EQ(settings().lastQuarantinedPath(), "");
}

TEST_F(SettingsTest, MissingFileIsAnEmptyStoreAndIsNotCreatedByReading) {
    EXPECT_EQ(settings().getString("a"), "");
    EXPECT_EQ(settings().lastQuarantinedPath(), "");
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string good =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
        "    <entry key=\"a\" value=\"3000\"/>\n    <entry key=\"b\" value=\"7\"/>\n"
        "</settings>\n";
    // Each case must be rejected as a whole. The first cut ends right after the second entry's
    // "key=", so entry a is complete in the text, yet reading it must still give the default. The
    // explicit lengths 12 and 6 keep the embedded NUL bytes.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated inside an entry", good.substr(0, good.find("key=\"b\"") + 4)},
        {"truncated before the closing root", good.substr(0, good.find("</settings>"))},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12)},
        {"empty file", ""},
        {"only blanks", "  \n"},
        {"wrong root", "<?xml version=\"1.0\"?>\n<plist><dict><key>a</key></dict></plist>\n"},
        {"second root", good + "<settings/>\n"},
        {"foreign element", "<settings><entry key=\"a\" value=\"1\"/><other/></settings>"},
        {"entry without value", "<settings><entry key=\"a\"/></settings>"},
        {"good text then NUL", good + std::string("\0<junk", 6)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Emptying the folder lets every case expect the suffix .damaged-1, and the reset makes
        // the store load the new bytes.
        fs::remove_all(m_folder.path());
        fs::create_directories(m_folder.path());
        settings().reset();
        writeFile(path(), bytes);

        testing::internal::CaptureStderr();
        // This first read triggers the load, so the move aside and its log message fall inside the
        // capture.
        EXPECT_EQ(settings().getString("a"), "");
        std::string logged = testing::internal::GetCapturedStderr();

        const std::string aside = path() + ".damaged-1";
        EXPECT_EQ(settings().lastQuarantinedPath(), aside);
        EXPECT_NE(logged.find(path()), std::string::npos) << logged;
        EXPECT_NE(logged.find(aside), std::string::npos) << logged;
        EXPECT_FALSE(fs::exists(path()));
        EXPECT_EQ(readFile(aside), bytes);

        settings().setString("a", "fresh");
        ASSERT_TRUE(settings().flush());
        settings().reset();
        EXPECT_EQ(settings().getString("a"), "fresh");
        // A clean load reports no quarantined path, even though the copy from the earlier load is
        // still in the folder.
        EXPECT_EQ(settings().lastQuarantinedPath(), "");
        EXPECT_EQ(readFile(aside), bytes);
    }
}

TEST_F(SettingsTest, EarlierDamagedFilesAreNeverOverwritten) {
    // With suffixes 1 and 2 taken, the damaged file must get 3.
    writeFile(path() + ".damaged-1", "first");
    writeFile(path() + ".damaged-2", "second");
    writeFile(path(), "third");

    EXPECT_EQ(settings().getString("a"), "");
    EXPECT_EQ(settings().lastQuarantinedPath(), path() + ".damaged-3");
    EXPECT_EQ(readFile(path() + ".damaged-1"), "first");
    EXPECT_EQ(readFile(path() + ".damaged-2"), "second");
    EXPECT_EQ(readFile(path() + ".damaged-3"), "third");
}

TEST_F(SettingsTest, FlushesLeaveNoTemporaryFiles) {
    for (int i = 0; i < 20; ++i) {
        settings().setString("k" + std::to_string(i), std::to_string(i));
        ASSERT_TRUE(settings().flush());
    }
    EXPECT_EQ(folderListing(m_folder.path()), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(SettingsTest, TemporaryFileLeftByACrashIsRemovedOnLoad) {
    settings().setString("a", "1");
    ASSERT_TRUE(settings().flush());
    // Imitates a flush that was interrupted while writing its temporary file; the cut-off text
    // must neither be read as settings nor count as damage to the real file.
    writeFile(path() + ".tmp-Ab12Cd", "<settings><entry key=\"a\" value=\"hal");
    settings().reset();

    // The read has to come before the listing, because the leftover is removed during loading and
    // reset alone does not promise that.
    EXPECT_EQ(settings().getString("a"), "1");
    EXPECT_EQ(folderListing(m_folder.path()), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(SettingsTest, FlushFailureIsLoggedAndReported) {
    // The data folder's place is taken by a regular file, so nothing can be created there.
    writeFile(m_folder / "blocked", "");
    // The trailing slash makes the settings path run through a regular file, so opening or
    // creating anything below it fails.
    eng::FileUtils::instance().setWritablePath(m_folder / "blocked/");
    settings().reset();
    settings().setString("a", "1");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings().flush());
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("blocked/UserDefault.xml"), std::string::npos) << logged;
}

TEST_F(SettingsTest, DamagedFileThatCannotBeMovedAsideIsNeverReplaced) {
    const std::string damaged = "<settings><entry key=\"a\" val";
    writeFile(path(), damaged);
    // Changing this attribute needs a privilege and a file system that supports it, so the test is
    // skipped elsewhere.
    if (!setImmutable(path(), true)) GTEST_SKIP() << "cannot make files immutable here";

    EXPECT_EQ(settings().getString("a"), "");
    EXPECT_EQ(settings().lastQuarantinedPath(), "");
    settings().setString("a", "new");
    // Refusing to write is the point: replacing the file would destroy the only copy of the
    // damaged data.
    EXPECT_FALSE(settings().flush());
    // The checks since the attribute was set are non-fatal, so this line is reached even when one
    // fails; a file left immutable could not be deleted with its folder.
    ASSERT_TRUE(setImmutable(path(), false));
    EXPECT_EQ(readFile(path()), damaged);

    // Once it can be moved, the next flush moves it aside first.
    ASSERT_TRUE(settings().flush());
    EXPECT_EQ(settings().lastQuarantinedPath(), path() + ".damaged-1");
    EXPECT_EQ(readFile(path() + ".damaged-1"), damaged);
    settings().reset();
    // The value set before the failed flush stayed in memory and was written by the later one.
    EXPECT_EQ(settings().getString("a"), "new");
}

}  // namespace
