#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& designLocation) {
    auto* touch = new Touch(id, designLocation);
    touch->autorelease();
    return touch;
}

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

bool TouchDispatcher::registered(void* key) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [key](const Entry& e) { return e.key == key; });
}

// The handler's address is its key, so adding it twice has no effect. removeHandler must be given
// the same interface pointer, as another base of the same object can have a different address.
void TouchDispatcher::addTargetedHandler(TargetedTouchHandler* handler) {
    if (!registered(handler)) m_handlers.push_back(Entry{handler, handler, nullptr});
}

void TouchDispatcher::addStandardHandler(StandardTouchHandler* handler) {
    if (!registered(handler)) m_handlers.push_back(Entry{handler, nullptr, handler});
}

void TouchDispatcher::removeHandler(void* handler) {
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [handler](const Entry& e) { return e.key == handler; }),
                     m_handlers.end());
    // Its claims go too, so the later phases of such a touch count as unclaimed.
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        it = it->second == handler ? m_claims.erase(it) : std::next(it);
    }
}

// A frame side of zero or less gives a scale of 1 instead of a division by zero. If the design is
// 800 by 480 and the frame 1600 by 960, view point (400, 240) becomes (200, 480 - 120) = (200,
// 360).
Vec2 TouchDispatcher::viewToDesign(float x, float y) const {
    float sx = m_frameSize.width > 0 ? kDesignWidth / m_frameSize.width : 1.f;
    float sy = m_frameSize.height > 0 ? kDesignHeight / m_frameSize.height : 1.f;
    return Vec2(x * sx, kDesignHeight - y * sy);
}

void TouchDispatcher::handleTouch(Phase phase, int id, float x, float y) {
    handleTouches(phase, {id}, {x}, {y});
}

void TouchDispatcher::handleDesignTouch(Phase phase, int id, const Vec2& location) {
    float sx = m_frameSize.width / kDesignWidth, sy = m_frameSize.height / kDesignHeight;
    handleTouch(phase, id, location.x * sx, (kDesignHeight - location.y) * sy);
}

void TouchDispatcher::handleTouches(Phase phase, const std::vector<int>& ids,
                                    const std::vector<float>& xs, const std::vector<float>& ys) {
    std::vector<Touch*> touches;
    // The lists pair up by index, and the shortest sets the count.
    for (size_t i = 0; i < ids.size() && i < xs.size() && i < ys.size(); ++i) {
        Vec2 location = viewToDesign(xs[i], ys[i]);
        auto it = m_active.find(ids[i]);
        if (phase == Phase::Began) {
            if (it != m_active.end()) continue;  // already down: a repeated began is ignored
            Touch* touch = Touch::create(ids[i], location);
            // create() autoreleases, so m_active needs a reference of its own.
            touch->retain();
            m_active[ids[i]] = touch;
            touches.push_back(touch);
        } else {
            if (it == m_active.end()) continue;  // never began: nothing to move or end
            it->second->moveTo(location);
            touches.push_back(it->second);
        }
    }
    if (touches.empty()) return;
    // A handler may call reset(), which releases the references in m_active; this extra one keeps
    // the touches alive until the loop below is done with them.
    for (Touch* t : touches) t->retain();
    dispatch(phase, touches);
    for (Touch* t : touches) {
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            m_claims.erase(t->getID());
            auto it = m_active.find(t->getID());
            // Compared with t because a handler may have reset and begun a new touch under the
            // same id.
            if (it != m_active.end() && it->second == t) {
                m_active.erase(it);
                t->release();
            }
        }
        t->release();
    }
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    std::vector<Touch*> remaining;
    // Copy: a handler may register or remove handlers while it runs.
    std::vector<Entry> handlers = m_handlers;
    for (Touch* touch : touches) {
        bool claimed = false;
        if (phase == Phase::Began) {
            for (const Entry& e : handlers) {
                if (!e.targeted || !registered(e.key)) continue;
                if (e.targeted->onTouchBegan(touch)) {
                    m_claims[touch->getID()] = e.key;
                    claimed = true;
                    break;
                }
            }
        } else if (auto it = m_claims.find(touch->getID()); it != m_claims.end()) {
            claimed = true;
            // The claim may go while its handler runs (a menu removed by its own item).
            void* const owner = it->second;
            for (const Entry& e : handlers) {
                if (e.key != owner || !registered(e.key)) continue;
                if (phase == Phase::Moved) e.targeted->onTouchMoved(touch);
                if (phase == Phase::Ended) e.targeted->onTouchEnded(touch);
                if (phase == Phase::Cancelled) e.targeted->onTouchCancelled(touch);
            }
        }
        if (!claimed) remaining.push_back(touch);
    }
    if (remaining.empty()) return;
    for (const Entry& e : handlers) {
        if (!e.standard || !registered(e.key)) continue;
        switch (phase) {
            case Phase::Began:
                e.standard->onTouchesBegan(remaining);
                break;
            case Phase::Moved:
                e.standard->onTouchesMoved(remaining);
                break;
            case Phase::Ended:
                e.standard->onTouchesEnded(remaining);
                break;
            case Phase::Cancelled:
                e.standard->onTouchesCancelled(remaining);
                break;
        }
    }
}

// Drops all touches silently: no handler gets an ended or cancelled call.
void TouchDispatcher::reset() {
    for (auto& [id, touch] : m_active) touch->release();
    m_active.clear();
    m_claims.clear();
}

}  // namespace eng
