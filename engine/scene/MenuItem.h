// Tappable items of a menu: pressed while a touch is held on them, activated when it ends there.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Whether a point in world (design) coordinates lies on the item.
    bool containsWorldPoint(const Vec2& point) const;

protected:
    MenuItem() { m_anchor = Vec2(0.5f, 0.5f); }
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

// An item drawn by up to three sprites: normal, pressed and disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Sprite* normal, Sprite* pressed, Sprite* disabled = nullptr,
                                  Callback callback = nullptr);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_pressed; }
    Sprite* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);

protected:
    MenuItemSprite() = default;
    void replaceImage(Sprite*& slot, Sprite* sprite);
    void updateImages();
    Sprite* m_normal = nullptr;
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
};

// The same, from picture files. A missing picture leaves that state without an image; an item
// without a normal picture is still created (empty, zero size) so that a layout stays whole.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, Callback callback);
};

}  // namespace eng
