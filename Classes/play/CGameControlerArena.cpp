// The boss arena after its trigger: the warning, the end of the intro, the boss bar, and the
// reward phase a boss's death starts (the falling crates that land as breakable crates, the
// reward box whose end wins the level).
#include <stdlib.h>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "overlays/ccbBossBox.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbGameBossMenu.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

const char* const kWarningTimeline = "Default Timeline";
const char* const kRewardParticle = "Monster/BossReward.plist";
const char* const kCratePicture = "Tile/xiangzi.png";
constexpr int kRewardParticleZ = 2;
constexpr int kFallingCrateZ = 3;

// The tutorial's intro end hides these HUD buttons for the guide's talk.
constexpr int kGuideHiddenButtons[] = {21, 22, 23, 27, 47};
constexpr int kGuideIntroStage = 11;
constexpr int kGuideTalkStage = 12;
constexpr int kGuideRewardStage = 14;
// The reward phase's drops before the third hero's part takes the place of one.
constexpr int kTutorialDropsBeforePart = 12;
// The tutorial's reward phase gives the third hero's first part, with its particle here.
const eng::Vec2 kTutorialRewardAt(5018.f, 119.f);

// The crates: one every 10 frames while the countdown runs from 450 to 300, the box at 330.
constexpr int kCrateEvery = 10;
constexpr int kLastCrateAt = 300;
constexpr int kBoxAt = 330;
constexpr float kCrateFall = 10.f;
constexpr float kCrateWidth = 68.f;
constexpr float kCrateHeight = 50.f;
const eng::Vec2 kBossBoxPosition(-60.f, 80.f);
constexpr float kBossBoxScale = 0.9f;

// The boss bar.
const eng::Vec2 kBarFramePosition(521.f, 400.f);
const eng::Vec2 kBarUnderPosition(231.f, 20.f);
constexpr int kBarFrameZ = 0;
constexpr int kBarUnderZ = -2;
constexpr int kBarZ = -1;

// A crate of the reward phase falls while the countdown is in its window, one per 10 frames.
constexpr bool CrateDue(int countdown) {
    return countdown >= kLastCrateAt && countdown <= CGameControler::kBossBoxCountdown &&
           countdown % kCrateEvery == 0;
}

}  // namespace

float CGameControler::BoxLandY(int level) {
    if (level > kFirstSpecial2Level) return 110.f;
    if (level == kLastSpecial1Level) return 100.f;
    if (level == kBoss6Level) return 3460.f;
    return 120.f;
}

float CGameControler::BoxTopY(int level) {
    return level == kBoss6Level ? 3840.f : 480.f;
}

float CGameControler::BoxLandLift(int level) {
    if (level == 11 || level == 56) return -20.f;
    if (level == 23 || level == 58) return 50.f;
    return 0.f;
}

void CGameControler::AddBossWarning() {
    eng::TimelinePlayer* player = nullptr;
    ccbGameBossMenu* warning = ccbGameBossMenu::ReadFromFile(&player);
    if (!warning) {
        eng::log("the boss intro runs without its warning");
        return;
    }
    warning->setPosition(0.f, 0.f);
    addChild(warning, kBossMenuZ, kBossMenuTag);
    if (player) player->runTimeline(kWarningTimeline);
    m_pBossMenu = warning;
}

void CGameControler::BossMovie(float /*dt*/) {
    m_bCameraToArena = false;
    // The boss may have spawned before the trigger: it stays, with its armatures.
    for (size_t i = 0; i < m_vecMonster.size();) {
        MonsterInfomation* m = m_vecMonster[i];
        if (IsBossKind(m->type)) {
            ++i;
            continue;
        }
        DeleteMonster(m);
        m_vecMonster.erase(m_vecMonster.begin() + long(i));
    }
    if (m_pBossMenu) {
        m_pBossMenu->removeFromParent(true);
        m_pBossMenu = nullptr;
    }
    GetHero()->ResumeAction();
    if (m_iLevelKind != kKindTutorial) {
        // The trigger took key control away for the pan; the fight needs it back.
        setControl(true);
        return;
    }
    // In the tutorial the guide's talk gives key control back; its button refresh two seconds
    // later brings the hidden buttons back with the pause button its hint points at.
    if (m_iGuideStage != kGuideIntroStage) return;
    for (int tag : kGuideHiddenButtons)
        if (eng::Node* button = getChildByTag(tag)) button->setVisible(false);
    GuideTalk(kGuideTalkStage, 1);
    m_iGuideStage = kGuideTalkStage;
}

void CGameControler::BossBoxStart(float x, float y) {
    // Whatever held the hero back for the fight (boss 5's fortress) is gone with the boss.
    m_fLimitX = -1.f;
    for (MonsterInfomation* m : m_vecMonster) DeleteMonster(m);
    m_vecMonster.clear();
    // The monsters' shots, beams and waves go with them, or they would hang in the air.
    for (Chopper* c : m_vecChopper) {
        common::RemoveNode(c->node);
        delete c;
    }
    m_vecChopper.clear();
    for (AttackingObject* a : m_vecAttack) {
        common::RemoveNode(a->node);
        delete a;
    }
    m_vecAttack.clear();
    m_pFlameShot = nullptr;
    m_pFlameSprite = nullptr;
    if (m_iLevelKind == kKindTutorial) {
        dropBox();
        return;
    }
    RewardPhaseStart(x, y);
}

