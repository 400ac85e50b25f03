/*
 * Turns a command line into one run of the game and an exit status. runProgram parses the
 * arguments, loads the script and configures the engine, and a failure in any of these returns
 * kExitUsage before the game starts. It then hands over to runHeadless or runWindow, which both
 * bracket the frame loop with startGame and stopGame. Each folds the bot's result and the list of
 * unusable files into the status it returns.
 */
#include "host/Program.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/WhiteScreen.h"
#include "app/logo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/EngineDemo.h"
#include "host/HeadlessRunner.h"
#include "host/HeroesStart.h"
#include "host/KeyState.h"
#include "host/LevelStart.h"
#include "host/MenuStart.h"
#include "host/Options.h"
#include "host/OverlayState.h"
#include "host/RanksState.h"
#include "host/RecordState.h"
#include "host/SceneNames.h"
#include "host/Script.h"
#include "host/ShopState.h"
#include "host/StartupState.h"
#include "host/TitleStart.h"
#include "host/WheelState.h"
#include "host/WindowHost.h"
#include "host/autoplay/AutoplayBot.h"
#include "jni/NativeEntry.h"
#include "keynav/GameManager.h"
#include "overlays/GameLoading.h"
#include "play/CGameControler.h"

namespace host {

namespace {

constexpr size_t kExePathMax = 4096;

void complain(const std::string& message) {
    std::fprintf(stderr, "quillborn: %s\n", message.c_str());
}

// readlink writes no terminator, so the path is built from the returned length. When the link
// cannot be read, argv[0] is used instead, and the folder is then only as exact as the way the
// program was called.
std::string programFolder(const char* argv0) {
    std::vector<char> buffer(kExePathMax, '\0');
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string path = n > 0 ? std::string(buffer.data(), size_t(n)) : std::string(argv0);
    return eng::dirName(path);
}

// The game's layer classes, as the state files name the running scene.
void registerGameSceneNames() {
    SceneNames& names = SceneNames::instance();
    // A game scene is still loading while its loading layer is in it.
    names.add("GameLoading", [](eng::Node* node) {
        // Both casts must succeed: the node is a scene, and its child with the loading tag really
        // is a GameLoading. A scene without that child gives a null pointer, which the second cast
        // passes on as no match.
        return dynamic_cast<eng::Scene*>(node) &&
               dynamic_cast<GameLoading*>(node->getChildByTag(GameLoading::kLoadingLayerTag));
    });
    names.addClass<logo>("logo");
    names.addClass<WhiteScreen>("WhiteScreen");
    names.addClass<CGameControler>("CGameControler");
    registerMenuSceneNames();
    registerHeroesSceneNames();
    registerTitleSceneNames();
    registerStartupSceneNames();
}

// False for a path that does not exist or cannot be examined, as well as for a plain file. stat
// follows symbolic links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Files, clock, random numbers; an error message when an option cannot be honoured.
std::optional<std::string> configureEngine(const Options& options, const char* argv0) {
    // Stops at the first option that fails and returns its message; no value means success.
    // Settings made before the failure stay in place, which does not matter to runProgram because
    // it exits then.
    eng::FileUtils& files = eng::FileUtils::instance();
    if (!options.assets.empty() && !isFolder(options.assets))
        return "--assets: \"" + options.assets + "\" is not a folder";
    files.locateAssetRoot(options.assets, programFolder(argv0));
    // The folder is created before it becomes the writable path. Without --save-dir the path is
    // left as the engine has it.
    if (!options.saveDir.empty()) {
        if (!eng::makeDirs(options.saveDir))
            return "--save-dir: cannot create \"" + options.saveDir + "\"";
        files.setWritablePath(options.saveDir);
    }
    files.setStrict(options.strictAssets);
    eng::seedRandom(options.seed);
    if (!options.clock.empty() && !eng::Clock::instance().fixAt(options.clock))
        return "--clock: expected a real local time as \"YYYY-MM-DD HH:MM\", got \"" +
               options.clock + "\"";
    return configureRecordServer(options.recordServer);
}

// Does its own view, frame interval and registry setup because startGame returns after it, without
// reaching nativeInit.
void startDemo() {
    eng::Director& director = eng::Director::instance();
    director.getOpenGLView().setDesignResolutionSize(eng::kDesignWidth, eng::kDesignHeight,
                                                     eng::ResolutionPolicy::ExactFit);
    director.setAnimationInterval(eng::kFrameInterval);
    director.setDisplayStats(false);
    // The application creates the manager registry before any key-navigable layer exists.
    GameManager::create(nullptr);
    EngineDemo::registerWithHost();
    director.runWithScene(EngineDemo::scene());
}

// Starts the game as the device's host does: the renderer's first initialisation with the
// view's size in pixels (the window's, or the design size headless) launches the application.
void startGame(const Options& options) {
    // The providers and scene names are registered ahead of the demo branch, so they are in place
    // for the demo as well as for the game.
    registerRecordState();
    registerKeyState();
    registerLevelState();
    registerMenuState();
    registerHeroesState();
    registerShopState();
    registerOverlayState();
    registerTitleState();
    registerRanksState();
    registerWheelState();
    registerStartupState();
    registerGameSceneNames();
    if (options.demo) {
        startDemo();
        return;
    }
    eng::Size view = eng::Director::instance().getOpenGLView().getFrameSize();
    Java_org_quillborn_lib_QuillbornRenderer_nativeInit(nullptr, nullptr, int(view.width),
                                                        int(view.height));
    // These tests are independent, not alternatives: several starts can run, in this order. An
    // optional is tested for presence, so level 0 counts as given. For example, level 3 with no
    // hero and default settings calls startLevel(3, -1, 0, false).
    if (options.level)
        startLevel(*options.level, options.hero.value_or(-1), options.difficulty,
                   options.playerRecord);
    if (options.menu) startMenu(*options.menu, options.difficulty, options.shop);
    if (options.heroes) startHeroes();
    if (options.title) startTitle();
    // Comes after startTitle because the board needs a live title screen. The result is dropped: a
    // missing title is logged and the run goes on.
    if (options.recordBoard) showRecordBoard(*options.recordBoard);
}

// Called once the frame loop has ended and the bot has reported. The director is reset first,
// while the services after it still exist, and the pool is drained last so that it also covers
// what the earlier steps leave in it.
void stopGame() {
    eng::Director::instance().reset();
    eng::AudioEngine::instance().end();
    eng::TouchDispatcher::instance().reset();
    NativeEntryShutdown();
    GameManager::destroy();
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::AutoreleasePool::instance().drain();
}

// In strict mode any file the game could not use, missing or damaged, fails the run.
int unusableFilesStatus() {
    const eng::FileUtils& files = eng::FileUtils::instance();
    // Without strict mode the list is ignored and the run counts as good.
    if (!files.strict() || files.unusableFiles().empty()) return kExitOk;
    complain("--strict-assets: " + std::to_string(files.unusableFiles().size()) +
             " file(s) under " + files.assetRoot() + " cannot be used:");
    for (const auto& [path, reason] : files.unusableFiles())
        std::fprintf(stderr, "  %s: %s\n", eng::printable(path).c_str(), reason.c_str());
    return kExitRunFailed;
}

// Ends the bot's run and writes its report; the run fails when a level was not finished.
int autoplayStatus(AutoplayBot& bot, const Options& options) {
    // The bot is finished before its report is read. A report that cannot be written fails the run
    // by itself, whatever the levels' results.
    bot.finish();
    if (!bot.report().write(options.out)) {
        complain("the autoplay report could not be written to " + options.out);
        return kExitRunFailed;
    }
    if (bot.report().allFinished()) return kExitOk;
    complain("autoplay: not every level was finished (see " + options.out + "/autoplay.md)");
    return kExitRunFailed;
}

int runHeadless(const Options& options, Script script) {
    if (!eng::makeDirs(options.out)) {
        complain("--out: cannot create \"" + options.out + "\"");
        return kExitRunFailed;
    }
    // Headless runs make no sound; what would play is still recorded.
    eng::AudioEngine::instance().useSilentBackend(true);
    // The output folder and the silent backend are settled first, so a bad folder ends the run
    // before the game starts and the first scene already plays through the silent backend.
    startGame(options);
    HeadlessRunner runner(std::move(script), options.frames, options.out);
    // Declared outside the branch because the driver holds a reference to it and is called during
    // runner.run().
    std::optional<AutoplayBot> bot;
    if (options.autoplay) {
        // The flag tells the bot whether a frame limit was given: 600 frames pass true, the
        // default 0 passes false.
        bot.emplace(options.frames > 0);
        runner.setDriver([&bot] { return bot->beforeFrame(); });
    }
    bool written = runner.run();
    // Taken before stopGame, so the bot finishes while the game is still up.
    int botStatus = bot ? autoplayStatus(*bot, options) : kExitOk;
    stopGame();
    if (!written) complain("some shots or states could not be written to " + options.out);
    // Evaluated before the check on written so that the unusable files are listed even when the
    // output failed too.
    int status = unusableFilesStatus();
    if (!written) return kExitRunFailed;
    return status != kExitOk ? status : botStatus;
}

int runWindow(const Options& options) {
    int status = kExitOk;
    {
        // The inner block destroys the window host before SDL_Quit shuts the library down.
        WindowHost window;
        if (!window.open()) {
            complain("no display available; run with --headless to play without a window");
            return kExitRunFailed;
        }
        // In a window the output folder is created only for the bot, whose report goes there.
        if (options.autoplay && !eng::makeDirs(options.out)) {
            complain("--out: cannot create \"" + options.out + "\"");
            return kExitRunFailed;
        }
        startGame(options);
        std::optional<AutoplayBot> bot;
        if (options.autoplay) bot.emplace(options.frames > 0);
        // Without a bot the callback returns true on every frame; with one, the bot's own answer
        // is passed on.
        window.run(options.frames, [&bot] { return !bot || bot->beforeFrame(); });
        int botStatus = bot ? autoplayStatus(*bot, options) : kExitOk;
        stopGame();
        status = unusableFilesStatus();
        if (status == kExitOk) status = botStatus;
    }
    SDL_Quit();
    return status;
}

}  // namespace

int runProgram(int argc, char** argv) {
    // Skips the program name, so argc must be at least 1; with exactly 1 the list is empty.
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        complain(parsed.error + " (see --help)");
        return kExitUsage;
    }
    const Options& options = parsed.options;
    // Handled before the script and the engine, so the help appears even if the script named
    // beside it cannot be loaded.
    if (options.help) {
        std::fputs(helpText().c_str(), stdout);
        return kExitOk;
    }
    Script script;
    if (!options.script.empty()) {
        std::string error;
        std::optional<Script> loaded = Script::load(options.script, error);
        if (!loaded) {
            complain("script " + error);
            return kExitUsage;
        }
        script = std::move(*loaded);
    }
    if (std::optional<std::string> error = configureEngine(options, argv[0])) {
        complain(*error);
        return kExitUsage;
    }
    // The script is loaded and checked in both modes, but only the headless run receives it.
    return options.headless ? runHeadless(options, std::move(script)) : runWindow(options);
}

}  // namespace host
