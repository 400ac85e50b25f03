/*
 * Follows one touch over the menu's items, from press to release. onTouchBegan claims the touch
 * and retains the item under it in m_selected; onTouchEnded activates that item if it is still
 * highlighted and under the touch. Cancelling the touch, leaving the stage or removing the item
 * drops the selection without activating anything.
 */
#include "engine/scene/Menu.h"

#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

namespace eng {

Menu* Menu::create() {
    auto* menu = new Menu();
    menu->autorelease();
    return menu;
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Size(kDesignWidth, kDesignHeight);
    m_position = Vec2(kDesignWidth / 2, kDesignHeight / 2);
}

Menu::~Menu() {
    TouchDispatcher::instance().removeHandler(static_cast<TargetedTouchHandler*>(this));
    if (m_selected) m_selected->release();
}

void Menu::onEnter() {
    TouchDispatcher::instance().addTargetedHandler(this);
    Node::onEnter();
}

void Menu::onExit() {
    TouchDispatcher::instance().removeHandler(static_cast<TargetedTouchHandler*>(this));
    releaseSelected();
    Node::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Let go before the item leaves the menu, so the end of the touch cannot activate a removed
    // item.
    if (child == m_selected) releaseSelected();
    Node::removeChild(child, cleanup);
}

void Menu::releaseSelected() {
    if (!m_selected) return;
    m_selected->unselected();
    m_selected->release();
    m_selected = nullptr;
}

MenuItem* Menu::itemAt(const Vec2& location) {
    const auto& children = getChildren();
    // Searched from the last child backwards, so where items overlap the later one in the child
    // list wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A held item means a touch is already being followed, so a second finger is refused.
    if (!m_enabled || !m_running || m_selected || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    item->retain();
    m_selected = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = itemAt(touch->getLocation());
    if (item == m_selected) return;
    if (m_selected) m_selected->unselected();
    // Keep holding the first item so that moving back onto it presses it again.
    if (item == nullptr) return;
    if (m_selected) m_selected->release();
    item->retain();
    m_selected = item;
    item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_selected) return;
    MenuItem* item = m_selected;
    // Cleared before activate(), so a callback that removes the item or takes the menu off stage
    // finds no selection to release a second time. The reference now belongs to the local pointer
    // and is released last.
    m_selected = nullptr;
    // Worked out before unselected(), which changes what isSelected() reports.
    bool inside = item->isSelected() && itemAt(touch->getLocation()) == item;
    item->unselected();
    if (inside) item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    releaseSelected();
}

}  // namespace eng
