#include "play/CGameControler.h"

#include <stdlib.h>

#include <algorithm>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/GameTables.h"
#include "app/LevelTables.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

CGameControler* CGameControler::s_pGameControler = nullptr;

namespace {

const char* const kTutorialBackPicture = "Tile/beijing2.png";
const char* const kTutorialDecor = "Tile/yindaojg.tmx";
const char* const kSwitchPicture = "Tile/xingde.png";
const char* const kHitOverlay = "xue.png";
const char* const kTimerKey = "Timer";
const char* const kDropInKey = "TimerStart";

constexpr int kControllerZ = 1;
constexpr int kMapZ = 0;
constexpr int kHeroLayerZ = 4;
constexpr int kDecorZ = -1;
constexpr int kSwitchZ = 50;
constexpr int kHitOverlayZ = 20;
constexpr int kFinishMarkZ = 4;
constexpr int kHero2MaxJumps = 3;
constexpr float kHero2ThirdJump = 11.8f;
constexpr float kDropInStartY = 480.f;
constexpr float kDropInGravity = 0.7f;
constexpr float kDropInMaxFall = -64.f;
constexpr int kLandingShake = 10;
constexpr int kTimeBlockFrames = 3600;
constexpr int kMonsterSets = 3;
constexpr int kFinishMarkInset = 240;
constexpr float kFinishMarkY = 300.f;
constexpr float kFinishMarkSwing = 60.f;
constexpr float kAutoTargetDistance = 100.f;

template <typename T>
void DeleteRecords(std::vector<T*>& records) {
    for (T* record : records) delete record;
    records.clear();
}

template <size_t N>
void ReleaseTextures(eng::Texture* (&textures)[N]) {
    for (eng::Texture*& texture : textures) {
        if (texture) texture->release();
        texture = nullptr;
    }
}

}  // namespace

CGameControler* CGameControler::NewGameControler(eng::Scene* scene, int level, int difficult) {
    auto* controler = new CGameControler();
    controler->autorelease();
    s_pGameControler = controler;
    controler->Build(scene, level, difficult);
    return controler;
}

CGameControler::~CGameControler() {
    // The pictures die with the map; only the records are ours to delete.
    DeleteRecords(m_vecMonster);
    DeleteRecords(m_vecChopper);
    DeleteRecords(m_vecAttack);
    DeleteRecords(m_vecShells);
    DeleteRecords(m_vecItem);
    DeleteRecords(m_vecBoxDown);
    if (m_pShellTexture) m_pShellTexture->release();
    if (m_pBoxTexture) m_pBoxTexture->release();
    ReleaseTextures(m_pDropA);
    ReleaseTextures(m_pDropB);
    ReleaseTextures(m_pDropHead);
    ReleaseTextures(m_pHeadBlue);
    ReleaseTextures(m_pHeadRed);
    if (s_pGameControler == this) s_pGameControler = nullptr;
}

float CGameControler::Scale() const {
    return eng::Director::instance().getWinSize().width / eng::kDesignWidth;
}

eng::Layer* CGameControler::AddDesignLayer(eng::Node* content, int zOrder) {
    eng::Size win = eng::Director::instance().getWinSize();
    auto* layer = dynamic_cast<eng::Layer*>(content);
    layer->setAnchorPoint(eng::Vec2(0.f, 0.f));
    layer->setPosition(0.f, 0.f);
    layer->setScale(win.width / eng::kDesignWidth, win.height / eng::kDesignHeight);
    m_pScene->addChild(layer, zOrder);
    return layer;
}

