// The hero's shots: the firing cadence, the making of knife swings, bullets, the flamethrower's
// flame, gun smoke and casings, and their motion each frame.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "play/CGameControler.h"
#include "play/WeaponFigures.h"

namespace {

// Turns a fire request into attacks and moves them frame by frame. checkAttack decides when a shot
// is due, and CreateAttack takes the cartridge, makes an AttackingObject in m_vecAttack and has it
// filled as a swing, a flame or a bullet, with extra bullets for some guns. Each of these sets
// m_iFireCooldown, which holds back the next shot. AttackRun and ShellRun then advance the attacks
// and the casings. Only the casings are deleted here when their life ends.
constexpr float kRadiansPerDegree = 0.0174532925f;
constexpr int kGuideNoFire = 10;  // the tutorial stage in which nothing fires
constexpr int kNoAmmoCooldown = 10;
constexpr int kShotFrames = 10;
constexpr int kBulletLife = 20;
constexpr int kFlameLife = 10;
constexpr float kFlameWidth = 270.f;
constexpr float kFlameHeight = 90.f;
constexpr float kBotFlameLift = 32.f;
constexpr float kSwingLift = 50.f;
constexpr int kBotKnifeAnim = 12;      // the bot's swing while its blade is not upgraded
constexpr int kBotKnifeAnimBase = 16;  // plus the blade's level
constexpr int kMapShotZ = 3;
constexpr float kFanDegrees = 20.f;
constexpr float kTripleSpacing = 10.f;
constexpr int kTripleExtraCartridges = 2;
constexpr int kSpinDegrees = 10;
constexpr int kSpreadSteps = 10;
constexpr float kSpreadHalf = 0.5f;
constexpr float kSmokeBack = 15.f;
constexpr float kSmokeScale = 1.3f;
constexpr float kSmokeSeconds = 0.5f;
constexpr float kSmokeRise = 30.f;
constexpr int kShellCooldown = 50;
constexpr float kShellOut = 20.f;
constexpr float kShellLift = 70.f;
constexpr float kShellSpeedX = 4.f;
constexpr float kShellSpeedY = 4.f;
constexpr float kShellGravity = 0.8f;
constexpr float kShellMaxFall = -15.f;
constexpr float kShellBox = 6.f;
constexpr float kShellBounce = 3.f;
constexpr float kShellRestSpeed = 5.f;
constexpr float kShellSpin = 30.f;
const char* const kFireGunSound = "MS2/firegun.mp3";
const char* const kNoBulletSound = "MS4/noBullet.mp3";
const char* const kShellDropSound = "MS/Sound/ShellDrop.mp3";

float ShotSpeed(int slot) {
    return GameNumberFloat(kNumShotSpeed + slot);
}

}  // namespace

// A request made during the cooldown is kept and served when the cooldown ends. It is cleared only
// when no burst is left, so a short tap still plays out a whole burst: with m_iBurstLeft at 3,
// three passes call CreateAttack and a later one clears the request and calls checkWeaponType. A
// burst count is spent even when CreateAttack refuses.
void CGameControler::checkAttack(float /*dt*/) {
    if (m_bAttackHeld) m_bFireRequested = true;
    if (!m_bFireRequested || m_iFireCooldown > 0 || !m_bShotReady) return;
    if (m_iBurstLeft > 0) {
        m_bShotReady = false;
        --m_iBurstLeft;
        CreateAttack();
    } else {
        m_bFireRequested = false;
        checkWeaponType();
    }
}

// The refusals come before TakeCartridge, so a stunned or dead hero loses no ammunition. The
// object enters m_vecAttack before it is filled, and the pointer stays valid when GunExtras adds
// more, since the vector holds pointers. ThrowShell comes last and asks again for a gun in hand,
// because GunExtras may have changed the slot.
void CGameControler::CreateAttack() {
    if (m_iStunFrames > 0 || m_iGuideStage == kGuideNoFire || m_iFireCooldown > 0 || m_bHeroDead)
        return;
    bool gun = GunInHand();
    if (gun && !TakeCartridge()) return;
    if (gun && GunId() == weapon::kFlamethrower && m_pFlameShot) {
        RefreshFlame();
        return;
    }
    auto* a = new AttackingObject();
    a->dir = m_fFacing < 0.f ? -1 : 1;
    a->shotId = m_iNextShotId++;
    m_vecAttack.push_back(a);
    if (!gun) {
        CreateSwing(a);
    } else if (GunId() == weapon::kFlamethrower) {
        CreateFlame(a);
    } else {
        CreateBullet(a);
        GunExtras(a);
    }
    ThrowShell();
}

