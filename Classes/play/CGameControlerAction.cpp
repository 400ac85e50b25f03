// The choice of the hero's animation from its motion, the weapon in hand and its cooldown.
#include "app/GameApp.h"
#include "play/CGameControler.h"

namespace {

// Picks the hero's pose anew on each HeroAction call, after counting down the casing wait and the
// stun. The weapon slot, the fire cooldown and the motion state lead to one of three choosers:
// knife, gun firing or gun idle. Some air poses with a gun raise m_bRedressPending, and
// ApplyRedress later puts the weapons back on the hero once. m_fFallSpeed is positive while the
// hero rises and negative while it falls.
constexpr int kAnimStand = 1;
constexpr int kAnimRun = 2;
constexpr int kAnimBotRun = 20;
constexpr int kAnimRise = 3;
constexpr int kAnimFall = 4;
constexpr int kAnimSomersault = 5;
constexpr int kAnimAirShot = 7;
constexpr int kSomersaultFrames = 15;
constexpr int kShotFrames = 11;
constexpr int kKnockBackStun = 6;
constexpr float kSlowRise = 2.f;
constexpr float kFastFall = -4.f;

}  // namespace

void CGameControler::Redress() {
    GetHero()->ChangeWeapon(GameApp::s_WeaponUse[0]);
    if (m_iWeaponSlot != 0) GetHero()->ChangeWeapon(GameApp::s_WeaponUse[1]);
}

void CGameControler::ApplyRedress() {
    if (!m_bRedressPending) return;
    m_bRedressPending = false;
    Redress();
}

void CGameControler::HeroAction() {
    if (m_bHeroDead) return;
    if (m_iShellCooldown > 0) --m_iShellCooldown;
    if (m_iStunFrames > 0) --m_iStunFrames;
    // Only the first part of a long stun freezes the pose: a count of 8 drops to 7 and returns
    // here, but on the next call it is 6 and poses are chosen again, though CreateAttack still
    // refuses until it reaches 0.
    if (m_iStunFrames > kKnockBackStun) return;
    bool dirHeld = m_iKeyState[kKeyLeft] || m_iKeyState[kKeyRight];
    if (m_iWeaponSlot == 0)
        KnifeAction(dirHeld);
    else if (m_iFireCooldown > 0 && m_iMotionState != 1)
        GunFiringAction(dirHeld);
    else
        GunIdleAction(dirHeld);
}

void CGameControler::KnifeAction(bool dirHeld) {
    if (m_iFireCooldown > 0) return;  // the swing plays on
    CHero* hero = GetHero();
    if (m_iJumpCount == 0) {
        if (m_bFalling)
            hero->RunAction(m_iKnifeAnim[3], 0);
        else if (m_iGrenadeThrow == 0)
            hero->RunAction(m_iKnifeAnim[dirHeld ? 1 : 0], 0);
        return;
    }
    // Speed is tested before the jump count, so a second jump that has slowed to 1.5 already shows
    // the fall pose and not the somersault.
    if (m_fFallSpeed < kSlowRise) {
        hero->RunAction(m_iKnifeAnim[3], 0);
    } else if (m_iJumpCount > 1) {
        hero->RunAction(kAnimSomersault, kSomersaultFrames);
        hero->ChangeWeapon(GameApp::s_WeaponUse[0]);
    } else {
        hero->RunAction(m_iKnifeAnim[2], 0);
    }
}

void CGameControler::GunFiringAction(bool dirHeld) {
    CHero* hero = GetHero();
    bool botHero = GameApp::s_HeroType == kBotHero;
    // A shot sets the cooldown to the full interval, so one count later it is one below: with an
    // interval of 8 this holds at 7, which starts the shot pose once per shot.
    bool firstShotFrame = m_iFireCooldown == m_iSlotInterval[1] - 1;
    bool airborne = m_iJumpCount != 0 || (m_fFallSpeed < kFastFall && !m_bOnPlatform);
    if (airborne) {
        if (firstShotFrame) {
            hero->ResetAction();
            hero->RunAction(m_bFlameOn ? kAnimRise : kAnimAirShot, kShotFrames);
            ApplyRedress();
        } else if (m_iMotionState == 2) {
            if (m_iJumpCount > 1) {
                m_bRedressPending = true;
                hero->RunAction(kAnimSomersault, kSomersaultFrames);
            } else {
                hero->RunAction(m_fFallSpeed > 0.f ? kAnimRise : kAnimFall, 0);
                ApplyRedress();
            }
        } else if (m_fFallSpeed < 0.f) {
            ApplyRedress();
            hero->RunAction(kAnimFall, 0);
        }
        return;
    }
    ApplyRedress();
    if (dirHeld) {
        hero->RunAction(botHero ? kAnimBotRun : kAnimRun, 0);
    } else if (m_iMotionState == 3) {
        if (!botHero) hero->RunAction(kAnimStand, 0);
    } else if (firstShotFrame) {
        if (!botHero) hero->ResetAction();
        hero->RunAction(m_iGunPoseAnim[1], botHero ? 0 : kShotFrames);
    }
}

void CGameControler::GunIdleAction(bool dirHeld) {
    CHero* hero = GetHero();
    // Clearing the state sends the next call to GunFiringAction if the cooldown still runs, so
    // state 1 takes this path once unless it is set again.
    m_iMotionState = 0;
    if (m_iJumpCount == 0) {
        if (m_bFalling) {
            hero->RunAction(kAnimFall, 0);
            m_bRedressPending = true;
            return;
        }
        // A pending redress waits here until the throw is over.
        if (m_iGrenadeThrow > 0) return;
        ApplyRedress();
        if (dirHeld)
            hero->RunAction(GameApp::s_HeroType == kBotHero ? kAnimBotRun : kAnimRun, 0);
        else if (!m_bAttackHeld && m_iFireCooldown <= 0)
            hero->RunAction(kAnimStand, 0);
        return;
    }
    if (m_fFallSpeed < kSlowRise) {
        hero->RunAction(kAnimFall, 0);
        m_bRedressPending = true;
    } else if (m_iJumpCount > 1) {
        m_bRedressPending = true;
        hero->RunAction(kAnimSomersault, kSomersaultFrames);
    } else {
        hero->RunAction(kAnimRise, 0);
        m_bRedressPending = true;
    }
}
