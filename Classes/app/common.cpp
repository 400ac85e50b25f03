/*
 * Keeps game settings as text under string keys and converts bytes to and from Base64 text. Each
 * SaveData overload ends in store, which sets the value, flushes it or leaves that to the open
 * SaveGroup, and then tells the observer. Integer loads go through readInt, which turns damaged
 * text into a defined value plus flags. The group state and the observer are shared by the whole
 * program and have no lock.
 */
#include "app/common.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace common {

namespace {

constexpr const char* kFirstLoginKey = "f";
constexpr const char* kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned kBitsPerChar = 6;
constexpr unsigned kBitsPerByte = 8;
constexpr unsigned kCharsPerGroup = 4;
constexpr unsigned kBytesPerGroup = 3;
constexpr unsigned kByteMask = 0xFF;
constexpr unsigned kCharMask = 0x3F;

// The static is built on the first call, so a save made during another file's static
// initialisation still finds it ready.
SaveObserver& saveObserver() {
    static SaveObserver s_observer;
    return s_observer;
}

// The open save groups, and whether they stored a value that is not flushed yet.
struct GroupState {
    // Counts nested groups; flushing waits until it is back to 0.
    int depth = 0;
    bool pending = false;
};

GroupState& groupState() {
    static GroupState s_group;
    return s_group;
}

bool inSaveGroup() {
    return groupState().depth > 0;
}

std::string indexedKey(const char* key, int index) {
    return key + std::to_string(index);
}

void store(const std::string& key, const std::string& value) {
    eng::Settings& settings = eng::Settings::instance();
    settings.setString(key, value);
    if (inSaveGroup()) {
        groupState().pending = true;
    } else {
        settings.flush();
    }
    // The observer runs after the value is set, but inside a group that is still before the flush.
    if (saveObserver()) saveObserver()(key, value);
}

// An integer as atoi's rules read it, without their undefined behaviour, and what the text was.
struct IntText {
    int value = 0;
    bool inRange = true;  // false for a number beyond the int range, read as 0
    bool whole = true;    // the text is one number and nothing else, or empty
};

// Leading blanks are accepted, trailing ones are not. "12x" gives 12 with whole false, "x" gives 0
// with whole false, and empty text gives 0 with both flags true.
IntText readInt(const std::string& text) {
    IntText read;
    if (text.empty()) return read;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    read.whole = end != text.c_str() && *end == '\0';
    // Where long is 64 bits the INT bounds catch a number too big for int; where it is 32 bits
    // only ERANGE does.
    read.inRange = errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
    read.value = read.inRange ? static_cast<int>(value) : 0;
    return read;
}

int parseInt(const std::string& key, const std::string& text) {
    const IntText read = readInt(text);
    if (!read.inRange) {
        eng::log("settings: \"%s\" holds \"%s\", out of range; read as 0", key.c_str(),
                 text.c_str());
    } else if (!read.whole) {
        eng::log("settings: \"%s\" holds \"%s\", not a whole number; read as %d", key.c_str(),
                 text.c_str(), read.value);
    }
    return read.value;
}

// The character's place in the alphabet, or -1 for any other character.
int base64Value(char c) {
    // strchr also finds the terminating zero, which would give the value 64, so that character is
    // excluded first.
    const char* place = c == '\0' ? nullptr : std::strchr(kBase64Alphabet, c);
    return place ? static_cast<int>(place - kBase64Alphabet) : -1;
}

}  // namespace

void SaveData(const char* key, int value) {
    store(key, std::to_string(value));
}

void SaveData(const char* key, const char* text) {
    store(key, text ? text : "");
}

// Saves the single element array[index], not the whole array; key "a" with index 3 is stored under
// "a3".
void SaveData(const char* key, int* array, int index) {
    store(indexedKey(key, index), std::to_string(array[index]));
}

void SaveData(const char* key, int value, int index) {
    store(indexedKey(key, index), std::to_string(value));
}

void SaveData(const char* key, const char* text, int index) {
    store(indexedKey(key, index), text ? text : "");
}

// Flushes even inside an open group and leaves the pending mark set, so the group still flushes at
// its end.
void SaveUpdate() {
    eng::Settings::instance().flush();
}

