// Map objects in their states on the content pack's own levels, drawn at 800 x 480 with the
// hero put beside each: the keys flying to their row, the door's hint and the open door, a gate
// shut and then open, an oil can exploding. The pictures go to test-shots/objects/ in the
// working folder, for people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PackShotFixture.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"

namespace {

class MapObjectShotTest : public leveltest::PackShotTest {
protected:
    MapObjectShotTest() : PackShotTest("objects") {}
    // A level that starts at once (30 and above), played from its first frame.
    CGameControler* Play(int level) { return StartLevel(level, 0); }
    MapObject& Find(int type, float x) {
        MapObject* objects = m_game->GetFront()->GetMapObjects();
        for (int i = 0; i < m_game->GetFront()->GetObjectNum(); ++i)
            if (objects[i].type == type && std::fabs(objects[i].x - x) < 1.f) return objects[i];
        ADD_FAILURE() << "no object of type " << type << " at x " << x;
        return objects[0];
    }
    // Frames of play with the hero put down at (x, y), kept at x and in health, so that the
    // camera settles on him there and nothing ends the run.
    void HoldHero(float x, float y, int frames) {
        m_game->m_fHeroY = y;
        m_game->m_fFallSpeed = 0.f;
        for (int i = 0; i < frames; ++i) {
            m_game->m_fHeroX = x;
            m_game->m_iHealth = 100;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }
};

// Level 33: three keys along the way, the door they open, then a gate that waits for its kills.
TEST_F(MapObjectShotTest, KeysDoorAndGateOfLevelThirtyThree) {
    CGameControler* game = Play(33);
    const float keyX[] = {1500.f, 2200.f, 3300.f};
    for (int k = 0; k < 2; ++k) {
        MapObject& key = Find(kObjectKey, keyX[k]);
        HoldHero(key.x - 150.f, key.y, 40);
        HoldHero(key.x + 40.f, key.y, 12);
        EXPECT_TRUE(key.bSpent);
        EXPECT_EQ(game->m_iKeys, k + 1);
        if (k == 0) Shoot("key_flying");
    }
    MapObject& door = Find(kObjectLockedDoor, 3950.f);
    HoldHero(door.x - 200.f, door.y, 40);
    HoldHero(door.x - 30.f, door.y, 20);
    EXPECT_TRUE(door.bSolid);
    Shoot("door_hint");
    MapObject& third = Find(kObjectKey, keyX[2]);
    HoldHero(third.x + 40.f, third.y, 80);
    EXPECT_EQ(game->m_iKeys, 3);
    HoldHero(door.x - 200.f, door.y, 40);
    HoldHero(door.x - 30.f, door.y, 30);
    EXPECT_FALSE(door.bSolid);
    Shoot("door_open");
    // Near the gate it takes its quota and shuts; once the kills bring it to 0 it opens.
    MapObject& gate = Find(kObjectGate, 4400.f);
    HoldHero(gate.x - 250.f, gate.y + 100.f, 40);
    EXPECT_TRUE(gate.bSpent);
    EXPECT_GT(game->m_iSectionQuota, 0);
    Shoot("gate_shut");
    game->m_iSectionQuota = 0;
    HoldHero(gate.x - 250.f, gate.y + 100.f, 10);
    EXPECT_TRUE(gate.bOpen);
    Shoot("gate_open");
}

// Level 37: the oil can goes up in flames as a hit sets it off.
TEST_F(MapObjectShotTest, AnOilCanExplodingOnLevelThirtySeven) {
    CGameControler* game = Play(37);
    MapObject& can = Find(kObjectOilCan, 2900.f);
    HoldHero(can.x - 60.f, can.y, 40);
    ASSERT_TRUE(can.bCreated);
    can.bSpent = true;
    game->OilcanBomb(can.pSprite);
    can.pSprite = nullptr;  // the explosion has removed it
    HoldHero(can.x - 60.f, can.y, 15);
    Shoot("oilcan_exploding");
}

}  // namespace
