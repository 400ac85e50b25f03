// What each kind of map object does while the hero is near: gates, movers, crumbling pieces,
// spikes, drips, gas, walls, sinking platforms and traps, plants, keys, doors, treasures and fish.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "play/CGameControler.h"
#include "play/MapObjectPictures.h"

namespace {

// Measured along x only, so a gate reacts to a hero above or below it as well.
constexpr float kGateReach = 300.f;
constexpr float kStandReach = 100.f;  // crumbling pieces, sinking platforms and traps
constexpr float kCrumbleStandY = 20.f;
constexpr float kCrumbleShake = 6.f;
constexpr float kCrumbleShakeTime = 0.05f;
// Both are values of iKind, which CrumblingRun uses as a call counter: the shaking stops at 15 and
// the fall starts one call later, at 16.
constexpr int kCrumbleStill = 15;
constexpr int kCrumbleFall = 16;
constexpr float kCrumbleFallStep = 15.f;
constexpr float kCrumbleGone = -250.f;
constexpr float kSpikeReach = 20.f;
constexpr int kSpikeDamage = 10;
constexpr int kSpikeCooldown = 50;
constexpr int kDripForm = 250;
// Added to kDripForm this gives 340, the count at which the drop makes its first step down.
constexpr int kDripFormFrames = 90;  // five frames of 0.3 s before it falls
constexpr float kDripFall = 7.f;
constexpr float kDripReach = 20.f;
constexpr int kDripDamage = 10;
constexpr int kGasRelease = 150;
constexpr float kGasReachX = 70.f;
constexpr float kGasHeight = 270.f;
constexpr int kGasDamage = 10;
constexpr int kGasZ = 4;
constexpr float kWallParticleTime = 1.5f;
constexpr float kBlastWallParticleX = 80.f;
constexpr float kBlastWallParticleY = 50.f;
constexpr float kHintReach = 80.f;
constexpr float kHintLift = 120.f;
constexpr float kStepTop = 2.5f;
constexpr float kSinkStep = 5.f;
constexpr float kOnTopSlack = 0.7f;
constexpr float kPlantReachX = 80.f;
constexpr float kPlantReachY = 44.f;
constexpr int kPlantDamage = 20;
constexpr int kPlantIdle = 0;
constexpr int kPlantBite = 1;
constexpr int kTrapDepth = 40;
constexpr int kTrapHolds = 25;
constexpr int kTrapLossEvery = 10;
constexpr float kPrizeSeconds = 1.f;
constexpr int kPrizeZ = 9;
constexpr int kKeyTipZ = 18;
constexpr int kDoorOpenZ = 4;
constexpr int kTreasureCode = 53;
constexpr float kFishGravity = 0.2f;
constexpr float kFishReachX = 50.f;
constexpr float kFishReachY = 70.f;
constexpr int kFishDamage = 20;
constexpr int kKeysForDoor = 3;
constexpr float kCarrySlack = 4.f;  // how far above a mover's top the hero still stands on it
constexpr float kHeroHalf = 20.f;
constexpr int kParticleZ = 2;
constexpr float kBoxParticleTime = 1.f;
constexpr float kBoxParticleLift = 40.f;
const eng::Vec2 kScreenCentre(400.f, 240.f);

}  // namespace

// A gate goes through two stages: bSpent says it has been triggered, bOpen that its barrier is
// gone. With iValue 1 it starts a section, but only if iKind equals m_iSpawnSection, so sections
// begin in order. With iValue 0 it starts nothing and is triggered by a quota that is already
// running.
void CGameControler::GateRun(MapObject& o) {
    if (!o.bSpent) {
        bool reached = std::fabs(o.x - m_fHeroX) < kGateReach;
        if (reached && m_iSpawnSection == o.iKind && o.iValue == 1) {
            o.bSpent = true;
            // Moving the section number on keeps another gate with the same iKind from starting
            // this section again.
            ++m_iSpawnSection;
            m_iSectionQuota = o.iCount;
        } else if (m_iSectionQuota > 0 && o.iValue == 0) {
            o.bSpent = true;
        }
    }
    // Tested in the same call that may have set the quota, so a gate with an iCount of 0 opens at
    // once. RunObject lets spent gates through because this test has to go on until the quota has
    // run down.
    if (o.bSpent && !o.bOpen && m_iSectionQuota <= 0) {
        o.bOpen = true;
        o.bSolid = 0;
        common::RemoveNode(o.pSprite);
        common::RemoveNode(o.pSprite2);
    }
}

