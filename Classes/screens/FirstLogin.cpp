/*
 * Shows a splash, waits, then loads the game's data and puts the title screen into the same scene.
 * CreateScene builds the layer and the splash and sets a one-shot timer; InitData does the rest in
 * a single call when it fires. The splash is optional: without its layout the timer still runs and
 * the title still opens.
 */
#include "screens/FirstLogin.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "screens/LoginMenu.h"

namespace {

const char* const kFile = "16.ccbi";
const char* const kLoaderName = "ccbFirstLogin";
const char* const kFadeTimeline = "Untitled Timeline";
// Below the title screen, which LoginScene adds to the same scene without a z of its own.
constexpr int kSplashZ = -1;

void FitToWindow(eng::Node* node) {
    const eng::Size window = eng::Director::instance().getWinSize();
    node->setAnchorPoint(eng::Vec2(0.f, 0.f));
    node->setPosition(0.f, 0.f);
    node->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

ccbFirstLogin* ReadSplash() {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    library.registerLoader(kLoaderName, ccbFirstLogin::loader());
    eng::LayoutReader reader(library);
    eng::Node* root = reader.readNodeGraphFromFile(kFile);
    // Null both when the file gives no root and when the root is of another class; CreateScene
    // then goes on without a splash.
    auto* splash = dynamic_cast<ccbFirstLogin*>(root);
    if (splash) splash->setAnimationManager(reader.getTimelinePlayer());
    return splash;
}

}  // namespace

FirstLogin* FirstLogin::s_pFirstLogin = nullptr;

eng::Scene* FirstLogin::CreateScene(bool /*unused*/, int /*unusedToo*/) {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new FirstLogin(scene);
    layer->autorelease();
    FitToWindow(layer);
    scene->addChild(layer, kSplashZ);
    if (ccbFirstLogin* splash = ReadSplash()) {
        FitToWindow(splash);
        scene->addChild(splash, kSplashZ);
        // A plain pointer: the scene holds the splash as its child, and InitData uses it later to
        // start the fade.
        layer->m_pLayout = splash;
    }
    layer->scheduleOnce([layer](float dt) { layer->InitData(dt); }, kSplashSeconds, "InitData");
    return scene;
}

FirstLogin::FirstLogin(eng::Scene* scene) : m_pScene(scene) {
    s_pFirstLogin = this;
    setKeypadEnabled(true);
}

FirstLogin::~FirstLogin() {
    // Two of these layers can be alive at once when one scene replaces another; the older one must
    // not clear the pointer to the newer.
    if (s_pFirstLogin == this) s_pFirstLogin = nullptr;
}

void FirstLogin::InitData(float /*dt*/) {
    GameApp::AudioInit1();
    if (GameApp::s_VoiceOpen == 0) GameApp::AudioSetVoice();
    // Before LoginScene, because the title screen reads stored values such as s_HelpMark while it
    // is built.
    GameApp::DataInit2();
    m_bDataLoaded = true;
    LoginMenu::LoginScene(m_pScene);
    // LoginMenu's constructor sets s_pLogin, so it tells whether a title screen exists after the
    // call, which itself returns nothing.
    m_bTitleBuilt = LoginMenu::s_pLogin != nullptr;
    if (m_pLayout) {
        m_pLayout->Bat();
    } else {
        // Said here, not when the file is read: only the scene that stays gets this far.
        eng::log("FirstLogin: no splash (\"%s\" with the loader \"%s\") was shown", kFile,
                 kLoaderName);
    }
}

ccbFirstLogin* ccbFirstLogin::create() {
    auto* splash = new ccbFirstLogin();
    splash->autorelease();
    return splash;
}

std::shared_ptr<const eng::NodeLoader> ccbFirstLogin::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbFirstLogin::create);
}

void ccbFirstLogin::Bat() {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kFadeTimeline);
}
