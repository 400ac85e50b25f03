// The map-object pass: pictures made when the hero comes near and dropped when he is far, the
// hero's attacks tested against the objects, the oil-can blast, the cage effect over a trapped
// hero and the end callbacks of the objects' effects.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MapObjectPictures.h"
#include "play/WeaponFigures.h"

namespace {

constexpr float kCreateReachX = 800.f;
constexpr float kCreateReachY = 600.f;
// Larger than the reach for creating, so that a hero pacing around one spot does not make and drop
// the same pictures again and again: an object 900 px away stays as it is.
constexpr float kKeepReach = 1000.f;
constexpr float kBlastReach = 200.f;
constexpr float kBlastReachSquared = kBlastReach * kBlastReach;
// AddWallBar gives the bar this tag and TakeObjectHit finds it by the same one.
constexpr int kBarTag = 1;
constexpr float kBarLift = 20.f;
constexpr float kObjectBoxTop = 50.f;  // attacks reach this far above an object's box
constexpr float kBulletHalf = 3.f;
constexpr int kObjectZ = 3;
constexpr int kArmatureZ = 4;
constexpr int kPrisonZ = 4;
constexpr float kPrisonScale = 2.f;
constexpr float kPrisonLift = 80.f;
constexpr float kPrisonRise = 60.f;
constexpr float kPrisonRiseTime = 0.8f;
constexpr float kPrisonHold = 0.2f;
constexpr int kTrapLossEvery = 10;
constexpr float kOilBlastWidth = 150.f;
constexpr int kOilBlastDamage = 250;
constexpr int kOilFrames = 8;
constexpr float kFrameDelay = 0.1f;
const char* const kOilFramePrefix = "Animation/oilcan/";
const char* const kPrisonParticle = "inPrison.plist";

// Ends that just touch count as overlapping: 0 to 10 meets 10 to 15.
bool Overlap(float a, float aLength, float b, float bLength) {
    return a <= b + bLength && b <= a + aLength;
}

}  // namespace

// Takes each object through making, dropping and running in one pass. An object made here also
// runs in the same pass, while one that has been dropped does not run at all, so a mover stands
// still until the hero returns.
void CGameControler::ObjectRun() {
    // Cleared before the loop because SinkingTrapRun sets it anew in each pass in which the hero
    // is held.
    m_bHeldByTrap = false;
    MapObject* objects = m_pFront->GetMapObjects();
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        MapObject& o = objects[i];
        if (o.type == kObjectPlatform) continue;
        if (!IsMapObjectType(o.type)) {
            if (!o.bSpent) eng::log("map object type %d is not known; skipped", o.type);
            // Marking the object as spent limits the message to one for each object.
            o.bSpent = true;
            continue;
        }
        float dx = std::fabs(o.x - m_fHeroX), dy = std::fabs(o.y - m_fHeroY);
        if (!o.bCreated) {
            if (dx >= kCreateReachX || dy >= kCreateReachY) continue;
            CreateObject(o);
        }
        // Distance in height plays no part here: an object far above or below keeps its pictures
        // once it has them.
        if (dx > kKeepReach) {
            UncreateObject(o);
            continue;
        }
        RunObject(o);
    }
    ShellRun();
}

