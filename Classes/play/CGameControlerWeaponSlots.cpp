// The hero's two weapon slots: their set-up at the level start, the toggle between knife and gun
// with its after-effects, the attack press and its release, and the flash that follows the
// muzzle.
#include <algorithm>
#include <array>
#include <cstdio>

#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/GameTables.h"
#include "app/LevelTables.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "overlays/ccbControlMenu.h"
#include "play/CGameControler.h"
#include "play/WeaponFigures.h"

namespace {

constexpr int kKnifeBoxWidth = 135;
constexpr int kKnifeBoxHeight = 60;
constexpr int kBotKnifeBoxWidth = 300;
constexpr int kBotKnifeBoxHeight = 30;
constexpr int kBulletBoxWidth = 20;
constexpr int kBulletBoxHeight = 5;
constexpr int kShotgunBoxWidth = 10;
constexpr int kFlameBoxWidth = 300;
constexpr int kPicturelessBoxHeight = 120;
constexpr int kSmallHero = 0;
// The factor applies to the knife alone: a table damage of 30 hits for 60 in the tutorial, while
// the gun keeps its table value.
constexpr int kTutorialDamageFactor = 2;
constexpr int kFlameTag = 805;
constexpr float kHighInJump = 2.f;  // rising faster than this in a second jump: no gun dress
// A hero falling faster than this counts as being in the air although no jump is counted, as after
// stepping off a ledge.
constexpr float kFastFall = -4.f;
constexpr float kAirLift = 12.f;
constexpr float kWalkDrop = 11.f;
constexpr float kBotFlashLift = 32.f;
const char* const kChangeSound = "MS/Sound/changeFighter.mp3";
// The knife each hero type carries when the record's knife slot holds no knife (a lost key reads
// as weapon 0): without one every swing would be over before its blade cuts.
constexpr std::array<int, 3> kStandInKnife = {weapon::kKnifeShort, weapon::kKnifeLight,
                                              weapon::kKnifeBot};

// The hero type is clamped before it indexes the table, so a type of 5 would read the last entry
// and -1 the first.
int CarriedKnife() {
    const int knife = GameApp::s_WeaponUse[0];
    if (IsWeaponOfKind(knife, WeaponSlotKind::kKnife)) return knife;
    const int hero = std::clamp(GameApp::s_HeroType, 0, int(kStandInKnife.size()) - 1);
    const int standIn = kStandInKnife[size_t(hero)];
    eng::log("equipped melee weapon %d is no knife; the hero carries knife %d", knife, standIn);
    return standIn;
}

}  // namespace

// Fills slot 0 with the knife and slot 1 with the gun. CarriedKnife replaces an unfit knife, but
// the gun id is taken as it is, so the ammunition and muzzle look-ups below guard against an id
// that has no entry.
void CGameControler::SetUpWeapons() {
    const int knife = CarriedKnife();
    const int gun = GameApp::s_WeaponUse[1];
    const int heroType = GameApp::s_HeroType;
    m_iSlotWeapon[0] = knife;
    m_iSlotWeapon[1] = gun;
    m_strKnifeSound = weapon::KnifeSound(knife);
    m_bFlameOn = gun == weapon::kFlamethrower;

    int knifeFactor = m_iLevelKind == kKindTutorial ? kTutorialDamageFactor : 1;
    m_iSlotDamage[0] = GameApp::WeaponDamage(knife) * knifeFactor;
    m_iSlotDamage[1] = GameApp::WeaponDamage(gun);
    m_iSlotInterval[0] = GameApp::WeaponSpeed(knife);
    m_iSlotInterval[1] = GameApp::WeaponSpeed(gun);

    m_iGunFlashKind = weapon::FlashKind(gun);
    // These two guns share the box height and differ in width, 300 against 10. Their bullet
    // picture is emptied so that no name from an earlier set-up stays behind.
    if (gun == weapon::kShotgun || gun == weapon::kFlamethrower) {
        m_iSlotBoxWidth[1] = gun == weapon::kFlamethrower ? kFlameBoxWidth : kShotgunBoxWidth;
        m_iSlotBoxHeight[1] = kPicturelessBoxHeight;
        m_strBulletPicture.clear();
    } else {
        char picture[32];
        // The gun id picks the folder: gun 7 gives "bullet/7/3.png". Even the longest int fits the
        // 32 bytes.
        std::snprintf(picture, sizeof picture, "bullet/%d/3.png", gun);
        m_strBulletPicture = picture;
        m_iSlotBoxWidth[1] = kBulletBoxWidth;
        m_iSlotBoxHeight[1] = kBulletBoxHeight;
    }

    // The id is tested before it indexes s_BulletNum. An id that is no weapon gets 0 rounds, which
    // makes KnifeWhenNoAmmo put the gun away.
    m_iSlotAmmo[1] = weapon::IsWeapon(gun) ? GameApp::s_BulletNum[gun] : 0;
    // A negative entry means there is no muzzle for this hero and gun, and the offset becomes 0,0.
    // Otherwise x stands at the entry and y directly after it.
    int muzzle = MuzzleEntry(heroType, gun);
    m_iMuzzleX = muzzle >= 0 ? kGameNumbers[muzzle] : 0;
    m_iMuzzleY = muzzle >= 0 ? kGameNumbers[muzzle + 1] : 0;
    std::array<int, weapon::kGunPoseCount> gunPoses = weapon::GunPoses(heroType, gun);
    std::copy(gunPoses.begin(), gunPoses.end(), m_iGunPoseAnim);
    m_bGunPierces = weapon::Pierces(gun);
    m_bGunNoShells = weapon::NoShells(gun);
    const auto& knifePoses = weapon::KnifePoses(knife);
    std::copy(knifePoses.begin(), knifePoses.end(), m_iKnifeAnim);

    bool bot = heroType == kBotHero;
    m_iSlotBoxWidth[0] = bot ? kBotKnifeBoxWidth : kKnifeBoxWidth;
    m_iSlotBoxHeight[0] = bot ? kBotKnifeBoxHeight : kKnifeBoxHeight;

    // Both weapons are shown once here. Displays from 20 up go to the blade bone and lower ones to
    // the arm bone, so a knife and a gun do not replace each other.
    GetHero()->ChangeWeapon(knife);
    GetHero()->ChangeWeapon(gun);
    // The reference to the earlier texture is given up before the pointer is overwritten, and the
    // new texture is retained. Repeated set-ups thus hold one reference at a time, and a failed
    // load leaves a null pointer that both tests skip.
    if (m_pShellTexture) m_pShellTexture->release();
    m_pShellTexture = eng::TextureCache::instance().addImage(
        gun == weapon::kShotgun ? "shortgunshell.png" : "shells.png");
    if (m_pShellTexture) m_pShellTexture->retain();
    m_pHeroHolder->SetSlot(m_iWeaponSlot);
}

