/*
 * Runs the chapter menu: a carousel of chapter pages on an arc, with a boss gallery as a second
 * mode. BuildScene composes the screen once the layout is loaded; after that a timer tick in
 * FixLocation eases the carousel to rest, and finger drags or the scroll buttons push it away.
 * They share m_fOffset, the x of the centred page, and m_iChapter, its index: PlaceAllPages
 * derives the place of each page from the two, and ObjectShow then snaps to rest and updates names
 * and backdrop. The "Start" and "Over" timeline callbacks switch touches on and off.
 */
#include "screens/ccbLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "screens/ChapterRecord.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"

ccbLayer* ccbLayer::s_pccbLayer = nullptr;

namespace {

using eng::Vec2;

// Children of the loaded root.
constexpr int kMenuOn1Tag = 201;
constexpr int kMenuOn9Tag = 202;
constexpr int kSpotlightTag = 8;
constexpr int kNamesTag = 4;
constexpr int kLayoutMenusZ = 5;

// Children of the layer.
constexpr int kParticleTag = 100;
constexpr int kIdleEffectTag = 268;
// ShowBackdrop adds chapter c's picture under tag 280 + c, so the layer's other tags must stay out
// of the range from 280 to 280 + kSpecialChapter - 1.
constexpr int kBackdropTag = 280;
constexpr int kHintTag = 101;
constexpr int kRemovedByBackTag = 10;

// Children of a page frame, coloured with it.
constexpr int kStarSumTag = 100;
// Tags are looked up per parent, so 100 and 101 here do not clash with the layer's own particle
// and hint tags.
constexpr int kOutOfTag = 101;
constexpr int kSlashTag = 102;
constexpr int kChallengeTag = 103;
constexpr int kFrameColouredTags[] = {kStarSumTag, kOutOfTag, kSlashTag, kChallengeTag};

// Children of the boss-button holder.

constexpr int kPictureZ = 1;
// The idle effect and the boss armatures are added at z 2, between the page pictures and their
// frames.
constexpr int kFrameZ = 3;
constexpr Vec2 kFrameAnchor{0.69f, 0.5f};
constexpr Vec2 kNamePosition{410, 134};

// The arc of pages.
constexpr float kArcFar = 500.f;
constexpr float kArcBaseY = 168.f;
constexpr float kArcRise = 72.f;
constexpr float kHideLeft = -300.f;
constexpr float kHideRight = 1100.f;

// Stars out of 15 on an open chapter's frame.
constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 15;
const char* const kDigits = "tu/suzi.png";

constexpr int kIdleEffectEnd = 32;
constexpr int kIdleMin = 200;
constexpr int kIdleSpread = 200;

// The scroll buttons put the carousel this far over, and the next tick turns the page.
constexpr float kScrollToNext = 150.f;
constexpr float kScrollToPrevious = 650.f;
constexpr float kEaseStep = 8.f;
// The snap zone reaches 10 to either side of kRestX, so a step of 8 can't jump across it: an
// offset 17 away goes to 9 away and snaps. Keep kEaseStep below twice this distance, or the
// carousel could swing about kRestX without coming to rest.
constexpr float kSnapDistance = 10.f;
constexpr float kNamesAnimatedFrom = 20.f;

// A tap on the centred page.
constexpr float kTapSlop = 10.f;
constexpr float kPageTapHalfWidth = 160.f;
constexpr float kPageTapHalfHeight = 140.f;
constexpr Vec2 kScreenCentre{400, 240};
// The centred page of the special chapter starts this level for the hero who owns it.
constexpr int kSpecialChapterHero = 1;
// Page 4 opens no panel.
constexpr int kPageWithoutPanel = 4;

const char* const kLevelMenuMusic = "MS/Music/mainmenu/LevelChose.mp3";

// A numbered frame series: files are prefix + "1.png" and up, each width by height, shown for
// delay seconds. A pause of 0 means the rounds follow each other directly.
struct Animation {
    const char* prefix;
    int frames;
    float width, height, delay, pause;
};
const Animation kLevelChose{"Animation/levelchose/", 7, 283, 59, 0.1f, 2.f};
const Animation kNameMo{"LevelName/mo", 2, 159, 32, 0.1f, 0.f};
const Animation kNameDian{"Animation/levelchose/dian/", 8, 239, 114, 0.1f, 0.f};
const Animation kHideLevelGlow{"Animation/hidelevel/", 7, 216, 230, 0.1f, 2.f};
const Animation kIdleEffect{"tu/xiaoguo/", 9, 329, 273, 0.05f, 0.f};

// The pattern must hold exactly one %d. Numbered("tu/a%d.png", 3) gives "tu/a3.png"; a result over
// 63 characters is cut off.
std::string Numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string FirstFrame(const Animation& a) {
    return std::string(a.prefix) + "1.png";
}

// A looping animation, resting `pause` seconds after each round.
eng::Sprite* LoopingAnimation(const Animation& a, Vec2 at, Vec2 anchor = Vec2(0.5f, 0.5f)) {
    eng::Sprite* sprite = common::SpriteOrBlank(FirstFrame(a));
    sprite->setPosition(at);
    sprite->setAnchorPoint(anchor);
    eng::Animation* frames = common::CreateAnimationFrame(
        a.prefix, a.frames, eng::Rect(0, 0, a.width, a.height), a.delay, false);
    eng::Action* round = eng::Animate::create(frames);
    // kLevelChose plays its 7 frames of 0.1 s and then rests 2 s. Without a pause the bare
    // animation is repeated.
    if (a.pause > 0.f) round = eng::Sequence::create({round, eng::DelayTime::create(a.pause)});
    sprite->runAction(eng::RepeatForever::create(round));
    return sprite;
}

eng::Sprite* Picture(const std::string& file, Vec2 at) {
    eng::Sprite* sprite = common::SpriteOrBlank(file);
    sprite->setPosition(at);
    return sprite;
}

eng::MenuItemImage* Item(const char* normal, const char* pressed, Vec2 at,
                         eng::MenuItem::Callback callback) {
    eng::MenuItemImage* item = eng::MenuItemImage::create(normal, pressed, std::move(callback));
    item->setPosition(at);
    return item;
}

// Counts decimal digits of a number that is not negative: 0 and 7 give 1, 12 gives 2. BuildPages
// uses it to put the slash behind the star sum.
int Digits(int number) {
    int digits = 1;
    while (number >= 10) number /= 10, ++digits;
    return digits;
}

}  // namespace

