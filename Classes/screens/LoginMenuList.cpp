// The title screen's achievements list: one row per achievement with its icon, title, medals,
// progress and button, claimable rows first; the rows scroll in steps by key and follow a drag.
#include <algorithm>
#include <string>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "screens/LoginMenu.h"

namespace {

// One key for schedule and unschedule, so a rebuild of the list can stop a scroll that is still
// running.
const char* const kScrollKey = "scrollTick";
// Only x is used; a row's height comes from the list position in placeRows.
const eng::Vec2 kRowX(54.f, 0.f);
const eng::Vec2 kButtonAt(500.f, 58.f);
// A row's button is tagged with its achievement (0-58); the digit labels stay clear of those.
constexpr int kMedalDigitsTag = 1001;
constexpr int kNowDigitsTag = 1002;
constexpr int kNeedDigitsTag = 1003;
constexpr int kProgressDigitW = 12, kProgressDigitH = 16;
constexpr float kProgressX = 275.f, kProgressY = 28.f;
constexpr float kFullBar = 100.f;
// At 99 per cent the bar is filled to 99 * 96 / 100 = 95, so only a finished achievement shows a
// full one.
constexpr int kBarShare = 96;  // an unfinished bar stops short of full

int Digits(int number) {
    return int(std::to_string(number).size());
}

// Progress in per cent, from 0 whatever the record holds.
int Percent(int now, int need) {
    // A need of zero or less counts as finished, which also keeps the division below from dividing
    // by zero.
    if (need <= 0) return 100;
    // The product is taken in 64 bits so that a large count cannot overflow. The division rounds
    // down: 199 of 200 gives 99, and 100 is reached only when the need is met.
    return std::min(100, int(int64_t(std::max(0, now)) * 100 / need));
}

// A claimed mark is anything but 0, so no reward is paid twice.
bool IsClaimed(int achieve) {
    return GameApp::s_Achieve[achieve] != 0;
}

// A row button's menu holds the achievement in its tag.
int AchieveOf(eng::Ref* sender) {
    // The sender is the button and its parent the menu that carries the tag. A null sender or one
    // without a parent gives -1, which IsAchievement turns away.
    auto* item = dynamic_cast<eng::Node*>(sender);
    eng::Node* menu = item ? item->getParent() : nullptr;
    return menu ? menu->getTag() : -1;
}

bool IsAchievement(int achieve) {
    return achieve >= 0 && achieve < AchieveAdd::kCount;
}

}  // namespace

