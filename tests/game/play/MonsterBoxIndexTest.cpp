// The monsters' box index answers, for any shot, every monster whose box meets it, in list order:
// checked against testing every monster, over crowds of every spread.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "play/MonsterBoxIndex.h"
#include "play/MonsterInfomation.h"

namespace {

struct Crowd {
    std::vector<std::unique_ptr<MonsterInfomation>> owned;
    std::vector<MonsterInfomation*> list;

    void Add(float x, float y, float halfWidth, float height) {
        owned.push_back(std::make_unique<MonsterInfomation>());
        MonsterInfomation* m = owned.back().get();
        m->x = x;
        m->y = y;
        m->halfWidth = halfWidth;
        m->height = height;
        list.push_back(m);
    }
};

// The box test of a shot against a monster, as every monster is tested without the index.
bool Meets(const MonsterInfomation& m, float left, float bottom, float side) {
    float boxLeft = m.x - m.halfWidth;
    return left <= boxLeft + 2 * m.halfWidth && boxLeft <= left + side &&
           bottom <= m.y + m.height && m.y <= bottom + side;
}

std::vector<int> Brute(const Crowd& crowd, float left, float bottom, float side) {
    std::vector<int> hits;
    for (size_t i = 0; i < crowd.list.size(); ++i)
        if (Meets(*crowd.list[i], left, bottom, side)) hits.push_back(int(i));
    return hits;
}

std::vector<int> Indexed(MonsterBoxIndex& index, const Crowd& crowd, float left, float bottom,
                         float side) {
    const std::vector<int>* near = index.Near(crowd.list.size(), left, side);
    EXPECT_NE(near, nullptr);
    std::vector<int> hits;
    if (!near) return hits;
    for (size_t k = 1; k < near->size(); ++k) EXPECT_LT((*near)[k - 1], (*near)[k]);
    for (int i : *near)
        if (!index.Misses(i, left, bottom, side)) hits.push_back(i);
    return hits;
}

struct SpreadCase {
    const char* name;
    float width;     // the crowd's spread along the map
    float maxHalf;   // the widest monster's half width
    float shotSide;  // the shot's square
};

TEST(MonsterBoxIndex, FindsEveryMonsterAShotMeetsInListOrder) {
    const SpreadCase cases[] = {
        {"one screen, soldiers", 800.f, 30.f, 6.f},
        {"a crowd on one spot", 40.f, 30.f, 6.f},
        {"across a long map", 20000.f, 30.f, 6.f},
        {"across a huge map, wide columns", 200000.f, 30.f, 6.f},
        {"bosses wider than a column", 1600.f, 300.f, 6.f},
        {"a wide blast box", 1600.f, 30.f, 400.f},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> along(-c.width / 2, c.width / 2), up(0.f, 400.f),
            half(0.f, c.maxHalf), tall(0.f, 150.f);
        Crowd crowd;
        for (int i = 0; i < 150; ++i)
            crowd.Add(along(random), up(random), half(random), tall(random));
        crowd.Add(0.f, 0.f, 0.f, 0.f);  // a monster without width still meets a shot over it
        MonsterBoxIndex index;
        index.Take(crowd.list);
        std::uniform_real_distribution<float> shotAlong(-c.width / 2 - 100.f, c.width / 2 + 100.f);
        for (int s = 0; s < 2000; ++s) {
            float left = shotAlong(random), bottom = up(random);
            ASSERT_EQ(Indexed(index, crowd, left, bottom, c.shotSide),
                      Brute(crowd, left, bottom, c.shotSide))
                << "shot at " << left << ", " << bottom;
        }
        // Shots that touch a box's edge exactly meet it.
        for (size_t i = 0; i < crowd.list.size(); ++i) {
            const MonsterInfomation& m = *crowd.list[i];
            float right = (m.x - m.halfWidth) + 2 * m.halfWidth;
            EXPECT_EQ(Indexed(index, crowd, right, m.y, c.shotSide),
                      Brute(crowd, right, m.y, c.shotSide));
            EXPECT_EQ(Indexed(index, crowd, m.x - m.halfWidth - c.shotSide, m.y, c.shotSide),
                      Brute(crowd, m.x - m.halfWidth - c.shotSide, m.y, c.shotSide));
        }
    }
}

TEST(MonsterBoxIndex, AnEmptyCrowdMeetsNothing) {
    MonsterBoxIndex index;
    index.Take({});
    const std::vector<int>* near = index.Near(0, 10.f, 6.f);
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(near->empty());
}

// When it cannot answer for the list as it is, the caller must test every monster.
TEST(MonsterBoxIndex, GivesNoAnswerForAChangedListOrABoxThatIsNotANumber) {
    Crowd crowd;
    crowd.Add(100.f, 0.f, 20.f, 80.f);
    MonsterBoxIndex index;
    index.Take(crowd.list);
    EXPECT_EQ(index.Near(2, 100.f, 6.f), nullptr);
    crowd.Add(std::numeric_limits<float>::quiet_NaN(), 0.f, 20.f, 80.f);
    index.Take(crowd.list);
    EXPECT_EQ(index.Near(crowd.list.size(), 100.f, 6.f), nullptr);
}

}  // namespace
