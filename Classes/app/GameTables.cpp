/*
 * Builds monster asset paths from the sheet table; kind indexes it unchecked and must be 0-17.
 */
#include "app/GameTables.h"

namespace {
constexpr const char* kMonsterFolder = "Monster/";
}

std::string MonsterSheetPicture(int kind) {
    return std::string(kMonsterFolder) + kMonsterSheet[kind] + ".png";
}

std::string MonsterSheetFrames(int kind) {
    return std::string(kMonsterFolder) + kMonsterSheet[kind] + ".plist";
}