// Takes one cartridge for a gun shot; false when no attack comes of it: none left (a click and
// a short wait) or the last one (the hero changes to the knife instead).
bool CGameControler::TakeCartridge() {
    int& ammo = m_iSlotAmmo[1];
    if (ammo < 1) {
        // The short wait keeps a held button from repeating the click on every pass.
        m_iFireCooldown = kNoAmmoCooldown;
        GameApp::AudioPlayEffect(kNoBulletSound);
        return false;
    }
    --ammo;
    // The carried count may already be spent when the level's count is not.
    int gun = GunId();
    if (weapon::IsWeapon(gun) && GameApp::s_BulletNum[gun] > 0) --GameApp::s_BulletNum[gun];
    // With 2 cartridges the count drops to 1 and the shot goes on; with 1 it drops to 0 and the
    // weapon changes.
    if (ammo > 0) return true;
    SwapWeaponSlot();
    showBuJiLayer();
    return false;
}

// There is one standing flame at a time, so further shots prolong it instead of adding another.
// AttackRun takes one from its life on each pass, and a refresh puts it back to 10. The cooldown
// must be set here too, as CreateFlame is not run again.
void CGameControler::RefreshFlame() {
    // A new shot id lets the standing flame hurt the monsters in it once more.
    m_pFlameShot->life = kFlameLife;
    m_pFlameShot->shotId = m_iNextShotId++;
    m_iFireCooldown = m_iSlotInterval[1];
    GameApp::AudioPlayEffect(kFireGunSound);
}

// The swing lasts as long as its cooldown, and KnifeAction leaves the pose alone for that time.
// The attack sits half its width ahead of the hero: at x 200, with a width of 80 and facing left,
// it is at 160.
void CGameControler::CreateSwing(AttackingObject* a) {
    a->kind = AttackingObject::kKnife;
    a->width = float(m_iSlotBoxWidth[0]);
    a->height = float(m_iSlotBoxHeight[0]);
    a->damage = m_iSlotDamage[0];
    a->speed = ShotSpeed(0);
    m_iFireCooldown = m_iSlotInterval[0];
    a->frames = m_iSlotInterval[0];
    int anim = m_iKnifeAnim[weapon::kKnifeSwingPose];
    if (GameApp::s_HeroType == kBotHero) {
        int level = GameApp::s_WeaponLevel[weapon::kKnifeBot];
        // An upgraded blade picks its own swing: level 0 gives 12, level 3 gives 16 + 3 = 19.
        anim = level == 0 ? kBotKnifeAnim : kBotKnifeAnimBase + level;
    }
    GetHero()->ResetAction();
    GetHero()->RunAction(anim, 0);
    if (!m_strKnifeSound.empty()) GameApp::AudioPlayEffect(m_strKnifeSound.c_str());
    a->x = m_fHeroX + a->width * float(a->dir) * 0.5f;
    a->y = m_fHeroY + kSwingLift;
}

void CGameControler::CreateFlame(AttackingObject* a) {
    GameApp::AudioPlayEffect(kFireGunSound);
    a->kind = AttackingObject::kFlame;
    m_iFireCooldown = m_iSlotInterval[1];
    a->frames = kShotFrames;
    a->life = kFlameLife;
    a->speed = 0.f;
    a->width = kFlameWidth;
    a->height = kFlameHeight;
    a->damage = m_iSlotDamage[1];
    a->x = m_fHeroX + float(m_iMuzzleX * a->dir);
    a->y = GameApp::s_HeroType == kBotHero ? m_fHeroY + kBotFlameLift
                                           : m_fHeroY + float(m_iMuzzleY) + ShotLift();
    eng::Sprite* flame = common::SpriteOrBlank("Animation/fire/1.png");
    // The anchor lies near the picture's left edge, so mirroring it by the direction turns the
    // flame about the muzzle.
    flame->setAnchorPoint(eng::Vec2(0.02f, 0.14f));
    flame->setPosition(a->x, a->y);
    flame->setScaleX(float(a->dir));
    common::RunNewAnimation(flame, "Animation/fire/", 7, eng::Rect(0.f, 0.f, 313.f, 133.f), true,
                            false, 0.1f, nullptr);
    m_pFront->GetTileMap()->addChild(flame, kMapShotZ);
    a->node = flame;
    // CreateAttack tests this pointer and RefreshFlame writes through it, so whoever deletes the
    // attack must clear it and the sprite pointer, as BossBoxStart does.
    m_pFlameShot = a;
    m_pFlameSprite = flame;
}

