// The key stack of the engine demonstration: every accepted remote key goes to the
// demonstration on stage.
#pragma once

#include "keynav/BKeyControlBase.h"

namespace host {

class DemoKeyControl : public BKeyControlBase {
public:
    void dispatchKey(BkeyCode code, bool pressed) override;
};

}  // namespace host
