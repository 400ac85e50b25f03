// The shop's focus grids: one per page of the list and two for the detail view. Every point is
// where a finger would tap, so a key reaches the same handlers a touch does; the page buttons
// are reached by links on the points at the grid's edges.
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "keynav/BKeyPoint.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "shop/ShopScreenLayout.h"
#include "shop/ccbShopMenu.h"

using namespace shoplayout;

namespace {

BKeyPoint* Point(eng::Vec2 at, eng::Size size) {
    return new BKeyPoint(at, size);
}

// A direction (or OK) on the point taps `at` instead of moving the focus.
void Link(BKeyPoint* point, BkeyCode code, eng::Vec2 at) {
    point->addKey(code, new BKeyPoint(at, eng::Size()), BKeyPoint::kLinkTap);
}

void SetPicture(eng::Sprite* sprite, const char* file) {
    eng::Texture* texture = eng::TextureCache::instance().addImage(file);
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    const eng::Size size = texture->contentSize();
    sprite->setTextureRect(eng::Rect(0, 0, size.width, size.height));
}

}  // namespace

void ccbShopMenu::clearAllKey() {
    setThis(this);
    setShowChosenBox(false);
    removeAllKeyControl();
    removeAllKeyPoint();
}

void ccbShopMenu::LetKeysThrough() {
    setKeyPenetrate(true);
    if (MenuChapterScreen* main = MainMenu::GetMenuMain()) main->TakeHighlight();
}

void ccbShopMenu::initKey(int state) {
    m_iKeyState = state;
    if (!MenuLoading::m_bIsShop) {
        LetKeysThrough();
        return;
    }
    clearAllKey();
    MainMenu::m_bShop = true;
    setKeyPenetrate(false);
    if (state == kSalePage) {
        KeysOfSalePage();
    } else if (state <= kLastPage) {
        KeysOfCardPage();
    } else {
        KeysOfDetail(state == kKeyStateOwned);
    }
    setShowChosenBox(true);
    setKeyIndex(0, 0);
    setControl(true);
}

void ccbShopMenu::KeysOfSalePage() {
    addKeyControl(BKEY_BACK, kReturnPoint);
    BKeyPoint* board[] = {Point(kBoardPoint, kBoardPointSize), Point(kBoardPoint, kBoardPointSize)};
    for (BKeyPoint* point : board) {
        Link(point, BKEY_LEFT, kPageLeftPoint);
        Link(point, BKEY_RIGHT, kPageRightPoint);
    }
    addItemKeyPoint(2, board[0], board[1]);
    addItemKeyPoint(2, Point(kSlotBarPoints[0], kSlotBarPointSize),
                    Point(kSlotBarPoints[1], kSlotBarPointSize));
    SetKeyPrompts("KeyPrompt/jinru.png", "KeyPrompt/back.png");
}

void ccbShopMenu::KeysOfCardPage() {
    addKeyControl(BKEY_BACK, kReturnPoint);
    BKeyPoint* cards[kCardsPerPage];
    for (int slot = 0; slot < kCardsPerPage; ++slot) {
        cards[slot] = Point(kCardPoints[slot], kCardPointSize);
        if (slot % 2 == 0) {
            Link(cards[slot], BKEY_LEFT, kPageLeftPoint);
        } else {
            Link(cards[slot], BKEY_RIGHT, kPageRightPoint);
        }
    }
    Link(cards[0], BKEY_OK, kFirstCardOkPoint);
    addItemKeyPoint(2, cards[0], cards[1]);
    addItemKeyPoint(2, cards[2], cards[3]);
    SetKeyPrompts("KeyPrompt/jinru.png", "KeyPrompt/back.png");
}

void ccbShopMenu::KeysOfDetail(bool owned) {
    // The tutorial keeps the player in the detail: its Back goes to the refused return button.
    addKeyControl(BKEY_BACK, InTutorial() && !owned ? kReturnPoint : kListBackPoint);
    if (owned) {
        addItemKeyPoint(2, Point(kDetailUpgradePoint, kDetailPointSize),
                        Point(kDetailMainPoint, kDetailPointSize));
    } else {
        addItemKeyPoint(1, Point(kDetailMainPoint, kDetailPointSize));
    }
    SetKeyPrompts("KeyPrompt/queding.png", "KeyPrompt/return.png");
}

void ccbShopMenu::SetKeyPrompts(const char* ok, const char* back) {
    SetPicture(m_pPromptOk, ok);
    SetPicture(m_pPromptBack, back);
}
