// The gameplay controller of a level: builds the level's map, background and hero into the
// level scene, runs the frame loop, and holds the hero's state that input sets and the motion
// step applies. One exists while a level runs, reached through GetGameControler().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "keynav/UseKeyBase.h"
#include "play/AttackingObject.h"
#include "play/BoxDown.h"
#include "play/CBackground.h"
#include "play/CFlashControl.h"
#include "play/CFrontground.h"
#include "play/Chopper.h"
#include "play/ControlButtons.h"
#include "play/GuideRules.h"
#include "play/ItemObject.h"
#include "play/MonsterBoxIndex.h"
#include "play/MonsterInfomation.h"
#include "play/Shells.h"

class ccbBossBox;
class ccbControlMenu;
class ccbGameBossMenu;
class ccbSkillLayer;
class ccbGameoverBtnMenu;
class ccbGameoverMenu;
class ccbGetItemLayer;
class ccbPauseMenu;
class ccbStartGame;

class CGameControler : public eng::Layer, public UseKeyBase {
public:
    static constexpr int kKeySlots = kControlButtons;  // the key state has one per button
    static constexpr int kKeyLeft = 0;
    static constexpr int kKeyRight = 1;
    static constexpr int kKeyAttack = 2;
    static constexpr int kKeyJump = 3;
    static constexpr int kKeyGrenade = 6;
    static constexpr float kHeroHeight = 88.f;
    // Key set-ups, one per state of a level.
    static constexpr int kKeyPlay = 101;        // playing: the keys press the control buttons
    static constexpr int kKeyPause = 102;       // the pause menu
    static constexpr int kKeyExitColumn = 103;  // the post-battle panel's exit column
    static constexpr int kKeyResultRow = 104;   // the result row after a win
    static constexpr int kKeyLost = 105;        // the loss form's buttons
    static constexpr int kKeyRevival = 106;     // the revival choice
    static constexpr int kKeyPostBattle = 109;  // the post-battle panel
    static constexpr int kKeySupply = 111;      // the supply panel
    static constexpr int kKeyTitle = 112;       // the tutorial's trial-weapon title
    static constexpr int kKeyExit = 113;        // the exit question
    // In the tutorial the pause waits until the guide has come to its pause step.
    static constexpr int kGuidePauseStep = 13;
    // The start plane on the map layer and the wave banner on the controller.
    static constexpr int kStartPlaneTag = 56;
    static constexpr int kStartPlaneZ = -1;
    static constexpr int kWaveBannerTag = 55;
    static constexpr int kWaveBannerZ = 18;

    static CGameControler* NewGameControler(eng::Scene* scene, int level, int difficult);
    static CGameControler* GetGameControler() { return s_pGameControler; }
    ~CGameControler() override;

    // Level start, in the loading screen's order.
    void GameLoadingSecond();
    void GameStart();
    void HeroStart();
    void TimerStart(float dt);
    // The start plane carries the hero in (levels up to 29); play begins when it flies out.
    void PlaneFly();
    // Without a usable plane: the hero drops in alone and play begins once he has landed.
    void StartWithoutPlane();
    // The tutorial's supply box: the plane lowers it (talk page 13).
    void SupplyBoxFall();
    // The supply box has opened: the tutorial's trial-weapon title follows.
    void SupplyBoxOpened();
    void Timer(float dt);
    void update(float dt) override;

    // Map sections.
    bool SwitchMapStart();
    void SwitchMap();
    void SwitchMapEnd();

    // Hero motion, collision and camera.
    void HeroFall();      // gravity, head bump and landing
    void ReadMoveKeys();  // the held direction keys set the walk
    void HeroMove();      // aim point, vertical move, knock-back, horizontal move
    void SetLocation();   // places the hero, the map and the background
    void ShakeWindow();
    bool CheckInWall(float x, float y, float halfWidth, float height);
    bool CheckCrash(float x, float& y, float halfWidth, float height, float lift, bool blocking);
    // [a, a + b] and [c, c + d] overlap, touching included; never while the hero rises (the
    // hero's box then passes through everything, and no shot or swing hits).
    bool RectInRect(float a, float b, float c, float d) const {
        if (m_fFallSpeed > 0.f && !m_bHeadTest) return false;
        return a <= c + d && c <= a + b;
    }
    bool RectInRectForJump(float a, float b, float c, float d) const;
    void HeroAim();
    void HeroAction();

    // Pause and the exit question. The pause menu of "7.ccbi" is made once with the level, at
    // z-order 21 over the shade (17) that pausing adds; without the file nothing pauses.
    static constexpr int kPauseMenuTag = 51;
    static constexpr int kPauseMenuZ = 21;
    static constexpr int kPauseShadeTag = 1044;
    void AddPauseMenu();
    void PauseGame(int);
    // The pause menu hands play back: the level and the hero run again, the shade goes, and the
    // tutorial's guide moves past its pause step.
    void ResumeFromPause();
    // The tutorial's supply button: health, heal packs, ammunition and grenades refilled, then
    // the menu resumes play.
    void TutorialSupply();
    ccbPauseMenu* m_pPauseMenu = nullptr;
    void keyBackClicked() override;
    void OnExitGame(eng::Ref* sender);
    void ExitYes(eng::Ref* sender);
    void ExitNo(eng::Ref* sender);

    // Hero control.
    using UseKeyBase::initKey;
    // Installs the key set-up of a state (above), after clearing every binding, focus point
    // and key blocker.
    void initKey(int state);
    // Hides the highlight and removes every binding and focus point.
    void clearAllKey();
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override;
    void ccTouchesBegan(const std::vector<eng::Touch*>& touches);
    void ccTouchesMoved(const std::vector<eng::Touch*>& touches);
    void ccTouchesEnded(const std::vector<eng::Touch*>& touches);
    void onTouchFighter(int);
    void onTouchMoveLeft();
    void onTouchMoveRight();
    void onTouchJump();
    void MoveCheck(int dir, int value);
    void MoveCheckInJump(int dir, int value);
    void ReleaseDirections();
    // The pressed or normal picture of each button from the key state, while standing.
    void ButtonPressCheck();

