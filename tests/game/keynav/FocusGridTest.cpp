// The focus grid, case by case: a layer's grid, flags, links and bindings, then key strokes
// through the key manager; what must come out is the touches, the focus, the direction-key
// callbacks (the click) and whether the highlight is seen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KeyLayerSupport.h"

namespace {

using keytest::KeyLayer;
using keytest::TouchRecorder;
using Phase = eng::TouchDispatcher::Phase;

// Where a touch at no target lands.
const eng::Vec2 kFar(-10000, 0);

// Every grid puts point (row, column) here, so a case can name the tap on a point.
eng::Vec2 at(int row, int column) {
    // Columns run to the right and rows run down, with y falling as the row grows: (0, 0) is at
    // (100, 400) and (1, 2) at (300, 300).
    return eng::Vec2(100.f + 100.f * column, 400.f - 100.f * row);
}

// The key touch of a key no layer binds, in design coordinates.
eng::Vec2 keyTouch(BkeyCode code) {
    // The + 1 keeps x below zero even for a code of 0, so a key touch lies left of the screen and
    // each code has its own x.
    return eng::Vec2(-(code + 1.f), eng::kDesignHeight);
}

// Opens each row empty and then fills it by row number, so the layer must hold no rows beforehand.
// Lengths {3, 1} give three points in row 0 and one in row 1; a length of 0 would leave an empty
// row.
void buildGrid(UseKeyBase& layer, const std::vector<int>& rowLengths) {
    for (int row = 0; row < int(rowLengths.size()); ++row) {
        layer.addItemKeyPoint(0);
        for (int column = 0; column < rowLengths[size_t(row)]; ++column)
            layer.addKeyPoint(row, keytest::point(at(row, column).x, at(row, column).y));
    }
}

// What lies on the stack above the layer of the case.
enum class Above { Nothing, PassingKeys, SwitchedOff };

// A link hangs on the grid point (row, column) and answers to one key. What `at` means depends on
// the mode: a tap link reads it as a position, a focus link as an index with the row in x and the
// column in y. A callback link leaves it unused.
struct Link {
    int row;
    int column;
    BkeyCode key;
    eng::Vec2 at;
    int mode;
    bool enabled;
};

// One case, written as a chain: each setter changes the object and returns it. Whatever a case
// leaves out keeps its default, and the outcome defaults are checked too. A case without endsAt
// expects the focus at (0, 0), and one without clicks or callsBack expects none.
struct GridCase {
    explicit GridCase(std::string caseName) : name(std::move(caseName)) {}

    GridCase& grid(std::vector<int> lengths) {
        rowLengths = std::move(lengths);
        return *this;
    }
    // `enabled` belongs to the link's own point, not to the grid point that carries it; disable()
    // is for the latter.
    GridCase& link(int row, int column, BkeyCode key, eng::Vec2 to, int mode, bool enabled = true) {
        links.push_back({row, column, key, to, mode, enabled});
        return *this;
    }
    // Kept apart from the tap and focus links because setUp registers it with addCallBack instead
    // of addKey, using just the row, column and key.
    GridCase& callBackLink(int row, int column, BkeyCode key) {
        callBackLinks.push_back({row, column, key, {}, BKeyPoint::kLinkCallBack, true});
        return *this;
    }
    GridCase& bind(BkeyCode key, eng::Vec2 to) {
        bindings.emplace_back(key, to);
        return *this;
    }
    // x is the wrap within a row, y the wrap between the last row and the first. Both are on
    // unless a case turns them off.
    GridCase& loops(bool x, bool y) {
        loopX = x;
        loopY = y;
        return *this;
    }
    // Turns on taps for every point the focus comes to. It has nothing to do with clicks(), which
    // is the expected number of direction-key callbacks.
    GridCase& clicking() {
        click = true;
        return *this;
    }
    // The same tap for one point alone, leaving the rest of the grid as it was.
    GridCase& tapOnFocus(int row, int column) {
        tapping.emplace_back(row, column);
        return *this;
    }
    GridCase& disable(int row, int column) {
        disabled.emplace_back(row, column);
        return *this;
    }
    GridCase& over(Above what) {
        above = what;
        return *this;
    }
    // Also switches on the highlight checks at the end of the test; without it, seen() has no
    // effect.
    GridCase& withHighlight() {
        highlight = true;
        return *this;
    }
    // The start may lie outside the grid. With three rows of one point, from(9, 9) counts as (2,
    // 0), so Up ends at (1, 0).
    GridCase& from(int row, int column) {
        startRow = row;
        startColumn = column;
        return *this;
    }
    // The change runs as the last step of setUp, with the focus already placed, so it can take
    // points away from under the focus.
    GridCase& then(std::function<void(UseKeyBase&)> change) {
        edit = std::move(change);
        return *this;
    }
    GridCase& keys(std::vector<BkeyCode> codes) {
        strokes = std::move(codes);
        return *this;
    }
    // A stroke that reaches a layer gives one tap, even when it only moves the focus; such a tap
    // lands at kFar. An empty list means that no key got through.
    GridCase& taps(std::vector<eng::Vec2> points) {
        tapped = std::move(points);
        return *this;
    }
    GridCase& endsAt(int row, int column) {
        endRow = row;
        endColumn = column;
        return *this;
    }
    // The number is compared with the press and release counts separately, so a single direction
    // stroke counts as 1, not 2.
    GridCase& clicks(int n) {
        clickCount = n;
        return *this;
    }
    // A callback link is called with 1 on the press and 0 on the release, so one stroke gives {1,
    // 0}.
    GridCase& callsBack(std::vector<int> values) {
        calledWith = std::move(values);
        return *this;
    }
    GridCase& seen(bool shown) {
        highlightSeen = shown;
        return *this;
    }

