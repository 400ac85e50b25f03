#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/LayoutValues.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"

namespace eng {

namespace {

const char* const kImageProperties[] = {"normal", "selected", "disabled"};

// The picture named by a property, or "" when it is absent or not text (the latter is reported
// when the property itself is applied).
std::string pictureOf(const ValueMap& properties, const std::string& name) {
    std::string file;
    readString(valueAt(properties, name), file);
    return file;
}

}  // namespace

Node* MenuItemImageLoader::createDefault(const ValueMap& properties) const {
    return MenuItemImage::create(pictureOf(properties, "normal"), pictureOf(properties, "selected"),
                                 pictureOf(properties, "disabled"), nullptr);
}

PropertyResult MenuItemImageLoader::applyProperty(Node* node, const std::string& name,
                                                  const Value& value) const {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item) return NodeLoader::applyProperty(node, name, value);
    for (const char* image : kImageProperties) {
        if (name != image) continue;
        // The picture was given when the item was made; here it is only checked.
        std::string file;
        if (!readString(value, file)) return PropertyResult::BadValue;
        bool found = file.empty() || TextureCache::instance().addImage(file) != nullptr;
        return found ? PropertyResult::Applied : PropertyResult::Missing;
    }
    if (name == "enabled")
        return parseAndSet(readBool, value, [&](bool on) { item->setEnabled(on); });
    return NodeLoader::applyProperty(node, name, value);
}

}  // namespace eng
