// The monsters' hit boxes, taken at the start of an attack pass (no monster moves during it) and
// bucketed by map column, so that a shot meets only the monsters whose box shares its column,
// still in the monster list's order.
#pragma once

#include <cstddef>
#include <vector>

struct MonsterInfomation;

class MonsterBoxIndex {
public:
    void Take(const std::vector<MonsterInfomation*>& monsters);
    // The list positions of the monsters whose box may meet [left, left + width], ascending, or
    // null when the list has changed size since Take or a box was not a number (then every
    // monster must be tested).
    const std::vector<int>* Near(size_t monsterCount, float left, float width);
    // The box of the monster at list position `i` (one Near gave) lies clear of the square.
    bool Misses(int i, float left, float bottom, float side) const {
        const Box& box = m_boxes[size_t(i)];
        return left > box.right || box.left > left + side || bottom > box.top ||
               box.bottom > bottom + side;
    }

private:
    struct Box {
        float left, right, bottom, top;
    };
    int Column(float x) const;

    std::vector<Box> m_boxes;
    std::vector<std::vector<int>> m_columns;
    std::vector<int> m_merged;  // the answer when a shot spans two or more columns
    std::vector<int> m_none;
    float m_fLeft = 0.f;
    float m_fColumnWidth = 1.f;
    bool m_bUsable = false;
};
