// Saves cut off at random instants: a child process saves two distinguishable whole records in
// turn until it is killed with SIGKILL; after every kill the record the game loads must be one of
// the two, every field of it, never a mix of both and never nothing. QB_KILL_TRIALS sets the
// number of kills (scripts/killtest runs 1,000).
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

using G = GameApp;
using Record = std::vector<std::vector<int>>;

constexpr int kDefaultTrials = 40;
// A value no load leaves in a field it reads, so that a field the load skips shows as such.
constexpr int kUnread = 7;
// The kills fall anywhere in the first few saves of each child, its start-up included.
constexpr int kSavesPerKillWindow = 4;

int TrialCount() {
    const char* text = std::getenv("QB_KILL_TRIALS");
    const int trials = text ? std::atoi(text) : kDefaultTrials;
    return trials > 0 ? trials : kDefaultTrials;
}

Record CurrentRecord() {
    Record record;
    for (const RecordField& field : RecordFields()) {
        record.emplace_back(field.data, field.data + field.count);
    }
    return record;
}

void SetEveryElement(int (*value)(size_t field, int index)) {
    const auto& fields = RecordFields();
    for (size_t f = 0; f < fields.size(); ++f) {
        for (int i = 0; i < fields[f].count; ++i) fields[f].data[i] = value(f, i);
    }
}

// Two records differing in every element, both in every field's range, and neither all zeros
// (what a load of an empty file gives).
int RecordA(size_t field, int index) {
    return int((field + size_t(index)) % 2);
}
int RecordB(size_t field, int index) {
    return 1 - RecordA(field, index);
}

void FillRecord(int variant) {
    SetEveryElement(variant == 0 ? RecordA : RecordB);
}

enum class Found { A, B, Neither };

struct Tally {
    int old = 0;       // the record on storage before the child started
    int replaced = 0;  // the other one
    int midWrite = 0;  // a temporary file was left: the kill fell inside a flush
    int failures = 0;
};

class RecordKill : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(m_folder.ready());
        eng::setLogEnabled(false);
        // The identifier is stored once, so that every load reads it rather than making one.
        G::LoadImei();
        for (int variant = 0; variant < 2; ++variant) m_expected[variant] = SavedAndLoaded(variant);
    }
    void TearDown() override {
        eng::setLogEnabled(true);
        RecordTest::TearDown();
    }

    // The record as the game loads it after a whole save of the variant.
    Record SavedAndLoaded(int variant) {
        FillRecord(variant);
        G::SaveAll();
        return Loaded();
    }

    // A new run's full load (which also clears what a killed flush left behind).
    Record Loaded() {
        Restart();
        SetEveryElement([](size_t, int) { return kUnread; });
        G::LoadAll();
        Record loaded = CurrentRecord();
        Restart();
        return loaded;
    }

    Found Identify(const Record& record) const {
        if (record == m_expected[0]) return Found::A;
        return record == m_expected[1] ? Found::B : Found::Neither;
    }

    bool TemporaryFileLeft() const {
        const std::string prefix = "UserDefault.xml.tmp-";
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    bool DamagedFileKept() const {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // How long one whole save takes here, to place the kills where saves happen.
    std::chrono::microseconds SaveDuration() {
        constexpr int kSaves = 10;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSaves; ++i) {
            FillRecord(i % 2);
            G::SaveAll();
        }
        const auto spent = std::chrono::steady_clock::now() - start;
        Restart();
        return std::chrono::duration_cast<std::chrono::microseconds>(spent / kSaves);
    }

    // Saves the variant, then the other, and so on, until killed. Never returns.
    [[noreturn]] static void SaveInTurnUntilKilled(int first) {
        // Ends with the test, whatever happens to the test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int variant = first;; variant = 1 - variant) {
            FillRecord(variant);
            G::SaveAll();
        }
    }

    Record m_expected[2];
};

TEST_F(RecordKill, AKilledSaveLeavesTheOldOrTheNewRecordWhole) {
    ASSERT_NE(m_expected[0], m_expected[1]);
    const std::chrono::microseconds window = SaveDuration() * kSavesPerKillWindow;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> killAfter(0, window.count());
    const int trials = TrialCount();
    int run = 0;
    Tally tally;
    int onStorage = 0;  // the record the last load found
    FillRecord(onStorage);
    G::SaveAll();
    Restart();
    // The first failure ends the run: the file it found is the one to look at.
    for (; run < trials && tally.failures == 0; ++run) {
        SCOPED_TRACE("trial " + std::to_string(run));
        const int next = 1 - onStorage;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveInTurnUntilKilled(next);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        tally.midWrite += TemporaryFileLeft();
        const Found found = Identify(Loaded());
        if (found == Found::Neither || DamagedFileKept()) {
            ++tally.failures;
            ADD_FAILURE() << "the record loaded after the kill is neither whole record";
            continue;
        }
        const int variant = found == Found::A ? 0 : 1;
        ++(variant == onStorage ? tally.old : tally.replaced);
        onStorage = variant;
    }
    std::printf(
        "kill during save: %d trials, %d old record, %d new record, %d inside a flush, "
        "%d failures (kill window %ld us)\n",
        trials, tally.old, tally.replaced, tally.midWrite, tally.failures, long(window.count()));
    EXPECT_EQ(tally.failures, 0);
}

}  // namespace
