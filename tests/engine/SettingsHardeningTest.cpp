// The settings store against hostile folders: things other than a regular file in the file's
// place, files beyond the size limit, damaged files with readable entries, and a second copy of
// the game on the same folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::Settings;
using testsupport::readFile;

// A child that has not ended by then is stuck (a blocking open or read) and is ended.
constexpr unsigned kChildWatchdogSeconds = 60;

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file,
// so the bytes can be read back as soon as this returns. Existing content is truncated.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keys and values go in as they are, without escaping, so a caller must pass text that is already
// valid inside an attribute, such as a&amp;b.
std::string settingsText(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
    for (const auto& [key, value] : entries) {
        text += "    <entry key=\"" + key + "\" value=\"" + value + "\"/>\n";
    }
    return text + "</settings>\n";
}

// A well-formed settings file of exactly `size` bytes: one entry whose value pads it out.
std::string validFileOfSize(size_t size) {
    // The same two entries with an empty pad give the fixed overhead, 125 bytes. A size of 1000
    // therefore gets 875 padding characters. A size below 125 would wrap the unsigned subtraction.
    const std::string empty = settingsText({{"a", "7"}, {"pad", ""}});
    return settingsText({{"a", "7"}, {"pad", std::string(size - empty.size(), 'x')}});
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one character after the last match, so overlapping matches count as well:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class SettingsHardening : public ::testing::Test {
protected:
    // The singleton outlives each test, so it is pointed at this test's own folder and then reset;
    // the first access afterwards loads from there.
    void SetUp() override {
        eng::FileUtils::instance().setWritablePath(m_folder.path() + "/");
        settings().reset();
    }
    // Resets the store while the writable path still names the test's folder. Logging is switched
    // back on here because a test may turn it off and then leave early through a failed assertion.
    void TearDown() override {
        settings().reset();
        eng::FileUtils::instance().setWritablePath("");
        eng::setLogEnabled(true);
    }

    static Settings& settings() { return Settings::instance(); }
    std::string path() const { return m_folder / "UserDefault.xml"; }
    std::string errPath() const { return m_folder / "child-stderr.txt"; }

    std::vector<std::string> temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            const std::string name = entry.path().filename();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind("UserDefault.xml.tmp-", 0) == 0) names.push_back(name);
        }
        return names;
    }

    // Runs `work` in a child process, as a second copy of the game on the same folder would run,
    // with its standard error in errPath(). Its exit status, or -1 if it did not end by itself.
    int runInOtherProcess(const std::function<int()>& work) const {
        // Pending stdio output would be copied into the child by the fork and could then be
        // written twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // The default action of SIGALRM ends the process, so a stuck child counts as killed by
            // a signal and the parent gets -1 instead of waiting forever.
            alarm(kChildWatchdogSeconds);
            const int err = open(errPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0) dup2(err, STDERR_FILENO);
            // Leaves without running exit handlers or static destructors, which belong to the test
            // process the child was copied from. Only the low eight bits of the result reach the
            // parent, so `work` should return small codes.
            _exit(work());
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Constructed before SetUp and destroyed after TearDown, so the folder exists for as long as
    // the store points at it.
    testsupport::TempFolder m_folder;
};

// What a second copy does when it starts: it reads the folder afresh.
void startAsAnotherCopy() {
    // A forked child inherits the parent's loaded store; the reset drops that, and the lookup
    // after it is what triggers the load.
    Settings::instance().reset();
    Settings::instance().getString("a");
}

