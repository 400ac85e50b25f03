// The hero object with the pack's armatures: where the muzzle flash sits for the aim, the pose
// and the gun, and the escorted person's armature.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "play/CHero.h"

namespace {

constexpr float kHeroX = 300.f;
constexpr float kHeroY = 100.f;
constexpr float kPi = 3.14159265f;

class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        m_map = eng::RefPtr<eng::Node>(eng::Node::create());
    }
    void TearDown() override {
        m_hero = eng::RefPtr<CHero>();
        m_map = eng::RefPtr<eng::Node>();
        eng::AutoreleasePool::instance().drain();
        eng::ArmatureDataManager::instance().clear();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::Director::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }
    CHero* Make(int heroType) {
        m_hero = eng::RefPtr<CHero>(CHero::Create(heroType, m_map.get()));
        m_hero->GetArmature()->setPosition(kHeroX, kHeroY);
        return m_hero.get();
    }

    eng::RefPtr<eng::Node> m_map;
    eng::RefPtr<CHero> m_hero;
    std::string m_previousRoot;
};

TEST_F(HeroTest, TheFlashSitsOnTheMuzzleOfTheGunInHand) {
    struct Case {
        int heroType;
        int action;
        int gun;
        bool inAir;
        float degrees;
        float facing;
        float muzzleX, muzzleY;  // the gun's muzzle offset as it applies in that pose
        float lift;
    };
    const Case cases[] = {
        {0, 1, 3, false, 0.f, 1.f, 55.f, 59.f, 0.f},
        {0, 1, 3, false, 30.f, -1.f, 55.f, 59.f, 0.f},
        {0, 1, 8, false, -20.f, 1.f, 58.f, 46.f, 0.f},
        {0, 4, 3, true, 0.f, 1.f, 55.f, 59.f, 12.f},   // the shot and fall poses hold it higher
        {0, 2, 3, false, 0.f, 1.f, 55.f, 59.f, 11.f},  // so does the run
        {1, 2, 3, false, 0.f, 1.f, 40.f, 59.f, 2.f},
        {1, 1, 3, true, 0.f, 1.f, 42.f, 65.f, 0.f},  // hero type 1 raises gun 3 in the air
        {1, 1, 9, true, 0.f, 1.f, 32.f, 46.f, 0.f},
        {2, 4, 3, true, 10.f, 1.f, 42.f, 60.f, 0.f},  // the bot's poses keep it level
        {0, 1, 6, false, 15.f, 1.f, 0.f, 0.f, 0.f},   // no muzzle: the flash stays on the hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.heroType) + " action " + std::to_string(c.action) +
                     " gun " + std::to_string(c.gun));
        CHero* hero = Make(c.heroType);
        hero->RunAction(c.action, 0);
        ASSERT_EQ(hero->GetAction(), c.action);
        hero->HeroAim(c.degrees, c.facing, c.gun, c.inAir);
        float radians = c.degrees * kPi / 180.f;
        eng::Vec2 flash = hero->GetFire()->getPosition();
        EXPECT_NEAR(flash.x, kHeroX + c.facing * c.muzzleX * std::cos(radians), 1e-3f);
        EXPECT_NEAR(flash.y, kHeroY + c.muzzleY + c.muzzleX * std::sin(radians) + c.lift, 1e-3f);
        EXPECT_FLOAT_EQ(hero->GetRotation(), c.degrees);
    }
}

TEST_F(HeroTest, EscortLevelsGetTheEscortedPerson) {
    CHero* hero = Make(0);
    EXPECT_EQ(hero->GetVIP(), nullptr);
    hero->CreateVIP();
    ASSERT_NE(hero->GetVIP(), nullptr);
    EXPECT_TRUE(eng::ArmatureDataManager::instance().isRegistered("Boss2_1"));
    EXPECT_EQ(hero->GetVIP()->getArmatureData().name, "nvrenzhidongzuo");
    EXPECT_FALSE(hero->GetVIP()->getArmatureData().animations.empty());
    // The escort rules place it; once placed it leaves with the hero.
    eng::RefPtr<eng::Armature> vip(hero->GetVIP());
    m_map->addChild(vip.get());
    m_hero = eng::RefPtr<CHero>();
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(vip->getParent(), nullptr);
}

}  // namespace