    std::string name;
    // Set-up.
    std::vector<int> rowLengths;
    std::vector<Link> links;
    std::vector<Link> callBackLinks;
    std::vector<std::pair<BkeyCode, eng::Vec2>> bindings;
    bool loopX = true;
    bool loopY = true;
    bool click = false;
    std::vector<std::pair<int, int>> tapping;
    std::vector<std::pair<int, int>> disabled;
    Above above = Above::Nothing;
    bool highlight = false;
    int startRow = 0;
    int startColumn = 0;
    // Empty unless then() was used, so it is tested before it is called.
    std::function<void(UseKeyBase&)> edit;
    std::vector<BkeyCode> strokes;
    // Outcome: one tap (touch began, then ended at the same place) per point.
    std::vector<eng::Vec2> tapped;
    int endRow = 0;
    int endColumn = 0;
    int clickCount = 0;
    std::vector<int> calledWith;
    bool highlightSeen = false;
};

// The indexes are captured by value because the change runs long after this function has returned.
std::function<void(UseKeyBase&)> removePoint(int row, int column) {
    return [row, column](UseKeyBase& layer) { layer.removeKeyPoint(row, column); };
}

// Clears the grid first, since buildGrid numbers its rows from 0. The focus is not reset, which
// lets a case show what becomes of an index the new grid may not hold.
std::function<void(UseKeyBase&)> rebuild(std::vector<int> rowLengths) {
    return [rowLengths](UseKeyBase& layer) {
        layer.removeAllKeyPoint();
        buildGrid(layer, rowLengths);
    };
}

// Each case: its name, its set-up, then its strokes and what they must give.
std::vector<GridCase> gridCases() {
    using P = eng::Vec2;
    // clang-format off
    return {
        GridCase("one row: Right on the last point wraps round to the first")
            .grid({3}).from(0, 2)
            .keys({BKEY_RIGHT}).taps({kFar}).endsAt(0, 0).clicks(1),
        GridCase("one row without its loop: Right on the last point stays")
            .grid({3}).loops(false, true).from(0, 2)
            .keys({BKEY_RIGHT}).taps({kFar}).endsAt(0, 2).clicks(1),
        GridCase("one row: Left on the first point wraps round to the last")
            .grid({3})
            .keys({BKEY_LEFT}).taps({kFar}).endsAt(0, 2).clicks(1),
        GridCase("three rows: Down on the last wraps round to the first")
            .grid({1, 1, 1}).from(2, 0)
            .keys({BKEY_DOWN}).taps({kFar}).endsAt(0, 0).clicks(1),
        GridCase("three rows without the grid loop: Down on the last stays")
            .grid({1, 1, 1}).loops(true, false).from(2, 0)
            .keys({BKEY_DOWN}).taps({kFar}).endsAt(2, 0).clicks(1),
        GridCase("three rows without the grid loop: Up on the first stays")
            .grid({1, 1, 1}).loops(true, false)
            .keys({BKEY_UP}).taps({kFar}).endsAt(0, 0).clicks(1),
        GridCase("a short row keeps the column it brought in: Down, then Up")
            .grid({3, 1}).from(0, 2)
            .keys({BKEY_DOWN, BKEY_UP}).taps({kFar, kFar}).endsAt(0, 0).clicks(2),
        GridCase("OK taps the focused point")
            .grid({2}).from(0, 1)
            .keys({BKEY_OK}).taps({at(0, 1)}).endsAt(0, 1),
        GridCase("OK on a point with an OK link taps the link")
            .grid({2}).link(0, 1, BKEY_OK, P(400, 400), BKeyPoint::kLinkTap).from(0, 1)
            .keys({BKEY_OK}).taps({P(400, 400)}).endsAt(0, 1),
        GridCase("OK without rows taps the OK binding")
            .bind(BKEY_OK, P(300, 200))
            .keys({BKEY_OK}).taps({P(300, 200)}),
        GridCase("OK without rows or binding is the key touch of OK")
            .keys({BKEY_OK}).taps({keyTouch(BKEY_OK)}),
        GridCase("Back taps its binding, and a binding makes no click")
            .grid({2}).bind(BKEY_BACK, P(62, 45))
            .keys({BKEY_BACK}).taps({P(62, 45)}),
        GridCase("Up without rows taps the Up binding and makes no click")
            .bind(BKEY_UP, P(20, 30))
            .keys({BKEY_UP}).taps({P(20, 30)}),
        GridCase("a key without a binding is its key touch")
            .grid({2})
            .keys({BKEY_L1, BKEY_9}).taps({keyTouch(BKEY_L1), keyTouch(BKEY_9)}),
        GridCase("a top layer passing keys through: the layer below moves its focus")
            .grid({2}).over(Above::PassingKeys)
            .keys({BKEY_RIGHT}).taps({kFar}).endsAt(0, 1).clicks(1),
        GridCase("a switched-off top layer stops every key")
            .grid({2}).bind(BKEY_BACK, P(62, 45)).over(Above::SwitchedOff)
            .keys({BKEY_RIGHT, BKEY_BACK, BKEY_OK}).taps({}),
        GridCase("a callback link is called with 1, then 0, and the focus stays")
            .grid({3}).callBackLink(0, 0, BKEY_RIGHT)
            .keys({BKEY_RIGHT}).taps({kFar}).clicks(1).callsBack({1, 0}),
        GridCase("a tap link taps its own position and the focus stays")
            .grid({2, 2}).link(0, 0, BKEY_DOWN, P(500, 100), BKeyPoint::kLinkTap)
            .keys({BKEY_DOWN}).taps({P(500, 100)}).clicks(1),
        GridCase("a focus link moves the focus to its index, row x and column y")
            .grid({3, 3}).link(0, 0, BKEY_RIGHT, P(1.7f, 2.2f), BKeyPoint::kLinkFocus)
            .keys({BKEY_RIGHT}).taps({kFar}).endsAt(1, 2).clicks(1),
        GridCase("a focus link outside the grid brings the focus to the nearest point")
            .grid({2, 2}).link(0, 0, BKEY_RIGHT, P(5, 7), BKeyPoint::kLinkFocus).withHighlight()
            .keys({BKEY_RIGHT}).taps({kFar}).endsAt(1, 1).clicks(1).seen(true),
        GridCase("a disabled link does nothing, not even a move")
            .grid({2}).link(0, 0, BKEY_RIGHT, P(500, 100), BKeyPoint::kLinkTap, false)
            .keys({BKEY_RIGHT}).taps({kFar}).clicks(1),
        GridCase("a link of no known mode does nothing")
            .grid({2}).link(0, 0, BKEY_RIGHT, P(500, 100), 7)
            .keys({BKEY_RIGHT}).taps({kFar}).clicks(1),
        GridCase("OK on a disabled point touches nothing")
            .grid({2}).disable(0, 1).from(0, 1)
            .keys({BKEY_OK}).taps({kFar}).endsAt(0, 1),
        GridCase("with taps on every focus a move taps the new point and OK goes to the binding")
            .grid({2}).clicking().bind(BKEY_OK, P(700, 50))
            .keys({BKEY_RIGHT, BKEY_OK}).taps({at(0, 1), P(700, 50)}).endsAt(0, 1).clicks(1),
        GridCase("with taps on every focus, Down into a shorter row taps the point it comes to")
            .grid({3, 1}).clicking().from(0, 2)
            .keys({BKEY_DOWN}).taps({at(1, 0)}).endsAt(1, 0).clicks(1),
        GridCase("a point that taps on focus is tapped when the focus comes to it")
            .grid({3}).tapOnFocus(0, 1)
            .keys({BKEY_RIGHT, BKEY_RIGHT}).taps({at(0, 1), kFar}).endsAt(0, 2).clicks(2),
        GridCase("Left in an emptied row stays at column 0, touching nothing, with no highlight")
            .grid({2, 1}).withHighlight().from(1, 0).then(removePoint(1, 0))
            .keys({BKEY_LEFT, BKEY_OK}).taps({kFar, kFar}).endsAt(1, 0).clicks(1).seen(false),
        GridCase("every row emptied: Left and OK fall back, Up still moves the focus")
            .grid({1}).then(removePoint(0, 0))
            .keys({BKEY_LEFT, BKEY_UP, BKEY_OK})
            .taps({keyTouch(BKEY_LEFT), kFar, keyTouch(BKEY_OK)}).clicks(1),
        GridCase("a focus beyond a rebuilt grid comes into it")
            .grid({3, 3, 3}).withHighlight().from(2, 2).then(rebuild({2}))
            .keys({BKEY_OK}).taps({at(0, 1)}).endsAt(0, 1).seen(true),
        GridCase("a rebuilt grid that holds the focus keeps it")
            .grid({3, 3}).from(1, 2).then(rebuild({3, 3, 3}))
            .keys({BKEY_OK}).taps({at(1, 2)}).endsAt(1, 2),
        GridCase("an empty grid with a highlight: no point, no highlight, keys fall back")
            .withHighlight().bind(BKEY_DOWN, P(50, 60))
            .keys({BKEY_OK, BKEY_RIGHT, BKEY_DOWN})
            .taps({keyTouch(BKEY_OK), keyTouch(BKEY_RIGHT), P(50, 60)}).seen(false),
        GridCase("a focus set outside the grid starts from the nearest point")
            .grid({1, 1, 1}).from(9, 9)
            .keys({BKEY_UP}).taps({kFar}).endsAt(1, 0).clicks(1),
        GridCase("the highlight follows the focus")
            .grid({2, 2}).withHighlight()
            .keys({BKEY_RIGHT, BKEY_DOWN}).taps({kFar, kFar}).endsAt(1, 1).clicks(2).seen(true),
    };
    // clang-format on
}

// Turns a GridCase into live layers and into the touches it should produce. The layers stay on the
// key stack for as long as the test holds them, so the references returned here have to be kept
// while keys are sent.
class FocusGrid : public keytest::KeyLayerFixture {
protected:
    // The layer of the case, built as a screen builds its key set-up.
    eng::RefPtr<KeyLayer> setUp(const GridCase& c, std::vector<int>* calls) {
        eng::RefPtr<KeyLayer> layer = newLayer();
        // Has to come before setShowChosenBox: a layer that does not have this set gets no
        // highlight.
        layer->setThis(layer.get());
        // The links and point flags below look their points up by row and column, so the grid must
        // be there first.
        buildGrid(*layer.get(), c.rowLengths);
        for (const Link& l : c.links) {
            // The link is a point of no size; its position alone carries the target.
            auto* link = new BKeyPoint(l.at, eng::Size());
            link->m_bEnabled = l.enabled;
            layer->getBKeyPoint(l.row, l.column)->addKey(l.key, link, l.mode);
        }
        for (const Link& l : c.callBackLinks) {
            // The callback keeps the bare pointer, so the vector must outlive the layer. The test
            // declares it before the layer for that reason.
            layer->getBKeyPoint(l.row, l.column)->addCallBack(l.key, [calls](int pressed) {
                calls->push_back(pressed);
            });
        }
        for (const auto& [key, to] : c.bindings) layer->addKeyControl(key, to);
        for (const auto& [row, column] : c.tapping)
            layer->getBKeyPoint(row, column)->m_bTapOnFocus = true;
        for (const auto& [row, column] : c.disabled)
            layer->getBKeyPoint(row, column)->m_bEnabled = false;
        layer->setIndexX_Loop(c.loopX);
        layer->setIndexY_Loop(c.loopY);
        layer->setClick(c.click);
        layer->setShowChosenBox(c.highlight);
        // Takes the row first, then the column. It follows the highlight and tap flags, so the
        // first focus is set under the same rules as later ones.
        layer->setKeyIndex(c.startRow, c.startColumn);
        if (c.edit) c.edit(*layer.get());
        return layer;
    }

