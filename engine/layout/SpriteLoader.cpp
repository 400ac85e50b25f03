#include "engine/layout/SpriteLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

void showFile(Sprite* sprite, const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

void showFrame(Sprite* sprite, const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        FileUtils::instance().reportMissing("sprite frame " + name);
        return;
    }
    sprite->setSpriteFrame(frame);
}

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
    if (name == "file") {
        return parseAndSet(readString, value, [&](const std::string& f) { showFile(sprite, f); });
    }
    if (name == "frame") {
        return parseAndSet(readString, value, [&](const std::string& f) { showFrame(sprite, f); });
    }
    if (name == "flipX") return parseAndSet(readBool, value, [&](bool f) { sprite->setFlipX(f); });
    if (name == "flipY") return parseAndSet(readBool, value, [&](bool f) { sprite->setFlipY(f); });
    if (name == "blend") {
        return parseAndSet(readBlend, value, [&](BlendMode m) { sprite->setBlendMode(m); });
    }
    return NodeLoader::applyProperty(node, name, value);
}

}  // namespace eng
