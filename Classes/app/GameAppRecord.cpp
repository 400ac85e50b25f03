// The progress record: its fields with their first-run values, and the operations that write
// groups of them to the settings file and read them back. Keys and their order are the file
// format of every stored save; a key that is absent reads as 0.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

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
constexpr int kNameDigitsModulus = 10000;
constexpr int kNameBufferSize = 16;

// Values that index tables elsewhere, and what a stored value outside their range becomes.
constexpr int kPrizeTableSize = 36;
constexpr int kNoWeapon = -1;
constexpr int kRedrawPrizes = -1;

// The record's keys in their stored order, which the full save and the full load follow. Each
// names its entry of the key table.
enum class Key {
    Money,
    Medal,
    Grenades,
    Voice,
    Healbox,
    Guide,
    LevelOpen,
    LevelStar,
    Bullets,
    WeaponLevel,
    WeaponOwn,
    WeaponUse,
    Achieve,
    AchieveNum,
    SkillEnergy,
    DateYear,
    DateMonth,
    DateDay,
    PrizeSave,
    PrizeFree,
    PrizeDayNum,
    LevelPerfect,
    LevelUnfire,
    LevelKey,
    Kills,
    ImeiCopy,
    HelpMark,
    HeroType,
    Hero2,
    Hero3,
    Hero3Parts,
    LevelHero2,
    LevelHero3,
    Sell2,
    Share,
    SaleNum,
    SaleTimes,
    SaleDay,
    SaleHour,
    ShopOnSell,
    Count,
};

// What the full save and the full load do with an entry.
enum class Full {
    kBoth,            // saved and read back
    kFirstLoaded,     // every element saved, only the first read back
    kIdentifierCopy,  // saved; the load writes it from the installation identifier instead
    kLoadedOnly,      // read by the full load; saved only by its own operation
    kApart,           // saved and loaded only by its own operations
};

// A count of 1 is a plain key; an array stores each element under the key followed by its index.
struct KeyEntry {
    Key id;
    const char* key;
    int* field;
    int count;
    Full full;
};

using G = GameApp;

