// The progress record: its fields with their first-run values, and the operations that write
// groups of them to the settings file and read them back. Keys and their order are the file
// format of every stored save; a key that is absent reads as 0.
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Log.h"

namespace {
// Melee weapon 2 and gun 3, no consumable slot; also what a damaged stored slot falls back to.
constexpr int kFirstRunWeaponUse[GameApp::kWeaponSlots] = {2, 3, -1};
}  // namespace

int GameApp::s_Money = 3000;
int GameApp::s_Medal = 0;
int GameApp::s_GrenadeNum = 0;
int GameApp::s_VoiceOpen = 1;
int GameApp::s_Healbox = 3;
int GameApp::s_FirstLogin = 0;
int GameApp::s_LevelOpen[kLevelCount] = {1};
int GameApp::s_LevelStar[kLevelCount] = {};
int GameApp::s_BulletNum[kWeaponCount] = {0, 0, 100, 100};
int GameApp::s_WeaponLevel[kWeaponCount] = {};
int GameApp::s_WeaponOwn[kWeaponCount] = {0, 0, 1, 1};
int GameApp::s_WeaponUse[kWeaponSlots] = {kFirstRunWeaponUse[0], kFirstRunWeaponUse[1],
                                          kFirstRunWeaponUse[2]};
int GameApp::s_Achieve[kAchieveSlots] = {};
int GameApp::s_AchieveNum[kAchieveSlots] = {};
int GameApp::s_SkillEnergy[kSkillValues] = {};
int GameApp::s_DateYear = 0;
int GameApp::s_DateMonth = 0;
int GameApp::s_DateDay = 0;
int GameApp::s_PrizeSave[kPrizeSlots] = {};
int GameApp::s_PrizeFree = 0;
int GameApp::s_PrizeDayNum = 0;
int GameApp::s_LevelPerfect[kLevelCount] = {};
int GameApp::s_LevelUnfire[kLevelCount] = {};
int GameApp::s_LevelKey[kLevelCount] = {};
int GameApp::s_KillMonster = 0;
int GameApp::s_imei = 0;
int GameApp::s_HelpMark = 0;
int GameApp::s_HeroType = 0;
int GameApp::s_Hero2 = 3;
int GameApp::s_Hero3 = 6;
int GameApp::s_Hero3Array[kHero3Parts] = {};
int GameApp::s_LevelHero2[kLevelCount] = {};
int GameApp::s_LevelHero3[kLevelCount] = {};
int GameApp::m_Sell2 = 0;
int GameApp::m_Share = 0;
int GameApp::s_OnSaleNum = 0;
int GameApp::s_OnSaleTimes = 0;
int GameApp::s_OnSaleDay = 0;
int GameApp::s_OnSaleHour = 0;
int GameApp::s_ShopOnSell[kSaleValues] = {};
bool GameApp::m_bHasShopLayer = false;

