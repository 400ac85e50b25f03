// Actions that happen at once: callbacks, placing, showing, hiding, flipping, removing.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);

protected:
    explicit CallFunc(std::function<void()> callback) : m_callback(std::move(callback)) {}
    void execute() override;

private:
    std::function<void()> m_callback;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);

protected:
    explicit CallFuncN(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}
    void execute() override;

private:
    std::function<void(Node*)> m_callback;
};

// Calls back with the node and a pointer given when the action was made.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);

protected:
    CallFuncND(std::function<void(Node*, void*)> callback, void* data)
        : m_callback(std::move(callback)), m_data(data) {}
    void execute() override;

private:
    std::function<void(Node*, void*)> m_callback;
    void* m_data;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

protected:
    explicit Place(const Vec2& position) : m_position(position) {}
    void execute() override;

private:
    Vec2 m_position;
};

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;
};

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);

protected:
    explicit FlipX(bool flip) : m_flip(flip) {}
    void execute() override;

private:
    bool m_flip;
};

// Removes the node from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

protected:
    void execute() override;
};

}  // namespace eng
