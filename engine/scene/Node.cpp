/*
 * Keeps the scene tree alive, positioned and drawn. A parent retains its children, and adding or
 * reordering one just marks m_childrenDirty, so the sort waits until the order is needed. Entering
 * the stage walks down the tree, sets m_running and resumes timers and actions, which live in the
 * Scheduler and ActionManager singletons under the node's pointer. Leaving pauses them; cleanup()
 * removes them. Drawing starts at visit(), which merges the parent's DrawState with the node's own
 * values and hands the result to the children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;
unsigned g_arrivalCounter = 0;
}  // namespace

// The node comes back autoreleased, so a caller that neither adds it to a parent nor retains it
// must not keep the pointer.
Node* Node::create() {
    auto* node = new Node();
    node->autorelease();
    return node;
}

Node::Node() = default;

// Timers and actions are registered under this pointer, so they must go before the memory does.
// Children that someone else still retains survive with no parent, which lets addChild() accept
// them again.
Node::~Node() {
    Scheduler::instance().unscheduleAllForTarget(this);
    ActionManager::instance().removeAllActionsFromTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

// --- tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    addChild(child, zOrder, child->m_tag);
}

// Ignores a child that already has a parent; it has to be removed there first. The parent is set
// before onEnter(), so the child can already reach its ancestors from that callback. Under a
// parent that is off stage, entering waits for the parent's own onEnter().
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->m_parent) return;
    child->retain();
    child->m_tag = tag;
    insertChild(child, zOrder);
    child->m_parent = this;
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    // The counter is shared by all nodes and grows with each insertion, so among siblings of equal
    // z the later one sorts behind the earlier one in the list and is drawn over it.
    child->m_arrival = ++g_arrivalCounter;
    m_children.push_back(child);
    m_childrenDirty = true;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Out of the list first, so that a child leaving the stage cannot be removed twice.
    m_children.erase(it);
    // Without cleanup the timers and actions stay registered but paused, and continue when the
    // child enters a stage again. The release comes last because it may destroy the child.
    if (m_running) child->onExit();
    if (cleanupChild) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild) {
    std::vector<Node*> children;
    // The list is emptied before any callback runs, so a child that tries to remove itself in
    // onExit() is no longer found and cannot be released twice.
    children.swap(m_children);
    for (Node* child : children) {
        if (m_running) child->onExit();
        if (cleanupChild) child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeFromParent(bool cleanupChild) {
    // The parent's release may destroy this node, so nothing here may touch a member afterwards.
    if (m_parent) m_parent->removeChild(this, cleanupChild);
}

// Looks at direct children, not deeper. With duplicate tags the first in the current list order
// wins, and that order may not be sorted yet.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

// The result refers to the live list: adding or removing a child while iterating over it
// invalidates the iteration.
const std::vector<Node*>& Node::getChildren() {
    sortAllChildren();
    return m_children;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    // A fresh arrival number moves the child on top of siblings with the same z, even if its z did
    // not change. With A and B at z 0 and arrivals 1 and 2, reordering A to 0 gives it 3, so A is
    // now drawn after B.
    child->m_arrival = ++g_arrivalCounter;
    m_childrenDirty = true;
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        // Goes through the parent because its list has to be marked for sorting.
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

void Node::sortAllChildren() {
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
    });
    m_childrenDirty = false;
}

// --- transforms -----------------------------------------------------------------------------

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

AffineTransform Node::nodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // Rotation is stored clockwise while the matrix turns counter-clockwise, hence the minus.
    float radians = -m_rotation * kDegreesToRadians;
    float cosR = std::cos(radians), sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * m_scaleX;
    t.b = sinR * m_scaleX;
    t.c = -sinR * m_scaleY;
    t.d = cosR * m_scaleY;
    // Translation puts the anchor at the position (or, ignoring the anchor, the origin there).
    Vec2 pivot = m_ignoreAnchor ? m_position + anchor : m_position;
    // Subtracting the scaled and rotated anchor keeps that point fixed on the pivot. For size
    // 100x50, anchor (0.5, 0.5), position (200, 100) and scale 2, the anchor is (50, 25) and the
    // translation (200 - 100, 100 - 50) = (100, 50).
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is put on the outside, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::getWorldPosition() const {
    // The position is already in the parent's coordinates, so the node's own transform must not be
    // applied.
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

Rect Node::getBoundingBox() const {
    AffineTransform t = nodeToParentTransform();
    // Rotation can make any corner the extreme one, so all four are compared. A 100x50 node turned
    // by 90 degrees gets a 50x100 box.
    Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(m_contentSize.width, 0)),
                       t.apply(Vec2(0, m_contentSize.height)),
                       t.apply(Vec2(m_contentSize.width, m_contentSize.height))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

// --- life on stage --------------------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    // Iterates over a copy because a child's onEnter() may add or remove siblings, which would
    // invalidate iterators into m_children.
    for (Node* child : std::vector<Node*>(m_children)) child->onEnter();
    // Also clears an earlier pause(), so a node paused by hand runs again after re-entering the
    // stage.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    for (Node* child : std::vector<Node*>(m_children)) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    m_running = false;
    for (Node* child : std::vector<Node*>(m_children)) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : std::vector<Node*>(m_children)) child->cleanup();
}

// --- actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // An action given to a node that is off stage or paused starts paused; resume(), also called
    // by onEnter(), sets it going.
    ActionManager::instance().addAction(action, this, !m_running || m_paused);
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    ActionManager::instance().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, const_cast<Node*>(this));
}

int Node::getNumberOfRunningActions() const {
    return ActionManager::instance().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- timers ---------------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    // The callback captures this without retaining it; the destructor unschedules it, so it does
    // not outlive the node.
    Scheduler::instance().scheduleUpdate(this, priority, !m_running || m_paused,
                                         [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(Scheduler::Callback callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    Scheduler::instance().schedule(std::move(callback), this, key, interval, repeat, delay,
                                   !m_running || m_paused);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key) {
    Scheduler::instance().scheduleOnce(std::move(callback), this, key, delay,
                                       !m_running || m_paused);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAllForTarget(this);
}

void Node::pause() {
    m_paused = true;
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
}

// --- drawing --------------------------------------------------------------------------------

DrawState Node::childState(const DrawState& parent) const {
    DrawState state;
    state.transform = parent.transform.concat(nodeToParentTransform());
    // Multiplies in unsigned before dividing, as the product exceeds 8 bits: a parent at 128 and a
    // node at 128 give 16384 / 255 = 64.
    state.opacity = uint8_t(unsigned(parent.opacity) * m_opacity / 255);
    state.color = Color3B(uint8_t(unsigned(parent.color.r) * m_color.r / 255),
                          uint8_t(unsigned(parent.color.g) * m_color.g / 255),
                          uint8_t(unsigned(parent.color.b) * m_color.b / 255));
    return state;
}

void Node::drawChildren(Renderer& renderer, const DrawState& state, bool negativeZ) {
    for (Node* child : m_children) {
        if ((child->m_zOrder < 0) == negativeZ) child->visit(renderer, state);
    }
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // A hidden node hides its whole subtree, since the children are reached from here.
    if (!m_visible) return;
    sortAllChildren();
    DrawState state = childState(parent);
    // Children with negative z go behind the node's own drawing, those with z 0 and up in front.
    // The loops run over m_children itself, so drawing code must not add or remove children of
    // this node.
    drawChildren(renderer, state, true);
    draw(renderer, state);
    drawChildren(renderer, state, false);
}

}  // namespace eng