// Objects come in two forms. An armature is made once, then hidden and shown again, while sprites
// are built anew from the object's fields after each UncreateObject.
void CGameControler::CreateObject(MapObject& o) {
    // Set before anything can fail, so a missing picture is not looked for again in every pass.
    o.bCreated = true;
    MapObjectLook look = MapObjectLookOf(o);
    eng::Node* map = m_pFront->GetTileMap();
    if (!look.armature.empty()) {
        if (!o.pArmature && !o.bSpent) {
            eng::Armature* armature = eng::Armature::create(look.armature);
            if (!armature) {
                eng::log("armature %s cannot be made; the object does nothing",
                         look.armature.c_str());
                // Without the armature the object has no behaviour to run, and bSpent makes
                // RunObject pass over it.
                o.bSpent = true;
                return;
            }
            armature->setPosition(o.x, o.y);
            armature->getAnimation()->playByIndex(0);
            map->addChild(armature, kArmatureZ);
            o.pArmature = armature;
        }
        if (o.pArmature) {
            // Undoes the hiding and pausing done by UncreateObject.
            o.pArmature->setVisible(true);
            if (auto* armature = dynamic_cast<eng::Armature*>(o.pArmature))
                armature->getAnimation()->resume();
        }
        return;
    }
    // A broken, collected or opened object shows nothing again (the open door its open picture).
    if (o.bSpent && o.type != kObjectGate && o.type != kObjectLockedDoor) return;
    // A gate can be spent and still closed, so bOpen decides whether its pictures are needed.
    if (o.type == kObjectGate && o.bOpen) return;
    if (o.type == kObjectLockedDoor && o.bSpent) look = {"Tile/men2.png", "", ""};
    if (look.picture.empty()) return;
    eng::Sprite* picture = eng::Sprite::create(look.picture);
    if (!picture) {
        eng::log("map object picture %s cannot be read; the object is skipped",
                 look.picture.c_str());
        o.bSpent = true;
        // An object that cannot be seen must not block the way either.
        o.bSolid = 0;
        return;
    }
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
    picture->setPosition(o.x, o.y);
    if (o.type == kObjectLockedDoor && o.bSpent) {
        picture->setScaleX(-1.f);
        picture->setPositionX(o.x + o.width);
    }
    map->addChild(picture, kObjectZ);
    o.pSprite = picture;
    if (o.type == kObjectGate) {
        if (eng::Sprite* barrier = eng::Sprite::create(look.second)) {
            barrier->setAnchorPoint(eng::Vec2(0.f, 0.f));
            barrier->setPosition(o.x, o.y);
            map->addChild(barrier, kObjectZ);
            o.pSprite2 = barrier;
        }
    }
    if (o.type == kObjectBreakableWall) AddWallBar(o);
}

