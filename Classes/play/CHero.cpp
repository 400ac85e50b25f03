/*
 * Builds the hero and his muzzle flash as two armatures on the map, hangs the weapon pictures on
 * the hero's bones and keeps a list of monster armatures that can be paused along with him. Create
 * registers the files before it builds, because an armature whose data is not registered comes out
 * empty. The current animation number ties the parts together: RunAction compares and sets it, and
 * HeroAim uses it through FlashLift to place the flash. For a map switch, RemoveHero takes both
 * armatures off and CreateHero builds them anew. Monster files load by kind, with the loaded flags
 * kept in the running controller.
 */
#include "play/CHero.h"

#include <cmath>
#include <memory>

#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/GameTables.h"
#include "app/LevelTables.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "play/CGameControler.h"
#include "play/MapShapes.h"
#include "play/MonsterTables.h"

namespace {

// One above the monsters, which SetMonster adds at 3, so the hero is drawn in front of them.
constexpr int kHeroZ = 4;
constexpr int kDefaultFrames = 40;
constexpr float kArmScale = 1.25f;
constexpr int kKnifeDisplayBase = CHero::kFirstBladeDisplay;
constexpr int kMaxGunDisplay = kKnifeDisplayBase - 1;

// The strings one armature file needs for registration. An entry with a null name is a gap, as in
// the bot's row, and registerSet skips it.
struct FileSet {
    const char* name;
    const char* picture;
    const char* sheet;
    const char* description;
};

// Per hero type: the body, the guns and the knives (the bot carries its own weapons).
const FileSet kHeroFiles[3][3] = {
    {{"chuanqi", "zhujiao.png", "zhujiao.plist", "zhujiao.json"},
     {"qiangqiang", "qiangqiang.png", "qiangqiang.plist", "qiangqiang.json"},
     {"tulongdao1", "tulongdao.png", "tulongdao.plist", "tulongdao.json"}},
    {{"chuanqi", "zhujiao2.png", "zhujiao2.plist", "zhujiao2.json"},
     {"qiangqiang", "qiangqiang2.png", "qiangqiang2.plist", "qiangqiang2.json"},
     {"tulongdao1", "tulongdao2.png", "tulongdao2.plist", "tulongdao2.json"}},
    {{"chuanqi", "bot.png", "bot.plist", "bot.json"}, {}, {}}};
const FileSet kFlashFiles = {"qianghuohua1", "qianghuo.png", "qianghuo.plist", "qianghuo.json"};
// Extra display sheets of types 0 and 2, as (frame list, picture).
const char* const kExtraSheet[3][2] = {
    {"zhujiao_1.plist", "zhujiao_1.png"}, {nullptr, nullptr}, {"bot1.plist", "bot1.png"}};

const char* const kGunDisplays[] = {"qiangqiang7.png",  "qiangqiang8.png",  "qiangqiang9.png",
                                    "qiangqiang11.png", "qiangqiang12.png", "qiangqiang13.png",
                                    "qiangqiang14.png", "qiangqiang15.png", "qiangqiangfire.png",
                                    "qiangqiang17.png", "qiangqiang18.png"};
const char* const kKnifeDisplays[] = {"tulongdao2.png", "tulongdao111.png", "kaishanfu111.png",
                                      "ft.png"};
// Hero type 0 gets just the first 9 gun and first 3 knife displays of the lists above; type 1 gets
// them all.
constexpr int kType0Guns = 9;
constexpr int kType0Knives = 3;

const FileSet kVipFiles = {"Boss2_1", "Role/vip.png", "Role/vip.plist", "Role/vip.json"};
// Armatures of the man-eating plant and the jumping fish among the map objects.
const FileSet kObjectFiles[2] = {
    {"shirenhua", "Tile/shirenhua.png", "Tile/shirenhua.plist", "Tile/shirenhua.json"},
    {"js12dz", "Tile/fish.png", "Tile/fish.plist", "Tile/fish.json"}};
// Boss 2's three parts.
const FileSet kBoss2Files[3] = {
    {"Boss2_1", "Monster/jsboss2_1.png", "Monster/jsboss2_1.plist", "Monster/jsboss2_1.json"},
    {"Boss2_2", "Monster/jsboss2_2.png", "Monster/jsboss2_2.plist", "Monster/jsboss2_2.json"},
    {"Boss2_3", "Monster/jsboss2_3.png", "Monster/jsboss2_3.plist", "Monster/jsboss2_3.json"}};
// Boss 5 calls in troops of these kinds and its aircraft.
constexpr int kBoss5Troops[] = {2, 3, 7, 15, 16};

constexpr float kDegreesPerRadian = 57.2957795f;
// Hero type 1 holds gun 3 higher while in the air.
constexpr int kRaisedGun = 3;
constexpr float kRaisedGunX = 2.f;
constexpr float kRaisedGunY = 6.f;
// Animations whose pose carries the gun higher than the standing one.
constexpr float kShotPoseLift = 12.f;
// Indexed by hero type, so it needs one entry for each of the three.
constexpr float kRunPoseLift[3] = {11.f, 2.f, 0.f};

void registerSet(const FileSet& set) {
    if (!set.name) return;
    eng::ArmatureDataManager::instance().addArmatureFileInfo(set.name, "", set.picture, set.sheet,
                                                             set.description);
}

// The position in the list becomes the display index on the bone, so reordering a list changes
// which picture a weapon number shows. A missing bone is passed over.
void dress(eng::Bone* bone, const char* const* frames, int count) {
    if (!bone) return;
    for (int i = 0; i < count; ++i) bone->addDisplay(frames[i], i);
}

}  // namespace