ccbLayer* ccbLayer::create() {
    return eng::makeAutoreleased<ccbLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbLayer::create);
}

ccbLayer::ccbLayer() {
    s_pccbLayer = this;
    // The tick is scheduled before the layout is loaded, so FixLocation has to wait for m_bBuilt
    // before it touches the scene's nodes.
    schedule([this](float dt) { FixLocation(dt); }, "FixLocation", 0.01f);
}

ccbLayer::~ccbLayer() {
    // A newer layer may already have put itself here before the old one is destroyed; its pointer
    // must survive.
    if (s_pccbLayer == this) s_pccbLayer = nullptr;
    removeChosenBox();
    for (int i = 0; i < kPages; ++i) {
        // Balances the retain calls in BuildPages. The entries are still null when the layer goes
        // before its scene was built.
        if (m_pFrames[i]) m_pFrames[i]->release();
        if (m_pPictures[i]) m_pPictures[i]->release();
    }
}

void ccbLayer::onExit() {
    MenuChapterScreen::onExit();
    // Over the level panel the highlight is a child of the scene. Were it still there when the
    // scene is destroyed, this layer's destructor would take it off a parent that is letting go
    // of its children; here the scene still stands.
    BKeyChosenBoxBase* box = getChosenBox();
    if (box && box->getParent() != this) setChosenBoxParent(this);
}

void ccbLayer::setAnimationManager(eng::TimelinePlayer* player) {
    m_pAnimationManager = player;
}

eng::MenuItem::Callback ccbLayer::resolveMenuCallback(const std::string& name) {
    if (name == "On8") return [this](eng::Ref* sender) { OnReturn(sender); };
    if (name == "On9") return [this](eng::Ref* sender) { OnShop(sender); };
    if (name == "On1" || name == "On2")
        return [this](eng::Ref* sender) { ChangeShowModeStart(sender); };
    return nullptr;
}

eng::TimelineCallback ccbLayer::resolveTimelineCallback(const std::string& name) {
    if (name == "Start") return [this](eng::Node*) { SetTouch(); };
    if (name == "Over") return [this](eng::Node*) { SetDistouch(); };
    // The effect and mode hooks of the file show nothing.
    if (name == "Effect" || name == "On5" || name == "On6") return [](eng::Node*) {};
    return nullptr;
}

void ccbLayer::onNodeLoaded(eng::Node* node) {
    // BuildScene adds children without looking for earlier ones, so a second run would double the
    // screen. Nodes other than the layer itself are ignored.
    if (node != this || m_bBuilt) return;
    BuildScene();
    m_bBuilt = true;
}

eng::Node* ccbLayer::Container(int tag) const {
    return getChildByTag(tag);
}

// Null until ShowBackdrop has shown that chapter once, and for the special chapter, which has no
// backdrop of its own.
eng::Node* ccbLayer::Backdrop(int chapter) const {
    return getChildByTag(kBackdropTag + chapter);
}

// The index must lie in 0 to kBosses - 1. The result is null when the armature could not be
// created.
eng::Node* ccbLayer::BossArmature(int boss) const {
    return m_pBosses[boss];
}

eng::Node* ccbLayer::BossFightButton() const {
    eng::Node* holder = Container(kBossButtonsTag);
    return holder ? holder->getChildByTag(kFightButtonTag) : nullptr;
}

// ----- Scene composition -----

void ccbLayer::BuildScene() {
    for (int tag : {kMenuOn1Tag, kMenuOn9Tag}) {
        if (eng::Node* menu = Container(tag)) {
            menu->setZOrder(kLayoutMenusZ);
            menu->setVisible(false);
        }
    }
    if (eng::Node* miniatures = Container(kMiniaturesTag)) miniatures->setVisible(false);
    if (eng::Node* spotlight = Container(kSpotlightTag)) spotlight->setZOrder(kLayoutMenusZ);
    // A file without its holders still gets a working screen: the holders are made here.
    for (int tag : {kMiniaturesTag, kNamesTag, kBossButtonsTag}) {
        if (!Container(tag)) {
            eng::log("1.ccbi: no holder tagged %d; an empty one stands in", tag);
            addChild(eng::Node::create(), 0, tag);
        }
    }

    if (eng::ParticleSystem* particles = eng::ParticleSystem::create("MainMenuParticle.plist")) {
        particles->setPosition(400, 10);
        addChild(particles, 0, kParticleTag);
    }
    // From here on the three holders exist, so the builders below use them without a null check.
    // They must not run before the loop above.
    eng::Node* names = Container(kNamesTag);
    names->addChild(LoopingAnimation(kLevelChose, kNamePosition), 6, 1);
    names->addChild(Picture("tu/di.png", Vec2(400, 134)), 1);

    BuildPages();
    BuildGallery();
    BuildPanelItems();
    initKey(kKeysChapterView);
}

