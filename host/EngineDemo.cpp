/*
 * Builds one layer of sprites, actions and a menu button, and lets touches, remote keys and state
 * reports act on it. create() constructs the layer and then calls build(), so its nodes exist
 * before it goes on stage. onEnter publishes the layer through a static pointer and installs its
 * key control; onExit withdraws both, so key handling and the state provider reach a demonstration
 * only while it is on stage. Taps arrive at onButton, which raises the counter that showCount
 * turns into digit pictures and a colour.
 */
#include "host/EngineDemo.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "host/DemoKeyControl.h"
#include "host/DemoPictures.h"
#include "host/SceneNames.h"
#include "host/StateProviders.h"
#include "keynav/BKeyManage.h"

namespace host {

// A plain pointer that owns nothing: onEnter sets it, and onExit and the destructor clear it.
EngineDemo* EngineDemo::s_pEngineDemo = nullptr;

namespace {

const eng::Color4B kBackground(20, 28, 48, 255);
const eng::Vec2 kLogoAt(400, 405);
const eng::Vec2 kButtonAt(400, 250);
// Place of the tens digit; the units digit stands 20 × 2 = 40 further right, at x 580.
const eng::Vec2 kCounterAt(540, 250);
const eng::Vec2 kHeroStart(150, 70);
const eng::Vec2 kCursorStart(400, 165);
const eng::Vec2 kCoinAt(240, 250);
constexpr float kCoinFrameSeconds = 0.15f;
constexpr float kCounterScale = 2.f;
constexpr float kWalkSeconds = 2.f;
// From the start at x 150 the walk turns round at 650.
constexpr float kWalkDistance = 500.f;
constexpr float kCursorStep = 20.f;
constexpr float kCursorMargin = 14.f;
// The display wraps here, so the hundredth tap shows 00 again while taps() still reports 100.
constexpr int kCountShown = 100;  // two digits
// The counter's colour changes with every tap.
const eng::Color3B kCountColours[] = {
    {255, 255, 255}, {255, 210, 80}, {120, 230, 140}, {120, 190, 255}, {250, 120, 160}};

Json::Value point(const eng::Vec2& p) {
    Json::Value value(Json::objectValue);
    value["x"] = p.x;
    value["y"] = p.y;
    return value;
}

}  // namespace

EngineDemo* EngineDemo::create() {
    auto* demo = new EngineDemo();
    // The pool takes over the first reference, so whoever wants to keep the layer must give it a
    // parent, as scene() does.
    demo->autorelease();
    demo->build();
    return demo;
}

eng::Scene* EngineDemo::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(create());
    return scene;
}

void EngineDemo::registerWithHost() {
    SceneNames::instance().addClass<EngineDemo>("EngineDemo");
    // The provider looks up the current demonstration on every call instead of capturing one, so
    // it can be registered before any exists and keeps working when one replaces another. With
    // none on stage it leaves the value untouched.
    StateProviders::instance().add("demo", [](Json::Value& value) {
        EngineDemo* demo = current();
        if (!demo) return;
        value["taps"] = demo->taps();
        value["cursor"] = point(demo->cursorPosition());
        value["hero"] = point(demo->heroPosition());
        value["buttonPressed"] = demo->isButtonPressed();
    });
}

EngineDemo::EngineDemo() = default;

EngineDemo::~EngineDemo() {
    // Compared first because another demonstration may have entered since, and its pointer must
    // survive the end of this one.
    if (s_pEngineDemo == this) s_pEngineDemo = nullptr;
}

void EngineDemo::build() {
    // The background goes in first and the marker last, so that the later pictures lie over the
    // earlier ones; a new picture belongs after this line or the background would cover it.
    addChild(eng::LayerColor::create(kBackground));
    addLogo();
    addButton();
    addCounter();
    addCoin();
    addHero();
    m_cursor = eng::Sprite::createWithTexture(demoCursorTexture());
    if (m_cursor) {
        m_cursor->setPosition(kCursorStart);
        addChild(m_cursor);
    }
}

void EngineDemo::addLogo() {
    if (eng::Sprite* logo = eng::Sprite::createWithTexture(demoTexture(demo::kLogo))) {
        logo->setPosition(kLogoAt);
        addChild(logo);
    }
}

void EngineDemo::addHero() {
    m_hero = eng::Sprite::createWithTexture(demoTexture(demo::kHero));
    if (!m_hero) return;
    // Anchored at the middle of the bottom edge, so the position is where the feet stand and
    // mirroring turns the figure on the spot.
    m_hero->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    m_hero->setPosition(kHeroStart);
    addChild(m_hero);
    // One round goes 500 right in 2 s, mirrors the picture, goes 500 back in 2 s and unmirrors it.
    // The two moves cancel out, so the repeats do not drift; the last flip is needed for the next
    // round to start facing the right way.
    m_hero->runAction(eng::RepeatForever::create(eng::Sequence::createWith(
        eng::MoveBy::create(kWalkSeconds, eng::Vec2(kWalkDistance, 0)), eng::FlipX::create(true),
        eng::MoveBy::create(kWalkSeconds, eng::Vec2(-kWalkDistance, 0)),
        eng::FlipX::create(false))));
}

void EngineDemo::addButton() {
    eng::Sprite* normal = eng::Sprite::createWithTexture(demoTexture(demo::kButton));
    eng::Sprite* pressed = eng::Sprite::createWithTexture(demoTexture(demo::kButtonPressed));
    m_button =
        eng::MenuItemSprite::create(normal, pressed, nullptr, [this](eng::Ref*) { onButton(); });
    m_button->setPosition(kButtonAt);
    eng::Menu* menu = eng::Menu::create({m_button});
    // With the menu at the layer's origin, kButtonAt can be read as a position in the layer.
    menu->setPosition(0, 0);
    addChild(menu);
}

