// The game's remote-key codes. Every host key is translated into one of these; BKEY_NONE stands
// for unmapped input and for a touch that does not carry a key.
#pragma once

enum BkeyCode {
    BKEY_UP = 0,
    BKEY_DOWN = 1,
    BKEY_LEFT = 2,
    BKEY_RIGHT = 3,
    BKEY_OK = 4,
    BKEY_BACK = 5,
    BKEY_L1 = 6,
    BKEY_L2 = 7,
    BKEY_R1 = 8,
    BKEY_R2 = 9,
    BKEY_0 = 10,
    BKEY_1 = 11,
    BKEY_2 = 12,
    BKEY_3 = 13,
    BKEY_4 = 14,
    BKEY_5 = 15,
    BKEY_6 = 16,
    BKEY_7 = 17,
    BKEY_8 = 18,
    BKEY_9 = 19,
    BKEY_NONE = 21,
};

// The four direction keys, which move a layer's focus.
constexpr bool isDirectionKey(int code) {
    return code >= BKEY_UP && code <= BKEY_RIGHT;
}
