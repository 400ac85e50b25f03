/*
 * Changes a node's position, scale, rotation, opacity, colour or visibility over time, and
 * combines actions into larger ones. The timed changes record the node's state when they start and
 * work out each update from that state and t, so rounding errors do not add up from frame to
 * frame. Composites pass start, step and stop to the actions they hold and hand on the time left
 * over. An inner step may stop the composite itself, so they look at m_target after it: stop sets
 * it to null.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Works in float because b - a may be negative, and rounds to the nearest value: from 255 to 0 at
// t = 0.5 gives 127.5, stored as 128.
uint8_t lerp(uint8_t a, uint8_t b, float t) {
    return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t));
}
}  // namespace

// --- moves ----------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Sets an absolute position from the recorded start, so when two moves run on one node, the
    // one updated later decides where it is.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at every start, so a repeated move heads for the same end from wherever the node
    // is by then.
    m_delta = m_end - target->getPosition();
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    float frac = std::fmod(t * float(m_jumps), 1.f);
    if (t >= 1.f) frac = 0.f;
    // frac * (1 - frac) peaks at 0.25, and the 4 lifts that peak to the full height. With 2 jumps,
    // t = 0.25 gives frac 0.5, the top of the first arc.
    float y = m_height * 4 * frac * (1 - frac);
    m_target->setPosition(m_start + m_delta * t + Vec2(0, y));
}

// --- scale and rotation ---------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return autoreleased(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return autoreleased(new ScaleBy(duration, scale, scale));
}
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return autoreleased(new ScaleBy(duration, sx, sy));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factors become an end scale relative to the scale at this start, so repeating multiplies
    // again: a factor of 2 takes 1 to 2, then 2 to 4.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Turn the short way round.
    m_start = std::fmod(target->getRotation(), 360.f);
    // fmod keeps the sign, so both directions need a check. From 350 to 10 degrees the difference
    // is -340; adding 360 makes it 20, forward through 0.
    m_delta = std::fmod(m_end - m_start, 360.f);
    if (m_delta > 180.f) m_delta -= 360.f;
    if (m_delta < -180.f) m_delta += 360.f;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// --- opacity and colour ---------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerp(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}
FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return autoreleased(new TintTo(duration, Color3B(r, g, b)));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(Color3B(lerp(m_start.r, m_end.r, t), lerp(m_start.g, m_end.g, t),
                               lerp(m_start.b, m_end.b, t)));
}

Blink* Blink::create(float duration, int blinks) {
    return autoreleased(new Blink(duration, blinks));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    if (t >= 1.f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // With 2 blinks a slice is 0.5 of the run: the node is hidden up to t = 0.25, then visible up
    // to the next slice. The max keeps a count of 0 from dividing by zero.
    float slice = 1.f / float(std::max(1, m_blinks));
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // A blink cut short may leave the node hidden, so its visibility is put back while m_target is
    // still set; the base stop clears it.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

// --- composites -----------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    auto* sequence = autoreleased(new Sequence());
    for (Action* action : actions) {
        // Null entries are dropped here, so the other methods can use the held actions unchecked.
        if (!action) continue;
        action->retain();
        sequence->m_actions.push_back(action);
    }
    return sequence;
}

Sequence::~Sequence() {
    for (Action* action : m_actions) action->release();
}

// Only the first action starts now. Each later one starts when the one before it ends, and so
// records the state that one left behind.
void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_current = 0;
    if (!m_actions.empty()) m_actions[0]->startWithTarget(target);
}

void Sequence::stop() {
    if (m_current < m_actions.size()) m_actions[m_current]->stop();
    Action::stop();
}

float Sequence::step(float dt) {
    while (m_current < m_actions.size()) {
        Node* target = m_target;
        Action* action = m_actions[m_current];
        float left = action->step(dt);
        // A callback inside may have stopped this sequence.
        if (!m_target || !action->isDone()) return 0.f;
        // Time left over goes to the next action in the same frame: with dt = 0.5 and 0.2 s still
        // to run, the next action starts and gets 0.3.
        dt = left;
        if (++m_current < m_actions.size()) m_actions[m_current]->startWithTarget(target);
    }
    // An empty sequence comes straight here and gives back all of dt.
    markDone();
    return dt;
}

// Comes to 0 when all held actions are instant, which is how Repeat::step recognises such a
// sequence.
float Sequence::duration() const {
    float total = 0;
    for (Action* action : m_actions) total += action->duration();
    return total;
}

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    auto* spawn = autoreleased(new Spawn());
    for (Action* action : actions) {
        if (!action) continue;
        action->retain();
        spawn->m_actions.push_back(action);
    }
    return spawn;
}

Spawn::~Spawn() {
    for (Action* action : m_actions) action->release();
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (Action* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (Action* action : m_actions) {
        if (!action->isDone()) action->stop();
    }
    Action::stop();
}

float Spawn::step(float dt) {
    float left = dt;
    bool allDone = true;
    for (Action* action : m_actions) {
        if (action->isDone()) continue;
        // The action that finishes last leaves the least time, and that is what the whole spawn
        // has left. With 0.1 s and 0.3 s actions and dt = 0.5, they leave 0.4 and 0.2, so 0.2 is
        // passed on.
        left = std::min(left, action->step(dt));
        if (!m_target) return 0.f;
        allDone = allDone && action->isDone();
    }
    if (!allDone) return 0.f;
    markDone();
    return left;
}

float Spawn::duration() const {
    float longest = 0;
    for (Action* action : m_actions) longest = std::max(longest, action->duration());
    return longest;
}

Repeat* Repeat::create(Action* action, unsigned times) {
    if (!action) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(Action* action, unsigned times) : m_inner(action), m_times(times) {
    m_inner->retain();
}

Repeat::~Repeat() {
    m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // This m_done counts finished rounds. The flag of the same name in Action is private and
    // separate, and isDone reads that one.
    m_done = 0;
    m_inner->startWithTarget(target);
}

void Repeat::stop() {
    m_inner->stop();
    Action::stop();
}

float Repeat::step(float dt) {
    // An inner action that takes no time runs once per frame, never in an endless loop.
    bool instant = m_inner->duration() <= 0.f;
    while (true) {
        Node* target = m_target;
        float left = m_inner->step(dt);
        if (!m_target || !m_inner->isDone()) return 0.f;
        // With kForever the test stops at its first half, so the counter is not raised and cannot
        // overflow.
        if (m_times != kForever && ++m_done >= m_times) {
            markDone();
            return left;
        }
        // Starting again clears the inner done flag and records the node's present state, so a
        // repeated MoveBy goes on from where the last round ended. It happens before the return
        // below, so the next frame finds the action ready to step.
        m_inner->startWithTarget(target);
        if (instant || left <= 0.f) return 0.f;
        // A long frame can hold several rounds: with a 0.2 s action and dt = 0.5, two rounds
        // finish and the third gets the last 0.1.
        dt = left;
    }
}

RepeatForever* RepeatForever::create(Action* action) {
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

}  // namespace eng
