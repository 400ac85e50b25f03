// The generated armature files against what the game does with them: the file sets it
// registers (in the launch's order, per level, per hero type, for the shop and the escort), the
// armatures it creates by name, the animation indices its monster, boss and hero code plays,
// the bones it turns and the sprite frames it puts on them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ArmaturesTestSupport.h"
#include "app/GameApp.h"
#include "app/GameTables.h"

namespace {

using armaturecontent::ArmatureContentTest;
using armaturecontent::loggedBy;

// Marks an action for which a monster kind has no animation. Such an entry must be left out of the
// index lists, because expectIndices would turn it into a subscript.
constexpr int kNone = -1;

// Each register helper replays one moment of the game's loading through addSheet and addSet, and
// create and playAll then work on the armatures by name. The helpers are static, so the lambdas
// given to loggedBy can call them without capturing the fixture. Their checks do not abort, so one
// file that fails to register does not hide the next.
class ArmaturesTest : public ArmatureContentTest {
protected:
    static bool addKind(const std::string& name, int kind) {
        // The picture, frames and armature file all come from the game's own tables by kind, and
        // only the registration name is the caller's choice. The kind is a subscript here and must
        // lie below kMonsterKinds.
        return addSet(name, MonsterSheetPicture(kind), MonsterSheetFrames(kind),
                      kMonsterArmatureFile[kind]);
    }

    // The launch's boss registrations, in their order.
    static void registerLaunch() {
        EXPECT_TRUE(addSheet("Monster/jsboss1dz1"));
        // The launch registers kind 5 as "5" and registerLevel registers it again as "monster5",
        // so the same files must be accepted under two names.
        EXPECT_TRUE(addKind("5", 5));
        EXPECT_TRUE(addSet("Boss2_1", "Monster/jsboss2_1"));
        EXPECT_TRUE(addSet("Boss2_2", "Monster/jsboss2_2"));
        EXPECT_TRUE(addSet("Boss2_3", "Monster/jsboss2_3"));
        EXPECT_TRUE(addKind("Boss2", 8));
        EXPECT_TRUE(addSheet("Monster/jsboss3_2"));
        EXPECT_TRUE(addSheet("Monster/jsboss3_3"));
        EXPECT_TRUE(addKind("12", 12));
        EXPECT_TRUE(addSheet("Monster/jsboss4_2"));
        EXPECT_TRUE(addSheet("Monster/jsboss4_3"));
        EXPECT_TRUE(addKind("13", 13));
        EXPECT_TRUE(addSheet("Monster/jsboss5_2"));
        EXPECT_TRUE(addKind("14", 14));
        EXPECT_TRUE(addSheet("Monster/jsboss6_2"));
        EXPECT_TRUE(addKind("17", 17));
    }

    // A level placing every kind and both map creatures: each kind's files and extras.
    static void registerLevel() {
        for (int kind = 0; kind < kMonsterKinds; ++kind) {
            EXPECT_TRUE(addKind("monster" + std::to_string(kind), kind)) << kind;
            switch (kind) {
                case 5:
                    EXPECT_TRUE(addSheet("Monster/jsboss1dz1"));
                    break;
                case 8:
                    for (const char* part : {"1", "2", "3"})
                        EXPECT_TRUE(addSet(std::string("Boss2_") + part,
                                           std::string("Monster/jsboss2_") + part));
                    break;
                case 12:
                    EXPECT_TRUE(addSheet("Monster/jsboss3_2") && addSheet("Monster/jsboss3_3"));
                    break;
                case 13:
                    EXPECT_TRUE(addSheet("Monster/jsboss4_2") && addSheet("Monster/jsboss4_3"));
                    break;
                case 14:
                    EXPECT_TRUE(addSheet("Monster/jsboss5_2"));
                    // Some of these repeat what the loop has done: kinds 2, 3 and 7 were
                    // registered under these very names before 14 came up, while 15 and 16 come
                    // round again afterwards. Registering a name twice with the same files must
                    // therefore succeed.
                    for (int summoned : {16, 2, 3, 7, 15})
                        EXPECT_TRUE(addKind("monster" + std::to_string(summoned), summoned));
                    break;
                case 17:
                    EXPECT_TRUE(addSheet("Monster/jsboss6_2"));
                    break;
                default:
                    break;
            }
        }
        EXPECT_TRUE(addSet("shirenhua", "Tile/shirenhua"));
        EXPECT_TRUE(addSet("js12dz", "Tile/fish"));
    }

