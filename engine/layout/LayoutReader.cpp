#include "engine/layout/LayoutReader.h"

#include <json/json.h>

#include <set>

#include "engine/base/FileUtils.h"
#include "engine/formats/JsonParse.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutTargets.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/TimelineReader.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

constexpr int kFormatVersion = 1;
// Deeper trees are refused rather than read on an ever deeper stack.
constexpr int kMaxDepth = 64;

// Entries outside these sets are reported and otherwise ignored, so a misspelt key shows up in the
// log. A new kind of entry must be added here as well as read below.
const std::set<std::string> kDocumentKeys = {"version", "root", "timelines", "autoplay"};
const std::set<std::string> kNodeKeys = {
    "class",        "tag",      "properties",     "customProperties", "member",
    "memberTarget", "callback", "callbackTarget", "keyframes",        "children"};

Json::CharReaderBuilder documentSyntax() {
    Json::CharReaderBuilder builder;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    builder["allowComments"] = false;
    return builder;
}

}  // namespace

// Lives for one read only, so nothing from an earlier document carries over into the next.
struct LayoutReader::Build {
    std::string document;
    LayoutTargets targets;
    Node* root = nullptr;
    TimelineReader timelines;
    std::set<std::string> unresolvedCallbacks;

    Build(const std::string& name, LayoutOwner* owner) : document(name), timelines(name) {
        targets.owner = owner;
    }
    void report(const std::string& message) const { logLayout(document, message); }
};

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, LayoutOwner* owner,
                                          TimelinePlayer** player) {
    std::optional<std::string> text = FileUtils::instance().readText(file);
    if (!text) {
        m_player.reset();
        if (player) *player = nullptr;
        logLayout(file, "cannot be read");
        return nullptr;
    }
    Node* root = readNodeGraphFromText(*text, file, owner, player);
    if (!root) FileUtils::instance().reportDamaged(file, m_refusal);
    return root;
}

Node* LayoutReader::readNodeGraphFromText(const std::string& text, const std::string& documentName,
                                          LayoutOwner* owner, TimelinePlayer** player) {
    m_player.reset();
    if (player) *player = nullptr;
    Json::Value json;
    std::string errors;
    if (!parseJson(documentSyntax(), text, json, errors))
        return refuse(documentName, "is not valid JSON: " + errors);
    if (!json.isObject()) return refuse(documentName, "is not a JSON object");
    Build build(documentName, owner);
    Node* root = readDocument(valueFromJson(json).asValueMap(), build);
    if (root && player) *player = m_player.get();
    return root;
}

Node* LayoutReader::refuse(const std::string& documentName, const std::string& why) {
    logLayout(documentName, why);
    m_refusal = why;
    return nullptr;
}

Node* LayoutReader::readDocument(const ValueMap& document, Build& build) {
    const Value& version = valueAt(document, "version");
    int number = kFormatVersion;
    if (!version.isNull() && (!readInt(version, number) || number != kFormatVersion)) {
        return refuse(build.document, "has version " + describeValue(version) +
                                          "; this reader reads version " +
                                          std::to_string(kFormatVersion));
    }
    for (const auto& entry : document) {
        if (!kDocumentKeys.count(entry.first)) {
            build.report("unknown entry \"" + entry.first + "\" ignored");
        }
    }
    const Value& rootEntry = valueAt(document, "root");
    if (rootEntry.type() != Value::Type::Map)
        return refuse(build.document, "has no \"root\" node object");
    build.timelines.readTimelines(valueAt(document, "timelines"));
    Node* root = readNode(rootEntry.asValueMap(), build, "root", 0);
    if (!root) return refuse(build.document, "the root node could not be built; nothing is loaded");
    build.timelines.resolveCallbacks(build.targets);
    std::string autoplay = build.timelines.autoplayName(valueAt(document, "autoplay"));
    m_player = TimelinePlayer::create(root, build.timelines.take(), build.document);
    if (!autoplay.empty()) m_player->runTimeline(autoplay);
    return root;
}

