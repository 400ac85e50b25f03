/*
 * Starts a level outside the menus and reports the running controller in state files. The start
 * loads the record, applies the chosen hero, optionally gives a richer record, arms the hero, and
 * then takes one of two routes: the menu's loading scene for ordinary levels, or a controller
 * built and started on the spot for the tutorial. The report side is separate: a registered
 * callback gets the current controller from its static getter and copies fields, counts and lists
 * into JSON.
 */
#include "host/LevelStart.h"

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "host/StateProviders.h"
#include "host/autoplay/PlayerRecord.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "play/CGameControler.h"
#include "play/ControlButtons.h"
#include "play/ItemObject.h"
#include "play/MonsterTables.h"
#include "screens/MainMenu.h"
#include "shop/ShopPurchase.h"

namespace host {

namespace {

// The comic starts the tutorial with no menu difficulty.
constexpr int kTutorialDifficulty = -1;

// The result panel's count-up and the button row's choice.
Json::Value ResultState(const CGameControler& g) {
    // Panel and row are tested separately, so the result can hold the keys of one, of both, or of
    // neither; with neither it is null.
    Json::Value r;
    if (const ccbGameoverMenu* panel = g.m_pGameoverMenu) {
        r["won"] = panel->IsWon();
        r["ticks"] = panel->GetTicks();
        r["killsShown"] = panel->GetKillsShown();
        r["comboShown"] = panel->GetComboShown();
        r["coinsShown"] = panel->GetCoinsShown();
        r["killsDone"] = panel->IsKillsDone();
        r["comboDone"] = panel->IsComboDone();
        r["coinsDone"] = panel->IsCoinsDone();
        r["totalDone"] = panel->IsTotalDone();
        r["bonusShown"] = panel->IsBonusShown();
        r["bonusDone"] = panel->IsBonusDone();
    }
    if (const ccbGameoverBtnMenu* row = g.m_pGameoverBtnMenu) {
        r["rowShown"] = row->IsShown();
        r["chosen"] = row->IsChosen();
    }
    return r;
}

void fillController(Json::Value& c) {
    CGameControler* g = CGameControler::GetGameControler();
    // Outside a level there is no controller, and the value is left as it came.
    if (!g) return;
    c["m_iLevel"] = g->m_iLevel;
    c["m_iLevelKind"] = g->m_iLevelKind;
    c["m_iSectionCount"] = g->m_iSectionCount;
    c["m_iSectionIndex"] = g->m_iSectionIndex;
    c["m_iMapScreens"] = g->m_iMapScreens;
    c["m_iScrollLimitX"] = g->m_iScrollLimitX;
    c["m_iGuideStage"] = g->m_iGuideStage;
    c["m_iGuideNext"] = g->m_iGuideNext;
    c["m_iGuideButtons"] = g->m_iGuideButtons;
    c["m_iGuidePage"] = g->m_iGuidePage;
    c["m_bGuidePaused"] = g->m_bGuidePaused;
    c["m_bGuideWeaponTaken"] = g->m_bGuideWeaponTaken;
    c["m_iTutorialDrops"] = g->m_iTutorialDrops;
    c["m_bNpcTalkStarted"] = g->m_bNpcTalkStarted;
    c["m_iNpcPages"] = g->m_iNpcPages;
    // These three flags come from whether a node exists, not from a stored flag; they say nothing
    // of its visibility.
    c["guideHintShown"] = g->GuideNode(CGameControler::kGuideHintTag) != nullptr;
    c["guideTalkShown"] = g->GuideNode(CGameControler::kGuideDialogTag) != nullptr;
    c["guideTitleShown"] = g->getChildByTag(CGameControler::kGuideTitleTag) != nullptr;
    c["m_fHeroX"] = g->m_fHeroX;
    c["m_fHeroY"] = g->m_fHeroY;
    c["m_fHeroScreenX"] = g->m_fHeroScreenX;
    c["m_fFacing"] = g->m_fFacing;
    c["m_fFallSpeed"] = g->m_fFallSpeed;
    c["m_iJumpCount"] = g->m_iJumpCount;
    c["m_fSafeX"] = g->m_fSafeX;
    c["m_fSafeY"] = g->m_fSafeY;
    c["m_iGrenadeThrow"] = g->m_iGrenadeThrow;
    Json::Value grenade;
    // The coordinates are written whether or not a grenade exists, so they mean something only
    // when present is true.
    grenade["present"] = g->m_pGrenade != nullptr;
    grenade["x"] = g->m_Grenade.x;
    grenade["y"] = g->m_Grenade.y;
    grenade["exploding"] = g->m_bGrenadeExploding;
    c["grenade"] = grenade;
    c["m_iTimeFrames"] = g->m_iTimeFrames;
    c["m_iTimeBlocks"] = g->m_iTimeBlocks;
    c["m_bStopped"] = g->m_bStopped;
    c["m_bExitAsked"] = g->m_bExitAsked;
    c["m_bWon"] = g->m_bWon;
    c["m_bHeroDead"] = g->m_bHeroDead;
    c["m_iHealth"] = g->m_iHealth;
    c["m_iDamageTaken"] = g->m_iDamageTaken;
    c["m_iKillCount"] = g->m_iKillCount;
    c["m_iLevelMoney"] = g->m_iLevelMoney;
    c["m_iStars"] = g->m_iStars;
    c["m_iCombo"] = g->m_iCombo;
    c["m_iBestCombo"] = g->m_iBestCombo;
    c["m_iWeaponSlot"] = g->m_iWeaponSlot;
    Json::Value slotWeapons(Json::arrayValue);
    for (int weapon : g->m_iSlotWeapon) slotWeapons.append(weapon);
    c["m_iSlotWeapon"] = slotWeapons;
    // One number, not an array: only the entry at index 1 is reported, unlike the slot weapons
    // above.
    c["m_iSlotAmmo"] = g->m_iSlotAmmo[1];
    c["m_iGrenadeNum"] = g->m_iGrenadeNum;
    c["m_iSkillEnergy"] = g->m_iSkillEnergy;
    c["m_bSkillReleased"] = g->m_bSkillReleased;
    c["m_bSkillRunning"] = g->m_bSkillRunning;
    c["m_iStoredRefills"] = g->m_iStoredRefills;
    c["m_iFrozenFrames"] = g->m_iFrozenFrames;
    c["skillReady"] = g->getChildByTag(CGameControler::kSkillReadyTag) != nullptr;
    c["m_iWave"] = g->m_iWave;
    // The sizes are cast to int, so these counts are plain JSON integers; the lists further down
    // carry the details.
    c["monsters"] = int(g->m_vecMonster.size());
    c["attacks"] = int(g->m_vecAttack.size());
    c["items"] = int(g->m_vecItem.size());
    Json::Value items(Json::arrayValue);
    for (const ItemObject* item : g->m_vecItem) {
        Json::Value one;
        one["kind"] = item->kind;
        one["x"] = item->x;
        one["y"] = item->y;
        items.append(one);
    }
    c["itemList"] = items;
    c["projectiles"] = int(g->m_vecChopper.size());
    Json::Value monsters(Json::arrayValue);
    for (const MonsterInfomation* m : g->m_vecMonster) {
        Json::Value one;
        one["type"] = m->type;
        one["x"] = m->x;
        one["y"] = m->y;
        one["hp"] = m->hp;
        one["active"] = m->active;
        // Boss fields appear just for boss kinds and the aircraft, so a reader must test for the
        // keys before using them.
        if (IsBossKind(m->type) || m->type == kAircraft) {
            Json::Value timers(Json::arrayValue);
            for (int t : m->bossTimer) timers.append(t);
            one["bossTimer"] = timers;
            one["bossPhase"] = m->bossPhase;
            one["damageable"] = m->damageable;
        }
        // Part health is a further key for kBoss2 alone, one number per part in array order.
        if (m->type == kBoss2) {
            Json::Value parts(Json::arrayValue);
            for (int hp : m->partHp) parts.append(hp);
            one["partHp"] = parts;
        }
        monsters.append(one);
    }
    c["monsterList"] = monsters;
    c["m_iKeys"] = g->m_iKeys;
    c["m_iSectionQuota"] = g->m_iSectionQuota;
    c["m_iSpawnSection"] = g->m_iSpawnSection;
    c["m_iTrappedFrames"] = g->m_iTrappedFrames;
    c["m_bHeldByTrap"] = g->m_bHeldByTrap;
    Json::Value objects(Json::arrayValue);
    // The objects are a bare array, so GetObjectNum is its bound. Entries not yet created are
    // listed too, which keeps a position in objectList equal to the object's index.
    const MapObject* mapObjects = g->GetFront()->GetMapObjects();
    for (int i = 0; i < g->GetFront()->GetObjectNum(); ++i) {
        const MapObject& o = mapObjects[i];
        Json::Value one;
        one["type"] = o.type;
        one["x"] = o.x;
        one["y"] = o.y;
        one["created"] = o.bCreated;
        one["solid"] = bool(o.bSolid);
        one["spent"] = o.bSpent;
        one["health"] = o.health;
        one["heroHits"] = o.heroHits;
        one["heroDamage"] = o.heroDamage;
        // Its picture (or armature) on the map, and where that picture stands.
        const eng::Node* shown = o.pSprite ? o.pSprite : o.pArmature;
        // The sprite wins over the armature if both exist. A hidden node gives drawn false yet
        // still reports its position; with neither node the position keys are missing.
        one["drawn"] = shown != nullptr && shown->isVisible();
        if (shown) {
            one["drawnX"] = shown->getPositionX();
            one["drawnY"] = shown->getPositionY();
        }
        objects.append(one);
    }
    c["objectList"] = objects;
    c["m_iFireCooldown"] = g->m_iFireCooldown;
    // The HUD's health bar: the value it shows and which of its bars is up (null without a HUD).
    if (const ccbControlMenu* hud = g->m_pControlMenu) {
        c["hudHealth"] = hud->GetShownHealth();
        c["hudBar"] = hud->ShownBarName();
        // The control buttons whose artwork the player sees.
        Json::Value controls(Json::arrayValue);
        // Lists the indices of shown buttons rather than one flag each: with buttons 0 and 3 shown
        // the array is [0, 3].
        for (int button = 0; button < kControlButtons; ++button)
            if (hud->IsControlShown(button)) controls.append(button);
        c["hudControls"] = controls;
    }
    c["mapX"] = g->GetFront()->getPositionX();
    c["mapY"] = g->GetFront()->getPositionY();
    c["backX"] = g->GetBack()->getPositionX();
    Json::Value keys(Json::arrayValue);
    for (int k : g->m_iKeyState) keys.append(k);
    c["m_iKeyState"] = keys;
    c["m_iHealBoxes"] = g->m_iHealBoxes;
    c["m_iEscortHealth"] = g->m_iEscortHealth;
    c["m_bWalkOut"] = g->m_bWalkOut;
    c["m_bInBossArena"] = g->m_bInBossArena;
    c["m_bCameraToArena"] = g->m_bCameraToArena;
    // The map x at the screen's left edge: a hero at 1000 on the map and 300 on the screen gives
    // 700.
    c["cameraLeft"] = g->m_fHeroX - g->m_fHeroScreenX;
    c["bossWarningShown"] = g->m_pBossMenu != nullptr;
    c["keyControl"] = g->getControl();
    c["m_bBossBoxPhase"] = g->m_bBossBoxPhase;
    c["m_bBossBoxDone"] = g->m_bBossBoxDone;
    c["bossBoxShown"] = g->m_pBossBox != nullptr;
    c["m_iBoxObjects"] = g->m_iBoxObjects;
    c["objectRoom"] = g->GetFront()->GetObjectRoom();
    Json::Value crates(Json::arrayValue);
    for (const BoxDown* crate : g->m_vecBoxDown) {
        Json::Value one;
        one["x"] = crate->x;
        one["y"] = crate->y;
        crates.append(one);
    }
    c["fallingCrates"] = crates;
    c["m_iStarsShown"] = g->m_iStarsShown;
    c["m_iBossBarPercent"] = g->m_iBossBarPercent;
    c["bossBarShown"] = g->m_pBossBarFrame != nullptr && g->m_pBossBarFrame->isVisible();
    // Null means there is no bar, which keeps it apart from a bar at 0 percent.
    c["bossBar"] = g->m_pBossBar ? Json::Value(g->m_pBossBar->getPercentage()) : Json::Value();
    c["m_fLimitX"] = g->m_fLimitX;
    c["m_iWinCountdown"] = g->m_iWinCountdown;
    c["m_iLimitLeft"] = g->m_iLimitLeft;
    c["m_bLimitIntro"] = g->m_bLimitIntro;
    c["m_iShownMoney"] = g->m_iShownMoney;
    c["m_bPerfect"] = g->m_bPerfect;
    c["m_bUnfire"] = g->m_bUnfire;
    // Comes from a call to ChoiceOpen() rather than from a field of that name.
    c["m_bChoiceOpen"] = g->ChoiceOpen();
    c["bloodCount"] = g->BloodCount();
    c["m_iKeySetUp"] = g->m_iKeySetUp;
    c["m_bPostBattleOpen"] = g->m_bPostBattleOpen;
    c["m_iSupplyPanel"] = g->m_iSupplyPanel;
    c["keyFocus"] = Json::Value(Json::arrayValue);
    // Row first, then column, as in the key stack's focus.
    c["keyFocus"].append(g->getKeyIndexY());
    c["keyFocus"].append(g->getKeyIndexX());
    Json::Value tasks(Json::arrayValue);
    for (int slot = 0; slot < 3; ++slot) {
        // The slot holds a task id, and the other arrays are indexed by that id, not by the slot:
        // slot 0 with id 5 reads m_bTaskOn[5]. The id must therefore be a valid index in all three
        // slots.
        int id = g->m_iTaskId[slot];
        Json::Value task;
        task["id"] = id;
        task["on"] = g->m_bTaskOn[id];
        task["value"] = g->m_iTaskValue[id];
        task["param"] = g->m_iTaskParam[id];
        task["done"] = g->m_bTaskDone[id];
        tasks.append(task);
    }
    c["tasks"] = tasks;
    c["result"] = ResultState(*g);
}

}  // namespace

void registerLevelState() {
    StateProviders::instance().add("controller", fillController);
}

// The steps build on each other: the record is loaded first, then the hero type overrides the
// loaded one, and only then are the player record and equipment worked out, so that both see the
// final hero. The difficulty is passed on for ordinary levels; the tutorial uses its own constant.
void startLevel(int level, int heroType, int difficulty, bool playerRecord) {
    GameApp::DataInit2();  // a fresh save folder plays with the first-run record
    // Zero is a real hero type, so the test is for negative values.
    if (heroType >= 0) GameApp::s_HeroType = heroType;
    if (playerRecord) GivePlayerRecord(level);
    // The menu scene's shop build would have armed the hero with weapons the hero can use.
    ShopPurchase::EquipmentCheck();
    if (!IsTutorialLevel(level)) {
        // The scene entered here is the loading scene, which builds the level over later frames;
        // the return keeps the tutorial's route from running as well.
        GameApp::ChangeScene(MainMenu::StartGame(level, difficulty));
        return;
    }
    // The tutorial starts as the comic hands over to it: built, loaded and started at once.
    eng::Scene* scene = eng::Scene::create();
    CGameControler* game = CGameControler::NewGameControler(scene, level, kTutorialDifficulty);
    // Load comes before start, and both run before the scene change, so the level has already been
    // started when the new scene is entered.
    game->GameLoadingSecond();
    game->GameStart();
    GameApp::ChangeScene(scene);
}

}  // namespace host
