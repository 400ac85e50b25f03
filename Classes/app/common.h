// Helpers shared by every screen: the settings file access through which the whole progress
// record is kept, and a Base64 codec for binary data.
//
// Every value is stored as text under a short key; integers as their decimal text, and an
// element of an integer array under the array's base key followed by the decimal index
// ("g" + 12 -> "g12"). Each save is flushed at once, so a value is on storage as soon as its save
// returns; saves made during a SaveGroup are flushed together when it ends. A key never written
// reads as "" and as the integer 0.
#pragma once

#include <functional>
#include <string>

namespace common {

void SaveData(const char* key, int value);
void SaveData(const char* key, const char* text);
void SaveData(const char* key, int* array, int index);
void SaveData(const char* key, int value, int index);
void SaveData(const char* key, const char* text, int index);
void SaveUpdate();

// Makes the saves made during its life one step: they only set their values, and the end of the
// outermost group flushes them all at once, atomically (or logs why it could not). Nested groups
// join the outer one; a group that saved nothing writes nothing.
class SaveGroup {
public:
    SaveGroup();
    ~SaveGroup();
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;
};

// Integers read by atoi's rules (leading blanks and sign, up to the first non-digit); an absent
// key, text without digits, and a number beyond the int range all read as 0.
void LoadData(const char* key, int& out);
void LoadData(const char* key, int& out, int index);
void LoadData(const char* key, std::string& out);
void LoadData(const char* key, std::string& out, int index);

// LoadData's reading, telling besides whether the stored text is exactly one number: true for an
// absent key (0) and a whole decimal int, false for anything else, which LoadData reads by
// atoi's rules. A decision that would throw stored data away rests only on text it can trust.
bool LoadWholeNumber(const char* key, int& out);

// True while the first-login stage "f" is absent or a whole 0 (nothing played yet); a stage that
// is not a number is not a first time.
bool IsFirstTime();

// Base64 with the standard alphabet and "=" padding, no line breaks.
std::string vaspSaveData(const unsigned char* data, unsigned int length);
// Decodes up to the end, the first "=" or the first character outside the alphabet.
std::string vaspParseData(const std::string& text);

// Called with every key and value as it is stored, in order (tests check what a save writes).
using SaveObserver = std::function<void(const std::string& key, const std::string& value)>;
void SetSaveObserver(SaveObserver observer);

}  // namespace common
