#include "keynav/BKeyManage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyPoint.h"
#include "keynav/ChosenBox.h"
#include "keynav/KeyEventBlocker.h"
#include "keynav/UseKeyBase.h"

BKeyManage* BKeyManage::_KeyMgr = nullptr;
std::vector<KeyEventBlocker*> BKeyManage::blockers;

namespace {

// Synthesised touches use the id of the first finger.
constexpr int kKeyTouchId = 0;
// Where a touch with no target goes: far left of the screen, so it hits no element.
constexpr float kNoTargetX = -10000.f;
// Key touches lie one unit apart left of the screen, for the codes up to BKEY_9.
constexpr float kLastKeyTouchX = -20.f;

}  // namespace

BKeyManage::BKeyManage() : m_pKeyControl(new BKeyControlBase()) {}

BKeyManage::~BKeyManage() {
    delete m_pKeyControl;
    if (_KeyMgr == this) _KeyMgr = nullptr;
}

BKeyManage* BKeyManage::getKeyManager() {
    return _KeyMgr;
}

void BKeyManage::init() {
    _KeyMgr = this;
    initKeyManager();
}

void BKeyManage::setKeyControl(BKeyControlBase* keyControl) {
    if (keyControl != m_pKeyControl) {
        BKeyControlBase* old = m_pKeyControl;
        m_pKeyControl = keyControl;
        if (old && keyControl) keyControl->takeKeys(*old);
        delete old;
    }
    if (m_pKeyControl) m_pKeyControl->initKeyControl();
}

void BKeyManage::putBlocker(KeyEventBlocker* blocker) {
    if (!blocker) return;
    blocker->retain();
    blockers.push_back(blocker);
}

void BKeyManage::removeBlocker(KeyEventBlocker* blocker) {
    auto it = std::find(blockers.begin(), blockers.end(), blocker);
    if (it == blockers.end()) return;
    blockers.erase(it);
    blocker->release();
}

void BKeyManage::removeAllBlocker() {
    std::vector<KeyEventBlocker*> held;
    held.swap(blockers);
    for (KeyEventBlocker* blocker : held) blocker->release();
}

void BKeyManage::KeyToTouth(BkeyCode code, bool pressed) {
    if (!blockers.empty()) return dropKey(pressed);
    eng::log("aaaaaaaaaaaaaaaaaa_%d", pressed ? 1 : 0);
    if (!m_bControl) return dropKey(pressed);
    // One key at a time: auto-repeat and a second key pressed while one is held are dropped.
    if (pressed) {
        if (m_bKeyHeld) return;
        m_bKeyHeld = true;
    } else {
        m_bKeyHeld = false;
    }
    if (m_pKeyControl) m_pKeyControl->dispatchKey(code, pressed);
}

// A dropped release still ends its key: the latch goes and the touch its press began is
// withdrawn, tapping nothing. A key held into a skill's cut-in would otherwise cost the first key
// after it, swallowed by the latch and by the touch still down.
void BKeyManage::dropKey(bool pressed) {
    if (pressed) return;
    m_bKeyHeld = false;
    if (m_pKeyControl) m_pKeyControl->withdrawTouch();
}

int BKeyManage::addDirKeyUpCallBack(DirKeyCallBack callBack) {
    return addCallBack(m_dirKeyUpCallBacks, m_iDirKeyUpKey, std::move(callBack));
}

int BKeyManage::addDirKeyDownCallBack(DirKeyCallBack callBack) {
    return addCallBack(m_dirKeyDownCallBacks, m_iDirKeyDownKey, std::move(callBack));
}

int BKeyManage::addCallBack(CallBackList& list, int& lastId, DirKeyCallBack callBack) {
    if (!callBack) {
        eng::log("key manager: an empty direction-key callback was not registered");
        return 0;
    }
    int id = lastId + 1;
    while (list.count(id)) ++id;
    lastId = id;
    list[id] = std::move(callBack);
    return id;
}

void BKeyManage::runCallBacks(const CallBackList& list, BkeyCode code) {
    // The next entry is looked up afresh after each call, and each callback runs from a copy:
    // a callback may add or remove entries, itself included.
    int lastId = 0;
    for (auto it = list.begin(); it != list.end(); it = list.upper_bound(lastId)) {
        lastId = it->first;
        DirKeyCallBack callBack = it->second;
        callBack(code);
    }
}

void BKeyManage::touchAt(const eng::Vec2& designPoint, TouchPhase phase) {
    eng::Vec2 point = designPoint;
    if (point.x == 0.f && point.y == 0.f) point = eng::Vec2(kNoTargetX, 0.f);
    eng::Director& director = eng::Director::instance();
    eng::View& view = director.getOpenGLView();
    // Top-left origin, then view pixels: the view maps them back through its exact-fit stretch.
    float y = director.getWinSize().height - point.y;
    eng::Size frame = view.getFrameSize();
    eng::Size visible = view.getVisibleSize();
    float xs[] = {point.x * frame.width / visible.width};
    float ys[] = {y * frame.height / visible.height};
    const int ids[] = {kKeyTouchId};
    switch (phase) {
        case TouchPhase::Began:
            return view.handleTouchesBegin(1, ids, xs, ys);
        case TouchPhase::Ended:
            return view.handleTouchesEnd(1, ids, xs, ys);
        case TouchPhase::Cancelled:
            return view.handleTouchesCancel(1, ids, xs, ys);
    }
}

void BKeyManage::onTouthBegin(BKeyManage* /*manager*/, const eng::Vec2& point) {
    touchAt(point, TouchPhase::Began);
}

void BKeyManage::onTouthEnded(BKeyManage* /*manager*/, const eng::Vec2& point) {
    touchAt(point, TouchPhase::Ended);
}

void BKeyManage::onTouthCancelled(BKeyManage* /*manager*/, const eng::Vec2& point) {
    touchAt(point, TouchPhase::Cancelled);
}

void BKeyManage::AllTouth(bool pressed) {
    touchAt(eng::Vec2(0.f, 0.f), strokePhase(pressed));
}

void BKeyManage::PointTouth(BkeyCode code, bool pressed) {
    // Top-left (-(code + 1), 0) in view coordinates is the design point at the top edge.
    float designTop = eng::Director::instance().getWinSize().height;
    touchAt(eng::Vec2(-(float(code) + 1.f), designTop), strokePhase(pressed));
}

bool BKeyManage::baseTouth(UseKeyBase* layer, BkeyCode code, bool pressed) {
    BKeyPoint* binding = layer ? layer->getKeyControl(code) : nullptr;
    if (!binding) return false;
    touchAt(binding->getKeyPoint(), strokePhase(pressed));
    return true;
}

BkeyCode BKeyManage::PointToKey(const eng::Vec2& point) {
    if (point.y != 0.f || point.x >= 0.f || point.x < kLastKeyTouchX) return BKEY_NONE;
    return static_cast<BkeyCode>(int(-point.x - 1.f));
}

BkeyCode BKeyManage::TouthToKey(eng::Touch* touch) {
    return touch ? PointToKey(touch->getLocationInView()) : BKEY_NONE;
}

BkeyCode BKeyManage::TouchesToKey(const std::vector<eng::Touch*>& touches) {
    return touches.size() == 1 ? TouthToKey(touches.front()) : BKEY_NONE;
}

ChosenBox* BKeyManage::getDefaultBox() {
    return ChosenBox::createChosenBox();
}
