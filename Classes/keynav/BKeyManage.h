// The key manager. Remote keys have no user interface of their own: each accepted key becomes a
// synthesised touch (began on the press, ended on the release) handed to the engine's ordinary
// touch entry, so menus and layers serve keys and fingers alike. The manager holds the global
// gates (the switch, the blockers, the one-key-at-a-time latch), owns the key stack that picks
// the layer for a key, and keeps the lists of direction-key callbacks.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Types.h"
#include "keynav/BkeyCode.h"
#include "keynav/ManagerBase.h"

namespace eng {
class Touch;
}

class BKeyControlBase;
class ChosenBox;
class KeyEventBlocker;
class UseKeyBase;

class BKeyManage : public ManagerBase {
public:
    using DirKeyCallBack = std::function<void(int)>;

    // Creates the (empty) key stack.
    BKeyManage();
    ~BKeyManage() override;
    BKeyManage(const BKeyManage&) = delete;
    BKeyManage& operator=(const BKeyManage&) = delete;

    // The one key manager, once init() has run; nullptr before.
    static BKeyManage* getKeyManager();

    using ManagerBase::init;
    // Becomes the key manager that getKeyManager() returns.
    void init() override;

    // While off, every key is ignored.
    void setControl(bool control) { m_bControl = control; }
    bool getControl() const { return m_bControl; }
    // The one-key-at-a-time latch: set by an accepted press until a release clears it.
    bool isKeyHeld() const { return m_bKeyHeld; }
    // Replaces (and deletes) the key stack, then lets the new one set itself up. The new stack
    // takes over the layers of the old one.
    void setKeyControl(BKeyControlBase* keyControl);
    BKeyControlBase* getBKeyControl() const { return m_pKeyControl; }

    // While any blocker is held, every key is dropped. The manager keeps a reference to each.
    static void putBlocker(KeyEventBlocker* blocker);
    static void removeBlocker(KeyEventBlocker* blocker);
    static void removeAllBlocker();
    static size_t blockerCount() { return blockers.size(); }

    // The key entry: a key of the game went down (pressed) or came up. While a blocker is held
    // or the switch is off every key is dropped; a release still ends its key (dropKey).
    void KeyToTouth(BkeyCode code, bool pressed);

    // Direction-key callback lists: the up list runs when a direction key moves the focus on
    // its press, the down list on its release. Ids start at 1 and are never handed out twice;
    // 0 means an empty callback was refused.
    int addDirKeyUpCallBack(DirKeyCallBack callBack);
    int addDirKeyDownCallBack(DirKeyCallBack callBack);
    void removeDirKeyUpCallBack(int id) { m_dirKeyUpCallBacks.erase(id); }
    void removeDirKeyDownCallBack(int id) { m_dirKeyDownCallBacks.erase(id); }
    // Calls every callback of the list in ascending id order with the key code.
    void DirKeyUpCallBack(BkeyCode code) { runCallBacks(m_dirKeyUpCallBacks, code); }
    void DirKeyDownCallBack(BkeyCode code) { runCallBacks(m_dirKeyDownCallBacks, code); }

    // A synthesised touch (id 0) began / ended at a design point. A point of exactly (0, 0)
    // stands for "no target" and becomes (-10000, 0), far off the screen.
    static void onTouthBegin(BKeyManage* manager, const eng::Vec2& point);
    static void onTouthEnded(BKeyManage* manager, const eng::Vec2& point);
    // The synthesised touch is withdrawn (cancelled) at a design point, tapping nothing.
    static void onTouthCancelled(BKeyManage* manager, const eng::Vec2& point);
    // A touch that hits no element but that layers taking touches anywhere still see.
    void AllTouth(bool pressed);
    // The key touch of a key no layer binds: read in view coordinates (top-left origin) it lies
    // at (-(code + 1), 0), just outside the screen's top-left corner.
    void PointTouth(BkeyCode code, bool pressed);
    // A touch at the layer's binding for the key; false (and no touch) when it has none.
    bool baseTouth(UseKeyBase* layer, BkeyCode code, bool pressed);

    // Decoding key touches: the key a view-coordinate point, a touch or a set of touches
    // carries, or BKEY_NONE.
    static BkeyCode PointToKey(const eng::Vec2& point);
    static BkeyCode TouthToKey(eng::Touch* touch);
    static BkeyCode TouchesToKey(const std::vector<eng::Touch*>& touches);

    // A new default focus highlight.
    static ChosenBox* getDefaultBox();

protected:
    // Set-up hook of derived managers, run by init().
    virtual void initKeyManager() {}

private:
    using CallBackList = std::map<int, DirKeyCallBack>;
    static int addCallBack(CallBackList& list, int& lastId, DirKeyCallBack callBack);
    static void runCallBacks(const CallBackList& list, BkeyCode code);
    enum class TouchPhase { Began, Ended, Cancelled };
    static void touchAt(const eng::Vec2& point, TouchPhase phase);
    void dropKey(bool pressed);
    // A key's press begins its touch and its release ends it.
    static TouchPhase strokePhase(bool pressed) {
        return pressed ? TouchPhase::Began : TouchPhase::Ended;
    }

    bool m_bControl = true;
    BKeyControlBase* m_pKeyControl = nullptr;            // owned
    std::vector<BKeyControlBase*> m_retiredKeyControls;  // owned, replaced while dispatching
    CallBackList m_dirKeyUpCallBacks;
    CallBackList m_dirKeyDownCallBacks;
    int m_iDirKeyUpKey = 0;
    int m_iDirKeyDownKey = 0;
    bool m_bKeyHeld = false;

    static BKeyManage* _KeyMgr;
    static std::vector<KeyEventBlocker*> blockers;  // retained
};
