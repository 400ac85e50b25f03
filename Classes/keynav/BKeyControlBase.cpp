#include "keynav/BKeyControlBase.h"

#include <optional>

#include "engine/base/Log.h"
#include "keynav/BKeyManage.h"
#include "keynav/UseKeyBase.h"

namespace {

// Keys pass through such a layer to the layers below it.
bool letsKeysThrough(const UseKeyBase& layer) {
    return layer.getKeyPenetrate();
}

// A layer switched off stops every key, for itself and for the layers below it.
bool stopsKeys(const UseKeyBase& layer) {
    return !layer.getControl();
}

void touch(const eng::Vec2& point, bool pressed) {
    if (pressed) {
        BKeyManage::onTouthBegin(nullptr, point);
    } else {
        BKeyManage::onTouthEnded(nullptr, point);
    }
}

// A direction key that the layer's grid took, rather than a binding or a key touch: only such a
// key runs the direction-key callbacks (the remote's click among them).
bool movesGridFocus(BkeyCode code, const std::optional<eng::Vec2>& target) {
    return target && isDirectionKey(code);
}

// The binding's position if the layer binds the key, else the key touch of the code.
void fallback(BKeyManage& manager, UseKeyBase& layer, BkeyCode code, bool pressed) {
    if (!manager.baseTouth(&layer, code, pressed)) manager.PointTouth(code, pressed);
}

}  // namespace

BKeyControlBase::~BKeyControlBase() {
    for (UseKeyBase* layer : m_keys) layer->m_pKeyStack = nullptr;
}

void BKeyControlBase::addKey(UseKeyBase* layer) {
    if (!layer) return;
    if (layer->m_pKeyStack) {
        eng::log("key stack: a layer already on a key stack keeps its place");
        return;
    }
    if (UseKeyBase* covered = getTopKey()) covered->_setShowChosenBox(false);
    m_keyIndex[layer] = m_keys.size();
    m_keys.push_back(layer);
    layer->m_pKeyStack = this;
    layer->_setShowChosenBox(true);
}

void BKeyControlBase::removeKey(UseKeyBase* layer) {
    auto found = m_keyIndex.find(layer);
    if (found == m_keyIndex.end()) return;
    size_t at = found->second;
    m_keyIndex.erase(found);
    m_keys.erase(m_keys.begin() + long(at));
    for (size_t i = at; i < m_keys.size(); ++i) m_keyIndex[m_keys[i]] = i;
    layer->m_pKeyStack = nullptr;
    layer->_setShowChosenBox(false);
    if (UseKeyBase* top = getTopKey()) top->_setShowChosenBox(true);
}

void BKeyControlBase::takeKeys(BKeyControlBase& from) {
    std::vector<UseKeyBase*> layers;
    layers.swap(from.m_keys);
    from.m_keyIndex.clear();
    for (UseKeyBase* layer : layers) {
        layer->m_pKeyStack = nullptr;
        addKey(layer);
    }
    m_bTouchDown = m_bTouchDown || from.m_bTouchDown;
    from.m_bTouchDown = false;
}

UseKeyBase* BKeyControlBase::chooseLayer() const {
    for (auto it = m_keys.rbegin(); it != m_keys.rend(); ++it) {
        if (letsKeysThrough(**it)) continue;
        return stopsKeys(**it) ? nullptr : *it;
    }
    return nullptr;
}

void BKeyControlBase::dispatchKey(BkeyCode code, bool pressed) {
    UseKeyBase* layer = chooseLayer();
    if (layer && takeStroke(*layer, pressed)) return handleKey(*layer, code, pressed);
    if (!pressed) withdrawTouch();
}

// A press is the layer's own; a release counts only on the layer that took its press.
bool BKeyControlBase::takeStroke(UseKeyBase& layer, bool pressed) {
    if (!pressed && !layer.m_bPressed) return false;
    layer.m_bPressed = pressed;
    m_bTouchDown = pressed;
    return true;
}

// Nothing of the stack is used once the touch is made: a touch handler may replace the stack,
// which deletes it.
void BKeyControlBase::handleKey(UseKeyBase& layer, BkeyCode code, bool pressed) {
    BKeyManage* manager = BKeyManage::getKeyManager();
    if (!manager) return;
    std::optional<eng::Vec2> target = layer.keyTarget(code, pressed);
    if (!target) return fallback(*manager, layer, code, pressed);
    touch(*target, pressed);
    if (!movesGridFocus(code, target)) return;
    if (pressed) {
        manager->DirKeyUpCallBack(code);
    } else {
        manager->DirKeyDownCallBack(code);
    }
    // The touch or a callback may have closed the layer (or put it on a new stack).
    BKeyControlBase* stack = manager->getBKeyControl();
    if (!stack || !stack->holds(&layer)) return;
    if (pressed) {
        layer.onDirKeyReleased(code);
    } else {
        layer.onDirKeyPressed(code);
    }
}

// A release that no layer takes still ends what its press began, so that the next key's touch
// is not lost behind a touch left down; the stale latches go with it.
void BKeyControlBase::withdrawTouch() {
    for (UseKeyBase* layer : m_keys) layer->m_bPressed = false;
    if (!m_bTouchDown) return;
    m_bTouchDown = false;
    BKeyManage::onTouthCancelled(nullptr, eng::Vec2());
}
