// Runs every node's actions once per frame, targets in the order they first got an action.
// A target is retained while it has actions, so an action's callback may remove its node.
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions;  // retained; nullptr once removed
        bool paused;
    };
    Element* find(Node* target);
    const Element* find(Node* target) const;
    void clearSlot(Action*& slot);
    void purge();

    std::list<Element> m_elements;
    std::unordered_map<Node*, std::list<Element>::iterator> m_index;
    bool m_updating = false;
};

}  // namespace eng
