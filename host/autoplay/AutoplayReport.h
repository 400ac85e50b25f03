// What the autoplay bot reports of each level it played: frames to the win, stars, deaths,
// whether it left through the level's result screen, and the program's resident memory then.
// Written as "autoplay.json" and "autoplay.md" (a table) into the run's output folder.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

namespace host {

struct LevelPlay {
    int level = 0;
    int hero = 0;
    int difficulty = 0;
    int framesToWin = -1;  // from the level's first frame; -1 when it was not won
    int framesToLeave = -1;
    int stars = 0;
    int deaths = 0;
    bool won = false;
    bool left = false;  // left through the result screen (the tutorial: into hero selection)
    long rssKb = 0;     // resident memory when the level was left
    std::string why;    // why it failed, empty when it was finished
    bool finished() const { return won && left; }
};

class AutoplayReport {
public:
    void add(const LevelPlay& play) { m_plays.push_back(play); }
    const std::vector<LevelPlay>& plays() const { return m_plays; }
    // Every level played was won and left through its result screen.
    bool allFinished() const;

    Json::Value json() const;
    std::string markdown() const;
    // Writes both files into `folder`; false if one could not be written.
    bool write(const std::string& folder) const;

private:
    std::vector<LevelPlay> m_plays;
};

// The program's resident set size in KiB (0 when it cannot be read).
long residentKb();

}  // namespace host