    // The hero object of a hero type: its file sets, then the muzzle flash.
    static void registerHero(int heroType) {
        // The three hero types share the name "chuanqi" for different files: zhujiao, zhujiao2 and
        // bot. Registering another hero in the same run therefore puts a new file under a known
        // name, which ChangingHeroInOneRunCreatesTheChosenHero relies on.
        switch (heroType) {
            case 0:
                EXPECT_TRUE(addSet("chuanqi", "zhujiao"));
                EXPECT_TRUE(addSheet("zhujiao_1"));
                EXPECT_TRUE(addSet("qiangqiang", "qiangqiang"));
                EXPECT_TRUE(addSet("tulongdao1", "tulongdao"));
                break;
            case 1:
                EXPECT_TRUE(addSet("chuanqi", "zhujiao2"));
                EXPECT_TRUE(addSet("qiangqiang", "qiangqiang2"));
                EXPECT_TRUE(addSet("tulongdao1", "tulongdao2"));
                break;
            default:
                EXPECT_TRUE(addSet("chuanqi", "bot"));
                EXPECT_TRUE(addSheet("bot1"));
                break;
        }
        EXPECT_TRUE(addSet("qianghuohua1", "qianghuo"));
    }

    static eng::Armature* create(const std::string& name) {
        eng::Armature* armature = eng::Armature::create(name);
        // A missing armature is recorded as a failure but still returned as null, so callers must
        // check the pointer before using it.
        EXPECT_NE(armature, nullptr) << name;
        return armature;
    }