// The creation reference goes to the autorelease pool, so a caller that wants to keep the hero has
// to take a reference of its own.
CHero* CHero::Create(int heroType, eng::Node* map) {
    auto* hero = new CHero(heroType);
    hero->autorelease();
    hero->RegisterFiles();
    hero->CreateHero(map);
    return hero;
}

CHero::~CHero() {
    if (m_pVIP) m_pVIP->removeFromParent(true);
    ClearMonster(true);
}

// The hero type indexes the file tables unchecked and must be 0, 1 or 2.
void CHero::RegisterFiles() {
    for (const FileSet& set : kHeroFiles[m_iHeroType]) registerSet(set);
    if (kExtraSheet[m_iHeroType][0])
        eng::ArmatureDataManager::instance().addSpriteFrameFromFile(kExtraSheet[m_iHeroType][0],
                                                                    kExtraSheet[m_iHeroType][1]);
    registerSet(kFlashFiles);
}

eng::Armature* CHero::MakeArmature(const char* name) {
    if (eng::Armature* armature = eng::Armature::create(name)) return armature;
    eng::log("armature %s is not available; an empty one stands in", name);
    // Data that holds nothing but a name gives an armature without bones, which is why the users
    // of getBone test for null.
    auto data = std::make_shared<eng::ArmatureData>();
    data->name = name;
    return eng::Armature::create(data);
}

void CHero::CreateHero(eng::Node* map) {
    m_pArmature = MakeArmature(m_iHeroType == 0 ? "dongzuo1" : "dongzuo");
    m_pArmature->setPosition(0.f, 0.f);
    map->addChild(m_pArmature.get(), kHeroZ);
    // The first pose is taken at once: a blend would start from the file's set-up pose, which
    // shows every display (both weapons, the blade's trail) until the blend ends.
    m_pArmature->getAnimation()->playByIndex(0, 0);
    // Animation numbers are one higher than the armature's indices, so index 0 is recorded as 1. A
    // following RunAction(1, 0) then does not restart the pose.
    m_iAction = 1;
    DressWeapons(m_pArmature.get(), m_iHeroType);
    m_pFire = MakeArmature("qianghuohua");
    map->addChild(m_pFire.get(), kHeroZ);
}

// The arm is enlarged for both types that get displays, the blade bone for type 0 alone. The
// displays must be added before ShowWeapon can select one by its index.
void CHero::DressWeapons(eng::Armature* armature, int heroType) {
    if (heroType == kBotHero) return;
    eng::Bone* arm = armature->getBone("shou1");
    eng::Bone* knife = armature->getBone("dao");
    if (arm) arm->setScale(kArmScale);
    int guns = heroType == 0 ? kType0Guns : int(std::size(kGunDisplays));
    int knives = heroType == 0 ? kType0Knives : int(std::size(kKnifeDisplays));
    dress(arm, kGunDisplays, guns);
    dress(knife, kKnifeDisplays, knives);
    if (knife && heroType == 0) knife->setScale(kArmScale);
}

