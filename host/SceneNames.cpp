/*
 * Finds a printable name for a scene by testing its nodes against registered matchers. The scene
 * itself is tried before its children, and only direct children are looked at, not deeper nodes.
 */
#include "host/SceneNames.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace host {

SceneNames& SceneNames::instance() {
    static SceneNames names;
    return names;
}

void SceneNames::add(const std::string& name, Matcher matches) {
    // An empty matcher is dropped, since calling it in nameOfNode would throw.
    if (matches) m_names.emplace_back(name, std::move(matches));
}

std::string SceneNames::nameOfNode(eng::Node* node) const {
    for (const auto& [name, matches] : m_names) {
        if (matches(node)) return name;
    }
    return "";
}

std::string SceneNames::nameOf(eng::Scene* scene) const {
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene))
        scene = transition->inScene();
    // Tested after the transition is resolved, so it also covers a missing incoming scene.
    if (!scene) return "";
    std::string own = nameOfNode(scene);
    if (!own.empty()) return own;
    for (eng::Node* child : scene->getChildren()) {
        std::string name = nameOfNode(child);
        if (!name.empty()) return name;
    }
    return "";
}

}  // namespace host
