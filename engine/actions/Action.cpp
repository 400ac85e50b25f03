/*
 * Keeps the time of timed actions: each step adds the frame time, passes progress on to update and
 * gives back what the last frame did not need.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_done = false;
}

void Action::stop() {
    m_target = nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

float ActionInterval::step(float dt) {
    if (isDone()) return dt;
    m_elapsed += dt;
    // A duration of 0 ends here too, before the division below.
    if (m_elapsed + kTimeEpsilon >= m_duration) {
        update(1.f);
        markDone();
        return float(std::max(0.0, m_elapsed - m_duration));
    }
    update(float(m_elapsed / m_duration));
    return 0.f;
}

float ActionInstant::step(float dt) {
    if (!isDone()) {
        markDone();
        execute();
    }
    return dt;
}

}  // namespace eng
