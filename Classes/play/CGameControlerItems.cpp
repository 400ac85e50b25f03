// Items on the map: what a drop becomes, its life on the ground (blinking, bobbing, expiry) and
// what a pickup gives, with the picture that flies to the HUD.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/GameTables.h"
#include "app/LevelTables.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

// What a drop asks for: 3 a monster's drop (a coin bag, a crystal or nothing); 1 and above the
// item kind + 1; 0 to -2 a random kind; below -2 nothing.
constexpr int kMonsterDrop = 3;
// Becomes kind 5, the crystal, by the item kind + 1 rule; the marked flag in CreateItem then makes
// it the small one.
constexpr int kCrystalWhat = 6;
// The roll is 0 to 99: below 10 gives a coin bag, 10 to 24 a crystal and 25 or more nothing, so 75
// drops in 100 leave no item.
constexpr int kCoinBagChance = 10;
constexpr int kCrystalChanceEnd = 25;
constexpr int kLowestWhat = -2;
constexpr int kRandomKinds = 10;

// Item kinds.
constexpr int kAmmo15 = 0;
constexpr int kAmmo30 = 1;
constexpr int kCoinBag = 2;
constexpr int kCoins10 = 3;
constexpr int kCoins50 = 4;
constexpr int kCrystal = 5;
constexpr int kGrenade = 6;
constexpr int kHealth30 = 7;
constexpr int kHealth60 = 8;
constexpr int kHealBox = 9;
// Shares the number 10 with kFirstGivenPart. AddItemPictures tells the two apart by the marked
// flag and moves an unmarked 10 on to 11, the weapon part.
constexpr int kSmallCrystal = 10;
constexpr int kWeaponPart = 11;
constexpr int kFirstGivenPart = 10;
constexpr int kLastGivenPart = 19;
constexpr int kFirstHeroPart = 20;
constexpr int kLastHeroPart = 25;
constexpr int kFirstAmmoPack = 30;

// The tutorial's last drops count down to the third hero's first part.
constexpr int kFirstCountingStage = 14;
constexpr int kLastCountingStage = 19;
constexpr int kPartDroppedStage = 20;
// The tutorial ends this long after its hero part is picked up.
constexpr float kTutorialEndDelay = 0.7f;
const char* const kTutorialEndKey = "GuideGoToChoseHero";
constexpr int kWeaponPartPage = 8;

// The walk over gun ids that picks an ammunition pack: 1-16, then 0, and round again.
constexpr int kAmmoWalk = 17;

constexpr int kSmallAmmoRounds = 15;
constexpr int kLargeAmmoRounds = 30;
constexpr int kSmallCoins = 10;
constexpr int kLargeCoins = 50;
constexpr int kSmallHeal = 30;
constexpr int kLargeHeal = 60;
constexpr int kMaxGrenades = GameApp::kMaxGrenades;
constexpr int kSmallCrystalEnergy = 5;
constexpr int kCrystalEnergy = 10;
constexpr int kTutorialCrystalEnergy = 50;

constexpr float kPickupReachX = 40.f;
constexpr float kPickupReachY = 88.f;
// Ages count ItemCheck calls, one for each call an item lies on the map.
constexpr int kItemLife = 570;
constexpr int kBlinkFastAge = 450;
constexpr int kBlinkSlow = 30;
constexpr int kBlinkFast = 15;
constexpr int kBobFrames = 5;
constexpr int kBobSteps = 20;
constexpr int kBobHeight = 10;

constexpr int kItemZ = 3;
constexpr int kFlashZ = 5;
constexpr int kCrystalFlightZ = 2;
constexpr int kPictureFlightZ = 5;
constexpr float kFlightTime = 0.5f;
constexpr float kPartScale = 0.5f;
constexpr float kHeroPartGrowth = 10.f;

const char* const kPickupSound = "MS/Sound/ItemCheck.mp3";
const char* const kFlashFirst = "Animation/GetItem/1.png";
const char* const kFlashFrames = "Animation/GetItem/";
constexpr int kFlashFrameCount = 6;
const eng::Rect kFlashRect(0.f, 0.f, 66.f, 113.f);
constexpr float kFrameDelay = 0.1f;