constexpr KeyEntry kRecordKeys[] = {
    {Key::Money, "a", &G::s_Money, 1, Full::kBoth},
    {Key::Medal, "b", &G::s_Medal, 1, Full::kBoth},
    {Key::Grenades, "c", &G::s_GrenadeNum, 1, Full::kBoth},
    {Key::Voice, "d", &G::s_VoiceOpen, 1, Full::kBoth},
    {Key::Healbox, "e", &G::s_Healbox, 1, Full::kBoth},
    // Loaded on its own at launch.
    {Key::Guide, "f", &G::s_FirstLogin, 1, Full::kApart},
    {Key::LevelOpen, "g", G::s_LevelOpen, G::kLevelCount, Full::kBoth},
    {Key::LevelStar, "h", G::s_LevelStar, G::kLevelCount, Full::kBoth},
    {Key::Bullets, "i", G::s_BulletNum, G::kWeaponCount, Full::kBoth},
    {Key::WeaponLevel, "j", G::s_WeaponLevel, G::kWeaponCount, Full::kBoth},
    {Key::WeaponOwn, "k", G::s_WeaponOwn, G::kWeaponCount, Full::kBoth},
    {Key::WeaponUse, "l", G::s_WeaponUse, G::kWeaponSlots, Full::kBoth},
    {Key::Achieve, "m", G::s_Achieve, G::kAchieveSlots, Full::kBoth},
    {Key::AchieveNum, "n", G::s_AchieveNum, G::kAchieveSlots, Full::kBoth},
    // The melee slot's counter starts every run at 0.
    {Key::SkillEnergy, "o", G::s_SkillEnergy, G::kSkillValues, Full::kFirstLoaded},
    {Key::DateYear, "p", &G::s_DateYear, 1, Full::kBoth},
    {Key::DateMonth, "q", &G::s_DateMonth, 1, Full::kBoth},
    {Key::DateDay, "r", &G::s_DateDay, 1, Full::kBoth},
    {Key::PrizeSave, "s", G::s_PrizeSave, G::kPrizeSlots, Full::kBoth},
    {Key::PrizeFree, "t", &G::s_PrizeFree, 1, Full::kBoth},
    {Key::PrizeDayNum, "u", &G::s_PrizeDayNum, 1, Full::kBoth},
    {Key::LevelPerfect, "v", G::s_LevelPerfect, G::kLevelCount, Full::kBoth},
    {Key::LevelUnfire, "w", G::s_LevelUnfire, G::kLevelCount, Full::kBoth},
    {Key::LevelKey, "x", G::s_LevelKey, G::kLevelCount, Full::kBoth},
    {Key::Kills, "z", &G::s_KillMonster, 1, Full::kBoth},
    {Key::ImeiCopy, "aa", &G::s_imei, 1, Full::kIdentifierCopy},
    {Key::HelpMark, "_f", &G::s_HelpMark, 1, Full::kLoadedOnly},
    {Key::HeroType, "_g", &G::s_HeroType, 1, Full::kBoth},
    {Key::Hero2, "ba", &G::s_Hero2, 1, Full::kBoth},
    {Key::Hero3, "bb", &G::s_Hero3, 1, Full::kBoth},
    {Key::Hero3Parts, "bc", G::s_Hero3Array, G::kHero3Parts, Full::kBoth},
    {Key::LevelHero2, "bd", G::s_LevelHero2, G::kLevelCount, Full::kBoth},
    {Key::LevelHero3, "be", G::s_LevelHero3, G::kLevelCount, Full::kBoth},
    {Key::Sell2, "_s2", &G::m_Sell2, 1, Full::kBoth},
    {Key::Share, "_s3", &G::m_Share, 1, Full::kLoadedOnly},
    {Key::SaleNum, "_a", &G::s_OnSaleNum, 1, Full::kApart},
    {Key::SaleTimes, "_b", &G::s_OnSaleTimes, 1, Full::kApart},
    {Key::SaleDay, "_c", &G::s_OnSaleDay, 1, Full::kApart},
    {Key::SaleHour, "_d", &G::s_OnSaleHour, 1, Full::kApart},
    {Key::ShopOnSell, "y", G::s_ShopOnSell, G::kSaleValues, Full::kApart},
};
static_assert(std::size(kRecordKeys) == static_cast<size_t>(Key::Count),
              "one table entry for each record key");

// A table with one row per key, in key order, is indexed by Key.
template <typename Row, size_t kRows>
constexpr bool listedInKeyOrder(const Row (&rows)[kRows]) {
    for (size_t i = 0; i < kRows; ++i) {
        if (static_cast<size_t>(rows[i].id) != i) return false;
    }
    return kRows == static_cast<size_t>(Key::Count);
}
static_assert(listedInKeyOrder(kRecordKeys), "the table is indexed by Key");

struct Range {
    int low;
    int high;
};

// The values a key may hold. The full load and the sale load bring every value they read into
// its key's range, to the nearer end, so that a damaged save cannot make a count negative or
// overflow any sum or product the game forms from it (all stars, coins plus a reward, 10 times an
// upgrade level, the achievement sums).
struct Domain {
    Key id;
    Range range;
};

constexpr Range kFlag = {0, 1};
constexpr Range kCount = {0, G::kCountLimit};
// Every value means something, or the value is checked where it is read: the index fields by
// repairIndexFields, the identifier copy is never read back.
constexpr Range kAnyValue = {INT_MIN, INT_MAX};
constexpr int kMonthsPerYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kLastHourOfDay = 23;