// The wall's health bar, hidden until its first hit.
void CGameControler::AddWallBar(MapObject& o) {
    eng::Sprite* back = eng::Sprite::create("Monster/xue1.png");
    // The bar is optional: without it pSprite2 stays null, and TakeObjectHit lowers the health all
    // the same.
    if (!back) return;
    // Above the wall's picture, which stands taller than the box it blocks with.
    float top = o.pSprite ? std::max(o.height, o.pSprite->getContentSize().height) : o.height;
    back->setPosition(o.x + o.width / 2, o.y + top + kBarLift);
    // For walls fStart holds the full health. A wall that was hit before its pictures were dropped
    // therefore shows its bar again at once.
    back->setVisible(o.health < int(o.fStart));
    m_pFront->GetTileMap()->addChild(back, kObjectZ);
    o.pSprite2 = back;
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("Monster/xue2.png"));
    if (!bar) return;
    bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
    // Together with the change rate along x this makes the bar shrink towards its left end.
    bar->setMidpoint(eng::Vec2(0.f, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
    // Health of 200 fills the bar: 200 gives 100 percent, 50 gives 25.
    bar->setPercentage(float(o.health) / 2.f);
    back->addChild(bar, 0, kBarTag);
}

// Removes the sprites but keeps the object's own fields, so positions, health and bSpent outlast
// the absence of the pictures. CreateObject builds on them when the hero comes back.
void CGameControler::UncreateObject(MapObject& o) {
    common::RemoveNode(o.pSprite);
    common::RemoveNode(o.pSprite2);
    if (o.pArmature) {
        o.pArmature->setVisible(false);
        if (auto* armature = dynamic_cast<eng::Armature*>(o.pArmature))
            armature->getAnimation()->pause();
    }
    // Effects under way end with the pictures: a drop, a cloud or a bite starts again when seen.
    if (o.type == kObjectDrip || o.type == kObjectGas || o.type == kObjectPlant) {
        o.bStateA = false;
        o.bStateB = false;
        o.iWork1 = 0;
    }
    // A drop caught in mid-fall goes back to the height it falls from; otherwise the next one
    // would form lower down.
    if (o.type == kObjectDrip) o.y = o.fEnd;
    // A gate left behind while a quota is running counts as triggered. GateRun then opens it once
    // the quota is met and the hero is near again.
    if (o.type == kObjectGate && m_iSectionQuota > 0) o.bSpent = true;
    o.bCreated = false;
}

void CGameControler::RunObject(MapObject& o) {
    using Behaviour = void (CGameControler::*)(MapObject&);
    // Indexed by o.type, so the rows must follow the numbering of the object types.
    static constexpr Behaviour kBehaviours[] = {
        &CGameControler::GateRun,
        nullptr,  // crate: only hits
        &CGameControler::MoverRun,
        &CGameControler::MoverRun,
        &CGameControler::CrumblingRun,
        &CGameControler::SpikesRun,
        &CGameControler::MoverRun,
        &CGameControler::DripRun,
        &CGameControler::GasRun,
        nullptr,  // breakable wall: only hits
        &CGameControler::BlastWallHint,
        &CGameControler::SinkingPlatformRun,
        &CGameControler::PlantRun,
        &CGameControler::SinkingTrapRun,
        nullptr,  // oil can: only hits
        &CGameControler::KeyRun,
        &CGameControler::DoorRun,
        &CGameControler::TreasureRun,
        &CGameControler::FishRun,
        nullptr,  // platform
    };
    // Checks the number of rows but not their order; a new type needs its row at the matching
    // place here and in kTakesHits.
    static_assert(std::size(kBehaviours) == kMapObjectTypes);
    // Gates are the exception because a spent gate may still be waiting to open.
    if (o.type != kObjectGate && o.bSpent) return;
    if (Behaviour run = kBehaviours[o.type]) (this->*run)(o);
    // Asked again after the behaviour, which may just have used the object up.
    if (!o.bSpent) HitByAttacks(o);
}

// Which attacks an object type takes.
namespace {
// One bit for each class of attack, so that a table row can combine several.
constexpr unsigned kByKnife = 1, kByBullet = 2, kByFlame = 4, kByBlast = 8;
constexpr unsigned kByAll = kByKnife | kByBullet | kByFlame | kByBlast;
// Indexed by type like kBehaviours. Crates, breakable walls, plants and oil cans take everything,
// a blast wall takes blasts alone, and fish take all but flames. A zero row makes the type immune.
constexpr unsigned kTakesHits[] = {
    0,
    kByAll,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    kByAll,
    kByBlast,
    0,
    kByAll,
    0,
    kByAll,
    0,
    0,
    0,
    kByKnife | kByBullet | kByBlast,
    0,
};
static_assert(std::size(kTakesHits) == kMapObjectTypes);

// A positive kind is a bullet. Whatever is neither that nor one of the two named values counts as
// the knife.
unsigned AttackClass(const AttackingObject& a) {
    if (a.kind > 0) return kByBullet;
    if (a.kind == AttackingObject::kBlast) return kByBlast;
    if (a.kind == AttackingObject::kFlame) return kByFlame;
    return kByKnife;
}
}  // namespace

// An attack can hit the same object only once. The test relies on later attacks having larger ids:
// after a hit by id 7 an attack with id 5 is refused as well, while id 8 is let through.
bool CGameControler::AttackHitsObject(AttackingObject& a, const MapObject& o) const {
    if (!(kTakesHits[o.type] & AttackClass(a)) || o.lastShotId >= a.shotId) return false;
    if (a.kind == AttackingObject::kBlast) {
        float dx = o.x - a.x, dy = o.y - a.y;
        // Height is ignored for this wall, so a blast at its foot counts as much as one further
        // up.
        if (o.type == kObjectBlastWall) return std::fabs(dx) < kBlastReach;
        if (o.type == kObjectFish) {
            // Measured from the middle of the fish with half its width added: a width of 100 gives
            // a reach of 250.
            float reach = kBlastReach + o.width / 2;
            dx += o.width / 2;
            return dx * dx + dy * dy < reach * reach;
        }
        return dx * dx + dy * dy < kBlastReachSquared;
    }
    float left = 0.f, bottom = a.y, width = a.width, height = a.height;
    // A bullet is a box of 6 by 6 px centred on its position; the attack's own width and height
    // are not used.
    if (a.kind > 0) {
        left = a.x - kBulletHalf;
        bottom = a.y - kBulletHalf;
        width = height = 2 * kBulletHalf;
    } else if (a.kind == AttackingObject::kFlame) {
        // The flame extends from a.x in its direction, so facing left the box begins one width
        // further back.
        left = a.x - (a.dir < 0 ? a.width : 0.f);
    } else {
        // The blade cuts only in its window, from the hero forward like against monsters.
        if (!SwingWindow(a)) return false;
        // Uses the hero's present position and not a.x, so the blade moves with him during the
        // swing.
        left = m_fHeroX - (a.dir < 0 ? a.width : 0.f);
    }
    return Overlap(left, width, o.x, o.width) &&
           Overlap(bottom, height, o.y, o.height + kObjectBoxTop);
}

// Works through the attacks until the object is spent. The index moves on only if the attack stays
// in the list, and the size is read again each time because a hit can add a blast.
bool CGameControler::HitByAttacks(MapObject& o) {
    bool hit = false;
    for (size_t i = 0; i < m_vecAttack.size() && !o.bSpent;) {
        AttackingObject* a = m_vecAttack[i];
        if (a->life == 0 || !AttackHitsObject(*a, o)) {
            ++i;
            continue;
        }
        // Noted before the hit takes effect, since an oil can's explosion calls this method again
        // for other objects.
        o.lastShotId = a->shotId;
        hit = true;
        TakeObjectHit(o, *a);
        // Only bullets are used up, and only those of a gun that does not pierce and has a bullet
        // picture. Knife, flame and blast stay in the list and can hit further objects.
        bool usedUp = a->kind > 0 && !m_bGunPierces && !m_strBulletPicture.empty();
        if (!usedUp) {
            ++i;
            continue;
        }
        // The burst still needs the attack, so it comes before the removal.
        if (GunId() == weapon::kRocketGun && a->bursts != 0) RocketBurst(*a);
        RemoveAttack(i);
    }
    return hit;
}

void CGameControler::TakeObjectHit(MapObject& o, AttackingObject& a) {
    bool blast = a.kind == AttackingObject::kBlast;
    switch (o.type) {
        case kObjectCrate:
            BreakCrate(o, blast);
            break;
        case kObjectOilCan:
            // Set before the explosion, whose loop skips spent objects; the can would otherwise be
            // open to its own blast.
            o.bSpent = true;
            // pSprite has to be still set during this call, because OilcanBomb finds the can's
            // place by comparing it.
            OilcanBomb(o.pSprite);
            o.pSprite = nullptr;  // the explosion removes it
            break;
        case kObjectBlastWall:
            BreakBlastWall(o);
            break;
        case kObjectFish:
            KillObjectArmature(o, 1);
            break;
        default:  // walls and plants lose health
            o.health -= a.damage;
            if (o.type == kObjectPlant) {
                if (o.health <= 0) KillObjectArmature(o, 2);
                break;
            }
            if (o.health <= 0) {
                BreakWall(o);
            } else if (auto* bar = dynamic_cast<eng::ProgressTimer*>(
                           o.pSprite2 ? o.pSprite2->getChildByTag(kBarTag) : nullptr)) {
                // The bar is hidden on an undamaged wall and comes into view with the first hit.
                o.pSprite2->setVisible(true);
                bar->setPercentage(float(o.health) / 2.f);
            }
            break;
    }
}

// Sets off the blast at the bottom centre of the can, replaces the can with the fire and passes
// the blast on to the other objects. The can must still belong to its object when this is called.
void CGameControler::OilcanBomb(eng::Node* can) {
    MapObject* objects = m_pFront->GetMapObjects();
    float x = 0.f, y = 0.f;
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        if (objects[i].type != kObjectOilCan || objects[i].pSprite != can) continue;
        x = objects[i].x + objects[i].width / 2;
        y = objects[i].y;
    }
    // If no oil can owns this picture, the position of the picture itself is used.
    if (can && x == 0.f && y == 0.f) x = can->getPositionX(), y = can->getPositionY();
    GameApp::AudioPlayEffect("MS/Weapon/grenade.mp3");
    AddBlast(x, y, kOilBlastWidth, kOilBlastDamage);
    // This clears at most the local pointer, which is why the caller sets its own to null.
    common::RemoveNode(can);
    eng::Sprite* fire = common::CreateAnimation(
        "Animation/oilcan/you1.png", eng::Vec2(x, y), eng::Vec2(0.5f, 0.1f), kOilFramePrefix,
        kOilFrames, eng::Rect(0.f, 0.f, 115.f, 181.f), false, false, kFrameDelay, nullptr);
    // The fire is removed after 8 frames of 0.1 s, thus 0.8 s.
    fire->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kOilFrames * kFrameDelay),
         eng::CallFuncN::create([this](eng::Node* node) { CallBackBoxDestroy(node, node); })}));
    m_pFront->GetTileMap()->addChild(fire, kArmatureZ);
    // The blast reaches the other objects now, so that a can next to it goes off in turn.
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        MapObject& o = objects[i];
        // A neighbouring can struck here explodes inside this loop, through TakeObjectHit. The
        // chain comes to an end because each can is spent before its own explosion. Objects whose
        // pictures are not made are left out.
        if (o.bCreated && !o.bSpent && IsMapObjectType(o.type)) HitByAttacks(o);
    }
}

