// A token that holds every remote key back while the key manager keeps it (for example while a
// pause opened by touch is on screen). It carries no data: being held is its whole meaning.
#pragma once

#include "engine/base/Ref.h"

class KeyEventBlocker : public eng::Ref {
public:
    static KeyEventBlocker* create();

private:
    KeyEventBlocker() = default;
};
