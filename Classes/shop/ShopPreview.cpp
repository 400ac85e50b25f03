/*
 * Builds the hero and muzzle flash from armature files, then runs a small simulation that the shop
 * drives once per tick. ShowEntry picks the entry and sets the beat, mood and automatic fire;
 * UpdateShots moves and removes shots; Animate then fires or poses the hero. Fire, FireBullet and
 * FragmentLands add to m_vecShots, and RemoveShot takes from it, together with the shot's sprite.
 * UpdateShots must come before Animate in each tick, because it runs down the cooldown that Fire
 * tests.
 */
#include "shop/ShopPreview.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "play/CHero.h"
#include "play/WeaponFigures.h"
#include "shop/ShopCatalogue.h"

namespace {

// The name the files are registered under, followed by the three files. A null name marks an
// unused slot, which RegisterFiles skips. Names repeat between hero types ("chuanqi" for the first
// hero and the bot), so a name alone does not tell which files stand behind it.
struct FileSet {
    const char* name;
    const char* picture;
    const char* sheet;
    const char* description;
};

// Per hero type: the body, the guns and the blades (the bot carries its own weapons).
const FileSet kHeroFiles[kHeroTypes][3] = {
    {{"chuanqi", "zhujiao.png", "zhujiao.plist", "zhujiao.json"},
     {"qiangqiang", "qiangqiang.png", "qiangqiang.plist", "qiangqiang.json"},
     {"tulongdao1", "tulongdao.png", "tulongdao.plist", "tulongdao.json"}},
    {{"chuanqi1", "zhujiao2.png", "zhujiao2.plist", "zhujiao2.json"},
     {"qiangqiang1", "qiangqiang2.png", "qiangqiang2.plist", "qiangqiang2.json"},
     {"tulongdao1", "tulongdao2.png", "tulongdao2.plist", "tulongdao2.json"}},
    {{"chuanqi", "bot.png", "bot.plist", "bot.json"}, {}, {}}};
const FileSet kFlashFiles = {"qianghuohua1", "qianghuo.png", "qianghuo.plist", "qianghuo.json"};
// Extra display sheets, as (frame list, picture).
const char* const kExtraSheet[kHeroTypes][2] = {
    {"zhujiao_1.plist", "zhujiao_1.png"}, {nullptr, nullptr}, {"bot1.plist", "bot1.png"}};

constexpr int kDefaultDuration = 40;
constexpr int kFirePoseDuration = 11;
constexpr int kFlashDuration = 10;
constexpr int kHeroFacing = -1;  // the hero faces left, so do its shots
constexpr int kMoods = 3;
constexpr int kMoodRedrawTick = 130;
// Pose numbers count from 1, as RunAction takes them, while playByIndex counts from 0; hence the
// "- 1" wherever one is played.
constexpr int kStandPose = 1;
constexpr int kIdlePose = 2;
// The attack-beat counter's value on which the next call plays the move.
constexpr int kBeatLast = ShopPreview::kBeatCalls - 1;

// Close-combat weapons with moves of their own: the two idle loops (moods 0 and 1) and the
// attack (mood 2, the opening and the equip move).
struct BladeMoves {
    // A weapon id, matched against m_iEntry by FindBladeMoves.
    int entry;
    // Indexed directly by the mood, so mood 2 must be dealt with before this is read.
    int loops[2];
    int attack;
};
constexpr BladeMoves kBladeMoves[] = {
    {weapon::kKnifeShort, {8, 9}, 12},
    {weapon::kKnifeLong, {22, 23}, 26},
    {weapon::kKnifeHeavy, {29, 30}, 33},
    {weapon::kKnifeLight, {8, 9}, 12},
};
// The light blade's attack follows the level of the bot's blade: 16 + level, 12 at level 0.
constexpr int kLightAttackBase = 16;

// Null for guns, consumables and any blade without a row; ApplyPose then falls back to the common
// standing and idle poses.
const BladeMoves* FindBladeMoves(int entry) {
    for (const BladeMoves& moves : kBladeMoves)
        if (moves.entry == entry) return &moves;
    return nullptr;
}

// The bot's gun rests lower and nearer than the other heroes' on the stage.
constexpr float kBotMuzzleX = 38.f;
constexpr float kBotMuzzleY = 60.f;
constexpr float kBotFlameY = 32.f;

constexpr int kFlashlessFlame = 8;  // the flamethrower's entry in the flash table; never played
constexpr int kBotFirePose = 6;

// Shots.
constexpr int kBulletKind = 1;
constexpr int kShotFrames = 10;
// Counted down for the shotgun's shots; other bullets keep this value and go when they leave the
// stage.
constexpr int kBulletLife = 20;
constexpr float kBulletSpeed = 10.f;
constexpr float kFanAngle = 0.349066f;  // 20 degrees either side
constexpr float kTripleGap = 10.f;
constexpr float kSpinPerTick = 10.f;  // degrees, the spread gun's bullets
constexpr float kLeftEdge = -20.f;    // stage x past which a bullet has left on the left
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr int kShotZ = 3;
constexpr int kBurstZ = 5;
constexpr int kFragmentZ = 9;
constexpr int kFragmentShotZ = 10;
constexpr int kFlameLife = 10;
constexpr float kFlameWidth = 270.f;
constexpr float kFlameHeight = 60.f;
const char* const kFlameSound = "MS2/firegun.mp3";
const char* const kBurstSound = "MS/Weapon/grenade.mp3";
const char* const kFragmentPicture = "bullet/9/1.png";

// A rocket's burst: three fragments turned and thrown back, each landing as a bullet that flies
// to the right. Moves are times the rocket's facing.
struct Fragment {
    // Degrees, set once; the fragment does not turn in flight.
    float rotation;
    float dx;
    float dy;
    float seconds;
};
constexpr Fragment kFragments[] = {
    {180.f, -50.f, 0.f, 0.6f}, {240.f, -30.f, 40.f, 0.5f}, {120.f, -30.f, -40.f, 0.5f}};

// The range check is needed because WeaponType calls every number outside the catalogue a gun.
bool IsGun(int entry) {
    return ShopCatalogue::IsCatalogueEntry(entry) && ShopCatalogue::WeaponType(entry) == kKindGun;
}

bool IsBlade(int entry) {
    return ShopCatalogue::IsCatalogueEntry(entry) && ShopCatalogue::WeaponType(entry) == kKindMelee;
}

}  // namespace