// Plays an effect at a place on the map and removes it after the given seconds. A file that cannot
// be read costs only the effect, so callers need not check.
void CGameControler::PlayParticle(const std::string& file, float x, float y, float seconds, int z,
                                  const eng::Vec2& anchor) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(file);
    if (!particle) {
        eng::log("particle %s cannot be read; the effect goes without it", file.c_str());
        return;
    }
    particle->setAnchorPoint(anchor);
    particle->setPosition(x, y);
    particle->runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds),
         eng::CallFuncN::create([this](eng::Node* node) { CallBackBoxDestroy(node, node); })}));
    m_pFront->GetTileMap()->addChild(particle, z);
}

void CGameControler::CallBackBoxDestroy(eng::Node* /*node*/, eng::Node* particle) {
    if (particle) particle->removeFromParent(true);
}

// Called by DripRun directly when the drop hits the hero, and by the splash animation at its end.
// Node may be null. Clearing both states and the count starts a full wait of 250 calls.
void CGameControler::CallBackDropOver(eng::Node* node, MapObject* object) {
    if (node) node->removeFromParent(true);
    // The pointer is cleared only if it still refers to this node, so that another picture in its
    // place is kept.
    if (object->pSprite2 == node) object->pSprite2 = nullptr;
    object->bStateA = false;
    object->bStateB = false;
    object->iWork1 = 0;
    object->y = object->fEnd;
}

