// Names for the state files' "scene": the class of the running scene's main layer. The host
// registers the game's layer classes under their names; the main layer is the scene's first
// child (in drawing order) of a registered class, or the scene itself if its class is
// registered. While a transition runs, the incoming scene is the one named.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace host {

class SceneNames {
public:
    using Matcher = std::function<bool(eng::Node*)>;

    static SceneNames& instance();

    // Classes are tried in the order they were added: add a derived class before its base.
    void add(const std::string& name, Matcher matches);
    template <typename T>
    void addClass(const std::string& name) {
        add(name, [](eng::Node* node) { return dynamic_cast<T*>(node) != nullptr; });
    }
    void clear() { m_names.clear(); }

    // The name of the scene's main layer; "" when none is registered or there is no scene.
    std::string nameOf(eng::Scene* scene) const;

private:
    std::string nameOfNode(eng::Node* node) const;

    std::vector<std::pair<std::string, Matcher>> m_names;
};

}  // namespace host
