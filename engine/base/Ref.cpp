/*
 * Deletes an object when its last reference is released; autorelease() puts one such release off
 * until the pool's next drain().
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace eng {

void Ref::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // Destructors run below may autorelease more objects, which must not grow the vector being
    // looped over.
    objects.swap(m_objects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace eng