const char* const kCrystalPicture = "item/0/jing.png";
const char* const kCrystalParticle = "item/0/particle.plist";
const char* const kCrystalFirst = "item/0/1.png";
const char* const kCrystalFrames = "item/0/";
constexpr int kCrystalFrameCount = 7;
const eng::Rect kCrystalRect(0.f, 0.f, 88.f, 92.f);
const char* const kWeaponPartPicture = "tu3/qiang2/3.png";
const char* const kHeroPartPicture = "tu16/item/35.png";

// HUD points the picked-up pictures fly to.
const eng::Vec2 kAmmoPoint(197.f, 374.f);
const eng::Vec2 kCoinPoint(219.f, 441.f);
const eng::Vec2 kEnergyPoint(383.f, 440.f);
const eng::Vec2 kGrenadePoint(60.f, 327.f);
const eng::Vec2 kHealthPoint(174.f, 410.f);
const eng::Vec2 kWeaponPartPoint(50.f, 440.f);
// A hero part grows on its way here: grown to 380 x 360, the label along its bottom clears the
// row of buttons along the screen's bottom, and its (transparent) top edge alone passes the top.
const eng::Vec2 kHeroPartShowPoint(400.f, 320.f);
constexpr float kHealBoxX = 593.f;
constexpr float kHealBoxStep = 52.f;
constexpr float kHealBoxY = 447.f;
constexpr int kLastHealBoxSlot = 2;

// A picture ending here lands on the HUD's heal boxes and is shown off before it goes.
constexpr float kHealSlotX = 665.f;
// The heal-box slots, at x 593, 645 and 697, all lie within this reach of 665. No other HUD point
// here does, which is how CallBackRemoveSelf knows a heal box from its end position alone.
constexpr float kHealSlotReachX = 80.f;
constexpr float kHealSlotReachY = 10.f;
constexpr float kLandScale = 2.f;
constexpr float kLandShrink = 0.3f;
constexpr float kLandHold = 1.f;
const char* const kSparkleFirst = "Animation/gethealbox/1.png";
const char* const kSparkleFrames = "Animation/gethealbox/";
constexpr int kSparkleFrameCount = 5;
const eng::Rect kSparkleRect(0.f, 0.f, 181.f, 127.f);
const eng::Vec2 kSparklePosition(33.f, 21.f);

constexpr int kSkillButtonTag = 28;
constexpr int kSkillNumberTag = 888;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.1f;

constexpr int kDropValueKinds = 12;  // kinds 0-11 have their own drop value
constexpr int kDefaultDropValue = 5;

// Kinds that leave nothing behind, and levels where no monster drops anything.
bool DropsNothing(int kind, int levelKind) {
    return kind == kBomber || kind == kAircraft || levelKind == kKindSurvival ||
           levelKind == kKindDistance || levelKind == kKindTutorial || levelKind == kKindSpecial2;
}

bool IsGun(int id) {
    switch (id) {
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 16:
        case 17:
            return true;
        default:
            return false;
    }
}

bool OwnsWalkedGun(int id) {
    // The id is checked first, so the ownership table is read only for ids that are guns.
    return IsGun(id) && GameApp::s_WeaponOwn[id] == 1;
}

bool IsCrystal(int kind) {
    return kind == kCrystal || kind == kSmallCrystal;
}

bool IsHeroPart(int kind) {
    return kind >= kFirstHeroPart && kind <= kLastHeroPart;
}

// The bounds are running totals out of 100, and the first one above the roll wins. If the first
// two were 20 and 35, a roll of 27 would give kind 1. They must rise from kind to kind, or some
// kinds could not come up; a roll past them all gives the last kind, 9.
int RandomItemKind() {
    int r = int(lrand48() % 100);
    for (int kind = 0; kind < kRandomKinds; ++kind)
        if (r < kGameNumbers[kNumItemBounds + kind]) return kind;
    return kRandomKinds - 1;
}

// The format must take exactly one int, and a path longer than 63 characters would be cut.
std::string Numbered(const char* format, int number) {
    char path[64];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

// The picture that flies to the HUD for a picked-up item.
std::string FlightPicture(int kind) {
    // Tested first, since 11 lies below kFirstHeroPart and would otherwise take a numbered item
    // picture.
    if (kind == kWeaponPart) return kWeaponPartPicture;
    if (kind >= kFirstAmmoPack) return Numbered("item/bullet/%d.png", kind - kFirstAmmoPack);
    if (kind < kFirstHeroPart) return Numbered("item/item%d.png", kind + 1);
    return kHeroPartPicture;
}

void Pulse(eng::Node* node) {
    if (!node) return;
    node->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kPulseTime, kPulseScale), eng::ScaleTo::create(kPulseTime, 1.f)}));
}

}  // namespace

