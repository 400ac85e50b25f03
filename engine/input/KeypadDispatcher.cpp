/*
 * Passes the Back key to its listening layers, which it holds as plain pointers without retaining
 * them, so each must be removed before it is destroyed.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace eng {

KeypadDispatcher& KeypadDispatcher::instance() {
    static KeypadDispatcher dispatcher;
    return dispatcher;
}

void KeypadDispatcher::add(Layer* layer) {
    if (std::find(m_layers.begin(), m_layers.end(), layer) == m_layers.end())
        m_layers.push_back(layer);
}

void KeypadDispatcher::remove(Layer* layer) {
    m_layers.erase(std::remove(m_layers.begin(), m_layers.end(), layer), m_layers.end());
}

bool KeypadDispatcher::dispatchBack() {
    if (m_layers.empty()) return false;
    // Works on a copy because keyBackClicked() may add or remove layers: a removed one is skipped,
    // an added one waits for the next key.
    std::vector<Layer*> layers(m_layers.rbegin(), m_layers.rend());
    for (Layer* layer : layers) {
        if (std::find(m_layers.begin(), m_layers.end(), layer) == m_layers.end()) continue;
        // Keeps the layer alive while its own callback runs.
        layer->retain();
        layer->keyBackClicked();
        layer->release();
    }
    return true;
}

}  // namespace eng