void CGameControler::Build(eng::Scene* scene, int level, int difficult) {
    m_pScene = scene;
    m_iLevel = level;
    m_iDifficult = difficult;
    AddDesignLayer(this, kControllerZ);
    m_iLevelKind = LevelKind(level);
    m_iFloorY = LevelViewFloor(level);
    if (GameApp::s_HeroType == kBotHero) {
        m_iMaxJumps = kHero2MaxJumps;
        m_fThirdJumpSpeed = kHero2ThirdJump;
    }
    m_pFront = CFrontground::Create(level);
    m_iMapScreens = m_pFront->GetMapNums();
    m_iScrollLimitX = m_iMapScreens * int(eng::kDesignWidth);
    AddBackPicture();
    m_pBack = CBackground::Create(level);
    AddDesignLayer(m_pBack, kMapZ);
    AddDesignLayer(m_pFront, kMapZ);
    if (IsTutorialLevel(level)) {
        LoadDecoration(kTutorialDecor);
        m_iSectionCount = 1;
    } else {
        LoadDecoration(LevelDecorPath(level, 0));
        m_iSectionCount = LevelSectionCount(level);
    }
    m_pHeroHolder = CFlashControl::Create(GameApp::s_HeroType, m_pFront->GetTileMap());
    m_pHeroHolder->setPosition(0.f, 0.f);
    GetHero()->GetArmature()->setPosition(m_fHeroX, 0.f);
    m_pFront->addChild(m_pHeroHolder, kHeroLayerZ);
    PlaceHeroAtStart();
    GetHero()->InitMonster();
    if (m_iLevelKind == kKindEscort) {
        GetHero()->CreateVIP();
        SetUpEscort();
    }
    SetUpWeapons();
    TakeCountersFromRecord();
    CacheTextures();
}

void CGameControler::CacheTextures() {
    static const char* const kHeadFolders[] = {"Animation/head/", "Animation/head2/",
                                               "Animation/head3/"};
    m_pBoxTexture = eng::TextureCache::instance().addImage("Tile/xiangzi.png");
    if (m_pBoxTexture) m_pBoxTexture->retain();
    common::AddTextureCacheArray(m_pDropA, "Animation/drops/a", 5);
    common::AddTextureCacheArray(m_pDropB, "Animation/drops/b", 6);
    common::AddTextureCacheArray(m_pDropHead, "Animation/drops/tou", 5);
    std::string folder = kHeadFolders[std::clamp(GameApp::s_HeroType, 0, 2)];
    common::AddTextureCacheArray(m_pHeadBlue, (folder + "lan").c_str(), 7);
    common::AddTextureCacheArray(m_pHeadRed, (folder + "hong").c_str(), 4);
}

void CGameControler::AddBackPicture() {
    const char* path =
        IsTutorialLevel(m_iLevel) ? kTutorialBackPicture : kLevelBackground[m_iLevel];
    m_pBackPictureLayer = eng::Layer::create();
    m_pBackPicture = eng::Sprite::create(path);
    if (m_pBackPicture) {
        m_pBackPicture->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        m_pBackPicture->setPosition(eng::kDesignWidth / 2, 0.f);
        m_pBackPictureLayer->addChild(m_pBackPicture);
    }
    AddDesignLayer(m_pBackPictureLayer, kMapZ);
    if (!IsTutorialLevel(m_iLevel)) m_fMapWidth = float(m_iMapScreens) * eng::kDesignWidth;
}

void CGameControler::LoadDecoration(const std::string& path) {
    if (m_pDecor) m_pDecor->removeFromParent(true);
    m_pDecor = eng::TileMap::create(path);
    if (!m_pDecor) return;
    m_pDecor->setPosition(0.f, 0.f);
    m_pFront->addChild(m_pDecor, kDecorZ);
}

void CGameControler::GameLoadingSecond() {
    // The refill offer is added here by its screen.
    AddControlMenu();
    AddPauseMenu();
    AddSkillLayer();
    AddResultScreens();
    AddWaveBanner();
    AddPortraits();
    if (m_iLevelKind == kKindEscort && !IsSpecial2Level(m_iLevel)) {
        m_fHeroX = float(m_iMapScreens) * 400.f;
        m_fHeroScreenX = 400.f;
    } else if (IsSpecial2Level(m_iLevel)) {
        m_fHeroX = 80.f;
        m_fHeroScreenX = 80.f;
    } else {
        m_fHeroX = 80.f;
        m_fHeroScreenX = 70.f;
    }
    SwitchTasksOn();
    GameApp::AudioPlayBgm(LevelMusic(m_iLevel).c_str(), true);
    if (IsSpecialLevel(m_iLevel)) DrawMonsterSets();
    PlaceHeroAtStart();
}