// Works in one direction: with the knife in hand it does nothing, so an empty gun is put away but
// not taken up again by the next call.
void CGameControler::KnifeWhenNoAmmo() {
    if (GunInHand() && m_iSlotAmmo[1] < 1) SwapWeaponSlot();
}

// The order matters: checkWeaponType reads the slot in hand, so it has to follow the toggle or the
// burst count would belong to the weapon just put away.
void CGameControler::SwapWeaponSlot() {
    onTouchChangeFigher();
    onTouchChangeFigher2();
    checkWeaponType();
}

// The burst counts of the two slots are neighbours in the table, the knife's first and the gun's
// one further.
void CGameControler::checkWeaponType() {
    m_iBurstLeft = kGameNumbers[kNumSlotBurst + (GunInHand() ? 1 : 0)];
}

void CGameControler::onTouchChangeFigher() {
    GameApp::AudioPlayEffect(kChangeSound);
}

void CGameControler::onTouchChangeFigher2() {
    // Read before ChangeSlot flips the slot: a gun in hand now means that the knife is coming, so
    // its icon is the one to show.
    bool toKnife = GunInHand();
    if (m_pGunIcon) m_pGunIcon->setVisible(!toKnife);
    if (m_pKnifeIcon) m_pKnifeIcon->setVisible(toKnife);
    ChangeSlot();
}

void CGameControler::ChangeSlot() {
    m_iWeaponSlot = GunInHand() ? 0 : 1;
    // High in a second jump the somersault dresses the hero again when it ends.
    bool dressGun = GunInHand() && (m_iJumpCount <= 1 || m_fFallSpeed < kHighInJump);
    if (dressGun) {
        Redress();
        if (GunId() == weapon::kFlamethrower && !m_bBossBoxPhase) m_bFlameOn = true;
    } else {
        // Reached with the knife, and also with a gun that was not dressed because of the second
        // jump. One node goes per pass until none with the tag is left.
        m_bFlameOn = false;
        // The ammunition number shares the tag: both go.
        while (eng::Node* flame = getChildByTag(kFlameTag)) flame->removeFromParent(true);
    }
    if (m_pControlMenu) m_pControlMenu->SetType(ControlMenuType(m_iLevelKind, GunInHand()));
    m_pHeroHolder->SetSlot(m_iWeaponSlot);
}

// The guide is answered even when the press itself is dropped, which happens while an attack is
// held or a grenade throw is running.
void CGameControler::onTouchFighter2(int value) {
    GuideAnswerAttack();
    if (m_bAttackHeld || m_iGrenadeThrow > 0) return;
    m_bAttackHeld = true;
    m_iKeyState[kKeyAttack] = value;
    m_fAttackHoldTime = 0.f;
}

// A release without a held attack changes nothing, so the cooldown is reset only when a press
// really ends. loseAttack on its own leaves the cooldown alone.
void CGameControler::ceaseFire() {
    if (!m_bAttackHeld) return;
    loseAttack(0.f);
    m_iFireCooldown = -1;
}

void CGameControler::loseAttack(float /*dt*/) {
    m_bAttackHeld = false;
    m_iKeyState[kKeyAttack] = 0;
}

// The air test comes before the walking test: at jump count 0 and a vertical speed of -5 the lift
// is 12 even with a direction key held.
float CGameControler::ShotLift() const {
    if (m_iJumpCount > 0 || m_fFallSpeed < kFastFall) return kAirLift;
    bool walking = m_iKeyState[kKeyLeft] || m_iKeyState[kKeyRight];
    if (GameApp::s_HeroType == kSmallHero && walking) return kWalkDrop;
    return 0.f;
}

// The bot's flash sits at a fixed 32 above the hero and ignores the muzzle's y. For the others, a
// muzzle y of 20 puts it 32 above the hero in the air, 9 when walking and 20 when standing.
void CGameControler::FollowMuzzle() {
    float y = m_fHeroY + kBotFlashLift;
    if (GameApp::s_HeroType != kBotHero) {
        y = m_fHeroY + float(m_iMuzzleY);
        bool walking = m_iKeyState[kKeyLeft] || m_iKeyState[kKeyRight];
        if (m_iJumpCount > 0 || m_fFallSpeed < kFastFall)
            y += kAirLift;
        else if (walking)
            y -= kWalkDrop;
    }
    eng::Armature* flash = GetHero()->GetFire();
    // The facing mirrors the offset as well as the picture: with a muzzle x of 40 and a facing of
    // -1 the flash stands 40 to the left.
    flash->setPosition(m_fHeroX + float(m_iMuzzleX) * m_fFacing, y);
    flash->setScaleX(m_fFacing);
}