    // Plays every animation from its start for a few frames and then to its end.
    static void playAll(eng::Armature* armature) {
        eng::ArmatureAnimation* animation = armature->getAnimation();
        for (int i = 0; i < animation->getMovementCount(); ++i) {
            animation->playByIndex(i);
            advance(armature, 5);
            // This starts the same animation again after five frames, so a restart in mid-play is
            // covered too. It asks for 30 frames without repeating, which makes walks and other
            // loops end as well. The 31 frames that follow are one more than the length, so
            // isComplete must then hold for each index.
            animation->playByIndex(i, 0, 30, 0);
            advance(armature, 31);
            EXPECT_TRUE(animation->isComplete()) << armature->getName() << " " << i;
        }
    }
};

// What one armature file must offer. An index in neither list is not checked for looping, only for
// being valid, so a list may leave out animations whose repeat setting is of no interest.
struct Indices {
    std::vector<int> loops;  // the code plays them repeating (or the gallery loops them)
    std::vector<int> once;   // played once: deaths, attacks, hits
    int count;               // animations the file must have at least
};

void expectIndices(eng::Armature* armature, const Indices& want) {
    ASSERT_NE(armature, nullptr);
    const eng::ArmatureData& data = armature->getArmatureData();
    // The count guards the subscripts below, so it must be greater than the largest index in
    // either list. A failed assertion leaves only this function, and the calling test goes on with
    // its next armature.
    ASSERT_GE(int(data.animations.size()), want.count) << data.name;
    for (size_t i = 0; i < data.animations.size(); ++i)
        EXPECT_TRUE(data.animations[i].valid) << data.name << " " << i;
    for (int i : want.loops) EXPECT_TRUE(data.animations[size_t(i)].loop) << data.name << " " << i;
    for (int i : want.once) EXPECT_FALSE(data.animations[size_t(i)].loop) << data.name << " " << i;
}

TEST_F(ArmaturesTest, LaunchLevelAndEscortRegistrationsReadEveryFileQuietly) {
    std::string log = loggedBy([] {
        registerLaunch();
        registerLevel();
        // The escort level registers the escorted woman under a name the launch used.
        EXPECT_TRUE(addSet("Boss2_1", "Role/vip"));
    });
    // An empty log is the real check here: a registration can return true and still have written a
    // complaint. The list of unusable files is asked separately.
    EXPECT_EQ(log, "");
    EXPECT_TRUE(eng::FileUtils::instance().unusableFiles().empty());
    auto& manager = eng::ArmatureDataManager::instance();
    // The name Boss2_1 has by now been used for two different files. Both the woman's armature and
    // the boss head's must still be found afterwards.
    EXPECT_NE(manager.getArmatureData("nvrenzhidongzuo"), nullptr);
    EXPECT_NE(manager.getArmatureData("jsboss2_du"), nullptr);
    for (int kind = 0; kind < kMonsterKinds; ++kind)
        EXPECT_NE(manager.getArmatureData(kMonsterArmature[kind]), nullptr) << kind;
}

TEST_F(ArmaturesTest, EveryMonsterKindHasTheAnimationsItsCodePlays) {
    struct Kind {
        int kind;
        int walk, attack, hit, deathKnife, deathGun, start, count;
        // Either empty or exactly five entries, as the code below picks them by position: the
        // second one repeats and the other four play once.
        std::vector<int> secondLife;  // fall, walk, attack, death, hit
    };
    // Kinds 10 and 11 use animation 4 for both deaths. It then stands twice in the list of single
    // plays, which merely checks it twice.
    const std::vector<Kind> kinds = {
        {0, 0, 1, 5, 3, 2, 4, 6, {}},
        {1, 0, 1, 5, 4, 3, 0, 6, {}},
        {2, 0, 1, 5, 3, 2, 4, 6, {}},
        {3, 0, 1, 5, 3, 2, 4, 11, {6, 7, 8, 9, 10}},
        {4, 0, 1, 5, 3, 2, 4, 11, {6, 7, 8, 9, 10}},
        {6, 0, 1, 4, 3, 2, 0, 5, {}},
        {7, 0, 1, 4, 3, 2, 0, 5, {}},
        {8, kNone, kNone, kNone, 3, 2, 0, 4, {}},
        {9, 0, 1, 5, 3, 2, 4, 6, {}},
        {10, 0, 1, 3, 4, 4, 0, 5, {}},
        {11, 1, 2, 3, 4, 4, 0, 5, {}},
        {15, 0, 1, 4, 6, 5, 3, 7, {}},
    };
    registerLaunch();
    registerLevel();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Kind 3, for example, ends up with loops 0 and 7, single plays 3, 2, 1, 5, 6, 8, 9 and
        // 10, and a count of 11. Kind 8 has no walk, attack or hit, so only its deaths 3 and 2 are
        // checked for looping.
        Indices want{{}, {k.deathKnife, k.deathGun}, k.count};
        if (k.walk != kNone) want.loops.push_back(k.walk);
        if (k.attack != kNone) want.once.push_back(k.attack);
        if (k.hit != kNone) want.once.push_back(k.hit);
        if (!k.secondLife.empty()) {
            want.loops.push_back(k.secondLife[1]);
            for (int i : {0, 2, 3, 4}) want.once.push_back(k.secondLife[size_t(i)]);
        }
        expectIndices(create(kMonsterArmature[k.kind]), want);
    }
}

