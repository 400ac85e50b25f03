// A returning player's record on a save folder that fails: read-only, full (a file size limit),
// or holding a file cut off anywhere. The start must load what can be read, say once per failed
// save why it failed, and never replace or lose a good record.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;
using G = GameApp;
using testsupport::readFile;

constexpr int kStage = 5;
constexpr int kCoins = 12345;
constexpr int kMedals = 77;
constexpr int kStars = 3;
// Far below the record's size, far above nothing.
constexpr rlim_t kFullFolderBytes = 512;
// Whoever the tests run as, the child that finds the folder read-only runs as this user when the
// tests run as root, for whom no permission bit is a limit.
constexpr uid_t kNobody = 65534;
constexpr unsigned kChildWatchdogSeconds = 60;

// Exit codes of the child's work.
constexpr int kChildOk = 0;
constexpr int kChildLostProgress = 10;
constexpr int kChildSaveSucceeded = 11;
constexpr int kChildCannotDropRoot = 12;

void SetProgress() {
    G::s_FirstLogin = kStage;
    G::s_Money = kCoins;
    G::s_Medal = kMedals;
    for (int level = 0; level < G::kLevelCount; ++level) {
        G::s_LevelOpen[level] = 1;
        G::s_LevelStar[level] = kStars;
    }
}

bool ProgressLoaded() {
    return G::s_FirstLogin == kStage && G::s_Money == kCoins && G::s_Medal == kMedals &&
           G::s_LevelStar[G::kLevelCount - 1] == kStars;
}

// What the start does with the record: the stage, then the whole record.
void StartUp() {
    G::s_FirstLogin = 0;
    G::s_Money = 0;
    G::s_Medal = 0;
    G::LoadGuide();
    G::DataInit2();
}

struct StoredEntry {
    std::string key;
    std::string value;
    size_t end;  // offset just past the entry in the file
};

// The entries as the settings file writes them, one to a line.
std::vector<StoredEntry> EntriesOf(const std::string& text) {
    static const std::string kKey = "<entry key=\"", kValue = "\" value=\"", kEnd = "\"/>";
    std::vector<StoredEntry> entries;
    for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
        const size_t key = at + kKey.size();
        const size_t value = text.find(kValue, key) + kValue.size();
        const size_t end = text.find(kEnd, value);
        entries.push_back({text.substr(key, value - kValue.size() - key),
                           text.substr(value, end - value), end + kEnd.size()});
    }
    return entries;
}

