/*
 * Turns the command line into an Options value or one error text. Two tables drive the parse: one
 * maps options that stand alone to setters, the other maps options that take the next argument to
 * setters that receive it. A setter or check that rejects something throws, and the parser catches
 * it, so the first problem ends the parse and callers never see that exception. Rules between
 * options are checked last, once the arguments are read, so their order on the command line does
 * not matter. The help text is a separate literal.
 */
#include "host/Options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "host/Script.h"
#include "net/RecordForm.h"
#include "screens/MenuPages.h"

namespace host {

namespace {

// Thrown by the helpers and setters below and caught in parseOptions; the message is the text the
// user is meant to read.
struct OptionError {
    std::string message;
};

// Reads a base-10 whole number from min to max, both included, or throws with the option's name,
// the range and the text. For --frames, "-1" gives a message that starts with "--frames needs a
// whole number from 0 to".
long parseWhole(const std::string& option, const std::string& text, long min, long max) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value must be
    // wiped first.
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    // Each test catches what the others can let through. Empty text leaves end at the terminator,
    // just as a full parse does. "12x" stops at the x. An overflowing number is clamped to
    // LONG_MAX or LONG_MIN, which the range test would accept for --seed, whose range is the whole
    // of long. Leading spaces and a plus sign pass, because strtol takes them.
    if (text.empty() || *end != '\0' || errno == ERANGE || value < min || value > max)
        throw OptionError{option + " needs a whole number from " + std::to_string(min) + " to " +
                          std::to_string(max) + ", not \"" + text + "\""};
    return value;
}

// "-2 (the tutorial), 0-35 or 49-60", from the level ranges.
std::string levelRanges() {
    // Built from the constants, so the message follows when a range changes.
    return std::to_string(kTutorialLevel) + " (the tutorial), 0-" +
           std::to_string(kLastChapterLevel) + " or " + std::to_string(kFirstSpecialLevel) + "-" +
           std::to_string(kLastLevel);
}

// "a local time "YYYY-MM-DD HH:MM" of the years 1970-9999", from the clock's years.
std::string clockFormat() {
    return "a local time \"YYYY-MM-DD HH:MM\" of the years " +
           std::to_string(eng::LocalTimeText::kFirstYear) + "-" +
           std::to_string(eng::LocalTimeText::kLastYear);
}

// The value, which names a file or folder (`what`): an empty one would read as the option left
// out.
const std::string& named(const std::string& option, const std::string& value, const char* what) {
    // Returns the caller's own string by reference, so the result must be copied before that
    // string goes away; the setters assign it at once. Nothing checks here that the file or folder
    // exists.
    if (value.empty()) throw OptionError{option + " needs " + what};
    return value;
}

using ValueSetter = std::function<void(Options&, const std::string& option, const std::string&)>;
using FlagSetter = std::function<void(Options&)>;

// Options that take no value. Both spellings of help set the same field. A new flag needs an entry
// here and a line in the help text.
const std::map<std::string, FlagSetter>& flags() {
    // Built on the first call and shared after that. The parser calls flags() twice for one
    // lookup, and comparing find() with end() is valid only because both come from this one map.
    static const std::map<std::string, FlagSetter> table = {
        {"--help", [](Options& o) { o.help = true; }},
        {"-h", [](Options& o) { o.help = true; }},
        {"--headless", [](Options& o) { o.headless = true; }},
        {"--strict-assets", [](Options& o) { o.strictAssets = true; }},
        {"--demo", [](Options& o) { o.demo = true; }},
        {"--shop", [](Options& o) { o.shop = true; }},
        {"--heroes", [](Options& o) { o.heroes = true; }},
        {"--title", [](Options& o) { o.title = true; }},
        {"--autoplay", [](Options& o) { o.autoplay = true; }},
        {"--player-record", [](Options& o) { o.playerRecord = true; }},
    };
    return table;
}

// Options that consume the next argument. A setter gets the option's name as well as its value, so
// that errors can name it.
const std::map<std::string, ValueSetter>& valued() {
    static const std::map<std::string, ValueSetter> table = {
        {"--frames",
         [](Options& o, const std::string& opt, const std::string& v) {
             // Zero is allowed: frame 0 is the start, before the first step. The upper limit is
             // the one the script class defines for frames.
             o.frames = int(parseWhole(opt, v, 0, Script::kMaxFrame));
         }},
        {"--script", [](Options& o, const std::string& opt,
                        const std::string& v) { o.script = named(opt, v, "a file"); }},
        {"--out", [](Options& o, const std::string&, const std::string& v) { o.out = v; }},
        {"--save-dir", [](Options& o, const std::string& opt,
                          const std::string& v) { o.saveDir = named(opt, v, "a folder"); }},
        {"--assets", [](Options& o, const std::string& opt,
                        const std::string& v) { o.assets = named(opt, v, "a folder"); }},
        {"--seed", [](Options& o, const std::string& opt,
                      const std::string& v) { o.seed = parseWhole(opt, v, LONG_MIN, LONG_MAX); }},
        {"--clock",
         [](Options& o, const std::string& opt, const std::string& v) {
             // Only the success of the parse matters here: the option keeps the text, not the
             // parsed time.
             if (!eng::parseLocalTime(v))
                 throw OptionError{opt + " needs " + clockFormat() + ", not \"" + v + "\""};
             o.clock = v;
         }},
        {"--level",
         [](Options& o, const std::string& opt, const std::string& v) {
             // The outer bounds are checked first, then the gaps between them. 40 lies between -2
             // and 60, so it passes here and is refused by IsPlayableLevel; 61 already fails here.
             long level = parseWhole(opt, v, kTutorialLevel, kLastLevel);
             if (!IsPlayableLevel(int(level)))
                 throw OptionError{opt + " takes " + levelRanges() + ", not " + v};
             o.level = int(level);
         }},
        {"--hero",
         [](Options& o, const std::string& opt, const std::string& v) {
             // The highest type is one below the count: three types give 0 to 2.
             o.hero = int(parseWhole(opt, v, 0, kHeroTypes - 1));
         }},
        {"--menu",
         [](Options& o, const std::string& opt, const std::string& v) {
             // The range starts below zero: -1 is the chapter view, a real page, so it must not be
             // used to mean that no page was given.
             o.menu = int(parseWhole(opt, v, kMenuChapterView, kLastMenuPage));
         }},
        {"--difficulty",
         [](Options& o, const std::string& opt, const std::string& v) {
             // -1 is accepted too, since it stands for the shop visit from the title screen; 2 is
             // refused.
             o.difficulty = int(parseWhole(opt, v, kTitleShopDifficulty, kHighestDifficulty));
         }},
        {"--record-server", [](Options& o, const std::string& opt,
                               const std::string& v) { o.recordServer = named(opt, v, "a URL"); }},
        {"--record-board",
         [](Options& o, const std::string& opt, const std::string& v) {
             // Board numbers run from 0 to 8, both ends accepted.
             o.recordBoard =
                 int(parseWhole(opt, v, RecordForm::kFirstBoard, RecordForm::kLastBoard));
         }},
    };
    return table;
}

// Checks the rules between options and throws for the first one broken, in the order written:
// "--shop --hero 1" complains about --hero, not --shop. It has to run after the arguments are
// read, since a partner may come later on the line.
void checkCombinations(const Options& o) {
    if (!o.script.empty() && !o.headless) throw OptionError{"--script needs --headless"};
    if (o.hero && !o.level) throw OptionError{"--hero needs --level"};
    // This check and the two for --heroes and --title leave at most one starting point of the
    // four: menu, level, heroes or title.
    if (o.menu && o.level) throw OptionError{"--menu and --level cannot be used together"};
    if (o.shop && !o.menu) throw OptionError{"--shop needs --menu"};
    if (o.heroes && (o.menu || o.level))
        throw OptionError{"--heroes cannot be used with --menu or --level"};
    if (o.title && (o.menu || o.level || o.heroes))
        throw OptionError{"--title cannot be used with --menu, --level or --heroes"};
    if (o.autoplay && !o.level) throw OptionError{"--autoplay needs --level"};
    if (o.recordBoard && !o.title) throw OptionError{"--record-board needs --title"};
    if (o.playerRecord && !o.level) throw OptionError{"--player-record needs --level"};
    // The --out setter stores its value unchecked, so an empty one is caught here.
    if (o.out.empty()) throw OptionError{"--out needs a folder"};
}

}  // namespace