TEST_F(ArmaturesTest, BossProgramsAndTheGalleryFindTheirAnimations) {
    struct Boss {
        const char* armature;
        Indices indices;
    };
    // Each row gives the repeating indices, the single plays and the least number of animations.
    // Gaps are allowed: index 1 of jsboss2_shenti and index 8 of jsboss5 stand in neither list and
    // need only be valid.
    const std::vector<Boss> bosses = {
        // Walks, charges; slam, melee, grab, hit, start and death once.
        {"jsboss1dz", {{0, 4}, {1, 2, 3, 5, 6, 7, 8}, 9}},
        // The still body and its three heads: idle; bite and spit once, the beam repeats.
        {"jsboss2_shenti", {{0}, {2, 3}, 4}},
        {"jsboss2_du", {{0, 3}, {1, 2, 4, 5}, 6}},
        {"jsboss2_zhu", {{0, 3}, {1, 2, 4, 5}, 6}},
        {"jsboss2_hou", {{0, 3}, {1, 2, 4, 5}, 6}},
        // Fire giant: fire breath, change of mode and leap preparation as authored: once.
        {"jsboss3", {{0, 2, 4, 7, 10}, {1, 3, 5, 6, 8, 9, 11, 12}, 13}},
        {"jsboss4", {{0, 1, 8}, {2, 3, 4, 5, 9, 10, 12}, 13}},
        {"jsboss5", {{0, 2, 3, 4, 5, 6, 7}, {1, 9, 10}, 11}},
        {"jsboss5_feiji", {{0}, {2, 3, 4}, 5}},
        {"jsboss6", {{0, 1}, {2, 4, 5, 7, 8, 9, 10, 11}, 12}},
    };
    registerLaunch();
    registerLevel();
    for (const Boss& boss : bosses) expectIndices(create(boss.armature), boss.indices);
}

// Each bone's pose and display at a few moments of an animation, as a player would see them.
struct PoseSample {
    eng::BonePose pose;
    // Stays kKeepDisplay when no key frame up to that moment has chosen a picture.
    int display;
};

// A key frame may leave the picture as it is, so the one on show was set by the latest earlier key
// that names one. With keys showing 2, keep, keep, a time within the third gives 2. The bone must
// have a key frame list in this animation, which Samples checks before calling.
int DisplayAt(const eng::AnimationData& animation, int bone, float time) {
    const auto& frames = animation.keyFrames[size_t(bone)];
    for (int k = animation.keyFrameAt(bone, time); k >= 0; --k)
        if (frames[size_t(k)].display != eng::KeyFrame::kKeepDisplay)
            return frames[size_t(k)].display;
    return eng::KeyFrame::kKeepDisplay;
}

std::vector<PoseSample> Samples(const eng::ArmatureData& data, const eng::AnimationData& a) {
    constexpr int kMoments = 8;
    std::vector<PoseSample> samples;
    // Both ends are included, which makes nine moments: an animation of 40 frames is sampled at 0,
    // 5, 10 and so on up to 40. Sampling by share of the duration lets animations of different
    // lengths be compared moment by moment.
    for (int m = 0; m <= kMoments; ++m) {
        float time = float(a.duration) * float(m) / float(kMoments);
        for (size_t bone = 0; bone < data.bones.size(); ++bone) {
            int b = int(bone);
            // An animation may have no track for a bone, or an empty one. A default sample takes
            // its place, so every list holds nine times the number of bones in the same order.
            bool keyed = bone < a.keyFrames.size() && !a.keyFrames[bone].empty();
            samples.push_back(keyed ? PoseSample{a.poseAt(b, time), DisplayAt(a, b, time)}
                                    : PoseSample{eng::BonePose(), eng::KeyFrame::kKeepDisplay});
        }
    }
    return samples;
}

