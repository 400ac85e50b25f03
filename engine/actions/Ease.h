// Eases reshape the progress of the action they wrap.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class Ease : public ActionInterval {
public:
    ~Ease() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The rate is an exponent: with 2, half the time gives 0.25 here and about 0.71 in easeOut.
    static Ease* easeIn(ActionInterval* inner, float rate);
    static Ease* easeOut(ActionInterval* inner, float rate);
    static Ease* easeInOut(ActionInterval* inner, float rate);
    static Ease* sineIn(ActionInterval* inner);
    static Ease* sineOut(ActionInterval* inner);
    static Ease* sineInOut(ActionInterval* inner);
    static Ease* backIn(ActionInterval* inner);
    // Passes 1 on the way and comes back, so the inner update receives progress above 1.
    static Ease* backOut(ActionInterval* inner);
    static Ease* bounceOut(ActionInterval* inner);
    static Ease* exponentialOut(ActionInterval* inner);

private:
    // Reads the inner duration at once, so inner must not be null; create checks that.
    Ease(ActionInterval* inner, std::function<float(float)> curve);
    static Ease* create(ActionInterval* inner, std::function<float(float)> curve);
    ActionInterval* m_inner;  // retained
    // Maps progress to progress; not called once t reaches 1.
    std::function<float(float)> m_curve;
};

}  // namespace eng