    // Hero weapons and shots.
    void SetUpWeapons();  // both slots, at level start
    void checkWeaponType();
    void checkAttack(float dt);
    void CreateAttack();
    void AttackRun();
    void AttackCheck();
    void BulletAimMonster(eng::Node* fragment);
    void ShellRun();  // casings, moved with the map objects
    void onTouchFighter2(int value);
    void onTouchChangeFigher();
    void onTouchChangeFigher2();
    void ceaseFire();
    void loseAttack(float dt);
    void CallBackGas(eng::Node* node);
    // Automatic targeting.
    MonsterInfomation* finderNearstMonster();
    void checkHeroAndMonDistance(float distance);
    void autoChangeFighterCheckForMonster(MonsterInfomation* m);
    void autoTowardCheckForHero(MonsterInfomation* m);
    void autoTowardCheckForHero(MapObject* object);
    void changeHeroToward(MonsterInfomation* m);
    void autoAttackCheckForMonster(MonsterInfomation* m);
    void autoAttackCheckForBox(bool pressed);

    // Monsters.
    void MonsterFresh();
    void VIPCheck();
    void MonsterRun();
    void MonsterAttackRun();
    bool MonsterMove(MonsterInfomation* m, int anim, bool patrol);
    bool MonsterMoveCommon(MonsterInfomation* m, bool patrol, float step);
    bool MonsterMoveCheck1(float x, float& y);
    bool MonsterMoveCheck2(float x, float y);
    // The range test: shows the armature near the screen; false when far beyond it.
    bool SetVisible(eng::Node* armature, float x, float y);

    // Damage, kills, drops and items.
    int MonsterBeAttack(MonsterInfomation* m, int damage, int how);
    void CreateItem(float& x, float& y, int what, int value);
    void ItemCheck();
    void GetMoney(int coins);
    void CreateCombo();
    void MonsterBeFire(eng::Node* node);
    void GetItemEffectOver();
    void CallBackRemoveSelfP(eng::Node* node, eng::Node* particle);
    void CallBackRemoveSelf(eng::Node* node);
    void CallBackRemoveSelf2(eng::Node* node);

    // The hero takes a hit.
    void BeAttack(int damage);

    // Map objects: the object pass near the hero, the oil-can blast, the cage effect over a
    // trapped hero, and the end callbacks of the objects' effects.
    void ObjectRun();
    void OilcanBomb(eng::Node* can);
    void CreateInPrisonPlist();
    void CallBackInPrison(eng::Node* particle);
    void CallBackDropOver(eng::Node* node, MapObject* object);
    void CallBackGasOver(eng::Node* node, MapObject* object);
    void CallBackBoxDestroy(eng::Node* node, eng::Node* particle);
    // The trapped-hero countdown of each frame: 1 health every 10 frames and the cage effect.
    void TrappedCountdown();
    int m_iKeys = 0;                   // keys picked up in the level
    eng::Node* m_pKeyTip = nullptr;    // the door's "more keys" hint, made once
    eng::Node* m_pInPrison = nullptr;  // the cage particle over the trapped hero
    bool m_bHeldByTrap = false;        // a sinking trap holds the hero this frame
    int m_iTrapFrames = 0;             // frames held by sinking traps, for the health loss

    CFrontground* GetFront() const { return m_pFront; }
    CBackground* GetBack() const { return m_pBack; }
    CHero* GetHero() const { return m_pHeroHolder->GetHero(); }

    // General state.
    int m_iLevel = 0;
    int m_iDifficult = 0;
    int m_iLevelKind = 0;
    int m_iMapScreens = 0;
    int m_iSectionCount = 0;
    int m_iSectionIndex = 0;
    int m_iScrollLimitX = 0;
    bool m_bStopped = true;
    bool m_bExitAsked = false;
    bool m_bWalkOut = false;
    bool m_bInBossArena = false;
    bool m_bCameraToArena = false;
    bool m_bWon = false;
    bool m_bHeroDead = false;
    bool m_bBossBoxPhase = false;
    int m_iWinCountdown = 0;
    int m_iTimeFrames = 0;
    int m_iTimeBlocks = 0;
    float m_fAttackHoldTime = 0.f;
    float m_fFrameTime = 0.f;

    // Hero state.
    float m_fHeroX = 0.f;
    float m_fHeroY = 0.f;
    float m_fHeroScreenX = 0.f;
    float m_fFacing = 1.f;
    float m_fMoveSpeedX = 0.f;
    float m_fFallSpeed = 0.f;
    int m_iJumpCount = 0;
    int m_iMaxJumps = 2;
    float m_fThirdJumpSpeed = 14.1f;
    float m_fWalkSpeed = 4.3f;
    int m_iFloorY = 0;
    float m_fLimitX = -1.f;
    float m_fSafeX = 0.f;
    float m_fSafeY = 0.f;
    int m_iShakeFrames = 0;
    int m_iStunFrames = 0;
    int m_iFrozenFrames = 0;
    int m_iTrappedFrames = 0;
    int m_iGrenadeThrow = 0;
    int m_iSlopeState = 0;
    int m_iKeyState[kKeySlots] = {};
    bool m_bLastDirRight = true;
    int m_iMotionState = 0;
    bool m_bStanding = false;
    bool m_bFalling = false;
    bool m_bRedressPending = false;
    bool m_bOnPlatform = false;   // this frame, on a type-19 platform
    bool m_bTouchObject = false;  // this frame, touching a map object
    bool m_bMoveOnScreen = false;
    float m_fAimX = 0.f;
    float m_fAimY = 0.f;
    bool m_bAimTarget = false;  // a monster in front: the gun aims at it
    float m_fAimTargetAngle = 0.f;
    bool m_bNpcTalkStarted = false;
    int m_iMonsterSet[3] = {};  // the monster sets drawn for levels 49 and above
    int m_iGuideStage = 0;      // the tutorial guide's stage
    int m_iGuideNext = 1;       // the stage the tutorial guide moves to next
    int m_iTutorialDrops = 0;   // drops left before the tutorial's hero part
    bool m_bSupplyBoxOpened = false;
    int m_iGuideButtons = 0;      // control buttons the tutorial shows; also the last hint's number
    int m_iGuidePage = 1;         // the talk page last shown
    bool m_bGuidePaused = false;  // a hint overlay has frozen the game
    bool m_bGuideWeaponTaken = false;  // the tutorial's second weapon has been picked up
    bool m_bTrialWeapons = false;      // the tutorial's trial weapons are in the slots
    int m_iNpcPages = 0;               // pages left in the level's talk