// Called from TakeObjectHit. Clearing bSolid and setting bSpent leaves a crate that no longer
// blocks and that RunObject skips from then on.
void CGameControler::BreakCrate(MapObject& o, bool byBlast) {
    GameApp::AudioPlayEffect("MS3/BoxBroken.mp3");
    common::RemoveNode(o.pSprite);
    o.bSolid = 0;
    o.bSpent = true;
    float x = o.x, y = o.y;
    CreateItem(x, y, o.iCount, 5);
    // A blast bursts the crate from its top, other hits from its middle: with a height of 80 the
    // particles start 120 px above o.y for a blast and 80 px for the rest, the lift of 40
    // included.
    float top = byBlast ? o.height : o.height / 2;
    PlayParticle("Tile/boxBroken.plist", o.x + o.width / 2, o.y + top + kBoxParticleLift,
                 kBoxParticleTime, kParticleZ, eng::Vec2(0.5f, 0.5f));
}

// The hero's feet may be up to 4 px above or below the top, and a positive m_fFallSpeed rules
// standing out. Sideways a mere overlap of his 40 px width is enough: an object at x 100 with
// width 60 holds a hero whose x lies between 80 and 180, both ends excluded.
bool CGameControler::HeroStandsOn(const MapObject& o) const {
    float above = m_fHeroY - (o.y + o.height);
    return m_fFallSpeed <= 0.f && above >= -kCarrySlack && above <= kCarrySlack &&
           m_fHeroX + kHeroHalf > o.x && m_fHeroX - kHeroHalf < o.x + o.width;
}

// Must be called before the object itself moves, since HeroStandsOn compares the hero with the
// object's old position.
void CGameControler::CarryHero(const MapObject& o, float dx, float dy) {
    if (!HeroStandsOn(o)) return;
    m_fHeroX += dx;
    m_fHeroY += dy;
    m_bTouchObject = true;
}

// Sliders and shuttles go left and right, lifts up and down, each back and forth between its
// start and its bound.
void CGameControler::MoverRun(MapObject& o) {
    bool vertical = o.type == kObjectLift;
    // A reference to the coordinate that changes, so the same steps serve both axes.
    float& at = vertical ? o.y : o.x;
    // The start may be the larger of the two ends, so they are sorted before the clamp.
    float low = std::min(o.fStart, o.fEnd), high = std::max(o.fStart, o.fEnd);
    float next = at + o.fSpeed * float(o.iDir);
    // Example: at 198 with speed 5 and an upper end of 200, next becomes 203, is cut back to 200
    // and the direction turns. The step is then 2, and the following call goes back to 195.
    if (next >= high || next <= low) {
        next = std::clamp(next, low, high);
        o.iDir = -o.iDir;
    }
    // Taken after the clamp, so the hero is carried exactly as far as the object moves, also in
    // the shortened step at a turn.
    float step = next - at;
    CarryHero(o, vertical ? 0.f : step, vertical ? step : 0.f);
    at = next;
    if (o.pSprite) o.pSprite->setPosition(o.x, o.y);
}

