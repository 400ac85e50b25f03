// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    static constexpr long kDefaultSeed = 20240501;

    bool help = false;
    bool headless = false;
    int frames = 0;  // 0: no limit of its own
    std::string script;
    std::string out = ".";
    std::string saveDir;
    std::string assets;
    long seed = kDefaultSeed;
    std::string clock;
    bool strictAssets = false;
    bool demo = false;
    std::optional<int> level;
    std::optional<int> hero;
    std::optional<int> menu;         // the page the menus open on
    int difficulty = 0;              // for --menu and --level
    bool shop = false;               // --menu opens on the shop
    bool heroes = false;             // open on hero selection
    bool title = false;              // the title screen opens on the saved record
    bool autoplay = false;           // the bot plays --level through the remote's keys
    std::string recordServer;        // the record server's address; empty: the environment's
    std::optional<int> recordBoard;  // with --title: the board shown once the title is up
    // --level starts from the record a player who came that far would hold
    bool playerRecord = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();

}  // namespace host
