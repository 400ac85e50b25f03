// The holder of the hero object: the controller reaches the hero's armatures through it, and
// the weapon set-up hangs the gun's flash and effects on it.
#pragma once

#include "CHero.h"
#include "engine/scene/Layer.h"

class CFlashControl : public eng::Layer {
public:
    static CFlashControl* Create(int heroType, eng::Node* map);
    CHero* GetHero() const { return m_pHero; }

private:
    CFlashControl() = default;
    CHero* m_pHero = nullptr;  // a child
};