// The hero's rotation gives the angle, and only the horizontal parts take the direction's sign, so
// a positive angle raises the shot on both sides. With a muzzle reach of 40, 30 degrees and facing
// left, the bullet starts about 34.6 to the left and 20 above the muzzle height; at speed 12 it
// moves by about -10.4 and 6 per pass.
void CGameControler::CreateBullet(AttackingObject* a) {
    a->kind = m_iWeaponSlot;
    a->width = float(m_iSlotBoxWidth[1]);
    a->height = float(m_iSlotBoxHeight[1]);
    a->damage = m_iSlotDamage[1];
    m_iFireCooldown = m_iSlotInterval[1];
    m_pHeroHolder->Fire(m_iGunFlashKind, float(a->dir));
    char sound[32];
    std::snprintf(sound, sizeof sound, "MS/Weapon/%d.mp3", GunId());
    GameApp::AudioPlayEffect(sound);
    a->frames = kShotFrames;
    a->life = kBulletLife;
    a->speed = ShotSpeed(m_iWeaponSlot);
    a->angle = GetHero()->GetRotation() * kRadiansPerDegree;
    float mx = float(m_iMuzzleX), dir = float(a->dir);
    a->x = m_fHeroX + mx * std::cos(a->angle) * dir;
    a->y = m_fHeroY + float(m_iMuzzleY) + mx * std::sin(a->angle) + ShotLift();
    a->vx = a->speed * std::cos(a->angle) * dir;
    a->vy = a->speed * std::sin(a->angle);
    AddBulletPicture(a, m_strBulletPicture, kMapShotZ);
}

// Without a picture the node stays null and the bullet still flies, which is why AttackRun checks
// it. The rotation's sign follows the mirroring: an angle of 20 degrees becomes -20 facing right
// and 20 facing left.
void CGameControler::AddBulletPicture(AttackingObject* a, const std::string& picture, int z) {
    if (picture.empty()) return;
    eng::Sprite* bullet = common::SpriteOrBlank(picture);
    bullet->setScaleX(float(a->dir));
    bullet->setAnchorPoint(eng::Vec2(0.05f, 0.5f));
    bullet->setPosition(a->x, a->y);
    bullet->setRotation(-a->angle * float(a->dir) / kRadiansPerDegree);
    m_pFront->GetTileMap()->addChild(bullet, z);
    a->node = bullet;
}

// Must run after CreateBullet, because the extra bullets are copies of the finished first one and
// keep its shot id, damage and life.
void CGameControler::GunExtras(AttackingObject* a) {
    const AttackingObject& first = *a;
    int gun = GunId();
    if (gun < weapon::kFlamethrower) {
        PuffSmoke(first);
        // The random step runs from -0.5 to 0.4 in tenths: a draw of 7 adds 0.2 to the vertical
        // speed. The picture's rotation is already set and does not follow.
        if (gun == weapon::kSpreadGun)
            a->vy += float(lrand48() % kSpreadSteps) / float(kSpreadSteps) - kSpreadHalf;
        if (gun == weapon::kFanGun) {
            AddFanBullet(first, first.angle - kFanDegrees * kRadiansPerDegree);
            AddFanBullet(first, first.angle + kFanDegrees * kRadiansPerDegree);
        }
        return;
    }
    if (gun != weapon::kTripleGun) return;
    // TakeCartridge has already taken one, so a full shot costs three: 5 becomes 4 there and 2
    // here. The lower bound keeps the count from going negative when fewer are left.
    m_iSlotAmmo[1] = std::max(m_iSlotAmmo[1] - kTripleExtraCartridges, 0);
    float across = kTripleSpacing * float(first.dir) * std::sin(first.angle);
    float up = kTripleSpacing * std::cos(first.angle);
    for (float side : {-1.f, 1.f}) {
        auto* b = new AttackingObject(first);
        // The copy still points at the first bullet's sprite. It must let go of it, or two attacks
        // would move and remove the same node when there is no picture to replace it.
        b->node = nullptr;
        b->x = first.x + side * across;
        b->y = first.y + side * up;
        AddBulletPicture(b, m_strBulletPicture, kMapShotZ);
        m_vecAttack.push_back(b);
    }
    // The extra cartridges may have emptied the gun: the hero takes the knife as after the last.
    if (m_iSlotAmmo[1] == 0) SwapWeaponSlot();
}

void CGameControler::AddFanBullet(const AttackingObject& first, float angle) {
    auto* b = new AttackingObject(first);
    b->node = nullptr;
    // The angle is set before the picture is added, since AddBulletPicture takes the rotation from
    // it.
    b->angle = angle;
    b->vx = b->speed * std::cos(angle) * float(b->dir);
    b->vy = b->speed * std::sin(angle);
    AddBulletPicture(b, m_strBulletPicture, kMapShotZ);
    m_vecAttack.push_back(b);
}