// Goes through the arguments from left to right. On an error the options read so far stay in the
// result, so the caller must look at the error before using them. A repeated option overwrites its
// earlier value.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (auto flag = flags().find(arg); flag != flags().end()) {
                flag->second(parsed.options);
                continue;
            }
            // An exact match is needed: "--frames=10" is in neither table and ends as an unknown
            // option.
            auto option = valued().find(arg);
            if (option == valued().end()) throw OptionError{"unknown option \"" + arg + "\""};
            // Must come before the access below: when an option such as "--level" is the last
            // argument, i + 1 equals the size.
            if (i + 1 >= args.size()) throw OptionError{arg + " needs a value"};
            // The increment keeps the loop from reading the value as an option. The value is taken
            // as it stands, dash or not, which lets "--level -2" work; "--out --demo" likewise
            // names a folder called --demo.
            option->second(parsed.options, arg, args[++i]);
        }
        // Help needs no consistent set of options, so "--help --hero 1" is accepted. Bad or
        // unknown arguments still fail, because they are rejected in the loop.
        if (!parsed.options.help) checkCombinations(parsed.options);
    } catch (const OptionError& e) {
        // The message can quote arguments exactly as typed, so it passes through printable before
        // it is stored.
        parsed.error = eng::printable(e.message);
    }
    return parsed;
}