void CGameControler::DrawMonsterSets() {
    // N per level: 5 for 49, 7 for 50 and 51; the later levels have no entry and use 7, which
    // lets three different numbers be drawn.
    int n = m_iLevel == kFirstSpecialLevel ? 5 : 7;
    for (int i = 0; i < kMonsterSets; ++i) {
        bool taken = true;
        while (taken) {
            m_iMonsterSet[i] = int(lrand48() % n) + 1;
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || m_iMonsterSet[j] == m_iMonsterSet[i];
        }
    }
}

void CGameControler::HeroStart() {
    // From the plane he falls from where it let him go.
    m_fHeroY = std::max(m_fHeroY, kDropInStartY);
    m_fFallSpeed = 0.f;
    m_bDropLanded = false;
    SetLocation();
    schedule([this](float dt) { TimerStart(dt); }, kDropInKey);
}

void CGameControler::TimerStart(float /*dt*/) {
    if (HeadBump()) m_fFallSpeed = 0.f;
    bool onGround = CheckInWall(m_fHeroX, m_fHeroY - 0.8f, 0.f, kHeroHeight);
    if (m_fFallSpeed > 0.f || !onGround) {
        m_fFallSpeed = std::max(m_fFallSpeed - kDropInGravity, kDropInMaxFall);
        if (CheckInWall(m_fHeroX, m_fHeroY - 15.f, 0.f, kHeroHeight)) {
            m_iJumpCount = 0;
            m_fFallSpeed = 0.f;
        }
    } else {
        m_iJumpCount = 0;
        m_fFallSpeed = 0.f;
        if (!m_bDropLanded) {
            m_bDropLanded = true;
            LandingEffect("Animation/boss1skill2/", 6, eng::Size(220.f, 181.f),
                          eng::Vec2(0.56f, 0.31f));
            m_iShakeFrames = kLandingShake;
            DropLanded();
        }
    }
    m_fHeroY += m_fFallSpeed;
    SetLocation();
    HeroAction();
    ShakeWindow();
}

void CGameControler::GameStart() {
    PlaceHeroAtStart();
    // The tutorial can be flown in too.
    unschedule(kDropInKey);
    // The limit boards start the NPC talk when their count-up ends, every other level at once.
    if (IsLimitKind(m_iLevelKind))
        AddLimitBoard();
    else
        NPCTalkStart();
    AddHealthHud();
    AddControlButtons();
    AddWeaponIcons();
    RefreshGuideButtons();  // the tutorial starts with none
    SkillFullCheck();       // a gauge full from the record is ready from the first frame
    m_bStopped = false;
    ShowScore();  // the HUD numbers stand from the start
    schedule([this](float dt) { Timer(dt); }, kTimerKey);
    scheduleUpdate();
    ShowControlMenu();
    if (LevelSectionCount(m_iLevel) <= 1) PlaceFinishMark();
    if (eng::Sprite* hit = eng::Sprite::create(kHitOverlay)) {
        hit->setAnchorPoint(eng::Vec2(0.f, 0.f));
        hit->setOpacity(0);
        addChild(hit, kHitOverlayZ);
        m_pHitOverlay = hit;
    }
    KnifeWhenNoAmmo();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    initKey(kKeyPlay);
    SetLocation();
}

void CGameControler::PlaceFinishMark() {
    bool plainKind = m_iLevelKind != kKindSurvival && m_iLevelKind != kKindEscort &&
                     m_iLevelKind != kKindDistance;
    if (!IsDropInLevel(m_iLevel) || !plainKind || IsBossLevel(m_iLevel)) return;
    AddFinishMark();
}

