// The shop's changes to the progress record: buying, upgrading and equipping an entry, and the
// equipment check that keeps both slots on weapons the current hero can use. Every purchase is
// on storage, in one flush, when its call returns; a refused one changes and writes nothing.
// The screen's controls (ccbShopMenu::OnBuy and the rest) call these and then redraw.
#pragma once

class ShopPurchase {
public:
    // Buying is open for a usable entry the player can pay for: a weapon not yet owned, a heal
    // pack below three, a grenade below 99.
    static bool CanBuy(int entry);
    // Pays, then: a consumable counts one more; a weapon is owned and arrives with 999 rounds.
    // False (nothing changed) when CanBuy is false.
    static bool Buy(int entry);

    // Upgrading is open for an owned, usable weapon below level 3 the player can pay for.
    static bool CanUpgrade(int entry);
    static bool Upgrade(int entry);

    // Equipping is open for an owned, usable weapon that is in neither slot.
    static bool CanEquip(int entry);
    // Puts the weapon in the slot of its kind and returns the entry it replaced there, or -1
    // (nothing changed) for an entry that cannot be equipped. Saved by the equip's end
    // (GameApp::SaveStatus), as a slot change on its own loses nothing.
    static int SetWeaponUse(int entry);
    // The slot an entry of that kind goes to; -1 for the consumables.
    static int SlotOf(int entry);
    static bool IsEquipped(int entry);

    // Run with every shop build and before a level the runner starts directly: a close-combat
    // slot the hero cannot use gets the hero's own blade (2, 14 or 15); a gun slot the hero
    // cannot use gets the last owned usable gun of the display order, or stays. A slot holding
    // an entry of the wrong kind counts as unusable. Logs each record value outside its domain,
    // then saves (GameApp::SaveStatus).
    static void EquipmentCheck();
};
