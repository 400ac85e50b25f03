/*
 * Exercises armatures from registration to pixels. The registry tests create, share and remove
 * file sets through the ArmatureDataManager singleton and read back bones and displays. The draw
 * tests put the "hero" armature into a running scene, render it offscreen and read single pixels
 * at points chosen so that one part alone explains the colour. The managers and caches are shared
 * by the whole process, so the base fixture empties them around each test and registers "heroSet"
 * again.
 */
#include <memory>
#include <string>

#include "ArmatureTestSupport.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using armaturetest::advance;
using armaturetest::kFixtures;
using armaturetest::loggedBy;
using armaturetest::registerFixture;
using eng::Armature;
using eng::ArmatureDataManager;
using eng::Color4B;
using eng::Vec2;

constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
// Also what a pixel reads where nothing was drawn, so it stands for "no part here".
constexpr Color4B kBlack(0, 0, 0, 255);

using ArmatureRegistryTest = armaturetest::ArmatureTest;

TEST_F(ArmatureRegistryTest, ArmaturesAreCreatedByTheirOwnName) {
    Armature* hero = Armature::create("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getName(), "hero");
    EXPECT_EQ(hero->getBones().size(), 4u);
    EXPECT_NE(Armature::create("flash"), nullptr);  // a second armature of the same file
    Armature* unknown = nullptr;
    // "heroSet" is the name of the registered file set, not of an armature in it, so creating by
    // that name fails and is logged.
    std::string log = loggedBy([&] { unknown = Armature::create("heroSet"); });
    EXPECT_EQ(unknown, nullptr);
    EXPECT_NE(log.find("\"heroSet\""), std::string::npos) << log;
}

TEST_F(ArmatureRegistryTest, FilesAlreadyRegisteredAreNotReadAgain) {
    // Kept so that later lookups can be compared with it; a second reading of the file would show
    // as a different result.
    auto before = ArmatureDataManager::instance().getArmatureData("hero");
    EXPECT_TRUE(registerFixture("heroSet", "hero.json"));
    EXPECT_TRUE(registerFixture("otherName", "hero.json"));
    EXPECT_EQ(ArmatureDataManager::instance().getArmatureData("hero"), before);
    // The same name with other files reads them; the earlier armatures stay.
    EXPECT_TRUE(registerFixture("heroSet", "crate.json"));
    EXPECT_NE(Armature::create("crate"), nullptr);
    EXPECT_EQ(ArmatureDataManager::instance().getArmatureData("hero"), before);
}

TEST_F(ArmatureRegistryTest, ReuseSharesAnExistingSet) {
    auto& manager = ArmatureDataManager::instance();
    // The second argument names a set to share. The description path leads to no file, so the call
    // can succeed only if that path is not read.
    EXPECT_TRUE(manager.addArmatureFileInfo("alias", "heroSet", "", "", "missing.json"));
    Armature* kept = Armature::create("hero");
    // Holds a reference across both removals; the release at the end of the test pairs with it.
    kept->retain();
    manager.removeArmatureFileInfo("heroSet");
    EXPECT_NE(Armature::create("hero"), nullptr);  // still shared by "alias"
    // Removes the last set that holds the hero data, so from here on creating "hero" fails.
    manager.removeArmatureFileInfo("alias");
    EXPECT_FALSE(manager.isRegistered("alias"));
    std::string log = loggedBy([] { EXPECT_EQ(Armature::create("hero"), nullptr); });
    EXPECT_NE(log.find("\"hero\""), std::string::npos) << log;
    // An armature made before keeps working.
    kept->getAnimation()->playByIndex(1, 0);
    advance(kept, 3);
    // Walk moves the body from x 0 to 10 in 10 frames, so three frames give 3. The armature still
    // reaches its animation data although the registry has dropped it.
    EXPECT_FLOAT_EQ(kept->getBone("body")->getAnimatedPose().position.x, 3.f);
    kept->release();
}

TEST_F(ArmatureRegistryTest, MissingFilesAreLoggedAndDegrade) {
    // A missing description, and a file that is not one, register nothing.
    for (const char* json : {"absent.json", "hero.plist"}) {
        std::string log = loggedBy([&] { EXPECT_FALSE(registerFixture("broken", json)); });
        EXPECT_NE(log.find(json), std::string::npos) << log;
        EXPECT_FALSE(ArmatureDataManager::instance().isRegistered("broken"));
    }
    // Without its sheet, an armature still comes, with empty display slots.
    forgetAll();
    // Registration succeeds on the description alone, even though both the image and its frame
    // list are absent.
    std::string log = loggedBy([] {
        EXPECT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo(
            "bare", "", kFixtures + "none.png", kFixtures + "none.plist", kFixtures + "hero.json"));
    });
    Armature* bare = nullptr;
    // The two logs are joined so that the missing frame may be reported at registration or at
    // creation.
    log += loggedBy([&] { bare = Armature::create("hero"); });
    ASSERT_NE(bare, nullptr);
    // The slots are counted even when they hold no sprite, so display indices keep their meaning.
    EXPECT_EQ(bare->getBone("arm")->getDisplayCount(), 2);
    EXPECT_EQ(bare->getBone("arm")->getCurrentDisplay(), nullptr);
    EXPECT_NE(log.find("gun.png"), std::string::npos) << log;
    auto renderer = eng::Renderer::createOffscreen();
    bare->visit(*renderer, eng::DrawState());  // draws nothing, and does not fail
}

