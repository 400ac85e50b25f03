// The one touch entry. Mouse, touch screens and synthesised key touches all arrive here in view
// pixels (top-left origin) and are mapped back to design coordinates through the exact-fit
// stretch. Targeted handlers (menus) see each new touch first, in the order they registered,
// and may claim it; a claimed touch then goes only to its claimer. Standard handlers (layers)
// receive the remaining touches as a set, in the order they registered.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Touch;

class TargetedTouchHandler {
public:
    virtual ~TargetedTouchHandler() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) = 0;
    virtual void onTouchEnded(Touch* touch) = 0;
    virtual void onTouchCancelled(Touch* touch) = 0;
};

class StandardTouchHandler {
public:
    virtual ~StandardTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) = 0;
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    static TouchDispatcher& instance();

    void addTargetedHandler(TargetedTouchHandler* handler);
    void addStandardHandler(StandardTouchHandler* handler);
    void removeHandler(void* handler);

    // The view's frame in pixels (window size; the design size headless).
    void setFrameSize(const Size& pixels) { m_frameSize = pixels; }
    const Size& getFrameSize() const { return m_frameSize; }
    Vec2 viewToDesign(float x, float y) const;

    // Touches in view pixels, top-left origin.
    void handleTouches(Phase phase, const std::vector<int>& ids, const std::vector<float>& xs,
                       const std::vector<float>& ys);
    void handleTouch(Phase phase, int id, float x, float y);
    // Touches in design coordinates (tests and scripts).
    void handleDesignTouch(Phase phase, int id, const Vec2& location);

    // Touches currently down.
    int activeTouchCount() const { return int(m_active.size()); }
    void reset();

private:
    struct Entry {
        void* key;
        TargetedTouchHandler* targeted;
        StandardTouchHandler* standard;
    };
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    bool registered(void* key) const;

    std::vector<Entry> m_handlers;
    std::map<int, Touch*> m_active;  // retained
    std::map<int, void*> m_claims;   // touch id → targeted handler that claimed it
    Size m_frameSize{kDesignWidth, kDesignHeight};
};

}  // namespace eng