void CGameControler::DropFromMonster(const MonsterInfomation* m) {
    if (DropsNothing(m->type, m_iLevelKind)) return;
    // Only a coin bag keeps this value; CreateItem ignores it for a crystal.
    int value = m->type >= 0 && m->type < kDropValueKinds
                    ? kGameNumbers[kNumKindDropValue + m->type]
                    : kDefaultDropValue;
    // Copies, because CreateItem takes the position by non-const reference and m is const.
    float x = m->x, y = m->y;
    CreateItem(x, y, kMonsterDrop, value);
}

// Settles the kind in steps whose order matters: the roll for a monster's drop, the kind asked
// for, the tutorial's count, then the gun for ammunition. AddItemPictures may change the kind once
// more, so it is final only when the item joins m_vecItem. A drop that comes to nothing returns
// before the tutorial's count.
void CGameControler::CreateItem(float& x, float& y, int what, int value) {
    bool marked = false;  // a monster's crystal, which shows as the small crystal
    if (what == kMonsterDrop) {
        int r = int(lrand48() % 100);
        if (r >= kCrystalChanceEnd) return;
        if (r >= kCoinBagChance) {
            what = kCrystalWhat;
            marked = true;
        }
    }
    if (what < kLowestWhat) return;
    auto* item = new ItemObject();
    item->x = x;
    item->y = y;
    // A request of 7 gives kind 6, the grenade, while 0, -1 and -2 all roll.
    item->kind = what >= 1 ? what - 1 : RandomItemKind();
    if (item->kind == kCoinBag) item->value = value;
    // The count goes down last in the test, so only drops made in the tutorial between stages 14
    // and 19 use it up. The one that takes it below 1 becomes the hero part, and moving to stage
    // 20 closes the range, so later drops keep their own kind.
    if (m_iLevelKind == kKindTutorial && m_iGuideStage >= kFirstCountingStage &&
        m_iGuideStage <= kLastCountingStage && --m_iTutorialDrops < 1) {
        m_iGuideStage = kPartDroppedStage;
        item->kind = kFirstHeroPart;
        marked = false;  // the hero's part takes the place of whatever it was
    }
    // Either ammunition kind is swapped here for a pack tied to one owned gun, so the 15 or 30
    // rounds of the first kind do not matter to the pack.
    if ((item->kind == kAmmo15 || item->kind == kAmmo30) && !ChooseAmmoGun(item)) {
        delete item;  // no owned gun to bring ammunition for
        return;
    }
    AddItemPictures(item, marked);
    m_vecItem.push_back(item);
}

// Walks round the gun ids and stops at the owned gun where the random count of 1 to 17 runs out.
// With guns 3 and 5 owned and a count of 3, the walk passes 3 and 5, comes round and stops at 3
// again, which makes kind 33.
bool CGameControler::ChooseAmmoGun(ItemObject* item) {
    bool owned = false;
    for (int id = 0; id < kAmmoWalk; ++id) owned = owned || OwnsWalkedGun(id);
    // Without at least one owned gun the walk below would never end.
    if (!owned) return false;
    int left = int(lrand48() % kAmmoWalk) + 1;
    int step = 0, id = 0;
    while (left > 0) {
        id = ++step % kAmmoWalk;
        if (OwnsWalkedGun(id)) --left;
    }
    item->kind = kFirstAmmoPack + id;
    return true;
}

