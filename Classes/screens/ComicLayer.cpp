#include "screens/ComicLayer.h"

#include <iterator>

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"
#include "screens/FirstLogin.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbChoseHero.h"
#include "shop/ccbShopMenu.h"

namespace {

const char* const kFile = "17.ccbi";
const char* const kLoaderName = "ccbComicLayer";
const char* const kFirstPanel = "Default Timeline";
const char* const kSecondPanel = "Default Timeline2";
constexpr int kComicZ = -1;

constexpr int kFirstRunStage = 0;
// The tutorial is started with no menu difficulty.
constexpr int kTutorialDifficulty = -1;
constexpr int kShopPage = 0;
constexpr int kShopDifficulty = 0;

enum class Destination { Tutorial, Heroes, Shop, ChapterView, FirstLoginScene };

struct StageDestination {
    int stage;
    Destination destination;
};

// Where each stage of the first steps leads; every other stage goes through the first-login
// scene.
constexpr StageDestination kDestinations[] = {
    {kFirstRunStage, Destination::Tutorial},
    {GameApp::kTutorialWonStage, Destination::Heroes},
    {ccbShopMenu::kShopTutorialStage, Destination::Shop},
    {ccbShopMenu::kShopTutorialOverStage, Destination::ChapterView},
};
static_assert(std::size(kDestinations) == 4, "the first run and the three stages before the title");

Destination DestinationOf(int stage) {
    for (const StageDestination& row : kDestinations) {
        if (row.stage == stage) return row.destination;
    }
    return Destination::FirstLoginScene;
}

// The stages the game writes; a stored value that is none of them is logged when read.
bool IsKnownStage(int stage) {
    return DestinationOf(stage) != Destination::FirstLoginScene ||
           stage == GameApp::kTutorialOverStage;
}

// Hero selection and the menus show and save the record, so it is read from storage first; the
// first-login scene loads it itself, and the first run writes a new one.
bool NeedsStoredRecord(Destination destination) {
    return destination == Destination::Heroes || destination == Destination::Shop ||
           destination == Destination::ChapterView;
}

void FitToWindow(eng::Node* node) {
    const eng::Size window = eng::Director::instance().getWinSize();
    node->setAnchorPoint(eng::Vec2(0.f, 0.f));
    node->setPosition(0.f, 0.f);
    node->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

// The comic's layout, or a bare layer that still hands over when "17.ccbi" cannot be read.
ccbComicLayer* ReadComic() {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    library.registerLoader(kLoaderName, ccbComicLayer::loader());
    eng::LayoutReader reader(library);
    eng::Node* root = reader.readNodeGraphFromFile(kFile);
    if (auto* comic = dynamic_cast<ccbComicLayer*>(root)) {
        comic->setAnimationManager(reader.getTimelinePlayer());
        return comic;
    }
    eng::log("ComicLayer: no comic (\"%s\" with the loader \"%s\"); it hands over at once", kFile,
             kLoaderName);
    return ccbComicLayer::create();
}

}  // namespace

// ----- ComicLayer -----

eng::Scene* ComicLayer::CreateScene(bool /*unused*/) {
    if (!IsKnownStage(GameApp::s_FirstLogin))
        eng::log(
            "ComicLayer: stored stage %d is none the game writes; the first-login scene follows",
            GameApp::s_FirstLogin);
    auto* keys = new ComicLayer();
    keys->autorelease();
    keys->initKey();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(keys, kComicZ);
    ccbComicLayer* comic = ReadComic();
    FitToWindow(comic);
    scene->addChild(comic, kComicZ);
    if (eng::TimelinePlayer* player = comic->getAnimationManager())
        player->runTimeline(kFirstPanel);
    keys->scheduleOnce([comic](float dt) { comic->Start(dt); }, 0.f, "Start");
    return scene;
}

ComicLayer::ComicLayer() {
    setThis(this);
}

void ComicLayer::initKey() {
    addKeyControl(BKEY_OK, eng::Vec2(kOkX, kOkY));
}

// ----- ccbComicLayer -----

bool ccbComicLayer::m_bCanPress = false;

ccbComicLayer* ccbComicLayer::create() {
    auto* comic = new ccbComicLayer();
    comic->autorelease();
    return comic;
}

std::shared_ptr<const eng::NodeLoader> ccbComicLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbComicLayer::create);
}

ccbComicLayer::ccbComicLayer() {
    setKeypadEnabled(true);
    if (GameApp::s_FirstLogin != kFirstRunStage) Over(nullptr);
}

eng::TimelineCallback ccbComicLayer::resolveTimelineCallback(const std::string& name) {
    if (name == "over") return [this](eng::Node* node) { Next(node); };
    if (name == "over2") return [this](eng::Node* node) { Over(node); };
    return nullptr;
}

void ccbComicLayer::Start(float /*dt*/) {
    setTouchEnabled(true);
    // Read once, here: the hand-over made while the file was read is dropped unseen, so it
    // neither reads nor writes storage.
    if (NeedsStoredRecord(DestinationOf(GameApp::s_FirstLogin))) GameApp::LoadAll();
    Over(nullptr);
}

void ccbComicLayer::Next(eng::Node* /*node*/) {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kSecondPanel);
}

void ccbComicLayer::Over(eng::Node* /*node*/) {
    m_bCanPress = false;
    switch (DestinationOf(GameApp::s_FirstLogin)) {
        case Destination::Tutorial:
            GameApp::DataInit();
            GameApp::AudioInit2();
            scheduleOnce([this](float dt) { StartGuide(dt); }, 0.f, "StartGuide");
            return;
        case Destination::Heroes:
            GameApp::ChangeScene(ccbChoseHero::CreateScene());
            return;
        case Destination::Shop:
            GameApp::ChangeScene(MainMenu::StartMenu(kShopPage, kShopDifficulty, true));
            return;
        case Destination::ChapterView:
            GameApp::ChangeScene(
                MainMenu::StartMenu(kMenuChapterView, kTitleShopDifficulty, false));
            return;
        case Destination::FirstLoginScene:
            GameApp::ChangeScene(FirstLogin::CreateScene(true, 0), kTransitionFade, 0.f);
            return;
    }
}

void ccbComicLayer::StartGuide(float /*dt*/) {
    eng::Scene* scene = eng::Scene::create();
    CGameControler* game =
        CGameControler::NewGameControler(scene, kTutorialLevel, kTutorialDifficulty);
    game->GameLoadingSecond();
    game->GameStart();
    GameApp::ChangeScene(scene);
}

void ccbComicLayer::onTouchesBegan(const std::vector<eng::Touch*>& /*touches*/) {
    if (m_bCanPress) Over(nullptr);
}