    // The tutorial guide and the level talks. The guide's nodes are the controller's children
    // (the place marker and its arrow sit on the map).
    static constexpr int kGuideMovedMarkerTag = 191;
    static constexpr int kGuideMovedArrowTag = 192;
    static constexpr int kGuidePointerTag = 193;  // on the map: the arrow of the marker
    static constexpr int kGuideMarkerTag = 194;
    static constexpr int kGuideBlinkTag = 195;
    static constexpr int kGuideHintTag = 196;
    static constexpr int kGuideDialogTag = 197;
    static constexpr int kGuideCommanderTag = 198;
    static constexpr int kGuidePageTag = 199;
    static constexpr int kGuideTitleTag = 901;  // the trial-weapon title's dark layer
    static constexpr int kGuideTitleMenuTag = 902;
    void GuideCheck();
    void GuideTalk(int page, int placement);
    void GuideTalkLogic(float dt);
    void GuideShield(int n);
    void GuideResume(eng::Ref* sender);
    void GuideGoToChoseHero(float dt);
    void GuideVIPTitle();
    void GuideVIPTitleBack(eng::Ref* sender);
    // Shows the control buttons m_iGuideButtons allows and hides the others (tutorial only).
    void RefreshGuideButtons();
    // A hint overlay is up while `page` is the talk page last shown.
    bool GuideHintShown(int page) const;
    // The guide's own node of a tag on the controller (null when it has none up). The revival
    // choice uses some of the same tags: the guide finds and removes only the nodes it added.
    eng::Node* GuideNode(int tag) const;
    // The hint answers of the control handlers (each true when it answered a shown hint).
    bool GuideAnswerWalk();
    bool GuideAnswerJump();
    bool GuideAnswerAttack();
    bool GuideAnswerTouch();
    bool GuideAnswerGrenade();
    bool GuideAnswerSkill();
    bool GuideAnswerPause();
    void NPCTalkStart();
    void NPCTalk(float dt);
    void TipOver();

    // Weapons: slot 0 the knife, slot 1 the gun.
    int m_iSlotWeapon[2] = {};
    int m_iSlotAmmo[2] = {};
    int m_iSlotBoxWidth[2] = {};
    int m_iSlotBoxHeight[2] = {};
    int m_iSlotDamage[2] = {};
    int m_iSlotInterval[2] = {};
    int m_iWeaponSlot = 1;  // 0 the knife, 1 and 2 the gun
    int m_iGunFlashKind = -1;
    int m_iMuzzleX = 0;
    int m_iMuzzleY = 0;
    bool m_bGunPierces = false;
    bool m_bGunNoShells = false;
    std::string m_strBulletPicture;
    std::string m_strKnifeSound;
    // Knife poses 1-7 (the fifth the swing) and the gun poses, as animation numbers.
    int m_iKnifeAnim[7] = {};
    int m_iGunPoseAnim[2] = {};
    bool m_bFlameOn = false;
    AttackingObject* m_pFlameShot = nullptr;
    eng::Node* m_pFlameSprite = nullptr;
    eng::Node* m_pSmokePuff = nullptr;
    eng::Texture* m_pShellTexture = nullptr;  // retained
    int m_iFireCooldown = -1;                 // -1 idle
    int m_iBurstLeft = 0;
    bool m_bFireRequested = false;
    bool m_bShotReady = false;
    bool m_bAttackHeld = false;
    int m_iShellCooldown = 0;
    int m_iNextShotId = 0;
    std::vector<AttackingObject*> m_vecAttack;
    std::vector<Shells*> m_vecShells;
    MonsterInfomation* m_pAutoTarget = nullptr;
    bool m_bAutoFight = true;

    // Monsters.
    std::vector<MonsterInfomation*> m_vecMonster;
    MonsterBoxIndex m_MonsterBoxes;  // taken at the start of each attack pass
    std::vector<Chopper*> m_vecChopper;
    int m_iWave = 0;
    int m_iLastWave = 0;
    int m_iWaveCountdown = 100;
    int m_iSummon = 0;
    int m_iSummonX = 0;
    int m_iSummonY = 0;
    bool m_bChaseAll = false;
    bool m_bMonsterLoaded[kMonsterKinds] = {};
    int m_iEscortHitFrames = 0;
    bool m_bEscortHit = false;
    int m_iEscortWarnFrames = 0;
    int m_iSpawnSection = 0;  // the gate section whose spawns are live; gates move it on
    // Escort levels: the escorted person's health bar, the arrows to monsters far off on the
    // left and right, and the two warnings shown when the person is hit.
    eng::Node* m_pEscortBarBack = nullptr;
    eng::ProgressTimer* m_pEscortBar = nullptr;
    eng::Node* m_pEnemyTip[2] = {};
    eng::Node* m_pEscortWarn[2] = {};

    // Kills, coins and items.
    std::vector<ItemObject*> m_vecItem;
    int m_iLevelMoney = 0;
    int m_iKillCount = 0;
    int m_iCombo = 0;
    int m_iComboTimer = 0;
    int m_iBestCombo = 0;
    bool m_bComboShown = false;
    int m_iSectionQuota = 0;
    static constexpr int kSoundSlots = 6;
    bool m_bSoundSlot[kSoundSlots] = {};  // a death or hit sound played this frame
    bool m_bSlashShown = false;           // a knife slash effect shown this frame
    eng::Node* m_pGetItemEffect = nullptr;
    int m_iGrenadeNum = 0;  // grenades carried in the level
    int m_iSkillEnergy = 0;
    int m_iBossBarPercent = 100;  // what the boss bar shows of the boss's health
    // Boss 2: each part's beam while it shows, and the parts' marks on the boss bar.
    eng::Node* m_pBossBeam[MonsterInfomation::kParts] = {};
    eng::Node* m_pBoss2Marker[MonsterInfomation::kParts] = {};

    // The thrown grenade: one at a time, from GrenadeCreate until it falls off the map or its
    // explosion has played.
    struct GrenadeFlight {
        float x = 0.f;
        float y = 0.f;
        float vx = 0.f;
        float vy = 0.f;
        float rotation = 0.f;  // degrees
        int dir = 1;           // the facing it was thrown with
    };
    void GrenadeCreate();
    void GrenadeRun();
    void GrenadeBomb();   // on a wall or solid object
    void GrenadeBomb1();  // on a monster
    void GrenadeOver();   // the grenade is gone: picture removed, a new throw allowed
    // A thrown grenade is still flying or exploding.
    bool GrenadeOut() const { return m_pGrenade || m_bGrenadeExploding; }
    // A blast at (x, y), for grenades and oil cans: it hurts the monsters within reach in this
    // frame's attack check and, being on the attack list as kind kBlast until then with a shot
    // id of its own, the map objects of the object pass, each once.
    void AddBlast(float x, float y, float width, int damage);
    eng::Sprite* m_pGrenade = nullptr;
    GrenadeFlight m_Grenade;
    bool m_bGrenadeExploding = false;