// Files are registered before the figures are made, since the armatures are built from them. The
// result is autoreleased, so the caller has to add it to a parent to keep it.
ShopPreview* ShopPreview::create() {
    auto* preview = new ShopPreview();
    preview->autorelease();
    preview->RegisterFiles();
    preview->CreateFigures();
    return preview;
}

// An unknown hero type becomes the first hero, which keeps m_iHeroType a valid index into
// kHeroFiles and kExtraSheet.
ShopPreview::ShopPreview() : m_iHeroType(GameApp::s_HeroType) {
    if (m_iHeroType < 0 || m_iHeroType >= kHeroTypes) m_iHeroType = kFirstHero;
}

// Fragments still in flight hold a callback to this object, so StopAll has to end their actions
// before it goes.
ShopPreview::~ShopPreview() {
    StopAll();
    for (const std::string& name : m_vecRegistered)
        eng::ArmatureDataManager::instance().removeArmatureFileInfo(name);
}

// ---- Tables ----

int ShopPreview::ActionIndex(int entry, int heroType) {
    if (heroType == kBotHero) return kBotFirePose;
    if (!IsGun(entry)) return 0;
    return weapon::GunPoses(heroType, entry)[1];
}

// Used as a playByIndex index as it stands, without the "- 1" of the hero's pose numbers.
int ShopPreview::FireIndex(int entry) {
    if (!IsGun(entry)) return 0;
    if (entry == weapon::kFlamethrower) return kFlashlessFlame;
    return weapon::FlashKind(entry);
}

int ShopPreview::FireInterval(int entry) {
    return GameApp::WeaponSpeed(entry);
}

// The hero faces left, so muzzle offsets are subtracted from x and added to y. For the bot this
// gives (159 - 38, 28 + 60) = (121, 88). The others use two neighbouring numbers of kGameNumbers,
// x then y; a negative MuzzleEntry puts the shot at the hero's own position.
eng::Vec2 ShopPreview::ShotOrigin(int heroType, int entry) {
    if (heroType == kBotHero) return eng::Vec2(kHeroX - kBotMuzzleX, kHeroY + kBotMuzzleY);
    int muzzle = MuzzleEntry(heroType, entry);
    if (muzzle < 0) return eng::Vec2(kHeroX, kHeroY);
    return eng::Vec2(kHeroX - float(kGameNumbers[muzzle]),
                     kHeroY + float(kGameNumbers[muzzle + 1]));
}

eng::Vec2 ShopPreview::FlameOrigin() {
    return eng::Vec2(kHeroX - kBotMuzzleX, kHeroY + kBotFlameY);
}