// The first touch starts a sequence that no longer depends on the hero: shake, a moment of
// stillness, then the fall. The touch test uses a fixed reach around the middle of the piece,
// whatever its width.
void CGameControler::CrumblingRun(MapObject& o) {
    bool standing = std::fabs(m_fHeroX - (o.x + o.width / 2)) < kStandReach &&
                    std::fabs(m_fHeroY - (o.y + o.height)) < kCrumbleStandY;
    if (standing) m_bTouchObject = true;
    // bStateA lets the shaking start once; without it each further call would put another endless
    // action on the picture.
    if (standing && !o.bStateA) {
        o.bStateA = true;
        if (o.pSprite) {
            // Starting 3 px to the left makes the swing of 6 px go evenly from 3 px left to 3 px
            // right of o.x.
            o.pSprite->setPositionX(o.x - kCrumbleShake / 2);
            auto* shake = eng::Sequence::create(
                {eng::MoveBy::create(kCrumbleShakeTime, eng::Vec2(kCrumbleShake, 0.f)),
                 eng::MoveBy::create(kCrumbleShakeTime, eng::Vec2(-kCrumbleShake, 0.f))});
            o.pSprite->runAction(eng::RepeatForever::create(shake));
        }
    }
    if (!o.bStateA) return;
    if (o.iKind < kCrumbleFall) ++o.iKind;
    if (o.iKind == kCrumbleStill && o.pSprite) {
        o.pSprite->stopAllActions();
        // The shake may have been stopped in mid-swing, so the picture is put back on the true
        // position.
        o.pSprite->setPositionX(o.x);
    }
    if (o.iKind < kCrumbleFall) return;
    o.y -= kCrumbleFallStep;
    if (o.pSprite) o.pSprite->setPositionY(o.y);
    // True once the top of the piece is below -250: a piece 50 px high goes when o.y drops under
    // -300.
    if (o.y < kCrumbleGone - o.height) {
        common::RemoveNode(o.pSprite);
        o.bSolid = 0;
        o.bSpent = true;
    }
}

// iWork1 is the cooldown. A hit sets it to 50 and it loses one with each call, so a hero who stays
// on the spikes is hurt again on the 50th call after the last hit.
void CGameControler::SpikesRun(MapObject& o) {
    if (o.iWork1 > 0) --o.iWork1;
    bool near = std::fabs(m_fHeroX - (o.x + o.width / 2)) < o.width / 2 + kSpikeReach &&
                std::fabs(m_fHeroY - (o.y + o.height / 2)) < o.height / 2;
    if (near && o.iWork1 == 0) {
        ObjectHurtsHero(o, kSpikeDamage);
        o.iWork1 = kSpikeCooldown;
    }
    // The raised spikes show while the trap cools down.
    bool raised = o.iWork1 > 0;
    // The raised picture is made at the first hit and afterwards only shown or hidden.
    if (raised && !o.pSprite2) {
        if (eng::Sprite* up = eng::Sprite::create(MapObjectLookOf(o).second)) {
            up->setAnchorPoint(eng::Vec2(0.f, 0.f));
            up->setPosition(o.x, o.y);
            m_pFront->GetTileMap()->addChild(up, 3);
            o.pSprite2 = up;
        }
    }
    if (o.pSprite2) o.pSprite2->setVisible(raised);
    // If the raised picture could not be made, the lowered one stays visible, so the trap does not
    // vanish during the cooldown.
    if (o.pSprite) o.pSprite->setVisible(!raised || !o.pSprite2);
}

