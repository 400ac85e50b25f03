// The window host's input: desktop events become remote keys through the native key entry
// points and touches through the view. Runs on SDL's display-less video driver.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "host/WindowHost.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"
#include "support/SettingsFolder.h"

namespace {

// One call that reached the key stack. The comparison lets a test check a whole log at once, and
// the stream operator below makes gtest print a failing entry as its code with "+" for down or "-"
// for up.
struct Key {
    BkeyCode code;
    bool pressed;
    bool operator==(const Key& o) const { return code == o.code && pressed == o.pressed; }
};

std::ostream& operator<<(std::ostream& out, const Key& k) {
    return out << int(k.code) << (k.pressed ? "+" : "-");
}

// Stands at the end of the key path and appends what arrives to a vector it does not own, which
// must outlive the calls.
class KeyLog : public BKeyControlBase {
public:
    explicit KeyLog(std::vector<Key>* keys) : m_keys(keys) {}
    void dispatchKey(BkeyCode code, bool pressed) override { m_keys->push_back({code, pressed}); }

private:
    std::vector<Key>* m_keys;
};

// Registers itself for as long as it lives, so a local one hears just its own test and is out of
// the dispatcher before TearDown() resets it.
class TouchLog : public eng::StandardTouchHandler {
public:
    TouchLog() { eng::TouchDispatcher::instance().addStandardHandler(this); }
    ~TouchLog() override { eng::TouchDispatcher::instance().removeHandler(this); }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override { add('b', t); }
    void onTouchesMoved(const std::vector<eng::Touch*>& t) override { add('m', t); }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override { add('e', t); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& t) override { add('c', t); }
    std::vector<std::pair<char, eng::Vec2>> touches;

private:
    void add(char phase, const std::vector<eng::Touch*>& t) {
        // Notes only the first touch of a call, which is enough for a mouse acting as one finger.
        touches.push_back({phase, t[0]->getLocation()});
    }
};

// Hears the engine's back-key notification and notes how many keys the key stack had seen then.
class BackListener : public eng::Layer {
public:
    static BackListener* create(const std::vector<Key>* keys) {
        auto* layer = new BackListener(keys);
        layer->autorelease();
        return layer;
    }
    // Stores the length of the key log instead of a plain count, which shows where in the stroke
    // the notification came: 1 means the press was logged and the release was not.
    void keyBackClicked() override { heard.push_back(m_keys->size()); }
    std::vector<size_t> heard;

private:
    explicit BackListener(const std::vector<Key>* keys) : m_keys(keys) {}
    const std::vector<Key>* m_keys;
};

// Only the scancode is filled in and the key symbol stays 0, so the host has to recognise keys by
// their position. SDL copies a pushed event, so the local may go out of scope.
void pushKey(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
}

void pushButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// SDL reports a trigger from 0 at rest to 32767 when fully pulled.
void pushTrigger(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    SDL_PushEvent(&e);
}

void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data are different members of SDL's event union, so the coordinates must
    // go into the one that fits the type. A motion pushed here does not say that a button is held;
    // that has to come from the button event before it.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushPadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    SDL_PushEvent(&e);
}

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before open(), since SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(window.open());
        keys.init(nullptr);
        // Every key the window host sends through the native entry points ends up in log by way of
        // this control.
        keys.setKeyControl(new KeyLog(&log));
        eng::Director::instance().runWithScene(eng::Scene::create());
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
    }
    // Handles the queued events (and steps one frame).
    void pump() { window.run(1); }

    host::WindowHost window;
    BKeyManage keys;
    std::vector<Key> log;
};

TEST_F(WindowHostTest, KeyboardKeysArriveOncePerStroke) {
    pushKey(SDL_SCANCODE_RETURN, true);
    pushKey(SDL_SCANCODE_RETURN, true, true);  // the desktop's auto-repeat
    pushKey(SDL_SCANCODE_RETURN, false);
    pushKey(SDL_SCANCODE_F11, true);  // full screen, not a key of the game
    pushKey(SDL_SCANCODE_F11, false);
    pushKey(SDL_SCANCODE_Q, true);  // no key of the game
    pushKey(SDL_SCANCODE_Q, false);
    pushKey(SDL_SCANCODE_BACKSPACE, true);
    pushKey(SDL_SCANCODE_BACKSPACE, false);
    pump();
    // Nine events leave four entries: the auto-repeat, F11 and Q add nothing.
    EXPECT_EQ(log, (std::vector<Key>{
                       {BKEY_OK, true}, {BKEY_OK, false}, {BKEY_BACK, true}, {BKEY_BACK, false}}));
}

