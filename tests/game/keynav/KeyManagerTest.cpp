// The key manager's gates (switch, blockers, one-key latch), its key stack and its
// direction-key callback lists, driven through the native key entry points.
#include <gtest/gtest.h>

#include <string>

#include "KeyTestSupport.h"
#include "engine/base/Log.h"
#include "jni/KeyManagerNative.h"
#include "keynav/BKeyJNI.h"
#include "keynav/GameManager.h"
#include "keynav/KeyEventBlocker.h"

namespace {

using keytest::KeyEvent;
using keytest::RecordingKeyStack;

// Host codes, not game keys: the table turns 19, 20 and 23 into BKEY_UP, BKEY_DOWN and BKEY_OK,
// which is what the recorded events hold.
constexpr int kHostUp = 19;
constexpr int kHostDown = 20;
constexpr int kHostOk = 23;

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// The environment and class arguments are null because no Java VM runs here, so these tests need
// entry points that work without either.
void press(int host) {
    Java_JGameManager_Manager_KeyManager_onKeyPressed(nullptr, nullptr, host, 0);
}
void release(int host) {
    Java_JGameManager_Manager_KeyManager_onKeyReleased(nullptr, nullptr, host, 0);
}

class KeyManager : public keytest::KeyManagerFixture {};

// Codes 23 and 51 go through the same translation, and 51 arrives as the same BKEY_UP that code 19
// gives. The receiver sees no host code.
TEST_F(KeyManager, EntryPointsTranslateAndDeliverPressAndRelease) {
    press(kHostOk);
    release(kHostOk);
    press(51);  // W
    release(51);
    EXPECT_EQ(events, (std::vector<KeyEvent>{
                          {BKEY_OK, true}, {BKEY_OK, false}, {BKEY_UP, true}, {BKEY_UP, false}}));
}

TEST_F(KeyManager, UnmappedHostCodesHaveNoEffectAndLeaveTheLatchAlone) {
    // 3 and 154 sit just outside the mapped range of 4 to 153, and 5 falls in a gap inside it.
    for (int host : {3, 154, 5}) {
        press(host);
        release(host);
    }
    EXPECT_TRUE(events.empty());
    // The latch is still open: a real press passes.
    press(kHostUp);
    // An unmapped release does not clear the latch that Up holds.
    release(154);
    // This press is the probe: had the unmapped release cleared the latch, BKEY_DOWN would appear
    // as a second event.
    press(kHostDown);
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_UP, true}}));
}

TEST_F(KeyManager, SecondKeyWhileOneIsHeldIsIgnoredAndItsReleaseStillArrives) {
    press(kHostUp);
    press(kHostDown);  // ignored: Up is held
    release(kHostUp);  // clears the latch
    // Releases are not matched to presses, so whatever receives the keys must cope with a
    // BKEY_DOWN release that had no press before it.
    release(kHostDown);
    EXPECT_EQ(events,
              (std::vector<KeyEvent>{{BKEY_UP, true}, {BKEY_UP, false}, {BKEY_DOWN, false}}));
}

// The latch does not care which key is held, so a repeat of the held key is dropped just like a
// different key: three presses and one release give two events.
TEST_F(KeyManager, AutoRepeatedPressesAreDropped) {
    press(kHostOk);
    press(kHostOk);
    press(kHostOk);
    release(kHostOk);
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_OK, true}, {BKEY_OK, false}}));
}

// Were the latch kept when the blocker swallows a release, the manager would go on waiting for a
// release that has already happened and drop each later press.
TEST_F(KeyManager, BlockerDropsTheReleaseButTheLatchIsLetGo) {
    KeyEventBlocker* blocker = KeyEventBlocker::create();
    press(kHostUp);
    BKeyManage::putBlocker(blocker);
    release(kHostUp);  // dropped, but Up is no longer held
    press(kHostDown);  // dropped by the blocker
    // False here proves two things: the blocked release cleared the latch, and the blocked press
    // of Down did not set it again.
    EXPECT_FALSE(manager.isKeyHeld());
    BKeyManage::removeBlocker(blocker);
    press(kHostOk);  // the first key after the blocker counts
    release(kHostOk);
    press(kHostDown);
    EXPECT_EQ(events, (std::vector<KeyEvent>{
                          {BKEY_UP, true}, {BKEY_OK, true}, {BKEY_OK, false}, {BKEY_DOWN, true}}));
}

