/*
 * Steers a layer by remote key: it holds rows of tap targets with one focus and answers a key with
 * the position to touch. Keys come in through keyTarget, which sends OK to okTarget and a
 * direction to moveFocus; that follows the focused point's link if there is one, else steps the
 * focus. The answer (0, 0) touches nothing, while an empty optional leaves the key to the caller's
 * fallback. Changes to the grid end in gridChanged, which recounts the columns and refreshes the
 * highlight. The stored indices may lie outside the grid, so they are read through focus(), which
 * clamps them.
 */
#include "keynav/UseKeyBase.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "engine/base/Log.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"
#include "keynav/ChosenBox.h"

namespace {

// A touch at (0, 0) hits nothing.
const eng::Vec2 kNowhere;
// Where a new highlight waits until it has a point to stand over.
constexpr float kOffScreenX = -2000.f;
// Above the layer's content.
constexpr int kChosenBoxZOrder = 100;
const eng::Vec2 kCentre(0.5f, 0.5f);

// One focus step per direction key, by code: up, down, left, right.
struct Step {
    int rows;
    int columns;
};
// Indexed directly by key code, so the order must follow BkeyCode: BKEY_LEFT is 2 and picks {0,
// -1}. The assert below checks the length only, not the order.
constexpr Step kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
static_assert(std::size(kSteps) == BKEY_RIGHT + 1, "one step per direction key");

// The nearest of `count` indices; 0 when there is none.
int clampIndex(int index, int count) {
    // The lower bound is applied last, so a count of 0 gives max(0, -1) = 0 and not -1.
    return std::max(0, std::min(index, count - 1));
}

// A step past either end comes round to the other end when looping, else stays at the end.
int stepIndex(int index, int step, int count, bool loop) {
    // From index 2 of 3, a step of 1 gives 3, which becomes 0 when looping and stays 2 when not. A
    // count of 0 can yield -1 here; stepped() clamps the result afterwards.
    int next = index + step;
    if (next < 0) return loop ? count - 1 : 0;
    if (next >= count) return loop ? 0 : count - 1;
    return next;
}

}  // namespace

UseKeyBase::UseKeyBase() {
    // No highlight is wanted yet, so this only records that the layer is on top.
    _setShowChosenBox(true);
    BKeyManage* manager = BKeyManage::getKeyManager();
    BKeyControlBase* stack = manager ? manager->getBKeyControl() : nullptr;
    if (!stack) {
        eng::log("key layer: built before the key manager's key stack, it takes no keys");
        return;
    }
    // The derived part of the layer is not built yet, so a virtual hook called from here would
    // reach this class's empty version.
    stack->addKey(this);
}

UseKeyBase::~UseKeyBase() {
    // The highlight first, so that nothing below places it over a point again.
    removeChosenBox();
    // Null when the layer never joined a stack, and then there is nothing to leave.
    if (m_pKeyStack) m_pKeyStack->removeKey(this);
    removeAllKeyControl();
    removeAllKeyPoint();
}

// --- bindings -------------------------------------------------------------------------------

void UseKeyBase::addKeyControl(BkeyCode code, BKeyPoint* point) {
    if (!point) return removeKeyControl(code);
    std::unique_ptr<BKeyPoint>& slot = m_keyControls[code];
    // Binding the same point again must change nothing: reset() with the pointer already held
    // would delete the point and keep its address.
    if (slot.get() != point) slot.reset(point);
}

void UseKeyBase::addKeyControl(BkeyCode code, const eng::Vec2& point) {
    addKeyControl(code, new BKeyPoint(point, eng::Size()));
}

void UseKeyBase::addKeyControl(BkeyCode code, eng::Node* node) {
    addKeyControl(code, new BKeyPoint(node));
}

void UseKeyBase::removeKeyControl(BkeyCode code) {
    m_keyControls.erase(code);
}

void UseKeyBase::removeAllKeyControl() {
    m_keyControls.clear();
}

BKeyPoint* UseKeyBase::getKeyControl(BkeyCode code) const {
    auto it = m_keyControls.find(code);
    return it == m_keyControls.end() ? nullptr : it->second.get();
}

// --- grid -----------------------------------------------------------------------------------

void UseKeyBase::addKeyPoint(int row, BKeyPoint* point) {
    // A missing row has length 0, so it reaches insertKeyPoint as column 0 and is refused there by
    // the row check. Rows are not created on demand.
    insertKeyPoint(row, rowLength(row), point);
}