namespace {

// The installation identifier lives under its own key; "aa" is the record's written-only copy.
constexpr const char* kInstallIdKey = "_id";
constexpr const char* kPlayerNameKey = "name";
constexpr int kNameDigitsModulus = 10000;
constexpr int kNameBufferSize = 16;

// Values that index tables elsewhere, and what a stored value outside their range becomes.
constexpr int kPrizeTableSize = 36;
constexpr int kNoWeapon = -1;
constexpr int kRedrawPrizes = -1;

void saveArray(const char* key, int* array, int count) {
    for (int i = 0; i < count; ++i) common::SaveData(key, array, i);
}

void loadArray(const char* key, int* array, int count) {
    for (int i = 0; i < count; ++i) common::LoadData(key, array[i], i);
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isLevel(int level) {
    return inRange(level, 0, GameApp::kLevelCount - 1);
}

// Guards the operations that take an index from their caller; a bad one is logged and skipped.
bool checkIndex(const char* operation, int index, int count) {
    if (inRange(index, 0, count - 1)) return true;
    eng::log("%s: index %d outside 0-%d, nothing saved", operation, index, count - 1);
    return false;
}

void saveWeaponLevelAndOwn(int weapon) {
    common::SaveData("j", GameApp::s_WeaponLevel, weapon);
    common::SaveData("k", GameApp::s_WeaponOwn, weapon);
}

void saveEquippedWeapon(int slot) {
    const int weapon = GameApp::s_WeaponUse[slot];
    if (checkIndex("SaveStatus", weapon, GameApp::kWeaponCount)) saveWeaponLevelAndOwn(weapon);
}

void repair(const char* what, int& field, int low, int high, int replacement) {
    if (inRange(field, low, high)) return;
    eng::log("record: %s %d is out of range; reset to %d", what, field, replacement);
    field = replacement;
}

// Stored values that are used as table indexes are brought back into range, so a damaged save
// cannot make a screen read outside its tables.
void repairIndexFields() {
    repair("equipped melee weapon", GameApp::s_WeaponUse[0], 0, GameApp::kWeaponCount - 1,
           kFirstRunWeaponUse[0]);
    repair("equipped gun", GameApp::s_WeaponUse[1], 0, GameApp::kWeaponCount - 1,
           kFirstRunWeaponUse[1]);
    repair("third weapon slot", GameApp::s_WeaponUse[2], kNoWeapon, GameApp::kWeaponCount - 1,
           kFirstRunWeaponUse[2]);
    repair("hero type", GameApp::s_HeroType, 0, kHeroTypes - 1, 0);
    if (GameApp::s_PrizeSave[0] == kRedrawPrizes) return;
    for (int i = 0; i < GameApp::kPrizeSlots; ++i) {
        if (!inRange(GameApp::s_PrizeSave[i], 0, kPrizeTableSize - 1)) {
            eng::log("record: prize slot %d holds %d; the slots are drawn anew", i,
                     GameApp::s_PrizeSave[i]);
            GameApp::s_PrizeSave[0] = kRedrawPrizes;
            return;
        }
    }
}

void saveDefaultName() {
    char name[kNameBufferSize];
    std::snprintf(name, sizeof name, "NP%.4d", std::abs(GameApp::s_imei % kNameDigitsModulus));
    common::SaveData(kPlayerNameKey, name);
}

// A random number, not derived from anything on the device.
int newInstallId() {
    std::random_device source;
    return std::uniform_int_distribution<int>(0, INT_MAX)(source);
}

// The stored identifier when it is a plain non-negative decimal int.
std::optional<int> parseInstallId(const std::string& text) {
    int id = -1;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || stop != end || id < 0) return std::nullopt;
    return id;
}

void firstRunSetUp() {
    GameApp::SaveInit();
    GameApp::LoadImei();
    saveDefaultName();
}

}  // namespace

void GameApp::SaveMoney() {
    common::SaveData("a", s_Money);
}

void GameApp::SaveMedal() {
    common::SaveData("b", s_Medal);
}

void GameApp::SaveGuide() {
    common::SaveData("f", s_FirstLogin);
}

void GameApp::SaveGetPrize() {
    common::SaveData("t", s_PrizeFree);
}

void GameApp::SavaHeroType() {
    common::SaveData("_g", s_HeroType);
}

void GameApp::SaveHelpMark() {
    common::SaveData("_f", s_HelpMark);
}

void GameApp::SaveShare() {
    common::SaveData("_s3", m_Share);
}

void GameApp::SaveStatus() {
    common::SaveData("a", s_Money);
    common::SaveData("b", s_Medal);
    common::SaveData("c", s_GrenadeNum);
    common::SaveData("d", s_VoiceOpen);
    common::SaveData("e", s_Healbox);
    common::SaveData("o", s_SkillEnergy, 0);
    common::SaveData("l", s_WeaponUse, 0);
    common::SaveData("l", s_WeaponUse, 1);
    saveEquippedWeapon(0);
    saveEquippedWeapon(1);
    saveArray("i", s_BulletNum, kWeaponCount);
    common::SaveData("z", s_KillMonster);
    common::SaveData("ba", s_Hero2);
    SaveBody();
    common::SaveData("_s2", m_Sell2);
}