TEST_F(KeyManager, AnyBlockerHeldDropsKeysUntilAllAreRemoved) {
    KeyEventBlocker* first = KeyEventBlocker::create();
    KeyEventBlocker* second = KeyEventBlocker::create();
    BKeyManage::putBlocker(first);
    BKeyManage::putBlocker(second);
    BKeyManage::removeBlocker(first);
    press(kHostOk);
    EXPECT_TRUE(events.empty());
    // A plain counter would reach zero at this second removal and let keys through. Blockers are
    // tracked by identity, so the second one still blocks.
    BKeyManage::removeBlocker(first);  // not held any more: nothing changes
    press(kHostOk);
    EXPECT_TRUE(events.empty());
    BKeyManage::removeAllBlocker();
    press(kHostOk);
    // The two presses dropped above left no latch behind, otherwise this third press would be lost
    // as well.
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_OK, true}}));
}

TEST_F(KeyManager, BlockersAreKeptAliveWhileHeld) {
    KeyEventBlocker* blocker = KeyEventBlocker::create();
    // The count is compared with a baseline, so the test does not depend on how many references
    // create() leaves. Putting adds one and removing gives that one back.
    int before = blocker->getReferenceCount();
    BKeyManage::putBlocker(blocker);
    EXPECT_EQ(blocker->getReferenceCount(), before + 1);
    BKeyManage::removeBlocker(blocker);
    EXPECT_EQ(blocker->getReferenceCount(), before);
}

TEST_F(KeyManager, SwitchedOffTheManagerIgnoresKeysAndItsReleasesLetTheLatchGo) {
    manager.setControl(false);
    press(kHostUp);
    release(kHostUp);
    EXPECT_TRUE(events.empty());
    manager.setControl(true);
    press(kHostDown);
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_DOWN, true}}));

    // A latch set before switching off is cleared by a release while off, which is not
    // delivered.
    manager.setControl(false);
    // Clearing the latch comes before the switch can drop the key. Without that order the press of
    // Up below would be taken for a second held key.
    release(kHostDown);
    EXPECT_FALSE(manager.isKeyHeld());
    manager.setControl(true);
    press(kHostUp);
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_DOWN, true}, {BKEY_UP, true}}));
}

// The latch belongs to the manager and not to the key stack, so it is set with no stack installed
// and survives the installation of a new one.
TEST_F(KeyManager, KeysWithoutAKeyStackGoNowhereButStillLatch) {
    manager.setKeyControl(nullptr);
    press(kHostUp);
    manager.setKeyControl(new RecordingKeyStack(&events));
    press(kHostDown);  // the latch from Up is still set
    // This release clears the latch and is delivered, which makes it the only event: both presses
    // were lost, the first for want of a stack and the second to the latch.
    release(kHostDown);
    EXPECT_EQ(events, (std::vector<KeyEvent>{{BKEY_DOWN, false}}));
}

TEST_F(KeyManager, InstallingAKeyStackDeletesTheOldOneAndSetsUpTheNew) {
    bool firstDeleted = false, secondDeleted = false;
    int firstInits = 0, secondInits = 0;
    manager.setKeyControl(new RecordingKeyStack(&events, &firstInits, &firstDeleted));
    EXPECT_EQ(firstInits, 1);
    auto* second = new RecordingKeyStack(&events, &secondInits, &secondDeleted);
    // The manager owns the stack it is given: replacing it deletes the old one, so a caller must
    // not keep using the earlier pointer.
    manager.setKeyControl(second);
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(secondInits, 1);
    EXPECT_EQ(manager.getBKeyControl(), second);
    // Installing the stack in use again keeps it.
    manager.setKeyControl(second);
    // Deleting the old stack without comparing pointers first would destroy the one being
    // installed. Its setup still runs again, which takes the count from 1 to 2.
    EXPECT_FALSE(secondDeleted);
    EXPECT_EQ(secondInits, 2);
}

