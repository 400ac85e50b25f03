/*
 * Stores the frame and design sizes and passes touches on to the shared TouchDispatcher. The four
 * touch handlers differ only in the phase they give to forward, which packs the raw arrays into
 * vectors.
 */
#include "engine/scene/View.h"

#include "engine/input/TouchDispatcher.h"

namespace eng {

namespace {
void forward(TouchDispatcher::Phase phase, int count, const int ids[], const float xs[],
             const float ys[]) {
    // Returns before the arrays are read; otherwise each must hold at least count elements.
    if (count <= 0) return;
    TouchDispatcher::instance().handleTouches(phase, std::vector<int>(ids, ids + count),
                                              std::vector<float>(xs, xs + count),
                                              std::vector<float>(ys, ys + count));
}
}  // namespace

void View::setFrameSize(float width, float height) {
    m_frame = Size(width, height);
    // The dispatcher is given the frame size too, so the two must change together.
    TouchDispatcher::instance().setFrameSize(m_frame);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    // The policy is ignored, as exact fit is the only one.
    m_design = Size(width, height);
}

void View::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    forward(TouchDispatcher::Phase::Began, count, ids, xs, ys);
}

void View::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    forward(TouchDispatcher::Phase::Moved, count, ids, xs, ys);
}

void View::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    forward(TouchDispatcher::Phase::Ended, count, ids, xs, ys);
}

void View::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    forward(TouchDispatcher::Phase::Cancelled, count, ids, xs, ys);
}

}  // namespace eng