    // Health and the level's tasks.
    int m_iHealth = 100;
    int m_iDamageTaken = 0;  // all damage the hero took in the level
    int m_iHealBoxes = 0;
    int m_iEscortHealth = 100;
    bool m_bHitEffectReady = true;
    bool m_bPerfect = true;
    bool m_bUnfire = true;
    static constexpr int kTaskKinds = 8;
    int m_iTaskId[3] = {};
    bool m_bTaskOn[kTaskKinds] = {};
    int m_iTaskValue[kTaskKinds] = {};
    int m_iTaskParam[kTaskKinds] = {};
    bool m_bTaskDone[kTaskKinds] = {};
    int m_iStars = 0;

    // The HUD control menu, the skill cut-in and the HUD portraits.
    static constexpr int kControlMenuTag = 50;
    static constexpr int kControlMenuZ = 4;
    static constexpr int kSkillLayerTag = 54;
    static constexpr int kSkillLayerZ = 17;
    // The band portraits of full, high, middle and low health (the band shows its own).
    static constexpr int kPortraitBands = 4;
    static constexpr int kPortraitTag = 200;  // band b has tag 200 + b
    static constexpr int kPortraitZ = 5;
    static constexpr int kPortraitRingTag = 204;
    // Reads "6.ccbi" and "19.ccbi" into the controller; a layout that cannot be read leaves its
    // pointer null and the level plays without it.
    void AddControlMenu();
    void AddSkillLayer();
    // The four band portraits in the HUD's socket, the first shown, under a ring whose light
    // runs round three times every few seconds.
    void AddPortraits();
    // Slides the HUD in; the tutorial starts with the knife's button set.
    void ShowControlMenu();
    // The button set of the slot in hand, by the level kind.
    static int ControlMenuType(int levelKind, bool gunInHand);
    ccbControlMenu* m_pControlMenu = nullptr;
    ccbSkillLayer* m_pSkillLayer = nullptr;

    // The level's result: the result panel and its button row, made at level load.
    static constexpr int kGameoverMenuTag = 52;
    static constexpr int kGameoverMenuZ = 22;
    static constexpr int kGameoverBtnMenuTag = 53;
    static constexpr int kGameoverBtnMenuZ = 23;
    // The panel has finished counting: the stars, then the button row.
    void ShowStar();
    // The button row after a win (with the result row's keys); after a loss the loss form's keys.
    void ShowOverBtn(float dt);
    // Back to the menu scene: the level's chapter, or the chapter view from level 30 on.
    void GameOver(float dt);
    ccbGameoverMenu* m_pGameoverMenu = nullptr;
    ccbGameoverBtnMenu* m_pGameoverBtnMenu = nullptr;

    // The boss arena and its reward: the warning shown on entering, the intro's end, the reward
    // phase from the boss's death (the crates that fall and land as breakable crates, the reward
    // box whose end wins the level), the boss bar, and the result's stars and boss stamp.
    static constexpr int kBossMenuTag = 798;
    static constexpr int kBossMenuZ = 10;
    static constexpr int kBossBoxZ = 4;
    static constexpr int kBossBoxTag = kControlMenuTag;  // shared: found by pointer only
    static constexpr int kBossRewardTag = 932;
    static constexpr int kBossBarTag = 19;
    static constexpr int kBossBoxCountdown = 450;
    static constexpr int kBoxObjectRecords = 255;  // the reward phase's fresh map objects
    // The warning of "12.ccbi" over the level; without the file the intro runs without it.
    void AddBossWarning();
    void BossMovie(float dt);
    void BossBoxStart(float x, float y);
    void dropBox();
    void BossBox();
    // The boss bar of a spawning boss: its frame, the picture under the bar, the bar at 100 %.
    void AddBossBar();
    // The bar shows m_iBossBarPercent.
    void ShowBossBar();
    void ShowStarMovie1(float dt);
    void ShowStarMovie2(float dt);
    void ShowStarMovie3(float dt);
    void ShowStarBoss(float dt);
    void ShowStarBoss1();
    // Landing and start heights of the falling crates, and the landed crate's lift, by level.
    static float BoxLandY(int level);
    static float BoxTopY(int level);
    static float BoxLandLift(int level);
    std::vector<BoxDown*> m_vecBoxDown;
    int m_iBoxObjects = 0;
    bool m_bBossBoxDone = false;
    int m_iStarsShown = 0;
    ccbGameBossMenu* m_pBossMenu = nullptr;  // the warning while it shows
    ccbBossBox* m_pBossBox = nullptr;        // the reward box once shown
    eng::Node* m_pBossReward = nullptr;      // the reward particle until the box comes
    eng::Node* m_pBossBarFrame = nullptr;
    eng::ProgressTimer* m_pBossBar = nullptr;
    // The post-battle panel is open over the result screens: their buttons wait.
    bool m_bPostBattleOpen = false;
    // The post-battle and supply panel of "25.ccbi": made with the level's end, and anew each
    // time play runs out (the gun's last cartridge, the grenade button with none left). Without
    // the file neither form opens: play goes on and the result screens keep their own keys.
    static constexpr int kItemPanelTag = 56;
    static constexpr int kItemPanelZ = 25;
    // The supply form halts play until it closes; never in the tutorial.
    void showBuJiLayer();
    // Opens the post-battle form over the result screens (after a win or a loss); false when
    // there is no panel, and the result screens take the keys themselves.
    bool OpenPostBattlePanel(bool won);
    // The result screens' buttons lie under the post-battle panel's and were registered for
    // touches first: while the panel is open they take none, so that its buttons get them.
    void ResultMenusTakeTouches(bool take);
    ccbGetItemLayer* m_pItemLayer = nullptr;
    int m_iSupplyPanel = 0;  // 1 while the supply form is open
    // The HUD coin counter, climbing toward m_iLevelMoney; a lost level pays what it shows.
    int m_iShownMoney = 0;

