// Who answers a layout file's names: the document root ("root", the default) or the owner given
// to the reader ("owner"). Also the one way layout reading writes its log lines.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace eng {

class LayoutOwner;

struct LayoutTargets {
    LayoutOwner* root = nullptr;   // the document root, when it is an owner
    LayoutOwner* owner = nullptr;  // the owner given to the reader

    // The target a file entry names (a null value names the root). False with a reason when the
    // name is unknown or names a target that is absent.
    bool resolve(const Value& targetName, LayoutOwner*& target, std::string& reason) const;
};

// "layout <document>: <message>"
void logLayout(const std::string& document, const std::string& message);

}  // namespace eng