// Gives the item one or two pictures. With two, BlinkAndBob shows them in turn; with one, the
// single picture goes on and off. The branches run from the special cases to the plain ones, and
// marked must come first because it overrides the kind.
void CGameControler::AddItemPictures(ItemObject* item, bool marked) {
    float scale = 1.f;
    std::string first, second;
    if (marked) {
        item->kind = kSmallCrystal;
        first = kCrystalPicture;
    } else if (item->kind >= kFirstAmmoPack) {
        int gun = item->kind - kFirstAmmoPack;
        first = Numbered("item/bullet/%d.png", gun);
        second = Numbered("item/bullet/%d-1.png", gun);
    } else if (item->kind >= kFirstGivenPart && item->kind <= kLastGivenPart) {
        // Turns 10 into 11, the kind that ItemFlyTo, FlightPicture and ApplyItem treat as the
        // weapon part.
        ++item->kind;
        first = kWeaponPartPicture;
        scale = kPartScale;
    } else if (item->kind >= kFirstHeroPart) {
        first = kHeroPartPicture;
        scale = kPartScale;
    } else {
        first = Numbered("item/item%d.png", item->kind + 1);
        second = Numbered("item/item%d_1.png", item->kind + 1);
    }
    eng::Node* map = m_pFront->GetTileMap();
    if (!second.empty()) {
        item->node2 = common::SpriteOrBlank(second);
        item->node2->setPosition(item->x, item->y);
        map->addChild(item->node2, kItemZ);
    }
    item->node = common::SpriteOrBlank(first);
    item->node->setScale(scale);
    item->node->setPosition(item->x, item->y);
    map->addChild(item->node, kItemZ);
}

// Ages each item, then picks it up, removes it or lets it blink. The index moves on only when the
// item stays, because erasing one slides the next into its place.
void CGameControler::ItemCheck() {
    for (size_t i = 0; i < m_vecItem.size();) {
        ItemObject* item = m_vecItem[i];
        ++item->age;
        bool picked = std::abs(item->x - m_fHeroX) < kPickupReachX &&
                      std::abs(item->y - m_fHeroY) < kPickupReachY;
        // Comes before the removal below, since the flying copy reads its scale from the item's
        // own node. An item that is reached on the very check it expires still counts as picked
        // up.
        if (picked) PickUpItem(item);
        // The tutorial needs its drops: there they lie until picked up.
        bool expired = item->age > kItemLife && m_iLevelKind != kKindTutorial;
        if (!picked && !expired) {
            BlinkAndBob(item);
            ++i;
            continue;
        }
        common::RemoveNode(item->node);
        common::RemoveNode(item->node2);
        delete item;
        m_vecItem.erase(m_vecItem.begin() + long(i));
    }
}

void CGameControler::BlinkAndBob(ItemObject* item) {
    int period = item->age < kBlinkFastAge ? kBlinkSlow : kBlinkFast;
    bool first = (item->age / period) % 2 == 0;
    // The height falls from 10 to 0 and climbs back over 100 checks: age 0 gives 10, age 40 gives
    // 2, age 50 gives 0 and age 75 gives 5. Both pictures get the same height, so the swap does
    // not jump.
    float y = item->y + float(std::abs(kBobHeight - (item->age / kBobFrames) % kBobSteps));
    item->node->setVisible(first);
    item->node->setPositionY(y);
    if (!item->node2) return;
    item->node2->setVisible(!first);
    item->node2->setPositionY(y);
}

void CGameControler::PickUpItem(ItemObject* item) {
    GameApp::AudioPlayEffect(kPickupSound);
    // The heal-box point is the slot the new box fills, so it is taken before the pickup.
    eng::Vec2 target = ItemFlyTo(item->kind);
    ApplyItem(item);
    ShowPickupFlash();
    // A crystal has given nothing yet at this point: its energy is added when the flight ends.
    // Other kinds have taken effect already and their flight is only for show.
    if (IsCrystal(item->kind)) {
        FlyCrystal(item, target);
    } else {
        FlyItemPicture(item, target);
    }
}

eng::Vec2 CGameControler::ItemFlyTo(int kind) const {
    // Hero parts are a range of kinds, so they are caught before the switch, whose default sends
    // the ammunition packs to the ammunition point.
    if (IsHeroPart(kind)) return kHeroPartShowPoint;
    switch (kind) {
        case kCoinBag:
        case kCoins10:
        case kCoins50:
            return kCoinPoint;
        case kCrystal:
        case kSmallCrystal:
            return kEnergyPoint;
        case kGrenade:
            return kGrenadePoint;
        case kHealth30:
        case kHealth60:
            return kHealthPoint;
        case kHealBox:
            // With 1 box held the new one fills the second slot, at 593 + 52 = 645. With all slots
            // full the picture goes to the last one, at 697.
            return eng::Vec2(
                kHealBoxX + kHealBoxStep * float(std::min(m_iHealBoxes, kLastHealBoxSlot)),
                kHealBoxY);
        case kWeaponPart:
            return kWeaponPartPoint;
        default:
            return kAmmoPoint;
    }
}