TEST_F(ArmatureRegistryTest, ExtraSheetsAddFramesForDisplays) {
    // SetUp has already loaded the same sheet. Clearing it first means that gun2.png can come from
    // the next call alone.
    forgetAll();
    EXPECT_TRUE(ArmatureDataManager::instance().addSpriteFrameFromFile(kFixtures + "hero.plist",
                                                                       kFixtures + "hero.png"));
    EXPECT_NE(eng::SpriteFrameCache::instance().getSpriteFrameByName("gun2.png"), nullptr);
}

TEST_F(ArmatureRegistryTest, BoneDisplaysAreAddedAndChangedByIndex) {
    Armature* hero = Armature::create("hero");
    eng::Bone* arm = hero->getBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(hero->getBone("leg"), nullptr);
    EXPECT_EQ(arm->getParentBone(), hero->getBone("body"));

    EXPECT_TRUE(arm->addDisplay("body.png", 0));  // replaces, keeping the placement
    EXPECT_EQ(arm->getDisplay(0)->getPosition(), Vec2(10, 0));
    EXPECT_TRUE(arm->addDisplay("gun.png", 4));  // pads 2 and 3 with empty slots
    // Writing index 4 makes the count 5, although the arm began with displays 0 and 1.
    EXPECT_EQ(arm->getDisplayCount(), 5);
    EXPECT_EQ(arm->getDisplay(2), nullptr);
    EXPECT_EQ(arm->getDisplay(4)->getPosition(), Vec2(10, 0));  // placed like display 0
    std::string log = loggedBy([&] { EXPECT_FALSE(arm->addDisplay("nothing.png", 5)); });
    EXPECT_NE(log.find("nothing.png"), std::string::npos) << log;
    // The unknown frame made the call return false, yet slot 5 was still added, so the count grew
    // from 5 to 6.
    EXPECT_EQ(arm->getDisplayCount(), 6);
    // These indices are refused before any padding, which the unchanged count of 6 confirms below.
    for (int wild : {-1, 1000000}) {
        log = loggedBy([&] { EXPECT_FALSE(arm->addDisplay("gun.png", wild)); });
        EXPECT_NE(log.find("out of range"), std::string::npos) << log;
    }
    EXPECT_EQ(arm->getDisplayCount(), 6);

    arm->changeDisplayByIndex(4);
    EXPECT_EQ(arm->getCurrentDisplay(), arm->getDisplay(4));
    // The valid indices are now 0 to 5. Asking for 6 is logged and leaves display 4 selected.
    log = loggedBy([&] { arm->changeDisplayByIndex(6); });
    EXPECT_NE(log.find("no display 6"), std::string::npos) << log;
    EXPECT_EQ(arm->getDisplayIndex(), 4);
    // Unlike the index 6 above, -1 is a real choice: it selects no display.
    arm->changeDisplayByIndex(-1);
    EXPECT_EQ(arm->getCurrentDisplay(), nullptr);
}

// Pixel probes through the offscreen renderer: the fixture's gun covers x 10…30, y 27…33 of
// the armature, the body −10…10, 20…40. The armature stands at (400, 240).
class ArmatureDrawTest : public armaturetest::ArmatureTest {
protected:
    // The base set-up has to run first, since hero() needs the registered file set. The scene must
    // be running before draw(), which goes through the Director.
    void SetUp() override {
        ArmatureTest::SetUp();
        renderer = eng::Renderer::createOffscreen();
        ASSERT_NE(renderer, nullptr);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        armature = hero();
        armature->setPosition(400, 240);
        scene->addChild(armature);
    }
    // Takes scene coordinates with y pointing up, while readPixel counts rows from the top. The
    // extra 1 maps y 0 to the last row, kDesignHeight - 1, rather than to one past it.
    Color4B at(float x, float y) {
        return renderer->readPixel(int(x), int(eng::kDesignHeight - 1 - y));
    }
    void draw() { eng::Director::instance().drawScene(*renderer); }

    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene* scene = nullptr;
    Armature* armature = nullptr;
};