void UseKeyBase::insertKeyPoint(int row, int column, BKeyPoint* point) {
    if (row < 0 || row >= getItemNum() || column < 0 || column > rowLength(row)) {
        eng::log("key layer: no place (%d, %d) in the grid, the point is deleted", row, column);
        return discard(point);
    }
    // A refused point is either null or already owned by the grid, so there is nothing to delete
    // here.
    if (!takesPoint(point)) return;
    std::vector<std::unique_ptr<BKeyPoint>>& points = m_rows[size_t(row)];
    points.emplace(points.begin() + column, point);
    gridChanged();
}

size_t UseKeyBase::placedCount(int n, size_t given) {
    if (n != int(given)) eng::log("key layer: a row for %d points came with %d", n, int(given));
    // With n = 3 and two points given, 2 are placed; with n = 2 and three given, 2 are placed and
    // insertRow deletes the third. A negative n places none.
    return std::min(size_t(std::max(n, 0)), given);
}

std::vector<BKeyPoint*> UseKeyBase::untilNull(std::initializer_list<BKeyPoint*> points) {
    return std::vector<BKeyPoint*>(points.begin(),
                                   std::find(points.begin(), points.end(), nullptr));
}

std::vector<BKeyPoint*> UseKeyBase::followingPoints(std::initializer_list<eng::Node*> nodes) {
    std::vector<BKeyPoint*> points;
    for (auto it = nodes.begin(); it != nodes.end() && *it; ++it)
        points.push_back(new BKeyPoint(*it));
    return points;
}

// Works in two passes: the first places what it may, the second offers each point to discard(),
// which deletes those the grid does not hold. With a bad row number the first pass is skipped, so
// new points are all deleted.
void UseKeyBase::insertRow(int row, const std::vector<BKeyPoint*>& handed, size_t placed) {
    if (row < 0 || row > getItemNum()) {
        eng::log("key layer: no row %d to insert before, its points are deleted", row);
    } else {
        // The row joins the grid before its points, so that takesPoint() sees those already placed
        // in it and refuses a repeat within the same call. It stays in the grid even if no point
        // is placed.
        m_rows.emplace(m_rows.begin() + row);
        for (size_t i = 0; i < placed; ++i) {
            if (takesPoint(handed[i])) m_rows[size_t(row)].emplace_back(handed[i]);
        }
        gridChanged();
    }
    // Each point handed over is in the grid now or is deleted, once, even if it came twice.
    for (BKeyPoint* point : std::set<BKeyPoint*>(handed.begin(), handed.end())) discard(point);
}

bool UseKeyBase::takesPoint(const BKeyPoint* point) const {
    if (!point) {
        eng::log("key layer: a null point was left out of the grid");
        return false;
    }
    if (holdsPoint(point)) {
        eng::log("key layer: a point is in the grid already, it keeps its place");
        return false;
    }
    return true;
}

void UseKeyBase::discard(BKeyPoint* point) const {
    // Null is harmless here, since deleting a null pointer does nothing.
    if (!holdsPoint(point)) delete point;
}

bool UseKeyBase::holdsPoint(const BKeyPoint* point) const {
    for (const auto& row : m_rows) {
        for (const auto& held : row) {
            // Compares addresses, so two different points at the same position both count as
            // separate.
            if (held.get() == point) return true;
        }
    }
    return false;
}

void UseKeyBase::removeKeyPoint(int row, int column) {
    // This lookup also rejects negative and too large indices, so the erase below works on a valid
    // place.
    if (!getBKeyPoint(row, column)) {
        eng::log("key layer: no point (%d, %d) to remove", row, column);
        return;
    }
    std::vector<std::unique_ptr<BKeyPoint>>& points = m_rows[size_t(row)];
    points.erase(points.begin() + column);
    gridChanged();
}

void UseKeyBase::removeItem(int row) {
    if (row < 0 || row >= getItemNum()) {
        eng::log("key layer: no row %d to remove", row);
        return;
    }
    // The stored focus index is not shifted: with the focus on row 2, removing row 0 leaves it on
    // index 2, which is now the former row 3, or the last row if there is none.
    m_rows.erase(m_rows.begin() + row);
    gridChanged();
}

void UseKeyBase::removeAllKeyPoint() {
    while (!m_rows.empty()) m_rows.pop_back();
    gridChanged();
}

// The column count follows the rows, and the highlight the point now in focus.
void UseKeyBase::gridChanged() {
    // Counted afresh because a removal can shorten the longest row: lengths 3, 5 and 2 give 5, and
    // 3 once the second row goes.
    m_iColumnNum = 0;
    for (const auto& row : m_rows) m_iColumnNum = std::max(m_iColumnNum, int(row.size()));
    setChosenBoxPosition();
}

int UseKeyBase::rowLength(int row) const {
    return row >= 0 && row < getItemNum() ? int(m_rows[size_t(row)].size()) : 0;
}