    // Hits, heals, death and revival, the level's result, the limit boards and the controller's
    // HUD numbers.
    static constexpr int kFullHealth = 100;
    static constexpr int kHealBoxSlots = GameApp::kMaxHealBoxes;  // heal boxes carried, at most
    static constexpr int kFullIconTag = 220;  // heal box i: full icon 220 + i, empty 225 + i
    static constexpr int kEmptyIconTag = 225;
    static constexpr int kFallDeathY = -200;  // fallen out of the map
    // The revival choice's nodes: the dark layer, the close menu, the revive menu, the picture
    // and the frame.
    static constexpr int kChoiceShadeTag = 194;
    static constexpr int kChoiceCloseTag = 196;
    static constexpr int kChoiceReviveTag = 197;
    static constexpr int kChoicePictureTag = 198;
    static constexpr int kChoiceFrameTag = 199;
    static constexpr int kReviveMedals = 100;
    static constexpr int kReviveMagazines = 10;
    static constexpr int kReviveGrenades = 10;
    static constexpr int kMaxLevelAmmo = GameApp::kMaxAmmo;
    static constexpr int kResultShadeTag = 10;
    // The controller's HUD numbers.
    static constexpr int kMoneyNumberTag = 801;
    static constexpr int kMinutesNumberTag = 802;
    static constexpr int kSecondsNumberTag = 803;
    static constexpr int kGrenadeNumberTag = 804;
    static constexpr int kAmmoNumberTag = 805;
    static constexpr int kQuotaBadgeTag = 348;
    // Health bands of the portraits: full, high, middle, low.
    static int HealthBand(int health);
    // The survival time of a level's chapter, in seconds.
    static int SurvivalSeconds(int level);
    // Seconds of play, as the limits and the quick-win task read them.
    int PlaySeconds() const;
    void DeadCheck();
    void Relife();
    void RelifeMovie(float dt);
    void WinCheck();
    void Win(float dt);
    void Lose(float dt);
    void ShowScore();
    void NeedKillShow();
    bool LimitInit();
    void LimitUpdata();
    void ShowHealBox();
    void reloadResCount();
    void HealEffectOver1();
    void HealEffectOver2();
    void HealParticleOver();
    void HeadShakeOver();
    void BloodRemove();
    void CallBackRemoveSelfRelife();
    // The revival choice's buttons: medals, supplies, giving up.
    void OnReviveMedal(eng::Ref* sender);
    void OnReviveSupply(eng::Ref* sender);
    void OnReviveClose(eng::Ref* sender);
    bool ChoiceOpen() const { return m_bChoiceOpen; }
    int BloodCount() const { return int(m_vecBlood.size()); }
    int m_iLowHealthCooldown = 0;
    int m_iHitSoundCooldown = 0;
    bool m_bPortraitHit = false;
    bool m_bChoiceOpen = false;
    int m_iTimeLimit = 0;
    int m_iLimitLeft = 0;
    bool m_bLimitIntro = false;
    eng::Node* m_pLimitBoard = nullptr;
    int m_iStoredRefills = 0;  // skill refills, from the record
    int m_iHeals = 0;          // automatic heals in the level
    int m_iKeySetUp = 0;       // the key set-up installed last (0: none)

    // Start position and view: the hero stands where play starts from the first frame drawn,
    // the view never shows past the map's edges, and the descents follow the hero down.
    void PlaceHeroAtStart();
    float DescentViewY();        // the map's y that shows the ground the hero stands on
    float m_fViewBase = 0.f;     // descents: the map height at the screen's bottom edge
    bool m_bViewPlaced = false;  // descents: m_fViewBase follows the hero from his start

    // Hero skills: the energy gauge and its pulses, the release with the flying gauge, the
    // cut-in, the hero type's skill on one-shot stages while the world stands still, and the
    // common end with the refill.
    static constexpr int kSkillReadyTag = 39;
    // The frame's pulses and gauge; starts a released skill once its cut-in is over (true: the
    // skill owns the frame).
    int SkillCheck();
    // At 100 energy or more: the energy-full state (the ready animation, button 5 shown).
    void SkillFullCheck();
    void onTouchSkillRelease();
    void onTouchBombOrSkill();
    void SkillStart();
    void SkillThunderSecond(float dt);
    void SkillThunderThird(float dt);
    void SkillThunderOver(float dt);
    void SkillPlantSecond(float dt);
    void SkillPlantCallback(eng::Node* vine);
    void SkillPlantThird(float dt);
    void SkillBotSecond(float dt);
    void ShillBotOver(float dt);
    // The skills need nothing per frame: their stages run on one-shot callbacks.
    void SkillTimer() {}
    // A live monster with an armature in the skills' reach (a hidden ambusher is out of it).
    bool IsSkillTarget(MonsterInfomation* m);
    bool m_bSkillReleased = false;  // released and not ended yet
    bool m_bSkillRunning = false;   // the skill's stages own the level
    int m_iSkillPulse = 0;
    int m_iBombPulse = 0;
    eng::ProgressTimer* m_pSkillBar = nullptr;  // null from the release to the end
    eng::Sprite* m_pSkillRope = nullptr;
    eng::Sprite* m_pSkillFlyer = nullptr;
    eng::Sprite* m_pSkillEffect = nullptr;
    eng::Sprite* m_pSkillPose = nullptr;
    eng::Sprite* m_pSkillGround = nullptr;
    // The thunder's lightnings, from its second stage to its end (owned by their parents).
    std::unique_ptr<std::vector<eng::Node*>> m_pLightnings;

private:
    CGameControler() = default;
    // Guide (private).
    void AddMapMark(const eng::Vec2& at, int markerTag, int arrowTag);
    void RemoveMapMarks();
    void RemoveTalk();
    void ShowGuideButtons(int n);
    // Outside the tutorial every button shows; in it, a button with a picture in view.
    bool GuideButtonShown(int button) const;
    void GuideStep(int page, int n);
    int LiveMonsters() const;
    guide::Situation GuideSituation() const;
    void GiveGuideGrenade();
    bool GuideAnswer(guide::Asked asked);
    // In the tutorial a touch on a hidden button, or on one a frozen hint does not ask for,
    // does nothing.
    bool GuideTouchRefused(int button) const;
    // The tutorial's end: the stage stored after what it guards, then hero selection.
    void LeaveTutorial();
    void GiveTrialWeapons();
    bool m_bGuideHint = false;       // a hint is up (its overlay may be missing)
    bool m_bGuideMarkOnMap = false;  // the place marker of pages 3-5 is on the map
    // Adds a guide node in place of the guide's old one of that tag (a null node only removes).
    void PlaceGuideNode(eng::Node* node, int zOrder, int tag);
    void RemoveGuideNode(int tag);
    // The guide's and the level talk's nodes on the controller, by tag; held so that a node
    // another part removed never dangles.
    std::map<int, eng::RefPtr<eng::Node>> m_GuideNodes;
    // The revival choice's nodes, removed by themselves and not by their shared tags.
    std::vector<eng::RefPtr<eng::Node>> m_ChoiceNodes;
    void AddChoiceNode(eng::Node* node, int zOrder, int tag);

