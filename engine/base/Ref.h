// Intrusive reference counting with an autorelease pool drained after every frame.
#pragma once

#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    virtual ~Ref() = default;
    void retain() { ++m_refCount; }
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return m_refCount; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    int m_refCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { m_objects.push_back(object); }
    // Releases every object added since the last drain (objects added while draining wait for
    // the next one).
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
};

// Retains what it holds; for members that own an engine object.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& o) {
        if (o.m_p) o.m_p->retain();
        reset();
        m_p = o.m_p;
        return *this;
    }
    void reset() {
        if (m_p) m_p->release();
        m_p = nullptr;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

// Helper for the create() pattern: new object, autoreleased.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    p->autorelease();
    return p;
}

}  // namespace eng
