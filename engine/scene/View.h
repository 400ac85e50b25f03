// The view the game draws into: its frame in device pixels and the design resolution stretched
// over it exactly (both directions, no borders). Synthesised touches enter here in view pixels.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

class View {
public:
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frame; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_design; }
    // With exact fit the whole design area is visible.
    Size getVisibleSize() const { return m_design; }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    // Touches in view pixels, top-left origin.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);

private:
    Size m_frame{kDesignWidth, kDesignHeight};
    Size m_design{kDesignWidth, kDesignHeight};
};

}  // namespace eng
