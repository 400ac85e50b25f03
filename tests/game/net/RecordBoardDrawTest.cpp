// The record board as the title screen draws it: the container above the buttons, a row frame per
// row, the medals of the first three, orders placed and scaled by their magnitude, names and
// scores, the player's own entry on the container itself, and empty rows after a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordBoardFixture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace recordtest {
namespace {

// Boards 0 to 8 are accepted, so kBoard + 1, which the first test selects next, is in range too.
constexpr int kBoard = 3;

// Joins the slots into the JSON an answer carries. Names are pasted in unescaped, so a test name
// must not hold a quote or a backslash. Default slots are written out like the others, which keeps
// a later slot at its own index; no slots give an empty array.
std::string Answer(const std::vector<RankSlot>& rows) {
    std::string list;
    for (const RankSlot& row : rows) {
        if (!list.empty()) list += ",";
        list += R"({"order":)" + std::to_string(row.order) + R"(,"playerNameString":")" + row.name +
                R"(","score":)" + std::to_string(row.score) + "}";
    }
    return R"({"gameChartsSingleVos":[)" + list + "]}";
}

// Looks at direct children only and keeps their order in the child list. The cast also accepts
// derived classes, so asking for sprites can return text labels, which the callers below filter
// out. The pointers are borrowed from the parent and must not be used once the board is redrawn.
template <typename T>
std::vector<T*> ChildrenOf(eng::Node* parent) {
    std::vector<T*> found;
    for (eng::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// The board's row frames, top row first.
std::vector<eng::Sprite*> RowFrames(eng::Node* board) {
    std::vector<eng::Sprite*> rows;
    for (eng::Sprite* sprite : ChildrenOf<eng::Sprite>(board)) {
        // Names are text labels that pass the Sprite cast, so they are kept out of the frames
        // here.
        if (!dynamic_cast<eng::LabelTTF*>(sprite)) rows.push_back(sprite);
    }
    // Y grows upwards, so the largest Y is the top row. Sorting lets tests index rows by rank
    // without relying on the order in which the frames were added.
    std::sort(rows.begin(), rows.end(),
              [](eng::Node* a, eng::Node* b) { return a->getPositionY() > b->getPositionY(); });
    return rows;
}

// The digit labels of a parent, left to right.
std::vector<eng::LabelAtlas*> Numbers(eng::Node* parent) {
    std::vector<eng::LabelAtlas*> numbers = ChildrenOf<eng::LabelAtlas>(parent);
    // The order stands left of the score, at about x 32 against 290 in a row and 40 against 300 on
    // the board, so index 0 is the order and index 1 the score.
    std::sort(numbers.begin(), numbers.end(),
              [](eng::Node* a, eng::Node* b) { return a->getPositionX() < b->getPositionX(); });
    return numbers;
}

// Medals are the row's plain pictures.
int MedalsIn(eng::Node* row) {
    // Counts the sprites left once text labels are taken out. Digit labels need no filter because
    // they are not sprites: the fourth row carries two of them and still counts 0.
    int medals = 0;
    for (eng::Sprite* sprite : ChildrenOf<eng::Sprite>(row)) {
        if (!dynamic_cast<eng::LabelTTF*>(sprite)) ++medals;
    }
    return medals;
}

class RecordBoardDrawTest : public RecordBoardTest {
protected:
    // The title with board kBoard selected, its own fetch answered, then `rows` handed to it.
    LoginMenu* Shown(const std::vector<RankSlot>& rows) {
        LoginMenu* title = Build();
        if (!title) return nullptr;
        title->ShowRank(kBoard);
        // The fetch started by the selection has to finish first, or its answer could arrive later
        // and replace the rows handed over below.
        Settle(CHttpHandle::GetInstance());
        std::string json = Answer(rows);
        // The answer goes straight to the title under the board that is selected, since an answer
        // for another board is dropped.
        title->ShowRank(kBoard, json.data(), json.size());
        return title;
    }
};

TEST_F(RecordBoardDrawTest, TheBoardIsMadeOnTheFirstSelectionAboveTheButtonsWithEmptyRows) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->RankBoard(), nullptr);
    // The reply must be set before the selection, because selecting starts the fetch. A 503 leaves
    // the rows as the selection made them.
    m_server.answer({503, ""});
    title->ShowRank(kBoard);
    // Read before the answer is delivered: the container comes from the selection itself and does
    // not wait for the server.
    eng::Node* board = title->RankBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), title);
    EXPECT_GT(board->getZOrder(), title->ButtonMenu()->getZOrder());
    Settle(CHttpHandle::GetInstance());
    EXPECT_EQ(title->NetErrorCount(), 1);
    std::vector<eng::Sprite*> rows = RowFrames(board);
    ASSERT_EQ(rows.size(), size_t(kBoardRowCount));
    for (int row = 0; row < kBoardRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_FLOAT_EQ(rows[row]->getPositionX(), 12.f);
        // Rows are 56 apart going down from 272, so row 2 is expected at 272 - 112 = 160.
        EXPECT_FLOAT_EQ(rows[row]->getPositionY(), 272.f - 56.f * float(row));
        EXPECT_EQ(rows[row]->getAnchorPoint(), eng::Vec2(0.f, 0.f));
        EXPECT_EQ(rows[row]->getChildrenCount(), 0) << "an empty row is its frame alone";
    }
    // The player's own digits are direct children of the board, while those of a row hang under
    // its frame, so this search sees the own entry alone.
    EXPECT_TRUE(Numbers(board).empty()) << "no own entry";
    // A second selection replaces the rows rather than piling them up.
    title->ShowRank(kBoard + 1);
    // The same container is reused, and the frame count would be doubled if the old rows had
    // stayed. This second fetch is left in flight; TearDown ends it.
    EXPECT_EQ(title->RankBoard(), board);
    EXPECT_EQ(RowFrames(board).size(), size_t(kBoardRowCount));
}