void ccbLayer::BuildPages() {
    eng::Node* miniatures = Container(kMiniaturesTag);
    for (int c = 0; c < kPages; ++c) {
        const bool open = ChapterOpen(c);
        std::string picture, frame, miniatureFrame;
        if (c < kSpecialChapter) {
            picture = Numbered(open ? "tu/a%d.png" : "tu/b%d.png", c + 1);
            frame = open ? "tu/kuanggai.png" : "tu/suo.png";
            miniatureFrame = frame;
        } else {
            // The special chapter needs more than being open: it also takes the right hero, the
            // same test TapCentredPage makes before it starts the level. Otherwise the page gets
            // its closed look.
            const bool played = open && GameApp::s_HeroType == kSpecialChapterHero;
            picture = played ? "tu/a6.png" : "tu/b6.png";
            frame = played ? "tu/quilllevel.png" : "tu/zhuanshu.png";
            miniatureFrame = played ? "tu/kuanggai.png" : frame;
        }
        m_pPictures[c] = common::SpriteOrBlank(picture);
        m_pFrames[c] = common::SpriteOrBlank(frame);
        // The layer keeps its own reference to picture and frame besides the one their parent
        // holds; the destructor releases it.
        m_pPictures[c]->retain();
        m_pFrames[c]->retain();
        m_pFrames[c]->setAnchorPoint(kFrameAnchor);
        if (c < kSpecialChapter && open) {
            eng::Sprite* frameNode = m_pFrames[c];
            frameNode->addChild(Picture("tu/tiaozhan2.png", Vec2(121, 183)), 0, kChallengeTag);
            const int sum = ChapterStarSum(c);
            // The slash and the maximum move right by 12 per digit of the sum. A sum of 7 puts the
            // slash at x 117 and the maximum at 129; a sum of 12 puts them at 129 and 141.
            const int k = Digits(sum);
            common::ShowNumber(frameNode, sum, kDigitWidth, kDigitHeight, 105, 141, kDigits,
                               kStarSumTag, 0, 1.f, false);
            eng::Sprite* slash = Picture("tu/heng.png", Vec2(105.f + kDigitWidth * k, 141));
            slash->setAnchorPoint(Vec2(0, 0));
            frameNode->addChild(slash, 0, kSlashTag);
            common::ShowNumber(frameNode, kMaxChapterStars, kDigitWidth, kDigitHeight,
                               117.f + kDigitWidth * k, 141, kDigits, kOutOfTag, 0, 1.f, false);
        }
        eng::Sprite* miniature = common::SpriteOrBlank(picture);
        miniature->addChild(Picture(miniatureFrame, Vec2(170, 152)));
        miniature->setVisible(false);
        // The tag is the chapter index, by which AllBackWithBottom finds the miniature again.
        miniatures->addChild(miniature, 0, c);
        addChild(m_pPictures[c], kPictureZ);
        addChild(m_pFrames[c], kFrameZ);
    }

    eng::Node* names = Container(kNamesTag);
    for (int c = 0; c < kPages; ++c) {
        eng::Sprite* name = Picture(Numbered("LevelName/level%d.png", c + 1), kNamePosition);
        name->setVisible(false);
        names->addChild(name, 2);
        m_pChapterNames[c] = name;
    }
    m_pChapterNames[0]->setVisible(true);
    miniatures->getChildByTag(0)->setVisible(true);
    ShowBackdrop(0);

    m_pNameMo = LoopingAnimation(kNameMo, kNamePosition);
    m_pNameDian = LoopingAnimation(kNameDian, kNamePosition);
    for (eng::Node* n : {m_pNameMo, m_pNameDian}) {
        n->setVisible(false);
        names->addChild(n, 2);
    }

    m_pHideLevel = Picture("tu/bi.png", Vec2(158, 242));
    // ObjectShow brings it up once the carousel rests on an open chapter before the special one;
    // drags and the scroll buttons hide it. Its button leads to HideLevel.
    m_pHideLevel->setVisible(false);
    eng::Menu* hideMenu =
        eng::Menu::create({Item("tu/tiaozhan.png", "tu/tiaozhan2.png", Vec2(120, 157),
                                [this](eng::Ref* sender) { HideLevel(sender); })});
    hideMenu->setPosition(0, 0);
    m_pHideLevel->addChild(hideMenu);
    m_pHideLevel->addChild(LoopingAnimation(kHideLevelGlow, Vec2(-1, 20), Vec2(0, 0)));
    addChild(m_pHideLevel, 4);
    PlaceAllPages();
}

