// The scene-graph node: a transform, a colour and opacity, children ordered by z, a tag, and its
// own timers and actions, which run only while the node is part of the running scene and can be
// paused together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class Renderer;

// What a parent hands down while drawing: the world transform and the colour so far.
struct DrawState {
    AffineTransform transform;
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in their drawing order (by z, then by when they were added).
    const std::vector<Node*>& getChildren();
    int getChildrenCount() const { return int(m_children.size()); }
    Node* getParent() const { return m_parent; }
    void reorderChild(Node* child, int zOrder);
    void sortAllChildren();

    // Properties.
    void setPosition(const Vec2& position) { m_position = position; }
    void setPosition(float x, float y) { m_position = Vec2(x, y); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    void setAnchorPoint(const Vec2& anchor) { m_anchor = anchor; }
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size) { m_contentSize = size; }
    const Size& getContentSize() const { return m_contentSize; }
    // Layers and scenes keep their bottom-left corner at their position while they scale and
    // rotate around their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScale(float sx, float sy) { m_scaleX = sx, m_scaleY = sy; }
    void setScaleX(float sx) { m_scaleX = sx; }
    void setScaleY(float sy) { m_scaleY = sy; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    // Sets this node's z; when it has a parent, the parent re-sorts.
    void setZOrder(int zOrder);
    void setLocalZOrder(int zOrder) { setZOrder(zOrder); }
    int getZOrder() const { return m_zOrder; }
    int getLocalZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Transforms.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 getWorldPosition() const;
    // The node's rectangle (0, 0, content size) in its parent's coordinates (axis-aligned box).
    Rect getBoundingBox() const;
    // Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Life on stage.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops every action and timer of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Timers.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(Scheduler::Callback callback, const std::string& key, float interval = 0.f,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0.f);
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses and resumes this node's timers and actions (not its children's).
    void pause();
    void resume();
    void pauseSchedulerAndActions() { pause(); }
    void resumeSchedulerAndActions() { resume(); }

    // Drawing.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

protected:
    Node();
    void insertChild(Node* child, int zOrder);
    DrawState childState(const DrawState& parent) const;
    void drawChildren(Renderer& renderer, const DrawState& state, bool negativeZ);

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::white();
    int m_zOrder = 0;
    int m_tag = kInvalidTag;
    std::string m_name;
    void* m_userData = nullptr;
    bool m_running = false;
    bool m_paused = false;
    bool m_childrenDirty = false;
    unsigned m_arrival = 0;
};

}  // namespace eng