TEST_F(RecordBoardDrawTest, RowsShowMedalsNamesAndScoresAndTheOwnEntrySitsOnTheBoard) {
    // The first five slots fill the rows and the sixth, order 17, is the player's own entry. Slot
    // four has an empty name and slot five a score of zero, the two values that could be mistaken
    // for a missing entry.
    LoginMenu* title = Shown({Slot(1, "Ann", 9000), Slot(2, "Bob", 800), Slot(3, "Cy", 70),
                              Slot(4, "", 6), Slot(5, "Eve", 0), Slot(17, "Me", 120)});
    ASSERT_NE(title, nullptr);
    std::vector<eng::Sprite*> rows = RowFrames(title->RankBoard());
    ASSERT_EQ(rows.size(), size_t(kBoardRowCount));
    const char* const names[] = {"Ann", "Bob", "Cy", nullptr, "Eve"};
    const char* const scores[] = {"9000", "800", "70", "6", "0"};
    for (int row = 0; row < kBoardRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(MedalsIn(rows[row]), row < 3 ? 1 : 0);
        std::vector<eng::LabelTTF*> labels = ChildrenOf<eng::LabelTTF>(rows[row]);
        if (names[row]) {
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->getString(), names[row]);
            EXPECT_EQ(labels[0]->getFontName(), "Arial");
            EXPECT_FLOAT_EQ(labels[0]->getFontSize(), 27.f);
            EXPECT_EQ(labels[0]->getDimensions(), eng::Size(170.f, 32.f));
            EXPECT_EQ(labels[0]->getPosition(), eng::Vec2(97.f, 15.f));
            EXPECT_EQ(labels[0]->getAnchorPoint(), eng::Vec2(0.f, 0.f));
        } else {
            EXPECT_TRUE(labels.empty()) << "an empty name draws no label";
        }
        std::vector<eng::LabelAtlas*> numbers = Numbers(rows[row]);
        // Both numbers are drawn even where the name is empty or the score is 0.
        ASSERT_EQ(numbers.size(), 2u);
        EXPECT_EQ(numbers[0]->getString(), std::to_string(row + 1));
        EXPECT_EQ(numbers[1]->getString(), scores[row]);
        EXPECT_EQ(numbers[1]->getPosition(), eng::Vec2(290.f, 16.f));
    }
    std::vector<eng::LabelAtlas*> own = Numbers(title->RankBoard());
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->getString(), "17");
    // A two-digit order moves 14 to the left, so 17 is placed at x 26 with its height unchanged.
    EXPECT_EQ(own[0]->getPosition(), eng::Vec2(40.f - 14.f, 5.f));
    EXPECT_EQ(own[1]->getString(), "120");
    EXPECT_EQ(own[1]->getPosition(), eng::Vec2(300.f, 5.f));
}