    void Build(eng::Scene* scene, int level, int difficult);
    void AddBackPicture();
    eng::Layer* AddDesignLayer(eng::Node* content, int zOrder);
    void LoadDecoration(const std::string& path);
    void LandingEffect(const char* prefix, int frames, const eng::Size& size,
                       const eng::Vec2& anchor);
    void RememberSafePosition();
    // The hero's body at (x, y) is sunk into a crash rectangle or slope deeper than a step.
    bool SunkInShape(float x, float y) const;
    bool HeadBump();
    bool AboveHead(float bottom) const;
    void KnifeAction(bool dirHeld);
    void GunFiringAction(bool dirHeld);
    void GunIdleAction(bool dirHeld);
    void Redress();
    void ApplyRedress();
    float Scale() const;
    void DrawMonsterSets();
    void CameraToArena();
    void WalkOut();
    void CountPlayTime();
    void FightStep();
    void StepFireCooldown();
    void ThrowOrWalk();
    void TintHero();
    void AddFinishMark();
    void PlaceFinishMark();
    bool TouchesIgnored() const;
    void PressButton(int button);
    void CacheTextures();
    void AddControlButtons();
    void AddWeaponIcons();
    void StartWeaponDrag(int id, const eng::Vec2& point);
    void MoveWeaponDrag(int id, const eng::Vec2& point);
    void EndWeaponDrag(int id);
    void AddSkillGauge(eng::Node* button);
    // Deletes every monster, projectile, attack, casing and item record with its pictures.
    void ClearPlayLists();

    // Skills (private).
    bool SkillReleaseRefused() const;
    void PulseSkillButtons();
    void PlaySkillFlash(int zOrder);
    void StartThunder();
    void StartPlant();
    void StartBot();
    void ThunderStrikes(MonsterInfomation* m);
    void PlantSeizes(MonsterInfomation* m);
    eng::Sprite* AddSkillPicture(const char* first, const eng::Vec2& anchor, int zOrder);
    void SkillTargetsTakeDamage(int how);
    void SkillRopeReset();
    void SkillEnd();

    // Weapons (private).
    // What the attack check makes of one attack in a frame.
    enum class AttackVerdict { Keep, Remove, Abort };
    bool GunInHand() const { return m_iWeaponSlot != 0; }
    int GunId() const { return m_iSlotWeapon[1]; }
    // Flips the slot with its after-effects: the hero's dress, the flamethrower, the flash
    // holder (also used by the weapon-change drag, which handles its icons itself).
    void ChangeSlot();
    // The weapon change as the targeting and the ammunition rules make it: the sound, the
    // toggle with its icons, and a new burst.
    void SwapWeaponSlot();
    void KnifeWhenNoAmmo();
    void FollowMuzzle();
    float ShotLift() const;
    bool TakeCartridge();
    void RefreshFlame();
    void CreateSwing(AttackingObject* a);
    void CreateFlame(AttackingObject* a);
    void CreateBullet(AttackingObject* a);
    void GunExtras(AttackingObject* a);
    void AddFanBullet(const AttackingObject& first, float angle);
    void AddBulletPicture(AttackingObject* a, const std::string& picture, int z);
    void PuffSmoke(const AttackingObject& first);
    void ThrowShell();
    bool WallAt(float x, float y, float halfWidth, float height);
    bool OffScreen(float x) const;
    AttackVerdict CheckBullet(AttackingObject* a);
    std::optional<AttackVerdict> BulletMeets(AttackingObject* a, MonsterInfomation* m);
    AttackVerdict CheckBlast(AttackingObject* a);
    AttackVerdict CheckSwing(AttackingObject* a);
    bool SwingWindow(const AttackingObject& a) const;
    bool HitEndsCheck(MonsterInfomation* m, int damage, int how);
    void ShowShotHit(const AttackingObject& a);
    void RocketBurst(const AttackingObject& a);
    void RemoveAttack(size_t index);
    void RemoveFlame();
    MonsterInfomation* RocketTarget();
    bool HeroDying() const;
    bool StillBreakable(const MapObject& object) const;
    // Grenade (private).
    bool GrenadeMeetsMonster() const;
    bool GrenadeInWall() const;
    int GrenadeLeavesHandAt() const;  // the throw countdown at which a standing throw lets go
    float m_fAutoReach = 100.f;       // the automatic targeting's knife reach

    // Monsters (private).
    void SetUpEscort();
    void AddEscortWave();
    bool AnyMonsterActive() const;
    void SpawnPending();
    bool SpawnWaits(MonsterObject& entry) const;
    void SpawnFromEntry(const MonsterObject& entry);
    void NextSpawnOf(MonsterObject& entry) const;
    MonsterInfomation* NewMonster(int kind, float x, float y);
    void AddHealthBar(MonsterInfomation* m);
    void HideInRock(MonsterInfomation* m, float coverX, float coverY);
    void ShowMonster(MonsterInfomation* m, bool startAnimation);
    void SetUpBoss(MonsterInfomation* m);
    void RunSummon();
    bool UpdateMonster(MonsterInfomation* m);  // false: the monster is gone
    void AimAtMonster(const MonsterInfomation* m, float& nearest);
    bool UpdateDeadMonster(MonsterInfomation* m);
    void BurstBody(const MonsterInfomation* m);
    void AddFlyingPart(const std::string& picture, float x, float y);
    bool RunFallingRock(MonsterInfomation* m);
    void StartRockFall(MonsterInfomation* m);
    void LandRock(MonsterInfomation* m);
    void DeleteMonster(MonsterInfomation* m);
    void UpdateHealthBar(MonsterInfomation* m);
    void PlayAmbientSound(MonsterInfomation* m);
    void RunKindBehaviour(MonsterInfomation* m);

