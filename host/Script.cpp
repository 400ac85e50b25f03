/*
 * Turns script text into a list of ScriptEvents ordered by frame. Script::load reads the file and
 * passes its text to Script::parse, which sends one line after another through parseLine. The
 * small helpers each check one word or the word count and throw ParseError; parse catches it, adds
 * the file and line, and gives up on the whole script. The sets of used shot and state names live
 * as long as one parse, so names need to be unique only within a script.
 */
#include "host/Script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"
#include "host/HostKeys.h"

namespace host {

namespace {

// The message in parseName spells out this number, so change both together.
constexpr size_t kMaxNameLength = 100;
// Some editors start a UTF-8 file with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct ParseError {
    std::string message;
};

// A text shorter than the mark just fails the comparison, so empty input is fine. The result
// points into the caller's text, which has to outlive it.
std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

// '#' cuts the line even inside a word: "at 5 shot a#b" yields the name "a". Without a '#', find
// gives npos and substr keeps the whole line. Splitting at whitespace also drops the '\r' of
// Windows line ends.
std::vector<std::string> words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The digit check comes first because strtol alone would take "-1", "+5" or "12abc". ERANGE
// catches numbers too big for long and the comparison those above kMaxFrame, so the cast to int
// loses nothing.
int parseFrame(const std::string& text) {
    bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                               [](unsigned char c) { return std::isdigit(c); });
    errno = 0;
    long value = digits ? std::strtol(text.c_str(), nullptr, 10) : -1;
    if (!digits || errno == ERANGE || value > Script::kMaxFrame)
        throw ParseError{"the frame must be a whole number from 0 to " +
                         std::to_string(Script::kMaxFrame) + ", not \"" + text + "\""};
    return int(value);
}

// `end` has to reach the terminator, so "12px" is refused; strtof does accept "nan" and "inf",
// which isfinite stops. Negative values pass, and nothing here compares the point with the design
// size.
float parseCoordinate(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw ParseError{"a tap needs design coordinates as numbers, not \"" + text + "\""};
    return value;
}

// With no '/' and no leading '.', the result is a plain file name: "../x" is refused, while
// "boss.1" is accepted.
std::string parseName(const std::string& text) {
    bool safe = !text.empty() && text.size() <= kMaxNameLength && text[0] != '.' &&
                std::all_of(text.begin(), text.end(), [](unsigned char c) {
                    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
                });
    if (!safe)
        throw ParseError{
            "a name is made of letters, digits, '_', '-' and '.', does not start "
            "with '.' and has at most 100 characters, not \"" +
            text + "\""};
    return text;
}

// `count` includes "at" and the frame. The match is exact, so a surplus word is an error too.
void expectWords(const std::vector<std::string>& w, size_t count, const std::string& usage) {
    if (w.size() != count) throw ParseError{"expected \"" + usage + "\""};
}

// The events of one line (none for a blank or comment line).
std::vector<ScriptEvent> parseLine(const std::string& line, int number,
                                   std::set<std::string>& shots, std::set<std::string>& states) {
    std::vector<std::string> w = words(line);
    if (w.empty()) return {};
    // The size check is what makes w[1] and w[2] valid below. Keywords are compared in lower case;
    // shot and state names keep theirs.
    if (lower(w[0]) != "at" || w.size() < 3)
        throw ParseError{"a line reads \"at FRAME press|release|tap|shot|state|await ...\""};
    ScriptEvent event;
    event.frame = parseFrame(w[1]);
    event.line = number;
    std::string command = lower(w[2]);
    if (command == "press" || command == "release") {
        expectWords(w, 4, "at FRAME " + command + " KEY");
        std::optional<int> code = scriptKeyCode(w[3]);
        if (!code)
            throw ParseError{"unknown key \"" + w[3] +
                             "\" (UP, DOWN, LEFT, RIGHT, OK, BACK, L1, L2, R1, R2, 0-9, or a "
                             "host key code such as 04 or 111)"};
        event.kind = command == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
        event.keyCode = *code;
        return {event};
    }
    if (command == "tap") {
        expectWords(w, 5, "at FRAME tap X Y");
        event.kind = ScriptEvent::Kind::TouchBegan;
        event.point = eng::Vec2(parseCoordinate(w[3]), parseCoordinate(w[4]));
        // Copied once the point and line are set, so the lift shares them. A tap at frame 10 gives
        // TouchBegan at 10 and TouchEnded at 11; at kMaxFrame the lift falls one past the limit,
        // which still fits an int.
        ScriptEvent lift = event;
        lift.kind = ScriptEvent::Kind::TouchEnded;
        lift.frame = event.frame + 1;
        return {event, lift};
    }
    if (command == "shot" || command == "state") {
        expectWords(w, 4, "at FRAME " + command + " NAME");
        event.kind = command == "shot" ? ScriptEvent::Kind::Shot : ScriptEvent::Kind::State;
        event.name = parseName(w[3]);
        // Shots and states have separate sets because their files differ in extension: "shot a"
        // and "state a" can stand in one script.
        std::set<std::string>& used = command == "shot" ? shots : states;
        if (!used.insert(event.name).second)
            throw ParseError{"the " + command + " name \"" + event.name + "\" is used twice"};
        return {event};
    }
    if (command == "await") {
        expectWords(w, 3, "at FRAME await");
        event.kind = ScriptEvent::Kind::Await;
        return {event};
    }
    throw ParseError{"unknown command \"" + w[2] +
                     "\" (press, release, tap, shot, state or await)"};
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& fileName,
                                    std::string& error) {
    Script script;
    std::set<std::string> shots, states;
    std::istringstream in{std::string(withoutByteOrderMark(text))};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        try {
            for (ScriptEvent& e : parseLine(line, number, shots, states))
                script.m_events.push_back(std::move(e));
        } catch (const ParseError& e) {
            error = eng::printable(fileName + ":" + std::to_string(number) + ": " + e.message);
            return std::nullopt;
        }
    }
    // Stable: the events of one frame keep the order of their lines (a tap's lift counts as
    // written on the tap's line).
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    struct stat st;
    // A folder or pipe is turned away before it is opened. A failed stat, as for a missing file,
    // passes on to the open below, which reports it.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = eng::printable(path) + ": is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = eng::printable(path) + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file makes this insertion set failbit on `text`, but str() is still "" and parse
    // gives a script without events.
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

// back() is the latest event only because parse has sorted the list.
int Script::lastFrame() const {
    return m_events.empty() ? 0 : m_events.back().frame;
}

}  // namespace host
