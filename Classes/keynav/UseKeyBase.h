// The remote-key side of a key-navigable layer: a focus grid of tap targets (rows of points,
// row index = Y, column index = X) with its current focus, key bindings that tie a key to a
// fixed tap position or to a node (such as Back to the screen's return button), a few flags,
// and the focus highlight. Building one puts the layer on top of the key stack; destroying it
// takes it off. Keys become synthesised touches at the focused point or at a binding, so the
// layer's menu items serve keys and fingers alike.
//
// The focus in use always lies inside the grid: a focus beyond the grid (after the grid was
// rebuilt smaller) is taken at the nearest point, and a focus on an empty row, or in an empty
// grid, is no point at all (no highlight, and a key on it touches nothing). A focus that still
// fits a rebuilt grid stays where it was.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "keynav/BKeyChosenBoxBase.h"
#include "keynav/BKeyPoint.h"
#include "keynav/BkeyCode.h"

class BKeyControlBase;

class UseKeyBase {
public:
    // Joins the key manager's key stack on top; the key manager must exist already.
    UseKeyBase();
    UseKeyBase(const UseKeyBase&) = delete;
    UseKeyBase& operator=(const UseKeyBase&) = delete;
    // Takes its highlight off its parent, leaves the key stack, then deletes the bindings and
    // the grid.
    virtual ~UseKeyBase();

    // Hooks: the focus set-up, and a direction key handled by the grid (released: on its
    // press; pressed: on its release).
    virtual void initKey() {}
    virtual void onDirKeyReleased(BkeyCode /*code*/) {}
    virtual void onDirKeyPressed(BkeyCode /*code*/) {}

    // Key bindings. Binds the key to the point, which the layer then owns; a binding already
    // there for the key is deleted. A null point removes the binding.
    void addKeyControl(BkeyCode code, BKeyPoint* point);
    // Binds the key to a fixed position (zero size).
    void addKeyControl(BkeyCode code, const eng::Vec2& point);
    // Binds the key to a node, followed wherever it moves.
    void addKeyControl(BkeyCode code, eng::Node* node);
    void removeKeyControl(BkeyCode code);
    void removeAllKeyControl();
    // The binding of a key, or nullptr.
    BKeyPoint* getKeyControl(BkeyCode code) const;

    // Grid building. The layer owns every point handed to it; a point it cannot place (no such
    // row or column, or more points than the row's count) is deleted, with a log line.
    // Appends the point to the row.
    void addKeyPoint(int row, BKeyPoint* point);
    // Inserts the point before the column (the row's length appends).
    void insertKeyPoint(int row, int column, BKeyPoint* point);
    // Appends a row holding the n points that follow.
    template <typename... Points>
    void addItemKeyPoint(int n, Points... points) {
        insertRow(getItemNum(), {points...}, placedCount(n, sizeof...(points)));
    }
    // Appends a row holding the points up to the first null.
    template <typename... Points>
    void addItemKeyPoint(BKeyPoint* first, Points... more) {
        insertRow(getItemNum(), untilNull({first, more...}));
    }
    // Appends a row holding a point that follows each node up to the first null.
    template <typename... Nodes>
    void addItemKeyPoint(eng::Node* first, Nodes... more) {
        insertRow(getItemNum(), followingPoints({first, more...}));
    }
    // Inserts a row holding the n points that follow before the row (the row count appends).
    template <typename... Points>
    void insertItemKeyPoint(int row, int n, Points... points) {
        insertRow(row, {points...}, placedCount(n, sizeof...(points)));
    }
    // Deletes the point and closes the gap.
    void removeKeyPoint(int row, int column);
    // Deletes the row and its points.
    void removeItem(int row);
    void removeAllKeyPoint();

    // Grid queries.
    int getItemNum() const { return int(m_rows.size()); }
    int getKeyRowNum() const { return getItemNum(); }
    // The length of the focused row.
    int getPointNum() const { return rowLength(focus().row); }
    // The length of a row; 0 for no such row.
    int getRowPointNum(int row) const { return rowLength(row); }
    // The length of the longest row.
    int getKeyColumnNum() const { return m_iColumnNum; }
    // The focused point, or nullptr when the focus is on no point.
    BKeyPoint* getBKeyPoint() const { return getBKeyPoint(focus().row, focus().column); }
    BKeyPoint* getBKeyPoint(int row, int column) const;
    // The focused point's position; (0, 0), which touches nothing, when there is none.
    eng::Vec2 getKeyPoint() const;

    // Focus: row, then column. An index outside a built grid is brought to the nearest point
    // (with a log line); before the grid is built, the focus is kept for it. Refreshes the
    // highlight.
    void setKeyIndex(int row, int column);
    // The focus in use.
    int getKeyIndexY() const { return focus().row; }
    int getKeyIndexX() const { return focus().column; }

    // Flags.
    void setControl(bool control) { m_bControl = control; }
    bool getControl() const { return m_bControl; }
    void setKeyPenetrate(bool penetrate) { m_bKeyPenetrate = penetrate; }
    bool getKeyPenetrate() const { return m_bKeyPenetrate; }
    void setClick(bool click) { m_bClick = click; }
    bool getClick() const { return m_bClick; }
    void setIndexX_Loop(bool loop) { m_bIndexX_Loop = loop; }
    void setIndexY_Loop(bool loop) { m_bIndexY_Loop = loop; }

