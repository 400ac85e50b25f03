// Hands the Back key to the layers that asked for it, most recently entered first.
#pragma once

#include <vector>

namespace eng {

class Layer;

class KeypadDispatcher {
public:
    static KeypadDispatcher& instance();
    void add(Layer* layer);
    void remove(Layer* layer);
    // Calls keyBackClicked() on every listening layer; false if none listens.
    bool dispatchBack();

private:
    std::vector<Layer*> m_layers;
};

}  // namespace eng