BKeyPoint* UseKeyBase::getBKeyPoint(int row, int column) const {
    // rowLength() is 0 for a row that does not exist, so this one test covers a bad row as well as
    // a bad column.
    if (column < 0 || column >= rowLength(row)) return nullptr;
    return m_rows[size_t(row)][size_t(column)].get();
}

eng::Vec2 UseKeyBase::getKeyPoint() const {
    const BKeyPoint* focused = getBKeyPoint();
    return focused ? focused->getKeyPoint() : kNowhere;
}

// --- focus ----------------------------------------------------------------------------------

UseKeyBase::Focus UseKeyBase::clamped(Focus focus) const {
    // The row must be settled first, as it decides the column's range. In a grid with rows of 3
    // and 2 points, (5, 4) becomes row 1, then column 1.
    focus.row = clampIndex(focus.row, getItemNum());
    focus.column = clampIndex(focus.column, rowLength(focus.row));
    return focus;
}

void UseKeyBase::setKeyIndex(int row, int column) {
    // An empty grid has no range to clamp to, so the index is stored as given and takes effect
    // once rows are added.
    Focus focus = m_rows.empty() ? Focus{row, column} : clamped({row, column});
    if (focus.row != row || focus.column != column)
        eng::log("key layer: focus (%d, %d) lies outside the grid, it goes to (%d, %d)", row,
                 column, focus.row, focus.column);
    m_iIndexY = focus.row;
    m_iIndexX = focus.column;
    setChosenBoxPosition();
}

// Across a shorter row the column comes in to the row's end, and stays there.
UseKeyBase::Focus UseKeyBase::stepped(BkeyCode direction) const {
    const Step& step = kSteps[direction];
    // Starts from the clamped focus, so a step taken after the grid shrank counts from the point
    // in use and not from the stale index.
    Focus to = focus();
    if (step.rows) to.row = stepIndex(to.row, step.rows, getItemNum(), m_bIndexY_Loop);
    if (step.columns)
        to.column = stepIndex(to.column, step.columns, rowLength(to.row), m_bIndexX_Loop);
    return clamped(to);
}

eng::Vec2 UseKeyBase::moveFocus(BkeyCode direction, bool pressed) {
    if (m_rows.empty()) return kNowhere;
    BKeyPoint* focused = getBKeyPoint();
    // A link replaces the normal step altogether, even a disabled one, which then blocks that
    // direction.
    if (BKeyPoint* link = focused ? focused->getKey(direction) : nullptr)
        return followLink(*link, pressed);
    Focus to = stepped(direction);
    if (!pressed) {
        m_iIndexY = to.row;
        m_iIndexX = to.column;
        setChosenBoxPosition();
    }
    // onClick() takes the column first, the reverse of setKeyIndex() and getBKeyPoint().
    return onClick(to.column, to.row);
}

eng::Vec2 UseKeyBase::onClick(int column, int row) const {
    const BKeyPoint* point = getBKeyPoint(row, column);
    return point && tapsOnFocus(*point) ? point->getKeyPoint() : kNowhere;
}

eng::Vec2 UseKeyBase::followLink(BKeyPoint& link, bool pressed) {
    using Action = eng::Vec2 (*)(UseKeyBase&, BKeyPoint&, bool);
    // Indexed by link mode, so the order must be tap, focus, callback. The assert checks only that
    // there are as many actions as modes.
    static constexpr Action kActions[] = {&UseKeyBase::tapLink, &UseKeyBase::focusLink,
                                          &UseKeyBase::callLink};
    static_assert(std::size(kActions) == BKeyPoint::kLinkModes, "one action per link mode");
    int mode = link.getLinkMode();
    if (link.m_bEnabled && mode >= 0 && mode < BKeyPoint::kLinkModes)
        return kActions[mode](*this, link, pressed);
    if (!pressed) setChosenBoxPosition();
    return kNowhere;
}

eng::Vec2 UseKeyBase::tapLink(UseKeyBase& /*layer*/, BKeyPoint& link, bool /*pressed*/) {
    return link.getKeyPoint();
}

eng::Vec2 UseKeyBase::focusLink(UseKeyBase& layer, BKeyPoint& link, bool pressed) {
    if (pressed) return kNowhere;
    // The link's position is a grid index here, not a place on screen: (2, 1) means row 2, column
    // 1.
    eng::Vec2 index = link.getKeyPoint();
    layer.setKeyIndex(int(index.x), int(index.y));
    return kNowhere;
}

eng::Vec2 UseKeyBase::callLink(UseKeyBase& layer, BKeyPoint& link, bool pressed) {
    // The highlight first: the callback may rebuild the grid, this link with it.
    if (!pressed) layer.setChosenBoxPosition();
    // Nothing may read the link after this call, since the callback may have deleted it.
    link.callBack(pressed ? 1 : 0);
    return kNowhere;
}