void ccbLayer::BuildGallery() {
    struct Boss {
        const char* armature;
        Vec2 at;
        float scale;
    };
    // Rows stand in boss order: row b belongs to "boss", "close" and "info" picture b + 1. A new
    // row needs those three pictures as well.
    static const Boss kBossLooks[] = {
        {"jsboss1dz", {420, 46}, 1.8f}, {"jsboss2_shenti", {415, 46}, 1.2f},
        {"jsboss3", {410, 46}, 1.55f},  {"jsboss4", {400, 46}, 1.5f},
        {"jsboss5", {317, 46}, 1.0f},   {"jsboss6", {400, 46}, 1.6f},
    };
    static_assert(std::size(kBossLooks) == kBosses, "one look per boss");
    struct Part {
        const char* armature;
        Vec2 at;
    };
    static const Part kBoss2Parts[] = {
        {"jsboss2_hou", {445, 128}}, {"jsboss2_zhu", {417, 124}}, {"jsboss2_du", {369, 120}}};
    static_assert(std::size(kBoss2Parts) == std::size(decltype(m_pBoss2Parts){}),
                  "boss 2's three parts");

    eng::Node* names = Container(kNamesTag);
    for (int b = 0; b < kBosses; ++b) {
        eng::Sprite* name = Picture(Numbered("LevelName/boss%d.png", b + 1), kNamePosition);
        name->setVisible(false);
        names->addChild(name, 2);
        m_pBossNames[b] = name;

        const Boss& look = kBossLooks[b];
        eng::Armature* boss = eng::Armature::create(look.armature);
        if (!boss) {
            eng::log("ccbLayer: no armature \"%s\"; the gallery shows boss %d without it",
                     look.armature, b + 1);
        } else {
            boss->setPosition(look.at);
            boss->setScale(look.scale);
            boss->setVisible(false);
            // Index 1 is the boss made of several armatures. Its body is not started here, while
            // its three parts below are.
            if (b != 1) boss->getAnimation()->playByIndex(0);
            addChild(boss, 2);
        }
        // Stored even when null, so code that shows a boss has to check the entry first.
        m_pBosses[b] = boss;

        m_pBossClosed[b] = Picture(Numbered("LevelName/close%d.png", b + 1), Vec2(400, 50));
        m_pBossInfo[b] = Picture(Numbered("LevelName/info%d.png", b + 1), Vec2(400, 360));
        for (eng::Node* n : {m_pBossClosed[b], m_pBossInfo[b]}) {
            n->setVisible(false);
            addChild(n, 6);
        }
    }
    for (size_t i = 0; i < std::size(kBoss2Parts); ++i) {
        eng::Armature* part = eng::Armature::create(kBoss2Parts[i].armature);
        if (part) {
            part->setPosition(kBoss2Parts[i].at);
            // The parts take over the body's scale, but their positions are given in layer
            // coordinates. Moving or rescaling the body therefore means adjusting kBoss2Parts by
            // hand.
            part->setScale(kBossLooks[1].scale);
            part->setVisible(false);
            part->getAnimation()->playByIndex(0);
            addChild(part, 2);
        }
        m_pBoss2Parts[i] = part;
    }

    m_pArrows = eng::Menu::create({Item("tu/fangxiang1.png", "tu/fangxiang12.png", Vec2(150, 240),
                                        [this](eng::Ref* sender) { Left(sender); }),
                                   Item("tu/fangxiang2.png", "tu/fangxiang22.png", Vec2(650, 240),
                                        [this](eng::Ref* sender) { Right(sender); })});
    m_pArrows->setPosition(0, 0);
    m_pArrows->setVisible(false);
    addChild(m_pArrows, 20);

    eng::Node* holder = Container(kBossButtonsTag);
    eng::Menu* fight = eng::Menu::create({Item("tu/tiaozhan21.png", "tu/tiaozhan22.png", Vec2(),
                                               [this](eng::Ref* sender) { BossEnter(sender); })});
    fight->setPosition(0, 0);
    fight->setVisible(false);
    // BossFightButton finds the menu by this tag. Both it and the picture below start hidden at
    // the holder's origin, so the holder's place in the layout decides where they appear.
    holder->addChild(fight, 0, kFightButtonTag);
    eng::Sprite* notOpen = Picture("tu/weikaiqi.png", Vec2());
    notOpen->setVisible(false);
    holder->addChild(notOpen, 0, kNotOpenTag);
}

