/*
 * Passes a key's press or release to the key manager along with the running controller, and drops
 * it when either is absent.
 */
#include "CGameKeyControl.h"

#include "CGameControler.h"
#include "keynav/BKeyManage.h"

void CGameKeyControl::dispatchKey(BkeyCode code, bool pressed) {
    CGameControler* controler = CGameControler::GetGameControler();
    BKeyManage* manager = BKeyManage::getKeyManager();
    if (controler && manager) manager->baseTouth(controler, code, pressed);
}