// iWork1 counts the whole cycle: at 250 the drop appears and starts to form, from 340 on it falls
// 7 px a call. bStateA means a drop exists, bStateB that it is splashing. CallBackDropOver ends
// the cycle and starts the count anew.
void CGameControler::DripRun(MapObject& o) {
    if (o.bStateB) return;  // splashing: the splash's end resets it
    ++o.iWork1;
    if (o.iWork1 == kDripForm) {
        GameApp::AudioPlayEffect("MS/Sound/EfDrops.mp3");
        eng::Sprite* drop = common::SpriteOrBlank("Animation/drops/a1.png");
        drop->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        drop->setPosition(o.x, o.y);
        common::RunNewAnimation(drop, m_pDropA, 5, false, false, 0.3f, nullptr);
        m_pFront->GetTileMap()->addChild(drop, 3);
        o.pSprite2 = drop;
        o.bStateA = true;
    }
    if (!o.bStateA || o.iWork1 < kDripForm + kDripFormFrames) return;
    o.y -= kDripFall;
    if (o.pSprite2) o.pSprite2->setPositionY(o.y);
    // The drop hits while its y lies between the hero's feet and the top of his height.
    if (std::fabs(m_fHeroX - o.x) < kDripReach && o.y >= m_fHeroY &&
        o.y <= m_fHeroY + kHeroHeight) {
        ObjectHurtsHero(o, kDripDamage);
        // A drop that hits the hero ends at once, without the splash; the reset also keeps it from
        // hurting him again in the next call.
        CallBackDropOver(o.pSprite2, &o);
        return;
    }
    // fStart is the height at which the drop lands; the height it falls from is kept in fEnd.
    if (o.y >= o.fStart) return;
    o.bStateB = true;
    if (auto* drop = dynamic_cast<eng::Sprite*>(o.pSprite2)) {
        drop->stopAllActions();
        MapObject* object = &o;
        // The callback holds the object's address, so the map objects must stay in place while the
        // splash plays.
        common::RunNewAnimation(drop, m_pDropB, 6, false, false, 0.05f,
                                [this, drop, object] { CallBackDropOver(drop, object); });
    } else {
        // Without a sprite no animation would ever end, and bStateB would block the drip for good,
        // so the reset is called directly.
        CallBackDropOver(o.pSprite2, &o);
    }
}

// Waits 150 calls and lets the cloud out on the 151st. From then on the calls test the hero
// against it until CallBackGasOver clears the state and the wait begins again.
void CGameControler::GasRun(MapObject& o) {
    if (!o.bStateA) {
        if (++o.iWork1 <= kGasRelease) return;
        GameApp::AudioPlayEffect("MS/Sound/EfGas.mp3");
        MapObject* object = &o;
        eng::Sprite* cloud = common::SpriteOrBlank("Animation/poisongas/1.png");
        cloud->setAnchorPoint(eng::Vec2(0.5f, 0.12f));
        cloud->setPosition(o.x, o.y);
        common::RunNewAnimation(cloud, "Animation/poisongas/", 7, eng::Rect(0.f, 0.f, 342.f, 201.f),
                                false, false, 0.1f,
                                [this, cloud, object] { CallBackGasOver(cloud, object); });
        m_pFront->GetTileMap()->addChild(cloud, kGasZ);
        o.pSprite2 = cloud;
        o.bStateA = true;
        return;
    }
    // The cloud counts as a box reaching 70 px to either side of o.x and 270 px up from o.y,
    // independent of the frame shown.
    bool inCloud = std::fabs(m_fHeroX - o.x) < kGasReachX && m_fHeroY <= o.y + kGasHeight &&
                   o.y <= m_fHeroY + kHeroHeight;
    if (inCloud && !o.bStateB) {
        ObjectHurtsHero(o, kGasDamage);
        // One cloud hurts the hero once, however long he stays in it.
        o.bStateB = true;
    }
}

void CGameControler::BreakWall(MapObject& o) {
    GameApp::AudioPlayEffect("MS2/wallbroken.mp3");
    o.bSolid = 0;
    o.bSpent = true;
    for (const char* file : {"Tile/a5_1.plist", "Tile/a5_2.plist"})
        PlayParticle(file, o.x + o.width / 2, o.y, kWallParticleTime, kParticleZ,
                     eng::Vec2(0.5f, 0.f));
    common::RemoveNode(o.pSprite);
    // The health bar is a child of this node and goes with it.
    common::RemoveNode(o.pSprite2);
}

// The particle files follow from iKind: an iKind of 6 plays Tile/5_1.plist and Tile/5_2.plist.
void CGameControler::BreakBlastWall(MapObject& o) {
    GameApp::AudioPlayEffect("MS2/wallbroken.mp3");
    o.bSolid = 0;
    o.bSpent = true;
    for (int part = 1; part <= 2; ++part) {
        char file[32];
        std::snprintf(file, sizeof file, "Tile/%d_%d.plist", o.iKind - 1, part);
        PlayParticle(file, o.x + kBlastWallParticleX, o.y + kBlastWallParticleY, kWallParticleTime,
                     kParticleZ, eng::Vec2(0.5f, 0.f));
    }
    common::RemoveNode(o.pSprite);
    common::RemoveNode(o.pSprite2);
}

