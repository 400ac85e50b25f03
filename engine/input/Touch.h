// One finger (or mouse button, or synthesised key touch) on the screen.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& designLocation);

    int getID() const { return m_id; }
    // Design coordinates, origin bottom-left.
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    // Design coordinates with the origin top-left, as the view reports them.
    Vec2 getLocationInView() const { return Vec2(m_location.x, kDesignHeight - m_location.y); }
    Vec2 getPreviousLocationInView() const {
        return Vec2(m_previous.x, kDesignHeight - m_previous.y);
    }
    void moveTo(const Vec2& designLocation) {
        m_previous = m_location;
        m_location = designLocation;
    }

private:
    Touch(int id, const Vec2& location)
        : m_id(id), m_location(location), m_previous(location), m_start(location) {}
    int m_id;
    Vec2 m_location, m_previous, m_start;
};

}  // namespace eng
