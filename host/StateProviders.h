// What a state file reports. The host writes "frame" and "scene" itself; everything else comes
// from providers, each filling the value under its own key (the gameplay controller's figures
// under "controller", the progress record under "record"). A provider that leaves its value
// null is left out of the file, so "controller" can be absent outside a level.
//
//   host::StateProviders::instance().add("record", [](Json::Value& record) {
//       record["s_Money"] = GameApp::s_Money;
//   });
#pragma once

#include <json/json.h>

#include <functional>
#include <map>
#include <string>

namespace host {

class StateProviders {
public:
    using Provider = std::function<void(Json::Value& value)>;

    static StateProviders& instance();

    // Adds the provider of a key, or replaces the one it had. "frame" and "scene" are the
    // host's own and are refused.
    bool add(const std::string& key, Provider provider);
    void remove(const std::string& key);
    // Adds every provider's value under its key to the object `state`.
    void fill(Json::Value& state) const;

private:
    std::map<std::string, Provider> m_providers;
};

}  // namespace host
