/*
 * Runs an item's callback and shows one of up to three sprites to match its state. The sprites are
 * children held in slots that replaceImage swaps, and updateImages derives their visibility from
 * m_enabled and m_selected, so it has to run after a change to any of these. The normal image also
 * sets the content size, which containsWorldPoint uses as the touch area.
 */
#include "engine/scene/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace eng {

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    retain();  // the callback may remove the item
    // The local copy stays intact if the callback gives the item a new one while it runs.
    Callback callback = m_callback;
    callback(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& point) const {
    // Tested in the item's own space, so its rotation and scale count. The edges are part of the
    // area.
    Vec2 local = convertToNodeSpace(point);
    return local.x >= 0 && local.y >= 0 && local.x <= m_contentSize.width &&
           local.y <= m_contentSize.height;
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* pressed, Sprite* disabled,
                                       Callback callback) {
    auto* item = new MenuItemSprite();
    item->autorelease();
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
    // Fills the slot without refreshing visibility; updateImages() below hides this sprite on an
    // enabled item.
    item->replaceImage(item->m_disabled, disabled);
    item->setCallback(std::move(callback));
    item->updateImages();
    return item;
}

void MenuItemSprite::replaceImage(Sprite*& slot, Sprite* sprite) {
    // Removing a sprite only to add it back could free it in between.
    if (slot == sprite) return;
    if (slot) removeChild(slot, true);
    slot = sprite;
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(0, 0);
    addChild(sprite);
}

void MenuItemSprite::setNormalImage(Sprite* sprite) {
    replaceImage(m_normal, sprite);
    // A null image leaves the content size, and so the touch area, as it was.
    if (sprite) setContentSize(sprite->getContentSize());
    updateImages();
}

void MenuItemSprite::setSelectedImage(Sprite* sprite) {
    replaceImage(m_pressed, sprite);
    updateImages();
}

void MenuItemSprite::updateImages() {
    // m_enabled keeps these two from both being true. When the image for a state is missing, the
    // normal one stays visible.
    bool showDisabled = !m_enabled && m_disabled;
    bool showPressed = m_enabled && m_selected && m_pressed;
    if (m_normal) m_normal->setVisible(!showDisabled && !showPressed);
    if (m_pressed) m_pressed->setVisible(showPressed);
    if (m_disabled) m_disabled->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImages() reads the state it sets.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     Callback callback) {
    return create(normal, pressed, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    auto* item = new MenuItemImage();
    item->autorelease();
    item->setNormalImage(normal.empty() ? nullptr : Sprite::create(normal));
    item->setSelectedImage(pressed.empty() ? nullptr : Sprite::create(pressed));
    item->replaceImage(item->m_disabled, disabled.empty() ? nullptr : Sprite::create(disabled));
    item->setCallback(std::move(callback));
    item->updateImages();
    return item;
}

}  // namespace eng