// Builds one node and its whole subtree, or gives null and leaves both out. path is the trail of
// child indices used in messages: root/0/1 is the second child of the root's first child.
Node* LayoutReader::readNode(const ValueMap& entry, Build& build, const std::string& path,
                             int depth) {
    // The root has depth 0, so depth 64 is still read and 65 is refused.
    if (depth > kMaxDepth) {
        build.report("node " + path + " lies deeper than " + std::to_string(kMaxDepth) +
                     " levels; left out");
        return nullptr;
    }
    const NodeLoader* loader = nullptr;
    Node* node = createNode(entry, build, path, loader);
    if (!node) return nullptr;
    // Label for the messages below, such as "node root/0/1 (Layer, tag 7)"; the tag part is
    // dropped when the node has none.
    std::string where =
        "node " + path + " (" + valueAt(entry, "class").asString() +
        (node->getTag() == Node::kInvalidTag ? "" : ", tag " + std::to_string(node->getTag())) +
        ")";
    for (const auto& item : entry) {
        if (!kNodeKeys.count(item.first)) {
            build.report(where + ": unknown entry \"" + item.first + "\" ignored");
        }
    }
    applyProperties(node, *loader, valueAt(entry, "properties"), build, where);
    bindCallback(node, entry, build, where);
    assignCustomProperties(node, valueAt(entry, "customProperties"), build, where);
    // The target receives a node whose properties are set, but whose children from the file are
    // not built and which is not yet added to its parent.
    bindMember(node, entry, build, where);
    build.timelines.readKeyframes(node, node == build.root, valueAt(entry, "keyframes"), where);
    readChildren(node, entry, build, path, depth);
    // The children have had this call already, from within readChildren. The node itself is added
    // to its parent only after readNode returns, so the hook cannot count on a parent.
    if (auto* listener = dynamic_cast<LayoutOwner*>(node)) listener->onNodeLoaded(node);
    return node;
}

// Gives null, after a log line, when the class name, loader or node is lacking. On success loader
// is the one that made the node, which applyProperties needs.
Node* LayoutReader::createNode(const ValueMap& entry, Build& build, const std::string& path,
                               const NodeLoader*& loader) {
    std::string className;
    if (!readString(valueAt(entry, "class"), className) || className.empty()) {
        build.report("node " + path + " has no class name; left out");
        return nullptr;
    }
    loader = m_library.loaderFor(className);
    if (!loader) {
        build.report("node " + path + " has unknown class \"" + className + "\"; left out");
        return nullptr;
    }
    const Value& properties = valueAt(entry, "properties");
    // The loader is shown the properties already at creation; applyProperties still goes through
    // all of them afterwards.
    Node* node = loader->createNode(properties.asValueMap());
    if (!node) {
        build.report("node " + path + ": the loader of \"" + className + "\" made no node");
        return nullptr;
    }
    const Value& tag = valueAt(entry, "tag");
    int number = Node::kInvalidTag;
    if (!tag.isNull() && !readInt(tag, number)) {
        build.report("node " + path + ": tag " + describeValue(tag) + " is not an integer");
    }
    node->setTag(number);
    // A parent is made before its children, so the first node is the document root. targets.root
    // stays null if that node is no LayoutOwner.
    if (!build.root) {
        build.root = node;
        build.targets.root = dynamic_cast<LayoutOwner*>(node);
    }
    return node;
}

void LayoutReader::readChildren(Node* node, const ValueMap& entry, Build& build,
                                const std::string& path, int depth) {
    const Value& children = valueAt(entry, "children");
    if (children.isNull()) return;
    if (children.type() != Value::Type::Vector) {
        build.report("node " + path + ": \"children\" is not a list; no children");
        return;
    }
    const ValueVector& list = children.asValueVector();
    // A child that fails is left out with its subtree while its siblings go on. Indices count the
    // file's list, so after a dropped child 0 the next is still root/1.
    for (size_t i = 0; i < list.size(); ++i) {
        std::string childPath = path + "/" + std::to_string(i);
        if (list[i].type() != Value::Type::Map) {
            build.report("node " + childPath + " is not an object; left out");
            continue;
        }
        if (Node* child = readNode(list[i].asValueMap(), build, childPath, depth + 1)) {
            node->addChild(child);
        }
    }
}