void GameApp::SaveBody() {
    common::SaveData("bb", s_Hero3);
    saveArray("bc", s_Hero3Array, kHero3Parts);
}

void GameApp::SaveLevel(int level) {
    // Special levels (49-60) and the tutorial have no entry in the per-level arrays.
    if (!isLevel(level)) return;
    common::SaveData("g", s_LevelOpen, level);
    if (isLevel(level + 1)) common::SaveData("g", s_LevelOpen, level + 1);
    common::SaveData("h", s_LevelStar, level);
    common::SaveData("v", s_LevelPerfect, level);
    common::SaveData("w", s_LevelUnfire, level);
    common::SaveData("x", s_LevelKey, level);
    common::SaveData("bd", s_LevelHero2, level);
    common::SaveData("be", s_LevelHero3, level);
}

void GameApp::SaveAchievement() {
    saveArray("n", s_AchieveNum, kAchieveSlots);
}

void GameApp::SaveAchievement(int index) {
    if (!checkIndex("SaveAchievement", index, kAchieveSlots)) return;
    common::SaveData("m", s_Achieve, index);
    common::SaveData("n", s_AchieveNum, index);
    SaveMedal();
}

void GameApp::SaveWeapon() {
    saveArray("i", s_BulletNum, kWeaponCount);
    saveArray("j", s_WeaponLevel, kWeaponCount);
    saveArray("k", s_WeaponOwn, kWeaponCount);
}

void GameApp::SaveWeapon(int weapon) {
    if (!checkIndex("SaveWeapon", weapon, kWeaponCount)) return;
    saveWeaponLevelAndOwn(weapon);
    SaveMoney();
}

void GameApp::SaveBullet(int weapon) {
    if (!checkIndex("SaveBullet", weapon, kWeaponCount)) return;
    common::SaveData("i", s_BulletNum, weapon);
    SaveMoney();
}

void GameApp::SaveEveryDayItem() {
    common::SaveData("p", s_DateYear);
    common::SaveData("q", s_DateMonth);
    common::SaveData("r", s_DateDay);
    saveArray("s", s_PrizeSave, kPrizeSlots);
    common::SaveData("t", s_PrizeFree);
    common::SaveData("u", s_PrizeDayNum);
}

void GameApp::SaveOnSale() {
    common::SaveData("_a", s_OnSaleNum);
    common::SaveData("_b", s_OnSaleTimes);
    common::SaveData("_c", s_OnSaleDay);
    common::SaveData("_d", s_OnSaleHour);
    saveArray("y", s_ShopOnSell, kSaleValues);
}

void GameApp::LoadOnSale() {
    common::LoadData("_a", s_OnSaleNum);
    common::LoadData("_b", s_OnSaleTimes);
    common::LoadData("_c", s_OnSaleDay);
    common::LoadData("_d", s_OnSaleHour);
    loadArray("y", s_ShopOnSell, kSaleValues);
    // The sale entry indexes the shop catalogue; 0 makes the shop choose one anew.
    repair("shop sale entry", s_ShopOnSell[0], 0, kWeaponCount - 1, 0);
}

void GameApp::SaveInit() {
    common::SaveData("l", s_WeaponUse, 0);
    common::SaveData("l", s_WeaponUse, 1);
    SaveStatus();
    SaveLevel(0);
}

