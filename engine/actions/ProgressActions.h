// Actions that run a progress bar's percentage over time. On any other kind of node they do
// nothing but take their time.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

class ProgressTimer;

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressFromTo(float duration, float from, float to)
        : ActionInterval(duration), m_from(from), m_to(to) {}
    ProgressTimer* m_bar = nullptr;
    float m_from;
    float m_to;
};

// From the bar's percentage when the action starts.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    void startWithTarget(Node* target) override;

private:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
};

}  // namespace eng