// ---- Set-up ----

void ShopPreview::RegisterFiles() {
    auto& manager = eng::ArmatureDataManager::instance();
    auto add = [&](const FileSet& set) {
        if (!set.name) return;
        // A name someone else registered stays theirs when the shop goes.
        bool theirs = manager.isRegistered(set.name);
        if (manager.addArmatureFileInfo(set.name, "", set.picture, set.sheet, set.description) &&
            !theirs)
            m_vecRegistered.push_back(set.name);
    };
    for (const FileSet& set : kHeroFiles[m_iHeroType]) add(set);
    if (kExtraSheet[m_iHeroType][0])
        manager.addSpriteFrameFromFile(kExtraSheet[m_iHeroType][0], kExtraSheet[m_iHeroType][1]);
    add(kFlashFiles);
}

void ShopPreview::CreateFigures() {
    m_pHero = CHero::MakeArmature(m_iHeroType == kFirstHero ? "dongzuo1" : "dongzuo");
    // A negative x scale mirrors the figure to face left.
    m_pHero->setScaleX(float(kHeroFacing));
    m_pHero->setPosition(kHeroX, kHeroY);
    addChild(m_pHero.get());
    // The first pose is taken at once, not blended in from the file's set-up pose.
    m_pHero->getAnimation()->playByIndex(kStandPose - 1, 0, eng::ArmatureAnimation::kAsAuthored, 1);
    // This pose bypassed RunAction, so its number is noted by hand; otherwise the first looping
    // call for it would start it again.
    m_iAction = kStandPose;
    m_pFlash = CHero::MakeArmature("qianghuohua");
    addChild(m_pFlash.get());
    CHero::DressWeapons(m_pHero.get(), m_iHeroType);
    // The blade goes first and the gun second, so the gun is the last one put in the hand.
    SpriteWeaponChange(GameApp::s_WeaponUse[0]);
    SpriteWeaponChange(GameApp::s_WeaponUse[1]);
}

// ---- Hero ----

void ShopPreview::SpriteWeaponChange(int entry) {
    if (m_iHeroType == kBotHero) return;
    int display = GameApp::WeaponIndex(entry);
    if (display < 0) return;
    // A gun in the hand goes with the equipped blade on its bone, whatever was shown before.
    if (display < CHero::kFirstBladeDisplay && IsBlade(GameApp::s_WeaponUse[0]))
        CHero::ShowWeapon(m_pHero.get(), m_iHeroType, GameApp::s_WeaponUse[0]);
    CHero::ShowWeapon(m_pHero.get(), m_iHeroType, entry);
}

// Looping calls may come every tick, since a repeat of the running animation is ignored. Calls
// with loop 0 count the beat, and n must then be at least 1 because it is not checked there.
void ShopPreview::RunAction(int n, int duration, int loop) {
    if (duration == 0) duration = kDefaultDuration;
    eng::ArmatureAnimation* animation = m_pHero->getAnimation();
    if (loop != 0) {
        if (n == 0 || n == m_iAction) return;
        animation->stop();
        animation->playByIndex(n - 1, duration, eng::ArmatureAnimation::kAsAuthored, 1);
        m_iAction = n;
        return;
    }
    // The old value is tested and then raised: from 0, calls 1 to 35 return and the 36th finds 35,
    // plays the move and sets the counter back to 0. ShowEntry sets it to 35 so that its own call
    // plays at once.
    if (m_iBeat++ != kBeatLast) return;
    // No looping animation has this number, so the next looping call is sure to replace the
    // attack.
    m_iAction = -1;
    // The sound follows the entry on show, not the move number passed in; an empty name means no
    // sound.
    const char* sound = weapon::KnifeSound(m_iEntry);
    if (*sound) GameApp::AudioPlayEffect(sound);
    m_iBeat = 0;
    animation->stop();
    animation->playByIndex(n - 1, duration);
}

// ---- What the shop tells the preview ----

int ShopPreview::AttackMove() const {
    const BladeMoves* moves = FindBladeMoves(m_iEntry);
    if (!moves) return 0;
    if (m_iEntry != weapon::kKnifeLight) return moves->attack;
    int level = ShopCatalogue::ShownLevel(weapon::kKnifeBot);
    return level == 0 ? moves->attack : kLightAttackBase + level;
}

