/*
 * Creates a hero inside an autoreleased holder layer that keeps it as a child.
 */
#include "CFlashControl.h"

CFlashControl* CFlashControl::Create(int heroType, eng::Node* map) {
    auto* holder = new CFlashControl();
    holder->autorelease();
    holder->m_pHero = CHero::Create(heroType, map);
    holder->addChild(holder->m_pHero);
    return holder;
}
