// The application object. Its only instance data is its key-click registration: the player's
// progress record lives in its class statics, readable and writable from every screen, and each
// group of fields is written to the settings file by the matching save operation as one step: its
// values are set, then flushed once, atomically, before it returns.
//
// Sources: the record operations are in GameAppRecord.cpp and the weapon-table operations in
// GameAppWeapons.cpp, leaving GameApp.cpp to the launch, lifecycle, scene and audio operations.
#pragma once

#include <limits>

#include "app/LevelRanges.h"
#include "engine/scene/Application.h"

namespace eng {
class Scene;
}
class BKeyManage;

// Kinds of visual change into a new scene.
enum eTransition {
    kTransitionWipeHorizontal = 0,
    kTransitionWipeVertical = 1,
    kTransitionNone = 2,
    kTransitionWipeInsideOut = 3,
    kTransitionFade = 4,
};

// The three heroes, as s_HeroType counts them; the third is the robot, whose weapons and
// animations differ from the other two's.
constexpr int kHeroTypes = 3;
constexpr int kFirstHero = 0;
constexpr int kSecondHero = 1;
constexpr int kBotHero = 2;

class GameApp : public eng::Application {
public:
    static constexpr int kLevelCount = kChapterLevelCount;  // the record keeps levels 0-35
    static constexpr int kWeaponCount = 18;
    static constexpr int kWeaponSlots = 3;
    static constexpr int kAchieveSlots = 63;
    static constexpr int kSkillValues = 2;
    static constexpr int kPrizeSlots = 10;
    static constexpr int kHero3Parts = 6;
    static constexpr int kSaleValues = 4;

    // Caps that the record's writers keep.
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxHealBoxes = 3;
    static constexpr int kMaxGrenades = 99;
    static constexpr int kMaxMedals = 99999;
    static constexpr int kMaxAmmo = 999;
    static constexpr int kMaxWeaponLevel = 3;
    static constexpr int kFullSkillGauge = 100;
    // A count without a cap of its own stays below half the int range, so adding a reward, a
    // price or another such count to it cannot overflow.
    static constexpr int kCountLimit = std::numeric_limits<int>::max() / 2;
    // The states of an s_LevelOpen entry.
    static constexpr int kLevelLocked = 0;
    static constexpr int kLevelOpen = 1;
    static constexpr int kLevelCompleted = 2;
    // s_FirstLogin after the tutorial, while the first chapter level is still to be picked: the
    // menus let only that one be chosen.
    static constexpr int kFirstLevelStage = 4;
    // s_FirstLogin once the tutorial and its steps are over.
    static constexpr int kTutorialOverStage = 5;
    // s_FirstLogin once the tutorial is won: hero selection shows its guide, and choosing waits.
    static constexpr int kTutorialWonStage = 2;

    // ---- Progress record ----
    static int s_Money;                      // coins
    static int s_Medal;                      // medals, the second currency
    static int s_GrenadeNum;                 // grenades carried
    static int s_VoiceOpen;                  // sound on (1) or off (0)
    static int s_Healbox;                    // heal boxes carried
    static int s_FirstLogin;                 // tutorial / first-login stage: 0, 2, 3, 4, 5
    static int s_LevelOpen[kLevelCount];     // 0 locked, 1 open, 2 completed
    static int s_LevelStar[kLevelCount];     // best stars, 0-3
    static int s_BulletNum[kWeaponCount];    // ammunition carried
    static int s_WeaponLevel[kWeaponCount];  // upgrade level
    static int s_WeaponOwn[kWeaponCount];    // 1 owned
    static int s_WeaponUse[kWeaponSlots];    // melee weapon, gun, consumable slot (-1 none)
    static int s_Achieve[kAchieveSlots];     // 1 once the reward is claimed
    static int s_AchieveNum[kAchieveSlots];  // progress counters
    static int s_SkillEnergy[kSkillValues];  // skill gauge, melee slot counter
    static int s_DateYear;   // hours since the epoch at the start of the last prize day
    static int s_DateMonth;  // month of the last daily prize
    static int s_DateDay;    // day of month of the last daily prize
    static int s_PrizeSave[kPrizeSlots];     // prize-wheel slots; [0] = -1 draws them anew
    static int s_PrizeFree;                  // 1 while today's free draw is available
    static int s_PrizeDayNum;                // consecutive login days
    static int s_LevelPerfect[kLevelCount];  // won without being hit
    static int s_LevelUnfire[kLevelCount];   // won without firing
    static int s_LevelKey[kLevelCount];      // hidden treasure found
    static int s_KillMonster;                // monsters killed in all levels
    static int s_imei;                       // this installation's identifier, non-negative
    static int s_HelpMark;                   // the title screen's help hint was shown
    static int s_HeroType;                   // selected hero 0-2
    static int s_Hero2;                      // second hero locked while non-zero
    static int s_Hero3;                      // third hero: parts still missing
    static int s_Hero3Array[kHero3Parts];    // third hero's parts collected
    static int s_LevelHero2[kLevelCount];    // won with the second hero
    static int s_LevelHero3[kLevelCount];    // won with the third hero
    static int m_Sell2;                      // stored skill refills
    static int m_Share;                      // the main menu's share choice
    static int s_OnSaleNum;                  // shop sale: stock left
    static int s_OnSaleTimes;                // shop sale: 1 during the first stock round
    static int s_OnSaleDay;                  // shop sale: day of the last visit
    static int s_OnSaleHour;                 // shop sale: hour of the last visit
    static int s_ShopOnSell[kSaleValues];    // [0] the entry on sale, 0 = none chosen yet

