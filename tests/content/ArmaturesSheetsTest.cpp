// The generated sheets and what the armatures show: frame names that no two sheets give
// different pictures, animations that each show a pose of their own, a muzzle flash that is
// seen only while it plays and sits where the game shows it, and every display drawn from a
// frame its sheets hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArmaturesTestSupport.h"
#include "engine/armature/ArmatureFileReader.h"
#include "engine/formats/PlistReader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace {

using armaturecontent::ArmatureContentTest;
using armaturecontent::GeneratedPack;
using armaturecontent::loggedBy;
namespace fs = std::filesystem;

std::vector<std::string> writtenWith(const std::string& extension) {
    std::vector<std::string> paths;
    for (const std::string& path : GeneratedPack::instance().writer().writtenPaths()) {
        if (fs::path(path).extension() == extension) paths.push_back(path);
    }
    return paths;
}

std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.size() - fs::path(path).extension().string().size());
}

class ArmaturesSheetsTest : public ArmatureContentTest {
protected:
    // Every sheet of the pack joins the frame cache; every description's armatures by file.
    void SetUp() override {
        ArmatureContentTest::SetUp();
        for (const std::string& plist : writtenWith(".plist"))
            ASSERT_TRUE(addSheet(withoutExtension(plist))) << plist;
        for (const std::string& json : writtenWith(".json")) {
            std::optional<std::string> text = eng::FileUtils::instance().readText(json);
            ASSERT_TRUE(text) << json;
            auto armatures = eng::parseArmatureFile(*text, json);
            ASSERT_TRUE(armatures) << json;
            for (eng::ArmatureData& data : *armatures)
                m_armatures.push_back(std::make_shared<const eng::ArmatureData>(std::move(data)));
        }
    }

    std::vector<std::shared_ptr<const eng::ArmatureData>> m_armatures;
};

// The frame's pixels, row by row.
std::vector<eng::Color4B> framePixels(const std::string& plist, const std::string& frame) {
    eng::ValueMap map = eng::readPlistFile(plist);
    std::vector<eng::Color4B> pixels;
    const eng::ValueMap& frames = map.at("frames").asValueMap();
    std::string rect = frames.at(frame).asValueMap().at("frame").asString();
    int x = 0, y = 0, w = 0, h = 0;
    std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h);
    eng::Texture* texture =
        eng::TextureCache::instance().addImage(withoutExtension(plist) + ".png");
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) pixels.push_back(texture->pixelAt(px, py));
    }
    return pixels;
}

TEST_F(ArmaturesSheetsTest, NoTwoSheetsGiveOneFrameNameDifferentPictures) {
    std::map<std::string, std::vector<std::string>> sheetsOf;
    for (const std::string& plist : writtenWith(".plist")) {
        eng::ValueMap map = eng::readPlistFile(plist);
        for (const auto& [frame, value] : map.at("frames").asValueMap())
            sheetsOf[frame].push_back(plist);
    }
    // Only the weapons both heroes' weapon sheets carry repeat, with the same pictures.
    const std::set<std::string> shared = {"qiangqiang.plist", "qiangqiang2.plist",
                                          "tulongdao.plist", "tulongdao2.plist"};
    size_t repeated = 0;
    for (const auto& [frame, sheets] : sheetsOf) {
        if (sheets.size() == 1) continue;
        ++repeated;
        ASSERT_EQ(sheets.size(), 2u) << frame;
        EXPECT_TRUE(shared.count(sheets[0]) && shared.count(sheets[1])) << frame;
        EXPECT_TRUE(framePixels(sheets[0], frame) == framePixels(sheets[1], frame)) << frame;
    }
    EXPECT_EQ(repeated, 9u + 3u);  // hero 0's guns and blades are also hero 1's
}

// What a screenshot of the armature shows: each drawn display's place and look.
struct Shown {
    std::string bone;
    int display;
    eng::Vec2 at;
    float opacity;
};

std::vector<Shown> middlePose(const std::shared_ptr<const eng::ArmatureData>& data, int index) {
    eng::Armature* armature = eng::Armature::create(data);
    const eng::AnimationData& animation = data->animations[size_t(index)];
    armature->getAnimation()->playByIndex(index, 0);
    for (int i = 0; i < animation.duration / 2; ++i) armature->update(eng::kFrameInterval);
    std::vector<Shown> shown;
    for (const eng::Bone* bone : armature->getBones()) {
        const eng::Sprite* sprite = bone->getCurrentDisplay();
        if (!sprite || bone->effectiveOpacity() < 8.f) continue;
        eng::Size size = sprite->getContentSize();
        eng::AffineTransform t =
            bone->nodeToArmatureTransform().concat(sprite->nodeToParentTransform());
        shown.push_back({bone->getName(), bone->getDisplayIndex(),
                         t.apply(eng::Vec2(size.width / 2, size.height / 2)),
                         bone->effectiveOpacity()});
    }
    return shown;
}

