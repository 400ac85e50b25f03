#include "engine/layout/LayoutTargets.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutValues.h"

namespace eng {

bool LayoutTargets::resolve(const Value& targetName, LayoutOwner*& target,
                            std::string& reason) const {
    std::string name = "root";
    if (!targetName.isNull() && !readString(targetName, name)) {
        reason = "target " + describeValue(targetName) + " is not \"root\" or \"owner\"";
        return false;
    }
    if (name == "root") {
        target = root;
        if (!target) reason = "the document root does not answer layout names";
    } else if (name == "owner") {
        target = owner;
        if (!target) reason = "no owner was given to the reader";
    } else {
        reason = "target \"" + name + "\" is not \"root\" or \"owner\"";
        return false;
    }
    return target != nullptr;
}

void logLayout(const std::string& document, const std::string& message) {
    log("layout %s: %s", document.c_str(), message.c_str());
}

}  // namespace eng
