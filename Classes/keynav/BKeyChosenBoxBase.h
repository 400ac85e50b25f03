// Base of the focus highlights: a node that a key-navigable layer places over its focused point
// and sizes to it.
#pragma once

#include "engine/scene/Node.h"

class BKeyChosenBoxBase : public eng::Node {
public:
    // Fits the highlight to a focus point of this size.
    virtual void setChosenBoxSize(const eng::Size& size) { setContentSize(size); }

protected:
    BKeyChosenBoxBase() = default;
};
