/*
 * Bends the progress of a wrapped action. An Ease borrows the inner action's duration and does the
 * timing itself, then calls the inner update with the curve's value, so the inner step is not
 * used. The factories differ only in the curve they supply.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas, the later three centred on their stretches, that meet at 1. At t = 1 / 2.75 the
// first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
float bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

Ease::Ease(ActionInterval* inner, std::function<float(float)> curve)
    : ActionInterval(inner->duration()), m_inner(inner), m_curve(std::move(curve)) {
    m_inner->retain();
}

Ease::~Ease() {
    m_inner->release();
}

Ease* Ease::create(ActionInterval* inner, std::function<float(float)> curve) {
    if (!inner) return nullptr;
    auto* ease = new Ease(inner, std::move(curve));
    ease->autorelease();
    return ease;
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Ease::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    // The end skips the curve so that the inner action lands exactly on 1; exponentialOut would
    // stop at 1 - 1/1024.
    m_inner->update(t >= 1.f ? 1.f : m_curve(t));
}

Ease* Ease::easeIn(ActionInterval* inner, float rate) {
    return create(inner, [rate](float t) { return std::pow(t, rate); });
}

Ease* Ease::easeOut(ActionInterval* inner, float rate) {
    return create(inner, [rate](float t) { return std::pow(t, 1.f / rate); });
}

// The halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
Ease* Ease::easeInOut(ActionInterval* inner, float rate) {
    return create(inner, [rate](float t) {
        t *= 2;
        return t < 1 ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2 - t, rate);
    });
}

Ease* Ease::sineIn(ActionInterval* inner) {
    return create(inner, [](float t) { return 1.f - std::cos(t * kPi / 2); });
}

Ease* Ease::sineOut(ActionInterval* inner) {
    return create(inner, [](float t) { return std::sin(t * kPi / 2); });
}

Ease* Ease::sineInOut(ActionInterval* inner) {
    return create(inner, [](float t) { return -0.5f * (std::cos(kPi * t) - 1); });
}

// Dips below 0 first, to about -0.088 at t = 0.5, so the inner action starts out backwards.
Ease* Ease::backIn(ActionInterval* inner) {
    return create(inner,
                  [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); });
}

Ease* Ease::backOut(ActionInterval* inner) {
    return create(inner, [](float t) {
        t -= 1;
        return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    });
}

Ease* Ease::bounceOut(ActionInterval* inner) {
    return create(inner, bounce);
}

Ease* Ease::exponentialOut(ActionInterval* inner) {
    return create(inner, [](float t) { return 1.f - std::pow(2.f, -10.f * t); });
}

}  // namespace eng