void CGameControler::AddFinishMark() {
    m_pWinMark = common::CreateAnimation(
        "Animation/winmark/1.png",
        eng::Vec2(float(m_iMapScreens) * eng::kDesignWidth - kFinishMarkInset, kFinishMarkY),
        eng::Vec2(0.5f, 0.5f), "Animation/winmark/", 2, eng::Rect(), true, false, 0.1f, nullptr);
    auto* swing =
        eng::Sequence::create({eng::MoveBy::create(0.5f, eng::Vec2(0.f, kFinishMarkSwing)),
                               eng::MoveBy::create(0.5f, eng::Vec2(0.f, -kFinishMarkSwing))});
    m_pWinMark->runAction(eng::RepeatForever::create(swing));
    m_pWinMark->setVisible(false);
    m_pFront->GetTileMap()->addChild(m_pWinMark, kFinishMarkZ);
}

void CGameControler::update(float dt) {
    m_fAttackHoldTime = std::min(m_fAttackHoldTime + dt, 1.f);
}

void CGameControler::Timer(float dt) {
    // 1. Nothing runs while stopped, while a hint freezes the tutorial or while a question or a
    // choice is open.
    if (m_bStopped || m_bGuidePaused || m_bExitAsked || m_bChoiceOpen) return;
    // 2. The shake, then the score display.
    m_fFrameTime = dt;
    for (bool& played : m_bSoundSlot) played = false;
    ShakeWindow();
    ShowScore();
    ShowBossBar();
    // 3. The skill freeze and the skill check; a dead hero's level runs no further.
    if (m_bHeroDead) return;
    if (m_bSkillRunning || SkillCheck()) return;
    // 4. The camera's pan to the boss arena.
    if (m_bCameraToArena) {
        CameraToArena();
        return;
    }
    // 5. The boss reward phase, and the countdown to the result after a win; a dead hero's level
    // has ended with its loss.
    if (m_bBossBoxPhase) {
        BossBox();
        --m_iWinCountdown;
        if (m_bBossBoxDone && !m_bWon && !m_bHeroDead) {
            m_bWon = true;
            Win(0.f);
            return;
        }
    } else if (m_bWon && !m_bHeroDead && m_iWinCountdown > 0 && --m_iWinCountdown == 0) {
        Win(0.f);
        return;
    }
    // 6. The walk out of the section.
    if (m_bWalkOut) {
        WalkOut();
        WinCheck();
        return;
    }
    // 7. The supply check does nothing.
    // 8. Play time, the hit-sound cooldown, the skill timer, the limits and the held buttons; the
    // limit board's count-up holds all of them.
    if (!m_bHeroDead && m_bLimitIntro) {
        LimitInit();
    } else if (!m_bHeroDead) {
        CountPlayTime();
        EffectTime();
        SkillTimer();
        if (IsLimitKind(m_iLevelKind)) LimitUpdata();
        ButtonPressCheck();
    }
    // 9. Gravity and landing, with the result check on the ground.
    HeroFall();
    // 10. The touch state is per frame.
    m_bTouchObject = false;
    m_bOnPlatform = false;
    // 11. The trapped-hero countdown. 12. Grenades and map objects, then the casings.
    TrappedCountdown();
    GrenadeRun();
    ObjectRun();
    // 13. The safe position is remembered by the landing step.
    // 14. Attacks, items, monsters, combos; then the throw countdown and the walk keys.
    if (!m_bHeroDead && !m_bLimitIntro) FightStep();
    // 15. Aim point, vertical and horizontal move.
    HeroMove();
    // 16. Firing, the automatic targeting and the kill display, then the camera.
    checkAttack(dt);
    checkHeroAndMonDistance(kAutoTargetDistance);
    NeedKillShow();
    SetLocation();
    // 17. Fire cooldown, escort check, aim, animation, death check.
    if (m_bHeroDead) return;
    StepFireCooldown();
    if (m_iLevelKind == kKindEscort) VIPCheck();
    HeroAim();
    HeroAction();
    DeadCheck();
    // 18. The hero's tint.
    TintHero();
}