void CHero::ShowWeapon(eng::Armature* armature, int heroType, int weapon) {
    if (heroType == kBotHero) return;
    int display = GameApp::WeaponIndex(weapon);
    if (display < 0) return;
    // The bone is chosen before the base is subtracted: display 22 goes to "dao" as index 2, while
    // display 5 stays on "shou1" as 5. Subtracting first would send 22 to the arm.
    const char* boneName = display > kMaxGunDisplay ? "dao" : "shou1";
    if (display > kMaxGunDisplay) display -= kKnifeDisplayBase;
    if (eng::Bone* bone = armature->getBone(boneName)) bone->changeDisplayByIndex(display);
}

void CHero::ChangeWeapon(int weapon) {
    ShowWeapon(m_pArmature.get(), m_iHeroType, weapon);
}

// Safe to call on every frame, since asking for the running animation again does not restart it.
// RunAction(4, 0) plays index 3 over 40 frames.
void CHero::RunAction(int n, int frames) {
    if (n == 0 || n == m_iAction) return;
    m_pArmature->stopAllActions();
    m_pArmature->getAnimation()->stop();
    m_pArmature->getAnimation()->playByIndex(n - 1, frames == 0 ? kDefaultFrames : frames);
    m_iAction = n;
}

// Type 2 turns a single bone of its own, while the other types turn the listed hero bones and the
// flash's bones too. The bones take the negated angle, whereas positive degrees raise the flash in
// the sine term below.
void CHero::HeroAim(float degrees, float facing, int gun, bool inAir) {
    m_fRotation = degrees;
    if (m_iHeroType == 2) {
        if (eng::Bone* bone = m_pArmature->getBone("kaiqiangshou")) bone->setRotation(-degrees);
    } else {
        for (const char* name : kHeroBones)
            if (eng::Bone* bone = m_pArmature->getBone(name)) bone->setRotation(-degrees);
        for (const char* name : kFlashBones)
            if (eng::Bone* bone = m_pFire->getBone(name)) bone->setRotation(-degrees);
    }
    // A weapon without a muzzle leaves the flash on the hero.
    float muzzleX = 0.f, muzzleY = 0.f;
    int entry = MuzzleEntry(m_iHeroType, gun);
    if (entry >= 0) {
        muzzleX = float(kGameNumbers[entry]);
        muzzleY = float(kGameNumbers[entry + 1]);
    }
    if (m_iHeroType == 1 && gun == kRaisedGun && inAir) {
        muzzleX += kRaisedGunX;
        muzzleY += kRaisedGunY;
    }
    float radians = degrees / kDegreesPerRadian;
    eng::Vec2 hero = m_pArmature->getPosition();
    // Only the muzzle's x swings with the aim; its y is added unturned. With the hero at (300,
    // 100), a muzzle of (40, 20), 30 degrees, facing -1 and no lift, the flash lands near (265,
    // 140). The sine term leaves out the facing, so aiming up raises the flash on both sides.
    m_pFire->setPosition(hero.x + facing * muzzleX * std::cos(radians),
                         hero.y + muzzleY + muzzleX * std::sin(radians) + FlashLift());
}

// The cases are the numbers given to RunAction, not armature indices. After ResetAction the number
// is 0, which gives no lift until an animation is set again.
float CHero::FlashLift() const {
    switch (m_iAction) {
        case 4:
        case 7:
        case 18:
            return m_iHeroType == 2 ? 0.f : kShotPoseLift;
        case 2:
        case 14:
            return kRunPoseLift[m_iHeroType];
        default:
            return 0.f;
    }
}

void CHero::PauseHero() {
    m_pArmature->getAnimation()->pause();
    m_pFire->getAnimation()->pause();
}

void CHero::ResumeHero() {
    m_pArmature->getAnimation()->resume();
    m_pFire->getAnimation()->resume();
}

// Stops the animations only; the monsters' positions are not touched here.
void CHero::PauseMonster() {
    for (auto* list : {&m_Monsters, &m_Monsters2})
        for (auto& monster : *list) monster->getAnimation()->pause();
}

void CHero::ResumeMonster() {
    for (auto* list : {&m_Monsters, &m_Monsters2})
        for (auto& monster : *list) monster->getAnimation()->resume();
}

void CHero::PauseAction() {
    PauseHero();
    PauseMonster();
}

void CHero::ResumeAction() {
    ResumeHero();
    ResumeMonster();
}