TEST_F(SettingsHardening, AFifoInTheFilesPlaceDoesNotBlockTheStartAndIsKeptAside) {
    ASSERT_EQ(mkfifo(path().c_str(), 0600), 0);
    // Done in a child because opening a FIFO with no writer can block, and the watchdog can end a
    // child without ending the test run. Status 2 means a value was found, 3 that the save failed.
    const int status = runInOtherProcess([] {
        if (settings().getString("a", "absent") != "absent") return 2;
        settings().setString("a", "fresh");
        return settings().flush() ? 0 : 3;
    });
    ASSERT_EQ(status, 0) << "the start blocked or failed; its log: " << readFile(errPath());

    struct stat aside;
    // lstat inspects the name itself and opens nothing, so the check cannot block on the FIFO.
    ASSERT_EQ(lstat((path() + ".damaged-1").c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
    EXPECT_NE(readFile(errPath()).find(path()), std::string::npos) << readFile(errPath());
    // The parent has not touched its store since SetUp, so this first lookup reads the file that
    // the child saved.
    EXPECT_EQ(settings().getString("a"), "fresh");
}

TEST_F(SettingsHardening, AnythingButARegularFileWithinTheLimitIsKeptAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"link to an endless device",
         [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
        {"directory", [](const std::string& p) { ASSERT_TRUE(fs::create_directory(p)); }},
        {"link to a directory",
         [](const std::string& p) { ASSERT_EQ(symlink("/", p.c_str()), 0); }},
        {"valid file one byte above the limit",
         [](const std::string& p) { writeFile(p, validFileOfSize(Settings::kMaxFileBytes + 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder, otherwise the file kept aside by the one before would
        // still hold the name ending in .damaged-1. The store is reset first, then the folder is
        // emptied, then the fixture is set up again.
        TearDown();
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            // remove_all deletes a symbolic link itself and not what it points at, which matters
            // here because one case links to the root directory.
            fs::remove_all(entry.path());
        }
        SetUp();
        c.make(path());

        testing::internal::CaptureStderr();
        // This lookup triggers the load, so it has to come before the checks on the log and on the
        // quarantined path.
        EXPECT_EQ(settings().getString("a", "absent"), "absent");
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings().lastQuarantinedPath(), path() + ".damaged-1");
        EXPECT_EQ(count(logged, "is damaged"), 1u) << logged;

        settings().setString("a", "fresh");
        ASSERT_TRUE(settings().flush());
        settings().reset();
        EXPECT_EQ(settings().getString("a"), "fresh");
        // symlink_status does not follow links, so a link that leads to a regular file would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path())));
    }
}

TEST_F(SettingsHardening, AValidFileAtTheLimitIsRead) {
    // Together with the case one byte above, this pins the limit as inclusive.
    writeFile(path(), validFileOfSize(Settings::kMaxFileBytes));
    EXPECT_EQ(settings().getString("a"), "7");
    EXPECT_EQ(settings().lastQuarantinedPath(), "");
}

TEST_F(SettingsHardening, AFlushAboveTheLimitIsRefusedAndKeepsTheFile) {
    settings().setString("a", "7");
    ASSERT_TRUE(settings().flush());
    const std::string before = readFile(path());

    // The value alone fills the limit, so the markup around it pushes the file over.
    settings().setString("pad", std::string(Settings::kMaxFileBytes, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings().flush());
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find(path()), std::string::npos) << logged;
    // Compared as a plain condition so that a failure prints the short message and not the
    // contents of both files.
    EXPECT_TRUE(readFile(path()) == before) << "the file was replaced";
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(SettingsHardening, TheReadableEntriesOfADamagedFileCanBeTakenBack) {
    // The third value is written escaped, so a full recovery must give back a&b and not the raw
    // text.
    const std::string good = settingsText({{"a", "3000"}, {"b", "7"}, {"c", "a&amp;b"}});
    struct Case {
        const char* name;
        std::string bytes;
        std::map<std::string, std::string> recovered;
    };
    // The first case cuts inside key="c", just before its closing quote, so only a and b are
    // complete. The cases with a NUL pass explicit lengths, 6 and 12, because a string built from
    // the bare literal would end at the first NUL.
    const Case cases[] = {
        {"truncated inside the last entry",
         good.substr(0, good.find("key=\"c\"") + 6),
         {{"a", "3000"}, {"b", "7"}}},
        {"one entry's value lost its closing quote",
         "<settings>\n<entry key=\"a\" value=\"3000\"/>\n<entry key=\"b\" value=\"7/>\n"
         "<entry key=\"c\" value=\"1\"/>\n</settings>\n",
         {{"a", "3000"}, {"c", "1"}}},
        {"a foreign element among the entries",
         "<settings><entry key=\"a\" value=\"1\"/><other/><entry key=\"b\" value=\"2\"/>"
         "</settings>",
         {{"a", "1"}, {"b", "2"}}},
        {"an entry without its value",
         "<settings><entry key=\"a\"/><entry key=\"b\" value=\"2\"/></settings>",
         {{"b", "2"}}},
        {"an entry closed by its end tag, then garbage",
         "<settings><entry key=\"a\" value=\"1\"></entry>\x01\x02<<<",
         {{"a", "1"}}},
        {"good text then NUL",
         good + std::string("\0<junk", 6),
         {{"a", "3000"}, {"b", "7"}, {"c", "a&b"}}},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), {}},
    };
    eng::setLogEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the old state and both files lets every case load afresh and reuse the name
        // ending in .damaged-1.
        settings().reset();
        fs::remove(path());
        fs::remove(path() + ".damaged-1");
        writeFile(path(), c.bytes);

        // The load happens here and moves the damaged file aside; until recovery is asked for,
        // none of its entries show.
        ASSERT_EQ(settings().getString("a", "absent"), "absent");
        ASSERT_EQ(settings().lastQuarantinedPath(), path() + ".damaged-1");
        EXPECT_EQ(settings().recoverDamagedEntries(), c.recovered.size());
        for (const auto& [key, value] : c.recovered) EXPECT_EQ(settings().getString(key), value);
        // Taken back once; the damaged file stays aside as it was.
        EXPECT_EQ(settings().recoverDamagedEntries(), 0u);
        EXPECT_EQ(readFile(path() + ".damaged-1"), c.bytes);
    }
}

TEST_F(SettingsHardening, TakingBackAfterAnUndamagedLoadChangesNothing) {
    writeFile(path(), settingsText({{"a", "1"}}));
    settings().setString("a", "2");
    // No file was set aside, so there is nothing to take back, and the 2 set in memory must not be
    // overwritten by the 1 on disk.
    EXPECT_EQ(settings().recoverDamagedEntries(), 0u);
    EXPECT_EQ(settings().getString("a"), "2");
}

TEST_F(SettingsHardening, ASecondCopyStartingLeavesTheFirstCopysTemporaryFileAlone) {
    settings().setString("a", "1");
    ASSERT_TRUE(settings().flush());
    // This copy is in the middle of a flush: its temporary file is written, not yet renamed.
    const std::string inFlight = path() + ".tmp-" + std::to_string(getpid()) + "-Ab12Cd";
    // The name carries the id of this process, which is still running while the child starts, so
    // the file must not be taken for a leftover.
    writeFile(inFlight, settingsText({{"a", "2"}}));

    ASSERT_EQ(runInOtherProcess([] {
                  startAsAnotherCopy();
                  return 0;
              }),
              0);
    EXPECT_TRUE(fs::exists(inFlight));
    // Finishes the interrupted flush by hand; the rename works only if the child left the
    // temporary file in place.
    EXPECT_EQ(rename(inFlight.c_str(), path().c_str()), 0);
}

TEST_F(SettingsHardening, TheFirstCopysSavesKeepSucceedingWhileOtherCopiesStartAndSave) {
    constexpr int kFirstCopyFlushes = 300;
    constexpr int kOtherCopyStarts = 100;
    settings().setString("a", "0");
    ASSERT_TRUE(settings().flush());

    // Forks directly because runInOtherProcess waits for its child, while here both processes must
    // work on the folder at the same time. The flush above comes before the fork, which makes this
    // process the first copy.
    std::fflush(nullptr);
    const pid_t other = fork();
    if (other == 0) {
        alarm(kChildWatchdogSeconds);
        eng::setLogEnabled(false);
        for (int i = 0; i < kOtherCopyStarts; ++i) {
            startAsAnotherCopy();
            settings().setString("other", std::to_string(i));
            // The result is ignored: what counts is that these attempts neither disturb the
            // parent's saves nor reach the file.
            settings().flush();
        }
        _exit(0);
    }
    ASSERT_GT(other, 0);
    int failed = 0;
    for (int i = 1; i <= kFirstCopyFlushes; ++i) {
        settings().setString("a", std::to_string(i));
        if (!settings().flush()) ++failed;
    }
    int status = 0;
    // Waiting for the child before the final read means that no late write of its can follow the
    // checks.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(failed, 0);

    // Nothing the other copies did replaced what the first copy saved last.
    Settings& first = settings();
    // Without the reset the lookups would answer from memory and say nothing about the file.
    first.reset();
    EXPECT_EQ(first.getString("a"), std::to_string(kFirstCopyFlushes));
    EXPECT_EQ(first.getString("other", "absent"), "absent");
}

TEST_F(SettingsHardening, ASecondCopySavesNothingAndSaysSoUntilTheFirstHasEnded) {
    settings().setString("a", "first");
    ASSERT_TRUE(settings().flush());
    const std::string firstCopysFile = readFile(path());

    // Here a successful flush is the failure, reported as 3, and a refused one gives 0. Status 2
    // means the second copy could not even read what the first had saved.
    const int secondCopy = runInOtherProcess([] {
        startAsAnotherCopy();
        if (settings().getString("a") != "first") return 2;
        settings().setString("a", "second");
        return settings().flush() ? 3 : 0;
    });
    EXPECT_EQ(secondCopy, 0);
    const std::string logged = readFile(errPath());
    // Exactly one notice is expected, and it has to name the folder.
    EXPECT_EQ(count(logged, "another copy"), 1u) << logged;
    EXPECT_NE(logged.find(m_folder.path()), std::string::npos) << logged;
    EXPECT_EQ(readFile(path()), firstCopysFile);

    // Once the first copy has let the folder go, the next one saves.
    settings().reset();
    const int nextCopy = runInOtherProcess([] {
        startAsAnotherCopy();
        settings().setString("a", "next");
        return settings().flush() ? 0 : 3;
    });
    EXPECT_EQ(nextCopy, 0) << readFile(errPath());
    // The parent's store was reset before the child ran, so this lookup loads what the child
    // saved.
    EXPECT_EQ(settings().getString("a"), "next");
}

}  // namespace
