// Pictures of the preview on the content pack, written under test-shots/shop-preview/ in the
// working folder, to be looked at: the hero with a gun firing, the bot's flame, a rocket's burst
// and a blade's swing.
#include <filesystem>

#include "PreviewFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace previewtest {
namespace {

class PreviewShotTest : public PreviewTest {
protected:
    void SetUp() override {
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        PreviewTest::SetUp();
        std::filesystem::create_directories(m_shots);
    }
    void Shoot(const std::string& name) {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_TRUE(renderer->savePNG((m_shots / (name + ".png")).string()));
    }

    std::filesystem::path m_shots = std::filesystem::current_path() / "test-shots" / "shop-preview";
};

struct ShotCase {
    const char* name;
    int hero;
    int knife;
    int gun;
    int entry;
    int ticks;
};

TEST_F(PreviewShotTest, HeroesWithTheirWeapons) {
    const ShotCase cases[] = {
        {"hero0-gun11-firing", 0, 2, 11, 11, 63},    {"hero0-gun3-firing", 0, 2, 3, 3, 14},
        {"hero2-flame12", 2, 15, 12, 12, 30},        {"hero0-rocket9-burst", 0, 2, 9, 9, 22},
        {"hero1-triple16-firing", 1, 14, 16, 16, 6}, {"hero0-blade6-swing", 0, 6, 3, 6, 12},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_preview) m_preview->removeFromParent(true);
        Build(c.hero, c.knife, c.gun);
        Open(c.entry);
        for (int tick = 0; tick < c.ticks; ++tick) Tick();
        Shoot(c.name);
    }
}

}  // namespace
}  // namespace previewtest