// "Only a blast breaks this": shown while the hero stands close to either face of the wall.
void CGameControler::BlastWallHint(MapObject& o) {
    // Distance to the nearer face, negative inside the wall. For a wall from 500 to 560, a hero at
    // 430 gives 70 and sees the hint, one at 650 gives 90 and does not.
    float gap = std::max(o.x - m_fHeroX, m_fHeroX - (o.x + o.width));
    bool near = gap < kHintReach && m_fHeroY < o.y + o.height;
    if (near && !o.pSprite2) {
        eng::Sprite* hint = common::CreateAnimation(
            "Animation/walltip/1.png", eng::Vec2(0.f, 0.f), eng::Vec2(0.5f, 0.f),
            "Animation/walltip/", 2, eng::Rect(0.f, 0.f, 93.f, 103.f), true, false, 0.1f, nullptr);
        m_pFront->GetTileMap()->addChild(hint, 5);
        o.pSprite2 = hint;
    }
    // Once made, the hint is kept and moved along with the hero, 40 px out from the face on his
    // side.
    if (!o.pSprite2) return;
    o.pSprite2->setVisible(near);
    bool left = m_fHeroX < o.x;
    o.pSprite2->setPosition(left ? o.x - kHintReach / 2 : o.x + o.width + kHintReach / 2,
                            m_fHeroY + kHintLift);
}

// A single step on the platform sets bStateA, and it then sinks down to iValue even if the hero
// leaves. It stays there, as nothing here raises it again.
void CGameControler::SinkingPlatformRun(MapObject& o) {
    // The feet have to be more than 0 and less than 5 px above the top.
    bool stepping = std::fabs(m_fHeroX - (o.x + o.width / 2)) < kStandReach &&
                    std::fabs(m_fHeroY - (o.y + o.height) - kStepTop) < kStepTop;
    if (stepping) {
        m_bTouchObject = true;
        o.bStateA = true;
    }
    if (!o.bStateA || o.y <= float(o.iValue)) return;
    // The last step is shortened so that the platform stops exactly at iValue: from 103 to 100 it
    // moves 3, not 5.
    float step = std::min(kSinkStep, o.y - float(o.iValue));
    // Measured before the platform moves, as the gap would otherwise be too large by one step.
    float above = m_fHeroY - (o.y + o.height);
    bool onTop = above >= 0.f && above <= kOnTopSlack + kStepTop * 2 &&
                 std::fabs(m_fHeroX - (o.x + o.width / 2)) < kStandReach;
    o.y -= step;
    // A hero in a jump is not dragged down. One who stands is lowered by the same step, which
    // keeps his gap to the top unchanged.
    if (onTop && m_iJumpCount == 0) {
        m_bTouchObject = true;
        m_fHeroY -= step;
    }
    if (o.pSprite) o.pSprite->setPositionY(o.y);
}

// One bite for each bite animation: it bites again only once that one has ended.
void CGameControler::PlantRun(MapObject& o) {
    auto* plant = dynamic_cast<eng::Armature*>(o.pArmature);
    if (!plant) return;
    // While bStateA is set the bite animation is still running and the hero is not tested.
    if (o.bStateA) {
        if (!plant->getAnimation()->isComplete()) return;
        o.bStateA = false;
        plant->getAnimation()->playByIndex(kPlantIdle);
    }
    if (std::fabs(m_fHeroX - o.x) >= kPlantReachX || std::fabs(m_fHeroY - o.y) >= kPlantReachY)
        return;
    o.bStateA = true;
    plant->setScaleX(m_fHeroX < o.x ? -1.f : 1.f);
    plant->getAnimation()->playByIndex(kPlantBite);
    // The damage falls at the start of the bite, so stepping away during the animation does not
    // avoid it.
    ObjectHurtsHero(o, kPlantDamage);
}

