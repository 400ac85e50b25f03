// The title screen's record board: selecting a board, taking the server's answer, and drawing the
// five rows and the player's own entry in the board's container above the title buttons.
#include <iterator>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "net/CHttpHandle.h"
#include "net/RecordAnswer.h"
#include "net/RecordForm.h"
#include "screens/LoginMenu.h"

namespace {

const char* const kPressSound = "MS2/rankPress.mp3";
const char* const kRowFrame = "tu7/paihangbang/xiaokuang.png";
const char* const kDigits = "tu7/paihangbang/paiming.png";
constexpr int kDigitWidth = 26;
constexpr int kDigitHeight = 30;
const char* const kNameFont = "Arial";
constexpr float kNameSize = 27.f;
const eng::Size kNameBox(170.f, 32.f);
const eng::Vec2 kNameAt(97.f, 15.f);
const eng::Vec2 kMedalAt(12.f, 27.f);
constexpr int kMedalCount = 3;  // orders 1-3
const eng::Vec2 kRowOrderAt(32.f, 15.f);
const eng::Vec2 kRowScoreAt(290.f, 16.f);
const eng::Vec2 kOwnOrderAt(40.f, 5.f);
const eng::Vec2 kOwnScoreAt(300.f, 5.f);
constexpr float kRankRowX = 12.f;
constexpr float kRankTopRowY = 272.f;
// Rows run downwards from kRankTopRowY, so row 1 stands at y 216 and row 4 at 48.
constexpr float kRankRowPitch = 56.f;

// The container: above the buttons and centred, with the title's dimming behind what it draws.
constexpr int kBoardTag = 4700;
constexpr int kBoardZ = 7;  // over the button menu (6), under the exit question (19)
const eng::Vec2 kBoardAt(208.f, 96.f);
const eng::Color4B kBoardShade(20, 20, 20, 230);
constexpr float kShadeWidth = 384.f;
constexpr float kShadeHeight = 330.f;
constexpr int kShadeZ = -1;

// Tags inside the container and inside a row frame.
constexpr int kRankRowTag = 10;  // rows 0-4
// The own entry's tags must stay clear of the row tags 10-14, because each redraw removes children
// by tag.
constexpr int kOwnOrderTag = 20;
constexpr int kOwnScoreTag = 21;
constexpr int kMedalTag = 1;
constexpr int kOrderTag = 2;
constexpr int kNameTag = 3;
constexpr int kScoreTag = 4;

// Where an order is drawn, by its number of digits: the offset from its place, its scale and,
// for the player's own entry, its own vertical offset.
struct OrderPlacement {
    int below;  // the first order that no longer fits this placement
    float dx;
    float dy;
    float scale;
    float ownDy;
};
// PlacementOf takes the first entry whose limit lies above the order, so the limits must ascend.
// Order 250 passes 10 and 100, stops at 1000 and is drawn 18 to the left, 1 up and at scale 0.8.
const OrderPlacement kOrderPlacements[] = {
    {10, 0.f, 0.f, 1.f, 0.f},       {100, -14.f, 0.f, 1.f, 0.f},     {1000, -18.f, 1.f, 0.8f, 0.f},
    {10000, -20.f, 4.f, 0.7f, 3.f}, {100000, -16.f, 6.f, 0.5f, 5.f},
};
static_assert(std::size(kOrderPlacements) == 5, "one placement per magnitude below 100000");
// Orders from 100000 up match no entry in the table and are drawn unshifted at full scale.
const OrderPlacement kLargeOrder = {0, 0.f, 0.f, 1.f, 0.f};

const OrderPlacement& PlacementOf(int order) {
    for (const OrderPlacement& placement : kOrderPlacements) {
        if (order < placement.below) return placement;
    }
    return kLargeOrder;
}

// Order 0 marks a slot without an entry; its name and score are then not drawn.
bool IsEmpty(const RankSlot& slot) {
    return slot.order == 0;
}

bool HasMedal(int order) {
    return order >= 1 && order <= kMedalCount;
}

}  // namespace

// Selects a board and requests its records; the other ShowRank draws them once the answer is in. A
// negative board is ignored silently, while any other unknown one is logged, and both leave the
// current selection alone.
void LoginMenu::ShowRank(int board) {
    if (board < 0) return;
    if (!RecordForm::IsBoard(board)) {
        eng::log("LoginMenu: no record board %d (boards are %d-%d)", board, RecordForm::kFirstBoard,
                 RecordForm::kLastBoard);
        return;
    }
    m_iSelectedRank = board;
    GameApp::AudioPlayEffect(kPressSound);
    // The rows are emptied and redrawn before the request, so the previous board's records never
    // stand under the new selection while the answer is awaited.
    m_rankSlots = RankSlots();
    DrawRanks();
    CHttpHandle::GetInstance()->GetData(board);
}