std::optional<eng::Vec2> UseKeyBase::keyTarget(BkeyCode code, bool pressed) {
    if (code == BKEY_OK) return okTarget();
    if (!isDirectionKey(code)) return std::nullopt;
    bool alongRow = kSteps[code].columns != 0;
    // Left and right need at least one point somewhere in the grid, up and down only a row.
    // Otherwise the key goes to the fallback.
    if (alongRow ? m_iColumnNum < 1 : m_rows.empty()) return std::nullopt;
    return moveFocus(code, pressed);
}

std::optional<eng::Vec2> UseKeyBase::okTarget() const {
    if (m_rows.empty() || m_iColumnNum < 1) return std::nullopt;
    const BKeyPoint* focused = getBKeyPoint();
    // The grid has points but the focus offers none to press, so OK is used up with no touch and
    // does not reach the fallback.
    if (!focused || !focused->m_bEnabled) return kNowhere;
    // The move onto the point tapped it already.
    if (tapsOnFocus(*focused)) return std::nullopt;
    if (const BKeyPoint* link = focused->getKey(BKEY_OK)) return link->getKeyPoint();
    return focused->getKeyPoint();
}

// --- highlight ------------------------------------------------------------------------------

void UseKeyBase::setChosenBox(BKeyChosenBoxBase* box) {
    // Removing the box first could drop the last reference to the very box being set, so the same
    // box is only placed again.
    if (box && box == m_pChosenBox.get()) return setChosenBoxPosition();
    removeChosenBox();
    if (!box) return;
    if (!m_pThis) {
        eng::log("key layer: a highlight needs the layer's node (setThis) first, none is shown");
        return;
    }
    m_pChosenBox = box;
    box->setPositionX(kOffScreenX);
    box->setAnchorPoint(kCentre);
    m_pThis->addChild(box, kChosenBoxZOrder);
    setChosenBoxPosition();
}

void UseKeyBase::setShowChosenBox(bool show) {
    // Set before a box is created, because chosenBoxSeen() reads it when the new box is placed.
    // Hiding keeps the box, merely invisible.
    m_bShowChosenBox = show;
    if (show && !m_pChosenBox) return setChosenBox(BKeyManage::getDefaultBox());
    setChosenBoxPosition();
}

void UseKeyBase::_setShowChosenBox(bool onTop) {
    m_bOnTop = onTop;
    if (onTop && m_bShowChosenBox && !m_pChosenBox)
        return setChosenBox(BKeyManage::getDefaultBox());
    setChosenBoxPosition();
}

void UseKeyBase::removeChosenBox() {
    if (!m_pChosenBox) return;
    m_pChosenBox->removeFromParent(true);
    m_pChosenBox.reset();
}

void UseKeyBase::setChosenBoxParent(eng::Node* node) {
    if (!m_pChosenBox) return;
    if (!node) return removeChosenBox();
    if (m_pChosenBox->getParent() == node) return;
    // Without clean-up, so that the pulse goes on.
    m_pChosenBox->removeFromParent(false);
    // Between the two parents, m_pChosenBox is what keeps the highlight alive.
    node->addChild(m_pChosenBox.get());
}

void UseKeyBase::setChosenBoxPosition() {
    if (!m_pChosenBox) return;
    // Without a focused point the highlight keeps its last place, and the next line hides it.
    if (const BKeyPoint* focused = getBKeyPoint()) placeChosenBox(*focused);
    m_pChosenBox->setVisible(chosenBoxSeen());
}

bool UseKeyBase::chosenBoxSeen() const {
    return m_bShowChosenBox && m_bOnTop && getBKeyPoint() != nullptr;
}

void UseKeyBase::placeChosenBox(const BKeyPoint& point) {
    eng::Node* node = point.getFollowNode();
    if (!node) {
        m_pChosenBox->setPosition(point.getKeyPoint());
        m_pChosenBox->setChosenBoxSize(point.getKeySize());
        return;
    }
    // Over the node's unscaled size, in whole units.
    eng::Vec2 world = point.getKeyPoint();
    eng::Size size = node->getContentSize();
    eng::Vec2 anchor = node->getAnchorPoint();
    float w = size.width, h = size.height;
    float x0 = std::trunc(std::trunc(world.x) - (w - node->getScaleX() * w));
    float y0 = std::trunc(world.y) - (h - node->getScaleY() * h);
    float x = x0 + anchor.x * w - 0.5f * w;
    float y = std::trunc(y0) + anchor.y * h - 0.5f * h;
    m_pChosenBox->setPosition(std::trunc(x), std::trunc(y));
    // Runs at each refresh over a node, so a ChosenBox starts its pulse again from rest whenever
    // the focus moves or the grid changes.
    m_pChosenBox->setChosenBoxSize(size);
}