// The beat and m_iEntry have to be set before RunAction, which reads both. The cooldown and the
// shots in flight are left alone: a new gun waits out the last one's interval, and older shots go
// on under the weapon they were fired with.
void ShopPreview::ShowEntry(int entry) {
    m_iEntry = entry;
    m_iBeat = kBeatLast;
    m_iMood = 2;
    // The weapon looked at is the one in hand, the blades included.
    SpriteWeaponChange(entry);
    if (int attack = AttackMove()) RunAction(attack, 0, 0);
    // Setting 0 for other entries also cuts short the fire of a gun viewed just before.
    m_iAutoFire = IsGun(entry) ? kAutoFireTicks : 0;
}

// The three ids accepted all have a row in kBladeMoves, so the lookup below cannot return null.
// The call counts as one step of the beat shared with ApplyPose and plays the move just when the
// counter stands at its last value.
void ShopPreview::PlayEquipMove(int entry) {
    if (entry != weapon::kKnifeShort && entry != weapon::kKnifeLong && entry != weapon::kKnifeHeavy)
        return;
    RunAction(FindBladeMoves(entry)->attack, 0, 0);
}

// Automatic fire comes before the detail check and returns early, so no pose interrupts it and it
// goes on if the detail closes.
void ShopPreview::Animate(int& ticks, bool detailOpen) {
    if (m_iAutoFire > 0 && IsGun(m_iEntry)) {
        // Counts ticks, not shots, and Fire may do nothing while cooling down. With an interval of
        // 10, the 150 ticks hold 15 shots if the cooldown starts at 0.
        --m_iAutoFire;
        Fire();
        return;
    }
    if (!detailOpen || ticks < kPoseStartTick) return;
    // At tick 25 a mood is drawn but no pose is set yet. At 130 a new mood is drawn, the caller's
    // counter goes back to 26 and the pose is set in the same call, so a mood lasts 104 ticks when
    // the counter rises by one.
    if (ticks == kPoseStartTick || ticks >= kMoodRedrawTick) {
        m_iMood = int(lrand48() % kMoods);
        if (ticks >= kMoodRedrawTick) ticks = kDetailTicks;
    }
    if (ticks > kPoseStartTick) ApplyPose();
}

void ShopPreview::ApplyPose() {
    const BladeMoves* moves = FindBladeMoves(m_iEntry);
    if (!moves) {
        // Without moves of its own, mood 1 gives the idle pose and moods 0 and 2 both give the
        // standing pose.
        RunAction(m_iMood == 1 ? kIdlePose : kStandPose, 0, 1);
        if (IsGun(m_iEntry) || IsBlade(m_iEntry)) SpriteWeaponChange(m_iEntry);
        return;
    }
    if (m_iMood == 2) {
        RunAction(AttackMove(), 0, 0);
        return;
    }
    // Clearing the beat during the idle loops makes the next mood 2 wait a full 36 calls before
    // its first attack.
    m_iBeat = 0;
    RunAction(moves->loops[m_iMood], 0, 1);
}

// ---- Firing ----

void ShopPreview::Fire() {
    if (m_iCooldown > 0) return;
    m_pHero->getAnimation()->playByIndex(ActionIndex(m_iEntry, m_iHeroType) - 1, kFirePoseDuration);
    // Matches no pose number, so the next looping call replaces the firing pose instead of taking
    // it as already playing.
    m_iAction = 0;
    m_iCooldown = FireInterval(m_iEntry);
    if (m_iEntry == weapon::kFlamethrower) {
        GameApp::AudioPlayEffect(kFlameSound);
        // A live flame has its life topped up to 10 ticks, so one flame stands however often the
        // gun fires.
        if (m_pFlameShot)
            m_pFlameShot->life = kFlameLife;
        else
            FireFlame();
        return;
    }
    eng::Vec2 origin = ShotOrigin(m_iHeroType, m_iEntry);
    m_pFlash->setPosition(origin);
    m_pFlash->setScaleX(float(kHeroFacing));
    m_pFlash->getAnimation()->playByIndex(FireIndex(m_iEntry), kFlashDuration);
    char sound[32];
    std::snprintf(sound, sizeof sound, "MS/Weapon/%d.mp3", m_iEntry);
    GameApp::AudioPlayEffect(sound);
    // The fan gun sends one bullet straight and one 20 degrees to each side.
    FireBullet(0.f);
    if (m_iEntry == weapon::kFanGun) {
        FireBullet(kFanAngle);
        FireBullet(-kFanAngle);
    }
}