// This uses no fixture, because it needs to start with no key manager registered.
TEST(KeyManagerLifetime, KeysWithoutAKeyManagerAreDropped) {
    {
        // Construction alone registers nothing; init() makes a manager the current one, and its
        // destructor clears that pointer at the end of the block.
        BKeyManage notInitialised;
        EXPECT_EQ(BKeyManage::getKeyManager(), nullptr);
        BKeyManage manager;
        manager.init(nullptr);
        EXPECT_EQ(BKeyManage::getKeyManager(), &manager);
    }
    EXPECT_EQ(BKeyManage::getKeyManager(), nullptr);
    press(kHostOk);  // nowhere to go, and no crash
    release(kHostOk);
}

// The counts pin the order of the steps: blocker check, then log line, then switch check. The
// suffix is 1 for a press and 0 for a release.
TEST_F(KeyManager, DebugLineIsLoggedOnceTheKeyPassesTheBlockers) {
    ::testing::internal::CaptureStderr();
    press(kHostOk);
    KeyEventBlocker* blocker = KeyEventBlocker::create();
    BKeyManage::putBlocker(blocker);
    release(kHostOk);
    BKeyManage::removeAllBlocker();
    manager.setControl(false);
    release(kHostOk);
    std::string log = ::testing::internal::GetCapturedStderr();
    // The press logs; the blocked release does not; the release dropped by the switch does.
    EXPECT_EQ(occurrences(log, "aaaaaaaaaaaaaaaaaa_1"), 1) << log;
    // Two releases were sent but one line is expected, the one from the release that met the
    // switch and no blocker.
    EXPECT_EQ(occurrences(log, "aaaaaaaaaaaaaaaaaa_0"), 1) << log;
}

// --- direction-key callback lists ------------------------------------------------------------

TEST_F(KeyManager, CallbackIdsStartAtOneRunInOrderAndAreNeverReused) {
    std::vector<std::pair<int, int>> calls;  // (callback, code)
    int first = manager.addDirKeyUpCallBack([&](int code) { calls.push_back({1, code}); });
    int second = manager.addDirKeyUpCallBack([&](int code) { calls.push_back({2, code}); });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    manager.DirKeyUpCallBack(BKEY_LEFT);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, BKEY_LEFT}, {2, BKEY_LEFT}}));

    // After this removal one callback is left, so an id taken from the list size would be 2 again
    // and clash with the second callback. A running counter gives 3.
    manager.removeDirKeyUpCallBack(first);
    int third = manager.addDirKeyUpCallBack([&](int code) { calls.push_back({3, code}); });
    EXPECT_EQ(third, 3);
    calls.clear();
    manager.DirKeyUpCallBack(BKEY_UP);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, BKEY_UP}, {3, BKEY_UP}}));
}

TEST_F(KeyManager, UpAndDownListsAreSeparate) {
    std::vector<std::string> calls;
    // Each list has its own id counter, so both first calls return 1. An id means something only
    // together with the list that issued it.
    EXPECT_EQ(manager.addDirKeyUpCallBack([&](int) { calls.push_back("up"); }), 1);
    EXPECT_EQ(manager.addDirKeyDownCallBack([&](int) { calls.push_back("down"); }), 1);
    EXPECT_EQ(manager.addDirKeyDownCallBack([&](int) { calls.push_back("down2"); }), 2);
    manager.DirKeyDownCallBack(BKEY_DOWN);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down2"}));
    calls.clear();
    manager.DirKeyUpCallBack(BKEY_DOWN);
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
}

TEST_F(KeyManager, RemovingAnUnknownIdChangesNothing) {
    int calls = 0;
    manager.addDirKeyUpCallBack([&](int) { ++calls; });
    manager.removeDirKeyUpCallBack(7);
    manager.removeDirKeyUpCallBack(0);
    // Id 1 exists in the up list but not in the down list, so this must leave the up callback in
    // place.
    manager.removeDirKeyDownCallBack(1);
    manager.DirKeyUpCallBack(BKEY_UP);
    EXPECT_EQ(calls, 1);
    // Failed removals do not move the counter either: one callback was added before, so the next
    // id is 2.
    EXPECT_EQ(manager.addDirKeyUpCallBack([](int) {}), 2);
}