constexpr Domain kDomains[] = {
    {Key::Money, kCount},
    {Key::Medal, kCount},     // claimed rewards may pass the 99999 that prizes stop at
    {Key::Grenades, kCount},  // the third hero's unlock may pass the 99 that the others stop at
    {Key::Voice, kFlag},
    {Key::Healbox, {0, G::kMaxHealBoxes}},
    {Key::Guide, kAnyValue},  // any stage but 0, 2, 3 and 4 is one played through
    {Key::LevelOpen, {0, G::kLevelCompleted}},
    {Key::LevelStar, {0, G::kMaxStars}},
    {Key::Bullets, {0, G::kMaxAmmo}},
    {Key::WeaponLevel, {0, G::kMaxWeaponLevel}},
    {Key::WeaponOwn, kFlag},
    {Key::WeaponUse, kAnyValue},
    {Key::Achieve, kFlag},
    {Key::AchieveNum, kCount},
    {Key::SkillEnergy, {0, G::kFullSkillGauge}},  // the gauge: the only element loaded
    {Key::DateYear, kCount},
    {Key::DateMonth, {0, kMonthsPerYear}},  // 0 before the first prize
    {Key::DateDay, {0, kLongestMonth}},
    {Key::PrizeSave, kAnyValue},
    {Key::PrizeFree, kFlag},
    {Key::PrizeDayNum, kCount},
    {Key::LevelPerfect, kFlag},
    {Key::LevelUnfire, kFlag},
    {Key::LevelKey, kFlag},
    {Key::Kills, kCount},
    {Key::ImeiCopy, kAnyValue},
    {Key::HelpMark, kFlag},
    {Key::HeroType, kAnyValue},
    {Key::Hero2, kAnyValue},  // locked while non-zero
    {Key::Hero3, {0, G::kHero3Parts}},
    {Key::Hero3Parts, kFlag},
    {Key::LevelHero2, kFlag},
    {Key::LevelHero3, kFlag},
    {Key::Sell2, kCount},
    {Key::Share, kAnyValue},
    {Key::SaleNum, kCount},
    {Key::SaleTimes, kFlag},
    {Key::SaleDay, {0, kLongestMonth}},
    {Key::SaleHour, {0, kLastHourOfDay}},
    {Key::ShopOnSell, kAnyValue},  // [0] is checked by the sale load, the rest are unused copies
};
static_assert(listedInKeyOrder(kDomains), "one domain for each record key, in key order");

// The key lists of the group saves, each in its stored order.
// Coins, medals, grenades, the sound switch and heal boxes.
constexpr Key kStatusValues[] = {Key::Money, Key::Medal, Key::Grenades, Key::Voice, Key::Healbox};
constexpr Key kLevelMarks[] = {Key::LevelStar, Key::LevelPerfect, Key::LevelUnfire,
                               Key::LevelKey,  Key::LevelHero2,   Key::LevelHero3};
constexpr Key kWeaponUpgrade[] = {Key::WeaponLevel, Key::WeaponOwn};
constexpr Key kWeaponArrays[] = {Key::Bullets, Key::WeaponLevel, Key::WeaponOwn};
constexpr Key kAchievementValues[] = {Key::Achieve, Key::AchieveNum};
constexpr Key kDailyPrize[] = {Key::DateYear,  Key::DateMonth, Key::DateDay,
                               Key::PrizeSave, Key::PrizeFree, Key::PrizeDayNum};
constexpr Key kSale[] = {Key::SaleNum, Key::SaleTimes, Key::SaleDay, Key::SaleHour,
                         Key::ShopOnSell};
// The melee weapon's and the gun's slots; the third slot is kept by the full save alone.
constexpr int kArmedSlots = 2;

const KeyEntry& entryOf(Key id) {
    return kRecordKeys[static_cast<size_t>(id)];
}

bool isScalar(const KeyEntry& entry) {
    return entry.count == 1;
}

bool inFullSave(const KeyEntry& entry) {
    return entry.full == Full::kBoth || entry.full == Full::kFirstLoaded ||
           entry.full == Full::kIdentifierCopy;
}