// The flame stands still and gets no velocity; UpdateShots just counts its life down.
void ShopPreview::FireFlame() {
    auto shot = std::make_unique<AttackingObject>();
    shot->kind = AttackingObject::kFlame;
    shot->weapon = m_iEntry;
    shot->dir = kHeroFacing;
    shot->frames = kShotFrames;
    shot->life = kFlameLife;
    shot->speed = 0.f;
    shot->width = kFlameWidth;
    shot->height = kFlameHeight;
    eng::Vec2 origin = FlameOrigin();
    shot->x = origin.x;
    shot->y = origin.y;
    eng::Sprite* flame = common::SpriteOrBlank("Animation/fire/1.png");
    flame->setAnchorPoint(eng::Vec2(0.02f, 0.14f));
    flame->setPosition(origin);
    flame->setScaleX(float(kHeroFacing));
    common::RunNewAnimation(flame, "Animation/fire/", 7, eng::Rect(0.f, 0.f, 313.f, 133.f), true,
                            false, 0.1f, nullptr);
    addChild(flame, kShotZ);
    shot->node = flame;
    // The raw pointer stays good after the move below because the object itself does not change
    // its address. RemoveShot clears it when the flame goes.
    m_pFlameShot = shot.get();
    m_vecShots.push_back(std::move(shot));
}

// With the hero facing left, an angle of 0 gives a velocity of (-10, 0), and the fan's 20 degrees
// give about (-9.4, 3.4).
void ShopPreview::FireBullet(float angle) {
    eng::Vec2 origin = ShotOrigin(m_iHeroType, m_iEntry);
    float dir = float(kHeroFacing);
    float vx = kBulletSpeed * dir * std::cos(angle);
    float vy = kBulletSpeed * std::sin(angle);
    AddBullet(origin.x, origin.y, vx, vy, angle);
    // The two extra bullets run parallel to the first, 10 below and 10 above it.
    if (m_iEntry == weapon::kTripleGun && angle == 0.f) {
        AddBullet(origin.x, origin.y - kTripleGap, vx, vy, angle);
        AddBullet(origin.x, origin.y + kTripleGap, vx, vy, angle);
    }
}

AttackingObject* ShopPreview::AddBullet(float x, float y, float vx, float vy, float angle) {
    auto shot = std::make_unique<AttackingObject>();
    shot->kind = kBulletKind;
    shot->weapon = m_iEntry;
    shot->dir = kHeroFacing;
    shot->frames = kShotFrames;
    shot->life = kBulletLife;
    shot->angle = angle;
    shot->speed = kBulletSpeed;
    shot->x = x;
    shot->y = y;
    shot->vx = vx;
    shot->vy = vy;
    // The shotgun's shots get no sprite, so shot->node has to be tested before it is used.
    if (m_iEntry != weapon::kShotgun) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "bullet/%d/3.png", m_iEntry);
        eng::Sprite* sprite = common::SpriteOrBlank(picture);
        sprite->setScaleX(float(kHeroFacing));
        sprite->setAnchorPoint(eng::Vec2(0.05f, 0.5f));
        sprite->setPosition(x, y);
        // The angle is in radians and the sprite's rotation in degrees; facing left, 0.349066
        // becomes about +20.
        sprite->setRotation(-angle * float(kHeroFacing) * kDegreesPerRadian);
        addChild(sprite, kShotZ);
        shot->node = sprite;
    }
    m_vecShots.push_back(std::move(shot));
    return m_vecShots.back().get();
}

// ---- Shot update and check ----

void ShopPreview::UpdateShots() {
    if (m_iCooldown > 0) --m_iCooldown;
    for (const auto& shot : m_vecShots) {
        if (shot->kind == AttackingObject::kFlame) {
            --shot->life;
            continue;
        }
        shot->x += shot->vx;
        shot->y += shot->vy;
        if (shot->weapon == weapon::kShotgun) --shot->life;
        if (!shot->node) continue;
        shot->node->setPosition(shot->x, shot->y);
        if (shot->weapon == weapon::kSpreadGun)
            shot->node->setRotation(shot->node->getRotation() + kSpinPerTick);
    }
    for (size_t i = 0; i < m_vecShots.size();) {
        AttackingObject& shot = *m_vecShots[i];
        bool gone = shot.life == 0;
        if (!gone && shot.kind == kBulletKind && OffStage(shot)) {
            // A rocket bursts at the left edge alone. The rocket is removed straight after, so
            // RocketBurst must finish with the reference before it returns.
            if (shot.x < kLeftEdge && shot.checksWalls && shot.bursts &&
                shot.weapon == weapon::kRocketGun)
                RocketBurst(shot);
            gone = true;
        }
        // The index stays put after a removal, because the next shot has moved into that place.
        if (gone)
            RemoveShot(i);
        else
            ++i;
    }
}