// Apart by more than a pixel, a degree or a hundredth of scale somewhere, or another picture.
bool LookAlike(const std::vector<PoseSample>& a, const std::vector<PoseSample>& b) {
    // The lists are compared position by position over the length of the first, so both must be
    // sampled from the same armature. A single bone that differs at a single moment is enough to
    // tell two animations apart.
    for (size_t i = 0; i < a.size(); ++i) {
        const eng::BonePose &p = a[i].pose, &q = b[i].pose;
        // A difference equal to a limit still counts as alike: 1 pixel passes and 1.5 does not.
        // Opacity has a limit of its own, 2.
        if (a[i].display != b[i].display || std::fabs(p.position.x - q.position.x) > 1.f ||
            std::fabs(p.position.y - q.position.y) > 1.f ||
            std::fabs(p.rotation - q.rotation) > 1.f || std::fabs(p.scaleX - q.scaleX) > 0.01f ||
            std::fabs(p.scaleY - q.scaleY) > 0.01f || std::fabs(p.opacity - q.opacity) > 2.f)
            return false;
    }
    return true;
}

TEST_F(ArmaturesTest, NoTwoAnimationsOfABossLookAlike) {
    registerLaunch();
    registerLevel();
    for (const char* name :
         {"jsboss1dz", "jsboss2_shenti", "jsboss2_du", "jsboss2_zhu", "jsboss2_hou", "jsboss3",
          "jsboss4", "jsboss5", "jsboss5_feiji", "jsboss6"}) {
        SCOPED_TRACE(name);
        auto data = eng::ArmatureDataManager::instance().getArmatureData(name);
        ASSERT_NE(data, nullptr);
        std::vector<std::vector<PoseSample>> looks;
        for (const eng::AnimationData& a : data->animations) looks.push_back(Samples(*data, a));
        // With fewer than two animations the pair loop would compare nothing and the test would
        // pass without having tested. It also makes looks[0] valid for the next check.
        ASSERT_GE(looks.size(), 2u);
        // Sampling one animation twice must come out alike. If it did not, LookAlike would call
        // everything different and the checks below would prove nothing.
        EXPECT_TRUE(LookAlike(looks[0], Samples(*data, data->animations[0])));  // the yardstick
        // Starting the inner loop at i + 1 takes each pair once and never sets an animation
        // against itself. Thirteen animations make 78 pairs.
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_FALSE(LookAlike(looks[i], looks[j]))
                    << data->animations[i].name << " (" << i << ") and " << data->animations[j].name
                    << " (" << j << ")";
    }
}

TEST_F(ArmaturesTest, EscortAndMapFiguresHaveTheirAnimations) {
    registerLevel();
    // registerLevel has already used the name Boss2_1 for a boss part, so this replays the escort
    // level taking the name over. Without it the woman's armature would not be registered for the
    // next line.
    ASSERT_TRUE(addSet("Boss2_1", "Role/vip"));
    expectIndices(create("nvrenzhidongzuo"), {{0}, {1, 2}, 3});
    expectIndices(create("shirenhua"), {{0}, {1, 2}, 3});
    expectIndices(create("js12dz"), {{0}, {1}, 2});
}

// Runs the whole fixture once per hero type, given as the test's parameter, and adds nothing to
// the helpers it inherits.
class HeroArmatureTest : public ArmaturesTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeroArmatureTest, CarriesTheBonesFramesAndAnimationsTheHeroUses) {
    const int heroType = GetParam();
    const bool bot = heroType == 2;
    // The position in this list is the display index handed to addDisplay, so the order matters.
    // Hero 0 takes only the first nine, ending with qiangqiangfire.png at index 8, and the first
    // three of the blades.
    const std::vector<std::string> guns = {
        "qiangqiang7.png",    "qiangqiang8.png",  "qiangqiang9.png",  "qiangqiang11.png",
        "qiangqiang12.png",   "qiangqiang13.png", "qiangqiang14.png", "qiangqiang15.png",
        "qiangqiangfire.png", "qiangqiang17.png", "qiangqiang18.png"};
    const std::vector<std::string> blades = {"tulongdao2.png", "tulongdao111.png",
                                             "kaishanfu111.png", "ft.png"};
    const size_t gunCount = heroType == 0 ? 9 : 11, bladeCount = heroType == 0 ? 3 : 4;

