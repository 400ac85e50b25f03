// Reads a layout document (the game's "N.ccbi" files, our own JSON format described in
// LayoutFormat.md) into a node tree with its timeline player. For each node, in file order: the
// loader of its class name makes it and applies its properties; then its menu callback, custom
// properties and member are bound through the document root (or the owner); then its key frames
// and its children are read; then, if the node is a LayoutOwner, its onNodeLoaded() runs. Once
// the tree is complete the timeline callbacks are resolved and the autoplay timeline starts.
//
// Bad input never crashes: a file that cannot be read or parsed, or a root that cannot be built,
// gives nullptr; a bad node is left out with its subtree; a bad property or key frame is left out.
// Each case writes one log line naming the document and the node. A file read but refused as a
// whole is reported damaged to FileUtils, with the reason.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelinePlayer.h"

namespace eng {

class LayoutOwner;
class Node;

class LayoutReader {
public:
    // The library must outlive the reader.
    explicit LayoutReader(const NodeLoaderLibrary& library) : m_library(library) {}

    // The autoreleased root of the document at an asset path, or nullptr. `player`, when given,
    // receives the document's timeline player (also kept by the reader until its next read).
    Node* readNodeGraphFromFile(const std::string& file, LayoutOwner* owner = nullptr,
                                TimelinePlayer** player = nullptr);
    // The same from the document's text; `documentName` names it in log lines.
    Node* readNodeGraphFromText(const std::string& text, const std::string& documentName,
                                LayoutOwner* owner = nullptr, TimelinePlayer** player = nullptr);

    // The timeline player of the last document read, or nullptr after a failed read.
    TimelinePlayer* getTimelinePlayer() const { return m_player.get(); }

private:
    struct Build;
    // Logs why the document gives no tree and keeps it for the file's report; nullptr.
    Node* refuse(const std::string& documentName, const std::string& why);
    Node* readDocument(const ValueMap& document, Build& build);
    Node* readNode(const ValueMap& entry, Build& build, const std::string& path, int depth);
    Node* createNode(const ValueMap& entry, Build& build, const std::string& path,
                     const NodeLoader*& loader);
    void readChildren(Node* node, const ValueMap& entry, Build& build, const std::string& path,
                      int depth);
    void applyProperties(Node* node, const NodeLoader& loader, const Value& properties,
                         Build& build, const std::string& where);
    void bindCallback(Node* node, const ValueMap& entry, Build& build, const std::string& where);
    void bindMember(Node* node, const ValueMap& entry, Build& build, const std::string& where);
    void assignCustomProperties(Node* node, const Value& properties, Build& build,
                                const std::string& where);

    const NodeLoaderLibrary& m_library;
    RefPtr<TimelinePlayer> m_player;
    std::string m_refusal;  // why the last document gave no tree
};

}  // namespace eng