    // Gives an empty reference when the case wants nothing above. Otherwise the new layer lands on
    // top of the case's layer, as it is made later.
    static eng::RefPtr<KeyLayer> layerAbove(Above above) {
        if (above == Above::Nothing) return {};
        eng::RefPtr<KeyLayer> top = newLayer();
        // Two points in a row, so this layer would have a move of its own to make on Right if it
        // kept the key.
        top->addItemKeyPoint(2, keytest::point(600, 100), keytest::point(700, 100));
        // The two kinds differ in both flags: PassingKeys lets keys through and stays in control,
        // SwitchedOff does neither.
        top->setKeyPenetrate(above == Above::PassingKeys);
        top->setControl(above != Above::SwitchedOff);
        return top;
    }

    // Each expected tap becomes two records at the same place, Began and then Ended, so two tapped
    // points give four records.
    static std::vector<keytest::TouchRecord> expectedTouches(const GridCase& c) {
        std::vector<keytest::TouchRecord> touches;
        for (const eng::Vec2& p : c.tapped) {
            touches.push_back({Phase::Began, 0, p, BKEY_NONE});
            touches.push_back({Phase::Ended, 0, p, BKEY_NONE});
        }
        return touches;
    }
};

// Sends all the strokes of a case before checking anything, so the focus is compared only where it
// ends up. Steps in between show through their taps alone.
TEST_F(FocusGrid, StrokesGiveTheirTouchesAndTheirFocus) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.name);
        // These counters outlive a case, so they start again from 0 for each one.
        upCallBacks = downCallBacks = 0;
        std::vector<int> calls;
        eng::RefPtr<KeyLayer> layer = setUp(c, &calls);
        // Must be made after the case's layer, since the order of creation decides which one is on
        // top.
        eng::RefPtr<KeyLayer> top = layerAbove(c.above);
        // Made once the layers are ready, so a tap caused by placing the first focus is not among
        // the records.
        TouchRecorder recorder;
        for (BkeyCode code : c.strokes) stroke(code);

        std::vector<keytest::TouchRecord> expected = expectedTouches(c);
        // The loop below indexes both lists together, so unequal lengths must stop here. A failure
        // also ends the whole test, and the cases after it do not run.
        ASSERT_EQ(recorder.records.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("touch " + std::to_string(i));
            EXPECT_EQ(recorder.records[i].phase, expected[i].phase);
            EXPECT_EQ(recorder.records[i].id, 0);
            EXPECT_EQ(recorder.records[i].location, expected[i].location)
                << recorder.records[i].location.x << ", " << recorder.records[i].location.y;
        }
        // The Y index is the row and the X index the column, the reverse of the order in which
        // setKeyIndex takes them by name.
        EXPECT_EQ(layer->getKeyIndexY(), c.endRow);
        EXPECT_EQ(layer->getKeyIndexX(), c.endColumn);
        EXPECT_EQ(upCallBacks, c.clickCount);
        EXPECT_EQ(downCallBacks, c.clickCount);
        // The layer's own hooks must agree with the callbacks counted above: one press and one
        // release per click.
        EXPECT_EQ(layer->pressHooks, c.clickCount);
        EXPECT_EQ(layer->releaseHooks, c.clickCount);
        EXPECT_EQ(calls, c.calledWith);
        // No touch may be left down, whatever the strokes did to the focus or the grid.
        EXPECT_EQ(eng::TouchDispatcher::instance().activeTouchCount(), 0);
        if (c.highlight) {
            BKeyChosenBoxBase* box = layer->getChosenBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isVisible(), c.highlightSeen);
            if (c.highlightSeen) {
                // Compared only for a highlight that is seen, because an emptied row or grid has
                // no point to sit on. Right then Down in a 2 by 2 grid ends at (1, 1), so the box
                // must be at (200, 300).
                EXPECT_EQ(box->getPosition(), at(c.endRow, c.endColumn));
            }
        }
    }
}

}  // namespace
