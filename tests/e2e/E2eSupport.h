// Running the quillborn program from a test: a temporary folder, the program's exit status and
// output, and reading its shots and states.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace e2e {

using testsupport::readFile;
using testsupport::TempFolder;

// Replaces an existing file, and the temporary stream closes it by the end of the statement. The
// parent folder must already exist, because a stream does not create it.
inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline bool fileExists(const std::string& path) {
    return std::filesystem::is_regular_file(path);
}

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// argument becomes '' and is not lost.
inline std::string shellQuoted(const std::string& arg) {
    std::string result = "'";
    for (char c : arg) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a command line (already quoted), its output kept in the folder.
inline Result runCommand(const std::string& command, const TempFolder& folder) {
    // The names are fixed, so a second run in the same folder overwrites the first one's output,
    // and runs at the same time need a folder each.
    std::string outPath = folder / "stdout.txt", errPath = folder / "stderr.txt";
    int raw =
        std::system((command + " >" + shellQuoted(outPath) + " 2>" + shellQuoted(errPath)).c_str());
    Result result;
    // system returns a wait status, not the exit code, so the code has to be extracted. The result
    // is -1 when the command did not exit normally.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

// Runs the program with the arguments.
inline Result run(const std::vector<std::string>& args, const TempFolder& folder) {
    std::string command = shellQuoted(QB_PROGRAM);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    return runCommand(command, folder);
}

inline Json::Value readJson(const std::string& path) {
    Json::Value value;
    std::string errors;
    std::istringstream in(readFile(path));
    // A parse failure is recorded but does not stop the caller, which goes on with the value
    // returned.
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors))
        << path << ": " << errors;
    return value;
}

// A shot's pixels as RGBA rows.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            // RGBA32 means the byte order R, G, B, A on every machine, which lets pixel() step 4
            // bytes per column. The conversion makes a new surface, so the loaded one is freed.
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    // A copy would free the same surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool valid() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    // Needs a valid picture and a position inside it. Rows are pitch bytes apart, which may be
    // more than width * 4.
    uint32_t pixel(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        uint32_t p;
        std::memcpy(&p, row + x * 4, 4);
        return p;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

struct Box {
    // Starts inside out, so the first differing pixel sets all four sides. The maximum sides are
    // inclusive: pixels (3,5) and (7,2) give 3,2 to 7,5.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};

// The smallest box holding every pixel that differs between two pictures of one size.
inline Box differences(const Picture& a, const Picture& b) {
    Box box;
    // The loops follow the size of a, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            box.minX = std::min(box.minX, x);
            box.minY = std::min(box.minY, y);
            box.maxX = std::max(box.maxX, x);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

}  // namespace e2e