TEST_F(WindowHostTest, BackIsNotifiedRightAfterItsPressWentThroughTheKeyEntryPoints) {
    pump();
    BackListener* listener = BackListener::create(&log);
    eng::Director::instance().getRunningScene()->addChild(listener);
    listener->setKeypadEnabled(true);
    // The push function hides whether a stroke comes from the keyboard or a pad, so both run
    // through the same checks. Enter is the counter-example: a key that must not notify.
    struct Case {
        const char* name;
        std::function<void(bool down)> push;
        bool back;
    };
    const Case cases[] = {
        {"Escape", [](bool down) { pushKey(SDL_SCANCODE_ESCAPE, down); }, true},
        {"Backspace", [](bool down) { pushKey(SDL_SCANCODE_BACKSPACE, down); }, true},
        {"pad B", [](bool down) { pushButton(2, SDL_CONTROLLER_BUTTON_B, down); }, true},
        {"pad back", [](bool down) { pushButton(2, SDL_CONTROLLER_BUTTON_BACK, down); }, true},
        {"Enter", [](bool down) { pushKey(SDL_SCANCODE_RETURN, down); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists start empty for each case, because the listener notes the log's length from
        // its start.
        log.clear();
        listener->heard.clear();
        // Press and release are queued together and handled by one pump. A notification put off
        // until the queue was empty would therefore note 2 instead of 1.
        c.push(true);
        c.push(false);
        pump();
        ASSERT_EQ(log.size(), 2u);
        // Once per stroke, after the press and before the release reached the key stack.
        EXPECT_EQ(listener->heard, c.back ? std::vector<size_t>{1} : std::vector<size_t>{});
    }
}

TEST_F(WindowHostTest, OneCodeHeldByTwoSourcesGoesUpWhenBothAreReleased) {
    pushKey(SDL_SCANCODE_UP, true);
    pushButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // The pad still holds the code, so this release must not reach the log, just as the pad's
    // press added no second one.
    pushKey(SDL_SCANCODE_UP, false);
    pump();
    EXPECT_EQ(log, (std::vector<Key>{{BKEY_UP, true}}));
    pushButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    pump();
    EXPECT_EQ(log, (std::vector<Key>{{BKEY_UP, true}, {BKEY_UP, false}}));
}

TEST_F(WindowHostTest, TriggersPressPastHalfWayAndReleaseBelowAQuarter) {
    // Half of 32767 is about 16383 and a quarter about 8191. So 20000 presses, 30000 adds nothing,
    // 12000 lies between the limits and keeps the key down, and 4000 releases it. The gap keeps a
    // trigger resting near one limit from pressing again and again.
    pushTrigger(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);
    pushTrigger(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    pushTrigger(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000);  // still held
    pump();
    EXPECT_EQ(log, (std::vector<Key>{{BKEY_R2, true}}));
    pushTrigger(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 4000);
    pushTrigger(1, SDL_CONTROLLER_AXIS_LEFTX, 32000);  // a stick: no key
    pump();
    EXPECT_EQ(log, (std::vector<Key>{{BKEY_R2, true}, {BKEY_R2, false}}));
}

TEST_F(WindowHostTest, UnpluggedPadReleasesWhatItHeld) {
    pushButton(5, SDL_CONTROLLER_BUTTON_A, true);
    // No button-up event is pushed, so the release in the log can only come from the removal.
    // Without it the key would stay down for good.
    pushPadRemoved(5);
    pump();
    EXPECT_EQ(log, (std::vector<Key>{{BKEY_OK, true}, {BKEY_OK, false}}));
}

TEST_F(WindowHostTest, LeftMouseButtonIsTheFinger) {
    TouchLog touches;
    pushMouse(SDL_MOUSEMOTION, 10, 10);  // not held: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 400, SDL_BUTTON_RIGHT);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 400);
    pushMouse(SDL_MOUSEMOTION, 120, 380);
    pushMouse(SDL_MOUSEBUTTONUP, 130, 380);
    pump();
    ASSERT_EQ(touches.touches.size(), 3u);
    // Window y runs down and engine y runs up over a height of 480, so 400 becomes 80 and 380
    // becomes 100, while x is unchanged. The single 'b' also shows that the right button pressed
    // at the same spot was ignored.
    EXPECT_EQ(touches.touches[0], std::make_pair('b', eng::Vec2(100, 80)));
    EXPECT_EQ(touches.touches[1], std::make_pair('m', eng::Vec2(120, 100)));
    EXPECT_EQ(touches.touches[2], std::make_pair('e', eng::Vec2(130, 100)));
}

TEST_F(WindowHostTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.run(0);  // no frame limit: only the close ends it
    // The close is handled before a frame is stepped, hence 0. If it were ignored, run(0) would
    // not return and the test would hang instead of failing.
    EXPECT_EQ(eng::Director::instance().getTotalFrames(), 0u);
}

}  // namespace

namespace {

// Another copy of the game holding the save folder: the title tells the player this copy's
// progress is not saved, once the game has found it.
TEST_F(WindowHostTest, TheTitleSaysWhenAnotherCopyHoldsTheSaveFolder) {
    testsupport::SettingsFolder folder;
    ASSERT_TRUE(folder.ready());
    pump();
    EXPECT_EQ(window.title(), "Quillborn");
    // A flock lock belongs to the open file description, so a separate open() in this same process
    // conflicts just as another copy's would. LOCK_NB makes a lock that is already taken fail at
    // once instead of blocking the test.
    const int other = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // The reset has to follow the lock, so that the next read meets a folder that is already held.
    eng::Settings::instance().reset();
    eng::Settings::instance().getString("a");  // the game reads its record
    pump();
    EXPECT_NE(window.title().find("another copy is running"), std::string::npos) << window.title();
    // Closing the descriptor gives up the lock, so it waits until the title has been checked.
    close(other);
}

}  // namespace