void CGameControler::PuffSmoke(const AttackingObject& first) {
    // One puff at a time: quick fire adds no more until CallBackGas clears the pointer after half
    // a second.
    if (m_pSmokePuff) return;
    eng::Sprite* smoke = common::SpriteOrBlank("yan1.png");
    smoke->setScale(kSmokeScale);
    smoke->setAnchorPoint(eng::Vec2(0.5f, 0.1f));
    smoke->setPosition(first.x - kSmokeBack * float(first.dir), first.y);
    m_pFront->GetTileMap()->addChild(smoke);
    smoke->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::FadeOut::create(kSmokeSeconds),
                             eng::MoveBy::create(kSmokeSeconds, eng::Vec2(0.f, kSmokeRise))}),
         eng::CallFuncN::create([this](eng::Node* node) { CallBackGas(node); })}));
    m_pSmokePuff = smoke;
}

void CGameControler::CallBackGas(eng::Node* node) {
    if (node == m_pSmokePuff) m_pSmokePuff = nullptr;
    node->removeFromParent(true);
}

// The wait of 50 is counted down in HeroAction, so quick fire drops a casing only now and then. It
// starts ahead of the hero and flies back: at x 100 facing right it begins at 120 and moves by -4.
// Without a texture the casing still runs, only unseen.
void CGameControler::ThrowShell() {
    if (m_iShellCooldown > 0 || !GunInHand() || m_bGunNoShells) return;
    m_iShellCooldown = kShellCooldown;
    auto* shell = new Shells();
    float dir = m_fFacing < 0.f ? -1.f : 1.f;
    shell->x = m_fHeroX + kShellOut * dir;
    shell->y = m_fHeroY + kShellLift;
    shell->vx = -kShellSpeedX * dir;
    shell->vy = kShellSpeedY;
    if (m_pShellTexture) {
        eng::Sprite* picture = eng::Sprite::createWithTexture(m_pShellTexture);
        picture->setScaleX(-dir);
        picture->setPosition(shell->x, shell->y);
        m_pFront->GetTileMap()->addChild(picture, kMapShotZ);
        shell->node = picture;
    }
    m_vecShells.push_back(shell);
}

// Counts and moves, but removes nothing. The gun is read once per pass, so the shotgun's shorter
// life and the spread gun's spin follow what GunId gives now, not the gun that fired the bullet. A
// flame keeps its place and only loses life.
void CGameControler::AttackRun() {
    int gun = GunId();
    for (AttackingObject* a : m_vecAttack) {
        if (a->kind == AttackingObject::kKnife) {
            --a->frames;
        } else if (a->kind > 0) {
            a->x += a->vx;
            a->y += a->vy;
            if (a->node) a->node->setPosition(a->x, a->y);
            if (gun == weapon::kShotgun) --a->life;
            if (gun == weapon::kSpreadGun && a->node)
                a->node->setRotation(a->node->getRotation() + kSpinDegrees);
        } else if (a->kind == AttackingObject::kFlame) {
            --a->life;
        }
    }
}

void CGameControler::ShellRun() {
    for (size_t i = 0; i < m_vecShells.size();) {
        Shells* s = m_vecShells[i];
        if (--s->life <= 0) {
            common::RemoveNode(s->node);
            delete s;
            // The next casing moves into this index, so i must not advance.
            m_vecShells.erase(m_vecShells.begin() + long(i));
            continue;
        }
        // A zero sideways speed marks a casing at rest: it no longer moves, but its life still
        // runs out.
        if (s->vx != 0.f) {
            s->x += s->vx;
            s->y += s->vy;
            s->vy = std::max(s->vy - kShellGravity, kShellMaxFall);
            if (WallAt(s->x - kShellBox, s->y, kShellBox, kShellBox)) {
                // A third of the speed is kept, reversed. A fall at the limit of -15 gives exactly
                // 5, which is not below the rest speed, so the casing bounces with its sound; a
                // fall at -12 gives 4 and it comes to rest, laid level.
                s->vy = -s->vy / kShellBounce;
                if (std::fabs(s->vy) < kShellRestSpeed) {
                    s->vx = 0.f;
                    s->rotation = 0.f;
                } else {
                    GameApp::AudioPlayEffect(kShellDropSound);
                }
            } else {
                s->rotation -= kShellSpin;
            }
        }
        if (s->node) {
            s->node->setRotation(s->rotation);
            s->node->setPosition(s->x, s->y);
        }
        ++i;
    }
}
