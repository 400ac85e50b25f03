/*
 * Writes the key-navigation stack and the key manager's gates as JSON. Two registered callbacks
 * replace the value they are given with a freshly built one; the stack's callback walks the layers
 * in stored order and describes each through small helpers. Nothing is cached, so a report
 * reflects the moment it is taken. A missing key manager gives null in both.
 */
#include "host/KeyState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "host/StateProviders.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"
#include "keynav/ChosenBox.h"
#include "keynav/UseKeyBase.h"

namespace host {

namespace {

// The layer's own class, as written in the code.
std::string className(const UseKeyBase& layer) {
    const char* raw = typeid(layer).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. On failure it
    // returns null and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

Json::Value pair(float a, float b) {
    Json::Value value(Json::arrayValue);
    value.append(a);
    value.append(b);
    return value;
}

const char* highlightKind(const BKeyChosenBoxBase* box) {
    if (!box) return "none";
    // The hand is tested first, so an object that passes both casts is reported as a hand.
    if (dynamic_cast<const ChosenBoxHand*>(box)) return "hand";
    if (dynamic_cast<const ChosenBox*>(box)) return "box";
    return "other";
}

Json::Value highlightState(const BKeyChosenBoxBase* box) {
    Json::Value highlight;
    highlight["kind"] = highlightKind(box);
    // False without a box; the position is then left out altogether.
    highlight["visible"] = box && box->isVisible();
    if (box) highlight["position"] = pair(box->getPositionX(), box->getPositionY());
    return highlight;
}

Json::Value layerState(const UseKeyBase& layer) {
    Json::Value state;
    state["class"] = className(layer);
    state["control"] = layer.getControl();
    state["penetrate"] = layer.getKeyPenetrate();
    Json::Value rows(Json::arrayValue);
    for (int row = 0; row < layer.getItemNum(); ++row) rows.append(layer.getRowPointNum(row));
    state["rows"] = rows;
    Json::Value focus(Json::arrayValue);
    // Row before column: focus in row 2, column 0 is written [2, 0].
    focus.append(layer.getKeyIndexY());
    focus.append(layer.getKeyIndexX());
    state["focus"] = focus;
    // Null when the focus is on no point.
    if (const BKeyPoint* point = layer.getBKeyPoint()) {
        eng::Vec2 at = point->getKeyPoint();
        eng::Size size = point->getKeySize();
        state["point"]["position"] = pair(at.x, at.y);
        state["point"]["size"] = pair(size.width, size.height);
    } else {
        state["point"] = Json::Value();
    }
    state["highlight"] = highlightState(layer.getChosenBox());
    return state;
}

}  // namespace

Json::Value keyStackState() {
    BKeyManage* manager = BKeyManage::getKeyManager();
    BKeyControlBase* stack = manager ? manager->getBKeyControl() : nullptr;
    // A manager without a stack also reports null, which differs from an empty array: that means a
    // stack holding no layers.
    if (!stack) return Json::Value();
    Json::Value layers(Json::arrayValue);
    for (const UseKeyBase* layer : stack->getKeys()) layers.append(layerState(*layer));
    return layers;
}

Json::Value keyGatesState() {
    const BKeyManage* manager = BKeyManage::getKeyManager();
    if (!manager) return Json::Value();
    Json::Value gates;
    gates["control"] = manager->getControl();
    gates["keyHeld"] = manager->isKeyHeld();
    gates["blockers"] = Json::UInt64(BKeyManage::blockerCount());
    return gates;
}

void registerKeyState() {
    StateProviders::instance().add("keys", [](Json::Value& keys) { keys = keyStackState(); });
    StateProviders::instance().add("keyGates", [](Json::Value& gates) { gates = keyGatesState(); });
}

}  // namespace host
