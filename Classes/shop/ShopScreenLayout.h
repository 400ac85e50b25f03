// The shop screen's fixed numbers: the layout's holder tags, the tags and places of what the
// screen draws into them, the timelines, and the tap points its touch and key handling share.
// Points are design coordinates (800 x 480, origin bottom left); points inside a holder are
// relative to it.
#pragma once

#include <iterator>

#include "engine/base/Types.h"

namespace shoplayout {

// Holders of "5.ccbi".
constexpr int kMarkerHolderTags[] = {200, 201, 202, 203, 199, 1};
constexpr int kCardsTag = 204;
constexpr int kBackdropTag = 400;
constexpr int kCoinsTag = 205;
constexpr int kMedalsTag = 206;
constexpr int kStageTag = 207;
constexpr int kSlotBarTag = 211;
constexpr int kDetailTag = 401;
constexpr int kCardsZ = -2;
constexpr int kBackdropZ = -3;
constexpr int kCoinsZ = 20;
constexpr int kMedalsZ = 21;

// Timelines.
constexpr const char* kTimelineIn = "Default Timeline";
constexpr const char* kTimelinePageRight = "Default Timeline zhuan";
constexpr const char* kTimelinePageLeft = "Default Timeline zhuan2";
constexpr const char* kTimelineToDetail = "Default Timeline zhuan shang";
constexpr const char* kTimelineToList = "Default Timeline zhuan shang2";
constexpr const char* kTimelineSwitch = "Default Timeline zhuan shang3";
constexpr const char* kTimelineEquip = "Default Timeline zhuan copy";
constexpr const char* kTimelineOut = "fanhui";

// Seconds.
constexpr float kTimerInterval = 0.02f;
constexpr float kPageRefillDelay = 0.4f;
constexpr float kReturnDelay = 1.0f;
constexpr float kEquipSwitchDelay = 0.4f;
constexpr float kEquipOverDelay = 0.3f;

// Ticks of the shop's timer.
constexpr int kBackgroundTick = 25;
constexpr int kCountersTick = 29;
constexpr int kTouchStartTicks = 4;   // a touch starts counting only after this many
constexpr int kTapSettleTicks = 19;   // cards and the board take taps only after this many
constexpr int kPageLeftTicks = 20;    // paging left waits this long after a page change
constexpr int kGuideFirstDelay = 10;  // the tutorial's first check waits this long

// The screen's own pictures.
constexpr int kBackgroundZ = -1;
constexpr eng::Vec2 kBackgroundAt{400, 240};
constexpr int kBottomBarZ = 90000;
constexpr int kPromptBackZ = 90001;
constexpr int kPromptOkZ = 90002;
constexpr eng::Vec2 kPromptBackAt{30, 10};
constexpr float kPromptGap = 10;
constexpr int kArrowZ = 90001;
constexpr eng::Vec2 kArrowLeftAt{244, 110.5f};
constexpr eng::Vec2 kArrowRightAt{404, 110.5f};
constexpr float kArrowSwing = 60;
constexpr float kArrowSwingSeconds = 0.8f;

// Counters (inside holders 205 and 206).
constexpr int kCounterNumberTag = 1;
constexpr int kDigitWidth = 19;
constexpr int kDigitHeight = 24;
constexpr eng::Vec2 kCounterAt{27, 17};
constexpr eng::Vec2 kCounterLargeAt{27, 22};
constexpr float kCounterLargeScale = 0.8f;
constexpr int kCounterLargeFrom = 100000;
constexpr eng::Vec2 kCoinIconAt{32, 57};
constexpr eng::Vec2 kMedalIconAt{32, 60};

// Cards (inside the card container).
constexpr eng::Vec2 kCardPlaces[] = {{140, 212}, {380, 212}, {140, 84}, {380, 84}};
constexpr int kCardsPerPage = 4;
static_assert(std::size(kCardPlaces) == kCardsPerPage, "one place per card of a page");
constexpr eng::Vec2 kCardPictureAt{121, 78};
constexpr float kCardPictureScale = 0.7f;
// Far enough in that the whole name picture at half size, and so any name, clears the card's
// frame: nearer the edge a long name ran over it.
constexpr eng::Vec2 kCardNameAt{52, 104};
constexpr float kCardNameScale = 0.5f;
constexpr int kOwnedTag = 797;
constexpr int kOwnedZ = 8;
constexpr eng::Vec2 kOwnedAt{183, 99};
constexpr int kSaleShineTag = 625;
constexpr int kSaleShineZ = 4;
constexpr int kSaleShineFrames = 9;
// The card's own size, laid on the card's corner: the shine traces that card's rim only.
constexpr eng::Size kSaleShineSize{230, 125};
constexpr eng::Vec2 kSaleStickerAt{53, 65};
constexpr int kPowerTag = 799;
constexpr eng::Vec2 kCardPowerAt{167, 20};
constexpr int kPriceTag = 798;
constexpr eng::Vec2 kCardPriceAt{57, 20};
constexpr eng::Vec2 kCardLongPriceAt{46, 20};
constexpr int kLongPriceFrom = 1000;
constexpr float kCardFigureScale = 0.6f;
constexpr eng::Vec2 kCardBadgeAt{125, 77};
constexpr int kBadgeZ = 5;
// The last page shows entries 16 and 12; the lower two slots there hold nothing yet.
constexpr int kLastPageFirstEntry = 16;
constexpr int kLastPageSecondEntry = 12;

// Sale board (inside the card container, its children inside the board).
constexpr eng::Vec2 kBoardAt{30, 6};
constexpr int kBoardFrames = 6;
constexpr eng::Size kBoardFrameSize{464, 264};
constexpr int kStockTag = 887;
constexpr int kStockDigitWidth = 38;
constexpr int kStockDigitHeight = 65;
constexpr float kStockY = 26;
constexpr float kStockScale = 0.7f;
constexpr int kBoardBuyTag = 801;
constexpr int kBoardBuyShineTag = 802;
constexpr int kBoardObtainedTag = 803;
constexpr eng::Vec2 kBoardBuyAt{175, 27};
constexpr int kBoardBuyFrames = 5;
constexpr eng::Size kBoardBuyFrameSize{134, 40};
constexpr int kLimitedTag = 811;
constexpr int kExtendedTag = 812;
constexpr eng::Vec2 kBoardLabelAt{24, 77};
constexpr eng::Vec2 kBoardPowerAt{379, 37};
constexpr float kBoardPowerScale = 0.8f;
constexpr float kBoardLongPowerScale = 0.6f;
constexpr int kLongPowerFrom = 1000;
constexpr eng::Vec2 kBoardPictureAt{110, 116};
constexpr eng::Vec2 kBoardNameAt{25, 205};
constexpr eng::Vec2 kBoardSaleAt{221, 107};
constexpr int kNormalPriceTag = 891;
constexpr eng::Vec2 kNormalPriceAt{355, 137};
constexpr eng::Vec2 kStrikeAt{359, 124};
constexpr int kSalePriceTag = 892;
constexpr eng::Vec2 kSalePriceAt{348, 162};
constexpr float kBoardPriceScale = 0.8f;
constexpr eng::Vec2 kBoardCurrencyAt{298, 187};
constexpr eng::Vec2 kBoardBadgeAt{340, 80};

// Page buttons.
constexpr eng::Vec2 kPageLeftButtonAt{500, 350};
constexpr eng::Vec2 kPageRightButtonAt{700, 350};

// Detail panel (inside holder 401).
constexpr int kDetailPictureTag = 675;
constexpr eng::Vec2 kDetailPictureAt{220, 170};
constexpr int kDetailNameTag = 700;
constexpr eng::Vec2 kDetailNameAt{116, 222};
constexpr float kDetailNameScale = 0.9f;
constexpr eng::Vec2 kDetailSaleMarkAt{153, 140};
constexpr eng::Vec2 kMainControlAt{264, 50};
constexpr eng::Vec2 kUpgradeAt{135, 49};
constexpr float kStarXs[] = {105, 150, 195};
constexpr float kStarY = 106;
constexpr int kStarZ = 2;
constexpr int kFigureNumberTag = 888;
constexpr eng::Vec2 kFigureNumberAt{68, 10};
constexpr eng::Vec2 kLowRoundsNumberAt{68, 6};
constexpr float kFigureScale = 0.8f;
constexpr eng::Vec2 kCountIconAt{120, 103};
constexpr int kCountNumberTag = 796;
constexpr eng::Vec2 kCountNumberAt{163, 90};
constexpr eng::Vec2 kDamageAt{405, 104};
constexpr eng::Vec2 kSpeedAt{405, 139};
constexpr eng::Vec2 kPowerAt{405, 69};
constexpr eng::Vec2 kLifeAt{405, 104};
constexpr eng::Vec2 kRoundsAt{405, 209};
constexpr eng::Vec2 kLowRoundsAt{370, 212};
constexpr eng::Vec2 kPricePlateAt{405, 174};
constexpr eng::Vec2 kPricePlateNumberAt{48, 10};
constexpr int kHealPackLife = 100;

// Slot bar (inside holder 211).
constexpr int kSlotPictureTag = 725;
constexpr eng::Vec2 kMeleeSlotAt{111, 39};
constexpr eng::Vec2 kGunSlotAt{233, 39};

// Touches, in window pixels scaled from these design figures.
constexpr float kTapSlack = 15;
constexpr eng::Vec2 kCardSlots[] = {{200, 359}, {440, 359}, {200, 229}, {440, 229}};
constexpr float kCardSlotHalfWidth = 100;
constexpr float kCardSlotHalfHeight = 50;
constexpr eng::Vec2 kBoardCentre{335, 288};
constexpr float kBoardHalfWidth = 228;
constexpr float kBoardHalfHeight = 140;
constexpr float kSlotBarTop = 52;
constexpr float kSlotBarLeft = 200;
constexpr float kSlotBarSlotWidth = 105;
constexpr int kSlotBarSlots = 2;

// The "coming soon" notice of the last page's lower slots.
constexpr eng::Vec2 kNoticeAt{317, 306};
constexpr int kNoticeZ = 10;
constexpr int kNoticeTag = 101;
constexpr float kNoticeFadeSeconds = 2;

// Focus grids: tap points and sizes.
constexpr eng::Vec2 kReturnPoint{88, 57};
constexpr eng::Vec2 kListBackPoint{91, 419};
constexpr eng::Vec2 kBoardPoint{322, 279};
constexpr eng::Size kBoardPointSize{450, 252};
constexpr eng::Vec2 kSlotBarPoints[] = {{247, 33}, {372, 33}};
constexpr eng::Size kSlotBarPointSize{105, 54};
constexpr eng::Vec2 kPageLeftPoint{502, 351};
constexpr eng::Vec2 kPageRightPoint{710, 351};
constexpr eng::Vec2 kCardPoints[] = {{202, 354}, {443, 354}, {202, 224}, {443, 224}};
constexpr eng::Size kCardPointSize{208, 112};
constexpr eng::Vec2 kFirstCardOkPoint{109, 362};
constexpr eng::Vec2 kDetailMainPoint{335, 191};
constexpr eng::Vec2 kDetailUpgradePoint{206, 191};
constexpr eng::Size kDetailPointSize{105, 41};

}  // namespace shoplayout
