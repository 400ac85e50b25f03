/*
 * Stores the node before the virtual init(), so overrides can read it.
 */
#include "keynav/ManagerBase.h"

void ManagerBase::init(eng::Node* node) {
    m_pNode = node;
    init();
}
