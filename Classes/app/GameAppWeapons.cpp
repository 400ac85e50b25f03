// Weapon figures from the weapon table at the weapon's upgrade level in the progress record.
#include "app/GameApp.h"
#include "app/GameTables.h"

namespace {

constexpr int kNoDisplay = -1;
static_assert(kWeaponIds == GameApp::kWeaponCount, "the weapon table covers every weapon id");

bool isWeapon(int id) {
    return id >= 0 && id < kWeaponIds;
}

}  // namespace

int GameApp::WeaponIndex(int id) {
    if (id < kFirstDisplayedWeapon || !isWeapon(id)) return kNoDisplay;
    return kWeaponDisplay[id - kFirstDisplayedWeapon];
}

// An id outside the table has no figures (0), so no caller reads past the table.
int GameApp::WeaponSpeed(int id) {
    if (!isWeapon(id)) return 0;
    return kWeaponIntervalBase[id] - kWeaponIntervalStep[id] * s_WeaponLevel[id];
}

int GameApp::WeaponDamage(int id) {
    if (!isWeapon(id)) return 0;
    return kWeaponDamageBase[id] + kWeaponDamageStep[id] * s_WeaponLevel[id];
}