void ccbLayer::BuildPanelItems() {
    // The handler names tell which way the pages slide, not which page comes: onClickMenuLeft
    // moves the carousel left and so leads to the next chapter.
    eng::MenuItemImage* next =
        Item("normalButtonBackground.png", "normalButtonBackground.png", Vec2(200, 350),
             [this](eng::Ref* sender) { onClickMenuLeft(sender); });
    eng::MenuItemImage* previous =
        Item("normalButtonBackground.png", "normalButtonBackground.png", Vec2(400, 350),
             [this](eng::Ref* sender) { onClickMenuRight(sender); });
    // Keys and fingers reach them; nobody sees them.
    next->setOpacity(0);
    previous->setOpacity(0);

    eng::MenuItemImage* boss = Item("tuUI/bossbtn.jpg", "tuUI/bossbtn.jpg", Vec2(400, 50),
                                    [this](eng::Ref* sender) { ChangeShowModeStart(sender); });
    boss->setScale(0.9f);
    boss->setVisible(false);
    m_pBossButton = boss;
    eng::MenuItemImage* shop = Item("tu5/shangdian.png", "tu5/shangdian2.png", Vec2(400, 400),
                                    [this](eng::Ref* sender) { OnShop(sender); });
    shop->setScale(0.6f);
    shop->setVisible(false);
    m_pShopButton = shop;
    eng::Menu* items = eng::Menu::create({next, previous, boss, shop});
    items->setPosition(0, 0);
    addChild(items, 10);

    m_pGuideLeft = Picture("guide/left.png", Vec2(230, 150));
    m_pGuideRight = Picture("guide/right.png", Vec2(570, 150));
    for (eng::Node* arrow : {m_pGuideLeft, m_pGuideRight}) {
        // Each arrow glides 40 outwards in 0.8 s and is then put back on its starting point.
        // Placing it at the stored position, rather than moving it back, keeps small errors from
        // adding up over the rounds.
        const Vec2 home = arrow->getPosition();
        const float outwards = arrow == m_pGuideLeft ? -40.f : 40.f;
        arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.8f, Vec2(outwards, 0)), eng::Place::create(home)})));
        arrow->setVisible(false);
        addChild(arrow, 90001);
    }

    eng::Sprite* barLeft = Picture("tu7/xiamian.png", Vec2(0, 0));
    barLeft->setAnchorPoint(Vec2(0, 0));
    eng::Sprite* barRight = Picture("tu7/xiamian.png", Vec2(800, 0));
    barRight->setAnchorPoint(Vec2(1, 0));
    barRight->setFlipX(true);
    addChild(barLeft, 10);
    addChild(barRight, 10);
    eng::Sprite* back = Picture("KeyPrompt/back.png", Vec2(770, 10));
    eng::Sprite* ok = Picture("KeyPrompt/continue.png", Vec2(770, 50));
    for (eng::Sprite* hint : {back, ok}) {
        hint->setAnchorPoint(Vec2(1, 0));
        addChild(hint, 11);
    }
}

// ----- The carousel -----

void ccbLayer::SetPosition(eng::Node* node, float x) {
    if (!node) return;
    if (x < kHideLeft || x > kHideRight) {
        node->setVisible(false);
        return;
    }
    node->setVisible(true);
    const float a = std::fabs(kRestX - x) / kArcFar;
    const float b = a * a < 1.f ? std::sqrt(1.f - a * a) : 0.f;
    node->setPosition(x, kArcBaseY + kArcRise * b);
    node->setScale(1.f - a / 2.f);
    const int v = std::max(0, int(std::floor(255.f * (1.f - a))));
    const eng::Color3B colour{uint8_t(v), uint8_t(v), uint8_t(v)};
    node->setColor(colour);
    // Only frames of open ordinary chapters carry the star sum. Pictures and the other frames have
    // no tagged children to colour.
    if (!node->getChildByTag(kStarSumTag)) return;
    for (int tag : kFrameColouredTags) {
        if (eng::Node* child = node->getChildByTag(tag)) child->setColor(colour);
    }
}

// m_fOffset is the x of page m_iChapter, and its neighbours stand kPageStep apart on either side.
// With m_iChapter at 2, page 0 goes to m_fOffset - 2 * kPageStep. Frame and picture get the same
// x, so they move as one.
void ccbLayer::PlaceAllPages() {
    for (int i = 0; i < kPages; ++i) {
        const float x = m_fOffset + float(i - m_iChapter) * kPageStep;
        SetPosition(m_pFrames[i], x);
        SetPosition(m_pPictures[i], x);
    }
}

void ccbLayer::UpdateBackdropOpacity() {
    eng::Node* spotlight = Container(kSpotlightTag);
    if (!spotlight) return;
    const int opacity =
        int(std::floor(255.f * (1.f - 2.f * std::fabs(kRestX - m_fOffset) / kArcFar)));
    // Full at rest, 127 when the offset is 125 away, and 0 from 250 on. Values up to 9 count as
    // dark, and negative ones must be caught before the cast, where they would wrap round to a
    // bright value.
    spotlight->setOpacity(uint8_t(opacity <= 9 ? 0 : std::min(opacity, 255)));
}

// A chapter's backdrop is read when it is first shown: the menu scene's build decodes one
// screen-sized picture instead of five.
void ccbLayer::ShowBackdrop(int chapter) {
    for (int c = 0; c < kSpecialChapter; ++c) {
        if (eng::Node* backdrop = Backdrop(c)) backdrop->setVisible(c == chapter);
    }
    // Asked for a chapter outside the ordinary ones, this has already hidden the backdrops above
    // and adds none. One built earlier is only made visible again.
    if (chapter < 0 || chapter >= kSpecialChapter || Backdrop(chapter)) return;
    eng::Sprite* backdrop = common::SpriteOrBlank(Numbered("tu/bj%d.jpg", chapter + 1));
    backdrop->setAnchorPoint(Vec2(0, 0));
    addChild(backdrop, -1, kBackdropTag + chapter);
}

void ccbLayer::HideNames() {
    for (eng::Node* name : m_pChapterNames) name->setVisible(false);
    for (eng::Node* name : m_pBossNames) name->setVisible(false);
}

void ccbLayer::RemoveIdleEffect() {
    removeChildByTag(kIdleEffectTag);
}