// How many of the entry's elements the full load reads.
int readByFullLoad(const KeyEntry& entry) {
    if (entry.full == Full::kBoth || entry.full == Full::kLoadedOnly) return entry.count;
    return entry.full == Full::kFirstLoaded ? 1 : 0;
}

void saveEntry(const KeyEntry& entry) {
    if (isScalar(entry)) {
        common::SaveData(entry.key, *entry.field);
        return;
    }
    for (int i = 0; i < entry.count; ++i) common::SaveData(entry.key, entry.field, i);
}

// The first `count` elements, or the scalar itself.
void loadEntry(const KeyEntry& entry, int count) {
    if (isScalar(entry)) {
        if (count > 0) common::LoadData(entry.key, *entry.field);
        return;
    }
    for (int i = 0; i < count; ++i) common::LoadData(entry.key, entry.field[i], i);
}

void save(Key id) {
    saveEntry(entryOf(id));
}

void saveElement(Key id, int index) {
    const KeyEntry& entry = entryOf(id);
    common::SaveData(entry.key, entry.field, index);
}

void load(Key id) {
    loadEntry(entryOf(id), entryOf(id).count);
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

void saveWeaponUpgrade(int weapon) {
    for (Key id : kWeaponUpgrade) saveElement(id, weapon);
}

void saveArmedSlots() {
    for (int slot = 0; slot < kArmedSlots; ++slot) saveElement(Key::WeaponUse, slot);
}

void saveEquippedWeapon(int slot) {
    const int weapon = GameApp::s_WeaponUse[slot];
    if (checkIndex("SaveStatus", weapon, GameApp::kWeaponCount)) saveWeaponUpgrade(weapon);
}

std::string elementKey(const KeyEntry& entry, int index) {
    return isScalar(entry) ? entry.key : entry.key + std::to_string(index);
}

// Brings the first `count` elements of the entry into its key's range, with one log line for the
// field however many of its elements were outside.
void repairRange(const KeyEntry& entry, int count) {
    const Range range = kDomains[static_cast<size_t>(entry.id)].range;
    int outside = 0;
    int first = 0;
    int firstValue = 0;
    for (int i = 0; i < count; ++i) {
        int& value = entry.field[i];
        if (inRange(value, range.low, range.high)) continue;
        if (outside++ == 0) {
            first = i;
            firstValue = value;
        }
        value = std::clamp(value, range.low, range.high);
    }
    if (outside == 0) return;
    const std::string others = outside == 1 ? std::string()
                                            : ", as were " + std::to_string(outside - 1) +
                                                  " more \"" + entry.key + "\" values";
    eng::log("record: \"%s\" holds %d, outside %d-%d%s; brought into range",
             elementKey(entry, first).c_str(), firstValue, range.low, range.high, others.c_str());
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
    common::SaveData(GameApp::kPlayerNameKey, name);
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

// The entries of a damaged settings file that can still be read are the player's progress: they
// are taken back and written at once, while the damaged file stays aside as it was.
bool takeBackDamagedRecord() {
    if (eng::Settings::instance().recoverDamagedEntries() == 0) return false;
    common::SaveUpdate();
    return true;
}

// A stage missing from a damaged file whose other entries were taken back.
bool lostWithDamage(const std::string& stored, bool tookBack) {
    return tookBack && stored.empty();
}

void firstRunSetUp() {
    common::SaveGroup group;
    GameApp::SaveInit();
    GameApp::LoadImei();
    saveDefaultName();
}

}  // namespace

void GameApp::SaveMoney() {
    save(Key::Money);
}

void GameApp::SaveMedal() {
    save(Key::Medal);
}

void GameApp::SaveGuide() {
    save(Key::Guide);
}

void GameApp::SaveGetPrize() {
    save(Key::PrizeFree);
}

void GameApp::SavaHeroType() {
    save(Key::HeroType);
}

void GameApp::SaveHelpMark() {
    save(Key::HelpMark);
}

void GameApp::SaveShare() {
    save(Key::Share);
}

void GameApp::SaveStatus() {
    common::SaveGroup group;
    for (Key id : kStatusValues) save(id);
    saveElement(Key::SkillEnergy, 0);
    saveArmedSlots();
    for (int slot = 0; slot < kArmedSlots; ++slot) saveEquippedWeapon(slot);
    save(Key::Bullets);
    save(Key::Kills);
    save(Key::Hero2);
    SaveBody();
    save(Key::Sell2);
}

void GameApp::SaveBody() {
    common::SaveGroup group;
    save(Key::Hero3);
    save(Key::Hero3Parts);
}

void GameApp::SaveLevel(int level) {
    // Special levels (49-60) and the tutorial have no entry in the per-level arrays.
    if (!isLevel(level)) return;
    common::SaveGroup group;
    saveElement(Key::LevelOpen, level);
    if (isLevel(level + 1)) saveElement(Key::LevelOpen, level + 1);
    for (Key id : kLevelMarks) saveElement(id, level);
}

void GameApp::SaveAchievement() {
    common::SaveGroup group;
    save(Key::AchieveNum);
}

void GameApp::SaveAchievement(int index) {
    if (!checkIndex("SaveAchievement", index, kAchieveSlots)) return;
    common::SaveGroup group;
    for (Key id : kAchievementValues) saveElement(id, index);
    SaveMedal();
}

void GameApp::SaveWeapon() {
    common::SaveGroup group;
    for (Key id : kWeaponArrays) save(id);
}

void GameApp::SaveWeapon(int weapon) {
    if (!checkIndex("SaveWeapon", weapon, kWeaponCount)) return;
    common::SaveGroup group;
    saveWeaponUpgrade(weapon);
    SaveMoney();
}

void GameApp::SaveBullet(int weapon) {
    if (!checkIndex("SaveBullet", weapon, kWeaponCount)) return;
    common::SaveGroup group;
    saveElement(Key::Bullets, weapon);
    SaveMoney();
}

void GameApp::SaveEveryDayItem() {
    common::SaveGroup group;
    for (Key id : kDailyPrize) save(id);
}

void GameApp::SaveOnSale() {
    common::SaveGroup group;
    for (Key id : kSale) save(id);
}

void GameApp::LoadOnSale() {
    for (Key id : kSale) {
        load(id);
        repairRange(entryOf(id), entryOf(id).count);
    }
    // The sale entry indexes the shop catalogue; 0 makes the shop choose one anew.
    repair("shop sale entry", s_ShopOnSell[0], 0, kWeaponCount - 1, 0);
}

void GameApp::SaveInit() {
    common::SaveGroup group;
    saveArmedSlots();
    SaveStatus();
    SaveLevel(0);
}

void GameApp::SaveAll() {
    common::SaveGroup group;
    for (const KeyEntry& entry : kRecordKeys) {
        if (inFullSave(entry)) saveEntry(entry);
    }
}

void GameApp::LoadAll() {
    // A new installation identifier and the copy are written together.
    common::SaveGroup group;
    for (const KeyEntry& entry : kRecordKeys) {
        if (entry.full == Full::kIdentifierCopy) {
            LoadImei();
            saveEntry(entry);
        } else {
            loadEntry(entry, readByFullLoad(entry));
            repairRange(entry, readByFullLoad(entry));
        }
    }
    repairIndexFields();
}

// A first run writes its values over the record, so it starts only on a stage read as a number:
// never on damaged text, nor on a stage lost with the damage.
void GameApp::LoadGuide() {
    const char* key = entryOf(Key::Guide).key;
    const bool tookBack = takeBackDamagedRecord();
    std::string stored;
    common::LoadData(key, stored);
    if (common::LoadWholeNumber(key, s_FirstLogin) && !lostWithDamage(stored, tookBack)) return;
    eng::log(
        "record: the tutorial stage \"%s\" cannot be read; the stored record is kept and "
        "loaded as one past the tutorial",
        stored.c_str());
    s_FirstLogin = kTutorialOverStage;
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
