/*
 * Translates SDL keys, buttons and triggers, and the key names in scripts, into Android key codes.
 * The three SDL functions answer kUnknown for an input without a code, whereas scriptKeyCode
 * returns an empty optional, so a script can still name code 0 by writing "00".
 */
#include "host/HostKeys.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>

namespace host {

int keyboardKeyCode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_UP:
            return android::kDpadUp;
        case SDL_SCANCODE_DOWN:
            return android::kDpadDown;
        case SDL_SCANCODE_LEFT:
            return android::kDpadLeft;
        case SDL_SCANCODE_RIGHT:
            return android::kDpadRight;
        case SDL_SCANCODE_W:
            return android::kW;
        case SDL_SCANCODE_A:
            return android::kA;
        case SDL_SCANCODE_S:
            return android::kS;
        case SDL_SCANCODE_D:
            return android::kD;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return android::kEnter;
        case SDL_SCANCODE_SPACE:
            return android::kSpace;
        case SDL_SCANCODE_ESCAPE:
            return android::kEscape;
        // Backspace is the desktop's "go back" key: the remote's Back.
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return android::kBack;
        case SDL_SCANCODE_BACKSLASH:
            return android::kBackslash;
        // The number row runs 1–9 then 0.
        case SDL_SCANCODE_0:
            return android::kDigit0;
        case SDL_SCANCODE_KP_0:
            return android::kNumpad0;
        default:
            break;
    }
    // SDL numbers the keys 1 to 9 consecutively with 0 after them, so 0 has its own case above and
    // the rest are computed: the 5 key gives 7 + 1 + 4 = 12.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return android::kDigit0 + 1 + (scancode - SDL_SCANCODE_1);
    // The keypad follows the same order: its 7 gives 144 + 1 + 6 = 151.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return android::kNumpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    return android::kUnknown;
}

int controllerButtonKeyCode(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return android::kDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return android::kDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return android::kDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return android::kDpadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return android::kButtonA;
        case SDL_CONTROLLER_BUTTON_B:
            return android::kButtonB;
        case SDL_CONTROLLER_BUTTON_X:
            return android::kButtonX;
        case SDL_CONTROLLER_BUTTON_Y:
            return android::kButtonY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return android::kButtonL1;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return android::kButtonR1;
        case SDL_CONTROLLER_BUTTON_START:
            return android::kButtonStart;
        // The pad's select/back button is the remote's Back.
        case SDL_CONTROLLER_BUTTON_BACK:
            return android::kBack;
        default:
            return android::kUnknown;
    }
}

// Only names the code for the axis; deciding from the axis value whether the trigger counts as
// pressed is up to the caller.
int controllerTriggerKeyCode(SDL_GameControllerAxis axis) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return android::kButtonL2;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return android::kButtonR2;
    return android::kUnknown;
}

namespace {

// The names are stored in capitals, so a lookup must use an upper-case key. The map is built on
// the first call and shared afterwards.
const std::map<std::string, int>& namedKeys() {
    static const std::map<std::string, int> keys = {
        {"UP", android::kDpadUp},       {"DOWN", android::kDpadDown}, {"LEFT", android::kDpadLeft},
        {"RIGHT", android::kDpadRight}, {"OK", android::kDpadCenter}, {"BACK", android::kBack},
        {"L1", android::kButtonL1},     {"L2", android::kButtonL2},   {"R1", android::kButtonR1},
        {"R2", android::kButtonR2},
    };
    return keys;
}

std::optional<int> parseHostCode(const std::string& text) {
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator, which rejects "12x" and a lone "-". The
    // comparison with the int limits matters where long is wider than int and strtol itself
    // reports no overflow.
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    // strtol also accepts leading spaces and a plus sign; this check turns away " 5" and "+5" but
    // lets "-1" through.
    if (!std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '-') return std::nullopt;
    return int(value);
}

}  // namespace

std::optional<int> scriptKeyCode(const std::string& name) {
    std::string upper = name;
    // The characters go through unsigned char because toupper is undefined for negative values
    // other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    auto it = namedKeys().find(upper);
    if (it != namedKeys().end()) return it->second;
    // Must come before parseHostCode, which would read a single digit as a raw code: "5" means the
    // digit key, code 12, while "05" means code 5.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return android::kDigit0 + (name[0] - '0');
    return parseHostCode(name);
}

}  // namespace host