void ccbLayer::FixLocation(float /*dt*/) {
    // In mode 1, the boss gallery, the carousel stands still and the tick does nothing at all.
    if (!m_bBuilt || m_iShowModeCCB == 1) return;
    const bool centredOpen = ChapterOpen(m_iChapter);
    if (CarouselAtRest() && MainMenu::GetStatus() == kMenuStatusChapterView && IntroOver() &&
        !m_bToShop && centredOpen) {
        ++m_iIdle;
        // The count starts again at 0 when an effect appears, so the effect is taken away 32
        // counted ticks later.
        if (m_iIdle == kIdleEffectEnd && getChildByTag(kIdleEffectTag)) {
            RemoveIdleEffect();
        } else if (m_iIdle > kIdleMin + int(lrand48() % kIdleSpread)) {
            m_iIdle = 0;
            RemoveIdleEffect();
            // The limit is drawn anew on each tick, between 200 and 399. An effect can thus come
            // at a count of 201 at the earliest, with a chance of 1 in 200, and comes at 400 at
            // the latest.
            eng::Sprite* effect =
                common::CreateAnimation(FirstFrame(kIdleEffect).c_str(), Vec2(m_fOffset - 4.f, 240),
                                        Vec2(0.5f, 0.5f), kIdleEffect.prefix, kIdleEffect.frames,
                                        eng::Rect(0, 0, kIdleEffect.width, kIdleEffect.height),
                                        false, false, kIdleEffect.delay, nullptr);
            addChild(effect, 2, kIdleEffectTag);
        }
    }

    // While the intro counts up, m_bCarouselOff holds back touches and scroll buttons; the last
    // tick lifts it. Setting m_iIntro to 0, as AllBackWithBottom does, plays the wait again.
    if (m_iIntro < kIntroTicks) {
        ++m_iIntro;
        if (m_iIntro == kIntroTicks) {
            if (centredOpen && m_iChapter < kSpecialChapter) m_pHideLevel->setVisible(false);
            SetSpriteDisable(true);
        } else {
            SetSpriteDisable(false);
        }
        Container(kMiniaturesTag)->setVisible(false);
    }

    // While a finger holds the carousel, onTouchesMoved alone moves it. Easing at the same time
    // would pull the page away from the finger.
    if (m_iTouchID == 0) {
        const int d = m_iScroll == 1 ? 1 : m_iScroll == 2 ? -1 : 0;
        if (m_iChapter > 0 && d > 0 && m_fOffset > kRestX) {
            // Offset and chapter must change together. A page stands at m_fOffset + (i -
            // m_iChapter) * kPageStep, so one step off the offset and one off the index leave the
            // pages where they are; only the page counted as centred changes.
            m_fOffset -= kPageStep;
            m_iChapter -= 1;
        } else if (m_iChapter < kPages - 1 && d < 0 && m_fOffset < kRestX) {
            m_fOffset += kPageStep;
            m_iChapter += 1;
        }
        // After a page turn kPageStep has to carry the offset to the other side of kRestX, since
        // m_iScroll stays set until the snap and would otherwise turn another page on the next
        // tick. At rest with no scroll pending, neither branch moves anything.
        if (m_fOffset < kRestX || d > 0) {
            m_fOffset += kEaseStep;
        } else if (m_fOffset > kRestX || d < 0) {
            m_fOffset -= kEaseStep;
        }
        UpdateBackdropOpacity();
        PlaceAllPages();
        ObjectShow();
    }
    ApplyKeyGate();
}

void ccbLayer::ObjectShow() {
    if (!m_bBuilt || m_iShowModeCCB == 1) return;
    // The snap ends a scroll by clearing m_iScroll. It also happens during a drag, but then only
    // m_fOffset changes: the pages keep their places, which onTouchesMoved relies on.
    if (std::fabs(m_fOffset - kRestX) < kSnapDistance) {
        m_fOffset = kRestX;
        m_iScroll = 0;
        if (m_iTouchID == 0 && ChapterOpen(m_iChapter) && IntroOver()) {
            m_pFrames[m_iChapter]->setPositionX(kRestX);
            m_pPictures[m_iChapter]->setPositionX(kRestX);
            // Not under the level menu, where its button would take the taps of the first slot.
            if (m_iChapter < kSpecialChapter && MainMenu::GetStatus() == kMenuStatusChapterView)
                m_pHideLevel->setVisible(true);
            // Kept for HideLevel, which picks its hint by this sum.
            m_iStarSum = ChapterStarSum(m_iChapter);
        }
    }
    // The special chapter keeps the backdrop shown last. Passing it to ShowBackdrop would hide
    // them all.
    if (m_iChapter < kSpecialChapter) ShowBackdrop(m_iChapter);
    const bool moving = std::fabs(m_fOffset - kRestX) >= kNamesAnimatedFrom;
    m_pNameMo->setVisible(moving);
    m_pNameDian->setVisible(moving);
    // This shows the current name but hides no other, so whoever moves the carousel calls
    // HideNames first.
    m_pChapterNames[m_iChapter]->setVisible(true);
}

void ccbLayer::ShowGuideArrows() {
    m_pGuideLeft->setVisible(true);
    m_pGuideRight->setVisible(true);
}

// Scrolls to the next chapter by pushing the offset left of kRestX with m_iScroll at 2;
// FixLocation then raises m_iChapter on its next tick and eases the new page in.
void ccbLayer::onClickMenuLeft(eng::Ref* /*sender*/) {
    // Buttons wait for the intro, and for the carousel to rest.
    if (m_iChapter == kPages - 1 || !IntroOver() || !CarouselAtRest() || m_iTouchID != 0 ||
        m_bBusy || m_bCarouselOff || m_iShowModeCCB == 1)
        return;
    HideNames();
    ShowGuideArrows();
    // m_iChapter still names the old page here. From kPages - 2 the scroll ends on the last page,
    // where nothing lies to the right.
    if (m_iChapter == kPages - 2) m_pGuideRight->setVisible(false);
    m_pHideLevel->setVisible(false);
    m_iScroll = 2;
    m_fOffset = kScrollToNext;
}