    // Focus moves (up, down, left, right), each returning the position to touch. A press only
    // computes the move; the release makes it and refreshes the highlight, so both touches of a
    // stroke land on the same point.
    eng::Vec2 KeyIndexY_minus(bool pressed) { return moveFocus(BKEY_UP, pressed); }
    eng::Vec2 KeyIndexY_plus(bool pressed) { return moveFocus(BKEY_DOWN, pressed); }
    eng::Vec2 KeyIndexX_minus(bool pressed) { return moveFocus(BKEY_LEFT, pressed); }
    eng::Vec2 KeyIndexX_plus(bool pressed) { return moveFocus(BKEY_RIGHT, pressed); }
    // Where moving the focus onto a point taps: the point, when the layer or the point asks for
    // taps on focus; else (0, 0), nowhere.
    eng::Vec2 onClick(int column, int row) const;

    // Highlight. The layer's own node, which holds the highlight; set it before any highlight.
    void setThis(eng::Node* node) { m_pThis = node; }
    // Takes the highlight (a null one removes it), placed over the focused point above the
    // layer's content; the highlight that was there goes.
    void setChosenBox(BKeyChosenBoxBase* box);
    // Whether the layer wants its highlight; wanting one creates the default highlight.
    void setShowChosenBox(bool show);
    bool getShowChosenBox() const { return m_bShowChosenBox; }
    // From the key stack: whether the layer is on top, the only place a highlight is seen.
    void _setShowChosenBox(bool onTop);
    // Takes the highlight off its parent and forgets it.
    void removeChosenBox();
    // Hangs the highlight on another node (such as the running scene, to draw above
    // everything); a null node removes it as removeChosenBox() does.
    void setChosenBoxParent(eng::Node* node);
    // Places the highlight over the focused point and shows it exactly when it is wanted, on
    // top and over a point.
    void setChosenBoxPosition();
    BKeyChosenBoxBase* getChosenBox() const { return m_pChosenBox.get(); }

protected:
    std::map<BkeyCode, std::unique_ptr<BKeyPoint>> m_keyControls;
    std::vector<std::vector<std::unique_ptr<BKeyPoint>>> m_rows;
    int m_iIndexX = 0;
    int m_iIndexY = 0;
    bool m_bIndexX_Loop = true;
    bool m_bIndexY_Loop = true;
    int m_iColumnNum = 0;
    bool m_bControl = true;
    bool m_bKeyPenetrate = false;
    bool m_bClick = false;
    bool m_bPressed = false;
    bool m_bShowChosenBox = false;
    bool m_bOnTop = false;
    eng::RefPtr<BKeyChosenBoxBase> m_pChosenBox;
    eng::Node* m_pThis = nullptr;

private:
    friend class BKeyControlBase;
    struct Focus {
        int row;
        int column;
    };

    // How many of the points given for a row of n go into it.
    static size_t placedCount(int n, size_t given);
    static std::vector<BKeyPoint*> untilNull(std::initializer_list<BKeyPoint*> points);
    static std::vector<BKeyPoint*> followingPoints(std::initializer_list<eng::Node*> nodes);
    // Inserts a row of the first `placed` points handed over; the others are deleted.
    void insertRow(int row, const std::vector<BKeyPoint*>& handed, size_t placed);
    void insertRow(int row, const std::vector<BKeyPoint*>& handed) {
        insertRow(row, handed, handed.size());
    }
    // Whether the point may join the grid: not null, and not in it already (else a log line).
    bool takesPoint(const BKeyPoint* point) const;
    // Deletes a point that has no place, unless the grid holds it.
    void discard(BKeyPoint* point) const;
    bool holdsPoint(const BKeyPoint* point) const;
    void gridChanged();

    int rowLength(int row) const;
    Focus clamped(Focus focus) const;
    Focus focus() const { return clamped({m_iIndexY, m_iIndexX}); }
    Focus stepped(BkeyCode direction) const;
    eng::Vec2 moveFocus(BkeyCode direction, bool pressed);
    eng::Vec2 followLink(BKeyPoint& link, bool pressed);
    // What each link mode does.
    static eng::Vec2 tapLink(UseKeyBase& layer, BKeyPoint& link, bool pressed);
    static eng::Vec2 focusLink(UseKeyBase& layer, BKeyPoint& link, bool pressed);
    static eng::Vec2 callLink(UseKeyBase& layer, BKeyPoint& link, bool pressed);
    bool tapsOnFocus(const BKeyPoint& point) const { return m_bClick || point.m_bTapOnFocus; }
    // What a key does on this layer: a touch at the position returned ((0, 0): nowhere), or,
    // with nothing, the fallback (the binding, else the key touch).
    std::optional<eng::Vec2> keyTarget(BkeyCode code, bool pressed);
    std::optional<eng::Vec2> okTarget() const;

    void placeChosenBox(const BKeyPoint& point);
    bool chosenBoxSeen() const;

    BKeyControlBase* m_pKeyStack = nullptr;  // the stack the layer is on, or nullptr
};