void EngineDemo::addCounter() {
    eng::Texture* digits = demoTexture(demo::kDigits);
    for (int i = 0; i < 2; ++i) {
        // Both sprites share the strip of digits and start on its first cell, 0; showCount later
        // only moves the rectangle.
        m_digits[i] = eng::Sprite::createWithTexture(
            digits, eng::Rect(0, 0, demo::kDigitWidth, demo::kDigitHeight));
        // A digit that could not be made stays nullptr, and showCount passes over it.
        if (!m_digits[i]) continue;
        m_digits[i]->setScale(kCounterScale);
        m_digits[i]->setPosition(kCounterAt.x + i * demo::kDigitWidth * kCounterScale,
                                 kCounterAt.y);
        addChild(m_digits[i]);
    }
    showCount();
}

void EngineDemo::addCoin() {
    std::vector<eng::SpriteFrame*> frames = demoCoinFrames();
    if (frames.empty()) return;
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrame(frames.front());
    if (!coin) return;
    coin->setPosition(kCoinAt);
    addChild(coin);
    // Four frames of 0.15 s make one turn of the coin last 0.6 s.
    coin->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create(frames, kCoinFrameSeconds))));
}

void EngineDemo::onEnter() {
    eng::Layer::onEnter();
    s_pEngineDemo = this;
    if (BKeyManage* keys = BKeyManage::getKeyManager()) keys->setKeyControl(new DemoKeyControl());
}

void EngineDemo::onExit() {
    // A plain base control takes the place of the demonstration's, so keys pressed after this no
    // longer go to a layer that is leaving.
    if (BKeyManage* keys = BKeyManage::getKeyManager()) keys->setKeyControl(new BKeyControlBase());
    // Clears only this layer's own entry; a demonstration that entered before this one left stays
    // current.
    if (s_pEngineDemo == this) s_pEngineDemo = nullptr;
    eng::Layer::onExit();
}

void EngineDemo::onButton() {
    ++m_taps;
    showCount();
}

void EngineDemo::showCount() {
    // At 137 taps this is 37, giving the digits 3 and 7, cut from the strip at x 60 and x 140; the
    // colour is entry 137 % 5 = 2, the green one.
    int shown = m_taps % kCountShown;
    const int digit[2] = {shown / 10, shown % 10};
    const size_t colours = sizeof(kCountColours) / sizeof(kCountColours[0]);
    for (int i = 0; i < 2; ++i) {
        if (!m_digits[i]) continue;
        m_digits[i]->setTextureRect(eng::Rect(float(digit[i] * demo::kDigitWidth), 0,
                                              demo::kDigitWidth, demo::kDigitHeight));
        m_digits[i]->setColor(kCountColours[size_t(m_taps) % colours]);
    }
}

// Receives both edges of a key. The direction keys act on the press, Back on the release, and OK
// needs both, because a tap is made of a touch that begins and one that ends.
void EngineDemo::onKey(BkeyCode code, bool pressed) {
    switch (code) {
        case BKEY_UP:
        case BKEY_DOWN:
        case BKEY_LEFT:
        case BKEY_RIGHT:
            if (pressed) moveCursor(code);
            break;
        case BKEY_OK:
            // A synthesised touch on the button: pressed with the key, tapped on its release.
            if (pressed) {
                // Begin and end both ask for the button's position afresh, so the pair lands on
                // the button as long as it does not move in between.
                BKeyManage::onTouthBegin(BKeyManage::getKeyManager(), buttonPosition());
            } else {
                BKeyManage::onTouthEnded(BKeyManage::getKeyManager(), buttonPosition());
            }
            break;
        case BKEY_BACK:
            if (!pressed) eng::Director::instance().end();
            break;
        default:
            break;
    }
}

// The sprite's own position is the only record of where the marker is, so each step starts from
// it.
void EngineDemo::moveCursor(BkeyCode code) {
    if (!m_cursor) return;
    eng::Vec2 p = m_cursor->getPosition();
    if (code == BKEY_UP) p.y += kCursorStep;
    if (code == BKEY_DOWN) p.y -= kCursorStep;
    if (code == BKEY_LEFT) p.x -= kCursorStep;
    if (code == BKEY_RIGHT) p.x += kCursorStep;
    // The margin keeps the marker's centre 14 from the edges. Going left from x 400, nineteen
    // steps reach 20 and the twentieth would give 0, which becomes 14; the next step right then
    // leads to 34, off the original grid of 20.
    p.x = std::clamp(p.x, kCursorMargin, eng::kDesignWidth - kCursorMargin);
    p.y = std::clamp(p.y, kCursorMargin, eng::kDesignHeight - kCursorMargin);
    m_cursor->setPosition(p);
}

eng::Vec2 EngineDemo::cursorPosition() const {
    return m_cursor ? m_cursor->getPosition() : eng::Vec2();
}

eng::Vec2 EngineDemo::heroPosition() const {
    return m_hero ? m_hero->getPosition() : eng::Vec2();
}

eng::Vec2 EngineDemo::buttonPosition() const {
    // The button's position is relative to its menu, so the menu converts it to the world
    // coordinates in which the touch is given.
    return m_button->getParent()->convertToWorldSpace(m_button->getPosition());
}

bool EngineDemo::isButtonPressed() const {
    return m_button->isSelected();
}

}  // namespace host
