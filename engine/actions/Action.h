// Actions change a node over time. Each action runs on one node; composites (sequence, spawn,
// repeat) run the actions they hold on the same node.
//
// Timing over fixed steps: an action of duration d started before a frame finishes on the frame
// where the summed steps reach d (70 steps for one second at 70 frames per second). Time left
// over when an action finishes inside a step passes on to the next action of a sequence.
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    bool isDone() const { return m_done; }
    // Advances by dt; returns the part of dt not used (only once the action is done).
    virtual float step(float dt) = 0;
    virtual float duration() const { return 0.f; }

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    void markDone() { m_done = true; }
    Node* m_target = nullptr;

private:
    int m_tag = kInvalidTag;
    bool m_done = false;
};

// An action with a duration; subclasses set the state for progress t in [0, 1].
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    float duration() const override { return m_duration; }
    virtual void update(float t) = 0;

protected:
    explicit ActionInterval(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    float elapsed() const { return float(m_elapsed); }

private:
    float m_duration;
    double m_elapsed = 0.0;
};

// An action that happens at once when reached.
class ActionInstant : public Action {
public:
    float step(float dt) override;

protected:
    ActionInstant() = default;
    virtual void execute() = 0;
};

}  // namespace eng
