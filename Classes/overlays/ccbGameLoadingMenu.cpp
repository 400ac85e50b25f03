#include "overlays/ccbGameLoadingMenu.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/formats/PlistReader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/LabelTTF.h"

namespace {

const char* const kTipsFile = "tips.xml";
constexpr int kTipCount = 18;
constexpr int kTipHolderTag = 1;
const eng::Vec2 kTipPosition(403.f, 89.f);
// A narrow column: the text wraps into a strip beside the loading picture.
const eng::Size kTipBox(26.f, 306.f);
constexpr float kTipFontSize = 22.f;

// The tip stored under the decimal key, or "" (logged once, here or by the reader) when the file
// or the key gives none.
std::string ReadTip(int index) {
    const eng::ValueMap tips = eng::readPlistFile(kTipsFile);
    // The reader has logged the file it could not find or read.
    if (tips.empty()) return {};
    const std::string key = std::to_string(index);
    auto found = tips.find(key);
    if (found == tips.end() || found->second.type() != eng::Value::Type::String) {
        eng::log("%s: no tip under the key \"%s\"", kTipsFile, key.c_str());
        return {};
    }
    return found->second.asString();
}

}  // namespace

ccbGameLoadingMenu* ccbGameLoadingMenu::create() {
    return eng::makeAutoreleased<ccbGameLoadingMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbGameLoadingMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGameLoadingMenu::create);
}

void ccbGameLoadingMenu::setAnimationManager(eng::TimelinePlayer* player) {
    m_pAnimationManager = player;
}

void ccbGameLoadingMenu::Loading() {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("Default Timeline zhuan");
}

void ccbGameLoadingMenu::Disappear() {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("Default Timeline");
}

void ccbGameLoadingMenu::onNodeLoaded(eng::Node* /*node*/) {
    const std::string tip = ReadTip(int(lrand48() % kTipCount));
    eng::Node* holder = getChildByTag(kTipHolderTag);
    if (tip.empty()) return;
    if (!holder) {
        eng::log("ccbGameLoadingMenu: the layout has no tip holder (tag %d)", kTipHolderTag);
        return;
    }
    eng::LabelTTF* label =
        eng::LabelTTF::create(tip, "Arial", kTipFontSize, kTipBox, eng::TextHAlignment::Center,
                              eng::TextVAlignment::Center);
    label->setColor(eng::Color3B(0, 0, 0));
    label->setAnchorPoint(eng::Vec2(0.f, 0.f));
    label->setPosition(kTipPosition);
    holder->addChild(label);
}