void GameApp::SaveAll() {
    common::SaveData("a", s_Money);
    common::SaveData("b", s_Medal);
    common::SaveData("c", s_GrenadeNum);
    common::SaveData("d", s_VoiceOpen);
    common::SaveData("e", s_Healbox);
    saveArray("g", s_LevelOpen, kLevelCount);
    saveArray("h", s_LevelStar, kLevelCount);
    saveArray("i", s_BulletNum, kWeaponCount);
    saveArray("j", s_WeaponLevel, kWeaponCount);
    saveArray("k", s_WeaponOwn, kWeaponCount);
    saveArray("l", s_WeaponUse, kWeaponSlots);
    saveArray("m", s_Achieve, kAchieveSlots);
    saveArray("n", s_AchieveNum, kAchieveSlots);
    saveArray("o", s_SkillEnergy, kSkillValues);
    common::SaveData("p", s_DateYear);
    common::SaveData("q", s_DateMonth);
    common::SaveData("r", s_DateDay);
    saveArray("s", s_PrizeSave, kPrizeSlots);
    common::SaveData("t", s_PrizeFree);
    common::SaveData("u", s_PrizeDayNum);
    saveArray("v", s_LevelPerfect, kLevelCount);
    saveArray("w", s_LevelUnfire, kLevelCount);
    saveArray("x", s_LevelKey, kLevelCount);
    common::SaveData("z", s_KillMonster);
    common::SaveData("aa", s_imei);
    common::SaveData("_g", s_HeroType);
    common::SaveData("ba", s_Hero2);
    SaveBody();
    saveArray("bd", s_LevelHero2, kLevelCount);
    saveArray("be", s_LevelHero3, kLevelCount);
    common::SaveData("_s2", m_Sell2);
}

void GameApp::LoadAll() {
    common::LoadData("a", s_Money);
    common::LoadData("b", s_Medal);
    common::LoadData("c", s_GrenadeNum);
    common::LoadData("d", s_VoiceOpen);
    common::LoadData("e", s_Healbox);
    loadArray("g", s_LevelOpen, kLevelCount);
    loadArray("h", s_LevelStar, kLevelCount);
    loadArray("i", s_BulletNum, kWeaponCount);
    loadArray("j", s_WeaponLevel, kWeaponCount);
    loadArray("k", s_WeaponOwn, kWeaponCount);
    loadArray("l", s_WeaponUse, kWeaponSlots);
    loadArray("m", s_Achieve, kAchieveSlots);
    loadArray("n", s_AchieveNum, kAchieveSlots);
    common::LoadData("o", s_SkillEnergy[0], 0);
    common::LoadData("p", s_DateYear);
    common::LoadData("q", s_DateMonth);
    common::LoadData("r", s_DateDay);
    loadArray("s", s_PrizeSave, kPrizeSlots);
    common::LoadData("t", s_PrizeFree);
    common::LoadData("u", s_PrizeDayNum);
    loadArray("v", s_LevelPerfect, kLevelCount);
    loadArray("w", s_LevelUnfire, kLevelCount);
    loadArray("x", s_LevelKey, kLevelCount);
    common::LoadData("z", s_KillMonster);
    LoadImei();
    common::SaveData("aa", s_imei);
    common::LoadData("_f", s_HelpMark);
    common::LoadData("_g", s_HeroType);
    common::LoadData("ba", s_Hero2);
    common::LoadData("bb", s_Hero3);
    loadArray("bc", s_Hero3Array, kHero3Parts);
    loadArray("bd", s_LevelHero2, kLevelCount);
    loadArray("be", s_LevelHero3, kLevelCount);
    common::LoadData("_s2", m_Sell2);
    common::LoadData("_s3", m_Share);
    repairIndexFields();
}

void GameApp::DataInit() {
    if (s_FirstLogin != 0) return;
    firstRunSetUp();
}

void GameApp::DataInit2() {
    if (s_FirstLogin != 0) {
        LoadAll();
        return;
    }
    firstRunSetUp();
}

void GameApp::LoadImei() {
    std::string stored;
    common::LoadData(kInstallIdKey, stored);
    if (std::optional<int> id = parseInstallId(stored)) {
        s_imei = *id;
        return;
    }
    if (!stored.empty()) eng::log("record: installation id \"%s\" is unusable", stored.c_str());
    s_imei = newInstallId();
    common::SaveData(kInstallIdKey, s_imei);
}