void CGameControler::ApplyItem(const ItemObject* item) {
    int kind = item->kind;
    if (kind >= kFirstAmmoPack) {
        int gun = kind - kFirstAmmoPack;
        // The id comes from the item's kind, so it is checked against the table's size before the
        // magazine is looked up.
        if (gun < kWeaponIds) AddGunAmmo(gun, kWeaponMagazine[gun]);
    } else if (IsHeroPart(kind)) {
        int part = kind - kFirstHeroPart;
        // The part's flag guards the count, so picking up the same part twice lowers s_Hero3 only
        // once.
        if (GameApp::s_Hero3Array[part] == 0) {
            GameApp::s_Hero3Array[part] = 1;
            --GameApp::s_Hero3;
        }
        scheduleOnce([this](float dt) { GuideGoToChoseHero(dt); }, kTutorialEndDelay,
                     kTutorialEndKey);
    }
    switch (kind) {
        case kAmmo15:
            AddGunAmmo(m_iSlotWeapon[1], kSmallAmmoRounds);
            break;
        case kAmmo30:
            AddGunAmmo(m_iSlotWeapon[1], kLargeAmmoRounds);
            break;
        case kCoinBag:
            GetMoney(item->value);
            break;
        case kCoins10:
            GetMoney(kSmallCoins);
            break;
        case kCoins50:
            GetMoney(kLargeCoins);
            break;
        case kGrenade:
            // The level's count and the record's are raised and capped separately, so a grenade is
            // in the record at once, unlike rounds for the gun in hand.
            m_iGrenadeNum = std::min(m_iGrenadeNum + 1, kMaxGrenades);
            GameApp::s_GrenadeNum = std::min(GameApp::s_GrenadeNum + 1, kMaxGrenades);
            break;
        case kHealth30:
            // The health bar is not touched here; DeadCheck passes the new health on.
            m_iHealth = std::min(m_iHealth + kSmallHeal, kFullHealth);
            break;
        case kHealth60:
            m_iHealth = std::min(m_iHealth + kLargeHeal, kFullHealth);
            break;
        case kHealBox:
            // A fourth box does not fit: it heals fully instead.
            if (m_iHealBoxes < kHealBoxSlots) {
                ++m_iHealBoxes;
                ShowHealBox();
            } else {
                m_iHealth = kFullHealth;
            }
            break;
        case kWeaponPart:
            GuideTalk(kWeaponPartPage, 0);
            m_bGuideWeaponTaken = true;
            break;
        default:
            break;  // crystals give their energy when they reach the HUD
    }
}

// The gun in slot 1 keeps its live count in m_iSlotAmmo[1], so its rounds must go there; any other
// gun's go straight to the record. The reference lets one line cap either of them at
// kMaxLevelAmmo.
void CGameControler::AddGunAmmo(int gun, int rounds) {
    int& ammo = gun == m_iSlotWeapon[1] ? m_iSlotAmmo[1] : GameApp::s_BulletNum[gun];
    ammo = std::min(ammo + rounds, kMaxLevelAmmo);
}

void CGameControler::ShowPickupFlash() {
    // One flash at a time: items picked up while it plays add none, and GetItemEffectOver makes
    // room for the next.
    if (m_pGetItemEffect) return;
    eng::Sprite* flash = common::SpriteOrBlank(kFlashFirst);
    flash->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    flash->setPosition(m_fHeroX, m_fHeroY);
    common::RunNewAnimation(flash, kFlashFrames, kFlashFrameCount, kFlashRect, false, false,
                            kFrameDelay, [this] { GetItemEffectOver(); });
    m_pFront->GetTileMap()->addChild(flash, kFlashZ);
    m_pGetItemEffect = flash;
}

void CGameControler::GetItemEffectOver() {
    common::RemoveNode(m_pGetItemEffect);
}