void CGameControler::FightStep() {
    m_bSlashShown = false;
    m_bHitEffectReady = true;
    AttackRun();
    ItemCheck();
    if (!m_bWon && !m_bBossBoxPhase) {
        MonsterFresh();
        MonsterRun();
        MonsterAttackRun();
    }
    AttackCheck();
    CreateCombo();
    ThrowOrWalk();
}

void CGameControler::ClearPlayLists() {
    for (MonsterInfomation* m : m_vecMonster) DeleteMonster(m);
    m_vecMonster.clear();
    for (Chopper* c : m_vecChopper) common::RemoveNode(c->node);
    DeleteRecords(m_vecChopper);
    for (AttackingObject* a : m_vecAttack) common::RemoveNode(a->node);
    DeleteRecords(m_vecAttack);
    // The live flame was one of the attacks.
    m_pFlameShot = nullptr;
    m_pFlameSprite = nullptr;
    for (Shells* shell : m_vecShells) common::RemoveNode(shell->node);
    DeleteRecords(m_vecShells);
    for (ItemObject* item : m_vecItem) {
        common::RemoveNode(item->node);
        common::RemoveNode(item->node2);
    }
    DeleteRecords(m_vecItem);
    common::RemoveNode(m_pSmokePuff);
    common::RemoveNode(m_pGetItemEffect);
    // Blood and heal pictures die with the map: their end callbacks must find nothing left.
    for (eng::Node* blood : m_vecBlood) common::RemoveNode(blood);
    m_vecBlood.clear();
    RemoveHealPictures();
    common::RemoveNode(m_pRelifePicture);
    common::RemoveNode(m_pInPrison);  // the cage effect sat on the old map
}

void CGameControler::StepFireCooldown() {
    if (m_iFireCooldown >= 0) {
        --m_iFireCooldown;
        m_bShotReady = true;
    }
    if (m_iFireCooldown == -1) m_bShotReady = true;
}

void CGameControler::CameraToArena() {
    float target = float(m_iMapScreens - 1) * eng::kDesignWidth;
    float left = m_fHeroX - m_fHeroScreenX;
    if (left >= target) return;
    constexpr float kPanStep = 3.f;
    m_fHeroScreenX -= target - left < kPanStep ? target - left : kPanStep;
    SetLocation();
}

void CGameControler::WalkOut() {
    RemoveFlame();
    m_fHeroX += m_fWalkSpeed;
    eng::Armature* body = GetHero()->GetArmature();
    body->setPosition(m_fHeroX, m_fHeroY);
    body->setScaleX(1.f);
    constexpr int kGunWalk = 2;
    GetHero()->RunAction(m_iWeaponSlot == 0 ? m_iKnifeAnim[1] : kGunWalk, 0);
}

void CGameControler::EffectTime() {
    if (m_iHitSoundCooldown > 0) --m_iHitSoundCooldown;
}

void CGameControler::CountPlayTime() {
    if (++m_iTimeFrames >= kTimeBlockFrames) {
        m_iTimeFrames = 0;
        ++m_iTimeBlocks;
    }
}

void CGameControler::ThrowOrWalk() {
    if (m_iGrenadeThrow > 0) {
        if (--m_iGrenadeThrow == GrenadeLeavesHandAt()) GrenadeCreate();
        return;
    }
    bool knifeSwing = m_iJumpCount == 0 && m_iWeaponSlot == 0 && m_iFireCooldown > 0;
    if (knifeSwing || m_iStunFrames != 0) return;
    if (m_iFrozenFrames > 0) --m_iFrozenFrames;
    ReadMoveKeys();
}

void CGameControler::TintHero() {
    eng::Color3B tint(255, 255, 255);
    if (m_iFrozenFrames > 0) tint = eng::Color3B(0, 0, 200);
    if (m_iTrappedFrames > 0 || m_bHeldByTrap) tint = eng::Color3B(0, 200, 0);
    GetHero()->GetArmature()->setColor(tint);
}