    // The settings key of the player's name, written on the first run and sent with the record.
    static constexpr const char* kPlayerNameKey = "name";

    // Run-time only, never saved.
    static bool m_bHasShopLayer;
    // Effects volume remembered while the sound is off (engine volume units; above 1 is full).
    static int m_voice;

    // ---- Lifecycle ----
    GameApp() = default;
    // Takes its key click back from the key manager, lets go of the record-server client and
    // abandons its requests, then shuts the audio down.
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    // ---- Scene changes ----
    // Pauses the running scene and replaces it at once; nothing for a null scene.
    static void ChangeScene(eng::Scene* scene);
    // Pauses the running scene and moves to `scene` through the transition of `kind`; kinds
    // without a transition leave the running scene where it is, paused.
    static void ChangeScene(eng::Scene* scene, eTransition kind, float seconds);

    // ---- Audio with the sound switch ----
    static void AudioInit1();
    static void AudioInit2();
    static void AudioInit3() {}
    static void AudioPlayBgm(const char* path, bool loop);
    static void AudioStopBgm();
    static void AudioStopB();
    static void AudioPause();
    static void AudioResume();
    // The engine's effect id, or -1 while the sound is off.
    static int AudioPlayEffect(const char* path);
    // Effects are never stopped one by one.
    static void AudioStopEffect(int /*id*/) {}
    static void AudioSetVoice();
    // Flips the sound switch; the caller saves the record.
    static void AudioSwitch();
    // The remote's click for the four direction keys. The key manager runs it only when a
    // direction key moved a layer's focus, never for a key binding; returns the callback's id.
    // The application keeps one registration: a new one replaces the previous.
    int AddKeyClick(BKeyManage& keys);
    void onDirKeyReleased(int key);

    // ---- Saving and loading the record ----
    static void SaveMoney();
    static void SaveMedal();
    static void SaveGuide();
    static void SaveGetPrize();
    static void SavaHeroType();
    static void SaveHelpMark();
    static void SaveShare();
    static void SaveStatus();
    static void SaveBody();
    static void SaveLevel(int level);
    static void SaveAchievement();
    static void SaveAchievement(int index);
    static void SaveWeapon();
    static void SaveWeapon(int weapon);
    static void SaveBullet(int weapon);
    static void SaveEveryDayItem();
    static void SaveOnSale();
    static void LoadOnSale();
    static void SaveInit();
    static void SaveAll();
    // Reads s_FirstLogin at launch. Entries of a damaged settings file that can still be read are
    // taken back first; a stage that cannot be read from a record that exists counts as
    // kTutorialOverStage, so the record is loaded rather than overwritten by a first run.
    static void LoadGuide();
    // Reads the whole record but the stage; every value outside its range is brought back into
    // it, with one log line per field.
    static void LoadAll();
    // First run (stage 0): writes the initial record and the default player name.
    static void DataInit();
    // Loads the stored record, or on the first run does what DataInit does.
    static void DataInit2();
    // Sets s_imei from the installation identifier kept in the settings file, creating a random
    // one the first time.
    static void LoadImei();

    // ---- Weapon table ----
    // The weapon's display on the hero's armature: 20 and above a blade display (index - 20),
    // below 20 a hand display; -1 for no display.
    static int WeaponIndex(int id);
    // Fire interval in frames at the weapon's upgrade level.
    static int WeaponSpeed(int id);
    // Damage per hit at the weapon's upgrade level.
    static int WeaponDamage(int id);

private:
    void RemoveKeyClick();

    BKeyManage* m_pKeyClickManager = nullptr;  // where the key click is registered
    int m_iKeyClickId = 0;                     // 0: none registered
};