void CGameControler::FlyCrystal(const ItemObject* item, const eng::Vec2& target) {
    eng::Node* particle = eng::ParticleSystem::create(kCrystalParticle);
    // The energy is given by the callback at the end of the flight, so an empty node makes the
    // trip when the particle cannot be loaded.
    if (!particle) particle = eng::Node::create();
    particle->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    // The item is deleted long before the flight ends, so the tag carries its kind to
    // CallBackRemoveSelfP.
    particle->setTag(item->kind);
    float mapY = m_pFront->getPositionY() / Scale();
    // From map to screen, measured from the hero: an item at 530 with the hero at 500, drawn at
    // screen x 300, starts at 330. The height is shifted by the map layer's own offset with its
    // scale taken out.
    particle->setPosition(item->x - m_fHeroX + m_fHeroScreenX, item->y + mapY);
    particle->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kFlightTime, target),
         eng::CallFuncN::create([this](eng::Node* node) { CallBackRemoveSelfP(node, node); })}));
    addChild(particle, kCrystalFlightZ);
    eng::Sprite* sparkle = common::SpriteOrBlank(kCrystalFirst);
    sparkle->setPosition(item->x, item->y);
    common::RunNewAnimation(sparkle, kCrystalFrames, kCrystalFrameCount, kCrystalRect, false, false,
                            kFrameDelay, [sparkle] { sparkle->removeFromParent(true); });
    // The sparkle stays on the map where the crystal lay, while the particle above flies over the
    // screen as the controller's child.
    m_pFront->GetTileMap()->addChild(sparkle, kItemZ);
}

void CGameControler::FlyItemPicture(const ItemObject* item, const eng::Vec2& target) {
    // A fresh sprite, because ItemCheck removes the item's own nodes right after the pickup.
    eng::Sprite* copy = common::SpriteOrBlank(FlightPicture(item->kind));
    copy->setScale(item->node->getScale());
    float mapY = m_pFront->getPositionY() / Scale();
    copy->setPosition(item->x - m_fHeroX + m_fHeroScreenX, item->y + mapY);
    eng::Action* move = eng::MoveTo::create(kFlightTime, target);
    // A hero part is shown off: it grows on its way.
    if (IsHeroPart(item->kind))
        move = eng::Spawn::create({move, eng::ScaleBy::create(kFlightTime, kHeroPartGrowth)});
    copy->runAction(eng::Sequence::create(
        {move, eng::CallFuncN::create([this](eng::Node* node) { CallBackRemoveSelf(node); })}));
    addChild(copy, kPictureFlightZ);
}

// Gives the crystal's energy at the end of its flight. With a full gauge nothing is added and
// SkillFullCheck is not called, but the node still goes and the button still pulses.
void CGameControler::CallBackRemoveSelfP(eng::Node* node, eng::Node* particle) {
    if (m_iSkillEnergy < GameApp::kFullSkillGauge) {
        int gain = kCrystalEnergy;
        // Tested before the level kind, so a small crystal gives 5 in the tutorial as well; only
        // the plain crystal goes from 10 to 50 there.
        if (node->getTag() == kSmallCrystal) {
            gain = kSmallCrystalEnergy;
        } else if (m_iLevelKind == kKindTutorial) {
            gain = kTutorialCrystalEnergy;
        }
        // The gauge holds 100 at most.
        m_iSkillEnergy = std::min(m_iSkillEnergy + gain, GameApp::kFullSkillGauge);
        SkillFullCheck();
    }
    // Has to wait until the tag is read, as FlyCrystal passes the same node for both arguments.
    particle->removeFromParent(true);
    if (eng::Node* button = getChildByTag(kSkillButtonTag)) {
        Pulse(button);
        Pulse(button->getChildByTag(kSkillNumberTag));
    }
}

// Ends a picture's flight. Away from the heal boxes it goes at once; on them it shrinks from
// double size in 0.3 s, rests for 1 s and is then removed by CallBackRemoveSelf2.
void CGameControler::CallBackRemoveSelf(eng::Node* node) {
    eng::Vec2 at = node->getPosition();
    if (std::abs(at.x - kHealSlotX) >= kHealSlotReachX ||
        std::abs(at.y - kHealBoxY) >= kHealSlotReachY) {
        node->removeFromParent(true);
        return;
    }
    node->setScale(kLandScale);
    node->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kLandShrink, 1.f), eng::DelayTime::create(kLandHold),
         eng::CallFuncN::create([this](eng::Node* n) { CallBackRemoveSelf2(n); })}));
    eng::Sprite* sparkle = common::SpriteOrBlank(kSparkleFirst);
    sparkle->setPosition(kSparklePosition);
    // Needs no end callback: the sparkle is the picture's child and goes with it.
    common::RunNewAnimation(sparkle, kSparkleFrames, kSparkleFrameCount, kSparkleRect, false, false,
                            kFrameDelay, nullptr);
    node->addChild(sparkle);
}

void CGameControler::CallBackRemoveSelf2(eng::Node* node) {
    node->removeFromParent(true);
}
