/*
 * Steps the actions of each node once per update. A list keeps the targets in order, and a map
 * leads from a node to its list entry. Removing an action only empties its slot; purge closes the
 * gaps later and lets go of targets without actions, at once outside update and at its end when
 * called from within. So an action may add or remove others while the loop in update is running.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

ActionManager::Element* ActionManager::find(Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &*it->second;
}

const ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &*it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        // The element keeps a raw pointer, so the node is held until purge drops the element.
        target->retain();
        m_elements.push_back(Element{target, {}, paused});
        // List iterators stay valid while other elements come and go, so the map can keep them.
        m_index[target] = std::prev(m_elements.end());
        element = &m_elements.back();
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// The slot is emptied before stop runs, so code reached from stop no longer finds this action. The
// release comes last because it may destroy the action.
void ActionManager::clearSlot(Action*& slot) {
    Action* action = slot;
    slot = nullptr;
    action->stop();
    action->release();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (Action*& slot : element->actions) {
        if (slot) clearSlot(slot);
    }
    if (!m_updating) purge();
}

void ActionManager::removeAllActions() {
    for (auto& element : m_elements) {
        for (Action*& slot : element.actions) {
            if (slot) clearSlot(slot);
        }
    }
    if (!m_updating) purge();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // A stopped action has no target and ends the search here. One held inside a composite has a
    // target but fills no slot, so nothing is removed for it.
    Element* element = find(action->getTarget());
    if (!element) return;
    for (Action*& slot : element->actions) {
        if (slot == action) {
            clearSlot(slot);
            break;
        }
    }
    if (!m_updating) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (Action*& slot : element->actions) {
        if (slot && slot->getTag() == tag) {
            clearSlot(slot);
            break;
        }
    }
    if (!m_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    return int(std::count_if(element->actions.begin(), element->actions.end(),
                             [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Elements and actions added during the loop are appended and are reached in this frame.
    for (auto& element : m_elements) {
        if (element.paused) continue;
        // Index and size are read afresh each round, since a step may append to this vector and
        // move its storage.
        for (size_t i = 0; i < element.actions.size(); ++i) {
            Action* action = element.actions[i];
            if (!action) continue;
            action->retain();  // its step may remove it
            action->step(dt);
            // The step may have emptied the slot already; the comparison keeps the action from
            // being stopped and released twice.
            if (action->isDone() && element.actions[i] == action) clearSlot(element.actions[i]);
            action->release();
            // A step that pauses its own target also holds back that target's remaining actions in
            // this frame.
            if (element.paused) break;
        }
    }
    m_updating = false;
    purge();
}

void ActionManager::purge() {
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        auto& actions = it->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            // The target is read before its element is erased and released after both containers
            // have dropped it, since that release may destroy the node.
            Node* target = it->target;
            m_index.erase(target);
            it = m_elements.erase(it);
            target->release();
        } else {
            ++it;
        }
    }
}

}  // namespace eng
