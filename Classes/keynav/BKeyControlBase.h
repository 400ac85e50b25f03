// The key stack: the key-navigable layers, bottom to top in the order they were built. It
// receives every key that passed the key manager's gates and hands it to the one layer that
// handles it, which turns it into a synthesised touch and moves its focus. The key manager owns
// the one stack in use; a stack that replaces it takes over its layers.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "keynav/BkeyCode.h"

class UseKeyBase;

class BKeyControlBase {
public:
    BKeyControlBase() = default;
    BKeyControlBase(const BKeyControlBase&) = delete;
    BKeyControlBase& operator=(const BKeyControlBase&) = delete;
    // The layers still on the stack stay alive and simply leave it.
    virtual ~BKeyControlBase();

    // Called once when the key manager installs the stack.
    virtual void initKeyControl() {}
    // An accepted key went down (pressed) or came up: the top layer that neither lets keys
    // through nor is switched off handles it; with none, the key is dropped. The touches it
    // makes may replace the stack (and so delete it) on the way.
    virtual void dispatchKey(BkeyCode code, bool pressed);

    // Puts the layer on top, hiding the highlight of the layer it covers.
    void addKey(UseKeyBase* layer);
    // Takes the layer out; the layer now on top shows its highlight again. A layer that is not
    // on the stack is ignored.
    void removeKey(UseKeyBase* layer);
    // Moves every layer of `from` onto this stack, in their order, with the key held on them.
    void takeKeys(BKeyControlBase& from);
    // Ends the key held on the stack without a release reaching a layer: its touch is cancelled
    // (tapping nothing) and the layers forget the press.
    void withdrawTouch();

    bool holds(const UseKeyBase* layer) const { return m_keyIndex.count(layer) != 0; }
    // The top layer, or nullptr.
    UseKeyBase* getTopKey() const { return m_keys.empty() ? nullptr : m_keys.back(); }
    // The layers, bottom to top.
    const std::vector<UseKeyBase*>& getKeys() const { return m_keys; }

protected:
    std::vector<UseKeyBase*> m_keys;                      // bottom to top
    std::map<const UseKeyBase*, std::size_t> m_keyIndex;  // position of each layer in m_keys

private:
    UseKeyBase* chooseLayer() const;
    bool takeStroke(UseKeyBase& layer, bool pressed);
    void handleKey(UseKeyBase& layer, BkeyCode code, bool pressed);

    // A synthesised touch began on a press and has not ended yet.
    bool m_bTouchDown = false;
};