SaveGroup::SaveGroup() {
    ++groupState().depth;
}

SaveGroup::~SaveGroup() {
    GroupState& group = groupState();
    // An inner group only lowers the depth; the outermost one flushes, and only if something was
    // stored.
    if (--group.depth > 0 || !group.pending) return;
    group.pending = false;
    eng::Settings::instance().flush();
}

void LoadData(const char* key, int& out) {
    out = parseInt(key, eng::Settings::instance().getString(key));
}

void LoadData(const char* key, int& out, int index) {
    const std::string full = indexedKey(key, index);
    out = parseInt(full, eng::Settings::instance().getString(full));
}

void LoadData(const char* key, std::string& out) {
    out = eng::Settings::instance().getString(key);
}

void LoadData(const char* key, std::string& out, int index) {
    out = eng::Settings::instance().getString(indexedKey(key, index));
}

// The output is written even when the result is false: 0 for a number out of range, the leading
// digits for text such as "12x".
bool LoadWholeNumber(const char* key, int& out) {
    const IntText read = readInt(eng::Settings::instance().getString(key));
    out = read.value;
    return read.inRange && read.whole;
}

bool IsFirstTime() {
    int stage = 0;
    // Empty text counts as stage 0 and so as a first time, while damaged text that merely reads as
    // 0 does not.
    return LoadWholeNumber(kFirstLoginKey, stage) && stage == 0;
}

// Three bytes become four characters, and the reserved size rounds up: 4 bytes need (4 + 2) / 3 *
// 4 = 8. The single byte 0x41 fills the group as 0x410000 and comes out as "QQ==".
std::string vaspSaveData(const unsigned char* data, unsigned int length) {
    std::string text;
    text.reserve((length + kBytesPerGroup - 1) / kBytesPerGroup * kCharsPerGroup);
    for (unsigned int i = 0; i < length; i += kBytesPerGroup) {
        // A short last group is completed with zero bytes and its missing characters padded.
        const unsigned count = std::min(length - i, kBytesPerGroup);
        unsigned group = 0;
        for (unsigned b = 0; b < kBytesPerGroup; ++b) {
            group = (group << kBitsPerByte) | (b < count ? data[i + b] : 0u);
        }
        for (unsigned c = 0; c < kCharsPerGroup; ++c) {
            const unsigned shift = (kCharsPerGroup - 1 - c) * kBitsPerChar;
            // A group of n bytes needs n + 1 characters, hence the test c <= count; the rest
            // become padding.
            text += c <= count ? kBase64Alphabet[(group >> shift) & kCharMask] : '=';
        }
    }
    return text;
}

// Reverses vaspSaveData and returns whatever was decoded before the first foreign character,
// without reporting an error. The result may contain zero bytes, so its length must be taken from
// the string.
std::string vaspParseData(const std::string& text) {
    std::string bytes;
    unsigned group = 0;
    unsigned chars = 0;
    auto emit = [&](unsigned count) {
        for (unsigned b = 0; b < count; ++b) {
            const unsigned shift = (kBytesPerGroup - 1 - b) * kBitsPerByte;
            bytes += static_cast<char>((group >> shift) & kByteMask);
        }
    };
    for (char c : text) {
        const int value = base64Value(c);
        if (value < 0) break;  // the padding or any foreign character ends the data
        group = (group << kBitsPerChar) | static_cast<unsigned>(value);
        if (++chars == kCharsPerGroup) {
            emit(kBytesPerGroup);
            group = 0;
            chars = 0;
        }
    }
    // A final group of n characters holds n - 1 whole bytes; a single character holds none.
    if (chars >= 2) {
        // Moves the short group to the top of the 24 bits, where emit expects the first byte. "QQ"
        // collects 0x410, shifts by 12 to 0x410000 and yields the one byte 0x41.
        group <<= (kCharsPerGroup - chars) * kBitsPerChar;
        emit(chars - 1);
    }
    return bytes;
}

// Replaces the previous observer; an empty one turns the notifications off.
void SetSaveObserver(SaveObserver observer) {
    saveObserver() = std::move(observer);
}

}  // namespace common
