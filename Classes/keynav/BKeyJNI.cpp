#include "keynav/BKeyJNI.h"

#include "keynav/BKeyManage.h"

namespace {

constexpr int kFirstHostCode = 4;
constexpr int kLastHostCode = 153;
constexpr unsigned char N = BKEY_NONE;

// Game key for each host code from 4 (first entry) to 153 (last entry), ten to a line.
// clang-format off
constexpr unsigned char kHostTable[] = {
    // 4–13: Back, 5, 6, digits 0–6
    BKEY_BACK, N, N, BKEY_0, BKEY_1, BKEY_2, BKEY_3, BKEY_4, BKEY_5, BKEY_6,
    // 14–23: digits 7–9, 17, 18, D-pad up, down, left, right, centre
    BKEY_7, BKEY_8, BKEY_9, N, N, BKEY_UP, BKEY_DOWN, BKEY_LEFT, BKEY_RIGHT, BKEY_OK,
    // 24–33: 29 is A (left), 32 is D (right)
    N, N, N, N, N, BKEY_LEFT, N, N, BKEY_RIGHT, N,
    // 34–43
    N, N, N, N, N, N, N, N, N, N,
    // 44–53: 47 is S (down), 51 is W (up)
    N, N, N, BKEY_DOWN, N, N, N, BKEY_UP, N, N,
    // 54–63: 62 is Space (OK)
    N, N, N, N, N, N, N, N, BKEY_OK, N,
    // 64–73: 66 is Enter (OK), 73 is Backslash (Back)
    N, N, BKEY_OK, N, N, N, N, N, N, BKEY_BACK,
    // 74–83
    N, N, N, N, N, N, N, N, N, N,
    // 84–93
    N, N, N, N, N, N, N, N, N, N,
    // 94–103: pad buttons A (OK), B (Back), 98, X (up), Y (down), 101, L1, R1
    N, N, BKEY_OK, BKEY_BACK, N, BKEY_UP, BKEY_DOWN, N, BKEY_L1, BKEY_R1,
    // 104–113: pad L2, R2, 106, 107, Start (OK), 109, 110, Escape (Back), 112, 113
    BKEY_L2, BKEY_R2, N, N, BKEY_OK, N, N, BKEY_BACK, N, N,
    // 114–123
    N, N, N, N, N, N, N, N, N, N,
    // 124–133
    N, N, N, N, N, N, N, N, N, N,
    // 134–143
    N, N, N, N, N, N, N, N, N, N,
    // 144–153: keypad digits 0–9
    BKEY_0, BKEY_1, BKEY_2, BKEY_3, BKEY_4, BKEY_5, BKEY_6, BKEY_7, BKEY_8, BKEY_9,
};
// clang-format on
static_assert(sizeof(kHostTable) == kLastHostCode - kFirstHostCode + 1, "one entry per host code");

}  // namespace

int BKeyJNI::getKeyCode(int hostCode) {
    if (hostCode < kFirstHostCode || hostCode > kLastHostCode) return BKEY_NONE;
    return kHostTable[hostCode - kFirstHostCode];
}

void BKeyJNI::onNativeKeyPressed(int hostCode, int /*extra*/) {
    deliver(hostCode, true);
}

void BKeyJNI::onNativeKeyReleased(int hostCode, int /*extra*/) {
    deliver(hostCode, false);
}

void BKeyJNI::deliver(int hostCode, bool pressed) {
    int code = getKeyCode(hostCode);
    if (code == BKEY_NONE) return;
    // A key that arrives before start-up has created the key manager has nowhere to go.
    BKeyManage* manager = BKeyManage::getKeyManager();
    if (manager) manager->KeyToTouth(static_cast<BkeyCode>(code), pressed);
}