// Like the end of a drop, but o.y needs no reset since the cloud does not move the object.
void CGameControler::CallBackGasOver(eng::Node* node, MapObject* object) {
    if (node) node->removeFromParent(true);
    if (object->pSprite2 == node) object->pSprite2 = nullptr;
    object->bStateA = false;
    object->bStateB = false;
    object->iWork1 = 0;
}

// Counts down a fixed time of being trapped, apart from the sinking traps. The loss is tested
// before the count goes down: 30 frames cost three points, at 30, 20 and 10.
void CGameControler::TrappedCountdown() {
    if (m_iTrappedFrames <= 0) return;
    if (m_iTrappedFrames % kTrapLossEvery == 0) BeAttack(1);
    --m_iTrappedFrames;
    CreateInPrisonPlist();
}

// May be called in every frame: while one effect is running, further calls do nothing.
void CGameControler::CreateInPrisonPlist() {
    if (m_pInPrison) return;
    eng::Node* particle = eng::ParticleSystem::create(kPrisonParticle);
    // An empty node takes the place of an unreadable effect. It runs the same actions for one
    // second, so the file is not tried again in each frame.
    if (!particle) particle = eng::Node::create();
    particle->setScale(kPrisonScale);
    particle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    particle->setPosition(m_fHeroX, m_fHeroY + kPrisonLift);
    particle->runAction(eng::Sequence::create(
        {eng::MoveBy::create(kPrisonRiseTime, eng::Vec2(0.f, kPrisonRise)),
         eng::DelayTime::create(kPrisonHold),
         eng::CallFuncN::create([this](eng::Node* node) { CallBackInPrison(node); })}));
    m_pFront->GetTileMap()->addChild(particle, kPrisonZ);
    m_pInPrison = particle;
}

// Clearing m_pInPrison is what allows the next effect to start while the hero is still trapped.
void CGameControler::CallBackInPrison(eng::Node* particle) {
    if (particle) particle->removeFromParent(true);
    if (particle == m_pInPrison) m_pInPrison = nullptr;
}
