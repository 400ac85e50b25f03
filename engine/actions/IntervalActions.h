// Actions that take time: moves, scales, rotations, fades, tints, blinks, jumps, delays, and the
// composites that run other actions one after another, together or repeatedly.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Moves by an offset that is known when the action is made. m_start and m_previous are not
// constructor arguments, since they depend on the target, which first arrives in startWithTarget.
// The members are protected so that MoveTo can build on them.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

// Moves to a fixed position. It overrides only startWithTarget and inherits MoveBy's update, so
// the destination has to become an offset once the target is known: from (10, 0) to (50, 0) that
// offset is (40, 0).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    // The base gets an empty offset because the real one depends on where the target stands at the
    // start. The destination stays in m_end, apart from m_delta.
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), m_end(position) {}
    Vec2 m_end;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}
    Vec2 m_delta;
    float m_height;
    int m_jumps;
    Vec2 m_start;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy)
        : ActionInterval(duration), m_endX(sx), m_endY(sy) {}
    // Kept per axis, so a node can be stretched unevenly.
    float m_endX, m_endY;
    float m_startX = 1, m_startY = 1;
};

// Multiplies the scale by the given factors over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    // The factors are stored twice. ScaleTo's update, which this class inherits, works with m_endX
    // and m_endY as an end scale, while m_byX and m_byY keep the plain factors, so that a start
    // can derive the end from the node's scale at that time: factor 2 on a node at 1.5 ends at 3.
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), m_byX(sx), m_byY(sy) {}
    float m_byX, m_byY;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}
    float m_delta;
    float m_start = 0;
};

// Turns to a given angle, where RotateBy is given the turn itself. The turn depends on the angle
// the target has at the start, so m_delta is not a constructor argument and begins at 0.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}
    float m_end;
    float m_start = 0;
    float m_delta = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}
    uint8_t m_end;
    uint8_t m_start = 255;
};

// Only fixes FadeTo's end at 255. It overrides neither startWithTarget nor update, so this class
// adds no step that first makes the node transparent.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fixes FadeTo's end at 0 and, like FadeIn, leaves the start value and the interpolation to
// FadeTo.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), m_end(color) {}
    Color3B m_end;
    Color3B m_start;
};

// Shows and hides the node `blinks` times; the node's visibility is restored at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // An action can be stopped between two blinks, while the node is hidden, so stopping needs its
    // own handling; m_originalVisible is the visibility to go back to.
    void stop() override;

private:
    Blink(float duration, int blinks) : ActionInterval(duration), m_blinks(blinks) {}
    int m_blinks;
    bool m_originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    // Empty because passing time is the whole effect. In a Sequence the delay holds back the
    // action after it.
    void update(float) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Runs its actions one after another; time left over by one passes to the next.
class Sequence : public Action {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    template <typename... A>
    static Sequence* createWith(A*... actions) {
        // Converting each pointer to Action* first lets a mix of action types form a single
        // initializer_list<Action*>, which selects the first create overload.
        return create({static_cast<Action*>(actions)...});
    }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // With a first action that has 0.1 s left, a step of 0.3 s finishes it and gives the next one
    // 0.2 s, so a chain does not lose time at its joints.
    float step(float dt) override;
    float duration() const override;

private:
    Sequence() = default;
    std::vector<Action*> m_actions;  // retained
    size_t m_current = 0;
};

// Runs its actions together; done when the longest is.
class Spawn : public Action {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    // The actions overlap, so a 1 s move spawned with a 0.3 s fade takes 1 s, not 1.3 s.
    float duration() const override;

private:
    Spawn() = default;
    std::vector<Action*> m_actions;  // retained
};

class Repeat : public Action {
public:
    static Repeat* create(Action* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    // Needs a non-null m_inner. With kForever the result is a very large finite number, not
    // infinity: an inner action of 0.5 s gives about 2.1 billion seconds.
    float duration() const override { return m_inner->duration() * float(m_times); }

protected:
    // A repeat count meaning "until stopped".
    static constexpr unsigned kForever = 0xFFFFFFFFu;
    Repeat(Action* action, unsigned times);
    Action* m_inner;  // retained
    unsigned m_times;
    unsigned m_done = 0;
};

// A Repeat whose count is kForever. It overrides nothing, so stepping, stopping and duration() are
// Repeat's own.
class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* action);

private:
    explicit RepeatForever(Action* action) : Repeat(action, kForever) {}
};

}  // namespace eng