void LayoutReader::applyProperties(Node* node, const NodeLoader& loader, const Value& properties,
                                   Build& build, const std::string& where) {
    if (properties.isNull()) return;
    if (properties.type() != Value::Type::Map) {
        build.report(where + ": \"properties\" is not an object; ignored");
        return;
    }
    for (const auto& [name, value] : properties.asValueMap()) {
        // No result ends the loop, so one bad property does not cost the node its others.
        switch (loader.applyProperty(node, name, value)) {
            case PropertyResult::Applied:
                break;
            case PropertyResult::Unknown:
                build.report(where + ": unknown property \"" + name + "\" ignored");
                break;
            case PropertyResult::BadValue:
                build.report(where + ": property \"" + name + "\" has a wrong value " +
                             describeValue(value) + "; ignored");
                break;
            case PropertyResult::Missing:
                build.report(where + ": property \"" + name + "\" names " + describeValue(value) +
                             ", which cannot be found; the node shows nothing for it");
                break;
        }
    }
}

void LayoutReader::bindCallback(Node* node, const ValueMap& entry, Build& build,
                                const std::string& where) {
    const Value& nameValue = valueAt(entry, "callback");
    if (nameValue.isNull()) return;
    std::string name;
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!readString(nameValue, name) || name.empty() || !item) {
        build.report(where + ": callback " + describeValue(nameValue) +
                     " ignored (a menu item takes a callback name)");
        return;
    }
    LayoutOwner* target = nullptr;
    std::string reason;
    MenuItem::Callback callback;
    // reason comes from resolve() when there is no target, or from the line below when the target
    // does not know the name; either way callback stays empty.
    if (build.targets.resolve(valueAt(entry, "callbackTarget"), target, reason)) {
        callback = target->resolveMenuCallback(name);
        if (!callback) reason = "no callback of that name";
    }
    if (!callback) {
        // insert() reports true only for a new name, so ten items naming the same missing callback
        // give one log line, which therefore mentions no node.
        if (build.unresolvedCallbacks.insert(name).second) {
            build.report("menu callback \"" + name + "\" is not resolved (" + reason +
                         "); its item does nothing");
        }
        return;
    }
    item->setCallback(std::move(callback));
}

void LayoutReader::assignCustomProperties(Node* node, const Value& properties, Build& build,
                                          const std::string& where) {
    if (properties.isNull()) return;
    if (properties.type() != Value::Type::Map) {
        build.report(where + ": \"customProperties\" is not an object; ignored");
        return;
    }
    // A node that is an owner takes its own custom properties; others go to the root.
    LayoutOwner* target = dynamic_cast<LayoutOwner*>(node);
    // The root is asked only when the node is no owner; a name that an owner declines is not
    // offered to the root. With neither at hand, each property is reported as not taken.
    if (!target) target = build.targets.root;
    for (const auto& [name, value] : properties.asValueMap()) {
        if (!target || !target->assignCustomProperty(name, value)) {
            build.report(where + ": custom property \"" + name + "\" was not taken");
        }
    }
}

void LayoutReader::bindMember(Node* node, const ValueMap& entry, Build& build,
                              const std::string& where) {
    const Value& nameValue = valueAt(entry, "member");
    if (nameValue.isNull()) return;
    std::string name;
    if (!readString(nameValue, name) || name.empty()) {
        build.report(where + ": member " + describeValue(nameValue) + " is not a name; ignored");
        return;
    }
    LayoutOwner* target = nullptr;
    std::string reason;
    // Failures are logged for each node, not once per name as in bindCallback.
    if (!build.targets.resolve(valueAt(entry, "memberTarget"), target, reason)) {
        build.report(where + ": member \"" + name + "\" is not bound (" + reason + ")");
    } else if (!target->assignMember(name, node)) {
        build.report(where + ": member \"" + name + "\" was not taken by its target");
    }
}

}  // namespace eng
