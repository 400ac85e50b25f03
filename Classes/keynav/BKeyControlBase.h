// The key stack: it receives every key that passed the key manager's gates and hands it to the
// layer that handles it. The key manager owns the one stack in use.
#pragma once

#include "keynav/BkeyCode.h"

class BKeyControlBase {
public:
    BKeyControlBase() = default;
    BKeyControlBase(const BKeyControlBase&) = delete;
    BKeyControlBase& operator=(const BKeyControlBase&) = delete;
    virtual ~BKeyControlBase() = default;

    // Called once when the key manager installs the stack.
    virtual void initKeyControl() {}
    // An accepted key went down (pressed) or came up. A stack that holds no layer drops it.
    virtual void dispatchKey(BkeyCode /*code*/, bool /*pressed*/) {}
};
