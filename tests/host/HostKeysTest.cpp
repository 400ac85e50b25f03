// Keyboard keys and gamepad buttons reach the game as the remote keys they stand for.
#include <gtest/gtest.h>

#include "host/HostKeys.h"
#include "keynav/BKeyJNI.h"

namespace {

// Checks the two-stage mapping from a host input to a key of the game: the host functions turn a
// scancode, pad button, trigger or script name into a host key code, and BKeyJNI::getKeyCode turns
// that code into a BKEY value. The helper here joins both stages for the keyboard, and the other
// tests join them inline. Most checks compare the final key, while the digit test and the stick
// check look at the host code alone.
int gameKeyOfKeyboard(SDL_Scancode scancode) {
    return BKeyJNI::getKeyCode(host::keyboardKeyCode(scancode));
}

// Several physical keys may share one remote key, as Return, keypad Enter and Space all give
// BKEY_OK. Keys without a meaning in the game must end as BKEY_NONE and not as some neighbouring
// key.
TEST(HostKeys, KeyboardKeysBecomeRemoteKeys) {
    struct Case {
        SDL_Scancode scancode;
        int key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, BKEY_UP},
        {SDL_SCANCODE_DOWN, BKEY_DOWN},
        {SDL_SCANCODE_LEFT, BKEY_LEFT},
        {SDL_SCANCODE_RIGHT, BKEY_RIGHT},
        {SDL_SCANCODE_W, BKEY_UP},
        {SDL_SCANCODE_S, BKEY_DOWN},
        {SDL_SCANCODE_A, BKEY_LEFT},
        {SDL_SCANCODE_D, BKEY_RIGHT},
        {SDL_SCANCODE_RETURN, BKEY_OK},
        {SDL_SCANCODE_KP_ENTER, BKEY_OK},
        {SDL_SCANCODE_SPACE, BKEY_OK},
        {SDL_SCANCODE_ESCAPE, BKEY_BACK},
        {SDL_SCANCODE_BACKSPACE, BKEY_BACK},
        {SDL_SCANCODE_BACKSLASH, BKEY_BACK},
        {SDL_SCANCODE_0, BKEY_0},
        {SDL_SCANCODE_1, BKEY_1},
        {SDL_SCANCODE_5, BKEY_5},
        {SDL_SCANCODE_9, BKEY_9},
        {SDL_SCANCODE_KP_0, BKEY_0},
        {SDL_SCANCODE_KP_1, BKEY_1},
        {SDL_SCANCODE_KP_7, BKEY_7},
        {SDL_SCANCODE_KP_9, BKEY_9},
        {SDL_SCANCODE_Q, BKEY_NONE},
        {SDL_SCANCODE_F11, BKEY_NONE},
        {SDL_SCANCODE_TAB, BKEY_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gameKeyOfKeyboard(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }
}

// The digit row and the keypad end on the same game keys, so only the host codes can show that
// they stay apart: row 1 to 9 gives 8 to 16, keypad 1 to 9 gives 145 to 153.
TEST(HostKeys, DigitRowAndKeypadSendTheirOwnHostCodes) {
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(host::keyboardKeyCode(SDL_Scancode(SDL_SCANCODE_1 + d - 1)), 7 + d);
        EXPECT_EQ(host::keyboardKeyCode(SDL_Scancode(SDL_SCANCODE_KP_1 + d - 1)), 144 + d);
    }
    // Zero is checked outside the loop because SDL places its scancode after nine, while its host
    // code comes before that of one.
    EXPECT_EQ(host::keyboardKeyCode(SDL_SCANCODE_0), 7);
    EXPECT_EQ(host::keyboardKeyCode(SDL_SCANCODE_KP_0), 144);
}

// Besides the pad's directions, X and Y also act as up and down, and Start and Back double A and
// B. The Guide button must produce no key.
TEST(HostKeys, GamepadButtonsAndTriggersBecomeRemoteKeys) {
    struct Case {
        SDL_GameControllerButton button;
        int key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, BKEY_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, BKEY_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, BKEY_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, BKEY_RIGHT},
        {SDL_CONTROLLER_BUTTON_A, BKEY_OK},
        {SDL_CONTROLLER_BUTTON_B, BKEY_BACK},
        {SDL_CONTROLLER_BUTTON_X, BKEY_UP},
        {SDL_CONTROLLER_BUTTON_Y, BKEY_DOWN},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, BKEY_L1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, BKEY_R1},
        {SDL_CONTROLLER_BUTTON_START, BKEY_OK},
        {SDL_CONTROLLER_BUTTON_BACK, BKEY_BACK},
        {SDL_CONTROLLER_BUTTON_GUIDE, BKEY_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BKeyJNI::getKeyCode(host::controllerButtonKeyCode(c.button)), c.key)
            << SDL_GameControllerGetStringForButton(c.button);
    }
    // SDL reports triggers as axes and not as buttons, so they have a mapping function of their
    // own. An axis that is no trigger, such as a stick, gives kUnknown.
    EXPECT_EQ(BKeyJNI::getKeyCode(host::controllerTriggerKeyCode(SDL_CONTROLLER_AXIS_TRIGGERLEFT)),
              BKEY_L2);
    EXPECT_EQ(BKeyJNI::getKeyCode(host::controllerTriggerKeyCode(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)),
              BKEY_R2);
    EXPECT_EQ(host::controllerTriggerKeyCode(SDL_CONTROLLER_AXIS_LEFTX), host::android::kUnknown);
}

// A single digit names the digit key and not a host code: "7" must end as BKEY_7, although host
// code 7 is the one sent for the key 0.
TEST(HostKeys, ScriptKeyNamesMatchTheRemoteKeys) {
    struct Case {
        const char* name;
        int key;
    };
    const Case cases[] = {{"UP", BKEY_UP},       {"DOWN", BKEY_DOWN}, {"LEFT", BKEY_LEFT},
                          {"RIGHT", BKEY_RIGHT}, {"OK", BKEY_OK},     {"BACK", BKEY_BACK},
                          {"L1", BKEY_L1},       {"L2", BKEY_L2},     {"R1", BKEY_R1},
                          {"R2", BKEY_R2},       {"0", BKEY_0},       {"7", BKEY_7}};
    for (const Case& c : cases) {
        std::optional<int> code = host::scriptKeyCode(c.name);
        // The loop body reads the optional on the next line, so an unknown name has to stop the
        // test here.
        ASSERT_TRUE(code) << c.name;
        EXPECT_EQ(BKeyJNI::getKeyCode(*code), c.key) << c.name;
    }
    // Names must match whole. A longer word, a plus sign, blanks on either side, an exponent and a
    // number too large for a 32-bit int are all refused and never partly read.
    for (const char* bad : {"", "UPP", "+5", " 5", "5 ", "1e3", "99999999999"}) {
        EXPECT_FALSE(host::scriptKeyCode(bad)) << bad;
    }
}

}  // namespace
