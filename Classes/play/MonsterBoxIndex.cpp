/*
 * Sorts copies of the monsters' hit boxes into vertical strips of the map, so that a shot is
 * tested against few of them. Take must run before Near, and again once monsters have moved. Both
 * find their strips through Column, so filling and lookup agree.
 */
#include "play/MonsterBoxIndex.h"

#include <algorithm>
#include <cmath>

#include "play/MonsterInfomation.h"

namespace {

constexpr float kColumnWidth = 64.f;
constexpr int kMaxColumns = 1024;  // a far-flung crowd gets wider columns, not more

}  // namespace

void MonsterBoxIndex::Take(const std::vector<MonsterInfomation*>& monsters) {
    m_boxes.clear();
    float left = 0.f, right = 0.f;
    m_bUsable = true;
    for (const MonsterInfomation* m : monsters) {
        // The edges as the box test computes them: left = x - half, right = left + 2 half.
        float boxLeft = m->x - m->halfWidth;
        Box box{boxLeft, boxLeft + 2 * m->halfWidth, m->y, m->y + m->height};
        m_bUsable = m_bUsable && std::isfinite(box.left) && std::isfinite(box.right);
        if (m_boxes.empty() || box.left < left) left = box.left;
        if (m_boxes.empty() || box.right > right) right = box.right;
        m_boxes.push_back(box);
    }
    // Cleared before the early return, so no old positions remain; the inner lists keep their
    // memory for the next pass.
    for (std::vector<int>& column : m_columns) column.clear();
    if (m_boxes.empty() || !m_bUsable) return;
    m_fLeft = left;
    // A span of 130944 gives columns 128 wide (130944 / 1023), which puts the right edge in column
    // 1023, the last one allowed. Column reads this and m_fLeft, so both are set before its first
    // call.
    m_fColumnWidth = std::max(kColumnWidth, (right - left) / float(kMaxColumns - 1));
    m_columns.resize(size_t(Column(right)) + 1);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        for (int c = Column(m_boxes[i].left); c <= Column(m_boxes[i].right); ++c)
            m_columns[size_t(c)].push_back(int(i));
    }
}

int MonsterBoxIndex::Column(float x) const {
    float column = std::floor((x - m_fLeft) / m_fColumnWidth);
    return int(std::clamp(column, 0.f, float(kMaxColumns - 1)));
}

// The list returned belongs to the index and holds only until the next Near or Take.
const std::vector<int>* MonsterBoxIndex::Near(size_t monsterCount, float left, float width) {
    if (monsterCount != m_boxes.size() || !m_bUsable) return nullptr;
    if (m_boxes.empty() || m_columns.empty()) return &m_none;
    float right = left + width;
    float last = m_fLeft + m_fColumnWidth * float(m_columns.size());
    // Written as a negation so that a NaN edge also ends here, before Column would cast it to int.
    if (!(right >= m_fLeft && left <= last)) return &m_none;
    // Column can answer up to 1023 even when fewer columns exist, hence the cut at the right end.
    int first = Column(left), end = std::min(Column(right), int(m_columns.size()) - 1);
    if (first == end) return &m_columns[size_t(first)];
    m_merged.clear();
    for (int c = first; c <= end; ++c)
        m_merged.insert(m_merged.end(), m_columns[size_t(c)].begin(), m_columns[size_t(c)].end());
    // A box lying in two columns was collected twice; unique drops only neighbouring repeats, so
    // the sort must come first.
    std::sort(m_merged.begin(), m_merged.end());
    m_merged.erase(std::unique(m_merged.begin(), m_merged.end()), m_merged.end());
    return &m_merged;
}