// The map is found through the hero's armature, so the hero must be on a map. After RemoveHero
// there is no parent, and the monster would be listed without being added to the map.
void CHero::SetMonster(eng::Armature* monster) {
    constexpr int kMonsterZ = 3;
    if (eng::Node* map = m_pArmature->getParent()) map->addChild(monster, kMonsterZ);
    m_Monsters.emplace_back(monster);
}

// The list entry is erased last because its reference keeps the armature alive while it is being
// detached. The loop returns right after the erase, which invalidates the iterator. A monster that
// is not listed is still stopped and detached.
void CHero::RemoveMonster(eng::Armature* monster) {
    monster->getAnimation()->stop();
    monster->removeFromParent(true);
    for (auto it = m_Monsters.begin(); it != m_Monsters.end(); ++it) {
        if (it->get() != monster) continue;
        m_Monsters.erase(it);
        return;
    }
}

// With false the list lets go of its references but the monsters stay on the map; with true they
// are detached first.
void CHero::ClearMonster(bool remove) {
    if (remove)
        for (auto& monster : m_Monsters) monster->removeFromParent(true);
    m_Monsters.clear();
}

// The pointers are kept, so the getters still return the detached armatures until CreateHero
// replaces them.
void CHero::RemoveHero() {
    m_pArmature->getAnimation()->stop();
    m_pArmature->removeFromParent(true);
    m_pFire->getAnimation()->stop();
    m_pFire->removeFromParent(true);
}

// Needs the running controller and its front map, whose spawn entries name the monsters. Escort
// levels translate the ids by a table of their own. Ids that yield no monster kind are skipped,
// and repeated kinds cost nothing, as LoadMonsterKind returns early.
void CHero::InitMonster() {
    CGameControler* game = CGameControler::GetGameControler();
    if (!game) return;
    bool escort = game->m_iLevelKind == kKindEscort;
    for (const eng::Value& value : game->GetFront()->GetSpawnArray()) {
        const eng::ValueMap& spawn = value.asValueMap();
        int kind = escort ? EscortKind(MapInt(spawn, "id")) : SpawnKind(MapUnsigned(spawn, "id"));
        if (IsMonsterKind(kind)) LoadMonsterKind(kind);
    }
    for (const FileSet& set : kObjectFiles) registerSet(set);
}

void CHero::LoadMonsterKind(int kind) {
    CGameControler* game = CGameControler::GetGameControler();
    // The kind is checked before it indexes the flags, and the controller before it is
    // dereferenced, so the order of these tests has to stay.
    if (!IsMonsterKind(kind) || !game || game->m_bMonsterLoaded[kind]) return;
    // Marked before the work starts, so a nested call for the same kind returns at once instead of
    // loading it again.
    game->m_bMonsterLoaded[kind] = true;
    std::string name = "monster" + std::to_string(kind);
    eng::ArmatureDataManager::instance().addArmatureFileInfo(
        name, "", MonsterSheetPicture(kind), MonsterSheetFrames(kind), kMonsterArmatureFile[kind]);
    // Frame list and picture share a base name: "jsboss3_2" loads Monster/jsboss3_2.plist together
    // with its .png.
    auto sheet = [](const char* base) {
        std::string path = std::string("Monster/") + base;
        eng::ArmatureDataManager::instance().addSpriteFrameFromFile(path + ".plist", path + ".png");
    };
    switch (kind) {
        case 5:
            sheet("jsboss1dz1");
            break;
        case kBoss2:
            for (const FileSet& set : kBoss2Files) registerSet(set);
            break;
        case 12:
            sheet("jsboss3_2");
            sheet("jsboss3_3");
            break;
        case 13:
            sheet("jsboss4_2");
            sheet("jsboss4_3");
            break;
        case kBoss5:
            sheet("jsboss5_2");
            // The troops go through the same function, so a kind that the map has already brought
            // in is not registered twice.
            for (int troop : kBoss5Troops) LoadMonsterKind(troop);
            break;
        case 17:
            sheet("jsboss6_2");
            break;
        default:
            break;
    }
}

// The files are registered first, or MakeArmature would return an empty armature. The new armature
// has no parent yet; m_pVIP holds it until it is placed.
void CHero::CreateVIP() {
    registerSet(kVipFiles);
    m_pVIP = MakeArmature("nvrenzhidongzuo");
}