    // The assertions inside leave only this lambda, not the test. The log is compared afterwards
    // in any case, so loading, dressing and playing must all be quiet.
    std::string log = loggedBy([&] {
        registerHero(heroType);
        eng::Armature* hero = create(heroType == 0 ? "dongzuo1" : "dongzuo");
        eng::Armature* flash = create("qianghuohua");
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(flash, nullptr);
        // The hero's creation: the gun bone (and hero 0's blade bone) enlarged, the weapon
        // displays put on, the stand played.
        if (bot) {
            // The bot is asked for this one bone and gets no weapon displays, so the gun and blade
            // steps are for heroes 0 and 1.
            EXPECT_NE(hero->getBone("kaiqiangshou"), nullptr);
        } else {
            // These stop at the first missing bone, because the gun and blade pointers are used
            // without a further check.
            for (const char* bone : {"tou", "shou1", "shou2", "dao"})
                ASSERT_NE(hero->getBone(bone), nullptr) << bone;
            eng::Bone* gun = hero->getBone("shou1");
            eng::Bone* blade = hero->getBone("dao");
            gun->setScale(1.25f);
            if (heroType == 0) blade->setScale(1.25f);
            for (size_t i = 0; i < gunCount; ++i)
                EXPECT_TRUE(gun->addDisplay(guns[i], int(i))) << guns[i];
            for (size_t i = 0; i < bladeCount; ++i)
                EXPECT_TRUE(blade->addDisplay(blades[i], int(i))) << blades[i];
            // Every weapon the hero can carry shows on its bone.
            for (int id = kFirstDisplayedWeapon; id < kWeaponIds; ++id) {
                // WeaponIndex puts both kinds of weapon in one range: values below 20 are gun
                // displays and the rest are blade displays counted from 20. A value of 22
                // therefore means display 2 on the blade bone.
                int display = GameApp::WeaponIndex(id);
                bool onBlade = display >= 20;
                eng::Bone* bone = onBlade ? blade : gun;
                int index = onBlade ? display - 20 : display;
                // Hero 0 has nine gun displays, so a weapon with gun index 9 or 10 is passed over
                // for him but checked for hero 1.
                if (index >= bone->getDisplayCount()) continue;  // not this hero's weapon
                bone->changeDisplayByIndex(index);
                EXPECT_NE(bone->getCurrentDisplay(), nullptr) << "weapon " << id;
            }
            // The count must match exactly, so addDisplay may not have lengthened the list beyond
            // the indices it was given.
            EXPECT_EQ(gun->getDisplayCount(), int(gunCount));
        }
        const std::vector<std::string> flashBones = {
            "qhuohua11",   "qhuohua110",  "qhuohua130",  "qhuohua131",  "qhuohua13", "sdhuo 1",
            "qhuohua14",   "qhuohua1402", "qhuohua9",    "qhuohua8",    "qhuohua82", "qhuohua148",
            "qhuohua1408", "qhuohua",     "qhuoguang15", "qhuoguang150"};
        // Bones are found by their exact names, including the space in "sdhuo 1".
        for (const std::string& bone : flashBones) EXPECT_NE(flash->getBone(bone), nullptr) << bone;
        EXPECT_EQ(flash->getAnimation()->getMovementCount(), 9);

        const eng::ArmatureData& data = hero->getArmatureData();
        // The number is exact here, while expectIndices accepts more. It stops the lambda before
        // the fixed subscripts below, which reach 33, could run past the end.
        ASSERT_EQ(data.animations.size(), 36u);
        // Indices alone would not notice two deaths that had changed places, so these four
        // positions are tied to their names.
        EXPECT_EQ(data.animations[12].name, "naqiangsiwang");
        EXPECT_EQ(data.animations[13].name, "nadaosiwang");
        EXPECT_EQ(data.animations[26].name, "nadaosiwangA");
        EXPECT_EQ(data.animations[33].name, "nadaosiwangB");
        Indices want{{0, 3, 7, 8, 10, 21, 22, 24, 28, 29, 31},
                     {2, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 20, 25, 26, 27, 32, 33, 34},
                     36};
        // The repeating animation that differs is 19 for the bot and 1 for the other two. For each
        // type the other of the pair, along with 9, 23, 30 and 35, is only checked for being
        // valid.
        want.loops.push_back(bot ? 19 : 1);
        expectIndices(hero, want);
        playAll(hero);
        playAll(flash);
    });
    EXPECT_EQ(log, "");
}

