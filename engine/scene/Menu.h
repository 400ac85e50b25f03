// A menu holds items and claims a touch only when it starts on a visible, enabled item of a
// visible menu. Like a layer, it keeps its bottom-left at its position; a new menu stands at
// the centre of the screen, so items placed at (0, 0) show in the middle.
#pragma once

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

class MenuItem;

class Menu : public Node, public TargetedTouchHandler {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    ~Menu() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

private:
    Menu();
    MenuItem* itemAt(const Vec2& location);
    void releaseSelected();

    bool m_enabled = true;
    MenuItem* m_selected = nullptr;  // retained while a touch holds it
};

}  // namespace eng