// The left edge is tested in stage coordinates, but the right one in world coordinates, as it
// belongs to the screen and depends on where the stage sits.
bool ShopPreview::OffStage(const AttackingObject& shot) const {
    if (shot.x < kLeftEdge) return true;
    // The rocket fragments fly right: past the screen's right edge they are gone too.
    return convertToWorldSpace(eng::Vec2(shot.x, shot.y)).x > eng::kDesignWidth;
}

// The flame pointer is cleared and the sprite taken off before the erase, which destroys the shot.
// Later shots move down one place, so indexes held by a caller become stale.
void ShopPreview::RemoveShot(size_t index) {
    AttackingObject* shot = m_vecShots[index].get();
    if (shot == m_pFlameShot) m_pFlameShot = nullptr;
    common::RemoveNode(shot->node);
    m_vecShots.erase(m_vecShots.begin() + long(index));
}

// A rocket facing left has dir -1, so the table's -50 becomes +50 and the fragments fly back
// right. It passed the edge by at most 10, so even the shortest throw, 30, lands at x 0 or more
// and the new bullets are not off the stage at once.
void ShopPreview::RocketBurst(const AttackingObject& rocket) {
    eng::Sprite* burst = common::SpriteOrBlank("Animation/grenade/d1.png");
    burst->setPosition(rocket.x, rocket.y);
    common::RunNewAnimation(burst, "Animation/grenade/d", 6, eng::Rect(0.f, 0.f, 81.f, 99.f), false,
                            false, 0.1f, [burst] { burst->removeFromParent(true); });
    addChild(burst, kBurstZ);
    GameApp::AudioPlayEffect(kBurstSound);
    float dir = float(rocket.dir);
    for (const Fragment& f : kFragments) {
        eng::Sprite* fragment = common::SpriteOrBlank(kFragmentPicture);
        fragment->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        fragment->setScaleX(dir);
        fragment->setPosition(rocket.x, rocket.y);
        fragment->setRotation(f.rotation);
        addChild(fragment, kFragmentZ);
        // The extra reference lets StopAll reach fragments whose landing callback has not run yet.
        m_vecFragments.emplace_back(fragment);
        fragment->runAction(eng::Sequence::create(
            {eng::MoveBy::create(f.seconds, eng::Vec2(f.dx * dir, f.dy * dir)),
             eng::CallFuncN::create([this](eng::Node* node) { FragmentLands(node); })}));
    }
}

// Runs as the last step of a fragment's action and swaps the fragment for a bullet at the same
// spot. The position is read before the fragment is removed.
void ShopPreview::FragmentLands(eng::Node* fragment) {
    auto shot = std::make_unique<AttackingObject>();
    shot->kind = kBulletKind;
    shot->speed = kBulletSpeed;
    shot->vx = kBulletSpeed;
    shot->vy = 0.f;
    shot->life = kBulletLife;
    shot->frames = kShotFrames;
    // Keeps this bullet from bursting again when it leaves the stage.
    shot->bursts = 0;
    shot->x = fragment->getPositionX();
    shot->y = fragment->getPositionY();
    eng::Sprite* sprite = common::SpriteOrBlank(kFragmentPicture);
    sprite->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    sprite->setPosition(shot->x, shot->y);
    addChild(sprite, kFragmentShotZ);
    shot->node = sprite;
    m_vecShots.push_back(std::move(shot));
    for (auto it = m_vecFragments.begin(); it != m_vecFragments.end(); ++it) {
        if (it->get() != fragment) continue;
        eng::RefPtr<eng::Node> keep = *it;  // the fragment's own action is running this call
        m_vecFragments.erase(it);
        fragment->removeFromParent(true);
        break;
    }
}

// May be called again at no cost, as empty lists leave nothing to do; the destructor relies on
// this after the shop has already called it.
void ShopPreview::StopAll() {
    m_iAutoFire = 0;
    while (!m_vecShots.empty()) RemoveShot(m_vecShots.size() - 1);
    for (const eng::RefPtr<eng::Node>& fragment : m_vecFragments) {
        // Stopping the actions first makes sure FragmentLands cannot add a new shot to the list
        // just emptied.
        fragment->stopAllActions();
        fragment->removeFromParent(true);
    }
    m_vecFragments.clear();
}