INSTANTIATE_TEST_SUITE_P(HeroTypes, HeroArmatureTest, ::testing::Values(0, 1, 2));

TEST_F(ArmaturesTest, ShopPreviewOfHeroOneReusesItsFilesUnderItsOwnNames) {
    std::string log = loggedBy([] {
        EXPECT_TRUE(addSet("chuanqi1", "zhujiao2"));
        EXPECT_TRUE(addSet("qiangqiang1", "qiangqiang2"));
        EXPECT_TRUE(addSet("tulongdao1", "tulongdao2"));
        eng::Armature* hero = create("dongzuo");
        ASSERT_NE(hero, nullptr);
        // Indices 10 and 3 are the last gun and blade displays this hero uses. Their frames must
        // be found although the sheets were registered under the preview's names.
        EXPECT_TRUE(hero->getBone("shou1")->addDisplay("qiangqiang18.png", 10));
        EXPECT_TRUE(hero->getBone("dao")->addDisplay("ft.png", 3));
        // Registering the play names over the same files reads nothing again.
        EXPECT_TRUE(addSet("chuanqi", "zhujiao2"));
    });
    EXPECT_EQ(log, "");
}

// Heroes 1 and 2 both define "dongzuo": choosing another hero in the same run must give that
// hero's armature, and choosing hero 1 again its own again.
TEST_F(ArmaturesTest, ChangingHeroInOneRunCreatesTheChosenHero) {
    std::string log = loggedBy([] {
        // The order covers both directions: going from 1 to 2 must replace "dongzuo", and going
        // back to 1 must replace it again although those files were registered before.
        for (int heroType : {0, 1, 2, 1}) {
            registerHero(heroType);
            eng::Armature* hero = create(heroType == 0 ? "dongzuo1" : "dongzuo");
            ASSERT_NE(hero, nullptr);
            // Types 1 and 2 answer to the same armature name, so the bones have to tell them
            // apart: kaiqiangshou belongs to the bot alone, and shou1 to the other two.
            EXPECT_EQ(hero->getBone("kaiqiangshou") != nullptr, heroType == 2) << heroType;
            EXPECT_EQ(hero->getBone("shou1") != nullptr, heroType != 2) << heroType;
        }
    });
    // Only this message fails the test. Unlike in the other tests, further log lines are accepted
    // and are printed if the check fails.
    EXPECT_EQ(log.find("no registered armature"), std::string::npos) << log;
}

TEST_F(ArmaturesTest, EveryMonsterBossAndFigureAnimationPlaysQuietly) {
    std::string log = loggedBy([] {
        registerLaunch();
        registerLevel();
        // Needed before nvrenzhidongzuo can be created below, since neither register helper loads
        // the escorted woman's files.
        EXPECT_TRUE(addSet("Boss2_1", "Role/vip"));
        std::vector<std::string> names(kMonsterArmature, kMonsterArmature + kMonsterKinds);
        for (const char* more :
             {"jsboss2_du", "jsboss2_zhu", "jsboss2_hou", "nvrenzhidongzuo", "shirenhua", "js12dz"})
            names.push_back(more);
        for (const std::string& name : names) {
            eng::Armature* armature = create(name);
            // A null armature ends the lambda, so the names after it are not played in that run.
            ASSERT_NE(armature, nullptr) << name;
            playAll(armature);
        }
    });
    EXPECT_EQ(log, "");
}

}  // namespace