class RecordStorageFaults : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        eng::setLogEnabled(false);
        G::LoadImei();
        SetProgress();
        G::SaveGuide();
        G::SaveAll();
        m_stored = readFile(SettingsPath());
        Restart();
        eng::setLogEnabled(true);
    }
    void TearDown() override {
        chmod(m_folder.path().c_str(), 0700);
        eng::setLogEnabled(true);
        RecordTest::TearDown();
    }

    std::string SettingsPath() const { return eng::Settings::instance().filePath(); }
    std::string ChildLog() const { return readFile(m_log.path() + "/stderr.txt"); }

    std::vector<std::string> FolderListing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The folder can be read and entered, not written, by the child of ReadOnlyChild.
    void MakeFolderReadOnly() const {
        ASSERT_EQ(chmod(m_folder.path().c_str(), 0555), 0);
        ASSERT_EQ(chmod(SettingsPath().c_str(), 0444), 0);
    }

    // Runs `work` as another run of the game would, in a child process with its standard error
    // kept for ChildLog(); its exit status, or -1 if it did not end by itself.
    int InChild(const std::function<void()>& limit, const std::function<int()>& work) const {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(kChildWatchdogSeconds);
            const std::string log = m_log.path() + "/stderr.txt";
            const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (err >= 0) dup2(err, STDERR_FILENO);
            limit();
            _exit(work());
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static void DropRoot() {
        if (geteuid() != 0) return;
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(kChildCannotDropRoot);
    }

    static void FillFolderAt(rlim_t bytes) {
        // A write past the limit then fails with EFBIG instead of ending the program.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // The start on the failing folder, then a save of new progress, which must fail.
    static int StartAndSaveNewProgress() {
        eng::Settings::instance().reset();
        StartUp();
        if (!ProgressLoaded()) return kChildLostProgress;
        G::s_Money = kCoins + 1;
        G::SaveAll();
        eng::Settings::instance().reset();
        return eng::Settings::instance().getString("a") == std::to_string(kCoins + 1)
                   ? kChildSaveSucceeded
                   : kChildOk;
    }

    std::string m_stored;
    testsupport::TempFolder m_log;
};

TEST_F(RecordStorageFaults, AReadOnlyFolderLoadsTheRecordAndKeepsItAsItWas) {
    ASSERT_EQ(chmod(m_log.path().c_str(), 0777), 0);
    MakeFolderReadOnly();
    ASSERT_EQ(InChild(DropRoot, StartAndSaveNewProgress), kChildOk) << ChildLog();
    const std::string log = ChildLog();
    EXPECT_NE(log.find("cannot create a temporary file"), std::string::npos) << log;
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
    EXPECT_EQ(readFile(SettingsPath()), m_stored);
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(RecordStorageFaults, AFullFolderLoadsTheRecordAndKeepsItAsItWas) {
    ASSERT_EQ(InChild([] { FillFolderAt(kFullFolderBytes); }, StartAndSaveNewProgress), kChildOk)
        << ChildLog();
    const std::string log = ChildLog();
    EXPECT_NE(log.find("write failed: File too large"), std::string::npos) << log;
    EXPECT_EQ(readFile(SettingsPath()), m_stored);
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"UserDefault.xml"});

    // Once there is room again, the next run saves as before.
    eng::setLogEnabled(false);
    StartUp();
    EXPECT_TRUE(ProgressLoaded());
    G::s_Money = kCoins + 1;
    G::SaveAll();
    EXPECT_EQ(StoredAfterRestart("a"), std::to_string(kCoins + 1));
}

TEST_F(RecordStorageFaults, ADamagedFileInAReadOnlyFolderIsReadAsFarAsItCanAndLeftAlone) {
    const std::string damaged = m_stored.substr(0, m_stored.size() - m_stored.size() / 4);
    WriteSettingsFile(damaged);
    ASSERT_EQ(chmod(m_log.path().c_str(), 0777), 0);
    MakeFolderReadOnly();
    const int status = InChild(DropRoot, [] {
        eng::Settings::instance().reset();
        StartUp();
        return ProgressLoaded() ? kChildOk : kChildLostProgress;
    });
    EXPECT_EQ(status, kChildOk) << ChildLog();
    EXPECT_NE(ChildLog().find("cannot move the damaged"), std::string::npos) << ChildLog();
    EXPECT_EQ(readFile(SettingsPath()), damaged);
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(RecordStorageFaults, AFileCutOffAnywhereKeepsEveryEntryBeforeTheCutAndIsKeptAside) {
    const std::vector<StoredEntry> entries = EntriesOf(m_stored);
    ASSERT_GT(entries.size(), 400u);
    constexpr int kCuts = 24;
    for (int cut = 0; cut < kCuts; ++cut) {
        const size_t at = m_stored.size() * size_t(cut) / kCuts + size_t(cut % 3);
        SCOPED_TRACE("cut at byte " + std::to_string(at) + " of " +
                     std::to_string(m_stored.size()));
        for (const std::string& name : FolderListing()) fs::remove(m_folder / name);
        WriteSettingsFile(m_stored.substr(0, at));
        eng::setLogEnabled(false);
        StartUp();
        eng::setLogEnabled(true);
        EXPECT_EQ(readFile(SettingsPath() + ".damaged-1"), m_stored.substr(0, at));
        Restart();
        for (const StoredEntry& entry : entries) {
            if (entry.end > at) break;
            ASSERT_EQ(eng::Settings::instance().getString(entry.key), entry.value) << entry.key;
        }
    }
}

}  // namespace
