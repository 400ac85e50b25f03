// The holder of the hero object: the controller reaches the hero's armatures through it, and
// the weapon set-up hangs the gun's flash and effects on it.
#pragma once

#include "engine/scene/Layer.h"
#include "play/CHero.h"
#include "play/MonsterInfomation.h"

class CFlashControl : public eng::Layer {
public:
    static CFlashControl* Create(int heroType, eng::Node* map);
    CHero* GetHero() const { return m_pHero; }
    // The kind's armature at the monster's position on the map, paused and resumed with the
    // hero; null (logged) when the kind's files are missing.
    eng::Armature* CreateMonster(MonsterInfomation* m);

    // The weapon slot in hand (0 the knife): the muzzle flash fires only with a gun.
    void SetSlot(int slot) { m_iSlot = slot; }
    int GetSlot() const { return m_iSlot; }
    // Turns the muzzle-flash armature to `facing` and plays its animation `kind` (-1 none).
    void Fire(int kind, float facing);

private:
    CFlashControl() = default;
    CHero* m_pHero = nullptr;  // a child
    int m_iSlot = 1;
};
