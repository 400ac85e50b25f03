// The key stack of a running level: every key that passes the key manager's gates becomes a
// touch at the controller's binding for that key, which then reaches the control buttons or
// the open question exactly as a finger's touch would.
#pragma once

#include "keynav/BKeyControlBase.h"

class CGameKeyControl : public BKeyControlBase {
public:
    void dispatchKey(BkeyCode code, bool pressed) override;
};