TEST_F(ArmatureDrawTest, DisplaysAreDrawnAtTheirBonesAndMirrored) {
    draw();
    // This is y 22 in armature space: inside the body's 20 to 40 but below the cape's 27 to 33, so
    // the body alone decides the colour.
    EXPECT_EQ(at(400, 262), kRed);
    EXPECT_EQ(at(400, 270), kRed);  // the cape, listed last, draws under the body by its z
    // These three points are x 28, 12 and 33 of the armature: two near the ends of the gun's 10 to
    // 30, and one just beyond it.
    EXPECT_EQ(at(428, 270), kGreen);
    EXPECT_EQ(at(412, 270), kGreen);
    EXPECT_EQ(at(433, 270), kBlack);
    EXPECT_EQ(armature->getBone("arm")->getWorldPosition(), Vec2(410, 270));

    // Mirroring turns the gun's range of 10 to 30 into -30 to -10, which is 370 to 390 on screen.
    // The arm's own position moves from 400 + 10 to 400 - 10.
    armature->setScaleX(-1);
    draw();
    EXPECT_EQ(at(372, 270), kGreen);
    EXPECT_EQ(at(428, 270), kBlack);
    EXPECT_EQ(at(400, 262), kRed);
    EXPECT_EQ(armature->getBone("arm")->getWorldPosition(), Vec2(390, 270));
}

TEST_F(ArmatureDrawTest, GameRotationAddsToTheAnimatedOne) {
    eng::Bone* arm = armature->getBone("arm");
    arm->setRotation(-90);  // counter-clockwise: the gun points up from (410, 270)
    draw();
    // The upright gun covers y 270 to 290 above the arm, and its former place at x 425 is empty.
    EXPECT_EQ(at(410, 287), kGreen);
    EXPECT_EQ(at(425, 270), kBlack);
    // Walk turns the arm 45° clockwise by frame 5 and moves the body 5 right; with the game's
    // −45° the gun lies level again.
    arm->setRotation(-45);
    armature->getAnimation()->playByIndex(1, 0);
    advance(armature, 5);
    // getRotation reports the game's share alone; the animation's 45° is added when drawing and
    // never stored in it.
    EXPECT_FLOAT_EQ(arm->getRotation(), -45.f);
    draw();
    // The body has moved the arm to x 415, so the level gun ends at 435. Without that movement it
    // would end at 430 and this point would be black.
    EXPECT_EQ(at(433, 270), kGreen);
    EXPECT_EQ(at(415, 285), kBlack);
}

TEST_F(ArmatureDrawTest, BoneScaleAndDisplayChangeShowOnScreen) {
    eng::Bone* arm = armature->getBone("arm");
    arm->setScale(2);  // the gun doubles and sits twice as far out: x 10…50
    draw();
    // x 48 of the armature lies beyond the unscaled gun's end at 30, so green here proves the
    // scaling.
    EXPECT_EQ(at(448, 270), kGreen);
    arm->changeDisplayByIndex(1);
    draw();
    // The scale belongs to the bone, so the newly chosen display is enlarged as well.
    EXPECT_EQ(at(448, 270), kBlue);
    arm->setVisible(false);
    draw();
    EXPECT_EQ(at(448, 270), kBlack);
    EXPECT_EQ(at(400, 262), kRed);
}

TEST_F(ArmatureDrawTest, OpacityAndTintReachEveryDisplay) {
    armature->setOpacity(0);
    draw();
    EXPECT_EQ(at(400, 262), kBlack);
    EXPECT_EQ(at(420, 270), kBlack);
    armature->setOpacity(255);
    // The tint lasts exactly the two frames stepped next, so it has reached pure green when drawn.
    armature->runAction(eng::TintTo::create(2 * eng::kFrameInterval, 0, 255, 0));
    enginetest::stepFrames(2);
    draw();
    EXPECT_EQ(at(400, 262), kBlack);  // red through a green tint
    EXPECT_EQ(at(420, 270), kGreen);
    armature->setColor(eng::Color3B::white());
    // Arm is a child of body, yet it stays fully visible: a bone's opacity affects its own display
    // and is not passed on to child bones.
    armature->getBone("body")->setOpacity(0);
    draw();
    EXPECT_EQ(at(400, 262), kBlack);
    EXPECT_EQ(at(420, 270), kGreen);
}

TEST_F(ArmatureDrawTest, AnimatedOpacityAndScaleAreDrawn) {
    armature->getAnimation()->playByIndex(3, 0);  // fade: body to opacity 0, scale x 2
    // No update is called by hand here; stepping the frames moves the animation of an armature in
    // the running scene. Five of fade's ten frames give half opacity, about 128 over black, with a
    // tolerance for rounding.
    enginetest::stepFrames(5);
    draw();
    Color4B half = at(400, 262);
    EXPECT_NEAR(half.r, 128, 2);
    // x 13 is outside the body's resting half-width of 10, so a match with the centre shows the
    // widened square.
    EXPECT_EQ(at(413, 262), half);  // 1.5 times as wide: x −15…15
    enginetest::stepFrames(5);
    draw();
    EXPECT_EQ(at(400, 262), kBlack);
}

}  // namespace