TEST_F(KeyManager, EmptyCallbackIsRefusedWithoutUsingAnId) {
    eng::setLogEnabled(false);
    // Ids start at 1, which leaves 0 free to mean refused. Logging is off just around this call
    // and must come back on for the tests that read the log.
    EXPECT_EQ(manager.addDirKeyUpCallBack(nullptr), 0);
    eng::setLogEnabled(true);
    EXPECT_EQ(manager.addDirKeyUpCallBack([](int) {}), 1);
    manager.DirKeyUpCallBack(BKEY_UP);  // must not call an empty function
}

TEST_F(KeyManager, CallbackMayRemoveItselfAndOthersWhileTheListRuns) {
    std::vector<int> calls;
    // Both ids are captured by reference because they are known only after the add calls return,
    // when the lambda already exists.
    int self = 0, next = 0;
    self = manager.addDirKeyUpCallBack([&](int) {
        calls.push_back(1);
        manager.removeDirKeyUpCallBack(self);
        // This reads a capture after the callback has removed itself, so the running function
        // object has to stay alive until it returns.
        manager.removeDirKeyUpCallBack(next);
    });
    next = manager.addDirKeyUpCallBack([&](int) { calls.push_back(2); });
    manager.addDirKeyUpCallBack([&](int) { calls.push_back(3); });
    manager.DirKeyUpCallBack(BKEY_RIGHT);
    // The second callback was removed before its turn and is skipped in the same run, while the
    // third is neither skipped nor run twice.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    manager.DirKeyUpCallBack(BKEY_RIGHT);
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

// --- the manager registry --------------------------------------------------------------------

class CountingManager : public ManagerBase {
public:
    // The log is borrowed, so it must outlive the manager; the test that uses it destroys the
    // registry before its vector goes away.
    explicit CountingManager(std::vector<std::string>* log) : m_log(log) {}
    void init() override { m_log->push_back(m_pNode ? "init(node)" : "init"); }
    // std::to_string prints six decimals, so a step of 0.5 is logged as "updata 0.500000".
    void updata(float dt) override { m_log->push_back("updata " + std::to_string(dt)); }

private:
    std::vector<std::string>* m_log;
};

TEST(KeyManagerRegistry, CreateTwiceGivesOneRegistryWithOneKeyManager) {
    GameManager* registry = GameManager::create(nullptr);
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(GameManager::create(nullptr), registry);
    EXPECT_EQ(GameManager::getGameMgr(), registry);
    EXPECT_EQ(registry->getManagerCount(), 1);
    ASSERT_NE(GameManager::getKeyMgr(), nullptr);
    EXPECT_EQ(GameManager::getKeyMgr(), BKeyManage::getKeyManager());
    // The key manager takes slot 0 on creation. With a count of 1, ids 1 and -1 are the nearest
    // ones out of range, and both give null.
    EXPECT_EQ(GameManager::getManager(0), static_cast<ManagerBase*>(GameManager::getKeyMgr()));
    EXPECT_EQ(registry->getManagerByID(1), nullptr);
    EXPECT_EQ(registry->getManagerByID(-1), nullptr);
    // The registry is global, so each test that creates it must destroy it, or the next would be
    // handed the old one. This also clears the key manager pointers.
    GameManager::destroy();
    EXPECT_EQ(GameManager::getGameMgr(), nullptr);
    EXPECT_EQ(GameManager::getKeyMgr(), nullptr);
    EXPECT_EQ(BKeyManage::getKeyManager(), nullptr);
}

TEST(KeyManagerRegistry, ManagersAreSetUpAndSteppedInCreationOrder) {
    std::vector<std::string> log;
    GameManager* registry = GameManager::create(nullptr);
    registry->addManager(new CountingManager(&log));
    registry->addManager(nullptr);  // ignored
    EXPECT_EQ(registry->getManagerCount(), 2);
    // Adding a manager does not set it up, which is why the log holds a single "init". It is the
    // variant without a node, as the registry was created with null.
    registry->initManager();
    registry->updata(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "updata 0.500000"}));
    // Setting up again keeps the key manager the one that answers.
    EXPECT_EQ(BKeyManage::getKeyManager(), GameManager::getKeyMgr());
    GameManager::destroy();
}

}  // namespace
