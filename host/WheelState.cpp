/*
 * Describes the login wheel's spin, its prize slots and its places as JSON. fillWheel reads the
 * layer behind the static pointer on each call and only looks at it, so taking a state does not
 * disturb a spin.
 */
#include "host/WheelState.h"

#include "host/StateProviders.h"
#include "screens/ccbLoginEDLayer.h"

namespace host {

namespace {

Json::Value entryOf(const PrizeEntry& entry) {
    Json::Value e;
    e["index"] = entry.index;
    e["kind"] = entry.kind;
    e["amount"] = entry.amount;
    e["tier"] = entry.tier;
    e["chance"] = entry.chance;
    return e;
}

void fillWheel(Json::Value& wheel) {
    const ccbLoginEDLayer* w = ccbLoginEDLayer::s_pccbLoginEDLayer;
    // With no wheel the value stays null and "wheel" is left out; a wheel that exists but is
    // hidden is still reported, with "visible" false.
    if (!w) return;
    wheel["visible"] = w->isVisible();
    wheel["m_bSpinning"] = w->m_bSpinning;
    wheel["m_iTick"] = w->m_iTick;
    wheel["m_bDecided"] = w->m_bDecided;
    wheel["m_iChosen"] = w->m_iChosen;
    // `slots` refers to the array inside `wheel`, so the appends land there; a copy would leave
    // the reported array empty.
    Json::Value& slots = wheel["slots"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < loginwheel::kSlotCount; ++i) slots.append(entryOf(w->Slot(i)));
    Json::Value& places = wheel["places"] = Json::Value(Json::arrayValue);
    for (int p = 0; p < ccbLoginEDLayer::kPlaces; ++p) {
        Json::Value place;
        place["slot"] = w->PlaceSlot(p);
        place["sprite"] = w->m_iPlaceSprite[size_t(p)];
        place["x"] = w->PlaceX(p);
        places.append(place);
    }
}

}  // namespace

void registerWheelState() {
    StateProviders::instance().add("wheel", fillWheel);
}

}  // namespace host