std::string helpText() {
    // A raw string: line breaks and quotes appear as typed, and the first closing parenthesis
    // followed by a quote ends it, so the text must not contain that pair. Levels, years, boards
    // and hero types are written out as plain numbers here, while the errors above use constants;
    // a change to a constant needs the same change in this text.
    return R"(Usage: quillborn [OPTIONS]

Plays Quillborn in a window (800 x 480, resizable), or runs it headless for tests.

In the window: arrow keys or WASD move, Enter or Space is OK, Escape or Backspace is Back,
digit keys and keypad digits are digits; a gamepad's D-pad, A/B/X/Y, shoulders, triggers and
Start work too; the mouse taps; F11 toggles full screen. Keys reach the game as the host's
Android key codes, through the same entry points as on the device.

Options:
  --help, -h         Show this text and exit.
  --headless         Run without a window: the game advances exactly 1/70 s per frame and
                     draws only the frames the script shoots.
  --demo             Show the engine demonstration (pictures, a moving figure, a button to
                     tap, a marker the direction keys move) instead of the game.
  --frames N         Run at least N frames (N from 0). A window closes after N frames;
                     without it a window stays open until it is closed.
  --script FILE      Drive a headless run with a script (see below). Needs --headless.
  --out DIR          Folder for the script's shots and states (default: the working folder);
                     created if missing.
  --save-dir DIR     Folder of the player's data (the settings file). Default:
                     $QUILLBORN_SAVE_DIR, else $XDG_DATA_HOME/quillborn, else
                     ~/.local/share/quillborn.
  --assets DIR       Folder of the content pack. Default: $QUILLBORN_ASSETS, else "assets"
                     beside the program, else "../share/quillborn/assets" from the
                     program's folder (where an install puts it), else "assets" in the
                     working folder.
  --seed N           Seed of the game's random numbers (default 20240501), so that runs
                     repeat exactly.
  --clock "YYYY-MM-DD HH:MM"
                     Fix the local time at the start of the run; it then advances with the
                     frames. Two digits for each of month, day, hour and minute; years
                     1970-9999. A text that names no real local time is an error.
  --strict-assets    Any file the game cannot use fails the run: it exits with status 1 and
                     lists each file that is missing or damaged, with what is wrong.
  --level L          Start level L directly (-2 the tutorial, 0-35, or 49-60) on the saved
                     record, as the game's own level start does: the loading scene builds the
                     level on frame 2, loads it on frame 3 and ends on frame 5. On frame 4
                     levels 30 and above start at once; levels 0-29 start the plane that
                     carries the hero in, drops him and flies out (about 5 s), and play
                     begins when it has gone. The tutorial starts at once, on frame 0.
  --hero H           The hero type for --level (0, 1 or 2); default the saved one.
  --menu PAGE        Open the menus on the saved record (a fresh save folder gets the
                     first-run one) as the game's own ways into them do: PAGE -1 the chapter
                     view, 0-5 that chapter's level menu, 6-10 (a special level's chapter)
                     chapter 0. The menu scene loads over frames 2-5 ("scene" is MenuLoading
                     meanwhile) and its page is open from frame 5 on.
  --autoplay         With --level: a bot plays the level through the remote's keys (one key
                     at a time, as the remote does), headless or in a window to watch, and
                     leaves it through its result screen (the tutorial: into hero selection).
                     With --frames N it plays on, level after level (Next, else Replay), for
                     N frames. It writes autoplay.json and autoplay.md (frames to the win,
                     stars, deaths, memory) to --out; the exit status is 1 when a level was
                     not finished (a level not won in 30 minutes of game time is given up).
  --player-record    With --level: the saved record becomes the one a player who came that
                     far would hold (the levels before it won with two stars, 250 coins and
                     10 medals per level won, spent in the shop on the hero's best gun, its
                     upgrades and grenades) before the level starts; the tutorial keeps it.
  --difficulty D     The difficulty for --menu and --level: 0 (default) or 1; -1 for --menu
                     --shop is the shop visit from the title screen.
  --shop             With --menu: the menus open on the shop.
  --heroes           Open hero selection on the saved record (a fresh save folder gets the
                     first-run one) as the game's own ways into it do: its cards rise over
                     0.8 s, then the focus row (first, third, second hero) takes keys.
  --title            Open the title screen on the saved record (a fresh save folder gets the
                     first-run one), as the first-login scene does: the buttons slide in over
                     frames 1-45, and the day's login count, its gift and the daily wheel
                     follow the engine clock (see --clock). "scene" is LoginMenu.
  --record-board N   With --title: once the title screen is up, select record board N (0-8:
                     money, achievement, corpse, star best five; 4 and 8 the five around the
                     player) as a ranking tab would, which fetches it from the record server.
                     A test hook: no control of the game issues a request.
  --record-server URL
                     Base address of the record server, http:// or https:// with a host and
                     an optional port, nothing else (no user, path or query). Default:
                     $QUILLBORN_RECORD_SERVER, else an address that never answers, so
                     requests fail at once as with the server down. A URL this refuses is a
                     usage error; a refused $QUILLBORN_RECORD_SERVER is logged and ignored.

