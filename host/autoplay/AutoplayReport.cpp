/*
 * Turns the collected level plays into a JSON report and a Markdown table, and saves both to a
 * folder. Both renderings walk the same list in the order the plays were added, and take each
 * verdict from the play's own won-and-left test. Memory is measured separately, by a free function
 * that reads Linux's /proc.
 */
#include "host/autoplay/AutoplayReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "host/StateFile.h"

namespace host {

// A run without plays counts as not finished; all_of alone would be true for an empty list.
bool AutoplayReport::allFinished() const {
    return !m_plays.empty() && std::all_of(m_plays.begin(), m_plays.end(),
                                           [](const LevelPlay& p) { return p.finished(); });
}

Json::Value AutoplayReport::json() const {
    Json::Value levels(Json::arrayValue);
    for (const LevelPlay& p : m_plays) {
        Json::Value one;
        one["level"] = p.level;
        one["hero"] = p.hero;
        one["difficulty"] = p.difficulty;
        one["framesToWin"] = p.framesToWin;
        one["framesToLeave"] = p.framesToLeave;
        one["stars"] = p.stars;
        one["deaths"] = p.deaths;
        one["won"] = p.won;
        one["left"] = p.left;
        one["finished"] = p.finished();
        one["rssKb"] = Json::Int64(p.rssKb);
        one["why"] = p.why;
        levels.append(one);
    }
    Json::Value report;
    report["levels"] = levels;
    report["allFinished"] = allFinished();
    return report;
}

std::string AutoplayReport::markdown() const {
    std::ostringstream out;
    out << "| level | hero | frames to win | game time | stars | deaths | finished |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const LevelPlay& p : m_plays) {
        // The dash stays for a level not won (-1); otherwise 70 frames make a second, so 2100
        // frames print as "30.0 s".
        char seconds[32] = "–";
        if (p.framesToWin >= 0)
            std::snprintf(seconds, sizeof seconds, "%.1f s", p.framesToWin / 70.0);
        out << "| " << p.level << " | " << p.hero << " | "
            << (p.framesToWin >= 0 ? std::to_string(p.framesToWin) : "–") << " | " << seconds
            << " | " << p.stars << " | " << p.deaths << " | "
            << (p.finished() ? "yes" : "no: " + p.why) << " |\n";
    }
    return out.str();
}

bool AutoplayReport::write(const std::string& folder) const {
    // Both writes run before their results are combined, so a failed first file doesn't skip the
    // second. The local bool hides the method json(), hence this->.
    bool json = writeTextFile(eng::joinPath(folder, "autoplay.json"), stateText(this->json()));
    bool table = writeTextFile(eng::joinPath(folder, "autoplay.md"), markdown());
    return json && table;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // statm counts pages: with 4096-byte pages, 1000 resident pages give 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace host