// Two poses look alike when the same displays show within a few pixels of each other.
bool lookAlike(const std::vector<Shown>& a, const std::vector<Shown>& b) {
    constexpr float kPixels = 3.f, kOpacity = 40.f;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].bone != b[i].bone || a[i].display != b[i].display) return false;
        if (a[i].at.distance(b[i].at) > kPixels) return false;
        if (std::fabs(a[i].opacity - b[i].opacity) > kOpacity) return false;
    }
    return true;
}

TEST_F(ArmaturesSheetsTest, EveryAnimationShowsAPoseOfItsOwnAtItsMiddle) {
    std::string log = loggedBy([&] {
        for (const auto& data : m_armatures) {
            std::vector<std::vector<Shown>> poses;
            for (size_t i = 0; i < data->animations.size(); ++i) {
                poses.push_back(middlePose(data, int(i)));
                EXPECT_FALSE(poses.back().empty()) << data->name << " " << i << " shows nothing";
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(lookAlike(poses[i], poses[j]))
                        << data->name << " (" << data->bones.size() << " bones): " << i
                        << " looks like " << j;
            }
            eng::AutoreleasePool::instance().drain();
        }
    });
    EXPECT_EQ(log, "");
    EXPECT_GE(m_armatures.size(), 31u);
}

TEST_F(ArmaturesSheetsTest, MuzzleFlashShowsOnlyWhileAShotPlays) {
    auto flash = std::find_if(m_armatures.begin(), m_armatures.end(),
                              [](const auto& data) { return data->name == "qianghuohua"; });
    ASSERT_NE(flash, m_armatures.end());
    eng::Armature* armature = eng::Armature::create(*flash);
    auto showing = [armature] {
        int shown = 0;
        for (const eng::Bone* bone : armature->getBones())
            shown += bone->getCurrentDisplay() != nullptr && bone->effectiveOpacity() > 8.f;
        return shown;
    };
    EXPECT_EQ(showing(), 0);  // created with no animation: nothing at the muzzle
    for (int kind = 0; kind < 9; ++kind) {
        armature->getAnimation()->playByIndex(kind, -1, 10);  // the shop's length
        advance(armature, 3);
        EXPECT_GT(showing(), 0) << kind;
        advance(armature, 8);
        EXPECT_TRUE(armature->getAnimation()->isComplete()) << kind;
        EXPECT_EQ(showing(), 0) << kind;
    }
    // A shot cut short by another kind's leaves nothing of the first behind.
    armature->getAnimation()->playByIndex(1);
    advance(armature, 4);
    armature->getAnimation()->playByIndex(6);
    advance(armature, 20);
    EXPECT_EQ(showing(), 0);
}

// Standing and aiming level, each gun's barrel ends where the game shows its flash.
TEST_F(ArmaturesSheetsTest, GunBarrelsEndAtTheGamesMuzzleOffsets) {
    struct Hero {
        const char* file;
        std::vector<eng::Vec2> muzzles;  // by gun display; y < 0: x only
    };
    const std::vector<Hero> heroes = {
        {"zhujiao.json",
         {{55, 59},
          {51, 54},
          {57, 53},
          {54, 56},
          {58, 46},
          {50, 41},
          {60, 59},
          {72, 44},
          {44, -1}}},
        {"zhujiao2.json",
         {{40, 59},
          {37, 54},
          {44, 53},
          {48, 56},
          {41, 51},
          {32, 46},
          {49, 59},
          {53, 51},
          {32, -1},
          {48, 53},
          {48, 56}}},
    };
    constexpr float kTolerance = 8.f;  // the picture's edge lies past the muzzle by its outline
    for (const Hero& hero : heroes) {
        std::optional<std::string> text = eng::FileUtils::instance().readText(hero.file);
        ASSERT_TRUE(text);
        auto data = std::make_shared<const eng::ArmatureData>(
            std::move(eng::parseArmatureFile(*text, hero.file)->front()));
        eng::Armature* armature = eng::Armature::create(data);
        eng::Bone* gun = armature->getBone("shou1");
        gun->setScale(1.25f);
        armature->getAnimation()->playByIndex(0, 0);
        for (size_t i = 0; i < hero.muzzles.size(); ++i) {
            gun->changeDisplayByIndex(int(i));
            const eng::Sprite* sprite = gun->getCurrentDisplay();
            ASSERT_NE(sprite, nullptr);
            eng::AffineTransform t =
                gun->nodeToArmatureTransform().concat(sprite->nodeToParentTransform());
            eng::Size size = sprite->getContentSize();
            eng::Vec2 barrelEnd =
                t.apply(eng::Vec2(size.width, sprite->getAnchorPoint().y * size.height));
            eng::Vec2 want = hero.muzzles[i];
            EXPECT_NEAR(barrelEnd.x, want.x, kTolerance) << hero.file << " gun " << i;
            if (want.y >= 0) {
                EXPECT_NEAR(barrelEnd.y, want.y, kTolerance) << hero.file << " gun " << i;
            }
        }
    }
}

}  // namespace
