// The escort level announces each of its three waves on the wave banner as the wave comes.
#include <set>

#include "../play/MonsterFixture.h"
#include "overlays/ccbGameStart.h"

namespace {

using namespace monstertest;

class EscortWaveBannerTest : public MonsterTest {};

TEST_F(EscortWaveBannerTest, LevelTwoShowsItsThreeWaveBanners) {
    CopyFromPack("14.ccbi");
    for (int n = 1; n <= 3; ++n) CopyFromPack("tu10/" + std::to_string(n) + ".png");
    MapPlan plan;
    plan.screens = 2;
    plan.waves = {{8, 1, 1, 0, kFeetY}, {8, 2, 1, 0, kFeetY}, {8, 3, 1, 0, kFeetY}};
    CGameControler* game = Start(plan, 800.f, 400.f, kEscortLevel);
    game->GameLoadingSecond();
    game->m_fHeroX = 800.f;
    auto* banner = dynamic_cast<ccbGameStart*>(game->getChildByTag(CGameControler::kWaveBannerTag));
    ASSERT_NE(banner, nullptr);
    eng::Node* numbers = banner->getChildByTag(102);
    std::set<int> announced;
    // The cap ends the test if a wave never comes; otherwise the loop stops once three different
    // numbers have been seen.
    for (int frame = 0; frame < 3000 && announced.size() < 3; ++frame) {
        Step(1);
        eng::Director::instance().mainLoop(eng::kFrameInterval);  // the banner's timers
        // Takes every monster out of play in each frame, so no wave lingers while the next is due.
        for (MonsterInfomation* m : game->m_vecMonster) {
            m->active = false;
            m->corpseTimer = 1;
        }
        if (!banner->isVisible()) continue;
        // Looks at all nine digits, not just the three expected, so a wrong number would enter the
        // set and fail the comparison. The digit n has tag 20 + n, so wave 2 is tag 22.
        for (int n = 1; n <= 9; ++n) {
            eng::Node* number = numbers->getChildByTag(20 + n);
            if (number && number->isVisible()) announced.insert(n);
        }
    }
    EXPECT_EQ(announced, (std::set<int>{1, 2, 3}));
}

}  // namespace