// Takes the answer to a request made by the other overload. The counter goes up for dropped and
// unreadable answers too.
void LoginMenu::ShowRank(int board, const char* json, size_t length) {
    ++m_iRankAnswers;
    // If a second board is selected before the first one's answer arrives, that late answer no
    // longer matches and must not fill the second board's rows.
    if (board != m_iSelectedRank) {
        eng::log("LoginMenu: answer for record board %d dropped: board %d is selected", board,
                 m_iSelectedRank);
        return;
    }
    RecordAnswer::Reading reading = RecordAnswer::Read(json, length);
    // Problems and acceptance are separate results: an answer can be logged here and still be
    // drawn if it was taken.
    if (!reading.problems.empty()) {
        eng::log("LoginMenu: record board %d answer: %s", board, reading.problems.c_str());
    }
    // An answer that is not taken leaves the slots and the drawn board as they were.
    if (!reading.taken) return;
    m_rankSlots = reading.slots;
    DrawRanks();
}

void LoginMenu::NetError() {
    // The transfer's failure is logged by the HTTP client; the board keeps its cleared rows.
    ++m_iNetErrors;
}

void LoginMenu::DrawRanks() {
    // The container and its shade are built on the first draw and then kept; later draws replace
    // only the rows and the own entry.
    if (!m_pRankBoard) {
        m_pRankBoard = eng::Node::create();
        m_pRankBoard->setPosition(kBoardAt);
        eng::LayerColor* shade = eng::LayerColor::create(kBoardShade, kShadeWidth, kShadeHeight);
        shade->setPosition(0.f, 0.f);
        m_pRankBoard->addChild(shade, kShadeZ);
        addChild(m_pRankBoard, kBoardZ, kBoardTag);
    }
    for (int row = 0; row < kBoardRowCount; ++row) DrawRankRow(row);
    DrawOwnRank();
}

void LoginMenu::DrawRankRow(int row) {
    // Medal, numbers and name are children of the frame, so removing the old frame clears the
    // whole row before it is rebuilt.
    m_pRankBoard->removeChildByTag(kRankRowTag + row);
    eng::Sprite* frame = common::SpriteOrBlank(kRowFrame);
    frame->setAnchorPoint(eng::Vec2(0.f, 0.f));
    frame->setPosition(kRankRowX, kRankTopRowY - kRankRowPitch * float(row));
    m_pRankBoard->addChild(frame, 0, kRankRowTag + row);
    const RankSlot& slot = m_rankSlots[size_t(row)];
    // An empty slot still shows its frame, so the board keeps five rows.
    if (IsEmpty(slot)) return;
    // The order picks the picture, so order 2 loads "tu7/paihangbang/2.png". The number is drawn
    // for medal rows as well.
    if (HasMedal(slot.order)) {
        eng::Sprite* medal =
            common::SpriteOrBlank("tu7/paihangbang/" + std::to_string(slot.order) + ".png");
        medal->setPosition(kMedalAt);
        frame->addChild(medal, 0, kMedalTag);
    }
    // Order 12345 falls under the 100000 limit, which puts it at x 32 - 16 = 16 and y 15 + 6 = 21
    // at half scale.
    const OrderPlacement& at = PlacementOf(slot.order);
    common::ShowNumber(frame, slot.order, kDigitWidth, kDigitHeight, kRowOrderAt.x + at.dx,
                       kRowOrderAt.y + at.dy, kDigits, kOrderTag, 1, at.scale, false);
    if (!slot.name.empty()) {
        eng::LabelTTF* name = eng::LabelTTF::create(slot.name, kNameFont, kNameSize, kNameBox,
                                                    eng::TextHAlignment::Left);
        name->setAnchorPoint(eng::Vec2(0.f, 0.f));
        name->setPosition(kNameAt);
        frame->addChild(name, 1, kNameTag);
    }
    common::ShowNumber(frame, slot.score, kDigitWidth, kDigitHeight, kRowScoreAt.x, kRowScoreAt.y,
                       kDigits, kScoreTag, 1, 1.f, false);
}

// The player's entry is the last slot. Its numbers hang directly on the container without a frame,
// so each is removed by its own tag, and before the empty check, or an old entry would stay on a
// cleared board.
void LoginMenu::DrawOwnRank() {
    m_pRankBoard->removeChildByTag(kOwnOrderTag);
    m_pRankBoard->removeChildByTag(kOwnScoreTag);
    const RankSlot& own = m_rankSlots[kRankSlotCount - 1];
    if (IsEmpty(own)) return;
    const OrderPlacement& at = PlacementOf(own.order);
    // The own entry takes ownDy in place of dy: order 2500 stands at x 40 - 20 = 20 and y 5 + 3 =
    // 8, at scale 0.7.
    common::ShowNumber(m_pRankBoard, own.order, kDigitWidth, kDigitHeight, kOwnOrderAt.x + at.dx,
                       kOwnOrderAt.y + at.ownDy, kDigits, kOwnOrderTag, 1, at.scale, false);
    common::ShowNumber(m_pRankBoard, own.score, kDigitWidth, kDigitHeight, kOwnScoreAt.x,
                       kOwnScoreAt.y, kDigits, kOwnScoreTag, 1, 1.f, false);
}
