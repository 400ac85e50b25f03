/*
 * Passes each key to the key manager with the running controller; if either is absent, the key is
 * dropped.
 */
#include "play/CGameKeyControl.h"

#include "keynav/BKeyManage.h"
#include "play/CGameControler.h"

void CGameKeyControl::dispatchKey(BkeyCode code, bool pressed) {
    CGameControler* controler = CGameControler::GetGameControler();
    BKeyManage* manager = BKeyManage::getKeyManager();
    if (controler && manager) manager->baseTouth(controler, code, pressed);
}