    // Boss programs: run in place of the kind behaviour, one function per boss kind.
    bool RunBossProgram(MonsterInfomation* m);  // false: the kind has no boss program
    void Boss1Run(MonsterInfomation* m);
    void Boss2Run(MonsterInfomation* m);
    void BossAircraftRun(MonsterInfomation* m);
    void Boss3Run(MonsterInfomation* m);
    void Boss4Run(MonsterInfomation* m);
    void Boss5Run(MonsterInfomation* m);
    void Boss6Run(MonsterInfomation* m);
    // Boss 1.
    void Boss1Slam(MonsterInfomation* m);
    float Boss1SlamX(const MonsterInfomation* m) const;
    bool Boss1Close(const MonsterInfomation* m) const;
    void Boss1Fight(MonsterInfomation* m);
    void Boss1Walk(MonsterInfomation* m);
    void Boss1Charge(MonsterInfomation* m);
    void Boss1Grab(MonsterInfomation* m);
    void Boss1HoldOnScreen(MonsterInfomation* m);
    void Boss1Play(MonsterInfomation* m, int anim, int tween, bool loop);
    // Boss 2.
    void PlaceBoss2Parts(const MonsterInfomation* m);
    void Boss2PartPlay(MonsterInfomation* m, int part, int anim, int tween);
    void Boss2BasicAttack(MonsterInfomation* m, int part);
    void DropOnHero();
    void Boss2Beam(MonsterInfomation* m, int part);
    bool Boss2BeamCatches(const MonsterInfomation* m, int part) const;
    void ShowBoss2Beam(const MonsterInfomation* m, int part);
    void RemoveBoss2Beams();
    void AddBoss2Markers();
    // Boss 3, 4 and 6 (private).
    void Boss3GroundForm(MonsterInfomation* m);
    void Boss3Ready(MonsterInfomation* m);
    void Boss3Fire(MonsterInfomation* m);
    void Boss3Erupt(MonsterInfomation* m);
    void Boss3Leap(MonsterInfomation* m);
    void Boss3LeapingForm(MonsterInfomation* m);
    void Boss3Stomp(MonsterInfomation* m);
    void Boss3Lands(MonsterInfomation* m);
    bool EruptionRun(Chopper* c);
    bool Boss4Jump(MonsterInfomation* m);
    bool Boss4Burst(MonsterInfomation* m);
    bool Boss4Punch(MonsterInfomation* m);
    void Boss4StandOrWalk(MonsterInfomation* m);
    void Boss4Play(MonsterInfomation* m, int anim, int tween);
    void FireBossBullet(float x, float y, float vx, float vy);  // boss 4's and boss 6's shadows'
    void Boss6Shadows(MonsterInfomation* m);
    bool Boss6Waves(MonsterInfomation* m);
    void Boss6ShowWave(MonsterInfomation* m);
    bool Boss6Slam(MonsterInfomation* m);
    bool Boss6Heal(MonsterInfomation* m);
    bool Boss6Punch(MonsterInfomation* m);
    void Boss6Walk(MonsterInfomation* m);

    void MonsterTail(MonsterInfomation* m);
    void PlayMonsterAnim(MonsterInfomation* m, int anim, int frames, bool loop);
    void FaceHero(MonsterInfomation* m) const;
    void GroundSoldierRun(MonsterInfomation* m);
    void EscortSoldierRun(MonsterInfomation* m);
    void StartSwing(MonsterInfomation* m, const char* sound);
    bool HeroWithin(const MonsterInfomation* m, float dx, float dy) const;
    void CleaverThrowerRun(MonsterInfomation* m);
    void BomberRun(MonsterInfomation* m);
    void RiflemanRun(MonsterInfomation* m);
    void HeavySoldierRun(MonsterInfomation* m);
    // Boss 5 and its aircraft (private).
    bool Boss5OthersAlive(const MonsterInfomation* m) const;
    void Boss5TroopShow(MonsterInfomation* m);
    void Boss5Summon(const MonsterInfomation* m, int step);
    void Boss5Fight(MonsterInfomation* m);
    void Boss5Slam(MonsterInfomation* m);
    void Boss5Swipe(MonsterInfomation* m);
    void Boss5Stand(MonsterInfomation* m);
    void AircraftHealthyRun(MonsterInfomation* m);
    void AircraftShoot(const MonsterInfomation* m);
    void AircraftDamagedRun(MonsterInfomation* m);
    bool AircraftCrashes(const MonsterInfomation* m);
    // Speed `speed` from (x, y) toward (toX, toY); straight down when the two meet.
    static eng::Vec2 AimAt(float x, float y, float toX, float toY, float speed);
    bool WallAhead(float x, float y) const;
    Chopper* AddChopper(int kind, const char* picture, float x, float y, float width, float height,
                        int damage);
    bool ChopperRun(Chopper* c);  // false: the projectile is gone
    void StartChopper(Chopper* c);
    bool StraightShotRun(Chopper* c);
    bool BodyPartRun(Chopper* c);
    bool ThrownRun(Chopper* c);
    bool ChopperHitsHero(const Chopper* c) const;
    void ExplodeBomb(Chopper* c);
    void EscortHit(int damage);
    float GroundTopAt(float x) const;

    // Map objects (private).
    void CreateObject(MapObject& o);
    void UncreateObject(MapObject& o);
    void AddWallBar(MapObject& o);
    void RunObject(MapObject& o);
    bool HitByAttacks(MapObject& o);
    bool AttackHitsObject(AttackingObject& a, const MapObject& o) const;
    void TakeObjectHit(MapObject& o, AttackingObject& a);
    void GateRun(MapObject& o);
    void BreakCrate(MapObject& o, bool byBlast);
    void MoverRun(MapObject& o);
    void CrumblingRun(MapObject& o);
    void SpikesRun(MapObject& o);
    void DripRun(MapObject& o);
    void GasRun(MapObject& o);
    void BreakWall(MapObject& o);
    void BreakBlastWall(MapObject& o);
    void BlastWallHint(MapObject& o);
    void SinkingPlatformRun(MapObject& o);
    void PlantRun(MapObject& o);
    void SinkingTrapRun(MapObject& o);
    void KeyRun(MapObject& o);
    void DoorRun(MapObject& o);
    void TreasureRun(MapObject& o);
    void FishRun(MapObject& o);
    void KillObjectArmature(MapObject& o, int deathAnim);
    void ObjectHurtsHero(MapObject& o, int damage);
    void PlayParticle(const std::string& file, float x, float y, float seconds, int z,
                      const eng::Vec2& anchor);
    void FlyPrize(const char* picture, float scale, float endScale, const eng::Vec2& to);
    bool HeroStandsOn(const MapObject& o) const;
    void CarryHero(const MapObject& o, float dx, float dy);

