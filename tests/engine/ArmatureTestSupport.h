// Shared set-up of the armature tests: the fixture file set registered afresh for each test.
//
// The fixture "hero" (fixtures/armature/hero.json) at rest, in armature space:
//   body  red 20 × 20 square centred at (0, 30)
//   arm   child of body at (10, 30), z 1; display 0 green 20 × 6 (display 1 blue) centred 10
//         further right, so the gun covers x 10…30, y 27…33
//   head  child of body, no display
//   cape  child of body, z −1: blue 20 × 6 centred at (0, 30), drawn under the body
// Animations: 0 "stand" (20 frames, loops), 1 "walk" (10 frames, loops, blends 5 frames;
// body x 0 → 10, arm rotation 0 → 90), 2 "shoot" (4 frames, once; arm rotation 0 → −20 → −40,
// display 1 from frame 2), 3 "fade" (10 frames, once; body opacity 255 → 0, scale x 1 → 2).
#pragma once

#include <functional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace armaturetest {

const std::string kFixtures = std::string(QB_TEST_DATA_DIR) + "/engine/fixtures/armature/";

inline bool registerFixture(const std::string& name, const std::string& json) {
    return eng::ArmatureDataManager::instance().addArmatureFileInfo(
        name, "", kFixtures + "hero.png", kFixtures + "hero.plist", kFixtures + json);
}

inline std::string loggedBy(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

inline void advance(eng::Armature* armature, int frames) {
    for (int i = 0; i < frames; ++i) armature->update(eng::kFrameInterval);
}

class ArmatureTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        forgetAll();
        ASSERT_TRUE(registerFixture("heroSet", "hero.json"));
    }
    void TearDown() override {
        forgetAll();
        EngineTest::TearDown();
    }
    static void forgetAll() {
        eng::ArmatureDataManager::instance().clear();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().clearUnusable();
    }
    eng::Armature* hero() {
        eng::Armature* armature = eng::Armature::create("hero");
        EXPECT_NE(armature, nullptr);
        return armature;
    }
};

}  // namespace armaturetest