// The way for objects to hurt the hero: besides calling BeAttack it keeps a tally of hits and
// damage in the object. The tally takes the damage asked for, whatever BeAttack makes of it.
void CGameControler::ObjectHurtsHero(MapObject& o, int damage) {
    BeAttack(damage);
    ++o.heroHits;
    o.heroDamage += damage;
}

// bSpent comes first, so an object without an armature is finished too. The armature is hidden
// after one second but not removed, and pArmature stays set.
void CGameControler::KillObjectArmature(MapObject& o, int deathAnim) {
    o.bSpent = true;
    auto* armature = dynamic_cast<eng::Armature*>(o.pArmature);
    if (!armature) return;
    armature->getAnimation()->playByIndex(deathAnim);
    armature->runAction(eng::Sequence::create({eng::DelayTime::create(1.f), eng::Hide::create()}));
}

// fStart is the present depth, from 0 to 40. It changes by one together with o.y, so the trap
// returns to exactly its old height when the hero is off it.
void CGameControler::SinkingTrapRun(MapObject& o) {
    bool onTop = std::fabs(m_fHeroX - (o.x + o.width / 2)) < kStandReach &&
                 std::fabs(m_fHeroY - (o.y + o.height) - kStepTop) < kStepTop;
    if (onTop) {
        m_bTouchObject = true;
        if (o.fStart < kTrapDepth) {
            o.fStart += 1.f;
            o.y -= 1.f;
            m_fHeroY -= 1.f;
        }
        // The hero is held from depth 26 on. The flag lasts for one pass, since ObjectRun clears
        // it before the objects run.
        if (o.fStart > kTrapHolds) {
            m_bHeldByTrap = true;
            // One point is lost in every tenth held call. The counter is not reset here, so it
            // runs on from one trap to the next.
            if (m_iTrapFrames++ % kTrapLossEvery == 0) ObjectHurtsHero(o, 1);
            CreateInPrisonPlist();
        }
    } else if (o.fStart > 0.f) {
        o.fStart -= 1.f;
        o.y += 1.f;
    }
    if (o.pSprite) o.pSprite->setPositionY(o.y);
}

// The picture is a child of the controller and not of the tile map, so its positions do not depend
// on the map's. Nothing here removes it: after the flight it stays at its target, shrunk or grown
// to endScale.
void CGameControler::FlyPrize(const char* picture, float scale, float endScale,
                              const eng::Vec2& to) {
    eng::Sprite* prize = common::SpriteOrBlank(picture);
    prize->setPosition(kScreenCentre);
    prize->setScale(scale);
    prize->runAction(eng::Spawn::create(
        {eng::ScaleTo::create(kPrizeSeconds, endScale), eng::MoveTo::create(kPrizeSeconds, to)}));
    addChild(prize, kPrizeZ);
}

namespace {
// The hero's box against a key's or a treasure's, which sits 30 px right and 20 px up.
bool TouchesPrize(float heroX, float heroY, const MapObject& o) {
    // Boxes that just touch count as a hit. A key at x 100 with width 40 covers 130 to 170 and is
    // taken by a hero whose x is from 110 to 190.
    constexpr float kPrizeX = 30.f, kPrizeY = 20.f, kHalf = 20.f, kHeight = 88.f;
    return heroX - kHalf <= o.x + kPrizeX + o.width && o.x + kPrizeX <= heroX + kHalf &&
           heroY <= o.y + kPrizeY + o.height && o.y + kPrizeY <= heroY + kHeight;
}
}  // namespace

void CGameControler::KeyRun(MapObject& o) {
    if (!TouchesPrize(m_fHeroX, m_fHeroY, o)) return;
    // Raised before the flight because the count picks the place: the first key lands at x 30, the
    // second at 60, the third at 90.
    ++m_iKeys;
    o.bSpent = true;
    GameApp::AudioPlayEffect("MS2/getKey.mp3");
    FlyPrize("Tile/key.png", 3.f, 0.5f, eng::Vec2(30.f * float(m_iKeys), 300.f));
    common::RemoveNode(o.pSprite);
}

