// The hero's health in the level: the hits it takes.
#include "play/CGameControler.h"

void CGameControler::BeAttack(int damage) {
    // The hit effects, the blood and the death that follows come with the health display.
    m_bPerfect = false;
    m_iHealth -= damage;
    m_iDamageTaken += damage;
    m_bComboShown = false;
    m_iCombo = 0;
}