TEST_F(RecordBoardDrawTest, OrdersArePlacedAndScaledByTheirMagnitude) {
    // The shifts are relative to the place of a one-digit order. Row and own entry share dx and
    // scale but not the vertical shift: order 1000 rises by 4 in a row and by 3 on the board.
    struct Case {
        int order;
        float dx;
        float dy;
        float scale;
        float ownDy;
    };
    // The values sit on both sides of the band edges 9/10, 999/1000 and 99999/100000. Order 1000
    // is expected at (12, 19) in its row and (20, 8) on the board, at scale 0.7. From 100000 on,
    // the order goes back to its unshifted place and full size.
    const Case cases[] = {
        {9, 0.f, 0.f, 1.f, 0.f},       {10, -14.f, 0.f, 1.f, 0.f},     {999, -18.f, 1.f, 0.8f, 0.f},
        {1000, -20.f, 4.f, 0.7f, 3.f}, {99999, -16.f, 6.f, 0.5f, 5.f}, {100000, 0.f, 0.f, 1.f, 0.f},
        {999999, 0.f, 0.f, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("order " + std::to_string(c.order));
        // The same order is used for the top row and the own entry. The four default slots between
        // them keep the own entry in sixth place.
        LoginMenu* title = Shown({Slot(c.order, "Row", 1), RankSlot(), RankSlot(), RankSlot(),
                                  RankSlot(), Slot(c.order, "Me", 2)});
        ASSERT_NE(title, nullptr);
        std::vector<eng::LabelAtlas*> row = Numbers(RowFrames(title->RankBoard())[0]);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[0]->getString(), std::to_string(c.order));
        EXPECT_EQ(row[0]->getPosition(), eng::Vec2(32.f + c.dx, 15.f + c.dy));
        EXPECT_FLOAT_EQ(row[0]->getScale(), c.scale);
        std::vector<eng::LabelAtlas*> own = Numbers(title->RankBoard());
        ASSERT_EQ(own.size(), 2u);
        EXPECT_EQ(own[0]->getPosition(), eng::Vec2(40.f + c.dx, 5.f + c.ownDy));
        EXPECT_FLOAT_EQ(own[0]->getScale(), c.scale);
    }
}

TEST_F(RecordBoardDrawTest, AFailureAfterAnAnswerLeavesTheBoardAsTheSelectionClearedIt) {
    LoginMenu* title = Shown({Slot(1, "Ann", 9000), Slot(2, "Bob", 800)});
    ASSERT_NE(title, nullptr);
    // Shows that the board was filled before the failure; without this the emptiness checks below
    // would prove nothing.
    ASSERT_EQ(MedalsIn(RowFrames(title->RankBoard())[0]), 1);
    // The body is a well-formed answer, so it is the status 500 alone that keeps "Late" off the
    // board.
    m_server.answer({500, Answer({Slot(1, "Late", 1)})});
    title->ShowRank(kBoard);
    Settle(CHttpHandle::GetInstance());
    EXPECT_EQ(title->NetErrorCount(), 1);
    for (eng::Sprite* row : RowFrames(title->RankBoard())) EXPECT_EQ(row->getChildrenCount(), 0);
    EXPECT_TRUE(Numbers(title->RankBoard()).empty());
}

}  // namespace
}  // namespace recordtest
