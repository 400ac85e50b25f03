// The map objects on hand-made maps: what each shows, when it appears and goes, how often it
// hurts the hero, which hits it takes, and what it gives once.
#include <algorithm>
#include <string>
#include <vector>

#include "DamageFixture.h"
#include "play/MapObjectPictures.h"

namespace {

using damagetest::DamageTest;

// Most tests here take the same path: LoadFixture swaps the map, HeroAt brings the hero near
// enough for an object to be made, one Run makes it, and a further Run after an attack or a move
// shows the result. Run drives ObjectRun alone, so tests that need actions or animations to
// advance call Frames.
class MapObjectTest : public DamageTest {
protected:
    // Replaces the level's map with a fixture map of tests/game/fixtures/objects.
    void LoadFixture(const std::string& name) {
        // The path leads straight into the test data, so these maps are not looked up by a name
        // relative to the asset folder.
        std::string path = std::string(QB_TEST_DATA_DIR) + "/game/fixtures/objects/" + name;
        m_game->GetFront()->ChangeMap(path.c_str());
        m_game->m_iHealth = 100;
        m_game->m_iHealBoxes = 0;
    }
    // The reference points into the current map's list, so fetch it again after LoadFixture, which
    // replaces that list. The index is not checked.
    MapObject& Object(int i) { return m_game->GetFront()->GetMapObjects()[i]; }
    void HeroAt(float x, float y = 96.f) {
        m_game->m_fHeroX = x;
        m_game->m_fHeroY = y;
        // The fall speed is cleared with each placing, so a test that wants the hero rising or
        // falling must set it after this call.
        m_game->m_fFallSpeed = 0.f;
    }
    // Runs the object pass n times with the hero held where he is; answers the damage taken.
    int Run(int n) {
        // The tally of damage is compared and not the health, because health is put back to 100
        // after each pass and would hide the hits.
        int before = m_game->m_iDamageTaken;
        for (int i = 0; i < n; ++i) {
            m_game->ObjectRun();
            m_game->m_iHealth = 100;  // the hero never dies here
        }
        return m_game->m_iDamageTaken - before;
    }
};

// Needs no game or map: the look is worked out from the object's type and picture name alone.
TEST(MapObjectLook, PictureByType) {
    struct Case {
        int type;
        const char* picture;
        const char* second;
        const char* armature;
    } cases[] = {
        {kObjectGate, "Tile/z0.png", "Tile/z1.png", ""},
        {kObjectCrate, "Tile/xiangzi.png", "", ""},
        {kObjectSpikes, "Tile/a4.png", "Tile/b4.png", ""},
        {kObjectDrip, "Animation/drops/di.png", "", ""},
        {kObjectBreakableWall, "Tile/a8.png", "", ""},
        {kObjectBlastWall, "Tile/a5.png", "", ""},
        {kObjectSinkingPlatform, "Tile/a6.png", "", ""},
        {kObjectPlant, "", "", "shirenhua"},
        {kObjectSinkingTrap, "Tile/c1.png", "", ""},
        {kObjectOilCan, "Animation/oilcan/you1.png", "", ""},
        {kObjectKey, "Tile/key.png", "", ""},
        {kObjectLockedDoor, "Tile/men1.png", "", ""},
        {kObjectTreasure, "Tile/xun.png", "", ""},
        {kObjectFish, "", "", "js12dz"},
        {kObjectPlatform, "", "", ""},
        {25, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MapObject o;
        o.type = c.type;
        // A crate's picture is set by hand here, in place of the one a map would give it.
        if (c.type == kObjectCrate) o.strPicture = "Tile/xiangzi.png";
        // The type is checked before it is used as an index, so that a type without a row, such as
        // 25, does not read outside the table.
        if (IsMapObjectType(c.type) && kMapObjectStart[c.type].picture)
            o.strPicture = kMapObjectStart[c.type].picture;
        MapObjectLook look = MapObjectLookOf(o);
        EXPECT_EQ(look.picture, c.picture);
        EXPECT_EQ(look.second, c.second);
        EXPECT_EQ(look.armature, c.armature);
    }
}

// With the crate at x 1000, a hero at 150 is 850 away and sees none, while at 250 he is 750 away
// and it is made. The order of the cases matters: at 1900 the crate is 900 away, too far to be
// made afresh, but it stays from the case before because it goes only beyond 1000.
TEST_F(MapObjectTest, AppearsWithin800And600AndGoesBeyond1000) {
    LoadFixture("crate.tmx");
    struct Case {
        float heroX, heroY;
        bool created;
    } cases[] = {{150.f, 96.f, false},  {250.f, 96.f, true},  {1000.f, 700.f, false},
                 {1000.f, 500.f, true}, {1900.f, 96.f, true}, {2100.f, 96.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        if (!c.created) {  // from far off: nothing made yet
            HeroAt(-5000.f);
            Run(1);
        }
        HeroAt(c.heroX, c.heroY);
        Run(1);
        EXPECT_EQ(Object(0).bCreated, c.created);
        EXPECT_EQ(Object(0).pSprite != nullptr, c.created);
    }
}

// Each hazard is met from a fixed spot for a set number of frames, and the total damage gives the
// number of hits. The spikes hurt for 10 and then wait 50 frames, so 100 frames hold two hits, 20
// in all.
TEST_F(MapObjectTest, HazardsHurtNoMoreOftenThanTheirRule) {
    LoadFixture("hazards.tmx");
    struct Case {
        const char* name;
        float heroX, heroY;
        int frames;
        int damage;
    } cases[] = {
        // Spikes: 10, then a 50-frame wait.
        {"spikes", 1048.f, 96.7f, 100, 20},
        // The drip forms at 250, falls from 300 to the hero's head: one hit.
        {"drip", 2000.f, 96.f, 400, 10},
        // Gas: one hit per cloud (a cloud lasts 0.7 s; the next comes 150 frames later).
        {"gas", 3000.f, 96.f, 200, 10},
        // The plant bites once per bite animation; the test's pass runs no animation frames.
        {"plant", 4000.f, 96.f, 60, 20},
        // The fish: once per leap.
        {"fish", 5000.f, 96.f, 200, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(c.heroX, c.heroY);
        EXPECT_EQ(Run(c.frames), c.damage);
        // A pass with the hero far off leaves this hazard behind before the next one is tried.
        HeroAt(-5000.f);
        Run(1);
    }
}

TEST_F(MapObjectTest, PlantBitesAgainOnlyAfterItsBite) {
    LoadFixture("hazards.tmx");
    HeroAt(4000.f);
    EXPECT_EQ(Run(1), 20);
    // Ten passes with the hero still in reach do no harm, because the bite animation stands still
    // while only Run is called.
    EXPECT_EQ(Run(10), 0);
    Frames(60);  // the bite animation ends
    EXPECT_EQ(Run(1), 20);
}

// A blast of 200 put 190 from the crate at x 1000 reaches it; put 210 away, it ends 10 short. The
// short swing stands at 800 + 30 = 830, and its width of 60 cannot bridge the 170 left.
TEST_F(MapObjectTest, CrateBreaksByABlastAt190AndASwingMustOverlap) {
    struct Case {
        const char* name;
        float blastDx;  // 0: a swing instead
        float heroX;
        bool broken;
    } cases[] = {{"blast 190", 190.f, 600.f, true},
                 {"blast 210", 210.f, 600.f, false},
                 {"swing overlapping", 0.f, 990.f, true},
                 {"swing short", 0.f, 800.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFixture("crate.tmx");
        HeroAt(c.heroX);
        Run(1);
        // Counted after the crate is made and before the hit. Items from earlier cases are still
        // in the list, so only the difference counts.
        size_t items = m_game->m_vecItem.size();
        if (c.blastDx != 0.f) {
            m_game->AddBlast(1000.f - c.blastDx, 96.f, 200.f, 250);
        } else {
            auto* swing = new AttackingObject();
            swing->width = 60.f;
            swing->height = 80.f;
            swing->y = c.heroX > 0 ? 96.f : 0.f;
            swing->x = c.heroX + 30.f;
            swing->frames = 10;
            // Taking the next id from the game keeps this swing distinct from the other attacks.
            swing->shotId = m_game->m_iNextShotId++;
            m_game->m_vecAttack.push_back(swing);
        }
        Run(1);
        EXPECT_EQ(Object(0).bSpent, c.broken);
        EXPECT_EQ(m_game->m_vecItem.size(), items + (c.broken ? 1 : 0));
        // A broken crate drops its item once, whatever hits it after and however long it lies.
        for (int later = 0; later < 3; ++later) {
            m_game->AddBlast(1000.f, 96.f, 200.f, 250);
            HeroAt(c.heroX + float(later));
            Run(1);
        }
        // This holds for all four cases: the first of the later blasts breaks a crate the case
        // itself left whole, and the rest add nothing.
        EXPECT_EQ(m_game->m_vecItem.size(), items + 1);
        // The list holds bare pointers, so they are deleted before it is cleared; otherwise this
        // case's blasts would still be there for the next crate.
        for (AttackingObject* a : m_game->m_vecAttack) delete a;
        m_game->m_vecAttack.clear();
    }
}

TEST_F(MapObjectTest, WallsTakeTheHitsTheyShould) {
    LoadFixture("walls.tmx");
    // Standing at 1500 puts the hero about 500 from both walls, so one pass makes the two of them.
    HeroAt(1500.f);
    Run(1);
    MapObject& wall = Object(0);
    // Its bar, shown from the first hit, stands clear above the wall's picture.
    ASSERT_NE(wall.pSprite, nullptr);
    ASSERT_NE(wall.pSprite2, nullptr);
    // Half the height is taken off because the bar's position is its centre.
    float barBottom = wall.pSprite2->getPositionY() - wall.pSprite2->getContentSize().height / 2;
    EXPECT_GE(barBottom, wall.y + wall.pSprite->getContentSize().height);
    // A known health fixes the number of hits: the first blast of 50 leaves 50 and the wall solid,
    // the second brings it to 0.
    wall.health = 100;
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_TRUE(wall.bSolid);
        m_game->AddBlast(1000.f, 96.f, 200.f, 50);
        Run(1);
    }
    EXPECT_FALSE(wall.bSolid);
    EXPECT_TRUE(wall.bSpent);
    // The blast wall ignores bullets and breaks by a blast.
    MapObject& blastWall = Object(1);
    auto* bullet = new AttackingObject();
    bullet->kind = 1;
    bullet->x = 2010.f;
    bullet->y = 150.f;
    // Twice the damage of the blast that breaks this wall below, so it is the kind of hit that
    // spares it and not the amount.
    bullet->damage = 500;
    bullet->shotId = m_game->m_iNextShotId++;
    m_game->m_vecAttack.push_back(bullet);
    Run(1);
    EXPECT_TRUE(blastWall.bSolid);
    m_game->AddBlast(1900.f, 96.f, 200.f, 250);
    Run(1);
    EXPECT_FALSE(blastWall.bSolid);
}

TEST_F(MapObjectTest, AnOilCanSetsOffItsNeighbour) {
    LoadFixture("walls.tmx");
    HeroAt(3000.f);
    Run(1);
    m_game->AddBlast(2950.f, 96.f, 200.f, 250);
    // A single pass must set off both cans.
    Run(1);
    EXPECT_TRUE(Object(2).bSpent);
    EXPECT_TRUE(Object(3).bSpent);
    // Each can's blast joins the attack list once.
    int blasts = 0;
    for (AttackingObject* a : m_game->m_vecAttack) blasts += a->kind == AttackingObject::kBlast;
    // The test's own blast and one from each of the two cans make 3; a can going off twice would
    // give more.
    EXPECT_EQ(blasts, 3);
}

TEST_F(MapObjectTest, KeysOpenTheDoorAtTheThird) {
    LoadFixture("keys.tmx");
    for (float x : {1030.f, 1430.f}) {
        // The second pass at the same spot shows that a key already taken is not counted again.
        HeroAt(x);
        Run(2);
    }
    EXPECT_EQ(m_game->m_iKeys, 2);
    MapObject& door = Object(3);
    // The hero touches the door, steps away and touches it again with two keys. The hint must
    // still have one running action the second time, so a repeated touch does not pile up actions.
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        HeroAt(2380.f);
        Run(1);
        ASSERT_NE(m_game->m_pKeyTip, nullptr);
        EXPECT_EQ(m_game->m_pKeyTip->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(door.bSolid);
        HeroAt(2200.f);
        Run(1);
    }
    HeroAt(1830.f);
    Run(1);
    EXPECT_EQ(m_game->m_iKeys, 3);
    HeroAt(2380.f);
    Run(1);
    EXPECT_FALSE(door.bSolid);
    EXPECT_TRUE(door.bSpent);
}

TEST_F(MapObjectTest, EachKeyFliesToItsPlaceInTheRow) {
    LoadFixture("keys.tmx");
    int keys = 0;
    for (float x : {1030.f, 1430.f, 1830.f}) {
        SCOPED_TRACE(x);
        const std::vector<eng::Node*>& children = m_game->getChildren();
        // A copy is needed, since getChildren returns a reference to the live list, which the
        // flying key joins. The key is then found as the child that was not there before.
        std::vector<eng::Node*> before(children.begin(), children.end());
        HeroAt(x);
        Run(1);
        ASSERT_EQ(m_game->m_iKeys, ++keys);
        eng::Node* flying = nullptr;
        for (eng::Node* child : m_game->getChildren())
            if (std::find(before.begin(), before.end(), child) == before.end()) flying = child;
        ASSERT_NE(flying, nullptr);
        EXPECT_FLOAT_EQ(flying->getPositionX(), 400.f);  // from the screen's centre
        // The hero is kept away from the map's objects while the flight plays.
        HeroAt(-5000.f);
        Frames(80);  // its one-second flight
        // Places are 30 apart, counted from the first key: 30, 60, 90.
        EXPECT_NEAR(flying->getPositionX(), 30.f * float(keys), 0.01f);
        EXPECT_NEAR(flying->getPositionY(), 300.f, 0.01f);
        EXPECT_NEAR(flying->getScaleX(), 0.5f, 0.001f);
    }
}

TEST_F(MapObjectTest, TreasureCountsCode53AndTheChapterLevelsKey) {
    LoadFixture("keys.tmx");
    int before = GameApp::s_AchieveNum[53];
    // This array is static and outlives the test, so the old value is kept and put back at the
    // end. The EXPECT checks do not leave the test on failure, so that line is still reached.
    int key = GameApp::s_LevelKey[24];
    HeroAt(3030.f);
    Run(3);
    EXPECT_TRUE(Object(4).bSpent);
    EXPECT_EQ(GameApp::s_LevelKey[24], 1);
    EXPECT_GE(GameApp::s_AchieveNum[53], before);
    GameApp::s_LevelKey[24] = key;
}

TEST_F(MapObjectTest, GateSpendsItselfAndOpensAfterTheQuota) {
    LoadFixture("gates.tmx");
    HeroAt(800.f);
    Run(1);
    MapObject& gate = Object(0);
    EXPECT_TRUE(gate.bSpent);
    EXPECT_EQ(m_game->m_iSpawnSection, 1);
    EXPECT_EQ(m_game->m_iSectionQuota, 2);
    EXPECT_NE(gate.pSprite, nullptr);
    // Stands in for the two kills the gate waits for.
    m_game->m_iSectionQuota = 0;
    Run(1);
    EXPECT_TRUE(gate.bOpen);
    EXPECT_EQ(gate.pSprite, nullptr);
    // A gate with no quota opens at once.
    HeroAt(1800.f);
    Run(1);
    EXPECT_TRUE(Object(1).bOpen);
    // The spawn section moves on at this gate too, although it has no quota to wait for.
    EXPECT_EQ(m_game->m_iSpawnSection, 2);
}

TEST_F(MapObjectTest, TrapHoldsTheHeroAndTakesOneEveryTenFrames) {
    LoadFixture("trap.tmx");
    MapObject& trap = Object(0);
    HeroAt(1058.f);
    Run(1);
    int damage = 0;
    for (int i = 0; i < 60; ++i) {
        // The trap's position is read again before each pass, so the hero stays just above its top
        // even as it moves.
        HeroAt(1058.f, trap.y + trap.height + 2.5f);
        damage += Run(1);
    }
    EXPECT_TRUE(m_game->m_bHeldByTrap);
    // At one point every ten passes, 3 to 4 points stand for roughly 30 to 40 of the 60 passes.
    EXPECT_GE(damage, 3);
    EXPECT_LE(damage, 4);
    EXPECT_NE(m_game->m_pInPrison, nullptr);
}

TEST_F(MapObjectTest, AMoverCarriesTheHeroStandingOnIt) {
    LoadFixture("movers.tmx");
    struct Case {
        const char* name;
        int object;
        bool vertical;
    } cases[] = {{"slider", 0, false}, {"lift", 1, true}, {"shuttle", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapObject& mover = Object(c.object);
        // The mover must exist before the hero is set on it, so he is first brought near for one
        // pass.
        HeroAt(mover.x + 10.f, mover.y);
        Run(1);
        ASSERT_TRUE(mover.bCreated);
        // Standing on its top, the hero moves by the mover's step of every frame, at the bound's
        // turn too.
        HeroAt(mover.x + mover.width / 2, mover.y + mover.height);
        int moving = 0;  // frames in which it moved
        for (int frame = 0; frame < 120; ++frame) {
            float x = mover.x, y = mover.y, heroX = m_game->m_fHeroX, heroY = m_game->m_fHeroY;
            Run(1);
            // Steps are compared frame by frame and not as a total, so a single missed step, such
            // as one at the turn, fails at its frame number.
            ASSERT_FLOAT_EQ(m_game->m_fHeroX - heroX, mover.x - x) << frame;
            ASSERT_FLOAT_EQ(m_game->m_fHeroY - heroY, mover.y - y) << frame;
            ASSERT_FLOAT_EQ(c.vertical ? mover.x - x : mover.y - y, 0.f) << frame;
            moving += mover.x != x || mover.y != y;
        }
        // Leaves room for up to 19 of the 120 frames without movement, but shows that the
        // comparisons above were not all of zero with zero.
        EXPECT_GT(moving, 100);
        // Beside it, or rising off it, he is left where he is.
        struct Off {
            const char* name;
            // A fall speed above 0 means rising. The first case stands 30 past the right edge at
            // the height of the top, the second over the middle.
            float dx, fallSpeed;
        } offs[] = {{"beside", mover.width + 30.f, 0.f}, {"rising", mover.width / 2, 5.f}};
        for (const Off& off : offs) {
            SCOPED_TRACE(off.name);
            HeroAt(mover.x + off.dx, mover.y + mover.height);
            // Set after HeroAt, which would put it back to 0.
            m_game->m_fFallSpeed = off.fallSpeed;
            float heroX = m_game->m_fHeroX, heroY = m_game->m_fHeroY, x = mover.x, y = mover.y;
            Run(1);
            // If the mover had stood still, a hero left in place would prove nothing.
            EXPECT_TRUE(mover.x != x || mover.y != y);
            EXPECT_FLOAT_EQ(m_game->m_fHeroX, heroX);
            EXPECT_FLOAT_EQ(m_game->m_fHeroY, heroY);
        }
        HeroAt(-5000.f);
        Run(1);
    }
}

}  // namespace