// The mirror of onClickMenuLeft: m_iScroll 1 and an offset right of kRestX make the next tick
// lower m_iChapter. The left arrow goes when page 0 is the target.
void ccbLayer::onClickMenuRight(eng::Ref* /*sender*/) {
    if (m_iChapter == 0 || !IntroOver() || !CarouselAtRest() || m_iTouchID != 0 || m_bBusy ||
        m_bCarouselOff || m_iShowModeCCB == 1)
        return;
    HideNames();
    ShowGuideArrows();
    if (m_iChapter == 1) m_pGuideLeft->setVisible(false);
    m_pHideLevel->setVisible(false);
    m_iScroll = 1;
    m_fOffset = kScrollToPrevious;
}

void ccbLayer::HideLevel(eng::Ref* /*sender*/) {
    if (m_bSharePanel) return;
    // Repeated taps replace the fading hint instead of piling up several. A chapter with 14 stars
    // gets "xing.png", one with 15 gets "qidai.png".
    removeChildByTag(kHintTag);
    eng::Sprite* hint = Picture(
        m_iStarSum > kMaxChapterStars - 1 ? "tu14/qidai.png" : "tu/xing.png", kScreenCentre);
    hint->runAction(eng::Sequence::create({eng::FadeOut::create(2.f), eng::RemoveSelf::create()}));
    addChild(hint, 10, kHintTag);
}

// ----- Touches -----

void ccbLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty()) return;
    eng::Touch* touch = touches.front();
    // In the gallery a touch within 150 of the centre, x 250 to 550 and y 90 to 390, enters the
    // boss. It never becomes a drag, since m_iTouchID is left alone.
    if (m_iShowModeCCB == 1) {
        const Vec2 at = touch->getLocation();
        if (std::fabs(at.x - kScreenCentre.x) < 150.f && std::fabs(at.y - kScreenCentre.y) < 150.f)
            BossEnter(nullptr);
        return;
    }
    eng::Scene* scene = MainMenu::m_pScene;
    if (m_bSharePanel || m_bCarouselOff || m_bBusy || (scene && scene->getChildByTag(4)) ||
        !CarouselAtRest() || m_iTouchID != 0 || !IntroOver() ||
        MainMenu::GetStatus() == kMenuStatusLoading)
        return;
    m_lastTouch = m_startTouch = touch->getLocation();
    // The ID is stored plus one because 0 means that no finger is down; the touch with ID 0 is
    // kept as 1. Further fingers are ignored until this one ends.
    m_iTouchID = touch->getID() + 1;
}

void ccbLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        if (touch->getID() + 1 != m_iTouchID || m_bBusy || !IntroOver()) continue;
        const Vec2 at = touch->getLocation();
        if (GameApp::s_FirstLogin == 4) {
            // The carousel stays put in this state, but the finger is still followed, so that a
            // drag that goes on afterwards starts without a jump.
            m_lastTouch = at;
            continue;
        }
        RemoveIdleEffect();
        m_pHideLevel->setVisible(false);
        // Based on the frame's real x, not on m_fOffset, which ObjectShow sets to kRestX when it
        // is less than 10 away. A slow drag of 3 per event would otherwise start from kRestX each
        // time and never leave the snap zone. For the same reason PlaceAllPages has to run before
        // ObjectShow below.
        m_fOffset = m_pFrames[m_iChapter]->getPositionX() + (at.x - m_lastTouch.x);
        m_lastTouch = at;
        UpdateBackdropOpacity();
        PlaceAllPages();
        HideNames();
        ObjectShow();
    }
}

void ccbLayer::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        if (touch->getID() + 1 != m_iTouchID) continue;
        // Cleared before the calls below: ObjectShow needs it at 0 to bring m_pHideLevel back, and
        // FixLocation to start easing again.
        m_iTouchID = 0;
        const Vec2 at = touch->getLocation();
        const bool still = std::fabs(at.x - m_startTouch.x) < kTapSlop &&
                           std::fabs(at.y - m_startTouch.y) < kTapSlop;
        // The touch must have begun on the centred page, x 240 to 560 and y 100 to 380, and have
        // ended less than 10 from its start on both axes.
        const bool onPage = std::fabs(m_startTouch.x - kScreenCentre.x) < kPageTapHalfWidth &&
                            std::fabs(m_startTouch.y - kScreenCentre.y) < kPageTapHalfHeight;
        if (still && onPage && IntroOver()) TapCentredPage();
        ObjectShow();
    }
}

// Opens the level panel for an ordinary chapter or starts the special chapter's level at once.
// Closed chapters and taps outside the chapter view do nothing.
void ccbLayer::TapCentredPage() {
    if (MainMenu::GetStatus() != kMenuStatusChapterView || !ChapterOpen(m_iChapter) ||
        m_iChapter == kPageWithoutPanel)
        return;
    if (m_iChapter == kSpecialChapter) {
        if (GameApp::s_HeroType == kSpecialChapterHero) StartLevel(kBoss6Level, 0);
        return;
    }
    MenuLevelScreen* level = MainMenu::GetMenuLevel();
    // Tested before any state changes. With m_bBusy set and no panel open, the carousel would
    // refuse input until AllBackWithBottom clears the flag.
    if (!level) {
        eng::log("ccbLayer: no level panel to open for chapter %d", m_iChapter + 1);
        return;
    }
    m_bBusy = true;
    // The status must change before onTouchesEnded goes on to ObjectShow, which would otherwise
    // show m_pHideLevel under the panel.
    MainMenu::SetStatus(kMenuStatusLevelMenu);
    setShowChosenBox(false);
    level->Appear();
    BottomMove();
    SetDistouch();
}