// Builds the row with all its children but leaves it unattached: setAchieveShow sorts the rows
// first, then adds them to the container and places them.
LoginMenu::Row LoginMenu::newRow(int a) {
    // The picture files count from 1, the achievements from 0: achievement 0 shows "1.png".
    const std::string n = std::to_string(a + 1);
    eng::Sprite* row = common::SpriteOrBlank("tu7/achiveboard.png");
    row->setTag(kFirstRowTag + a);

    eng::Sprite* icon = common::SpriteOrBlank("tu7/tubiao/" + n + ".png");
    icon->setScale(0.9f);
    icon->setPosition(55.f, 50.f);
    row->addChild(icon, 2);
    eng::Sprite* title = common::SpriteOrBlank("tu7/zi/" + n + ".png");
    title->setScale(0.9f);
    title->setAnchorPoint(eng::Vec2(0.f, 0.f));
    title->setPosition(125.f, 62.f);
    row->addChild(title, 3);
    eng::Sprite* medal = common::SpriteOrBlank("tu7/xunzhang.png");
    medal->setPosition(403.f, 60.f);
    row->addChild(medal, 4);
    common::ShowNumber(row, std::max(0, AchieveAdd::GetMedal(a)), 20, 29, 420.f, 41.f,
                       "tu7/suzi.png", kMedalDigitsTag, 6, 1.f, false);

    const int now = std::max(0, AchieveAdd::GetNumNow(a));
    const int need = std::max(0, AchieveAdd::GetNumNeed(a));
    // The width of the first number decides where the rest goes. For 12 of 50, d is 2: the slash
    // stands at 275 + 24 = 299 and the 50 starts at 275 + 36 = 311.
    const int d = Digits(now);
    common::ShowNumber(row, now, kProgressDigitW, kProgressDigitH, kProgressX, kProgressY,
                       "tu7/suzi2.png", kNowDigitsTag, 5, 1.f, false);
    eng::Sprite* slash = common::SpriteOrBlank("tu7/xie.png");
    slash->setAnchorPoint(eng::Vec2(0.f, 0.f));
    slash->setPosition(kProgressX + float(kProgressDigitW * d), kProgressY);
    row->addChild(slash, 5);
    common::ShowNumber(row, need, kProgressDigitW, kProgressDigitH,
                       kProgressX + float(kProgressDigitW * (d + 1)), kProgressY, "tu7/suzi2.png",
                       kNeedDigitsTag, 5, 1.f, false);

    const int p = Percent(now, need);
    eng::Sprite* barBack = common::SpriteOrBlank("tu7/jindi2.png");
    barBack->setAnchorPoint(eng::Vec2(0.f, 0.f));
    barBack->setPosition(121.f, 28.f);
    row->addChild(barBack, 1);
    if (eng::ProgressTimer* bar =
            eng::ProgressTimer::create(eng::Sprite::create("tu7/jindu1.png"))) {
        bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
        bar->setPosition(121.f, 28.f);
        bar->setMidpoint(eng::Vec2(0.f, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
        bar->setPercentage(p < 100 ? float(p * kBarShare / 100) : kFullBar);
        row->addChild(bar, 2);
    }

    // Progress is tested before the claimed mark, so a marked achievement whose progress is below
    // 100 per cent still appears as unfinished.
    RowKind kind =
        p < 100 ? RowKind::Unfinished : (IsClaimed(a) ? RowKind::Claimed : RowKind::Claimable);
    if (kind == RowKind::Claimed) {
        eng::Sprite* claimed = common::SpriteOrBlank("tu7/yilingqu.png");
        claimed->setPosition(kButtonAt);
        row->addChild(claimed, 7, a);
    } else {
        bool claimable = kind == RowKind::Claimable;
        auto* button =
            eng::MenuItemImage::create(claimable ? "tu7/weilingqu.png" : "tu7/weidacheng.png",
                                       claimable ? "tu7/weilingqu2.png" : "tu7/weidacheng.png",
                                       [this, claimable](eng::Ref* sender) {
                                           if (claimable) {
                                               OnGetAchive(sender);
                                           } else {
                                               OnNoGetAchive(sender);
                                           }
                                       });
        button->setPosition(kButtonAt);
        button->setTag(a);
        // The menu gets the achievement as its tag in addChild below; AchieveOf reads it from
        // there, and OnGetAchive finds the menu in its row by it.
        eng::Menu* menu = eng::Menu::create({button});
        menu->setPosition(0.f, 0.f);
        row->addChild(menu, 7, a);
    }
    return {row, a, kind};
}

// Rebuilds the list from the current record. Row positions, kinds and order are all made anew, so
// rows claimed since the last build move to the end only here.
void LoginMenu::setAchieveShow() {
    // The rows hold plain pointers, so the sprites leave the container before the vector forgets
    // them.
    for (const Row& row : m_rows) row.sprite->removeFromParent(true);
    m_rows.clear();
    // A scroll left running would go on moving the new rows.
    unschedule(kScrollKey);
    m_bListMoving = false;
    // A rebuilt list starts at its top, whatever the old one showed.
    m_iFirstRow = 0;
    m_iListPos = kListTop;
    eng::Node* list = getChildByTag(kListTag);
    if (!list) return;
    for (int a = 0; a < AchieveAdd::kCount; ++a) m_rows.push_back(newRow(a));
    // Stable, so achievements of one kind stay in number order. If 0 and 3 are unfinished, 1 is
    // claimed and 2 is claimable, the order becomes 2, 0, 3, 1.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& x, const Row& y) { return int(x.kind) < int(y.kind); });
    for (const Row& row : m_rows) list->addChild(row.sprite);
    placeRows();
    showScrollHints();
}

// Row i lies i * 103 below the list position, so a larger position moves the rows up. At 156 row 0
// is on top, with row 1 at 53; at the maximum of 5821 row 55 has come up to 156.
void LoginMenu::placeRows() {
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].sprite->setPosition(kRowX.x, float(m_iListPos - kRowPitch * int(i)));
}

void LoginMenu::ChangeAchieveShow(eng::Ref* /*sender*/) {
    setAchieveShow();
    for (const Row& row : m_rows) row.sprite->setVisible(true);
    if (m_pScrollMenu) m_pScrollMenu->setVisible(true);
    initKey(kKeyList);
}

void LoginMenu::AchieveStart(float /*dt*/) {
    m_bDragging = false;
    ChangeAchieveShow(nullptr);
}

// Checks the record again instead of trusting the button: a second press finds the mark set and
// pays nothing. The row changes its look in place and is not sorted again.
void LoginMenu::OnGetAchive(eng::Ref* sender) {
    if (m_bExitOpen) return;
    for (int tag : kStrayTags) removeChildByTag(tag);
    const int a = AchieveOf(sender);
    if (!IsAchievement(a) || IsClaimed(a)) return;
    if (AchieveAdd::GetNumNow(a) < AchieveAdd::GetNumNeed(a)) return;
    GameApp::AudioPlayEffect("MS3/getAchieve.mp3");
    GameApp::s_Achieve[a] = 1;
    // A negative stored count is raised to 0 before the medals are added, and the total stops at
    // the limit.
    GameApp::s_Medal =
        std::min(GameApp::kCountLimit, std::max(0, GameApp::s_Medal) + AchieveAdd::GetMedal(a));
    for (Row& row : m_rows) {
        if (row.achieve != a) continue;
        // The pressed menu is still handling its touch: it goes out of sight, not away.
        if (eng::Node* menu = row.sprite->getChildByTag(a)) {
            menu->setVisible(false);
            // The claimed sprite takes over tag a in this row, so the hidden menu gives it up; a
            // later press through that menu would yield -1 and be refused.
            menu->setTag(-1);
        }
        eng::Sprite* claimed = common::SpriteOrBlank("tu7/yilingqu.png");
        claimed->setPosition(kButtonAt);
        row.sprite->addChild(claimed, 7, a);
        row.kind = RowKind::Claimed;
    }
    GameApp::SaveAchievement(a);
}

void LoginMenu::OnNoGetAchive(eng::Ref* /*sender*/) {
    GameApp::AudioPlayEffect("MS3/getNoAchieve.mp3");
}

// The first row changes at once and the position follows over the next ticks. Presses during the
// movement are dropped, so steps never overlap.
void LoginMenu::onClickAchieveUp(eng::Ref* /*sender*/) {
    if (!m_bAchieveShown || m_bListMoving || m_iFirstRow <= 0) return;
    --m_iFirstRow;
    startScroll(-1);
}

void LoginMenu::onClickAchieveDown(eng::Ref* /*sender*/) {
    // Row 55 is the last that may stand first, with rows 55 to 58 then in view.
    if (!m_bAchieveShown || m_bListMoving || m_iFirstRow >= kLastFirstRow) return;
    ++m_iFirstRow;
    startScroll(1);
}

void LoginMenu::startScroll(int direction) {
    m_bListMoving = true;
    m_iScrollDirection = direction;
    m_iScrollMoved = 0;
    schedule([this](float dt) { scrollTick(dt); }, kScrollKey, kScrollTick);
}

void LoginMenu::scrollTick(float /*dt*/) {
    // The last step is shortened to land exactly on a row: ten steps of 10 and one of 3 make 103.
    const int step = std::min(kScrollStep, kRowPitch - m_iScrollMoved);
    m_iScrollMoved += step;
    // The clamp may hold the list still at an end, but the distance moved is counted regardless,
    // so the timer still stops.
    m_iListPos = std::clamp(m_iListPos + m_iScrollDirection * step, kListTop, m_iListMax);
    placeRows();
    if (m_iScrollMoved < kRowPitch) return;
    unschedule(kScrollKey);
    m_bListMoving = false;
    showScrollHints();
}

// The list moves at twice the finger's distance, cut to whole units: from 10 to 13.4 is 6.8, so 6.
// The last touch height must already be set when a drag begins, or the first move jumps.
void LoginMenu::dragTo(float y) {
    const int moved = int(2.f * (y - m_fLastTouchY));
    m_fLastTouchY = y;
    m_iListPos = std::clamp(m_iListPos + moved, kListTop, m_iListMax);
    placeRows();
    showScrollHints();
}

// Each hint shows only while there is something to scroll to on its side; either may be absent.
void LoginMenu::showScrollHints() {
    if (m_pUpHint) m_pUpHint->setVisible(m_iListPos > kListTop);
    if (m_pDownHint) m_pDownHint->setVisible(m_iListPos < m_iListMax);
}

void LoginMenu::HelpMarkShow() {
    if (m_pHand) m_pHand->setVisible(false);
}