bool CGameControler::SwitchMapStart() {
    if (m_bSwitching) return false;
    m_bSwitching = true;
    ++m_iSectionIndex;
    if (m_iSectionIndex >= m_iSectionCount) return false;
    m_bStopped = true;
    eng::Size win = eng::Director::instance().getWinSize();
    float sx = win.width / eng::kDesignWidth, sy = win.height / eng::kDesignHeight;
    auto* shade =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), eng::kDesignWidth, eng::kDesignHeight);
    shade->setAnchorPoint(eng::Vec2(0.f, 0.f));
    shade->setScale(sx, sy);
    shade->setPosition(eng::kDesignWidth * sx, 0.f);
    shade->runAction(eng::MoveBy::create(1.f, eng::Vec2(-eng::kDesignWidth * sx, 0.f)));
    m_pScene->addChild(shade, kSwitchZ);
    m_pSwitchShade = shade;
    eng::Node* picture = eng::Sprite::create(kSwitchPicture);
    if (!picture) picture = eng::Node::create();
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
    picture->setScale(sx, sy);
    picture->setPosition(2 * eng::kDesignWidth * sx, 0.f);
    picture->runAction(eng::Sequence::create(
        {eng::MoveBy::create(1.f, eng::Vec2(-1.5f * eng::kDesignWidth * sx, 0.f)),
         eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { SwitchMap(); })}));
    m_pScene->addChild(picture, kSwitchZ);
    m_pSwitchPicture = picture;
    return true;
}

void CGameControler::SwitchMap() {
    ClearPlayLists();
    // A grenade still in the air would go with the old map: it ends here (already spent).
    GrenadeOver();
    // The blood marks and the effect pictures of the old map end here with their rules.
    constexpr int kStandPose = 0;
    GetHero()->RunAction(m_iKnifeAnim[kStandPose], 0);
    GetHero()->RemoveHero();
    LoadDecoration(LevelDecorPath(m_iLevel, m_iSectionIndex));
    m_pFront->ChangeMap(LevelMapPath(m_iLevel, m_iSectionIndex).c_str());
    m_iSpawnSection = 0;  // the new map's gates count from its start
    GetHero()->InitMonster();
    m_iMapScreens = m_pFront->GetMapNums();
    m_iScrollLimitX = m_iMapScreens * int(eng::kDesignWidth);
    m_fMapWidth = float(m_iMapScreens) * eng::kDesignWidth;
    GetHero()->CreateHero(m_pFront->GetTileMap());
    Redress();             // the new armature carries both weapons again
    m_pWinMark = nullptr;  // it went with the old map
    m_fHeroX = 50.f;
    m_fHeroScreenX = 50.f;
    SetLocation();
    bool lastSection = m_iSectionIndex == m_iSectionCount - 1;
    bool markKind = m_iLevelKind == kKindPlain || m_iLevelKind >= kKindSpecial;
    if (lastSection && markKind && IsOrdinaryLevel(m_iLevel) && !IsBossLevel(m_iLevel))
        AddFinishMark();
    float sx = Scale();
    m_pSwitchShade->runAction(eng::MoveBy::create(1.f, eng::Vec2(-1200.f * sx, 0.f)));
    m_pSwitchPicture->runAction(
        eng::Sequence::create({eng::MoveBy::create(1.f, eng::Vec2(-1600.f * sx, 0.f)),
                               eng::CallFunc::create([this] { SwitchMapEnd(); })}));
}

void CGameControler::SwitchMapEnd() {
    m_bWalkOut = false;
    m_bStopped = false;
    m_bSwitching = false;
    if (m_pSwitchShade) m_pSwitchShade->removeFromParent(true);
    if (m_pSwitchPicture) m_pSwitchPicture->removeFromParent(true);
    m_pSwitchShade = nullptr;
    m_pSwitchPicture = nullptr;
}