void ccbLayer::StartLevel(int level, int difficulty) {
    eng::Scene* scene = MainMenu::StartGame(level, difficulty);
    // Without a scene the menu stays as it is.
    if (!scene) return;
    eng::log("ccbLayer: level %d", level);
    GameApp::ChangeScene(scene);
}

// ----- Touch and key switches -----

void ccbLayer::SetTouch() {
    // Reached from the "Start" timeline callback and from Back. It gives back touches, keys and
    // highlight together with the buttons and guide arrows around the carousel.
    setTouchEnabled(true);
    // The focus stays where the set-up put it: on the boss button when the view first comes.
    m_bKeyShow = true;
    setShowChosenBox(true);
    ApplyKeyGate();
    m_pBossButton->setVisible(true);
    m_pShopButton->setVisible(true);
    leveMenuBack();
}

// Stops touches only. The keys depend on m_bKeyShow, which keeps its value here.
void ccbLayer::SetDistouch() {
    RemoveIdleEffect();
    setTouchEnabled(false);
}

// Read the argument against the name: true shows the pages and lets the carousel work, false hides
// them and sets m_bCarouselOff. The flag is what blocks input; visibility is decided anew by
// SetPosition.
void ccbLayer::SetSpriteDisable(bool on) {
    for (int i = 0; i < kPages; ++i) {
        if (m_pFrames[i]) m_pFrames[i]->setVisible(on);
        if (m_pPictures[i]) m_pPictures[i]->setVisible(on);
    }
    m_bCarouselOff = !on;
}

void ccbLayer::ApplyKeyGate() {
    // Keys wait while the carousel moves (a drag moves it too), so the focus stays put. A key's
    // own touch must not close the gate, or its release would never come.
    setControl(m_bKeyShow && CarouselAtRest());
}

void ccbLayer::setKeyShow(bool show) {
    // Row 1, column 0 is where the focus goes when the caller names no place.
    setKeyShow(show, 1, 0);
}

void ccbLayer::setKeyShow(bool show, int row, int column) {
    setShowChosenBox(show);
    setKeyIndex(row, column);
    // Stored as a wish, not applied directly: FixLocation calls ApplyKeyGate on its ticks outside
    // the gallery, so the keys wait out a moving carousel and come back by themselves.
    m_bKeyShow = show;
    ApplyKeyGate();
}

void ccbLayer::leveMenuBack() {
    // Both arrows are shown first and the one without a page on its side is hidden again, so the
    // result does not depend on what was visible before.
    ShowGuideArrows();
    if (m_iChapter == 0) m_pGuideLeft->setVisible(false);
    if (m_iChapter == kPages - 1) m_pGuideRight->setVisible(false);
}

void ccbLayer::HideChapterControls() {
    m_pBossButton->setVisible(false);
    m_pShopButton->setVisible(false);
    m_pGuideLeft->setVisible(false);
    m_pGuideRight->setVisible(false);
}

// Undoes HideChapterControls for the two buttons only. The guide arrows depend on the chapter and
// come back through leveMenuBack.
void ccbLayer::ShowReturnControl() {
    m_pBossButton->setVisible(true);
    m_pShopButton->setVisible(true);
}

void ccbLayer::Back() {
    removeChildByTag(kRemovedByBackTag);
    if (MainMenu::GetStatus() == kMenuStatusChapterView) {
        // The chapter view is back: Back leads to the title again.
        m_bReturning = false;
        // The offset goes to rest before the pages are placed, because ApplyKeyGate, called in
        // SetTouch, turns keys on only for a resting carousel.
        m_fOffset = kRestX;
        PlaceAllPages();
        SetTouch();
    }
    // Runs for other statuses too; ObjectShow itself keeps m_pHideLevel hidden outside the chapter
    // view.
    ObjectShow();
}

// Resets the whole screen for a return to the chapter view, on the chapter it was left at. The
// scene must have been built, as the holders and m_pHideLevel are used unchecked.
void ccbLayer::AllBackWithBottom() {
    m_pHideLevel->setVisible(false);
    GameApp::AudioPlayBgm(kLevelMenuMusic, true);
    m_bBusy = false;
    m_bCarouselOff = false;
    m_bToShop = false;
    m_bReturning = false;
    m_iTouchID = 0;
    // A scroll cut short must not survive: with m_iScroll still set, the next tick would go on
    // moving the carousel away from rest.
    m_iScroll = 0;
    m_iIntro = 0;
    m_fOffset = kRestX;
    if (m_iChapter < kSpecialChapter) ShowBackdrop(m_iChapter);
    // This marks the miniature inside its holder; FixLocation hides the holder itself on each
    // intro tick.
    if (eng::Node* miniature = Container(kMiniaturesTag)->getChildByTag(m_iChapter))
        miniature->setVisible(true);
    MainMenu::SetDifficult(0);
    // Touches are not switched on here. That is left to SetTouch, which runs when a timeline calls
    // "Start".
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("Default Timeline");
}
