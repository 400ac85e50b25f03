// Helpers for the key manager tests: a key stack that records what reaches it, a touch handler
// that records synthesised touches, and a fixture with a fresh key manager.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"

namespace keytest {

struct KeyEvent {
    BkeyCode code;
    bool pressed;
    bool operator==(const KeyEvent& o) const { return code == o.code && pressed == o.pressed; }
};

inline std::ostream& operator<<(std::ostream& out, const KeyEvent& e) {
    return out << "(" << int(e.code) << (e.pressed ? ", pressed)" : ", released)");
}

class RecordingKeyStack : public BKeyControlBase {
public:
    explicit RecordingKeyStack(std::vector<KeyEvent>* events, int* inits = nullptr,
                               bool* deleted = nullptr)
        : m_events(events), m_inits(inits), m_deleted(deleted) {}
    ~RecordingKeyStack() override {
        if (m_deleted) *m_deleted = true;
    }
    void initKeyControl() override {
        if (m_inits) ++*m_inits;
    }
    void dispatchKey(BkeyCode code, bool pressed) override {
        m_events->push_back(KeyEvent{code, pressed});
    }

private:
    std::vector<KeyEvent>* m_events;
    int* m_inits;
    bool* m_deleted;
};

struct TouchRecord {
    eng::TouchDispatcher::Phase phase;
    int id;
    eng::Vec2 location;  // design coordinates
    BkeyCode key;        // what the touch set decodes to
};

class TouchRecorder : public eng::StandardTouchHandler {
public:
    TouchRecorder() { eng::TouchDispatcher::instance().addStandardHandler(this); }
    ~TouchRecorder() override { eng::TouchDispatcher::instance().removeHandler(this); }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override { add(Phase::Began, t); }
    void onTouchesMoved(const std::vector<eng::Touch*>& t) override { add(Phase::Moved, t); }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override { add(Phase::Ended, t); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& t) override {
        add(Phase::Cancelled, t);
    }
    std::vector<TouchRecord> records;

private:
    using Phase = eng::TouchDispatcher::Phase;
    void add(Phase phase, const std::vector<eng::Touch*>& touches) {
        for (eng::Touch* t : touches)
            records.push_back(
                {phase, t->getID(), t->getLocation(), BKeyManage::TouchesToKey(touches)});
    }
};

// A key manager of its own for each test, with a recording key stack and the view at the
// design size.
class KeyManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        BKeyManage::removeAllBlocker();
        manager.init(nullptr);
        manager.setKeyControl(new RecordingKeyStack(&events));
    }
    void TearDown() override {
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        eng::AutoreleasePool::instance().drain();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
    }

    BKeyManage manager;
    std::vector<KeyEvent> events;
};

}  // namespace keytest
