// Pictures of the daily login wheel on the whole content pack, drawn at 800 x 480 through the
// frame loop over a plain sky standing in for the title, to be looked at: the wheel open with
// its ten slots (with the gun and with the coins as the third-day gift), the reel mid-spin and
// the prize announced over the wheel. They go to test-shots/wheel/ in the working folder.
#include <gtest/gtest.h>

#include "WheelFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Renderer.h"

namespace {

using wheeltest::kFramesPerSecond;

class WheelShotTest : public wheeltest::WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        m_scene->addChild(eng::LayerColor::create(eng::Color4B(104, 166, 226, 255)), -1);
        std::filesystem::create_directories(m_shots);
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }

    std::filesystem::path m_shots = std::filesystem::current_path() / "test-shots" / "wheel";
};

TEST_F(WheelShotTest, TheWheelOpensWithTheDaysSlotsAndTheGunToCome) {
    GameApp::s_PrizeDayNum = 1;
    GameApp::s_WeaponOwn[7] = 0;
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Shoot("wheel-open-gun");
}

TEST_F(WheelShotTest, TheWheelOpensWithCoinsToComeWhenTheGunIsOwned) {
    GameApp::s_PrizeDayNum = 2;
    GameApp::s_WeaponOwn[7] = 1;
    GameApp::s_PrizeFree = 0;
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Shoot("wheel-open-coins");
}

TEST_F(WheelShotTest, TheReelTurnsAndThePrizeIsAnnouncedOverTheWheel) {
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->OnStart(nullptr);
    ASSERT_GT(StepUntil([wheel] { return wheel->m_iTick == 60; }, 4 * kFramesPerSecond), 0);
    Step(3);
    Shoot("wheel-mid-spin");
    ASSERT_GT(StepUntil([wheel] { return wheel->m_iTick == ccbLoginEDLayer::kPrizeTick + 20; },
                        3 * kFramesPerSecond),
              0);
    Shoot("wheel-stopped");
    ASSERT_GT(StepUntil([wheel] { return wheel->m_iTick >= ccbLoginEDLayer::kAnnounceTick; },
                        3 * kFramesPerSecond),
              0);
    Step(kFramesPerSecond);
    Shoot("wheel-prize");
}

}  // namespace
