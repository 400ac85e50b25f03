/*
 * Keeps one callback per key in a sorted map and, on request, runs them in key order to build a
 * state object, skipping the keys whose callback wrote nothing.
 */
#include "host/StateProviders.h"

#include "engine/base/Log.h"

namespace host {

namespace {
bool isReserved(const std::string& key) {
    return key == "frame" || key == "scene";
}
}  // namespace

StateProviders& StateProviders::instance() {
    static StateProviders providers;
    return providers;
}

bool StateProviders::add(const std::string& key, Provider provider) {
    // An empty std::function would throw std::bad_function_call once fill() ran it, so it is
    // turned away here.
    if (isReserved(key) || key.empty() || !provider) {
        eng::log("state: no provider can be added under \"%s\"", key.c_str());
        return false;
    }
    m_providers[key] = std::move(provider);
    return true;
}

void StateProviders::remove(const std::string& key) {
    m_providers.erase(key);
}

void StateProviders::fill(Json::Value& state) const {
    for (const auto& [key, provider] : m_providers) {
        Json::Value value;
        provider(value);
        if (!value.isNull()) state[key] = value;
    }
}

}  // namespace host
