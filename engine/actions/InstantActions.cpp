/*
 * Carries out actions that take no time. ActionInstant::step marks the action done and then calls
 * execute, once per start, and gives the whole frame time back, so a sequence goes on to its next
 * action in the same frame.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
// Keeps the concrete type, so each create can return its own class without a cast.
template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> callback) {
    return autoreleased(new CallFunc(std::move(callback)));
}

void CallFunc::execute() {
    if (m_callback) m_callback();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return autoreleased(new CallFuncN(std::move(callback)));
}

void CallFuncN::execute() {
    if (m_callback) m_callback(m_target);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data) {
    return autoreleased(new CallFuncND(std::move(callback), data));
}

void CallFuncND::execute() {
    // The data pointer is handed on as it was given and not freed here; its owner must keep it
    // valid until the action has run.
    if (m_callback) m_callback(m_target, m_data);
}

Place* Place::create(const Vec2& position) {
    return autoreleased(new Place(position));
}

void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

FlipX* FlipX::create(bool flip) {
    return autoreleased(new FlipX(flip));
}

void FlipX::execute() {
    // For a node that is not a Sprite the cast gives null and the action ends without effect.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlipX(m_flip);
}

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}

void RemoveSelf::execute() {
    if (m_target) m_target->removeFromParent(true);
}

}  // namespace eng