void CGameControler::dropBox() {
    GameApp::s_Hero3Array[0] = 1;
    --GameApp::s_Hero3;
    m_iGuideStage = kGuideRewardStage;
    m_iTutorialDrops = kTutorialDropsBeforePart;
    RewardPhaseStart(kTutorialRewardAt.x, kTutorialRewardAt.y);
}

void CGameControler::RewardPhaseStart(float x, float y) {
    // The knife in hand, with its button set.
    if (GunInHand()) onTouchChangeFigher2();
    m_bFlameOn = false;
    m_iWeaponSlot = 0;
    m_iFireCooldown = 0;
    if (m_pControlMenu) m_pControlMenu->SetType(0);
    m_bBossBoxPhase = true;
    m_bBossBoxDone = false;
    m_iWinCountdown = kBossBoxCountdown;
    // Whatever stood in the arena goes; the landed crates take the fresh records.
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) UncreateObject(m_pFront->GetMapObjects()[i]);
    m_pFront->ReplaceMapObjects(kBoxObjectRecords);
    m_iBoxObjects = 0;
    if (eng::ParticleSystem* particle = eng::ParticleSystem::create(kRewardParticle)) {
        particle->setPosition(x, y);
        m_pFront->GetTileMap()->addChild(particle, kRewardParticleZ, kBossRewardTag);
        m_pBossReward = particle;
    } else {
        eng::log("particle %s cannot be read; the reward phase goes without it", kRewardParticle);
    }
    m_iBossBarPercent = 0;
    ShowBossBar();
}

void CGameControler::BossBox() {
    const float land = BoxLandY(m_iLevel);
    for (size_t i = 0; i < m_vecBoxDown.size();) {
        BoxDown* crate = m_vecBoxDown[i];
        crate->y -= kCrateFall;
        if (crate->pSprite) crate->pSprite->setPosition(crate->x, crate->y);
        if (crate->y >= land) {
            ++i;
            continue;
        }
        LandCrate(*crate);
        common::RemoveNode(crate->pSprite);
        delete crate;
        m_vecBoxDown.erase(m_vecBoxDown.begin() + long(i));
    }
    if (!CrateDue(m_iWinCountdown)) return;
    if (m_iWinCountdown == kBoxAt) {
        common::RemoveNode(m_pBossReward);
        if (m_iLevelKind != kKindTutorial) AddBossBox();
    }
    AddFallingCrate();
}

void CGameControler::LandCrate(const BoxDown& crate) {
    MapObject o;
    o.type = kObjectCrate;
    o.x = crate.x;
    o.y = crate.y + BoxLandLift(m_iLevel);
    o.strPicture = kCratePicture;
    o.fStart = 0.f;
    o.width = kCrateWidth;
    o.height = kCrateHeight;
    if (!m_pFront->AddMapObject(o)) {
        eng::log("no map object left for a landed crate; it goes");
        return;
    }
    ++m_iBoxObjects;
}

void CGameControler::AddFallingCrate() {
    auto* crate = new BoxDown();
    crate->x =
        float(lrand48() % long(eng::kDesignWidth)) + float(m_iMapScreens - 1) * eng::kDesignWidth;
    crate->y = BoxTopY(m_iLevel);
    eng::Sprite* picture = common::SpriteOrBlank(kCratePicture);
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));  // as the landed crate is drawn
    picture->setPosition(crate->x, crate->y);
    m_pFront->GetTileMap()->addChild(picture, kFallingCrateZ);
    crate->pSprite = picture;
    m_vecBoxDown.push_back(crate);
}

void CGameControler::AddBossBox() {
    eng::TimelinePlayer* player = nullptr;
    ccbBossBox* box = ccbBossBox::ReadFromFile(&player);
    if (!box || !box->EndsItself()) {
        // Without its end the box could never win the level: it is over at once.
        eng::log("the reward box cannot be shown; the level ends without it");
        m_bBossBoxDone = true;
        return;
    }
    box->setPosition(kBossBoxPosition);
    box->setScale(kBossBoxScale);
    box->setAnimationManager(player, this);
    addChild(box, kBossBoxZ, kBossBoxTag);
    m_pBossBox = box;
}

void CGameControler::AddBossBar() {
    if (m_pBossBarFrame) return;  // one bar, whichever boss spawns
    eng::Sprite* frame = eng::Sprite::create("Monster/shang.png");
    if (!frame) {
        eng::log("the boss bar cannot be shown");
        return;
    }
    frame->setPosition(kBarFramePosition);
    addChild(frame, kBarFrameZ, kBossBarTag);
    m_pBossBarFrame = frame;
    if (eng::Sprite* under = eng::Sprite::create("Monster/xia.png")) {
        under->setPosition(kBarUnderPosition);
        frame->addChild(under, kBarUnderZ);
    }
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("Monster/zhong.png"));
    if (!bar) return;
    bar->setPosition(0.f, 0.f);
    bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
    bar->setMidpoint(eng::Vec2(0.f, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
    bar->setPercentage(eng::ProgressTimer::kMaxPercentage);
    frame->addChild(bar, kBarZ);
    m_pBossBar = bar;
    m_iBossBarPercent = 100;
}

void CGameControler::ShowBossBar() {
    if (m_pBossBar) m_pBossBar->setPercentage(float(m_iBossBarPercent));
}