    // Damage and items (private).
    int Boss2BeAttack(MonsterInfomation* m, int damage);
    void Boss2PartFalls(MonsterInfomation* m, int part);
    int MonsterKilled(MonsterInfomation* m, int how);
    bool FallsForSecondLife(MonsterInfomation* m);
    void ChooseDeathMovement(MonsterInfomation* m, int how);
    void CountKnifeKill();
    void CountKill();
    void ShowSectionCleared();
    void AircraftExplodes(MonsterInfomation* m);
    void MonsterHitReaction(MonsterInfomation* m);
    void BossBeAttack(MonsterInfomation* m, int damage);
    void ShowBurn(MonsterInfomation* m);
    void ShowKnifeSlash(const MonsterInfomation* m);
    bool IsFlameHit(int how) const;
    bool IsKnife2Hit(int how) const;
    // Plays the sound unless its slot already played one this frame; slot -1 always plays.
    void PlaySlotSound(const char* path, int slot);
    void DropFromMonster(const MonsterInfomation* m);
    void CountKillTasks(int kind, int how);
    void CountKillTask(int id, int kind);
    void SwitchTasksOn();
    void ShowComboBadge();
    bool ChooseAmmoGun(ItemObject* item);
    void AddItemPictures(ItemObject* item, bool marked);
    void PickUpItem(ItemObject* item);
    eng::Vec2 ItemFlyTo(int kind) const;
    void ApplyItem(const ItemObject* item);
    void AddGunAmmo(int gun, int rounds);
    void FlyCrystal(const ItemObject* item, const eng::Vec2& target);
    void FlyItemPicture(const ItemObject* item, const eng::Vec2& target);
    void ShowPickupFlash();
    void BlinkAndBob(ItemObject* item);
    void AddWaveBanner();
    void ShowWave(int wave);
    void DropLanded();
    // The start plane of "24.ccbi" on the map layer, or nullptr (logged) when it cannot fly.
    ccbStartGame* AddStartPlane();
    void AddResultScreens();
    // A fresh panel of "25.ccbi" in place of the last one, hidden; false (logged) without it.
    bool AddItemPanel();
    // Boss arena (private): steps 4-8 of the reward phase's start, a new falling crate, one
    // landing, and one star of the result.
    void RewardPhaseStart(float x, float y);
    void AddFallingCrate();
    void LandCrate(const BoxDown& crate);
    void AddBossBox();
    void ShowStarMovie(int star);
    // Health and result (private).
    void TakeCountersFromRecord();
    void ShowHitEffects();
    void AddBlood();
    void AutoHeal();
    void RemoveHealPictures();
    void FollowHealPictures();
    void HeroDies();
    void ShowBandPortrait();
    void EscortFalls();
    void OpenRevivalChoice();
    void CloseRevivalChoice();
    void ReviveSteps();
    void BlastMonstersOnScreen();
    void StartWalkOut();
    void BossTrigger();
    void SectionEnd(bool wonAtLastSection);
    void CountStars();
    void AddResultShade(bool stop);
    // The share of the current section travelled, in per cent.
    int SectionShare() const;
    void AddHealthHud();
    void AddLimitBoard();
    void DrawLimit();
    void EndLimitIntro();
    // The distance board's figure: what is left of the section to its walk-out, in 20 px.
    float DistanceLeft() const;
    // Counts the hit-sound cooldown down.
    void EffectTime();
    eng::Node* m_pHitOverlay = nullptr;
    eng::Sprite* m_pRedPortrait = nullptr;
    eng::Node* m_pHealBack = nullptr;
    eng::Node* m_pHealFront = nullptr;
    eng::Node* m_pHealParticle = nullptr;
    eng::Node* m_pRelifePicture = nullptr;
    eng::Node* m_pRefillCounter = nullptr;
    std::vector<eng::Node*> m_vecBlood;  // oldest first

    static CGameControler* s_pGameControler;

    eng::Scene* m_pScene = nullptr;
    CFrontground* m_pFront = nullptr;
    CBackground* m_pBack = nullptr;
    CFlashControl* m_pHeroHolder = nullptr;
    eng::Layer* m_pBackPictureLayer = nullptr;
    eng::Sprite* m_pBackPicture = nullptr;
    eng::TileMap* m_pDecor = nullptr;
    eng::Sprite* m_pWinMark = nullptr;
    eng::Node* m_pSwitchShade = nullptr;
    eng::Node* m_pSwitchPicture = nullptr;
    bool m_bSwitching = false;
    bool m_bDropLanded = false;
    bool m_bStartOnLanding = false;  // the drop-in without the plane starts play when it lands
    float m_fMapWidth = 0.f;
    float m_fShakeOffset = 0.f;
    bool m_bHeadTest = false;  // the box tests see ceilings while the hero rises
    eng::Node* m_pPauseShade = nullptr;
    eng::Node* m_pExitShade = nullptr;
    eng::Node* m_pExitPanel = nullptr;
    // Pictures the frame loop makes sprites from, loaded once (each retained, or null).
    eng::Texture* m_pBoxTexture = nullptr;
    eng::Texture* m_pDropA[5] = {};
    eng::Texture* m_pDropB[6] = {};
    eng::Texture* m_pDropHead[5] = {};
    eng::Texture* m_pHeadBlue[7] = {};
    eng::Texture* m_pHeadRed[4] = {};
    eng::Node* m_pKnifeIcon = nullptr;
    eng::Node* m_pGunIcon = nullptr;
    int m_iDragTouch = -1;  // the touch dragging the weapon-change icon
    eng::Vec2 m_DragPoint;
    std::set<int> m_TouchIds;          // touches on the screen
    std::map<int, int> m_TouchButton;  // touch id -> button it holds
};