void CGameControler::TreasureRun(MapObject& o) {
    if (!TouchesPrize(m_fHeroX, m_fHeroY, o)) return;
    o.bSpent = true;
    AchieveAdd::Add(kTreasureCode, 0, 0);
    // The record keeps a treasure for the chapter levels only.
    if (IsChapterLevel(m_iLevel)) GameApp::s_LevelKey[m_iLevel] = 1;
    GameApp::AudioPlayEffect("MS2/getKey.mp3");
    FlyPrize("Tile/xun.png", 2.f, 0.2f, eng::Vec2(30.f, 300.f));
    common::RemoveNode(o.pSprite);
}

void CGameControler::DoorRun(MapObject& o) {
    bool touching = m_fHeroX <= o.x + o.width && o.x <= m_fHeroX + 2 * kHeroHalf &&
                    m_fHeroY <= o.y + o.height && o.y <= m_fHeroY + kHeroHeight;
    // The door answers to the start of a touch, not to its duration. Otherwise the tip below would
    // be restarted in each call and could not fade while the hero leans on the door.
    bool newTouch = touching && !o.bStateB;
    o.bStateB = touching;
    if (!newTouch) return;
    // The keys are only compared, not used up, so m_iKeys keeps its value after the door opens.
    if (m_iKeys >= kKeysForDoor) {
        GameApp::AudioPlayEffect("MS2/opendoor.mp3");
        o.bSpent = true;
        o.bSolid = 0;
        common::RemoveNode(o.pSprite);
        eng::Sprite* open = common::SpriteOrBlank("Tile/men2.png");
        open->setAnchorPoint(eng::Vec2(0.f, 0.f));
        open->setScaleX(-1.f);
        // Mirrored around its left edge, the picture extends to the left, so it is placed at the
        // right side of the door to cover the same width.
        open->setPosition(o.x + o.width, o.y);
        m_pFront->GetTileMap()->addChild(open, kDoorOpenZ);
        o.pSprite = open;
        return;
    }
    if (!m_pKeyTip) {
        m_pKeyTip = common::SpriteOrBlank("Tile/keytip.png");
        m_pKeyTip->setPosition(kScreenCentre);
        addChild(m_pKeyTip, kKeyTipZ);
    }
    // An earlier fade may still be running or may have left the tip transparent, so the action and
    // the opacity are both reset before it shows again.
    m_pKeyTip->stopAllActions();
    m_pKeyTip->setOpacity(255);
    m_pKeyTip->setVisible(true);
    m_pKeyTip->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.f), eng::FadeOut::create(1.f)}));
}

// The fish waits iValue calls, then leaps with upward speed fEnd and sideways step fStart. fWork
// is the water level and iWork2 the x it starts from.
void CGameControler::FishRun(MapObject& o) {
    auto* fish = dynamic_cast<eng::Armature*>(o.pArmature);
    if (!fish) return;
    if (!o.bStateA) {
        if (++o.iWork1 < o.iValue) return;
        o.bStateA = true;  // leaps
        // Armed once for each leap and disarmed by a bite, so one leap hurts the hero at most
        // once.
        o.bArmed = true;
        o.fSpeed = o.fEnd;
        o.iWork1 = 0;
    }
    o.x += o.fStart;
    o.y += o.fSpeed;
    // With a launch speed of 8 the fish rises for 40 calls and peaks about 164 px above its start.
    o.fSpeed -= kFishGravity;
    if (o.y < o.fWork) {  // back in the water: it waits for the next leap
        o.x = float(o.iWork2);
        o.y = o.fWork;
        o.bStateA = false;
    }
    fish->setPosition(o.x, o.y);
    fish->setRotation(o.fSpeed > 0.f ? -30.f : 30.f);
    // Compares the middle of the hero's height with a point 35 px above o.y; a fish below y 0 does
    // not bite.
    bool bites = o.y >= 0.f && o.bArmed && std::fabs(m_fHeroX - o.x) < kFishReachX &&
                 std::fabs(m_fHeroY + kHeroHeight / 2 - o.y - 35.f) < kFishReachY;
    if (!bites) return;
    ObjectHurtsHero(o, kFishDamage);
    o.bArmed = false;
}
