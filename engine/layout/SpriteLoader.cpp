/*
 * Creates sprites and applies their picture, flips and blend mode. The two picture properties
 * share showImage, which checks the name and then calls showFile or showFrame to look it up in a
 * cache. Both write to the same sprite, so the last picture found is the one shown. Other names,
 * and nodes that are not sprites, go to NodeLoader.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

bool showFile(Sprite* sprite, const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    // Returns before the sprite is touched, so a failed lookup leaves its present picture.
    if (!texture) return false;
    sprite->setTexture(texture);
    // Covers the whole texture: a 64 by 32 file gives (0, 0, 64, 32), whatever part was shown
    // before.
    sprite->setTextureRect(Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
    return true;
}

bool showFrame(Sprite* sprite, const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        FileUtils::instance().reportMissing("sprite frame " + name);
        return false;
    }
    sprite->setSpriteFrame(frame);
    return true;
}

PropertyResult showImage(Sprite* sprite, const Value& value,
                         bool (*show)(Sprite*, const std::string&)) {
    std::string name;
    // An empty name is BadValue, not Missing, and no cache is asked for it.
    if (!readString(value, name) || name.empty()) return PropertyResult::BadValue;
    return show(sprite, name) ? PropertyResult::Applied : PropertyResult::Missing;
}

// Has the signature parseAndSet expects of a reader; out is written only for a known mode, and
// matching is case-sensitive.
bool readBlend(const Value& value, BlendMode& out) {
    std::string mode;
    if (!readString(value, mode)) return false;
    if (mode == "normal") {
        out = BlendMode::Normal;
    } else if (mode == "additive") {
        out = BlendMode::Additive;
    } else {
        return false;
    }
    return true;
}

}  // namespace

Node* SpriteLoader::createDefault(const ValueMap& /*properties*/) const {
    return Sprite::create();
}

PropertyResult SpriteLoader::applyProperty(Node* node, const std::string& name,
                                           const Value& value) const {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return NodeLoader::applyProperty(node, name, value);
    if (name == "file") return showImage(sprite, value, showFile);
    if (name == "frame") return showImage(sprite, value, showFrame);
    if (name == "flipX") return parseAndSet(readBool, value, [&](bool f) { sprite->setFlipX(f); });
    if (name == "flipY") return parseAndSet(readBool, value, [&](bool f) { sprite->setFlipY(f); });
    if (name == "blend") {
        return parseAndSet(readBlend, value, [&](BlendMode m) { sprite->setBlendMode(m); });
    }
    return NodeLoader::applyProperty(node, name, value);
}

}  // namespace eng