Script (--script): one line per event, '#' starts a comment, blank lines are ignored.
  at FRAME press KEY     a remote key goes down
  at FRAME release KEY   a remote key comes up
  at FRAME tap X Y       a finger goes down at design point (X, Y) (800 x 480, origin bottom
                         left) at FRAME and lifts at FRAME+1
  at FRAME shot NAME     write the picture of FRAME as DIR/NAME.png
  at FRAME state NAME    write the state of FRAME as DIR/NAME.json
  at FRAME await         before FRAME steps, while a record request is in flight, wait (at
                         most 10 s) until an answer has arrived, so that FRAME delivers it:
                         for runs against a server, whose answers come in real time
KEY is UP, DOWN, LEFT, RIGHT, OK, BACK, L1, L2, R1, R2 or a digit 0-9 (sent as the host's key
code for that key), or a host key code written with at least two characters (04, 23, 111).
NAME is made of letters, digits, '_', '-' and '.'; each shot and state name is used once.
A bad line stops the program before the run with its line number.

Frames: frame 0 is the start, before the first step. For each frame F the script's input
lines of F are delivered first, in the order written, then the game steps (from frame 1 on),
then the shots and states of F are taken. The run lasts until frame N of --frames or until the
script's last line has run, whichever is later; it ends early if the game ends itself.

State files are JSON with sorted keys: "frame", "scene" (the class of the running scene's main
layer), "controller" (the level's figures, only inside a level), "record" (the player's
progress), "keys" (the key stack's layers, bottom to top: class, flags, row lengths, focus
[row, column], the focused point and the highlight), "menu" (the menu scene's m_iStatus,
m_iDifficult, m_bShop and m_bIsShop), "heroes" (hero selection's m_bChosen, m_bGuide,
m_bBodyShown, "buttons": "select" or "unlock" for hero types 0-2, and the "timeline" running),
"shop" (while the menu scene holds the shop: page, view, selected, ticks, tutorialDone,
guideStep, equipRunning, keyState, saleEntry, what the detail view shows, and the preview's
shots and animation), "pause" (the level's pause menu: active, hasFocus), "itemPanel" (the
level's post-battle or supply panel: form, offer, drawReady, drawnPrize, active, leaving,
rewardShown), "prizePanel" (a shown screen's prize announcement: finished, prize), "title" (the title screen's m_bEntering,
m_bPrizeUp, m_bWheelActive, m_bExitOpen, m_bAchieveShown, m_iFirstRow, m_iListPos, keyMode and
its list rows in order: achieve, button claimable/unfinished/claimed), "wheel" (the title's
daily login wheel: visible, m_bSpinning, m_iTick, m_bDecided, m_iChosen, the ten slots' prize
entries, the reel's three places with their slot, sprite and x), "ranks" (the title's record
board: selected, -1 before any; pending, the requests in flight; slots, the six rows shown as
order, name and score, order 0 for an empty row, the player's own entry last) and whatever else
the game reports.

Exit status: 0 when the run went through; 1 when it failed (a missing or damaged file with
--strict-assets, a shot or state that could not be written, no display for the window, a
level that cannot start); 2 for a bad command line or script.
)";
}

}  // namespace host
