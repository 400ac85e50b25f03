/*
 * Takes a snapshot of the shop menu and its preview through their getters. fillShop finds the shop
 * through its static pointer on each call, so registering it once is enough however often the shop
 * opens and closes.
 */
#include "host/ShopState.h"

#include "host/StateProviders.h"
#include "shop/ShopPreview.h"
#include "shop/ccbShopMenu.h"

namespace host {

namespace {

// Drawn: the node and every node it hangs from are visible.
bool Drawn(const eng::Node* node) {
    // A node's own flag can stay true under a hidden parent, hence the climb to the root. A null
    // node would count as drawn, so the caller tests for null first.
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void fillShop(Json::Value& s) {
    const ccbShopMenu* shop = ccbShopMenu::s_pccbShopMenu;
    // `s` stays null here, which keeps "shop" out of the file.
    if (!shop) return;
    s["page"] = shop->GetPage();
    s["view"] = shop->ShownView();
    s["selected"] = shop->GetSelected();
    s["ticks"] = shop->GetTicks();
    s["tutorialDone"] = shop->IsTutorialDone();
    s["guideStep"] = shop->GetGuideStep();
    s["equipRunning"] = shop->IsEquipRunning();
    s["switchReady"] = shop->IsSwitchReady();
    s["active"] = shop->IsActive();
    s["leaving"] = shop->IsLeaving();
    s["keyState"] = shop->GetKeyState();
    s["saleEntry"] = shop->GetSaleEntry();
    s["cardPrice"] = shop->CardPrice(shop->GetSelected());
    Json::Value detail;
    detail["buy"] = shop->BuyShown();
    detail["upgrade"] = shop->UpgradeShown();
    detail["equip"] = shop->EquipShown();
    detail["equipped"] = shop->EquippedShown();
    detail["max"] = shop->MaxShown();
    detail["stars"] = shop->StarsFilled();
    s["detail"] = detail;
    // Without a preview its keys are still written, as 0 or false.
    const ShopPreview* preview = shop->GetPreview();
    s["shots"] = preview ? preview->ShotCount() : 0;
    s["animation"] = preview ? preview->CurrentAnimation() : 0;
    s["flame"] = preview && preview->HasFlame();
    s["previewShown"] = preview && Drawn(preview);
}

}  // namespace

void registerShopState() {
    StateProviders::instance().add("shop", fillShop);
}

}  // namespace host
