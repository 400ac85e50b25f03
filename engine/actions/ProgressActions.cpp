/*
 * Drives a ProgressTimer's percentage linearly over an action's duration. The target is cast once,
 * at the start, and update works through the resulting m_bar.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/scene/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_bar = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (m_target && m_bar) m_bar->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    auto* action = new ProgressTo(duration, toPercentage);
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // The base call sets m_bar, so this read must follow it. Reading at every start lets a
    // repeated run begin from the bar's current value.
    if (m_bar) m_from = m_bar->getPercentage();
}

}  // namespace eng
